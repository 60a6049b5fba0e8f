/*
 * Checks the sales performance list, the sales overview and the daily summary, all built from
 * bills added through test::AddBill. The Sales fixture opens a fresh data folder and fixes the
 * clock at 20 March 2026, noon. Its all() method builds a filter for a range of March days with a
 * sales type, leaving card and user for the test to set. The tests cover which bills each filter
 * keeps, how business days split at 06:00, the totals per day, the progress callback, and the
 * scratch tables being left empty after success and after a database failure.
 */
#include "SalesFixture.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "reports/ReportStore.h"
#include "reports/SalesPerformance.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::Amount;
using test::BillSpec;

namespace {

// Builds a date-time on the given day of March 2026.
QDateTime at(int d, int h, int m = 0) {
    return QDateTime(QDate(2026, 3, d), QTime(h, m));
}

struct Sales {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{at(20, 12)};
    Sales() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
    }
    void add(BillSpec b) { test::AddBill(*db, b); }
    SalesFilter all(int firstDay, int lastDay, SalesType type = SalesType::Total) {
        SalesFilter f;
        f.type = type;
        f.period = ReportPeriod::ofDays(QDate(2026, 3, firstDay), QDate(2026, 3, lastDay));
        return f;
    }
};

double val(const Row& r, const char* column) {
    return r.number(QString::fromLatin1(column));
}

} // namespace

class TestSalesPerformance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Void bills are left out of every sales type, so the void column of a total-sales period is 0.
    void voidBillIsOutsideTheSelection() {
        Sales s;
        // Four bills on the 10th: cash, void, pending and card. Only bills 1 and 4 become rows.
        // Each row carries the period's header values: Val1 is the total of 30.00 + 20.00 = 50.00,
        // Val2 the void amount, which is 0, and Val6 the card sales of 20.00.
        s.add({.number = "1", .settled = at(10, 20), .net = Amount("30.00")});
        s.add({.number = "2", .settled = at(10, 21), .net = Amount("12.50"), .isVoid = true});
        s.add({.number = "3", .settled = at(10, 22), .payMode = "Pend", .net = Amount("99.00")});
        s.add({.number = "4",
               .settled = at(10, 23),
               .payMode = "Card",
               .net = Amount("20.00"),
               .card = "visa"});
        const Rows rows = SalesReportRows(*s.db, s.state, s.clock, s.all(10, 10), SalesOrder::InvoiceNumber);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].text(QStringLiteral("BillABillA")), QStringLiteral("1"));
        QCOMPARE(rows[1].text(QStringLiteral("RItem")), QStringLiteral("Sales Performance"));
        QCOMPARE(val(rows[0], "Val1"), 50.0);
        QCOMPARE(val(rows[0], "Val2"), 0.0);
        QCOMPARE(val(rows[0], "Val6"), 20.0);
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
        // The log entry gives the period as 06:00 on the 10th to 06:00 on the 11th.
        QCOMPARE(test::EventTexts(*s.db).last(),
                 QStringLiteral("Report - Sales Performance 10/03/2026 06:00 - 11/03/2026 06:00 generated"));
    }

    void typesCardsAndUsersNarrowTheSelection_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("bills");
        // Bill 3 is settled at 02:00 on the 11th, so it belongs to the 10th. The rows show that
        // card and user filters ignore case: VISA finds Visa, and TOM finds Tom.
        QTest::newRow("total") << int(SalesType::Total) << ""
                               << ""
                               << "1,2,3";
        QTest::newRow("cash") << int(SalesType::Cash) << ""
                              << ""
                              << "1";
        QTest::newRow("card") << int(SalesType::Card) << ""
                              << ""
                              << "2,3";
        QTest::newRow("one card, any case") << int(SalesType::Total) << "VISA"
                                            << ""
                                            << "2";
        QTest::newRow("one user") << int(SalesType::Total) << ""
                                  << "TOM"
                                  << "3";
    }
    void typesCardsAndUsersNarrowTheSelection() {
        QFETCH(int, type);
        QFETCH(QString, card);
        QFETCH(QString, user);
        QFETCH(QString, bills);
        Sales s;
        s.add({.number = "1", .settled = at(10, 20), .net = Amount("10.00")});
        s.add({.number = "2",
               .settled = at(10, 21),
               .payMode = "Card",
               .net = Amount("20.00"),
               .card = "Visa"});
        s.add({.number = "3",
               .settled = at(11, 2),
               .payMode = "Card",
               .net = Amount("30.00"),
               .card = "Amex",
               .settledBy = "Tom"});
        // The type is kept as an int in the data column and cast back to SalesType here.
        SalesFilter f = s.all(10, 10, static_cast<SalesType>(type));
        f.card = card;
        f.user = user;
        QStringList numbers;
        for (const Row& r : SalesReportRows(*s.db, s.state, s.clock, f, SalesOrder::InvoiceNumber))
            numbers << r.text(QStringLiteral("BillABillA"));
        QCOMPARE(numbers.join(QLatin1Char(',')), bills);
    }

    void overviewListsCardsAndUsersInCapitals() {
        Sales s;
        // "visa" and "Visa" merge into one entry, VISA. The users list also holds MARIA for the
        // bills that set no settledBy, alongside TOM.
        s.add(
            {.number = "1", .settled = at(10, 20), .payMode = "Card", .net = Amount("1.00"), .card = "visa"});
        s.add(
            {.number = "2", .settled = at(10, 21), .payMode = "Card", .net = Amount("2.00"), .card = "Visa"});
        s.add({.number = "3", .settled = at(10, 22), .net = Amount("3.00"), .settledBy = "tom"});
        const SalesOverview o = CollectSales(*s.db, s.all(10, 10));
        QCOMPARE(o.totals.net, Amount("6.00"));
        QCOMPARE(o.totals.bills, 3);
        QCOMPARE(o.cards, QStringList{QStringLiteral("VISA")});
        QCOMPARE(o.users, (QStringList{QStringLiteral("MARIA"), QStringLiteral("TOM")}));
    }

    void pageEstimateOnlyForLongSelections() {
        // Up to 350 entries give no estimate; 351 entries give about 10 pages and 700 give about
        // 20.
        QCOMPARE(SalesPageEstimate(350), QString());
        QCOMPARE(SalesPageEstimate(351), QStringLiteral("~10 pages"));
        QCOMPARE(SalesPageEstimate(700), QStringLiteral("~20 pages"));
    }

    // 14 to 16 March 2026: Saturday to Monday. Bills before 06:00 belong to the previous business day.
    void dailySummaryHasOneRowPerDay() {
        Sales s;
        // Bill 2, at 03:00 on the 15th, counts toward the 14th along with bill 1. That day holds
        // 30.00 in all: 20.00 card, 10.00 cash, a 1.50 service charge and 2 + 3 = 5 guests. Bill 3
        // is void on the 15th, and bill 4's guests "x" is not a number.
        s.add({.number = "1", .settled = at(14, 20), .net = Amount("10.00"), .guests = "2"});
        s.add({.number = "2",
               .settled = at(15, 3),
               .payMode = "Card",
               .net = Amount("20.00"),
               .card = "Visa",
               .guests = "3",
               .serviceCharge = Amount("1.50"),
               .chargeOnBill = true});
        s.add({.number = "3", .settled = at(15, 12), .net = Amount("5.00"), .isVoid = true});
        s.add({.number = "4", .settled = at(16, 7), .net = Amount("7.00"), .guests = "x"});
        int calls = 0;
        // The callback runs once per day with done counting up from 1 to the total of 3.
        const Rows rows = DailySummaryRows(*s.db, s.state, s.clock, s.all(14, 16), [&](int done, int total) {
            ++calls;
            QCOMPARE(total, 3);
            QCOMPARE(done, calls);
        });
        QCOMPARE(calls, 3);
        QCOMPARE(rows.size(), size_t(3));
        QStringList days;
        for (const Row& r : rows)
            days << r.text(QStringLiteral("Str1"));
        // The Sunday row's label has " Sun" added.
        QCOMPARE(days, (QStringList{QStringLiteral("14/03/26"), QStringLiteral("15/03/26 Sun"),
                                    QStringLiteral("16/03/26")}));
        QCOMPARE(rows[0].money(QStringLiteral("Cur6")), Amount("30.00"));
        QCOMPARE(rows[0].money(QStringLiteral("Cur7")), Amount("20.00"));
        QCOMPARE(rows[0].money(QStringLiteral("Cur8")), Amount("10.00"));
        QCOMPARE(rows[0].money(QStringLiteral("Cur4")), Amount("1.50"));
        QCOMPARE(rows[0].integer(QStringLiteral("Int1")), 5);
        QCOMPARE(rows[1].money(QStringLiteral("Cur6")), Amount("0.00"));
        QCOMPARE(rows[1].money(QStringLiteral("Cur9")), Amount("5.00"));
        QCOMPARE(rows[2].integer(QStringLiteral("Int1")), 0); // guests that are no number count as none
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
    }

    // Days sort by date, not by their "dd/mm/yy" text, across the end of a month.
    void dailySummaryAcrossMonthsKeepsDateOrder() {
        // There are no bills, yet the summary still gives one row for each of the four days.
        Sales s;
        SalesFilter f;
        f.period = ReportPeriod::ofDays(QDate(2026, 2, 27), QDate(2026, 3, 2));
        const Rows rows = DailySummaryRows(*s.db, s.state, s.clock, f);
        QStringList days;
        for (const Row& r : rows)
            days << r.text(QStringLiteral("Str1")).left(8);
        QCOMPARE(days, (QStringList{QStringLiteral("27/02/26"), QStringLiteral("28/02/26"),
                                    QStringLiteral("01/03/26"), QStringLiteral("02/03/26")}));
    }

    // A failure while the rows are written leaves no scratch row behind.
    void failureLeavesTheScratchTablesEmpty() {
        Sales s;
        s.add({.number = "1", .settled = at(14, 20), .net = Amount("10.00")});
        // The hook throws as soon as a ReportB row is written. The error must come out of
        // DailySummaryRows, and the hook is cleared before the scratch count is checked.
        s.db->setStatementHook([](const QString& sql) {
            if (sql.contains(QLatin1String("INSERT INTO ReportB")))
                throw DatabaseError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, DailySummaryRows(*s.db, s.state, s.clock, s.all(14, 16)));
        s.db->setStatementHook({});
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSalesPerformance)
#include "test_sales_performance.moc"
