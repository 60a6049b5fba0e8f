/*
 * Exercises the customer account billing functions against a fresh BillingFixture per test. It
 * covers account creation and its refusals, deposits that lift a block, edits to credit and
 * discount, blocking at close-down, closing, refunding, and concurrent booking from four worker
 * processes. Each call gets the fixture's database, state, prompter and clock, and results are
 * checked by reading rows back or by comparing whole snapshots taken before and after. Prompter
 * answers are queued before any call that asks a question; refusals are checked by message text
 * or, where none is expected, by a beep.
 */
#include "BillingFixture.h"
#include "billing/CustomerAccountTexts.h"
#include "billing/CustomerAccounts.h"

#include <QProcess>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Wraps a money literal as a QVariant so it can be bound as a positional SQL parameter in the raw
// UPDATE statements below.
QVariant V(const char* amount) {
    return QVariant::fromValue(M(amount));
}

// Loads an account by name and throws when none exists, so a missing account aborts the test
// instead of being dereferenced.
CustomerAccount account(BillingFixture& f, const QString& name) {
    const auto a = LoadCustomerAccount(*f.db, name);
    if (!a)
        throw std::runtime_error("no account");
    return *a;
}

// Test setup helper: any outcome other than Done throws, so later checks never run against an
// account that was not created.
void create(BillingFixture& f, const QString& name, const QString& deposit, const QString& credit,
            const QString& discount = QString()) {
    if (CreateCustomerAccount(*f.db, f.state, f.prompter, f.clock,
                              NewCustomerAccountRequest{name, deposit, credit, discount}) !=
        BillingOutcome::Done)
        throw std::runtime_error("account not created");
}

// Opens a bill for the named account and returns only its bill number; the table defaults to "20",
// and the last argument is passed as given.
QString allocate(BillingFixture& f, const QString& name, const QString& table = QStringLiteral("20")) {
    return AllocateCustomerBill(*f.db, f.prompter, f.clock, name, table, QStringLiteral("1")).billNumber;
}

} // namespace

// Qt Test slots; each slot builds its own BillingFixture, so no state carries over between tests.
class TestCustomerAccounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newAccountRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("discount");
        // An empty expected message means the refusal is signalled by a beep instead of a prompt.
        QTest::addColumn<QString>("message"); // empty: a beep
        QTest::newRow("no name") << ""
                                 << "100"
                                 << "0"
                                 << "0"
                                 << "";
        // One above the 100 percent limit, with otherwise valid values, so the discount alone
        // causes the refusal.
        QTest::newRow("discount above 100") << "Miller"
                                            << "100"
                                            << "0"
                                            << "101"
                                            << "";
        // An empty credit with a zero deposit leaves the account with nothing to spend.
        QTest::newRow("nothing paid, no credit") << "Miller"
                                                 << "0"
                                                 << ""
                                                 << "5"
                                                 << "";
        // Each value is below 25 on its own, though together they make 44.99, and the row expects
        // TooLittleCredit.
        QTest::newRow("both below 25") << "Miller"
                                       << "24.99"
                                       << "20"
                                       << "0" << CustomerAccountText::TooLittleCredit().text;
        QTest::newRow("negative deposit") << "Miller"
                                          << "-100"
                                          << "50"
                                          << "0" << BillingMessage::InvalidInput().text;
        // Matches the Jones account created in the test body except for letter case, so the name
        // check must ignore case.
        QTest::newRow("duplicate, other case") << "JONES"
                                               << "100"
                                               << "0"
                                               << "0" << CustomerAccountText::DuplicateName().text;
    }
    void newAccountRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, deposit);
        QFETCH(QString, credit);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        BillingFixture f;
        // Creates the account that the duplicate row collides with; this creation must not beep,
        // since refusals without a message expect exactly one beep in total.
        create(f, QStringLiteral("Jones"), QStringLiteral("50"), QString());
        // Comparing the snapshot afterwards proves that a refused request writes nothing.
        const QStringList before = f.snapshot();
        const BillingOutcome o = CreateCustomerAccount(
            *f.db, f.state, f.prompter, f.clock, NewCustomerAccountRequest{name, deposit, credit, discount});
        QCOMPARE(o, BillingOutcome::Refused);
        if (message.isEmpty())
            QCOMPARE(f.prompter.beeps.size(), size_t(1));
        else
            QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.snapshot(), before);
    }

    void newAccountValues() {
        BillingFixture f;
        create(f, QStringLiteral("Miller"), QStringLiteral("200"), QStringLiteral("300"),
               QStringLiteral("10"));
        const CustomerAccount a = account(f, QStringLiteral("Miller"));
        // The opener is not passed in the request, so "Tom" must come from the fixture state
        // handed to CreateCustomerAccount.
        QCOMPARE(a.openedBy, QStringLiteral("Tom"));
        QCOMPARE(a.deposit, M("200"));
        QCOMPARE(a.creditLine, M("300"));
        // Total credit is deposit plus credit line: 200 + 300 = 500. With no consumption yet, the
        // full 500 is available.
        QCOMPARE(a.totalCredit, M("500"));
        QCOMPARE(a.availableCredit, M("500"));
        // Accumulated pay starts at the opening deposit.
        QCOMPARE(a.accumulatedPay, M("200"));
        QCOMPARE(a.discountPercent, 10);
        QCOMPARE(a.lastDepositDate, f.clock.now());
        // The event text shows amounts to two decimals and the discount with a percent sign.
        QCOMPARE(f.value(QStringLiteral("SELECT Event FROM Events")).toString(),
                 QStringLiteral("VIP - New Account: Miller - Dep: 200.00 - Cr: 300.00 - Disc: 10%"));
    }

    void depositUnblocks() {
        BillingFixture f;
        // Starts with no deposit and a credit line of 100, then forces 250 of consumption (100 −
        // 250 = −150 available) and sets the block directly.
        create(f, QStringLiteral("Miller"), QString(), QStringLiteral("100"));
        f.db->exec(
            QStringLiteral("UPDATE StackedBill SET Consumption = ?, AvailableCredit = ?, Blocked = true"),
            {V("250"), V("-150")});
        // 40 leaves the available credit at -110, below -100: still blocked.
        f.prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
        // The first deposit of 40 uses the first queued Yes.
        QCOMPARE(
            AddDeposit(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"), QStringLiteral("40")),
            BillingOutcome::Done);
        QCOMPARE(f.prompter.questions.back().text, CustomerAccountText::AddDepositQuestion().text);
        QVERIFY(account(f, QStringLiteral("Miller")).blocked);
        // A further 20 gives deposit 60 and total credit 160, so 160 − 250 = −90 available, which
        // is no longer below −100.
        QCOMPARE(
            AddDeposit(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"), QStringLiteral("20")),
            BillingOutcome::Done);
        const CustomerAccount a = account(f, QStringLiteral("Miller"));
        QVERIFY(!a.blocked);
        QCOMPARE(a.deposit, M("60"));
        QCOMPARE(a.totalCredit, M("160"));
        QCOMPARE(a.availableCredit, M("-90"));
        QCOMPARE(a.accumulatedPay, M("60"));
        // "No" and an empty deposit change nothing.
        const QStringList before = f.snapshot();
        // Only the "5" deposit gets an answer, No. The "0" deposit is refused with no answer
        // queued.
        f.prompter.answers = {Prompter::Answer::No};
        QCOMPARE(
            AddDeposit(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"), QStringLiteral("5")),
            BillingOutcome::Cancelled);
        QCOMPARE(
            AddDeposit(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"), QStringLiteral("0")),
            BillingOutcome::Refused);
        QCOMPARE(f.snapshot(), before);
    }

    void editAccount() {
        BillingFixture f;
        // No deposit, credit 100, discount 5; asking for a credit line of 0 would leave nothing to
        // spend and is refused.
        create(f, QStringLiteral("Miller"), QString(), QStringLiteral("100"), QStringLiteral("5"));
        // Without a deposit the account needs a credit line.
        QCOMPARE(EditCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"),
                                     QStringLiteral("5"), QStringLiteral("0")),
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), CustomerAccountText::NoDepositNeedsCredit().text);
        // Sets consumption to 30 so that the recomputed available credit can be checked: 250 − 30
        // = 220.
        f.db->exec(QStringLiteral("UPDATE StackedBill SET Consumption = ?, AvailableCredit = ?"),
                   {V("30"), V("70")});
        QCOMPARE(EditCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"),
                                     QStringLiteral("15"), QStringLiteral("250")),
                 BillingOutcome::Done);
        const CustomerAccount a = account(f, QStringLiteral("Miller"));
        QCOMPARE(a.discountPercent, 15);
        QCOMPARE(a.creditLine, M("250"));
        // With no deposit, total credit equals the new credit line of 250.
        QCOMPARE(a.totalCredit, M("250"));
        QCOMPARE(a.availableCredit, M("220"));
        // Collects every event line; the checks use contains, so the order of events does not
        // matter.
        const QStringList events = [&] {
            QStringList e;
            for (const Row& r : f.db->query(QStringLiteral("SELECT Event FROM Events ORDER BY Event")))
                e << r.text(QStringLiteral("Event"));
            return e;
        }();
        // The credit event reports the difference, 250 − 100 = 150, not the new total.
        QVERIFY(events.contains(QStringLiteral("VIP - Credit added Miller by 150.00")));
        QVERIFY(events.contains(QStringLiteral("VIP - Discount changed Miller from 5 to 15")));
    }

    // Available credit exactly 0 at close-down stays unblocked; -0.01 blocks, and the bill is parked.
    void closeDownBlocksOverdrawnAccounts() {
        BillingFixture f;
        // Both accounts start with deposit 100; only Over gets a bill, so only that bill can be
        // parked.
        create(f, QStringLiteral("Even"), QStringLiteral("100"), QString());
        create(f, QStringLiteral("Over"), QStringLiteral("100"), QString());
        const QString bill = allocate(f, QStringLiteral("Over"));
        f.db->exec(QStringLiteral("UPDATE StackedBill SET AvailableCredit = ? WHERE Customer = 'Even'"),
                   {V("0")});
        f.db->exec(QStringLiteral("UPDATE StackedBill SET AvailableCredit = ? WHERE Customer = 'Over'"),
                   {V("-0.01")});
        // Returns the names of the accounts it blocked; Even, at exactly 0 available, is left out.
        QCOMPARE(ParkAndBlockCustomerAccounts(*f.db, f.state, f.clock), QStringList{QStringLiteral("Over")});
        QVERIFY(!account(f, QStringLiteral("Even")).blocked);
        QVERIFY(account(f, QStringLiteral("Over")).blocked);
        // Table is an SQL reserved word, hence SqlName when it is written into the query text. A
        // parked bill has its table set to "SB".
        QCOMPARE(
            f.value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName("Table")), {bill})
                .toString(),
            QStringLiteral("SB"));
        QCOMPARE(f.value(QStringLiteral("SELECT Event FROM Events WHERE Event LIKE 'System%'")).toString(),
                 QStringLiteral("System - has blocked VIP account Over"));
    }

    void closeAccountVoidsPendingBill() {
        BillingFixture f;
        // With a 10 % sales tax on the bill and a 10 % account discount, two items at 10.00 give
        // 20.00, less a 2.00 discount, plus 1.80 tax on 18.00, for 19.80 net.
        f.state.settings.salesTaxRate = M("10");
        f.state.settings.taxOnBillOn = true;
        create(f, QStringLiteral("Miller"), QStringLiteral("100"), QString(), QStringLiteral("10"));
        const QString bill = allocate(f, QStringLiteral("Miller"));
        QCOMPARE(f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00")).outcome,
                 BillingOutcome::Done);
        const CloseView view = PrepareClose(*f.db, QStringLiteral("Miller"));
        QCOMPARE(view.statement, CustomerAccountText::CloseWithCredit());
        QVERIFY(view.pendingBill);

        // Queues a fresh Yes on every call, so each repeated run gets its confirmation.
        const auto run = [&f] {
            f.prompter.answers = {Prompter::Answer::Yes};
            CloseCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"));
        };
        // The returned count must exceed 3. After the last run the account must be gone and the
        // pending bill voided.
        QVERIFY(FailAtEveryStatement(f, run) > 3);
        QVERIFY(!LoadCustomerAccount(*f.db, QStringLiteral("Miller")));
        const auto b = f.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill});
        QVERIFY(b->boolean(QStringLiteral("Void")));
        QCOMPARE(b->text(QStringLiteral("PayMode")), QStringLiteral("Cash"));
        // A voided pending bill is moved off its table to "00" and records no amount paid.
        QCOMPARE(b->text(QStringLiteral("Table")), QStringLiteral("00"));
        QCOMPARE(b->money(QStringLiteral("ItemsPaymentB")), M("20.00"));
        QCOMPARE(b->money(QStringLiteral("BillDisc")), M("2.00"));
        QCOMPARE(b->money(QStringLiteral("SalesTax")), M("1.80"));
        QCOMPARE(b->money(QStringLiteral("NetPayment")), M("19.80"));
        QCOMPARE(b->money(QStringLiteral("PayAmount")), Money());
        QCOMPARE(b->text(QStringLiteral("BillSettledBy")), QStringLiteral("Tom"));
        // The remark must start with a tag carrying the fixture clock's date; anything after it is
        // not checked.
        QVERIFY(
            b->text(QStringLiteral("BillRemark")).startsWith(QStringLiteral("((VIP closed 14/03/2026))")));
        // The void reason names the customer, the bill number and the net amount, 19.80.
        QCOMPARE(f.value(QStringLiteral("SELECT VoidReason FROM VoidBill")).toString(),
                 QStringLiteral("VIP account for Miller closed. Pending bill ") + bill +
                     QStringLiteral(" of 19.80 voided"));
    }

    void refund() {
        BillingFixture f;
        // Deposit 100 and credit 50; booking 3 × 10.00 adds 30 of consumption, so the refundable
        // sum is 100 − 30 = 70. The credit line is not refundable.
        create(f, QStringLiteral("Miller"), QStringLiteral("100"), QStringLiteral("50"));
        const QString bill = allocate(f, QStringLiteral("Miller"));
        QCOMPARE(f.book(bill, QStringLiteral("Fish"), QStringLiteral("3"), M("10.00")).outcome,
                 BillingOutcome::Done);
        const RefundView view = PrepareRefund(*f.db, QStringLiteral("Miller"));
        QCOMPARE(view.refundable, M("70.00"));
        QVERIFY(view.offered);
        QVERIFY(view.pendingBill);

        // A receipt that cannot be printed stops the refund with nothing changed.
        const QStringList before = f.snapshot();
        f.prompter.answers = {Prompter::Answer::Yes};
        // The callback stands for receipt printing; returning false must cancel with the snapshot
        // unchanged.
        QCOMPARE(RefundCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"),
                                       [] { return false; }),
                 BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);

        int printed = 0;
        // Counts print calls across all the repeated runs; at least one must have reached
        // printing.
        const auto run = [&f, &printed] {
            f.prompter.answers = {Prompter::Answer::Yes};
            RefundCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Miller"), [&printed] {
                ++printed;
                return true;
            });
        };
        QVERIFY(FailAtEveryStatement(f, run) > 3);
        QVERIFY(printed > 0);
        QVERIFY(!LoadCustomerAccount(*f.db, QStringLiteral("Miller")));
        const auto b = f.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {bill});
        // Unlike closing, a refund leaves the bill valid: it is settled as cash, paying the 30.00
        // consumed.
        QVERIFY(!b->boolean(QStringLiteral("Void")));
        QCOMPARE(b->text(QStringLiteral("PayMode")), QStringLiteral("Cash"));
        QCOMPARE(b->money(QStringLiteral("PayAmount")), M("30.00"));
        QCOMPARE(b->text(QStringLiteral("BillRemark")),
                 QStringLiteral("((VIP refund 14/03/2026)) Closed 14/03/26"));

        // A blocked account and an account with nothing to refund are refused.
        create(f, QStringLiteral("Jones"), QString(), QStringLiteral("50"));
        QVERIFY(!PrepareRefund(*f.db, QStringLiteral("Jones")).offered);
        // An empty callback is passed because these refusals are expected to happen without
        // printing.
        QCOMPARE(RefundCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Jones"), {}),
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), CustomerAccountText::NothingToRefund().text);
        // This UPDATE has no WHERE clause, so it applies to every StackedBill row. Deposit 100
        // with 150 available would be refundable, which isolates the block as the reason for
        // refusal.
        f.db->exec(
            QStringLiteral("UPDATE StackedBill SET Blocked = true, DepositAmount = ?, AvailableCredit = ?"),
            {V("100"), V("150")});
        QCOMPARE(RefundCustomerAccount(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Jones"), {}),
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), CustomerAccountText::RefundBlocked().text);
    }

    // Four tills book on one customer account's bill at once: the account's consumption is the sum of
    // what every booking added, to the cent.
    void fourTillsBookOnOneAccount() {
        BillingFixture f;
        // Fixture settings and the Taxes table are both set to 6 % sales tax, 5 % government tax
        // and 10 % service charge, all on the bill.
        f.state.settings.salesTaxRate = M("6");
        f.state.settings.govTaxRate = M("5");
        f.state.settings.serviceChargeRate = M("10");
        f.db->exec(QStringLiteral(
                       "UPDATE Taxes SET TTaxOnBill = true, TSCOnBill = true, TSalesTax = ?, TGovTax = ?, "
                       "TServCharge = ?"),
                   {V("6"), V("5"), V("10")});
        // A deposit of 100000 keeps the account from running out of credit during 800 bookings.
        create(f, QStringLiteral("Miller"), QStringLiteral("100000"), QString(), QStringLiteral("7"));
        const QString bill = allocate(f, QStringLiteral("Miller"));
        const int perTill = 200;
        std::vector<std::unique_ptr<QProcess>> tills;
        // Each worker gets the fixture folder, one pair of strings from this list, table "20", the
        // booking count and the shared bill. Owner appears twice, so two tills run with the same
        // pair.
        const QStringList users[] = {{"Owner", "1234"}, {"Tom", "2345"}, {"Anna", "3456"}, {"Owner", "1234"}};
        for (const QStringList& u : users) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(BOOKING_WORKER_EXE),
                     {f.folder.path(), u[0], u[1], QStringLiteral("20"), QString::number(perTill), bill});
            tills.push_back(std::move(p));
        }
        for (auto& p : tills) {
            // Each worker gets up to 600000 ms. A non-zero exit code fails the test and shows the
            // worker's stderr.
            QVERIFY(p->waitForFinished(600000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        // What each booking added: the line amount less 7 %, plus 11 % tax and 10 % charge on that, to cents.
        QList<Money> prices;
        // The expected sum assumes each worker cycles through these prices in Desc1 order,
        // skipping deleted and market-price items.
        for (const Row& r :
             f.db->query(QStringLiteral("SELECT SellPrice FROM Items WHERE Deleted = false AND "
                                        "MarketPrice = false ORDER BY Desc1")))
            prices << r.money(QStringLiteral("SellPrice"));
        Money expected;
        for (int i = 0; i < perTill; ++i) {
            const Money amount = prices[i % prices.size()];
            const Money net = amount - amount.percentOf(M("7"));
            // Rounds each booking to cents before summing, as stated above. For example, 10.00
            // less 7 % is 9.30; adding 1.023 (11 %) and 0.93 (10 %) gives 11.253, which rounds to
            // 11.25.
            expected += (net + net.percentOf(M("11")) + net.percentOf(M("10"))).roundTo(2);
        }
        // All four tills book the same sequence, so the total for one till is multiplied by 4.
        expected = expected.times(4);
        const CustomerAccount a = account(f, QStringLiteral("Miller"));
        QCOMPARE(a.consumption, expected);
        // Available credit is the deposit less the consumption, since this account has no credit
        // line.
        QCOMPARE(a.availableCredit, M("100000") - expected);
        // The total quantity on the shared bill must be 800, which shows that no till's bookings
        // were lost.
        QCOMPARE(
            f.value(QStringLiteral("SELECT SUM(Quantity) FROM BillB WHERE BillBBillA = ?"), {bill}).toInt(),
            4 * perTill);
    }
};

// Runs the test class without a GUI application; the moc include that follows is needed because
// Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestCustomerAccounts)
#include "test_customeraccounts.moc"
