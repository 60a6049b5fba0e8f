/*
 * Tests bill amounts and the first-print panel. RoundBill and LineAmount are checked as pure
 * functions. The other tests build bills with openBill and book, open a panel with OpenFirstPrint,
 * change it in memory through setters that take the settings copies, and then commit it with
 * CommitFirstPrint or CommitDirectPayment. A commit writes the BillA header, may merge the bill's
 * lines into fewer rows and logs events. If the lines changed or the bill was settled after the
 * panel was opened, it returns BillChanged or BillClosed and writes nothing. Tax and service
 * charge rates come from f.state.settings, which the taxes helper sets directly.
 */
#include "BillingFixture.h"
#include "billing/BillAmounts.h"
#include "billing/BillingMessages.h"
#include "billing/FirstPrint.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Reads one column of the BillA row for the bill; the column name is pasted into the SQL and the
// bill number is bound as a parameter.
Money billMoney(BillingFixture& f, const QString& bill, const char* column) {
    return f.money(
        QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(QString::fromLatin1(column)), {bill});
}
// Same lookup as billMoney, read as a flag.
bool billFlag(BillingFixture& f, const QString& bill, const char* column) {
    return f
        .value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(QString::fromLatin1(column)),
               {bill})
        .toBool();
}

// Lines 2 x 10.00 at 10 % and 1 x 5.00 free.
QString exampleBill(BillingFixture& f) {
    const QString bill = f.openBill(QStringLiteral("1"));
    // 2 x 10.00 less 10 % gives 18.00, with 2.00 of item discount.
    f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"), 10);
    // The free line adds 5.00 to the items sum and the free-of-charge total, and nothing to the
    // amount due.
    f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"), 0, true);
    return bill;
}

// A bill of exactly 100.00.
QString hundred(BillingFixture& f) {
    const QString bill = f.openBill(QStringLiteral("2"));
    f.book(bill, QStringLiteral("Fish"), QStringLiteral("10"), M("10.00"));
    return bill;
}

// Bypasses the Taxes table: the rates and switches go straight into the copies that the panel
// reads.
void taxes(SettingsCopies& s, const char* st, const char* gt, bool taxOn, const char* sc, bool scOn) {
    s.salesTaxRate = M(st);
    s.govTaxRate = M(gt);
    s.taxOnBillOn = taxOn;
    s.serviceChargeRate = M(sc);
    s.serviceChargeOnBillOn = scOn;
}

} // namespace

class TestTotals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundBill_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QString>("expected");
        // Rounding 0 leaves the amount unchanged.
        QTest::newRow("none") << "99.97" << 0 << "99.97";
        // Rounding 5 goes to the nearest 0.05: 99.97 is 0.02 above 99.95 and 0.03 below 100.00, so
        // it goes down; 99.98 goes up.
        QTest::newRow("5: 99.97") << "99.97" << 5 << "99.95";
        QTest::newRow("5: 99.98") << "99.98" << 5 << "100.00";
        QTest::newRow("5: 12.33") << "12.33" << 5 << "12.35";
        QTest::newRow("5: 12.36") << "12.36" << 5 << "12.35";
        QTest::newRow("5: 12.38") << "12.38" << 5 << "12.40";
        QTest::newRow("5: 12.31") << "12.31" << 5 << "12.30";
        QTest::newRow("5: 12.5") << "12.50" << 5 << "12.50";
        QTest::newRow("5: 12.45") << "12.45" << 5 << "12.45";
        QTest::newRow("5: sub-cent first") << "12.3349" << 5 << "12.35";
        QTest::newRow("10: 99.97") << "99.97" << 10 << "100.00";
        QTest::newRow("10: 12.34") << "12.34" << 10 << "12.30";
        // With rounding 10 an amount ending in 5 cents is a tie, and it goes to the even tenth:
        // 12.25 to 12.20, 12.35 to 12.40.
        QTest::newRow("10: tie to even") << "12.25" << 10 << "12.20";
        QTest::newRow("10: tie to even up") << "12.35" << 10 << "12.40";
    }
    void roundBill() {
        QFETCH(QString, amount);
        QFETCH(int, rounding);
        QFETCH(QString, expected);
        QCOMPARE(RoundBill(*Money::parse(amount), rounding).toPlainString(2), expected);
    }

    void lineAmount_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("discount");
        QTest::addColumn<QString>("expected");
        // Amount = price x quantity less the discount percent, rounded to cents: 2 x 10.00 less 10
        // % = 18.00.
        QTest::newRow("plain") << "10.00" << 2 << 0 << "20.00";
        QTest::newRow("10 %") << "10.00" << 2 << 10 << "18.00";
        QTest::newRow("free") << "10.00" << 2 << 100 << "0.00";
        // 2.675 rounds up to 2.68, which shows the value is held in decimal; as a binary double it
        // would fall just below the half.
        QTest::newRow("decimal half, not binary") << "2.675" << 1 << 0 << "2.68";
        // 3.33 x 0.85 = 2.8305, which rounds to 2.83.
        QTest::newRow("15 % of 3.33") << "3.33" << 1 << 15 << "2.83";
        // 0.05 less 10 % = 0.045, an exact half cent, which goes to the even 0.04.
        QTest::newRow("half cent to even") << "0.05" << 1 << 10 << "0.04";
    }
    void lineAmount() {
        QFETCH(QString, price);
        QFETCH(int, quantity);
        QFETCH(int, discount);
        QFETCH(QString, expected);
        QCOMPARE(LineAmount(*Money::parse(price), quantity, discount).toPlainString(2), expected);
    }

    void openingValues() {
        BillingFixture f;
        const QString bill = exampleBill(f);
        const FirstPrintOpen open = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0);
        QCOMPARE(open.outcome, BillingOutcome::Done);
        const FirstPrintPanel& p = open.panel;
        // Sum of items 25.00 = 20.00 Fish + 5.00 free Beer; bill total 18.00 = 25.00 − 5.00 free −
        // 2.00 item discount.
        QCOMPARE(p.sumItems, M("25.00"));
        QCOMPARE(p.foc, M("5.00"));
        QCOMPARE(p.itemDisc, M("2.00"));
        QCOMPARE(p.billTotal, M("18.00"));
        QCOMPARE(p.billDiscount, Money());
        QCOMPARE(p.finalAmount, M("18.00"));
        QCOMPARE(p.note, BillingMessage::BillDiscountNote());
        QVERIFY(p.discountEditable && p.freeOfChargeAllowed && !p.resetVisible);
        // Opening the panel already sets PrintBill on the header.
        QVERIFY(billFlag(f, bill, "PrintBill"));
    }

    // A 20 % bill discount replaces the item discounts; on commit the discounted lines become one line at
    // 0 % and the free line stays.
    void billDiscountCollapsesLines() {
        BillingFixture f;
        const QString bill = exampleBill(f);
        // The later bookings carry another time; the merge still joins the Fish lines across it.
        f.clock.advanceSeconds(60);
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"), 20);
        f.book(bill, QStringLiteral("Wine"), QStringLiteral("1"), M("7.00"));
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QVERIFY(SetBillDiscount(p, f.state.settings, 20));
        QCOMPARE(p.itemDisc, Money());
        // 37.00 = 2 x 10.00 + 10.00 + 7.00, with both item discounts dropped and the free Beer
        // left out; 20 % of that is 7.40, leaving 29.60.
        QCOMPARE(p.billTotal, M("37.00"));
        QCOMPARE(p.billDiscount, M("7.40"));
        QCOMPARE(p.base, M("29.60"));
        QVERIFY(p.resetVisible);
        const FirstPrintCommit c = CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p);
        QCOMPARE(c.outcome, BillingOutcome::Done);
        QCOMPARE(c.netPayment, M("29.60"));

        const auto lines = f.lines(bill);
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(lines[0].item, QStringLiteral("Fish"));
        QCOMPARE(lines[0].quantity, 3);
        QCOMPARE(lines[0].discountPercent, 0);
        QCOMPARE(lines[0].amount, M("30.00"));
        QCOMPARE(lines[1].item, QStringLiteral("Beer"));
        QCOMPARE(lines[1].discountPercent, 100);
        QCOMPARE(lines[2].item, QStringLiteral("Wine"));
        Money paid;
        for (const BillLine& l : lines)
            paid += l.amount;
        // The stored items payment equals the sum of the merged line amounts; the bill discount is
        // kept apart in BillDisc, and ItemDiscB is cleared.
        QCOMPARE(paid, billMoney(f, bill, "ItemsPaymentB"));
        QCOMPARE(billMoney(f, bill, "BillDisc"), M("7.40"));
        QCOMPARE(billMoney(f, bill, "BillDiscPerc"), M("20"));
        QCOMPARE(billMoney(f, bill, "ItemDiscB"), Money());
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                         {QStringLiteral("Billing - Bill discount: 20%. Item value from 37.00 to 29.60")})
                     .toInt(),
                 1);
    }

    void exampleWithBillDiscount() {
        BillingFixture f;
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, exampleBill(f), 0).panel;
        SetBillDiscount(p, f.state.settings, 20);
        // Without its 10 % item discount, Fish counts in full at 20.00; 20 % of that is 4.00.
        QCOMPARE(p.billTotal, M("20.00"));
        QCOMPARE(p.billDiscount, M("4.00"));
        QCOMPARE(p.base, M("16.00"));
        CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p);
        const auto lines = f.lines(p.billNumber);
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0].amount, M("20.00"));
        QCOMPARE(lines[0].discountPercent, 0);
        QCOMPARE(lines[1].discountPercent, 100);
        // Resetting works on the panel alone and restores the item discount, so the total goes
        // back to 18.00.
        ResetBillDiscount(p, f.state.settings);
        QCOMPARE(p.billTotal, M("18.00"));
    }

    // Per item and price: a line at another price is never repriced.
    void collapseKeepsPrices() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"), 10);
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("12.00"), 10);
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        SetBillDiscount(p, f.state.settings, 10);
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).outcome, BillingOutcome::Done);
        const auto lines = f.lines(bill);
        // The 10.00 lines merge into 3 x 10.00 = 30.00, while the 12.00 line stays separate; 30.00
        // + 12.00 = 42.00 items payment.
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0].quantity, 3);
        QCOMPARE(lines[0].price, M("10.00"));
        QCOMPARE(lines[0].amount, M("30.00"));
        QCOMPARE(lines[1].quantity, 1);
        QCOMPARE(lines[1].price, M("12.00"));
        QCOMPARE(lines[1].amount, M("12.00"));
        QCOMPARE(billMoney(f, bill, "ItemsPaymentB"), M("42.00"));
    }

    void taxesAndCharge_data() {
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<bool>("scOn");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("storedSc");
        QTest::addColumn<QString>("storedScPerc");
        // On a 100.00 bill, tax 10 % + 5 % = 15.00 and charge 10 % = 10.00, so 125.00; each switch
        // that is off drops its part from the final amount.
        QTest::newRow("both on") << true << true << false << "15.00"
                                 << "10.00"
                                 << "125.00"
                                 << "10.00"
                                 << "10";
        QTest::newRow("tax off") << false << true << false << "0.00"
                                 << "10.00"
                                 << "110.00"
                                 << "10.00"
                                 << "10";
        QTest::newRow("charge off") << true << false << false << "15.00"
                                    << "0.00"
                                    << "115.00"
                                    << "10.00"
                                    << "10";
        QTest::newRow("charge cancelled") << true << true << true << "15.00"
                                          << "0.00"
                                          << "115.00"
                                          << "0.00"
                                          << "0";
    }
    void taxesAndCharge() {
        QFETCH(bool, taxOn);
        QFETCH(bool, scOn);
        QFETCH(bool, cancelled);
        QFETCH(QString, tax);
        QFETCH(QString, charge);
        QFETCH(QString, final);
        QFETCH(QString, storedSc);
        QFETCH(QString, storedScPerc);
        BillingFixture f;
        taxes(f.state.settings, "10", "5", taxOn, "10", scOn);
        const QString bill = hundred(f);
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        // The service charge box is shown only while the charge switch is on.
        QCOMPARE(p.serviceChargeBoxVisible, scOn);
        if (cancelled) {
            // Cancelling the charge updates the panel only after the recalculation that follows.
            SetServiceChargeApplies(p, f.state.settings, false);
            QCOMPARE(CalculateFirstPrint(*f.db, f.state, f.prompter, p), BillingOutcome::Done);
        }
        QCOMPARE(p.base, M("100.00"));
        QCOMPARE(p.tax.toPlainString(), tax);
        QCOMPARE(p.charge.toPlainString(), charge);
        QCOMPARE(p.finalAmount.toPlainString(), final);
        // Stored on every calculation, whatever the switches say about the amount due.
        QCOMPARE(billMoney(f, bill, "SalesTax"), M("10.00"));
        QCOMPARE(billMoney(f, bill, "GovTax"), M("5.00"));
        // The charge stays stored as 10 while the switch is merely off; only a cancel stores 0.
        QCOMPARE(billMoney(f, bill, "ServCharge").toPlainString(), storedSc);
        QCOMPARE(billMoney(f, bill, "ServChargePerc").toPlainString(0), storedScPerc);
        QCOMPARE(billFlag(f, bill, "ServChargeOnBill"), scOn && !cancelled);
        QCOMPARE(billFlag(f, bill, "TaxOnBill"), taxOn);

        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).outcome, BillingOutcome::Done);
        QCOMPARE(billMoney(f, bill, "NetPayment").toPlainString(), final);
        // Sec2 is set only when the service charge was cancelled.
        QCOMPARE(billFlag(f, bill, "Sec2"), cancelled);
        QVERIFY(billFlag(f, bill, "FirstPrint"));
        // After the commit the bill no longer needs a first print.
        QVERIFY(!PrintFirstRun(*f.db, bill));
        // The bill date becomes the clock time of the commit.
        QCOMPARE(LoadBill(*f.db, f.clock, bill).header->billDate, f.clock.now());
    }

    // Started with the tax switch off, the rates in memory are 0, and 0 is stored.
    void taxSwitchOffAtStart() {
        BillingFixture f;
        taxes(f.state.settings, "0", "0", false, "0", false);
        const QString bill = hundred(f);
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QCOMPARE(p.finalAmount, M("100.00"));
        QCOMPARE(billMoney(f, bill, "SalesTax"), Money());
    }

    void billFreeOfCharge() {
        BillingFixture f;
        taxes(f.state.settings, "10", "5", true, "10", true);
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, exampleBill(f), 5).panel;
        QVERIFY(SetBillFreeOfCharge(p, f.state.settings, true));
        // The item discount is dropped as for a bill discount, so the total is 20.00; free of
        // charge makes the whole of it the bill discount, stored as 100 %.
        QCOMPARE(p.billTotal, M("20.00"));
        QCOMPARE(p.billDiscount, M("20.00"));
        QCOMPARE(p.base, Money());
        QCOMPARE(p.finalAmount, Money());
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).netPayment, Money());
        QCOMPARE(billMoney(f, p.billNumber, "BillDiscPerc"), M("100"));
        QCOMPARE(billMoney(f, p.billNumber, "BillDisc"), M("20.00"));
        // A typed discount clears the bill FOC.
        SetBillDiscount(p, f.state.settings, 10);
        QVERIFY(!p.billFreeOfCharge);
        QCOMPARE(p.billDiscount, M("2.00"));
    }

    void rounding_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<int>("discount");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("itemsPayment");
        QTest::newRow("99.97") << "99.97" << false << 0 << "99.95"
                               << "99.95";
        QTest::newRow("99.98") << "99.98" << false << 0 << "100.00"
                               << "100.00";
        QTest::newRow("with taxes on the bill") << "99.98" << true << 0 << "100.00"
                                                << "99.98";
        QTest::newRow("with a bill discount") << "110.00" << false << 10 << "99.00"
                                              << "110.00";
    }
    void rounding() {
        QFETCH(QString, price);
        QFETCH(bool, taxOn);
        QFETCH(int, discount);
        QFETCH(QString, final);
        QFETCH(QString, itemsPayment);
        BillingFixture f;
        taxes(f.state.settings, "0", "0", taxOn, "0", false);
        f.addItem(QStringLiteral("Platter"), *Money::parse(price), Money(), 1);
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Platter"), QStringLiteral("1"), *Money::parse(price));
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 5).panel;
        if (discount)
            SetBillDiscount(p, f.state.settings, discount);
        QCOMPARE(p.finalAmount.toPlainString(), final);
        // A direct payment returns the same final amount as the panel.
        QCOMPARE(CommitDirectPayment(*f.db, f.state, f.prompter, f.clock, p).netPayment.toPlainString(),
                 final);
        QCOMPARE(billMoney(f, bill, "ItemsPaymentB").toPlainString(), itemsPayment);
    }

    void customerAccountDiscount() {
        BillingFixture f;
        taxes(f.state.settings, "10", "0", true, "0", false);
        // The account's 10 % discount is taken from this StackedBill row.
        f.db->exec(QStringLiteral(
            "INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, AvailableCredit) "
            "VALUES ('Miller', 10, 1000000, 1000000, 1000000)"));
        const QString bill =
            AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"), "5", "2").billNumber;
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        f.clock.advanceSeconds(3600 * 24); // the account's bill runs over days
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QVERIFY(p.customerAccount);
        QCOMPARE(p.note, QStringLiteral("VIP Account Miller"));
        QCOMPARE(p.discountPercent, 10);
        QVERIFY(!p.discountEditable && !p.freeOfChargeAllowed && !p.resetVisible);
        QCOMPARE(p.billTotal, M("30.00"));
        QCOMPARE(p.billDiscount, M("3.00"));
        // Tax 10 % is taken after the discount: (30.00 − 3.00) x 10 % = 2.70, so the final amount
        // is 27.00 + 2.70 = 29.70.
        QCOMPARE(p.tax, M("2.70"));
        QCOMPARE(p.finalAmount, M("29.70"));
        // The account's discount cannot be overridden, so both setters refuse and return false.
        QVERIFY(!SetBillFreeOfCharge(p, f.state.settings, true));
        QVERIFY(!SetBillDiscount(p, f.state.settings, 50));
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).outcome, BillingOutcome::Done);
        QCOMPARE(f.lines(bill).size(), size_t(2)); // no collapse on a customer account
        QCOMPARE(billMoney(f, bill, "NetPayment"), M("29.70"));
        QCOMPARE(billMoney(f, bill, "BillDisc"), M("3.00"));
    }

    void authorizationLockAtFirstPrint() {
        BillingFixture f;
        f.state.settings.billAuthorizationOn = true;
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, hundred(f), 0).panel;
        CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p);
        // With bill authorization on, the commit sets Sec1.
        QVERIFY(billFlag(f, p.billNumber, "Sec1"));
        // Any later booking sends the bill back to open.
        f.book(p.billNumber, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        QVERIFY(PrintFirstRun(*f.db, p.billNumber));
    }

    void linesChangedWhileThePanelWasOpen() {
        BillingFixture f;
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, hundred(f), 0).panel;
        f.book(p.billNumber, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        // The snapshot lets the test prove that the refused commit below wrote nothing.
        const QStringList before = f.snapshot();
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).outcome,
                 BillingOutcome::BillChanged);
        QCOMPARE(f.snapshot(), before);
        // Once the bill is settled elsewhere, the outcome changes from BillChanged to BillClosed,
        // again without writing.
        f.settleElsewhere(p.billNumber);
        const QStringList settled = f.snapshot();
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p).outcome,
                 BillingOutcome::BillClosed);
        QCOMPARE(f.snapshot(), settled);
    }

    void failureLeavesNoRow() {
        BillingFixture f;
        taxes(f.state.settings, "10", "5", true, "10", true);
        FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, exampleBill(f), 5).panel;
        SetBillDiscount(p, f.state.settings, 20);
        // Each statement of the commit is made to fail in turn; the commit reaches more than three
        // statements.
        QVERIFY(FailAtEveryStatement(f, [&] { CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p); }) >
                3);
        // After the failed commits the bill still has its two lines.
        QCOMPARE(f.lines(p.billNumber).size(), size_t(2));
    }

    void billDiscountField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("percent"); // -1 refused
        // Only digits count: other keys are skipped ("1x5" gives 15), and at most two digits are
        // read ("155" gives 15).
        QTest::newRow("digits") << "15" << 15;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("other keys ignored") << "1x5" << 15;
        QTest::newRow("two digits at most") << "155" << 15;
        // A dot refuses the field, and the prompter shows the no-decimals message; for every
        // accepted value it stays silent.
        QTest::newRow("decimals") << "1.5" << -1;
    }
    void billDiscountField() {
        QFETCH(QString, typed);
        QFETCH(int, percent);
        ScriptedPrompter prompter;
        const auto read = ReadBillDiscount(prompter, typed);
        QCOMPARE(read.value_or(-1), percent);
        QCOMPARE(prompter.lastMessage(), percent < 0 ? BillingMessage::NoDecimals().text : QString());
    }
};

QTEST_GUILESS_MAIN(TestTotals)
#include "test_totals.moc"
