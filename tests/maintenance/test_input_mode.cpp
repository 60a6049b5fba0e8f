/*
 * Tests the input mode screen logic: detecting open table bills, checking items are ready for
 * touch input, and how SaveInputMode handles several changed settings, missing rights, prompts and
 * side effects. The Screen fixture creates a temporary data folder with user Lea holding the
 * rights TF33, TF35 and TF36 by default, loads the settings into the program state, and uses a
 * scripted prompter whose queued answers, recorded questions and messages the tests inspect.
 */
#include "../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "maintenance/InputMode.h"
#include "support/AccessRows.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// Shared fixture; folder is declared first because db is opened from it during member
// initialisation.
struct Screen {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(15, 0))};

    // The rights list can be narrowed, as the missing-right test does by passing TF35 alone.
    explicit Screen(const QStringList& rights = {QStringLiteral("TF33"), QStringLiteral("TF35"),
                                                 QStringLiteral("TF36")}) {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Lea");
        state.currentUserId = QStringLiteral("4567");
        test::AddUser(*db, QStringLiteral("Lea"), QStringLiteral("4567"), rights);
        // Loads the settings into the program state so the tests can check that saving also
        // updates them in memory.
        LoadSettingsCopies(*db, state.settings);
    }
    // Inserts one item with a code, name, group and incentive given as text.
    void item(const char* code, const char* name, const char* group, const char* incentive = "0.00") {
        test::InsertRow(*db, QStringLiteral("Items"),
                        {{QStringLiteral("Item"), QString::fromLatin1(code)},
                         {QStringLiteral("Desc1"), QString::fromLatin1(name)},
                         {QStringLiteral("SCName"), QString::fromLatin1(group)},
                         {QStringLiteral("Incentive"), QString::fromLatin1(incentive)}});
    }
    // Inserts a single pending bill with a fixed key; vip decides whether it belongs to a customer
    // account.
    void openBill(bool vip) {
        test::InsertRow(*db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QStringLiteral("26000001")},
                         {QStringLiteral("PayMode"), QStringLiteral("Pend")},
                         {QStringLiteral("VIP"), vip}});
    }
};

} // namespace

class TestInputMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyOpenTableBillsStopTheScreen() {
        Screen s;
        QVERIFY(!OpenTableBillsExist(*s.db));
        s.openBill(true); // a customer account's bill waits for its customer, not for a table
        QVERIFY(!OpenTableBillsExist(*s.db));
        // Clearing the VIP flag turns the same bill into an open table bill.
        s.db->exec(QStringLiteral("UPDATE BillA SET VIP = ?"), {false});
        QVERIFY(OpenTableBillsExist(*s.db));
    }

    // The check fails when an item with code TM0001 is added and passes again once it is renamed
    // FM1; an item with an empty group also makes it fail.
    void touchNeedsGroupsAndRealSpeedcodes() {
        Screen s;
        s.db->exec(QStringLiteral("DELETE FROM Items"));
        s.item("FS1", "Soup", "Starters");
        QVERIFY(ItemsReadyForTouch(*s.db));
        s.item("TM0001", "New dish", "Mains");
        QVERIFY(!ItemsReadyForTouch(*s.db));
        s.db->exec(QStringLiteral("UPDATE Items SET Item = ? WHERE Item = ?"),
                   {QStringLiteral("FM1"), QStringLiteral("TM0001")});
        QVERIFY(ItemsReadyForTouch(*s.db));
        s.item("FM2", "Unsorted", "");
        QVERIFY(!ItemsReadyForTouch(*s.db));
    }

    // Input mode and user ID changed together: only the input mode is saved, and the program restarts.
    void inputModeGoesFirstAndRestarts() {
        Screen s;
        const InputModeChoice before = ReadInputMode(*s.db);
        InputModeChoice chosen = before;
        chosen.touch = !before.touch;
        chosen.userId = !before.userId;
        // The billing timer is changed as well, but only the input mode is reported as saved.
        chosen.billingTimer = 30000;
        // The queued Yes answers the restart question checked below.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        const InputModeResult r = SaveInputMode(*s.db, s.state, s.prompter, s.clock, before, chosen);
        QCOMPARE(r.saved, InputModeSaved::InputMode);
        QVERIFY(r.restart);
        const InputModeChoice after = ReadInputMode(*s.db);
        QCOMPARE(after.touch, chosen.touch);
        // User ID keeps its old value although it was changed in the choice.
        QCOMPARE(after.userId, before.userId);
        QCOMPARE(s.prompter.questions.back().text, RestartQuestion);
        QCOMPARE(test::EventTexts(*s.db).last(), chosen.touch ? QStringLiteral("Touchscreen - Enabled")
                                                              : QStringLiteral("Touchscreen - Disabled"));
    }

    // Starts with user ID on, three items carrying incentives, a daily incentive row and today's
    // incentive and sales totals.
    void switchingUserIdOffCancelsIncentives() {
        Screen s;
        s.db->exec(QStringLiteral("UPDATE Utility SET UserID = ?"), {true});
        s.item("FS1", "Soup", "Starters", "0.50");
        s.item("FS2", "Salad", "Starters", "0.25");
        s.item("FM1", "Steak", "Mains", "1.00");
        s.db->exec(QStringLiteral("INSERT INTO DailyIncentive (Waiter, Incentive) VALUES (?, ?)"),
                   {QStringLiteral("Lea"), QVariant::fromValue(test::Amount("0.50"))});
        s.db->exec(QStringLiteral("UPDATE Pswd SET IncentiveToday = ?, SalesToday = ?"),
                   {QVariant::fromValue(test::Amount("0.50")), QVariant::fromValue(test::Amount("12.00"))});
        QCOMPARE(ItemsWithIncentive(*s.db), 3);
        // The warning text is compared exactly, including its spacing and carriage return.
        QCOMPARE(IncentivesWillBeCancelled(3),
                 QStringLiteral(
                     "If you disable User-ID, incentive which you  \rhave set for 3 Menu Items, will be "
                     "cancelled.  "));
        const InputModeChoice before = ReadInputMode(*s.db);
        InputModeChoice chosen = before;
        chosen.userId = false;
        const InputModeResult r = SaveInputMode(*s.db, s.state, s.prompter, s.clock, before, chosen);
        QCOMPARE(r.saved, InputModeSaved::UserId);
        // Turning user ID off zeroes every item incentive, empties DailyIncentive and resets
        // today's sales to 0.00.
        QCOMPARE(ItemsWithIncentive(*s.db), 0);
        QCOMPARE(test::CountRows(*s.db, QStringLiteral("DailyIncentive")), 0);
        QCOMPARE(s.db->queryOne(QStringLiteral("SELECT SalesToday FROM Pswd"))
                     ->money(QStringLiteral("SalesToday")),
                 test::Amount("0.00"));
        QVERIFY(!ReadInputMode(*s.db).userId);
        // The in-memory settings follow the database, so both flags are off without reloading.
        QVERIFY(!s.state.settings.userIdMode);
        QVERIFY(!s.state.settings.incentivesInUse);
        QCOMPARE(s.prompter.lastMessage(), ChangesSaved);
        QCOMPARE(test::EventTexts(*s.db).last(), QStringLiteral("UserID - Disabled"));
    }

    // Without the right for the changed setting nothing is saved, not even the order slip.
    void aMissingRightSavesNothing() {
        Screen s({QStringLiteral("TF35")});
        const InputModeChoice before = ReadInputMode(*s.db);
        InputModeChoice chosen = before;
        chosen.billAuthorization = !before.billAuthorization;
        chosen.orderSlip = !before.orderSlip;
        const InputModeResult r = SaveInputMode(*s.db, s.state, s.prompter, s.clock, before, chosen);
        QCOMPARE(r.saved, InputModeSaved::Refused);
        // The whole choice, order slip included, reads back exactly as before.
        QCOMPARE(ReadInputMode(*s.db), before);
        QCOMPARE(
            s.prompter.lastMessage(),
            QStringLiteral("You have not been entitled to toggle Bill Authorization.     \n\nPlease contact "
                           "your supervisor."));
    }

    // Changing only bill authorization saves it to the database and to the in-memory settings.
    void billAuthorizationAlone() {
        Screen s;
        const InputModeChoice before = ReadInputMode(*s.db);
        InputModeChoice chosen = before;
        chosen.billAuthorization = !before.billAuthorization;
        QCOMPARE(SaveInputMode(*s.db, s.state, s.prompter, s.clock, before, chosen).saved,
                 InputModeSaved::BillAuthorization);
        QCOMPARE(ReadInputMode(*s.db).billAuthorization, chosen.billAuthorization);
        QCOMPARE(s.state.settings.billAuthorizationOn, chosen.billAuthorization);
    }

    // Only the order slip changed: it is saved and no message is shown.
    void nothingChangedSavesTheOrderSlip() {
        Screen s;
        const InputModeChoice before = ReadInputMode(*s.db);
        InputModeChoice chosen = before;
        chosen.orderSlip = !before.orderSlip;
        QCOMPARE(SaveInputMode(*s.db, s.state, s.prompter, s.clock, before, chosen).saved,
                 InputModeSaved::OrderSlipOnly);
        QCOMPARE(ReadInputMode(*s.db).orderSlip, chosen.orderSlip);
        QVERIFY(s.prompter.messages.empty());
    }
};

QTEST_GUILESS_MAIN(TestInputMode)
#include "test_input_mode.moc"
