/*
 * Tests the input-mode settings screen through the shared settings-screen fixture, which supplies
 * the database, the scripted prompter, child lookup and the recorded events. Each test seeds the
 * database, opens the screen, drives its choices and its save, then checks what the prompter said,
 * what was written back and how many restarts were requested.
 */
#include "../../reports/SalesFixture.h"
#include "../settings/SettingsScreenFixture.h"
#include "screens/maintenance/TFTScreen.h"
#include "support/AccessRows.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace vantorel;

namespace {

// Counts restart requests instead of letting the screen restart the program.
struct Screen : test::SettingsScreen<TFTScreen> {
    int restarts = 0;
    void openWithRestart() {
        open();
        // The callback is set after open() because the form exists only once open() has built it.
        form->setRestart([this] { ++restarts; });
    }
};

} // namespace

class TestTFTScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openTableBillsCoverTheSettings() {
        Screen s;
        // A bill whose PayMode is "Pend" counts as open and unpaid, which is what locks the
        // screen.
        test::InsertRow(*s.db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QStringLiteral("26000001")},
                         {QStringLiteral("PayMode"), QStringLiteral("Pend")},
                         {QStringLiteral("VIP"), false}});
        s.openWithRestart();
        QVERIFY(s.form->coveredByOpenBills());
        QVERIFY(s.child<QLabel>(QStringLiteral("OpenBillsNote"))->isVisible());
        QVERIFY(s.child<QLabel>(QStringLiteral("OpenBillsNote"))
                    ->text()
                    .startsWith(QStringLiteral(
                        "It appears that in today's billing, there are some open, unpaid bills")));
        QVERIFY(!s.form->canSave());
        QVERIFY(!s.child<QPushButton>(QStringLiteral("HelpBut"))->isVisible());
        // Flipping the bill-authorization choice still does not let the save through, and the
        // stored input mode stays unchanged.
        const InputModeChoice before = ReadInputMode(*s.db);
        s.form->chooseBillAuthorization(!before.billAuthorization);
        QVERIFY(!s.form->saveClick());
        QCOMPARE(ReadInputMode(*s.db), before);
    }

    // Input mode and user ID changed together: the input mode alone is saved and the program restarts.
    void inputModeAndUserIdTogetherSaveTheInputModeAndRestart() {
        Screen s;
        s.openWithRestart();
        const InputModeChoice before = ReadInputMode(*s.db);
        // The seeded database starts in keyboard mode, so choosing touch is a real change.
        QVERIFY(!before.touch);
        s.form->chooseTouch(true);
        s.form->chooseUserId(!before.userId);
        // Queues the Yes answer that the save's prompt will take.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        QVERIFY(s.form->saveClick());
        QCOMPARE(s.restarts, 1);
        QVERIFY(ReadInputMode(*s.db).touch);
        QCOMPARE(ReadInputMode(*s.db).userId, before.userId);
        // The change is written to the event log together with the checked-in user's name.
        QVERIFY(s.events().contains(QStringLiteral("Touchscreen - Enabled|Maria")));
    }

    void switchingUserIdOffWarnsAboutIncentives() {
        Screen s;
        // Every item is zeroed first, so exactly the three named items carry an incentive and the
        // warning count is 3.
        s.db->exec(QStringLiteral("UPDATE Utility SET UserID = ?"), {true});
        s.db->exec(QStringLiteral("UPDATE Items SET Incentive = ?"), {QVariant::fromValue(Money())});
        s.db->exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 IN (?, ?, ?)"),
                   {QVariant::fromValue(Money::fromCents(50)), QStringLiteral("Fish and Chips"),
                    QStringLiteral("Tomato Soup"), QStringLiteral("Draught Lager")});
        s.openWithRestart();
        s.form->chooseUserId(false);
        // The warning comes as soon as user ID is switched off, before any save.
        QCOMPARE(s.prompter.lastMessage(), IncentivesWillBeCancelled(3));
        QVERIFY(s.form->saveClick());
        QCOMPARE(ItemsWithIncentive(*s.db), 0);
        QCOMPARE(s.prompter.lastMessage(), ChangesSaved);
        // Unlike an input-mode change, switching user ID off saves without a restart.
        QCOMPARE(s.restarts, 0);
    }

    void touchNeedsProperSpeedcodes() {
        Screen s;
        // One item without a speedcode name is enough to refuse touch mode.
        s.db->exec(QStringLiteral("UPDATE Items SET SCName = ? WHERE Desc1 = ?"),
                   {QString(), QStringLiteral("Tomato Soup")});
        s.openWithRestart();
        s.form->chooseTouch(true);
        QCOMPARE(s.prompter.lastMessage(), SpeedcodesNotSet);
        // The refused choice falls back to keyboard mode.
        QVERIFY(s.child<QRadioButton>(QStringLiteral("KeyboardRadio"))->isChecked());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestTFTScreen)
#include "test_tftscreen.moc"
