/*
 * Checks the day's sales figures, and the right to see them, on a BillingFixture database. Bills
 * are opened and booked through the fixture and settled by settleAt, which writes the bill row
 * directly. The fixture clock is moved between steps and decides which calendar day
 * ComputeDailyFigures reports on.
 */
#include "BillingFixture.h"
#include "billing/DailyFigures.h"
#include "billing/Settlement.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Settles a bill as the payment panel does, with its stored amount due.
void settleAt(BillingFixture& f, const QString& bill, const QString& payMode, Money net,
              const QDateTime& at) {
    // FirstPrint is set together with the payment, so the figures see a printed, paid bill dated
    // at the given time. No other settlement code runs.
    f.db->exec(
        QStringLiteral("UPDATE BillA SET PayMode = ?, NetPayment = ?, BillDate = ?, FirstPrint = true WHERE "
                       "BillABillA = ?"),
        {payMode, QVariant::fromValue(net), at, bill});
}

} // namespace

class TestDailyFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A bill opened yesterday and first-printed and settled today counts in today's payments, and its pax on
    // the day it was opened; an open bill counts only its lines of the day.
    void billsAcrossTwoDays() {
        BillingFixture f;
        // Rates are in percent. A 20.00 line adds 2.00 tax and 1.00 charge, which gives the 23.00
        // open total asserted below.
        f.state.settings.salesTaxRate = M("10");
        f.state.settings.serviceChargeRate = M("5");
        // Both first bills are opened at 22:00 on the first day, so once the clock moves on they
        // belong to yesterday.
        f.clock.set(QDateTime(QDate(2026, 3, 13), QTime(22, 0)));
        const QString yesterday = f.openBill(QStringLiteral("5"));
        const QString open = f.openBill(QStringLiteral("6"));
        QCOMPARE(f.book(open, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00")).outcome,
                 BillingOutcome::Done);
        QCOMPARE(f.book(yesterday, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00")).outcome,
                 BillingOutcome::Done);

        f.clock.set(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
        // 11.50 is the fish with its charges: 10.00 + 1.00 tax + 0.50 service.
        settleAt(f, yesterday, QStringLiteral("Cash"), M("11.50"), f.clock.now());
        QCOMPARE(f.book(open, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00")).outcome,
                 BillingOutcome::Done);
        const QString card = f.openBill(QStringLiteral("7"));
        settleAt(f, card, QStringLiteral("Card"), M("30.00"), f.clock.now());

        const DailyFigures d = ComputeDailyFigures(*f.db, f.state, f.clock);
        QCOMPARE(d.pax, qint64(2)); // only the card bill was opened today
        QCOMPARE(d.cash, M("11.50"));
        QCOMPARE(d.creditCard, M("30.00"));
        // 11.50 cash plus 30.00 card.
        QCOMPARE(d.paidInvoices, M("41.50"));
        // Today's 20.00 on the open bill: 2.00 tax, 1.00 charge; yesterday's beer is not counted.
        QCOMPARE(d.openInvoices, M("23.00"));
        // 41.50 paid plus 23.00 still open.
        QCOMPARE(d.total, M("64.50"));
        QCOMPARE(d.vipConsumption, Money());
        QCOMPARE(d.grandTotal, M("64.50"));
        // No start-up cash: the drawer holds the cash.
        QCOMPARE(d.startupCash, Money());
        QCOMPARE(d.totalCash, d.cash);

        // Back on the first day, the two bills opened that evening give 4 pax. Nothing is paid
        // yet, because both settlements are dated the next day.
        f.clock.set(QDateTime(QDate(2026, 3, 13), QTime(23, 0)));
        const DailyFigures before = ComputeDailyFigures(*f.db, f.state, f.clock);
        QCOMPARE(before.pax, qint64(4));
        QCOMPARE(before.paidInvoices, Money());
    }

    void startupCashAndCustomerAccounts() {
        BillingFixture f;
        f.state.settings.salesTaxRate = M("10");
        {
            UnitOfWork work(*f.db);
            // The forward amount is written inside a UnitOfWork that is committed, so the figures
            // read it afterwards.
            SetCashForward(*f.db, M("150.00"));
            work.commit();
        }
        // A customer account with a 10 % discount and 500 credit; AllocateCustomerBill finds it by
        // the customer name.
        f.db->exec(
            QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, "
                           "AvailableCredit) VALUES ('Miller', 10, ?, ?, ?)"),
            {QVariant::fromValue(M("500")), QVariant::fromValue(M("500")), QVariant::fromValue(M("500"))});
        const QString vip = AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"),
                                                 QStringLiteral("9"), QStringLiteral("1"))
                                .billNumber;
        QCOMPARE(f.book(vip, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00")).outcome,
                 BillingOutcome::Done);
        const QString cash = f.openBill(QStringLiteral("3"));
        settleAt(f, cash, QStringLiteral("Cash"), M("40.00"), f.clock.now());
        const DailyFigures d = ComputeDailyFigures(*f.db, f.state, f.clock);
        QCOMPARE(d.startupCash, M("150.00"));
        // 150.00 start-up cash plus 40.00 cash takings.
        QCOMPARE(d.totalCash, M("190.00"));
        // 20.00 less 10 % is 18.00, with 1.80 tax.
        QCOMPARE(d.vipConsumption, M("19.80"));
        // The customer-account bill shows up in VIP consumption rather than in open invoices, so
        // the grand total is 40.00 paid plus 19.80.
        QCOMPARE(d.openInvoices, Money());
        QCOMPARE(d.grandTotal, M("59.80"));
    }

    void onlyTr15MaySee() {
        BillingFixture f;
        // The demo owner (1234) holds every right; the waiter's code does not reach the figures.
        QVERIFY(MayViewTodaysSales(*f.db, f.state, f.clock, f.prompter, QStringLiteral("123456")));
        // A permitted code passes without any message.
        QVERIFY(f.prompter.messages.empty());
        // A refused code shows one authorization message and writes an Events row that names the
        // code and the logged-in user.
        QVERIFY(!MayViewTodaysSales(*f.db, f.state, f.clock, f.prompter, QStringLiteral("9999")));
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Authorization"));
        QCOMPARE(f.value(QStringLiteral("SELECT Event FROM Events")).toString(),
                 QStringLiteral("Billing - Attempt by 9999 to open Today's Sales by Tom"));
        // An empty code is refused without a second message.
        QVERIFY(!MayViewTodaysSales(*f.db, f.state, f.clock, f.prompter, QString()));
        QCOMPARE(f.prompter.messages.size(), size_t(1));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDailyFigures)
#include "test_dailyfigures.moc"
