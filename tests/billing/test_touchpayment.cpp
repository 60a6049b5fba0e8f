/*
 * Tests the touch-screen billing steps against a database fixture: the first print and its figures
 * compared with the keyboard screen, bill discounts and the service charge switch,
 * customer-account bills, settlement in cash or by card, the cash and card-number checks, the card
 * chooser, the reinsert request, kitchen slip destinations and the right to make slip moves
 * permanent. Helpers in the anonymous namespace set the tax settings, read single BillA columns,
 * write item discounts and account rows directly, and run a first print on either screen. Each
 * test builds its own BillingFixture, so no database state passes from one test to the next.
 * Within a test, a first print is opened before it is committed, since the commit takes the panel
 * the open returned, and it is committed before the bill is settled.
 */
#include "BillingFixture.h"
#include "billing/BillAmounts.h"
#include "billing/FirstPrint.h"
#include "billing/Settlement.h"
#include "billing/TouchOrderSlips.h"
#include "billing/TouchPayment.h"
#include "data/Settings.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// The two numbers differ only in the last digit: CheckTouchCardNumber refuses FailingVisa, while
// PassingVisa is settled by card with no prompt in the card test.
const QString PassingVisa = QStringLiteral("4111111111111111");
const QString FailingVisa = QStringLiteral("4111111111111112");

// Rates are decimal strings read through M, e.g. "7" and "10" give 7 % sales tax and 10 % service
// charge. The government tax is always zeroed, so only these two rates enter the figures, and the
// two flags decide whether each is put on the bill.
void taxes(SettingsCopies& s, const char* salesTax, bool taxOn, const char* charge, bool chargeOn) {
    s.salesTaxRate = M(salesTax);
    s.govTaxRate = Money();
    s.taxOnBillOn = taxOn;
    s.serviceChargeRate = M(charge);
    s.serviceChargeOnBillOn = chargeOn;
}

// Reads one column of the BillA row whose number is bill. The column name goes through SqlName
// before it is put into the query text, and the bill number is bound as a parameter; billFlag and
// billText differ only in how they convert the value.
Money billMoney(BillingFixture& f, const QString& bill, const char* column) {
    return f.money(
        QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName(QString::fromLatin1(column))),
        {bill});
}
bool billFlag(BillingFixture& f, const QString& bill, const char* column) {
    return f
        .value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                   .arg(SqlName(QString::fromLatin1(column))),
               {bill})
        .toBool();
}
QString billText(BillingFixture& f, const QString& bill, const char* column) {
    return f
        .value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                   .arg(SqlName(QString::fromLatin1(column))),
               {bill})
        .toString();
}

// A line's item discount as another screen may have stored it: the percent and the amount after it.
void discountLine(BillingFixture& f, const QString& bill, const QString& item, int percent) {
    // Every line of the item is updated, not only the first. LineAmount gives the amount after the
    // percent, e.g. Soup 10.05 at 50 % is stored as 5.02, and the 5.03 off is what the tests then
    // expect in ItemDiscB.
    for (const BillLine& l : f.lines(bill)) {
        if (l.item == item)
            f.db->exec(
                QStringLiteral("UPDATE BillB SET ItemDiscPerc = ?, ItemsPayment = ? WHERE BillBBillA = ? AND "
                               "BillNoItem = ?"),
                {percent, QVariant::fromValue(LineAmount(l.price, l.quantity, percent)), bill, l.lineNumber});
    }
}

// Total credit 150 is the max credit 100 plus the deposit 50, and available credit -5 is that
// total less the consumption 155. The cost 40 and accumulated payment 50 let a settlement test see
// which figures are reset and which are kept.
void addAccount(BillingFixture& f, const QString& name, int discount) {
    f.db->exec(
        QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, DepositAmount, TotalCredit, "
                       "AvailableCredit, Consumption, Cost, AccumPay, Blocked) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {name, discount, QVariant::fromValue(M("100")), QVariant::fromValue(M("50")),
         QVariant::fromValue(M("150")), QVariant::fromValue(M("-5")), QVariant::fromValue(M("155")),
         QVariant::fromValue(M("40")), QVariant::fromValue(M("50")), false});
}

// Opens a bill on the named account and keeps only its number; the tests then book onto it like
// any other bill.
QString customerBill(BillingFixture& f, const QString& account) {
    return AllocateCustomerBill(*f.db, f.prompter, f.clock, account, QStringLiteral("8"), QString())
        .billNumber;
}

// The seven compared values: the panel's five amounts, then ItemDiscB and NetPayment as read back
// from BillA after the commit.
struct Figures {
    Money billTotal, billDiscount, tax, charge, finalAmount, itemDiscB, netPayment;
};

// The panel figures are copied before the commit, and ItemDiscB and NetPayment are read from the
// bill after it, so the last two show what the screen stored rather than what it displayed.
Figures keyboardFigures(BillingFixture& f, const QString& bill, int rounding) {
    FirstPrintPanel p = OpenFirstPrint(*f.db, f.state, f.prompter, bill, rounding).panel;
    Figures r{p.billTotal, p.billDiscount, p.tax, p.charge, p.finalAmount, {}, {}};
    CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, p);
    r.itemDiscB = billMoney(f, bill, "ItemDiscB");
    r.netPayment = billMoney(f, bill, "NetPayment");
    return r;
}

// Same as keyboardFigures but through the touch-screen open and commit. false is passed as the
// commit's last argument, which directPaymentLeavesFirstPrintAndSettles shows is the
// direct-payment switch.
Figures touchFigures(BillingFixture& f, const QString& bill, int rounding) {
    FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, rounding).panel;
    Figures r{p.billTotal, p.billDiscount, p.tax, p.charge, p.finalAmount, {}, {}};
    CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, false);
    r.itemDiscB = billMoney(f, bill, "ItemDiscB");
    r.netPayment = billMoney(f, bill, "NetPayment");
    return r;
}

QStringList figureTexts(const Figures& g) {
    // Tax and charge with four decimals: the keyboard keeps them unrounded until the final amount.
    return {g.billTotal.toPlainString(2), g.billDiscount.toPlainString(2), g.tax.toPlainString(4),
            g.charge.toPlainString(4),    g.finalAmount.toPlainString(2),  g.itemDiscB.toPlainString(2),
            g.netPayment.toPlainString(2)};
}

// A touch first print of the bill, committed; the invoice value.
Money touchFirstPrint(BillingFixture& f, const QString& bill) {
    FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
    // Only the commit's netPayment is kept; the settlement tests pass it as the amount due.
    return CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, false).netPayment;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row added
// there and reads that row through QFETCH.
class TestTouchPayment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One bill, both screens: the keyboard adds tax and charge unrounded and rounds the sum; the touch screen
    // rounds each to cents first. Customer accounts: the keyboard replaces item discounts by the account's
    // discount, the touch screen takes it on the net. ItemDiscB: the touch screen counts the free lines in.
    // Columns: bill total, bill discount, tax, charge, final, ItemDiscB, NetPayment.
    void oneBillUnderBothScreens_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QStringList>("keyboard");
        QTest::addColumn<QStringList>("touch");
        // Soup 10.05 with 7 % tax and 10 % charge. The keyboard adds 0.7035 and 1.0050 to get
        // 11.7585, shown as 11.76. The touch screen takes 0.70 and 1.00 first, so it shows 10.05 +
        // 0.70 + 1.00 = 11.75.
        QTest::newRow("tax and charge rounded apart")
            << "plain" << 0 << QStringList{"10.05", "0.00", "0.7035", "1.0050", "11.76", "0.00", "11.76"}
            << QStringList{"10.05", "0.00", "0.7000", "1.0000", "11.75", "0.00", "11.75"};
        // With rounding 5, the keyboard's 11.7585 goes to the nearest 0.05, which is 11.75, so
        // both screens meet. The touch figure was already a multiple of 0.05.
        QTest::newRow("then the bill rounding to 0.05")
            << "plain" << 5 << QStringList{"10.05", "0.00", "0.7035", "1.0050", "11.75", "0.00", "11.75"}
            << QStringList{"10.05", "0.00", "0.7000", "1.0000", "11.75", "0.00", "11.75"};
        // Soup 10.05 at 50 % (5.03 off, booked on another screen), account discount 10 %.
        QTest::newRow("customer account")
            << "account" << 0 << QStringList{"10.05", "1.00", "0.6335", "0.9050", "10.59", "0.00", "10.59"}
            << QStringList{"5.02", "0.50", "0.3200", "0.4500", "5.29", "5.03", "5.29"};
        // Soup 10.05 at 50 %, a free Beer 5.00, no bill discount.
        QTest::newRow("item discount and free line")
            << "discounted" << 0 << QStringList{"5.02", "0.00", "0.3514", "0.5020", "5.87", "5.03", "5.87"}
            << QStringList{"5.02", "0.00", "0.3500", "0.5000", "5.87", "10.03", "5.87"};
    }
    void oneBillUnderBothScreens() {
        QFETCH(QString, kind);
        QFETCH(int, rounding);
        QFETCH(QStringList, keyboard);
        QFETCH(QStringList, touch);
        QStringList results[2];
        // A fresh fixture per screen, so nothing the keyboard's commit wrote is seen by the touch
        // screen's run; results[0] holds the keyboard figures and results[1] the touch figures.
        for (int screen = 0; screen < 2; ++screen) {
            BillingFixture f;
            f.addItem(QStringLiteral("Soup"), M("10.05"), M("3.00"), 1);
            taxes(f.state.settings, "7", true, "10", true);
            QString bill;
            // In the customer-account row, the keyboard drops the 50 % line discount. 10 % of
            // 10.05 gives a 1.00 discount, tax and charge on 9.05 are 0.6335 and 0.9050, and
            // 10.5885 is shown as 10.59. The touch screen starts from 5.02, takes 0.50 off, and
            // adds 0.32 and 0.45 to the net 4.52, giving 5.29.
            if (kind == QLatin1String("account")) {
                addAccount(f, QStringLiteral("SMITH"), 10);
                bill = customerBill(f, QStringLiteral("SMITH"));
            } else {
                bill = f.openBill(QStringLiteral("4"));
            }
            f.book(bill, QStringLiteral("Soup"), QStringLiteral("1"), M("10.05"));
            // The free Beer adds nothing to the 5.02 bill total on either screen. The touch screen
            // counts its 5.00 into ItemDiscB with the Soup's 5.03, giving 10.03, against the
            // keyboard's 5.03.
            if (kind == QLatin1String("discounted"))
                f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"), 0, true);
            // The line discount is written after booking, straight into BillB; the plain rows
            // leave Soup at full price.
            if (kind != QLatin1String("plain"))
                discountLine(f, bill, QStringLiteral("Soup"), 50);
            // Both lists come from figureTexts, so tax and charge are compared to four decimals
            // and the other figures to cents.
            results[screen] = figureTexts(screen == 0 ? keyboardFigures(f, bill, rounding)
                                                      : touchFigures(f, bill, rounding));
        }
        QCOMPARE(results[0], keyboard);
        QCOMPARE(results[1], touch);
    }

    // Fish 10.00 at 20 % and a free Beer 5.00. The panel shows 2.00 item discount, 5.00 free and a
    // bill total of 8.00. The commit stores 2.00 + 5.00 = 7.00 in ItemDiscB and sets FirstPrint.
    void itemDiscountAndFocStoreSevenInItemDiscB() {
        BillingFixture f;
        taxes(f.state.settings, "0", false, "0", false);
        const QString bill = f.openBill(QStringLiteral("5"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"), 20); // 2.00 off
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"), 0, true);
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QCOMPARE(p.itemDisc, M("2.00"));
        QCOMPARE(p.foc, M("5.00"));
        QCOMPARE(p.billTotal, M("8.00"));
        QCOMPARE(CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, false).outcome,
                 BillingOutcome::Done);
        QCOMPARE(billMoney(f, bill, "ItemDiscB"), M("7.00"));
        QVERIFY(billFlag(f, bill, "FirstPrint"));
    }

    // 15 % of 10.10 is 1.515, stored as 1.52, so the net is 10.10 - 1.52 = 8.58. ItemsPaymentB
    // keeps the undiscounted 10.10.
    void aBillDiscountIsStoredInCents() {
        BillingFixture f;
        taxes(f.state.settings, "0", false, "0", false);
        f.addItem(QStringLiteral("Tea"), M("10.10"), M("1.00"), 2);
        const QString bill = f.openBill(QStringLiteral("6"));
        f.book(bill, QStringLiteral("Tea"), QStringLiteral("1"), M("10.10"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QVERIFY(SetTouchBillDiscount(p, f.state.settings, 15));
        QCOMPARE(p.billDiscount, M("1.52"));
        QCOMPARE(CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, false).netPayment, M("8.58"));
        QCOMPARE(billMoney(f, bill, "BillDisc"), M("1.52"));
        QCOMPARE(billMoney(f, bill, "NetPayment"), M("8.58"));
        QCOMPARE(billMoney(f, bill, "ItemsPaymentB"), M("10.10"));
    }

    // A 100 % bill discount on two Fish at 10.00 takes the whole 20.00, leaving a zero final
    // amount and showing the reset. Resetting brings back 20.00 + 1.40 tax + 2.00 charge = 23.40
    // and hides the reset again.
    void theDiscountPadsFocFreesTheWholeBill() {
        BillingFixture f;
        taxes(f.state.settings, "7", true, "10", true);
        const QString bill = f.openBill(QStringLiteral("6"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QVERIFY(SetTouchBillDiscount(p, f.state.settings, 100));
        QCOMPARE(p.billDiscount, M("20.00"));
        QCOMPARE(p.finalAmount, Money());
        QVERIFY(p.resetVisible);
        ResetTouchBillDiscount(p, f.state.settings);
        QCOMPARE(p.finalAmount, M("23.40"));
        QVERIFY(!p.resetVisible);
    }

    // Turning the charge off writes Sec2 to the bill before any commit, and the final amount drops
    // to 10.00. Opening the panel again clears Sec2 and puts the 10 % charge back: 10.00 + 1.00 =
    // 11.00.
    void openingAppliesTheServiceChargeAgain() {
        BillingFixture f;
        taxes(f.state.settings, "0", false, "10", true);
        const QString bill = f.openBill(QStringLiteral("7"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QCOMPARE(SetTouchServiceCharge(*f.db, f.state, f.prompter, p, false), BillingOutcome::Done);
        QVERIFY(billFlag(f, bill, "Sec2")); // stored at once
        QCOMPARE(p.finalAmount, M("10.00"));
        p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QVERIFY(p.serviceChargeApplies);
        QVERIFY(!billFlag(f, bill, "Sec2"));
        QCOMPARE(p.charge, M("1.00"));
        QCOMPARE(p.finalAmount, M("11.00"));
    }

    // The 10 % comes from the account row. The panel locks it, shows a note naming the account,
    // refuses 20 %, and keeps the 1.00 discount on 10.00.
    void aCustomerAccountsDiscountCannotBeChanged() {
        BillingFixture f;
        addAccount(f, QStringLiteral("SMITH"), 10);
        const QString bill = customerBill(f, QStringLiteral("SMITH"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        QCOMPARE(p.discountPercent, 10);
        QVERIFY(!p.discountEditable);
        QCOMPARE(p.note, QStringLiteral("VIP account of SMITH,\rBill discount cannot be changed"));
        QVERIFY(!SetTouchBillDiscount(p, f.state.settings, 20));
        QCOMPARE(p.billDiscount, M("1.00"));
    }

    // Committing as a direct payment stores NetPayment but leaves FirstPrint unset. The commit's
    // storedLines go with the settlement request, and paying exactly 10.00 in cash gives no change
    // and PayMode Cash.
    void directPaymentLeavesFirstPrintAndSettles() {
        BillingFixture f;
        taxes(f.state.settings, "0", false, "0", false);
        const QString bill = f.openBill(QStringLiteral("9"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        const TouchFirstPrintCommit c = CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, true);
        QCOMPARE(c.outcome, BillingOutcome::Done);
        QVERIFY(!billFlag(f, bill, "FirstPrint"));
        QCOMPARE(billMoney(f, bill, "NetPayment"), M("10.00"));

        // Fields as these tests use them: bill, amount due, cash, card company, card number, and
        // the direct payment's stored lines.
        TouchSettlementRequest r{bill, c.netPayment, M("10.00"), QString(), QString(), c.storedLines};
        const SettlementResult s = SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r);
        QCOMPARE(s.outcome, BillingOutcome::Done);
        QCOMPARE(s.change, Money());
        QCOMPARE(billText(f, bill, "PayMode"), QStringLiteral("Cash"));
    }

    // A line booked after the direct-payment commit no longer matches the stored lines. Settlement
    // returns BillChanged, and the unchanged snapshot shows nothing was written.
    void linesBookedAfterADirectPaymentRefuseItsSettlement() {
        BillingFixture f;
        taxes(f.state.settings, "0", false, "0", false);
        const QString bill = f.openBill(QStringLiteral("9"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        FirstPrintPanel p = OpenTouchFirstPrint(*f.db, f.state, f.prompter, bill, 0).panel;
        const TouchFirstPrintCommit c = CommitTouchFirstPrint(*f.db, f.state, f.prompter, f.clock, p, true);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00")); // another workstation
        const QStringList before = f.snapshot();
        TouchSettlementRequest r{bill, c.netPayment, M("10.00"), QString(), QString(), c.storedLines};
        QCOMPARE(SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r).outcome,
                 BillingOutcome::BillChanged);
        QCOMPARE(f.snapshot(), before);
        // Without the direct payment's lines a bill that is not first-printed is refused as well.
        r.directPayment.reset();
        QCOMPARE(SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r).outcome,
                 BillingOutcome::BillChanged);
    }

    // Once the bill is settled by another station, settlement returns BillClosed and writes
    // nothing, as the identical snapshots show.
    void aBillSettledElsewhereIsRefused() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("9"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        const Money due = touchFirstPrint(f, bill);
        f.settleElsewhere(bill);
        const QStringList before = f.snapshot();
        TouchSettlementRequest r{bill, due, due, QString(), QString(), std::nullopt};
        QCOMPARE(SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::BillClosed);
        QCOMPARE(f.snapshot(), before);
    }

    // A blocked account with cost 40 is settled in cash. Consumption goes to 0, available credit
    // returns to the total credit 150, accumulated payment grows by the amount due, the block is
    // lifted, and the cost stays 40.
    void aCustomerAccountSettledInCashIsResetAndKeepsItsCost() {
        BillingFixture f;
        addAccount(f, QStringLiteral("SMITH"), 0);
        const QString bill = customerBill(f, QStringLiteral("SMITH"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        f.db->exec(QStringLiteral("UPDATE StackedBill SET Blocked = ?, Cost = ?"),
                   {true, QVariant::fromValue(M("40"))});
        const Money due = touchFirstPrint(f, bill);
        TouchSettlementRequest r{bill, due, due, QString(), QString(), std::nullopt};
        const SettlementResult s = SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r);
        QCOMPARE(s.outcome, BillingOutcome::Done);
        QCOMPARE(s.customerAccount, QStringLiteral("SMITH"));
        const auto account = f.db->queryOne(QStringLiteral("SELECT * FROM StackedBill"));
        QCOMPARE(account->money(QStringLiteral("Consumption")), Money());
        QCOMPARE(account->money(QStringLiteral("TotalCredit")), M("150"));
        QCOMPARE(account->money(QStringLiteral("AvailableCredit")), M("150"));
        QCOMPARE(account->money(QStringLiteral("AccumPay")), M("50") + due);
        QVERIFY(!account->boolean(QStringLiteral("Blocked")));
        QCOMPARE(account->money(QStringLiteral("Cost")), M("40")); // the keyboard's settlement sets 0
    }

    // 9.99 against 10.00 gives no result, sets tooLow and shows the message under the checked
    // caption. "10" is accepted with no change. An empty entry gives no result and leaves tooLow
    // false, so tooLow tells the two refusals apart.
    void cashBelowTheInvoiceIsAskedAgain() {
        BillingFixture f;
        bool tooLow = false;
        QVERIFY(!CheckTouchCash(f.prompter, QStringLiteral("9.99"), M("10.00"), &tooLow));
        QVERIFY(tooLow);
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("Invoice value exceeds cash input!\r\rPlease try again"));
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("Incorrect Input"));
        const auto exact = CheckTouchCash(f.prompter, QStringLiteral("10"), M("10.00"), &tooLow);
        QVERIFY(exact && !tooLow);
        QCOMPARE(exact->change, Money());
        QVERIFY(!CheckTouchCash(f.prompter, QString(), M("10.00"), &tooLow));
        QVERIFY(!tooLow);
    }

    // With card charges on and the number required, the failing number is refused with a message,
    // but passing true as the third argument accepts it. A 12-digit number is refused. Settling by
    // card then stores the company's full name, the number with six middle digits masked, a
    // display form keeping only the last four, and the whole amount due as PayAmount.
    void aCardNumberIsCheckedOnceAndStoredMasked() {
        BillingFixture f;
        f.state.settings.cardChargeOn = true;
        f.state.settings.cardNumberRequired = true;
        QVERIFY(!CheckTouchCardNumber(f.prompter, FailingVisa, false));
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("The credit card number does not\rmatch the issuing company."));
        QVERIFY(CheckTouchCardNumber(f.prompter, FailingVisa, true)); // the second is taken after the message
        QCOMPARE(f.prompter.messages.size(), size_t(2));
        QVERIFY(!CheckTouchCardNumber(f.prompter, QStringLiteral("411111111111"), false)); // not 16 digits

        const QString bill = f.openBill(QStringLiteral("9"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        const Money due = touchFirstPrint(f, bill);
        TouchSettlementRequest r{bill,        due,         std::nullopt, QStringLiteral("Visa Card"),
                                 PassingVisa, std::nullopt};
        QCOMPARE(SettleTouchBill(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::Done);
        QCOMPARE(billText(f, bill, "PayMode"), QStringLiteral("Card"));
        QCOMPARE(billText(f, bill, "CreditCard"), QStringLiteral("Visa Credit Card"));
        QCOMPARE(billText(f, bill, "CreditNo"), QStringLiteral("411111xxxxxx1111"));
        QCOMPARE(billText(f, bill, "CreditNoDummy"), QStringLiteral("xxxx xxxx xxxx 1111"));
        QCOMPARE(billMoney(f, bill, "PayAmount"), due);
    }

    // Every card company is marked used except DINERS, so only its code is listed as unused.
    // TouchCardCode maps the chooser's caption to the stored code.
    void theCardChooserGreysOutCompaniesNotInUse() {
        BillingFixture f;
        f.db->exec(QStringLiteral("UPDATE CreditCard SET Used = ?"), {true});
        f.db->exec(QStringLiteral("UPDATE CreditCard SET Used = ? WHERE %1 = ?")
                       .arg(SqlName(QStringLiteral("Code"))),
                   {false, QStringLiteral("DINERS")});
        QCOMPARE(UnusedCardCodes(*f.db), QStringList{QStringLiteral("DINERS")});
        QCOMPARE(TouchCardCode(QStringLiteral("Master Card")), QStringLiteral("MASTERS"));
    }

    void theReinsertRequest_data() {
        QTest::addColumn<bool>("firstPrinted");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("fullBill");
        QTest::addColumn<bool>("reinsert");
        // In these rows a reinsert is asked for only on a first print to A5 sheets that is not the
        // full bill. A full bill, RPT roll paper, or a bill that was not first-printed asks for
        // none.
        QTest::newRow("first print on sheets") << true << "A5" << false << true;
        QTest::newRow("full bill") << true << "A5" << true << false;
        QTest::newRow("roll paper") << true << "RPT" << false << false;
        QTest::newRow("direct payment") << false << "A6" << false << false;
    }
    void theReinsertRequest() {
        QFETCH(bool, firstPrinted);
        QFETCH(QString, paper);
        QFETCH(bool, fullBill);
        QFETCH(bool, reinsert);
        QCOMPARE(TouchReinsertRequested(firstPrinted, paper, fullBill), reinsert);
    }

    void movedSlipLinesBecomeTheItemsDestinations() {
        BillingFixture f;
        f.addItem(QStringLiteral("Twin"), M("1.00"), M("0.50"), 1);
        f.addItem(QStringLiteral("Twin"), M("1.00"), M("0.50"), 1);
        // Items named in the first list get slip 1 and those in the second get slip 2, as read
        // back through max(RptQty) by item name.
        StoreSlipDestinations(*f.db, {QStringLiteral("Beer")},
                              {QStringLiteral("Fish"), QStringLiteral("Twin")});
        const auto slip = [&f](const char* item) {
            return f
                .value(QStringLiteral("SELECT max(RptQty) FROM Items WHERE Desc1 = ?"),
                       {QString::fromLatin1(item)})
                .toInt();
        };
        QCOMPARE(slip("Beer"), 1);
        QCOMPARE(slip("Fish"), 2);
        QCOMPARE(slip("Twin"), 1); // two items of that name: neither is changed
    }

    // Owner passes with the fixture's rights, and an unknown user fails. After Owner's
    // FunctionAccess rows are replaced by nine, the check fails; a tenth row makes it pass.
    void onlyUsersWithTenRightsMakeMovesPermanent() {
        BillingFixture f;
        QVERIFY(MayMakeSlipMovesPermanent(*f.db, QStringLiteral("Owner")));
        QVERIFY(!MayMakeSlipMovesPermanent(*f.db, QStringLiteral("Nobody")));
        const qint64 owner =
            f.value(QStringLiteral("SELECT AutoNum FROM Pswd WHERE UserName = ?"), {QStringLiteral("Owner")})
                .toLongLong();
        f.db->exec(QStringLiteral("DELETE FROM FunctionAccess WHERE UserID = ?"), {QString::number(owner)});
        // UserID is matched as text, so Owner's AutoNum is converted with QString::number both for
        // the delete and for each insert.
        for (int i = 0; i < 9; ++i)
            f.db->exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                           .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                       {QString::number(owner), QStringLiteral("F"), QStringLiteral("TF%1").arg(i)});
        QVERIFY(!MayMakeSlipMovesPermanent(*f.db, QStringLiteral("Owner")));
        f.db->exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                       .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                   {QString::number(owner), QStringLiteral("F"), QStringLiteral("TF99")});
        QVERIFY(MayMakeSlipMovesPermanent(*f.db, QStringLiteral("Owner")));
    }
};

// QTEST_GUILESS_MAIN gives the test a QCoreApplication, since no widgets are used.
QTEST_GUILESS_MAIN(TestTouchPayment)
#include "test_touchpayment.moc"
