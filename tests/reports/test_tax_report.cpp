/*
 * Tests the tax and service charge report over three settled bills in March: one carrying sales
 * tax and government tax, one without charges and one void bill. ChargeTotal adds up one kind of
 * charge over a period. TaxReportRows builds either the English per-day rows or the Malaysian
 * month form, and returns an empty optional when nothing in the period qualifies. SplitRetro
 * divides a net amount into items and the charges by given rates. The tests also check that
 * building a report leaves no scratch rows in ReportStore and, for the English form, that it logs
 * an event.
 */
#include "SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "reports/ReportStore.h"
#include "reports/TaxReport.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::Amount;

namespace {

// All fixture bills and the clock fall in March 2026, so a test only needs the day and the hour.
QDateTime at(int d, int h) {
    return QDateTime(QDate(2026, 3, d), QTime(h, 0));
}

// Bill 1 (10th) carries sales tax 6.00 and government tax 4.00 but has chargeOnBill false. Bill 2
// (11th) has a net of 50.00 and no charges. Bill 3 (11th) is void yet carries 1.00 of sales tax,
// so any total that counted void bills would show it.
struct Taxes {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{at(20, 12)};
    Taxes() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        test::AddBill(*db, {.number = "1",
                            .settled = at(10, 20),
                            .net = Amount("110.00"),
                            .items = Amount("100.00"),
                            .salesTax = Amount("6.00"),
                            .govTax = Amount("4.00"),
                            .serviceCharge = Amount("10.00"),
                            .taxOnBill = true,
                            .chargeOnBill = false});
        test::AddBill(*db, {.number = "2", .settled = at(11, 20), .net = Amount("50.00")});
        test::AddBill(*db, {.number = "3",
                            .settled = at(11, 21),
                            .net = Amount("9.00"),
                            .isVoid = true,
                            .salesTax = Amount("1.00"),
                            .taxOnBill = true});
    }
};

} // namespace

class TestTaxReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chargeTotalsCountOnlyWhatWasOnTheBill() {
        Taxes t;
        const ReportPeriod p = ReportPeriod::ofDays(QDate(2026, 3, 10), QDate(2026, 3, 11));
        // Sales tax is 6.00 rather than 7.00 because the void bill's 1.00 is left out.
        QCOMPARE(ChargeTotal(*t.db, ChargeType::SalesTax, p), Amount("6.00"));
        QCOMPARE(ChargeTotal(*t.db, ChargeType::GovTax, p), Amount("4.00"));
        // Bill 1 records a 10.00 service charge, but it was not on the bill, so the total is zero.
        QCOMPARE(ChargeTotal(*t.db, ChargeType::ServiceCharge, p), Amount("0.00"));
    }

    void noBillWithChargesGivesNoReport() {
        Taxes t;
        const ReportPeriod p = ReportPeriod::ofDays(QDate(2026, 3, 11), QDate(2026, 3, 11));
        // On the 11th, bill 2 has no charges and bill 3 is void, so the ordinary report has
        // nothing to show.
        QVERIFY(!TaxReportRows(*t.db, t.state, t.clock, p, std::nullopt, TaxForm::English, {}));
        // The retroactive report takes every paid bill.
        const auto retro =
            TaxReportRows(*t.db, t.state, t.clock, p, RetroRates{Amount("10"), Amount("0"), Amount("0")},
                          TaxForm::English, {});
        QVERIFY(retro);
        QCOMPARE(retro->size(), size_t(1));
        QCOMPARE(retro->at(0).number(QStringLiteral("Val6")), 50.0);
        // The retroactive split treats 50.00 as gross at 10 %: 50 x 10 / 110 = 4.545, rounded to
        // 4.55, and the items get the rest, 50.00 - 4.55 = 45.45.
        QCOMPARE(retro->at(0).number(QStringLiteral("Val3")), 4.55); // 50 x 10 / 110
        QCOMPARE(retro->at(0).number(QStringLiteral("Val1")), 45.45);
        // Even a report that returns no rows must leave the scratch table empty.
        QCOMPARE(ReportStore(*t.db).scratchRowCount(), 0);
    }

    void retroSplitRoundsEachShare_data() {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("rates");    // sales|gov|charge
        QTest::addColumn<QString>("expected"); // items|sales|gov|charge
        // Rates total 21 %, so each share is 125 x rate / 121: 6.198 becomes 6.20, 5.165 becomes
        // 5.17 and 10.331 becomes 10.33. The items get 125.00 - 21.70 = 103.30, not the 103.31
        // that rounding 125 / 1.21 would give.
        QTest::newRow("all three") << "125.00"
                                   << "0.00"
                                   << "6|5|10"
                                   << "103.30|6.20|5.17|10.33";
        // Tax on 100.00 at 10 % is 9.09, and adding the 10.00 discount back to the items gives
        // 100.00 - 9.09 + 10.00 = 100.91.
        QTest::newRow("bill discount stays in the items") << "100.00"
                                                          << "10.00"
                                                          << "10|0|0"
                                                          << "100.91|9.09|0.00|0.00";
        QTest::newRow("no rates") << "80.00"
                                  << "0.00"
                                  << "0|0|0"
                                  << "80.00|0.00|0.00|0.00";
    }
    void retroSplitRoundsEachShare() {
        QFETCH(QString, net);
        QFETCH(QString, discount);
        QFETCH(QString, rates);
        QFETCH(QString, expected);
        const QStringList r = rates.split(QLatin1Char('|'));
        const RetroSplit s =
            SplitRetro(*Money::parse(net), *Money::parse(discount),
                       RetroRates{*Money::parse(r[0]), *Money::parse(r[1]), *Money::parse(r[2])});
        QCOMPARE(QStringList({s.items.toPlainString(), s.salesTax.toPlainString(), s.govTax.toPlainString(),
                              s.serviceCharge.toPlainString()})
                     .join(QLatin1Char('|')),
                 expected);
    }

    void reportWritesOneRowPerDayWithPayments() {
        Taxes t;
        const ReportPeriod p = ReportPeriod::ofDays(QDate(2026, 3, 9), QDate(2026, 3, 11));
        int days = 0;
        // The progress callback runs once per day of the period and receives the day count (3) as
        // its total each time. The braces hold the form details; here only the first, "L-1", is
        // set.
        const auto rows = TaxReportRows(*t.db, t.state, t.clock, p, std::nullopt, TaxForm::English,
                                        {QStringLiteral("L-1"), {}, {}}, [&](int, int total) {
                                            ++days;
                                            QCOMPARE(total, 3);
                                        });
        QVERIFY(rows);
        QCOMPARE(days, 3);
        QCOMPARE(rows->size(), size_t(2)); // the 9th had no payment
        // The period text, the month name and the first form detail are written into the text
        // columns of each row.
        QCOMPARE(rows->at(0).text(QStringLiteral("Str1")), QStringLiteral("09/03/26 - 11/03/26"));
        QCOMPARE(rows->at(0).text(QStringLiteral("Str2")), QStringLiteral("Mar"));
        QCOMPARE(rows->at(0).text(QStringLiteral("Str4")), QStringLiteral("L-1"));
        // Row 0 is the 10th, whose sales tax is 6.00.
        QCOMPARE(rows->at(0).number(QStringLiteral("Val3")), 6.0);
        // Row 1 is the 11th; its total is bill 2's 50.00 alone, since bill 3 is void.
        QCOMPARE(rows->at(1).number(QStringLiteral("Val6")), 50.0); // the void bill is not counted
        QVERIFY(test::EventTexts(*t.db).last().startsWith(QStringLiteral("Report - Tax & Service Charge ")));
    }

    // The government form has a numbered line for every day of at least a month, the empty days too, and
    // nothing settled after the period's end.
    void malaysianFormNumbersEveryDayOfAMonth() {
        Taxes t;
        const ReportPeriod p = ReportPeriod::ofDays(QDate(2026, 3, 9), QDate(2026, 3, 10));
        const auto rows =
            TaxReportRows(*t.db, t.state, t.clock, p, std::nullopt, TaxForm::Malaysian,
                          {QStringLiteral("L-1"), QStringLiteral("Aminah"), QStringLiteral("03-1")});
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(31));
        QCOMPARE(rows->at(0).text(QStringLiteral("RItem")), QStringLiteral("01 hb"));
        QCOMPARE(rows->at(0).number(QStringLiteral("Val6")), 0.0);
        QCOMPARE(rows->at(1).text(QStringLiteral("RItem")), QStringLiteral("02 hb"));
        // The 10th's line carries bill 1's net of 110.00.
        QCOMPARE(rows->at(1).number(QStringLiteral("Val6")), 110.0);
        QCOMPARE(rows->at(2).number(QStringLiteral("Val6")), 0.0); // the 11th lies after the period
        QCOMPARE(rows->at(30).text(QStringLiteral("RItem")), QStringLiteral("31 hb"));
        // The second and third form details end up in Str5 and Str6.
        QCOMPARE(rows->at(0).text(QStringLiteral("Str5")), QStringLiteral("Aminah"));
        QCOMPARE(rows->at(0).text(QStringLiteral("Str6")), QStringLiteral("03-1"));
        QCOMPARE(ReportStore(*t.db).scratchRowCount(), 0);
    }

    void formTelephone_data() {
        QTest::addColumn<QString>("telephone");
        QTest::addColumn<bool>("printable");
        // Digits, dashes and slashes are accepted, and so is an empty number; spaces, a plus sign
        // or letters make the telephone unprintable on the form.
        QTest::newRow("digits, dash and slash") << "03-555/1234" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("space") << "03 555 1234" << false;
        QTest::newRow("plus") << "+603555" << false;
        QTest::newRow("letters") << "ask Tom" << false;
    }
    void formTelephone() {
        QFETCH(QString, telephone);
        QFETCH(bool, printable);
        QCOMPARE(IsFormTelephone(telephone), printable);
    }
};

QTEST_GUILESS_MAIN(TestTaxReport)
#include "test_tax_report.moc"
