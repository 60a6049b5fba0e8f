/*
 * Exercises per-user incentive bookkeeping. Each booking adds the user's units to a DailyIncentive
 * row keyed by user and bill, and raises that user's counters in Pswd; deletions, transfers and
 * refreshes then adjust those rows. IncentiveFixture turns on user-ID mode and incentives, opens
 * one bill, and lets either the fixture's own user (2345, shown as Tom) or a copy of the state
 * logged in as ANNA (3456) book and delete. Later tests cover SetItemIncentive and switching
 * user-ID mode on. Results are read by direct queries, and comparing snapshot() before and after
 * proves nothing was written.
 */
#include "BillingFixture.h"

#include "billing/Incentive.h"
#include "billing/IncentiveSettings.h"
#include "data/UnitOfWork.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Steak sells at 20.00 and earns 1.00 per unit, as the 2.00 counters after booking two units show.
struct IncentiveFixture : BillingFixture {
    ProgramState anna;
    QString bill;

    IncentiveFixture() {
        state.settings.userIdMode = true;
        state.settings.incentivesInUse = true;
        addItem(QStringLiteral("Steak"), M("20.00"), M("8.00"), 1, M("1.00"));
        // anna copies state after the settings are made, so both users share user-ID mode and
        // incentives and differ only in name and id.
        anna = state;
        anna.currentUserName = QStringLiteral("ANNA");
        anna.currentUserId = QStringLiteral("3456");
        bill = openBill(QStringLiteral("1"));
    }

    // Books Steak at 20.00 on the fixture's bill as the given user. The quantity stays a string as
    // typed, the discount is a percent, and foc books the line free of charge.
    LineResult bookAs(const ProgramState& who, const QString& quantity, int discount = 0, bool foc = false) {
        BookItemRequest r;
        r.billNumber = bill;
        r.item = QStringLiteral("Steak");
        r.quantity = quantity;
        r.price = M("20.00");
        r.discountPercent = discount;
        r.freeOfCharge = foc;
        return BookItem(*db, who, prompter, clock, r);
    }

    LineResult deleteAs(const ProgramState& who, int quantity) {
        // Deletes from the bill's first line. The tests using it book only Steak, at one price and
        // without discount, and the remaining line quantity shows those units share that line.
        return DeleteItemFromBill(*db, who, prompter, clock, DeleteRequest{ref(lines(bill).at(0)), quantity});
    }

    int units(const QString& userId) {
        const auto row = db->queryOne(
            QStringLiteral("SELECT ItemNumber FROM DailyIncentive WHERE UserID = ? AND BillNumber = ?"),
            {userId, bill});
        // -1 means this user has no record on the bill, which tells a record removed at zero apart
        // from one holding 0 units.
        return row ? static_cast<int>(row->integer(QStringLiteral("ItemNumber"))) : -1;
    }

    Money counter(const QString& userId, const char* column) {
        // The Pswd column named Password holds the user id here, so each counter is looked up by
        // id.
        return money(QStringLiteral("SELECT %1 FROM Pswd WHERE %2 = ?")
                         .arg(QString::fromLatin1(column), SqlName(QStringLiteral("Password"))),
                     {userId});
    }
};

} // namespace

class TestIncentive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoUsersKeepTheirOwnRecords() {
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("2"));
        f.bookAs(f.anna, QStringLiteral("2"));
        // One row per user on the same bill.
        QCOMPARE(f.count(QStringLiteral("DailyIncentive")), 2);
        QCOMPARE(f.units(QStringLiteral("2345")), 2);
        QCOMPARE(f.units(QStringLiteral("3456")), 2);
        QCOMPARE(f.counter(QStringLiteral("2345"), "IncentiveToday"), M("2.00"));
        QCOMPARE(f.counter(QStringLiteral("3456"), "IncentiveThisMonth"), M("2.00"));
        // The same user booking again adds to the own record in place.
        f.bookAs(f.anna, QStringLiteral("1"));
        // The count staying at 2 shows that no third row was added.
        QCOMPARE(f.count(QStringLiteral("DailyIncentive")), 2);
        QCOMPARE(f.units(QStringLiteral("3456")), 3);
    }

    void deletingMoreThanOwnAsksForOwn() {
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("2"));
        f.bookAs(f.anna, QStringLiteral("2"));
        // One Yes is queued for the single question expected.
        f.prompter.answers = {Prompter::Answer::Yes};
        // Anna asks for 3 but entered only 2 of the 4 units. The question lists each user's units,
        // and Yes deletes just her 2.
        const LineResult r = f.deleteAs(f.anna, 3);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(r.quantity, 2);
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QCOMPARE(
            f.prompter.questions.back().text,
            QStringLiteral("Under the current incentive plan, you entered only 2 items.  \r\r  2  Tom\r  2  "
                           "Anna\r\rDo you want to delete 2 items?"));
        QCOMPARE(f.prompter.questions.back().caption, QStringLiteral("   Incentive conflict"));
        QCOMPARE(f.units(QStringLiteral("3456")), -1); // reached 0: removed
        QCOMPARE(f.units(QStringLiteral("2345")), 2);
        QCOMPARE(f.lines(f.bill).at(0).quantity, 2);
        // Her today counter falls from 2.00 back to zero, and so do her sales.
        QCOMPARE(f.counter(QStringLiteral("3456"), "IncentiveToday"), Money());
        QCOMPARE(f.counter(QStringLiteral("3456"), "SalesToday"), Money());
    }

    void answeringNoDeletesNothing() {
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("2"));
        f.bookAs(f.anna, QStringLiteral("2"));
        const QStringList before = f.snapshot();
        f.prompter.answers = {Prompter::Answer::No};
        // No leaves the database exactly as it was in the snapshot taken before.
        QCOMPARE(f.deleteAs(f.anna, 3).outcome, BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);
    }

    void withoutOwnRecordTheColleaguesAreListed() {
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("12"));
        const QStringList before = f.snapshot();
        // Anna entered nothing, so she is not asked anything. She is told which colleague entered
        // the units, and the delete is cancelled.
        QCOMPARE(f.deleteAs(f.anna, 1).outcome, BillingOutcome::Cancelled);
        QCOMPARE(
            f.prompter.lastMessage(),
            QStringLiteral("Under the current incentive plan, all input was made by colleagues.  \r\r12  "
                           "Tom\r\nYou cannot delete this item!"));
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Incentive conflict"));
        QCOMPARE(f.snapshot(), before);
    }

    void partOfOwnLineCanBeDeleted() {
        // A user who entered 3 and deletes 1 is asked the usual question and deletes that 1.
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("3"));
        f.prompter.answers = {Prompter::Answer::Yes};
        // With enough units of her own there is no conflict, only the ordinary confirmation,
        // captioned with the item name.
        const LineResult r = f.deleteAs(f.state, 1);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(r.quantity, 1);
        QCOMPARE(f.prompter.questions.back().text,
                 QStringLiteral("Delete cannot be undone. Are you certain to delete this item?    "));
        QCOMPARE(f.prompter.questions.back().caption, QStringLiteral("   Steak"));
        QCOMPARE(f.units(QStringLiteral("2345")), 2);
        // 3 units earned 3.00; deleting 1 leaves 2.00.
        QCOMPARE(f.counter(QStringLiteral("2345"), "IncentiveToday"), M("2.00"));
        QCOMPARE(f.lines(f.bill).at(0).quantity, 2);
    }

    void incentiveMessageAnswers_data() {
        // Each row gives the units Tom entered (own), the units asked for, the padded action word,
        // the quantity IncentiveMessage should allow and how many questions it should ask. In
        // these rows the allowed quantity is the smaller of own and asked. " delete " asks one
        // question whenever own is above zero, and " edit " never asks.
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("questions");
        QTest::newRow("fewer than asked, yes") << 2 << 3 << " delete " << 2 << 1;
        QTest::newRow("exactly, delete") << 2 << 2 << " delete " << 2 << 1;
        QTest::newRow("exactly, edit") << 2 << 2 << " edit " << 2 << 0;
        QTest::newRow("more than asked, delete") << 5 << 2 << " delete " << 2 << 1;
        QTest::newRow("more than asked, edit") << 5 << 2 << " edit " << 2 << 0;
        QTest::newRow("none of own") << 0 << 1 << " edit " << 0 << 0;
    }
    void incentiveMessageAnswers() {
        QFETCH(int, own);
        QFETCH(int, asked);
        QFETCH(QString, action);
        QFETCH(int, allowed);
        QFETCH(int, questions);
        IncentiveFixture f;
        // Anna always books one unit first, so a record exists even when own is 0.
        f.bookAs(f.anna, QStringLiteral("1"));
        if (own > 0)
            f.bookAs(f.state, QString::number(own));
        // One Yes is queued for each question the row expects.
        for (int i = 0; i < questions; ++i)
            f.prompter.answers.push_back(Prompter::Answer::Yes);
        QCOMPARE(
            IncentiveMessage(*f.db, f.state, f.prompter, f.bill, action, QStringLiteral("Steak"), 0, asked),
            allowed);
        QCOMPARE(f.prompter.questions.size(), size_t(questions));
        // With no units of its own, the message ends with the action word built into the sentence.
        if (own == 0)
            QVERIFY(f.prompter.lastMessage().endsWith(QStringLiteral("You cannot edit this item!")));
    }

    void noRecordsAtAllLeaveTheUsualQuestion() {
        IncentiveFixture f;
        // With no DailyIncentive rows on the bill at all, IncentiveMessage returns -1 instead of a
        // quantity.
        QCOMPARE(IncentiveMessage(*f.db, f.state, f.prompter, f.bill, QStringLiteral(" delete "),
                                  QStringLiteral("Steak"), 0, 1),
                 -1);
    }

    void freeLineEarnsNothing() {
        IncentiveFixture f;
        // A free line raises no counter, yet its record is stored with Discount 100, so the units
        // still belong to this user.
        f.bookAs(f.state, QStringLiteral("2"), 0, true);
        QCOMPARE(f.counter(QStringLiteral("2345"), "IncentiveToday"), Money());
        QCOMPARE(f.counter(QStringLiteral("2345"), "IncentiveThisMonth"), Money());
        QCOMPARE(f.counter(QStringLiteral("2345"), "SalesToday"), Money());
        // The units are still the user's own, so only this user may delete them.
        QCOMPARE(f.value(QStringLiteral("SELECT Discount FROM DailyIncentive")).toString(),
                 QStringLiteral("100"));
        // Two units at 50 % earn 2 × 1.00 × 0.5 = 1.00.
        f.bookAs(f.state, QStringLiteral("2"), 50);
        QCOMPARE(f.counter(QStringLiteral("2345"), "IncentiveToday"), M("1.00"));
    }

    void withoutUserIdNoCounterMoves() {
        IncentiveFixture f;
        // With id and name cleared, booking still succeeds but writes no record and moves no
        // counter.
        f.state.currentUserId.clear();
        f.state.currentUserName.clear();
        QCOMPARE(f.bookAs(f.state, QStringLiteral("2")).outcome, BillingOutcome::Done);
        QCOMPARE(f.count(QStringLiteral("DailyIncentive")), 0);
        QCOMPARE(
            f.money(QStringLiteral("SELECT SUM(SalesToday) + SUM(IncentiveToday) + SUM(SalesThisMonth) + "
                                   "SUM(IncentiveThisMonth) FROM Pswd")),
            Money());
    }

    void transferCarriesRecords() {
        IncentiveFixture f;
        f.bookAs(f.state, QStringLiteral("2"));
        f.bookAs(f.anna, QStringLiteral("1"));
        const QString other = f.openBill(QStringLiteral("2"));
        UnitOfWork work(*f.db);
        // All 3 units, Tom's 2 and Anna's 1, move to the other bill and leave none on the first.
        // The move runs inside the committed UnitOfWork.
        TransferDailyIncentive(*f.db, f.bill, other, QStringLiteral("Steak"), 0, 3);
        work.commit();
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM DailyIncentive WHERE BillNumber = ?"), {f.bill})
                     .toInt(),
                 0);
        QCOMPARE(f.value(QStringLiteral("SELECT SUM(ItemNumber) FROM DailyIncentive WHERE BillNumber = ?"),
                         {other})
                     .toInt(),
                 3);
    }

    void refreshComputesEarnedAndPending() {
        IncentiveFixture f;
        // Tom's 3 units at 50 % earn 1.50 and Anna's 2 earn 2.00. Both amounts stay pending
        // because this bill is open.
        f.bookAs(f.state, QStringLiteral("3"), 50);
        f.bookAs(f.anna, QStringLiteral("2"));
        const QString settled = f.openBill(QStringLiteral("2"));
        BookItemRequest r{
            settled, QStringLiteral("Steak"), QStringLiteral("4"), M("20.00"), 0, false, false, {}, {}};
        BookItem(*f.db, f.state, f.prompter, f.clock, r);
        // The second bill is settled, so after the refresh its 4 units earn 4.00 with nothing
        // pending.
        f.settleElsewhere(settled);
        // Recomputes Incentive and InPendingBill on the records, as the three checks below show.
        RefreshDailyIncentive(*f.db);
        const auto amounts = [&](const QString& billNumber, const QString& user) {
            const auto row =
                f.db->queryOne(QStringLiteral("SELECT Incentive, InPendingBill FROM DailyIncentive "
                                              "WHERE BillNumber = ? AND UserID = ?"),
                               {billNumber, user});
            return std::pair{row->money(QStringLiteral("Incentive")),
                             row->money(QStringLiteral("InPendingBill"))};
        };
        QCOMPARE(amounts(f.bill, QStringLiteral("2345")), std::pair(M("1.50"), M("1.50")));
        QCOMPARE(amounts(f.bill, QStringLiteral("3456")), std::pair(M("2.00"), M("2.00")));
        QCOMPARE(amounts(settled, QStringLiteral("2345")), std::pair(M("4.00"), Money()));
    }

    void settingAnIncentive() {
        IncentiveFixture f;
        // Zuppa costs 2.00; Zuppa* is its set-menu twin, with a menu price of 9.00 set below.
        f.addItem(QStringLiteral("Zuppa"), M("6.00"), M("2.00"), 1);
        f.addItem(QStringLiteral("Zuppa*"), M("6.00"), M("2.00"), 1, M("0.10"));
        f.db->exec(QStringLiteral("UPDATE Items SET MenuPrice = ? WHERE Desc1 = 'Zuppa*'"),
                   {QVariant::fromValue(M("9.00"))});
        // Above the cost: refused, nothing written.
        const QStringList before = f.snapshot();
        // 2.01 exceeds the 2.00 cost and is refused. "abc" is refused as well, and the snapshot
        // shows nothing was written.
        QVERIFY(!SetItemIncentive(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Zuppa"),
                                  QStringLiteral("2.01")));
        QCOMPARE(f.prompter.lastMessage(), IncentiveText::AboveCost);
        QVERIFY(!SetItemIncentive(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Zuppa"),
                                  QStringLiteral("abc")));
        QCOMPARE(f.snapshot(), before);
        // The set-menu twin takes the same percentage of its own price.
        f.prompter.answers = {Prompter::Answer::Yes};
        // 0.60 on a 6.00 price is 10 %. After Yes to the set-menu question, the twin gets 10 % of
        // its 9.00 menu price, 0.90, and one Events row records both.
        QVERIFY(SetItemIncentive(*f.db, f.state, f.prompter, f.clock, QStringLiteral("Zuppa"),
                                 QStringLiteral("0.60")));
        QCOMPARE(f.prompter.questions.back().text, IncentiveText::AlsoForSetMenu);
        QCOMPARE(f.money(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = 'Zuppa'")), M("0.60"));
        QCOMPARE(f.money(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = 'Zuppa*'")), M("0.90"));
        QCOMPARE(f.value(QStringLiteral("SELECT Event FROM Events ORDER BY %1 DESC")
                             .arg(SqlName(QStringLiteral("DateTime"))))
                     .toString(),
                 QStringLiteral("Incentive - Zuppa set to 0.60 (also for Set Menu - percentual)"));
        // The lower-case "zup" finds both items. The twin reports its menu price and the
        // percentage.
        const auto items = LoadIncentiveItems(*f.db, QStringLiteral("zup"));
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(items[1].price, M("9.00"));
        QCOMPARE(items[1].percent, QStringLiteral("10.0"));

        // Zeroes every item's incentive and turns incentives off in the settings.
        SetAllIncentivesToZero(*f.db, f.state, f.clock);
        QCOMPARE(f.money(QStringLiteral("SELECT SUM(Incentive) FROM Items")), Money());
        QVERIFY(!f.state.settings.incentivesInUse);
    }

    void userIdSwitchWaitsForOpenBills() {
        IncentiveFixture f;
        // User-ID mode is off both in the settings and in the Utility row.
        f.state.settings.userIdMode = false;
        f.state.currentUserName = QStringLiteral("OWNER");
        f.state.currentUserId = QStringLiteral("1234");
        f.db->exec(QStringLiteral("UPDATE Utility SET UserID = ?"), {false});
        const QStringList before = f.snapshot();
        // A waiter without the right is refused before anything else.
        ProgramState waiter = f.state;
        waiter.currentUserName = QStringLiteral("ANNA");
        waiter.currentUserId = QStringLiteral("3456");
        // The right is checked first: the waiter is refused with the entitlement message, and its
        // settings stay unchanged.
        QVERIFY(!ActivateUserIdForIncentives(*f.db, waiter, f.prompter, f.clock));
        QVERIFY(f.prompter.lastMessage().startsWith(
            QStringLiteral("You have not been entitled to toggle User-ID input.")));
        QVERIFY(!waiter.settings.userIdMode);
        // The owner passes the right check but is refused while the fixture's bill is open, and
        // nothing is written.
        QVERIFY(!ActivateUserIdForIncentives(*f.db, f.state, f.prompter, f.clock));
        QCOMPARE(f.prompter.lastMessage(), IncentiveText::OpenBillsRefusal);
        QCOMPARE(f.snapshot(), before);
        f.settleElsewhere(f.bill);
        // Once that bill is settled, activation stores UserID in Utility and turns on user-ID mode
        // and incentives in the state passed in.
        QVERIFY(ActivateUserIdForIncentives(*f.db, f.state, f.prompter, f.clock));
        QVERIFY(f.value(QStringLiteral("SELECT UserID FROM Utility")).toBool());
        QVERIFY(f.state.settings.userIdMode);
        QVERIFY(f.state.settings.incentivesInUse);
    }
};

QTEST_GUILESS_MAIN(TestIncentive)
#include "test_incentive.moc"
