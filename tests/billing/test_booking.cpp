/*
 * Qt Test cases that drive booking, editing, deleting, first printing and customer-account
 * charging through a BillingFixture, which supplies the database, a scripted prompter, a clock and
 * the program state. Each slot builds a fresh fixture and opens a bill. It then calls the billing
 * functions and checks the stored lines, the counters in the Pswd, Items, BillA, BarSlip,
 * StackedBill, DailyIncentive and Events tables, the prompter's messages, and whole-database
 * snapshots. Data-driven slots come in pairs: a *_data slot adds columns and rows, and the
 * matching slot reads them with QFETCH. Other workstations are imitated through a second
 * connection from f.folder.open(), a statement hook, or prompters that run code before answering.
 */
#include "BillingFixture.h"
#include "billing/BillingMessages.h"
#include "billing/BookingEffects.h"
#include "billing/FirstPrint.h"

#include <functional>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Reads one money column of the Pswd row named 'Tom'. The column name is spliced into the SQL
// text, not bound, so only literal column names are passed.
Money userMoney(BillingFixture& f, const char* column) {
    return f.money(
        QStringLiteral("SELECT %1 FROM Pswd WHERE UserName = 'Tom'").arg(QString::fromLatin1(column)));
}

// Reads one money column of the Items row whose Desc1 equals item. The item is bound as a
// parameter, while the column is spliced into the text.
Money itemMoney(BillingFixture& f, const QString& item, const char* column) {
    return f.money(QStringLiteral("SELECT %1 FROM Items WHERE Desc1 = ?").arg(QString::fromLatin1(column)),
                   {item});
}

// Reads the bill header's Sec4_Bill_Max. The tests treat it as a high-water mark that bookings
// raise and deletions or edits never lower.
Money billMax(BillingFixture& f, const QString& bill) {
    return f.money(QStringLiteral("SELECT Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {bill});
}

// Inserts a StackedBill customer account with MaxCredit, TotalCredit and AvailableCredit all set
// to credit. Cost defaults to an empty Money.
void addAccount(BillingFixture& f, const QString& name, int discount, Money credit, Money cost = Money()) {
    f.db->exec(QStringLiteral(
                   "INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, AvailableCredit, "
                   "Cost) VALUES (?, ?, ?, ?, ?, ?)"),
               {name, discount, QVariant::fromValue(credit), QVariant::fromValue(credit),
                QVariant::fromValue(credit), QVariant::fromValue(cost)});
}

// Opens a bill on the named customer account and keeps only its bill number from the result. The
// other arguments are fixed literals.
QString allocate(BillingFixture& f, const QString& account) {
    return AllocateCustomerBill(*f.db, f.prompter, f.clock, account, QStringLiteral("20"),
                                QStringLiteral("1"))
        .billNumber;
}

// Another workstation settles the bill while this one waits for the user's answer.
class SettlingPrompter : public ScriptedPrompter {
public:
    // Runs on every question before the scripted answer is taken. An empty function is skipped.
    std::function<void()> onAsk;
    Answer ask(const QString& text, const QString& caption, Buttons buttons, Icon icon) override {
        if (onAsk)
            onAsk();
        return ScriptedPrompter::ask(text, caption, buttons, icon);
    }
};

} // namespace

// Each private slot is one test. The Qt Test runner calls every *_data slot before the slot of the
// same name, once per row.
class TestBooking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameDayBookingsMerge_data() {
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<QString>("secondPrice");
        QTest::addColumn<int>("secondDiscount");
        QTest::addColumn<bool>("secondFree");
        QTest::addColumn<int>("lines");
        // The first booking is at 12:00; the business day ends at 06:00 next morning.
        QTest::newRow("same hour") << 5 << "10.00" << 0 << false << 1;
        // 17 h 59 min after the 12:00 booking is 05:59, still inside the same business day, so
        // both bookings share one line.
        QTest::newRow("05:59 next morning") << 17 * 60 + 59 << "10.00" << 0 << false << 1;
        // 18 h after 12:00 is exactly 06:00, the start of the next business day, so the second
        // booking opens a new line.
        QTest::newRow("06:00 next morning") << 18 * 60 << "10.00" << 0 << false << 2;
        QTest::newRow("another price") << 5 << "12.00" << 0 << false << 2;
        QTest::newRow("another discount") << 5 << "10.00" << 10 << false << 2;
        QTest::newRow("free of charge") << 5 << "10.00" << 0 << true << 2;
    }
    // The second booking spells the item "fish" in lower case. The single-line rows therefore also
    // show that the merge matches the item name regardless of case.
    void sameDayBookingsMerge() {
        QFETCH(int, minutesLater);
        QFETCH(QString, secondPrice);
        QFETCH(int, secondDiscount);
        QFETCH(bool, secondFree);
        QFETCH(int, lines);
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        QCOMPARE(f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00")).outcome,
                 BillingOutcome::Done);
        f.clock.advanceSeconds(minutesLater * 60);
        const LineResult r = f.book(bill, QStringLiteral("fish"), QStringLiteral("2"),
                                    *Money::parse(secondPrice), secondDiscount, secondFree);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        const auto stored = f.lines(bill);
        QCOMPARE(int(stored.size()), lines);
        // Merged line: 1 + 2 = 3 units at 10.00 gives 30.00 both before and after discount. The
        // order date moves to the time of the later booking.
        if (lines == 1) {
            QCOMPARE(stored[0].quantity, 3);
            QCOMPARE(stored[0].sumItem, M("30.00"));
            QCOMPARE(stored[0].amount, M("30.00"));
            QCOMPARE(stored[0].orderDate, f.clock.now());
        } else {
            QCOMPARE(stored[0].lineNumber, QStringLiteral("01"));
            QCOMPARE(stored[1].lineNumber, QStringLiteral("02"));
            QCOMPARE(stored[1].quantity, 2);
            QCOMPARE(r.lineNumber, QStringLiteral("02"));
        }
    }

    // A booked value of 0 marks input that must be refused. Accepted forms are plain digits with
    // blanks around them, where all zeros become one, up to 999. Signs, fractions, exponents,
    // empty text and four digits are refused.
    void quantityInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("booked"); // 0: refused
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("zero means one") << "0" << 1;
        QTest::newRow("zeros mean one") << "000" << 1;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("blanks") << " 12 " << 12;
        QTest::newRow("largest") << "999" << 999;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("fraction") << "1.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too many") << "1000" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("plus sign") << "+3" << 0;
        QTest::newRow("exponent") << "1e2" << 0;
    }
    // A refusal must show the InvalidInput text and caption and leave the database snapshot
    // unchanged. An accepted entry stores the parsed quantity on the bill's first line.
    void quantityInput() {
        QFETCH(QString, typed);
        QFETCH(int, booked);
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        const QStringList before = f.snapshot();
        const LineResult r = f.book(bill, QStringLiteral("Beer"), typed, M("5.00"));
        if (booked == 0) {
            QCOMPARE(r.outcome, BillingOutcome::Refused);
            QCOMPARE(f.prompter.lastMessage(), BillingMessage::InvalidInput().text);
            QCOMPARE(f.prompter.messages.back().caption, BillingMessage::InvalidInput().caption);
            QCOMPARE(f.snapshot(), before);
        } else {
            QCOMPARE(r.outcome, BillingOutcome::Done);
            QCOMPARE(f.lines(bill).at(0).quantity, booked);
        }
    }

    // Books 3 Steak at 20.00 with 10% off while incentives are on. It then checks every counter
    // the booking touches: the user's sales and incentive totals, DailyIncentive, the item's
    // Consumption, the bill maximum, the slip rows and the line's cost.
    void bookingMovesEveryCounter() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Steak"), M("20.00"), M("8.00"), 1, M("1.00"));
        const QString bill = f.openBill(QStringLiteral("1"));
        const Money consumption = itemMoney(f, QStringLiteral("Steak"), "Consumption");
        const LineResult r = f.book(bill, QStringLiteral("Steak"), QStringLiteral("3"), M("20.00"), 10);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        // 3 × 20.00 = 60.00 stored as sumItem; less 10% that is 54.00, which is also today's and
        // this month's sales.
        QCOMPARE(r.lineAmount, M("54.00"));
        QVERIFY(r.orderSlipPending);
        QCOMPARE(userMoney(f, "SalesToday"), M("54.00"));
        QCOMPARE(userMoney(f, "SalesThisMonth"), M("54.00"));
        // 2.70 equals 3 units × 1.00 less the 10% discount. The 1.00 is the last figure passed to
        // addItem, which marketPrice shows acting as the item incentive.
        QCOMPARE(userMoney(f, "IncentiveToday"), M("2.70"));
        QCOMPARE(userMoney(f, "IncentiveThisMonth"), M("2.70"));
        // The daily incentive row is keyed by user ID and discount, and it counts the 3 units
        // booked.
        QCOMPARE(
            f.value(QStringLiteral(
                        "SELECT ItemNumber FROM DailyIncentive WHERE UserID = '2345' AND Discount = '10'"))
                .toInt(),
            3);
        // Consumption rises by the number of units booked, here 3.
        QCOMPARE(itemMoney(f, QStringLiteral("Steak"), "Consumption") - consumption, M("3"));
        QCOMPARE(billMax(f, bill), M("54.00"));
        // Steak gets one slip row per unit, each with Number 1, so 3 units give 3 rows.
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE %1 = 'Steak' AND %2 = 1")
                             .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number"))))
                     .toInt(),
                 3);
        const BillLine line = f.lines(bill).at(0);
        QCOMPARE(line.itemCost, M("8.00"));
        QCOMPARE(line.sumItem, M("60.00"));

        // Bar items keep one slip row; a free line earns no incentive.
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        // Unlike Steak, Beer keeps a single slip row whose Number accumulates: 2 + 2 = 4.
        QCOMPARE(f.value(QStringLiteral("SELECT %1 FROM BarSlip WHERE %2 = 'Beer'")
                             .arg(SqlName(QStringLiteral("Number")), SqlName(QStringLiteral("Item"))))
                     .toInt(),
                 4);
        // A free Steak adds neither incentive nor sales. Sales stay at 54.00 + 10.00 + 10.00 =
        // 74.00 from the two Beer bookings.
        f.book(bill, QStringLiteral("Steak"), QStringLiteral("1"), M("20.00"), 0, true);
        QCOMPARE(userMoney(f, "IncentiveToday"), M("2.70"));
        QCOMPARE(userMoney(f, "SalesToday"), M("74.00"));
    }

    // On a server a booking is two exchanges: its reads go with the transaction's start, its writes
    // with the commit.
    void aBookingIsTwoExchangesWithAServer() {
        BillingFixture f;
        // A driver that reports zero round trips runs in-process, so exchange counts mean nothing
        // there and the test is skipped.
        if (f.db->driver().roundTrips() == 0)
            QSKIP("the file engine runs inside this process");
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        // Counting starts after the Fish line exists. The two Beer bookings are then measured: one
        // opens a new line and one merges into it.
        const qint64 before = f.db->driver().roundTrips();
        QVERIFY(f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00")).orderSlipPending);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        // Two bookings at two exchanges each make 4. The merge yields 1 + 2 = 3 Beers on the
        // second line and a slip Number of 3.
        QCOMPARE(f.db->driver().roundTrips() - before, qint64(4));
        QCOMPARE(f.lines(bill).size(), size_t(2));
        QCOMPARE(f.lines(bill).at(1).quantity, 3);
        QCOMPARE(f.value(QStringLiteral("SELECT %1 FROM BarSlip WHERE %2 = 'Beer'")
                             .arg(SqlName(QStringLiteral("Number")), SqlName(QStringLiteral("Item"))))
                     .toInt(),
                 3);
    }

    // An edit or a deletion on a server: its reads with the transaction's start, the slip state after the
    // writes, and the commit.
    void anEditOrADeleteIsThreeExchangesWithAServer() {
        BillingFixture f;
        if (f.db->driver().roundTrips() == 0)
            QSKIP("the file engine runs inside this process");
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("3"), M("10.00"));
        f.clock.advanceSeconds(60);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        f.clock.advanceSeconds(60);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"), 10);
        // The exchanges of an action on the line shown at that row, or -1 when it did not go through.
        const auto exchanges = [&](int row,
                                   const std::function<LineResult(const BillLineRef&)>& action) -> qint64 {
            // The reference is taken just before the action, so it matches the stored line and the
            // action is not refused as changed.
            const BillLineRef shown = f.ref(f.lines(bill).at(row));
            const qint64 before = f.db->driver().roundTrips();
            // Returning -1 for any outcome other than Done makes a refused action fail the
            // comparison with 3, instead of passing with a small count.
            if (action(shown).outcome != BillingOutcome::Done)
                return -1;
            return f.db->driver().roundTrips() - before;
        };
        // Reads the what column (either count(*) or a quoted column name) from BarSlip for the
        // given item. Fish has one row per unit, so count(*) gives its units; Beer keeps a single
        // row, so its Number column gives its units.
        const auto slipCount = [&](const char* item, const char* what) {
            return f
                .value(QStringLiteral("SELECT %1 FROM BarSlip WHERE %2 = ?")
                           .arg(QLatin1String(what), SqlName(QStringLiteral("Item"))),
                       {QString::fromLatin1(item)})
                .toInt();
        };

        // Raising Fish from 3 to 5 units adds slip rows, giving 5 in all.
        QCOMPARE(exchanges(0,
                           [&](const BillLineRef& shown) {
                               return EditBill(*f.db, f.state, f.prompter, f.clock,
                                               EditRequest{shown, QStringLiteral("5"), 0, false, false});
                           }),
                 qint64(3));
        QCOMPARE(slipCount("Fish", "count(*)"), 5);
        // A new discount moves the units onto the day's line with that discount.
        QCOMPARE(exchanges(1,
                           [&](const BillLineRef& shown) {
                               // Editing the Beer on row 1 to 2 units at 10% moves them onto the
                               // 10% Beer line: 2 + 1 = 3. Two lines remain, and that Beer line is
                               // renumbered 02.
                               return EditBill(*f.db, f.state, f.prompter, f.clock,
                                               EditRequest{shown, QStringLiteral("2"), 10, false, false});
                           }),
                 qint64(3));
        QCOMPARE(f.lines(bill).size(), size_t(2));
        QCOMPARE(f.lines(bill).at(1).quantity, 3);
        QCOMPARE(f.lines(bill).at(1).lineNumber, QStringLiteral("02"));
        QCOMPARE(slipCount("Beer", SqlName(QStringLiteral("Number")).toLatin1().constData()), 3);

        QCOMPARE(exchanges(0,
                           [&](const BillLineRef& shown) {
                               // Deletes 2 of the 5 Fish with the request's confirmed field set
                               // true. Three units and three slip rows remain.
                               return DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                         DeleteRequest{shown, 2, true, false});
                           }),
                 qint64(3));
        QCOMPARE(f.lines(bill).at(0).quantity, 3);
        QCOMPARE(slipCount("Fish", "count(*)"), 3);
        QCOMPARE(exchanges(0,
                           [&](const BillLineRef& shown) {
                               // Deleting all 3 remaining Fish removes the line. The Beer line is
                               // renumbered 01, and no Fish slip rows are left.
                               return DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                         DeleteRequest{shown, 3, true, false});
                           }),
                 qint64(3));
        QCOMPARE(f.lines(bill).size(), size_t(1));
        QCOMPARE(f.lines(bill).at(0).lineNumber, QStringLiteral("01"));
        QCOMPARE(slipCount("Fish", "count(*)"), 0);

        // The first print: the panel opened (2), then printed (2).
        const qint64 before = f.db->driver().roundTrips();
        FirstPrintOpen opened = OpenFirstPrint(*f.db, f.state, f.prompter, bill, 0);
        QCOMPARE(opened.outcome, BillingOutcome::Done);
        QCOMPARE(CommitFirstPrint(*f.db, f.state, f.prompter, f.clock, opened.panel).outcome,
                 BillingOutcome::Done);
        QCOMPARE(f.db->driver().roundTrips() - before, qint64(4));
        QVERIFY(LoadBill(*f.db, f.clock, bill).header->firstPrint);
        QCOMPARE(LoadBill(*f.db, f.clock, bill).header->netPayment, opened.panel.finalAmount);
    }

    // With the current user ID cleared, the booking still runs, but Tom's sales total stays empty.
    void withoutCheckedInUserNoCounterMoves() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.state.currentUserId.clear();
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        QCOMPARE(userMoney(f, "SalesToday"), Money());
    }

    // "part of a line" deletes 1 of 3 Fish and leaves two lines; "the whole line" deletes all 3
    // and leaves only the Beer line.
    void deletes_data() {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("linesLeft");
        QTest::newRow("part of a line") << 1 << 2;
        QTest::newRow("the whole line") << 3 << 1;
    }
    // The bill holds Fish 3 at 10% (27.00) and Beer 1 (5.00), giving 32.00 in sales. It is marked
    // first-printed directly in BillA before the deletion.
    void deletes() {
        QFETCH(int, deleted);
        QFETCH(int, linesLeft);
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("3"), M("10.00"), 10);
        f.clock.advanceSeconds(60);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        f.db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = true WHERE BillABillA = ?"), {bill});
        const Money maxBefore = billMax(f, bill);
        const Money consumption = itemMoney(f, QStringLiteral("Fish"), "Consumption");

        // The one scripted Yes answers the deletion question, whose text and caption ("<count>
        // Fish") are checked afterwards.
        f.prompter.answers = {Prompter::Answer::Yes};
        const LineResult r = DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), deleted});
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(f.prompter.questions.back().text, BillingMessage::DeleteQuestion(deleted, "Fish").text);
        QCOMPARE(f.prompter.questions.back().caption, QStringLiteral("%1 Fish").arg(deleted));
        QCOMPARE(r.linesLeft, linesLeft);
        const auto stored = f.lines(bill);
        QCOMPARE(int(stored.size()), linesLeft);
        // Deleting 1 leaves 2 Fish: sumItem 20.00, and 18.00 after the 10% discount.
        if (deleted < 3) {
            QCOMPARE(stored[0].quantity, 3 - deleted);
            QCOMPARE(stored[0].sumItem, M("20.00"));
            QCOMPARE(stored[0].amount, M("18.00"));
        } else {
            QCOMPARE(stored[0].item, QStringLiteral("Beer"));
            QCOMPARE(stored[0].lineNumber, QStringLiteral("01"));
        }
        // Each deleted Fish lowers Consumption by 1, sales by 9.00 (its discounted value) and the
        // Fish slip rows by one. The maximum stays put.
        QCOMPARE(billMax(f, bill), maxBefore); // never drops
        QCOMPARE(itemMoney(f, QStringLiteral("Fish"), "Consumption"), consumption - M("1").times(deleted));
        QCOMPARE(userMoney(f, "SalesToday"), M("32.00") - M("9.00").times(deleted));
        QCOMPARE(
            f.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE %1 = 'Fish'").arg(SqlName("Item")))
                .toInt(),
            3 - deleted);
        // After the deletion on a first-printed bill, PrintFirstRun returns true. The event logs
        // the undiscounted price, for example "10.00 x 3 = 30.00" for the whole line.
        QVERIFY(PrintFirstRun(*f.db, bill));
        QCOMPARE(
            f.value(
                 QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                 {QStringLiteral("Billing - Deleted Fish: 10.00 x %1 = %2").arg(deleted).arg(deleted * 10) +
                  QStringLiteral(".00")})
                .toInt(),
            1);
    }

    // Each row pairs the superior's approval with the deletion outcome it must produce. Only
    // Refused cancels.
    void deleteAfterFirstPrintNeedsApproval_data() {
        QTest::addColumn<int>("approval");
        QTest::addColumn<int>("outcome");
        QTest::newRow("refused") << int(Prompter::Approval::Refused) << int(BillingOutcome::Cancelled);
        QTest::newRow("one item") << int(Prompter::Approval::OneItem) << int(BillingOutcome::Done);
        QTest::newRow("all items") << int(Prompter::Approval::AllItems) << int(BillingOutcome::Done);
    }
    // With bill authorization on, a bill that is first-printed and has Sec1 set needs a superior's
    // approval for a deletion, after the usual Yes.
    void deleteAfterFirstPrintNeedsApproval() {
        QFETCH(int, approval);
        QFETCH(int, outcome);
        BillingFixture f;
        f.state.settings.billAuthorizationOn = true;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"), 10);
        f.db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = true, Sec1 = true WHERE BillABillA = ?"),
                   {bill});
        const QStringList before = f.snapshot();
        f.prompter.answers = {Prompter::Answer::Yes};
        f.prompter.approvals = {Prompter::Approval(approval)};
        const LineResult r = DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), 1});
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(int(r.approval), approval);
        // The value shown to the superior is what the line is worth after its discount.
        QCOMPARE(f.prompter.approvalRequests, QStringList{bill + QStringLiteral("|Delete \r1 Fish = 9.00")});
        // A refusal must leave the database untouched. An approval must clear the header's
        // authorization lock and make PrintFirstRun return true.
        if (r.outcome == BillingOutcome::Cancelled) {
            QCOMPARE(f.snapshot(), before);
        } else {
            QVERIFY(!LoadBill(*f.db, f.clock, bill).header->authorizationLock);
            QVERIFY(PrintFirstRun(*f.db, bill));
        }
    }

    // Answering No to the deletion question cancels it, and nothing is written.
    void deleteAnsweredNo() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        const QStringList before = f.snapshot();
        f.prompter.answers = {Prompter::Answer::No};
        const LineResult r = DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), 2});
        QCOMPARE(r.outcome, BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);
    }

    // Another workstation booked on the same bill after the line was shown: the line is not what the user
    // saw any more.
    void deleteOfAChangedLineIsRefused() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        // The second Fish booking merges into the shown line, making 3 units. The reference taken
        // at 2 units no longer matches, so the deletion is refused as BillChanged and writes
        // nothing.
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        const BillLineRef shown = f.ref(f.lines(bill).at(0));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        const QStringList before = f.snapshot();
        const LineResult r = DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock, DeleteRequest{shown, 2});
        QCOMPARE(r.outcome, BillingOutcome::BillChanged);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::AccountChangedMeanwhile().text);
        QCOMPARE(f.snapshot(), before);
    }

    // The question is asked outside the deletion's transaction, and what another workstation changed while
    // it was open is seen: the line shown is not deleted.
    void aLineChangedWhileTheDeleteQuestionIsOpenIsKept() {
        // A prompter that runs its during hook once, at the first question. std::exchange empties
        // the hook before calling it, so later questions answer plainly.
        struct Interrupting : test::ScriptedPrompter {
            std::function<void()> during;
            Answer ask(const QString& text, const QString& caption, Buttons buttons, Icon icon) override {
                if (during)
                    std::exchange(during, nullptr)();
                return ScriptedPrompter::ask(text, caption, buttons, icon);
            }
        };
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        const BillLineRef shown = f.ref(f.lines(bill).at(0));
        Interrupting prompter;
        prompter.answers = {Prompter::Answer::Yes};
        // The hook books through the fixture's own prompter, so it does not recurse into this one.
        prompter.during = [&] { f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00")); };
        DeleteRequest request{shown, 2};
        // Leaving the request unconfirmed makes the deletion ask its question, which is where the
        // other booking slips in.
        request.confirmed = false;
        const LineResult r = DeleteItemFromBill(*f.db, f.state, prompter, f.clock, request);
        // Only one question is asked. The merged line survives with 2 + 1 = 3 units.
        QCOMPARE(r.outcome, BillingOutcome::BillChanged);
        QCOMPARE(prompter.questions.size(), size_t(1));
        QCOMPARE(f.lines(bill).size(), size_t(1));
        QCOMPARE(f.lines(bill).at(0).quantity, 3);
    }

    // Fish 2 at 0% and Fish 1 at 10% sit on separate lines a minute apart. Sales start at 20.00 +
    // 9.00 = 29.00.
    void edits() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        f.clock.advanceSeconds(60);
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"), 10);

        // Quantity only: the line keeps its place.
        EditRequest more{f.ref(f.lines(bill).at(0)), QStringLiteral("4"), 0, false, false};
        LineResult r = EditBill(*f.db, f.state, f.prompter, f.clock, more);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        auto stored = f.lines(bill);
        QCOMPARE(stored[0].quantity, 4);
        QCOMPARE(stored[0].amount, M("40.00"));
        QCOMPARE(billMax(f, bill), M("49.00")); // 20 + 9, raised by the 20 added
        QCOMPARE(userMoney(f, "SalesToday"), M("49.00"));

        // A new discount moves the quantity onto the day's line with that discount.
        EditRequest discounted{f.ref(stored[0]), QStringLiteral("3"), 10, false, false};
        // Editing to 3 units at 10% merges them into the 10% line: 3 + 1 = 4 units, worth 36.00.
        // One line remains, sales fall to 36.00 and the maximum stays at 49.00.
        r = EditBill(*f.db, f.state, f.prompter, f.clock, discounted);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        stored = f.lines(bill);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].quantity, 4);
        QCOMPARE(stored[0].discountPercent, 10);
        QCOMPARE(stored[0].amount, M("36.00"));
        QCOMPARE(billMax(f, bill), M("49.00")); // never drops
        QCOMPARE(userMoney(f, "SalesToday"), M("36.00"));
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                         {QStringLiteral("Billing - Items Edited Fish from 4 (0%) to 3 (10%)")})
                     .toInt(),
                 1);
    }

    // The bill is settled elsewhere before the booking starts, so the booking is refused as
    // BillClosed and the snapshot is unchanged.
    void bookingOnASettledBillWritesNothing() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.settleElsewhere(bill);
        const QStringList before = f.snapshot();
        const LineResult r = f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        QCOMPARE(r.outcome, BillingOutcome::BillClosed);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::AccountClosedMeanwhile().text);
        QCOMPARE(f.snapshot(), before);
    }

    // The menu screens of another workstation take an item off the menu (deactivated or deleted) while
    // the waiter's screen still offers it.
    void itemOffTheMenuIsRefused_data() {
        QTest::addColumn<bool>("deleteRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("deactivated") << false << BillingMessage::ItemOffTheMenu(QStringLiteral("Beer")).text;
        QTest::newRow("deleted") << true << BillingMessage::UnknownItem(QStringLiteral("Beer")).text;
    }
    // The change to Beer goes through a second connection, so the fixture's cached menu still
    // offers the item. The message tells a deactivated item apart from a deleted row.
    void itemOffTheMenuIsRefused() {
        QFETCH(bool, deleteRow);
        QFETCH(QString, message);
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        auto other = f.folder.open();
        if (deleteRow)
            other->exec(QStringLiteral("DELETE FROM Items WHERE Desc1 = ?"), {QStringLiteral("Beer")});
        else
            other->exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 = ?"),
                        {true, QStringLiteral("Beer")});
        const QStringList before = f.snapshot();
        const LineResult r = f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        QCOMPARE(r.outcome, BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.snapshot(), before);
    }

    // The bill is settled elsewhere after the booking's first checks passed: the check inside the
    // booking's own transaction refuses it.
    void settledWhileBookingWritesNothing() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        auto other = f.folder.open();
        bool settled = false;
        // The hook fires once, at the first BEGIN issued outside a transaction. It settles the
        // bill through the other connection just as the booking's own transaction starts.
        f.db->setStatementHook([&](const QString& sql) {
            if (!settled && !f.db->inTransaction() && sql == QLatin1String("BEGIN")) {
                settled = true;
                other->exec(QStringLiteral("UPDATE BillA SET PayMode = 'Cash' WHERE BillABillA = ?"), {bill});
            }
        });
        const LineResult r = f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        // The hook is removed before the checks, so the queries that follow cannot trigger it.
        f.db->setStatementHook({});
        QVERIFY(settled);
        QCOMPARE(r.outcome, BillingOutcome::BillClosed);
        // No BillB or BarSlip rows, no sales, no consumption and no bill maximum are left behind.
        QCOMPARE(f.count(QStringLiteral("BillB")), qint64(0));
        QCOMPARE(f.count(QStringLiteral("BarSlip")), qint64(0));
        QCOMPARE(userMoney(f, "SalesToday"), Money());
        QCOMPARE(itemMoney(f, QStringLiteral("Beer"), "Consumption"), Money());
        QCOMPARE(billMax(f, bill), Money());
    }

    // The Fish deletion asks its question, and the prompter settles the bill from there. The
    // deletion must then report BillClosed, keep the line and leave sales unchanged.
    void settledWhileAskingWritesNothing() {
        BillingFixture f;
        SettlingPrompter prompter;
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        prompter.onAsk = [&] { f.settleElsewhere(bill); };
        prompter.answers = {Prompter::Answer::Yes};
        const Money sales = userMoney(f, "SalesToday");
        const LineResult r = DeleteItemFromBill(*f.db, f.state, prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), 2});
        QCOMPARE(r.outcome, BillingOutcome::BillClosed);
        QCOMPARE(prompter.lastMessage(), BillingMessage::AccountClosedMeanwhile().text);
        QCOMPARE(f.lines(bill).size(), size_t(1));
        QCOMPARE(userMoney(f, "SalesToday"), sales);
    }

    void failureLeavesNoRow_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("book") << "book";
        QTest::newRow("book on a customer account") << "book vip";
        QTest::newRow("book Miscellaneous") << "book misc";
        QTest::newRow("delete") << "delete";
        QTest::newRow("edit") << "edit";
        QTest::newRow("close empty bill") << "close";
    }
    // Sets up incentives, a Steak item, a customer account "Miller" with 10% off and 500 credit, a
    // normal bill with two lines, a customer bill and an empty bill. Each row picks one action to
    // hand to FailAtEveryStatement.
    void failureLeavesNoRow() {
        QFETCH(QString, action);
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Steak"), M("20.00"), M("8.00"), 1, M("1.00"));
        addAccount(f, QStringLiteral("Miller"), 10, M("500"));
        const QString bill = f.openBill(QStringLiteral("1"));
        const QString vipBill = allocate(f, QStringLiteral("Miller"));
        const QString empty = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Steak"), QStringLiteral("3"), M("20.00"), 10);
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        std::function<void()> run;
        if (action == QLatin1String("book")) {
            run = [&] { f.book(bill, QStringLiteral("Steak"), QStringLiteral("2"), M("20.00"), 10); };
        } else if (action == QLatin1String("book vip")) {
            run = [&] { f.book(vipBill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00")); };
        } else if (action == QLatin1String("book misc")) {
            run = [&] {
                BookItemRequest r{bill,
                                  QStringLiteral("Miscellaneous"),
                                  QStringLiteral("2"),
                                  M("12.00"),
                                  0,
                                  false,
                                  false,
                                  M("5.00"),
                                  QStringLiteral("P12/C5/Q2 - fruit basket for two")};
                BookItem(*f.db, f.state, f.prompter, f.clock, r);
            };
        } else if (action == QLatin1String("delete")) {
            const BillLineRef line = f.ref(f.lines(bill).at(0));
            // The line is captured by value because the local goes out of scope before run is
            // called. A reference capture would dangle.
            run = [&, line] {
                f.prompter.answers = {Prompter::Answer::Yes};
                DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock, DeleteRequest{line, 2});
            };
        } else if (action == QLatin1String("edit")) {
            const BillLineRef line = f.ref(f.lines(bill).at(0));
            run = [&, line] {
                EditBill(*f.db, f.state, f.prompter, f.clock,
                         EditRequest{line, QStringLiteral("5"), 0, false, false});
            };
        } else {
            run = [&] {
                f.prompter.answers = {Prompter::Answer::Yes};
                CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, empty);
            };
        }
        // The returned count must exceed 3. QVERIFY2 prints it when the check fails.
        const int statements = FailAtEveryStatement(f, run);
        QVERIFY2(statements > 3, qPrintable(QString::number(statements)));
    }

    // With 10% sales tax on the bill and a customer account at 10% off, 2 Beers at 5.00 cost 10.00
    // less 10% = 9.00, plus 10% tax = 9.90. That leaves 100.00 − 9.90 = 90.10 of credit.
    void customerAccountCharges() {
        BillingFixture f;
        f.state.settings.salesTaxRate = M("10");
        f.state.settings.taxOnBillOn = true;
        addAccount(f, QStringLiteral("Miller"), 10, M("100.00"));
        const QString bill = allocate(f, QStringLiteral("Miller"));
        const LineResult r = f.book(bill, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"));
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QVERIFY(r.account);
        QCOMPARE(r.account->availableCredit, M("90.10"));
        QCOMPARE(f.money(QStringLiteral("SELECT Consumption FROM StackedBill")), M("9.90"));
        QCOMPARE(f.money(QStringLiteral("SELECT Cost FROM StackedBill")), M("3.00"));

        // Deleting both Beers returns consumption and cost to empty and credit to 100.00.
        f.prompter.answers = {Prompter::Answer::Yes};
        const LineResult d = DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), 2});
        QCOMPARE(d.outcome, BillingOutcome::Done);
        QCOMPARE(f.money(QStringLiteral("SELECT Consumption FROM StackedBill")), Money());
        QCOMPARE(f.money(QStringLiteral("SELECT AvailableCredit FROM StackedBill")), M("100.00"));
        QCOMPARE(f.money(QStringLiteral("SELECT Cost FROM StackedBill")), Money());

        // No item discount on a customer account, and nothing at all on a blocked one.
        QCOMPARE(f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"), 10).outcome,
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::CustomerAccountNoDiscount().text);
        // Blocking the account refuses any further booking on it, even without a discount.
        f.db->exec(QStringLiteral("UPDATE StackedBill SET Blocked = true"));
        QCOMPARE(f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00")).outcome,
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::BlockedAccount().text);
    }

    void entertainmentLimit_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("lines");
        QTest::newRow("no") << int(Prompter::Answer::No) << 0;
        QTest::newRow("yes") << int(Prompter::Answer::Yes) << 1;
    }
    // The Entertainment account has 100% off, a credit of 20.00 and 15.00 of cost already used.
    // Booking 2 Fish must ask the EntertainmentLimit question exactly once. No leaves no line, and
    // Yes books it.
    void entertainmentLimit() {
        QFETCH(int, answer);
        QFETCH(int, lines);
        BillingFixture f;
        addAccount(f, QStringLiteral("Entertainment"), 100, M("20.00"), M("15.00"));
        const QString bill = allocate(f, QStringLiteral("Entertainment"));
        f.prompter.answers = {Prompter::Answer(answer)};
        f.book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("4.00")); // at cost: 8.00 over the limit
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QCOMPARE(f.prompter.questions[0].text, BillingMessage::EntertainmentLimit().text);
        QCOMPARE(int(f.lines(bill).size()), lines);
        // Booking at cost never turns the cost into the item's price.
        QCOMPARE(itemMoney(f, QStringLiteral("Fish"), "SellPrice"), M("10.00"));
    }

    // A Miscellaneous booking carries its own cost and remark. The item's price and cost take
    // these values, Consumption counts units, and the margin is (20 − 8) / 20 = 60%.
    void miscellaneous() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("1"));
        BookItemRequest r{bill,
                          QStringLiteral("Miscellaneous"),
                          QStringLiteral("2"),
                          M("20.00"),
                          0,
                          false,
                          false,
                          M("8.00"),
                          QStringLiteral("P20/C8/Q2 - birthday cake")};
        QCOMPARE(BookItem(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::Done);
        const QString misc = QStringLiteral("Miscellaneous");
        QCOMPARE(itemMoney(f, misc, "Consumption"), M("2"));
        QCOMPARE(itemMoney(f, misc, "SellPrice"), M("20.00"));
        QCOMPARE(itemMoney(f, misc, "Cost"), M("8.00"));
        QCOMPARE(itemMoney(f, misc, "MarginPercent"), M("60"));
        QCOMPARE(LoadBill(*f.db, f.clock, bill).header->remark,
                 QStringLiteral("((P20/C8/Q2 - birthday cake)) "));
        QCOMPARE(f.lines(bill).at(0).itemCost, M("8.00"));
        QCOMPARE(f.count(QStringLiteral("BarSlip")), qint64(0));
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                         {QStringLiteral("Billing/Misc - P20/C8/Q2 - birthday cake Inventory?? ")})
                     .toInt(),
                 1);

        // A second one on the same bill is refused.
        QCOMPARE(BookItem(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::SecondMiscellaneous().text);

        // Averages over two bills, then the first one taken back.
        const QString second = f.openBill(QStringLiteral("2"));
        r.billNumber = second;
        r.price = M("10.00");
        r.miscellaneousCost = M("2.00");
        r.quantity = QStringLiteral("2");
        BookItem(*f.db, f.state, f.prompter, f.clock, r);
        QCOMPARE(itemMoney(f, misc, "SellPrice"), M("15.00"));
        QCOMPARE(itemMoney(f, misc, "Cost"), M("5.00"));
        f.prompter.answers = {Prompter::Answer::Yes};
        DeleteItemFromBill(*f.db, f.state, f.prompter, f.clock, DeleteRequest{f.ref(f.lines(bill).at(0)), 2});
        QCOMPARE(itemMoney(f, misc, "Consumption"), M("2"));
        QCOMPARE(itemMoney(f, misc, "SellPrice"), M("10.00"));
        QCOMPARE(itemMoney(f, misc, "Cost"), M("2.00"));
        QCOMPARE(LoadBill(*f.db, f.clock, bill).header->remark, QString());
    }

    // The request's second flag is set, so the price typed (36.00) replaces the item's 30.00. The
    // incentive scales with it: 1.50 × 36 / 30 = 1.80. The change is logged as an event.
    void marketPrice() {
        BillingFixture f;
        f.addItem(QStringLiteral("Lobster"), M("30.00"), M("12.00"), 1, M("1.50"), true);
        const QString bill = f.openBill(QStringLiteral("1"));
        BookItemRequest r{
            bill, QStringLiteral("Lobster"), QStringLiteral("1"), M("36.00"), 0, false, true, {}, {}};
        QCOMPARE(BookItem(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::Done);
        QCOMPARE(itemMoney(f, QStringLiteral("Lobster"), "SellPrice"), M("36.00"));
        QCOMPARE(itemMoney(f, QStringLiteral("Lobster"), "Incentive"), M("1.80"));
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                         {QStringLiteral("MarketPrice: Lobster from 30.00 to 36.00; Incentive: 1.80")})
                     .toInt(),
                 1);
    }

    void incentiveOfColleagues() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Steak"), M("20.00"), M("8.00"), 1, M("1.00"));
        const QString bill = f.openBill(QStringLiteral("1"));
        f.book(bill, QStringLiteral("Steak"), QStringLiteral("2"), M("20.00"));
        // A copy of the state with another user name and ID, so the next booking and deletions
        // count for Anna while Tom's bookings stay his.
        ProgramState anna = f.state;
        anna.currentUserName = QStringLiteral("ANNA");
        anna.currentUserId = QStringLiteral("3456");
        BookItem(
            *f.db, anna, f.prompter, f.clock,
            BookItemRequest{
                bill, QStringLiteral("Steak"), QStringLiteral("2"), M("20.00"), 0, false, false, {}, {}});
        // Both bookings merge into one line of 4, but each user keeps a DailyIncentive row.
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM DailyIncentive")).toInt(), 2);

        // Anna may delete only her own two of the four; she is asked and the row reaches 0.
        f.prompter.answers = {Prompter::Answer::Yes};
        // Anna asks to delete 4 but is allowed only her 2. The question lists each user's count,
        // the line keeps Tom's 2, her incentive row goes, and her IncentiveToday is empty.
        const LineResult r = DeleteItemFromBill(*f.db, anna, f.prompter, f.clock,
                                                DeleteRequest{f.ref(f.lines(bill).at(0)), 4});
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(r.quantity, 2);
        QVERIFY(f.prompter.questions.back().text.startsWith(QStringLiteral(
            "Under the current incentive plan, you entered only 2 items.  \r\r  2  Tom\r  2  Anna\r\r")));
        QCOMPARE(f.lines(bill).at(0).quantity, 2);
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM DailyIncentive")).toInt(), 1);
        QCOMPARE(f.money(QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE UserName = 'Anna'")), Money());

        // Now she has none left and sees who entered them.
        const LineResult refused = DeleteItemFromBill(*f.db, anna, f.prompter, f.clock,
                                                      DeleteRequest{f.ref(f.lines(bill).at(0)), 2});
        // With none of her own left, the deletion is cancelled, and the message lists only Tom's
        // entries.
        QCOMPARE(refused.outcome, BillingOutcome::Cancelled);
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("Under the current incentive plan, all input was made by "
                                "colleagues.  \r\r  2  Tom\r\nYou cannot delete this item!"));
    }
};

// Generates a main that runs every private slot without a GUI application. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBooking)
#include "test_booking.moc"
