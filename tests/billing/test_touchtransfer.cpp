/*
 * Exercises the touch-screen transfer and close paths against a BillingFixture database. These
 * cover moving units of one line or a whole account between two open bills, listing transferable
 * lines and partner bills, moving a bill to an occupied table, closing an empty bill, and the
 * end-of-billing park and check-out. MergeFixture opens the pair of bills every test works on and
 * adds helpers that read them back as text rows or single flags. Each test books lines, drives one
 * entry point with scripted prompter answers and approvals, then checks the outcome, rows, header
 * flags and Events entries. Refusals and failures are checked by comparing a snapshot() taken
 * before and after.
 */
#include "BillingFixture.h"
#include "access/CheckIn.h"
#include "billing/BillStore.h"
#include "billing/BillingClose.h"
#include "billing/TouchBillChanges.h"
#include "billing/TouchTables.h"
#include "billing/TouchTransfers.h"
#include "data/RegistryValues.h"

#include <QTemporaryDir>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Two open bills at tables 3 and 4, and the lines the source holds.
struct MergeFixture : BillingFixture {
    // Both bills are opened as member initializers, which run after the BillingFixture base is
    // built, so from and to are set before any test body starts.
    QString from = openBill(QStringLiteral("3"));
    QString to = openBill(QStringLiteral("4"));

    // Returns the first line of the bill whose item and discount percent both match; asking for a
    // line that does not exist throws runtime_error instead of returning an empty line.
    BillLine lineOf(const QString& bill, const QString& item, int discount = 0) {
        for (const BillLine& l : lines(bill)) {
            if (l.item == item && l.discountPercent == discount)
                return l;
        }
        throw std::runtime_error("no such line");
    }
    // Always targets the fixture's to bill and builds the reference from the line copy the caller
    // holds, so a test can hand in an outdated copy and see how the move reacts.
    LineResult moveItem(const BillLine& l, int quantity) {
        return TouchTransferItem(*db, state, prompter, clock, ref(l), to, quantity);
    }
    // "quantity item discount% amount" of each line, in line order.
    QStringList shown(const QString& bill) {
        QStringList rows;
        for (const BillLine& l : lines(bill))
            rows << QStringLiteral("%1 %2 %3 %4 %5%")
                        .arg(l.lineNumber)
                        .arg(l.quantity)
                        .arg(l.item, l.amount.toPlainString())
                        .arg(l.discountPercent);
        return rows;
    }
    bool firstPrint(const QString& bill) {
        return value(QStringLiteral("SELECT FirstPrint FROM BillA WHERE BillABillA = ?"), {bill}).toBool();
    }
    // Sec1 is the flag the approval tests read as the source's lock: a one-item approval leaves it
    // set and an all-items approval clears it.
    bool locked(const QString& bill) {
        return value(QStringLiteral("SELECT Sec1 FROM BillA WHERE BillABillA = ?"), {bill}).toBool();
    }
    // Sets FirstPrint and Sec1 together, the printed-and-locked state that the approval tests
    // start a source from.
    void printed(const QString& bill) {
        db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = ?, Sec1 = ? WHERE BillABillA = ?"),
                 {true, true, bill});
    }
    // Counts Events rows with exactly this text filed under this bill; only the column name passes
    // through SqlName, while the text and bill number are bound.
    int events(const QString& text, const QString& subject) {
        return value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ? AND BillNumber = ?")
                         .arg(SqlName(QStringLiteral("Event"))),
                     {text, subject})
            .toInt();
    }
    // Writes a Miscellaneous line of 1 × 3.00 at the current clock time straight through
    // billingdetail instead of book(). The account-transfer test then shows it is neither offered
    // nor moved.
    void miscellaneousLine(const QString& bill) {
        BillLine l;
        l.billNumber = bill;
        l.lineNumber = billingdetail::SpareLineNumber(*db, bill);
        l.item = QStringLiteral("Miscellaneous");
        l.quantity = 1;
        l.price = M("3.00");
        l.sumItem = M("3.00");
        l.amount = M("3.00");
        l.orderDate = clock.now();
        billingdetail::InsertLine(*db, l);
        billingdetail::RenumberLines(*db, bill);
    }
    // Adds an unblocked customer account with maximum and total credit of 100.00 and the given
    // available credit. The exit test uses -0.01 and 0.00 to show which balance ends blocked.
    void customerAccount(const QString& name, Money available) {
        db->exec(QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, "
                                "AvailableCredit, Blocked) VALUES (?, 0, ?, ?, ?, ?)"),
                 {name, QVariant::fromValue(M("100.00")), QVariant::fromValue(M("100.00")),
                  QVariant::fromValue(available), false});
    }
};

} // namespace

// Each slot builds its own MergeFixture, so no bill, clock or prompter state carries from one test
// to the next.
class TestTouchTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Units keep their price and discount: they join the destination's line of the same kind, or make one.
    void unitsLandOnALineOfTheirKind_data() {
        QTest::addColumn<int>("sourceDiscount");
        QTest::addColumn<QString>("destinationHas"); // "quantity@discount", or empty
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QStringList>("destination");
        // The source always starts with five Fish at 10.00: moving 2 leaves 3 = 30.00, and onto a
        // destination line of 1 at 0 % that line becomes 3 = 30.00.
        QTest::newRow("onto the 0 % line")
            << 0 << "1@0" << QStringList{"01 3 Fish 30.00 0%"} << QStringList{"01 3 Fish 30.00 0%"};
        QTest::newRow("a new line of 2")
            << 0 << "" << QStringList{"01 3 Fish 30.00 0%"} << QStringList{"01 2 Fish 20.00 0%"};
        QTest::newRow("10 % beside a 0 % line") << 10 << "1@0" << QStringList{"01 3 Fish 27.00 10%"}
                                                << QStringList{"01 1 Fish 10.00 0%", "02 2 Fish 18.00 10%"};
        QTest::newRow("10 % onto a 10 % line")
            << 10 << "1@10" << QStringList{"01 3 Fish 27.00 10%"} << QStringList{"01 3 Fish 27.00 10%"};
        // Units booked at 100 % keep a 0.00 amount on the destination and sit beside its paid 0 %
        // line, not on it.
        QTest::newRow("free units stay free") << 100 << "1@0" << QStringList{"01 3 Fish 0.00 100%"}
                                              << QStringList{"01 1 Fish 10.00 0%", "02 2 Fish 0.00 100%"};
    }
    void unitsLandOnALineOfTheirKind() {
        QFETCH(int, sourceDiscount);
        QFETCH(QString, destinationHas);
        QFETCH(QStringList, source);
        QFETCH(QStringList, destination);
        MergeFixture f;
        // The 100 % row books with discount 0 and the final argument true; the line then reads 100
        // % at 0.00, which is how lineOf finds it by sourceDiscount.
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("5"), M("10.00"),
               sourceDiscount == 100 ? 0 : sourceDiscount, sourceDiscount == 100);
        if (!destinationHas.isEmpty()) {
            const QStringList parts = destinationHas.split(QLatin1Char('@'));
            // parts[0] is the quantity and parts[1] the discount, e.g. "1@10" books one Fish at
            // 10.00 and 10 %.
            f.book(f.to, QStringLiteral("Fish"), parts[0], M("10.00"), parts[1].toInt());
        }
        f.clock.advanceSeconds(60);
        // The destination's maximum is read before the move so the check below can require it to
        // grow by exactly r.lineAmount, e.g. 18.00 for two units at 10 %.
        const Money maxBefore =
            f.money(QStringLiteral("SELECT Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {f.to});
        const LineResult r = f.moveItem(f.lineOf(f.from, QStringLiteral("Fish"), sourceDiscount), 2);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(f.shown(f.from), source);
        QCOMPARE(f.shown(f.to), destination);
        // The moved line is named by its number on the destination, and the destination's maximum grows by
        // what it received.
        QCOMPARE(f.lineOf(f.to, QStringLiteral("Fish"), sourceDiscount).lineNumber, r.lineNumber);
        QCOMPARE(f.money(QStringLiteral("SELECT Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {f.to}),
                 maxBefore + r.lineAmount);
        // The event is filed under the source bill and names the quantity, the item and the
        // destination bill number.
        QCOMPARE(f.events(QStringLiteral("Billing - Item Transfer 2 Fish to ") + f.to, f.from), 1);
    }

    void theOnlyUnitLeavesAndTheRestIsRenumbered() {
        MergeFixture f;
        f.book(f.from, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        f.clock.advanceSeconds(60);
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        f.clock.advanceSeconds(60);
        f.book(f.from, QStringLiteral("Wine"), QStringLiteral("2"), M("7.00"));
        f.printed(f.to);
        QCOMPARE(f.moveItem(f.lineOf(f.from, QStringLiteral("Beer")), 1).outcome, BillingOutcome::Done);
        QCOMPARE(f.shown(f.from), (QStringList{"01 1 Fish 10.00 0%", "02 2 Wine 14.00 0%"}));
        QCOMPARE(f.shown(f.to), QStringList{"01 1 Beer 5.00 0%"});
        QVERIFY(!f.firstPrint(f.to));
    }

    void totalAccountEmptiesTheDayAndBothNeedANewFirstPrint() {
        MergeFixture f;
        // The clock is set twice so that Beer lands on the earlier date and every later booking on
        // the transfer date.
        f.clock.set(QDateTime(QDate(2026, 3, 13), QTime(22, 0)));
        f.book(f.from, QStringLiteral("Beer"), QStringLiteral("4"), M("5.00")); // yesterday's business day
        f.clock.set(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"), 10);
        f.book(f.from, QStringLiteral("Wine"), QStringLiteral("1"), M("7.00"));
        f.miscellaneousLine(f.from);
        f.book(f.to, QStringLiteral("Wine"), QStringLiteral("1"), M("7.00"));
        f.printed(f.from);
        f.printed(f.to);
        // With authorization on and the source printed, the account transfer raises an approval
        // request; the OneItem approval queued below is enough for it to go ahead.
        f.state.settings.billAuthorizationOn = true;

        // Neither yesterday's line nor the miscellaneous line is offered.
        QStringList offered;
        for (const BillLine& l : TransferableLines(*f.db, f.clock, f.from))
            offered << l.item;
        QCOMPARE(offered, (QStringList{"Fish", "Wine"}));

        // The Yes answers the confirmation question whose caption and text are checked below.
        f.prompter.answers = {Prompter::Answer::Yes};
        f.prompter.approvals = {Prompter::Approval::OneItem};
        f.clock.advanceSeconds(60);
        const LineResult r = TouchTransferAccount(*f.db, f.state, f.prompter, f.clock, f.from, f.to);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(f.prompter.questions.back().caption, QStringLiteral("Account Transfer"));
        QCOMPARE(f.prompter.questions.back().text,
                 QStringLiteral("Are you certain to transfer all items\rfrom table 3 to table 4?"));
        // The approval request is the source bill number, a bar, then text naming both bills with
        // their tables; "\r" separates the text's lines.
        QCOMPARE(
            f.prompter.approvalRequests,
            QStringList{f.from +
                        QStringLiteral("|Transfer Account \rfrom %1 (T3) \rto %2 (T4)").arg(f.from, f.to)});
        QVERIFY(TransferableLines(*f.db, f.clock, f.from).empty());
        QCOMPARE(f.shown(f.from), (QStringList{"01 4 Beer 20.00 0%", "02 1 Miscellaneous 3.00 0%"}));
        QCOMPARE(f.shown(f.to), (QStringList{"01 2 Wine 14.00 0%", "02 2 Fish 18.00 10%"}));
        // Both bills lose FirstPrint and the source's lock is cleared, even though only OneItem
        // was approved.
        QVERIFY(!f.firstPrint(f.from));
        QVERIFY(!f.firstPrint(f.to));
        QVERIFY(!f.locked(f.from));
        // One Bill Transfer event is written per moved line, each filed under the source bill.
        QCOMPARE(f.events(QStringLiteral("Billing - Bill Transfer 2 Fish to ") + f.to, f.from), 1);
        QCOMPARE(f.events(QStringLiteral("Billing - Bill Transfer 1 Wine to ") + f.to, f.from), 1);
    }

    // A No to the confirmation returns Cancelled with an unchanged snapshot, so the question comes
    // before any write.
    void totalAccountAnsweredNoChangesNothing() {
        MergeFixture f;
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        const QStringList before = f.snapshot();
        f.prompter.answers = {Prompter::Answer::No};
        QCOMPARE(TouchTransferAccount(*f.db, f.state, f.prompter, f.clock, f.from, f.to).outcome,
                 BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);
    }

    // A printed-once source asks a superior; "all items" lifts the lock, one item keeps it.
    void approvalOfAPrintedSource_data() {
        QTest::addColumn<int>("approval");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("stillLocked");
        QTest::newRow("refused") << int(Prompter::Approval::Refused) << false << true;
        QTest::newRow("one item") << int(Prompter::Approval::OneItem) << true << true;
        QTest::newRow("all items") << int(Prompter::Approval::AllItems) << true << false;
    }
    void approvalOfAPrintedSource() {
        QFETCH(int, approval);
        QFETCH(bool, moved);
        QFETCH(bool, stillLocked);
        MergeFixture f;
        f.state.settings.billAuthorizationOn = true;
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("3"), M("10.00"));
        f.printed(f.from);
        const QStringList before = f.snapshot();
        // The single queued approval decides the row's outcome: Refused, OneItem or AllItems.
        f.prompter.approvals = {Prompter::Approval(approval)};
        const LineResult r = f.moveItem(f.lineOf(f.from, QStringLiteral("Fish")), 1);
        // The request names one unit and the destination's table, T4, prefixed by the source bill
        // number and a bar.
        QCOMPARE(f.prompter.approvalRequests,
                 QStringList{f.from + QStringLiteral("|Transfer \r1 Fish \rto %1 (T4)").arg(f.to)});
        QCOMPARE(r.outcome, moved ? BillingOutcome::Done : BillingOutcome::Cancelled);
        // Only the refused row must leave everything as it was; the approved rows move a unit and
        // so change the snapshot.
        if (!moved)
            QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.locked(f.from), stillLocked);
        // A completed move clears the source's FirstPrint and a refused one leaves it set,
        // whichever approval allowed the move.
        QCOMPARE(f.firstPrint(f.from), !moved);
    }

    void refusalsWriteNothing() {
        MergeFixture f;
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("3"), M("10.00"));
        const BillLine fish = f.lineOf(f.from, QStringLiteral("Fish"));
        const QStringList before = f.snapshot();
        // More than the line holds, or nothing.
        QCOMPARE(f.moveItem(fish, 4).outcome, BillingOutcome::Refused);
        QCOMPARE(f.moveItem(fish, 0).outcome, BillingOutcome::Refused);
        // The line changed at another workstation since it was shown.
        BillLine stale = fish;
        // The stale copy says 2 while the database holds 3, so the move reports BillChanged rather
        // than acting on a line the operator no longer sees.
        stale.quantity = 2;
        QCOMPARE(f.moveItem(stale, 1).outcome, BillingOutcome::BillChanged);
        QCOMPARE(f.snapshot(), before);
        // The destination was settled meanwhile.
        f.settleElsewhere(f.to);
        // The snapshot is retaken after settling, so the comparison at the end covers only the two
        // transfer attempts.
        const QStringList settled = f.snapshot();
        QCOMPARE(f.moveItem(fish, 1).outcome, BillingOutcome::BillClosed);
        // The account transfer is answered Yes and still reports BillClosed without writing.
        f.prompter.answers = {Prompter::Answer::Yes};
        QCOMPARE(TouchTransferAccount(*f.db, f.state, f.prompter, f.clock, f.from, f.to).outcome,
                 BillingOutcome::BillClosed);
        QCOMPARE(f.snapshot(), settled);
    }

    // The expected partners are 03b then 04. The source itself (03a) and the customer bill
    // allocated for Miller at table 5 are both left out.
    void partnersAreOtherOrdinaryBillsAtTables() {
        MergeFixture f;
        const QString third = f.openBill(QStringLiteral("3")); // 03a and 03b
        f.customerAccount(QStringLiteral("Miller"), M("100.00"));
        AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"), QStringLiteral("5"),
                             QStringLiteral("2"));
        QStringList partners;
        for (const OpenBillEntry& e : TransferPartners(*f.db, f.from))
            partners << e.table + QLatin1Char(' ') + e.number;
        QCOMPARE(partners, (QStringList{"03b " + third, "04 " + f.to}));
    }

    // Every statement of a transfer failing in turn leaves both bills as they were.
    void aFailureInsideAMergeLeavesBothBills() {
        MergeFixture f;
        f.state.settings.incentivesInUse = true;
        f.book(f.from, QStringLiteral("Fish"), QStringLiteral("5"), M("10.00"));
        f.book(f.from, QStringLiteral("Wine"), QStringLiteral("2"), M("7.00"));
        f.book(f.to, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        const BillLine fish = f.lineOf(f.from, QStringLiteral("Fish"));
        // After the failing runs one run goes through, moving exactly 2 of the 5 Fish: the source
        // shows 3 = 30.00 and Wine untouched.
        QVERIFY(FailAtEveryStatement(f, [&] { f.moveItem(fish, 2); }) > 4);
        QCOMPARE(f.shown(f.from), (QStringList{"01 3 Fish 30.00 0%", "02 2 Wine 14.00 0%"}));
        // A long supply of Yes answers lets every repeated account transfer get past its
        // confirmation.
        f.prompter.answers.assign(100, Prompter::Answer::Yes);
        QVERIFY(FailAtEveryStatement(
                    f, [&] { TouchTransferAccount(*f.db, f.state, f.prompter, f.clock, f.from, f.to); }) > 6);
        // Once a run completed, the source has no transferable lines left, so the account moved
        // exactly as a whole.
        QVERIFY(TransferableLines(*f.db, f.clock, f.from).empty());
    }

    // The bill already at table 4 is relettered 04a and the moved bill becomes 04b, returned as
    // tableLabel; the nickname is stored as the moved bill's CustomerName.
    void aMovedBillOnAnOccupiedTableIsLetteredWithItsNickname() {
        MergeFixture f;
        const BillOpenResult r =
            MoveTouchBill(*f.db, f.prompter, f.from, QStringLiteral("4"), QStringLiteral("Bob"));
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(
            f.value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName("Table")), {f.to})
                .toString(),
            QStringLiteral("04a"));
        QCOMPARE(r.tableLabel, QStringLiteral("04b"));
        QCOMPARE(f.value(QStringLiteral("SELECT CustomerName FROM BillA WHERE BillABillA = ?"), {f.from})
                     .toString(),
                 QStringLiteral("Bob"));
        // A nickname taken meanwhile refuses the move before anything is written.
        const QString third = f.openBill(QStringLiteral("6"));
        const QStringList before = f.snapshot();
        // "bob" differs from the stored "Bob" only in case and is still refused, so the nickname
        // check ignores case.
        QCOMPARE(MoveTouchBill(*f.db, f.prompter, third, QStringLiteral("4"), QStringLiteral("bob")).outcome,
                 BillingOutcome::Refused);
        QCOMPARE(f.snapshot(), before);
    }

    void anEmptyBillClosesVoidAtZero() {
        MergeFixture f;
        // A remark set beforehand shows that the close note is put in front of existing text,
        // giving "((Empty Account closed by Tom))late".
        f.db->exec(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"),
                   {QStringLiteral("late"), f.from});
        f.prompter.answers = {Prompter::Answer::Yes};
        QCOMPARE(CloseEmptyTouchBill(*f.db, f.state, f.prompter, f.clock, f.from), BillingOutcome::Done);
        QCOMPARE(f.prompter.questions.back().caption, QStringLiteral("Empty Account"));
        QCOMPARE(
            f.prompter.questions.back().text,
            QStringLiteral("Close this account only if you are certain that it will not be used anymore!"));
        // Closing leaves the bill void, paid Cash with zero net and paid amounts and FirstPrint
        // set, and adds a VoidBill row carrying its reason.
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {f.from});
        QCOMPARE(row->text("PayMode"), QStringLiteral("Cash"));
        QVERIFY(row->boolean("Void"));
        QVERIFY(row->boolean("FirstPrint"));
        QCOMPARE(row->money("NetPayment"), Money());
        QCOMPARE(row->money("PayAmount"), Money());
        QCOMPARE(row->text("BillRemark"), QStringLiteral("((Empty Account closed by Tom))late"));
        QCOMPARE(f.value(QStringLiteral("SELECT VoidReason FROM VoidBill WHERE VoidBillA = ?"), {f.from})
                     .toString(),
                 QStringLiteral("Billing - Empty Account Closed"));
        QCOMPARE(f.events(QStringLiteral("Billing - Empty account closed"), f.from), 1);

        // Answered No, the second bill stays open and the snapshot is unchanged.
        f.prompter.answers = {Prompter::Answer::No};
        const QStringList before = f.snapshot();
        QCOMPARE(CloseEmptyTouchBill(*f.db, f.state, f.prompter, f.clock, f.to), BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);
    }

    void exitParksBlocksAndChecksOut() {
        MergeFixture f;
        // Miller's available credit is 0.01 below zero and ends blocked; Even at exactly 0.00
        // stays unblocked.
        f.customerAccount(QStringLiteral("Miller"), M("-0.01"));
        f.customerAccount(QStringLiteral("Even"), M("0.00"));
        const QString seated = AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"),
                                                    QStringLiteral("5"), QStringLiteral("2"))
                                   .billNumber;
        // The seated customer bill is marked printed so the run can be seen clearing FirstPrint
        // when it parks the bill.
        f.db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = ? WHERE BillABillA = ?"), {true, seated});
        // The check-in is recorded an hour before the exit, so DateOut can be told apart and
        // compared with the clock's time at the run.
        RecordCheckIn(*f.db, f.state, f.clock);
        f.clock.advanceSeconds(3600);
        QTemporaryDir config;
        // The registry file sits in a fresh temporary directory, so its stored Bill value starts
        // empty.
        const RegistryStore registry(config.filePath(QStringLiteral("Vantorel/Vantorel.conf")));

        // A failing statement anywhere leaves everything as it was, the check-in row and the stored value
        // included; then a run goes through.
        const QStringList before = f.snapshot();
        // Rows whose DateOut lies before 2000-01-01 are the ones counted as not yet checked out;
        // exactly one must remain after every failed run.
        const QString openRows = QStringLiteral("SELECT count(*) FROM TimeInTimeOut WHERE DateOut < ?");
        const QVariantList since{QDateTime(QDate(2000, 1, 1), QTime(0, 0))};
        // failAt picks which statement the hook throws on: 1 fails the first, 2 the second, and so
        // on, until a run finishes without reaching it.
        int failAt = 1;
        for (;; ++failAt) {
            int seen = 0;
            f.db->setStatementHook([&seen, failAt](const QString&) {
                if (++seen == failAt)
                    throw DatabaseError(QStringLiteral("forced failure"));
            });
            bool failed = false;
            try {
                CloseBillingAndCheckOut(*f.db, f.state, f.clock, registry);
            } catch (const DatabaseError&) {
                failed = true;
            }
            // The hook is removed before the checks so that the snapshot and count queries are
            // neither counted nor failed.
            f.db->setStatementHook({});
            if (!failed)
                break;
            QCOMPARE(f.snapshot(), before);
            QCOMPARE(f.value(openRows, since).toInt(), 1);
            QVERIFY(registry.read(RegistryValue::Bill).isEmpty());
        }
        // The loop stopped with failAt above 4, so at least four statements were each failed in
        // turn before a run completed.
        QVERIFY(failAt > 4);
        const auto bill =
            f.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {seated});
        // The parked customer bill moves to table SB and loses FirstPrint, the registry holds its
        // number, and DateOut equals the clock an hour after check-in.
        QCOMPARE(bill->text("Table"), QStringLiteral("SB"));
        QVERIFY(!bill->boolean("FirstPrint"));
        QVERIFY(
            f.value(QStringLiteral("SELECT Blocked FROM StackedBill WHERE Customer = 'Miller'")).toBool());
        QVERIFY(!f.value(QStringLiteral("SELECT Blocked FROM StackedBill WHERE Customer = 'Even'")).toBool());
        QCOMPARE(registry.read(RegistryValue::Bill), seated);
        QCOMPARE(f.value(QStringLiteral("SELECT DateOut FROM TimeInTimeOut")).toDateTime(), f.clock.now());
        // An ordinary bill stays at its table.
        QCOMPARE(f.value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName("Table")),
                         {f.from})
                     .toString(),
                 QStringLiteral("03"));
    }

    // With no check-in recorded, checkedOut is false, yet the customer bill is still parked at SB.
    void exitWithoutACheckInStillParks() {
        MergeFixture f;
        f.customerAccount(QStringLiteral("Miller"), M("10.00"));
        const QString seated = AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"),
                                                    QStringLiteral("5"), QStringLiteral("2"))
                                   .billNumber;
        QTemporaryDir config;
        const RegistryStore registry(config.filePath(QStringLiteral("Vantorel/Vantorel.conf")));
        const BillingCloseResult r = CloseBillingAndCheckOut(*f.db, f.state, f.clock, registry);
        QVERIFY(!r.checkedOut);
        QCOMPARE(f.value(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName("Table")),
                         {seated})
                     .toString(),
                 QStringLiteral("SB"));
    }

    // The amount in the event text is grouped with a comma, so 1234.50 reads 1,234.50. The flag
    // chooses between ACCEPTED and NOT ACCEPTED, followed by the user's name.
    void carriedCashAnswersAreLogged() {
        MergeFixture f;
        RecordCarriedCashAnswer(*f.db, f.state, f.clock, M("50.00"), true);
        RecordCarriedCashAnswer(*f.db, f.state, f.clock, M("1234.50"), false);
        const QString sql =
            QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName(QStringLiteral("Event")));
        QCOMPARE(f.value(sql, {QStringLiteral("Billing - Carry forward of 50.00 ACCEPTED by Tom")}).toInt(),
                 1);
        QCOMPARE(
            f.value(sql, {QStringLiteral("Billing - Carry forward of 1,234.50 NOT ACCEPTED by Tom")}).toInt(),
            1);
    }
};

// The GUI-less Qt test main runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestTouchTransfer)
#include "test_touchtransfer.moc"
