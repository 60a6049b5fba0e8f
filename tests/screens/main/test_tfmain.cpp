/*
 * Tests the main screen TFMain from start through check-in, the menu panels, startup cash, touch
 * check-in and close-down, on the demo business in a temporary data folder. The Main fixture
 * builds the form on a fixed clock and a scripted prompter, and pins the screen to 800 by 600. It
 * also swaps the billing, sales-summary and utilities openers for recorders that append to opened,
 * and duringBilling lets a test act while the billing recorder runs. Check-in is driven by typing
 * into the two edits and pressing Return. Results are read from control visibility, the prompter's
 * log, the Events table and the TimeInTimeOut time sheet. Tests that need the real screens replace
 * the openers or register ModalDriver callbacks that act once a dialog is shown.
 */
#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/ProgramState.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "screens/access/TFTSCheckin.h"
#include "screens/access/TStartCash.h"
#include "screens/billing_keyboard/TF02.h"
#include "screens/main/ScreenOpeners.h"
#include "screens/main/TFMain.h"
#include "screens/maintenance/TFutils.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/PrivateHome.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/GradientPanel.h"
#include "ui/Marquee.h"
#include "ui/PopupPanel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// The main screen over the demo business: the owner "Owner" 1234 (every right), Tom 2345 (manager),
// Anna 3456 (billing only). Billing and the utilities are replaced by recorders unless a test asks otherwise.
struct Main {
    // Declared first because db is opened from it in its initializer. The members depend on their
    // declaration order.
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(11, 0))};
    test::ScriptedPrompter prompter;
    std::unique_ptr<TFMain> form;
    QStringList opened;
    std::function<void()> duringBilling;

    // Touch mode is written to the database before TFMain is constructed, so the form already
    // finds it when start runs.
    explicit Main(bool touch = false, MainScreenOptions options = {}) {
        state.dataFolder = folder.path();
        if (touch)
            SetTouchScreen(*db, true);
        form = std::make_unique<TFMain>(state, clock, prompter, options);
        // Fixing the screen rectangle keeps the layout checks independent of the real display, for
        // example the 800 width and MainPan at 258,193.
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        MainScreenOpeners openers;
        // duringBilling is called from inside the billing recorder. A hook therefore runs while
        // billing counts as open, for example to count open time-sheet rows or to see the "Loading
        // ..." label.
        openers.billing = [this](TFMain&) {
            opened << QStringLiteral("billing");
            if (duringBilling)
                duringBilling();
        };
        openers.salesSummary = [this](TFMain&) { opened << QStringLiteral("sales summary"); };
        openers.utilities = [this](TFMain&) { opened << QStringLiteral("utilities"); };
        // Later tests may call setOpeners again on the form to swap in their own openers.
        form->setOpeners(openers);
    }
    bool start() { return form->start(); }

    // A missing control name stops the run with its name, instead of a null pointer failing later.
    template <typename T> T* child(const char* name) {
        T* w = form->control<T>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* nameEdit() { return child<QLineEdit>("Edit1"); }
    QLineEdit* idEdit() { return child<QLineEdit>("Edit2"); }
    QLabel* checkInTitle() { return child<QLabel>("EsLabel1"); }
    GradientPanel* panel(const char* name) { return child<GradientPanel>(name); }
    bool shown(const char* name) { return child<QWidget>(name)->isVisible(); }

    // Both edits are cleared first, so text left from an earlier attempt cannot join the new one.
    // Return in the ID edit submits the check-in.
    void checkIn(const QString& name, const QString& id) {
        nameEdit()->clear();
        idEdit()->clear();
        QTest::keyClicks(nameEdit(), name);
        QTest::keyClicks(idEdit(), id);
        QTest::keyClick(idEdit(), Qt::Key_Return);
    }
    // Counts time-sheet rows that are still open. Check-in adds one such row. Check-out removes it
    // from this count while the row itself stays in TimeInTimeOut, as
    // billingOnlyUserGoesStraightToBilling shows.
    int openTimeSheetRows() {
        return db
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM TimeInTimeOut WHERE DateOut = ?"),
                     {QDateTime(QDate(1899, 12, 30), QTime(0, 0))})
            .toInt();
    }
};

} // namespace

class TestTFMain : public QObject {
    Q_OBJECT
    test::PrivateHome home; // before anything reads the computer's stored values
private Q_SLOTS:

    // Checks the state after start and before anyone checks in: only MainPan with the typed
    // check-in is shown, and focus is in the name edit.
    void startsWithTheCheckInPanel() {
        Main m;
        QVERIFY(m.start());
        QVERIFY(m.form->isVisible());
        QCOMPARE(m.form->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(m.child<QLabel>("EsLabel7")->text(),
                 QStringLiteral("Welcome to Harbour Lights Bar & Grill"));
        QVERIFY(m.shown("MainPan"));
        QVERIFY(m.nameEdit()->isVisible());
        QVERIFY(!m.shown("TSTopPan"));
        QVERIFY(!m.shown("BillingPan"));
        QVERIFY(!m.shown("UtilityPan"));
        QVERIFY(!m.shown("CashInput"));
        QCOMPARE(m.form->focusedWidget(), m.nameEdit());
        QCOMPARE(m.checkInTitle()->text(), QStringLiteral("Check in"));
        // The ID is masked and limited to 4 characters, the name to 12.
        QCOMPARE(m.idEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(m.idEdit()->maxLength(), 4);
        QCOMPARE(m.nameEdit()->maxLength(), 12);
        // Keyboard colours.
        QCOMPARE(m.panel("CashInput")->startColor(), QColor(219, 224, 227));
        QCOMPARE(m.panel("CashInput")->endColor(), QColor(220, 225, 228));
        // Both are parked at x 800, just past the right edge of the 800-wide screen.
        QCOMPARE(m.child<PopupPanel>("LastDayOfMonth")->x(), 800);
        QCOMPARE(m.child<QWidget>("HidePan")->x(), 800);
        QCOMPARE(m.child<QWidget>("MainPan")->geometry(), QRect(258, 193, 283, 248));
    }

    void coversTheScreen() {
        Main m;
        // The larger screen is set before start. The form then covers it and scales by 1024 / 800
        // = 1.28.
        m.form->setScreenGeometry(QRect(0, 0, 1024, 768));
        QVERIFY(m.start());
        QCOMPARE(m.form->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(m.form->scaleFactor(), 1.28);
    }

    // In touch mode the top bar replaces the typed check-in fields, and the cash panel takes a
    // single flat colour.
    void touchModeShowsTheTouchBar() {
        Main m(true);
        QVERIFY(m.start());
        QVERIFY(m.shown("TSTopPan"));
        QVERIFY(!m.nameEdit()->isVisible());
        QVERIFY(!m.idEdit()->isVisible());
        QVERIFY(!m.checkInTitle()->isVisible());
        QCOMPARE(m.panel("CashInput")->startColor(), QColor(225, 236, 254));
        QCOMPARE(m.panel("CashInput")->endColor(), QColor(225, 236, 254));
    }

    void nameIsTypedInCapitalsAndEnterMovesOn() {
        Main m;
        QVERIFY(m.start());
        QTest::keyClicks(m.nameEdit(), QStringLiteral("tom"));
        // Lower-case letters typed into the name edit come out in capitals.
        QCOMPARE(m.nameEdit()->text(), QStringLiteral("TOM"));
        QTest::keyClick(m.nameEdit(), Qt::Key_Return);
        QCOMPARE(m.form->focusedWidget(), m.idEdit());
        QTest::keyClicks(m.idEdit(), QStringLiteral("23"));
        // Escape clears only the edit it is pressed in, so the name and the ID are cleared one at
        // a time.
        QTest::keyClick(m.idEdit(), Qt::Key_Escape);
        QCOMPARE(m.idEdit()->text(), QString());
        QTest::keyClick(m.nameEdit(), Qt::Key_Escape);
        QCOMPARE(m.nameEdit()->text(), QString());
    }

    void missingIdIsAskedFor() {
        Main m;
        QVERIFY(m.start());
        QTest::keyClicks(m.nameEdit(), QStringLiteral("TOM"));
        // Submitting with a name but no ID prompts for both and moves focus to the ID edit without
        // ending the program.
        QTest::mouseClick(m.child<QPushButton>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(m.prompter.lastMessage(), QStringLiteral("Please enter your Name and User ID   "));
        QCOMPARE(m.form->focusedWidget(), m.idEdit());
        QVERIFY(!m.form->hasEnded());
    }

    void thirdWrongIdEndsTheProgram() {
        Main m;
        QVERIFY(m.start());
        // The first two wrong IDs keep the program running. Each one clears both edits, changes
        // the title to "Invalid input", swaps SpeedButton1 for SpeedButton2, returns focus to the
        // name and logs no event.
        for (const char* wrong : {"1111", "2222"}) {
            m.checkIn(QStringLiteral("TOM"), QString::fromLatin1(wrong));
            QVERIFY(!m.form->hasEnded());
            QCOMPARE(m.nameEdit()->text(), QString());
            QCOMPARE(m.idEdit()->text(), QString());
            QCOMPARE(m.checkInTitle()->text(), QStringLiteral("Invalid input"));
            QVERIFY(m.shown("SpeedButton2"));
            QVERIFY(!m.shown("SpeedButton1"));
            QCOMPARE(m.form->focusedWidget(), m.nameEdit());
            QCOMPARE(test::EventTexts(*m.db), QStringList());
        }
        // Typing again restores the panel.
        QTest::keyClicks(m.nameEdit(), QStringLiteral("T"));
        QCOMPARE(m.checkInTitle()->text(), QStringLiteral("Check in"));
        QVERIFY(m.shown("SpeedButton1"));
        // The spy is set up before the third attempt so it counts only the one programEnded signal
        // that attempt emits.
        QSignalSpy ended(m.form.get(), &TFMain::programEnded);
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("9876"));
        QVERIFY(m.form->hasEnded());
        QCOMPARE(ended.size(), 1);
        // A failed check-in ends with exit code 1. A normal end gives 0.
        QCOMPARE(m.form->exitCode(), 1);
        QVERIFY(!m.form->isVisible());
        QCOMPARE(test::EventTexts(*m.db),
                 QStringList{QStringLiteral("CheckIn - Failed: User ID used: 9876")});
        // The failed attempt is logged once, under the user "Tom" though "TOM" was typed, and no
        // time-sheet row is written.
        QCOMPARE(m.db->scalar(QStringLiteral("SELECT UserID FROM Events")).toString(), QStringLiteral("Tom"));
        QCOMPARE(test::CountRows(*m.db, QStringLiteral("TimeInTimeOut")), 0);
    }

    void managerGetsTheMainMenu() {
        Main m;
        QVERIFY(m.start());
        // Holding TF02 and TF03 earns the full menu instead of going straight to billing.
        test::AddUser(*m.db, QStringLiteral("Lea"), QStringLiteral("4567"),
                      {QStringLiteral("TF02"), QStringLiteral("TF03")});
        m.checkIn(QStringLiteral("LEA"), QStringLiteral("4567"));
        QVERIFY(!m.form->hasEnded());
        QVERIFY(!m.shown("MainPan"));
        QVERIFY(m.shown("BillingPan"));
        QVERIFY(m.shown("UtilityPan"));
        QVERIFY(m.shown("CashInput"));
        // In keyboard mode Label9 points to the input-mode setting.
        QVERIFY(m.shown("Label9"));
        QCOMPARE(m.child<QLabel>("Label9")->text(),
                 QStringLiteral("Change to TOUCHSCREEN input in Utilities-Maintenance-InputMode"));
        // Focus sits on a dummy control, so pressing Enter opens billing.
        QCOMPARE(m.form->focusedWidget(), m.child<QWidget>("DummyForBillingPan"));
        QVERIFY(m.opened.isEmpty());
        QCOMPARE(m.state.currentUserName, QStringLiteral("Lea"));
        // The check-in itself opened a time-sheet row.
        QCOMPARE(m.openTimeSheetRows(), 1);
        // The demo menu is complete and taxes are set: no setup warnings.
        QVERIFY(!m.shown("SetupBox"));
        // Enter on the focus button opens billing.
        QTest::keyClick(m.child<QWidget>("DummyForBillingPan"), Qt::Key_Return);
        QCOMPARE(m.opened, QStringList{QStringLiteral("billing")});
        QVERIFY(m.shown("BillingPan"));
    }

    // Two kinds of billing-only rights: TR15 alone, or TF02 with TF34.
    void billingOnlyUserGoesStraightToBilling_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("only TR15") << QStringList{QStringLiteral("TR15")};
        QTest::newRow("billing rights") << QStringList{QStringLiteral("TF02"), QStringLiteral("TF34")};
    }
    void billingOnlyUserGoesStraightToBilling() {
        QFETCH(QStringList, codes);
        Main m;
        QVERIFY(m.start());
        test::AddUser(*m.db, QStringLiteral("Lea"), QStringLiteral("4567"), codes);
        int openRowsDuringBilling = -1;
        // The hook runs inside the billing recorder and so captures the open-row count while
        // billing runs.
        m.duringBilling = [&] { openRowsDuringBilling = m.openTimeSheetRows(); };
        m.checkIn(QStringLiteral("LEA"), QStringLiteral("4567"));
        QCOMPARE(m.opened, QStringList{QStringLiteral("billing")});
        QCOMPARE(openRowsDuringBilling, 1);
        // Leaving billing closes the program down, with the check-out.
        QVERIFY(m.form->hasEnded());
        QCOMPARE(m.form->exitCode(), 0);
        QCOMPARE(m.openTimeSheetRows(), 0);
        QCOMPARE(test::CountRows(*m.db, QStringLiteral("TimeInTimeOut")), 1);
    }

    void userWithoutRightsIsRefused() {
        Main m;
        QVERIFY(m.start());
        // Ben is added without any rights, so check-in succeeds but access is refused.
        test::AddUser(*m.db, QStringLiteral("Ben"), QStringLiteral("5678"));
        m.checkIn(QStringLiteral("BEN"), QStringLiteral("5678"));
        QVERIFY(m.form->hasEnded());
        QCOMPARE(m.prompter.messages.back().caption, QStringLiteral("  Access refused"));
        QVERIFY(
            m.prompter.lastMessage().startsWith(QStringLiteral("Although your Name and User ID have been")));
        QVERIFY(m.opened.isEmpty());
        // The refused user gets no time-sheet row.
        QCOMPARE(test::CountRows(*m.db, QStringLiteral("TimeInTimeOut")), 0);
    }

    void oneMenuItemIsNoMenu() {
        Main m;
        // Every item except Cola is marked deleted, leaving a single menu item. The manager then
        // sees the setup list with three entries and hears one beep.
        m.db->exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 <> 'Cola'"), {true});
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QVERIFY(m.shown("SetupBox"));
        QVERIFY(m.shown("SetupLab"));
        const auto* box = m.child<QListWidget>("SetupBox");
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            listed << box->item(i)->text();
        QCOMPARE(listed, (QStringList{QStringLiteral("Menu Items"), QStringLiteral("Menu Groups"),
                                      QStringLiteral("Speedcode")}));
        QCOMPARE(m.prompter.beeps.size(), size_t(1));
        // Billing refuses with the service message and opens nothing.
        QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton);
        QVERIFY(m.opened.isEmpty());
        QCOMPARE(m.prompter.messages.back().caption, QStringLiteral("   Service"));
        // A billing-only user cannot work at all.
        Main b;
        b.db->exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 <> 'Cola'"), {true});
        QVERIFY(b.start());
        b.checkIn(QStringLiteral("ANNA"), QStringLiteral("3456"));
        QVERIFY(b.form->hasEnded());
        QVERIFY(b.opened.isEmpty());
        QCOMPARE(b.prompter.messages.back().caption, QStringLiteral("   Billing not available"));
    }

    void secondBillingClickWhileBillingOpensIsIgnored() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        // While billing runs, the loading label is shown. Both a second panel click and a direct
        // billingClick are dropped, so opened gets only one entry.
        m.duringBilling = [&] {
            QCOMPARE(m.child<QLabel>("Label20")->text(), QStringLiteral("Loading ..."));
            QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton);
            m.form->billingClick();
        };
        QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton);
        QCOMPARE(m.opened, QStringList{QStringLiteral("billing")});
        QVERIFY(!m.shown("Label20"));
        // After billing returns, the loading label is hidden and the panel takes this end colour.
        QCOMPARE(m.panel("BillingPan")->endColor(), QColor(150, 166, 188));
        m.duringBilling = {};
        QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton); // the guard is released afterwards
        QCOMPARE(m.opened.size(), 2);
    }

    void duplicateRightRowsPassBillingButNotUtilities() {
        Main m;
        QVERIFY(m.start());
        // Lea's rights rows include duplicates of TF02 and TF05.
        const qint64 lea =
            test::AddUser(*m.db, QStringLiteral("Lea"), QStringLiteral("4567"),
                          {QStringLiteral("TF02"), QStringLiteral("TF02"), QStringLiteral("TF03"),
                           QStringLiteral("TF05"), QStringLiteral("TF05")});
        Q_UNUSED(lea);
        // Default ProgramOpeners are installed so the real billing and utility screens open under
        // the driver.
        m.form->setOpeners(ProgramOpeners());
        m.checkIn(QStringLiteral("LEA"), QStringLiteral("4567"));
        QVERIFY(m.shown("BillingPan"));
        test::ModalDriver driver;
        // Keyboard billing is closed as soon as it opens. No message is shown, so the duplicate
        // TF02 rows did not block it.
        driver.whenOpen<TF02>([](TF02* s) { s->done(0); });
        QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton);
        QCOMPARE(driver.ran(), 1); // keyboard billing opened
        QVERIFY(m.prompter.messages.empty());

        // Navigates the utilities screen to Maintenance, then Authorization, then closes it. With
        // these rights the authorization button is refused.
        driver.whenOpen<TFutils>([](TFutils* s) {
            s->groupClick(UtilityGroup::Utilities);
            s->buttonClick(QStringLiteral("MaintenanceBut"));
            s->button(QStringLiteral("AuthorizationBut"))->click();
            s->closeButClick();
        });
        QTest::mouseClick(m.panel("UtilityPan"), Qt::LeftButton);
        QCOMPARE(driver.ran(), 2);
        // This message separates its lines with \r, unlike the \n\n in the billing refusal below.
        QCOMPARE(m.prompter.lastMessage(),
                 QStringLiteral("You have insufficient authorization to access this "
                                "utility.     \r\rPlease contact your supervisor."));
    }

    void refusedBillingRestoresTheMenu() {
        Main m;
        QVERIFY(m.start());
        // TF03 with TR15 earns the menu, but billing is refused. The menu stays as it was, with
        // the cash panel still offered and no loading label.
        test::AddUser(*m.db, QStringLiteral("Lea"), QStringLiteral("4567"),
                      {QStringLiteral("TF03"), QStringLiteral("TR15")});
        m.checkIn(QStringLiteral("LEA"), QStringLiteral("4567"));
        QVERIFY(m.shown("BillingPan"));
        QTest::mouseClick(m.panel("BillingPan"), Qt::LeftButton);
        QVERIFY(m.opened.isEmpty());
        QCOMPARE(m.prompter.lastMessage(),
                 QStringLiteral("You have insufficient authorization to access the "
                                "Billing utility.     \n\nPlease contact your supervisor."));
        QVERIFY(m.shown("CashInput"));
        QVERIFY(!m.shown("Label20"));
    }

    void startupCashIsEnteredOnThePad() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QVERIFY(m.shown("CashInput"));
        test::ModalDriver driver;
        QString title, text;
        // Reads the pad's title and text, then presses 1, 5, 0 and Done.
        driver.whenOpen<TStartCash>([&](TStartCash* pad) {
            title = pad->canvas()->findChild<GradientPanel*>(QStringLiteral("title"))->text();
            text = pad->canvas()->findChild<QLabel*>(QStringLiteral("text"))->text();
            for (const char* k : {"1", "5", "0"})
                pad->key(QString::fromLatin1(k))->click();
            pad->key(QStringLiteral("Done"))->click();
        });
        // The one queued Yes confirms the amount. 150 typed becomes 150.00 in the question, the
        // label and the event.
        m.prompter.answers.push_back(Prompter::Answer::Yes);
        QTest::mouseClick(m.panel("CashInput"), Qt::LeftButton);
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(title, QStringLiteral("Startup Cash"));
        QCOMPARE(text,
                 QStringLiteral("Please input the amount of money you deposit in the cash drawer to start "
                                "today's business."));
        QCOMPARE(m.prompter.questions.back().text,
                 QStringLiteral("Leave 150.00 in the cash drawer for today's business?  "));
        QVERIFY(!m.shown("CashInput"));
        QCOMPARE(m.child<QLabel>("Label20")->text(), QStringLiteral("Startup cash 150.00"));
        // The stored carry-forward is 15000 cents, that is 150.00.
        QCOMPARE(ReadUtility(*m.db).cashForward, Money::fromCents(15000));
        QCOMPARE(test::EventTexts(*m.db),
                 QStringList{QStringLiteral("Startup Cash - 150.00 entered by Tom")});

        // The next start no longer offers it.
        Main again;
        // A fixture whose cash forward is already set before start does not offer the startup cash
        // panel.
        SetCashForward(*again.db, Money::fromCents(5000));
        QVERIFY(again.start());
        again.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QVERIFY(again.shown("BillingPan"));
        QVERIFY(!again.shown("CashInput"));
    }

    void startupCashPadBackChangesNothing() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        test::ModalDriver driver;
        // Back after typing 7 stores nothing and logs no event, and the cash panel stays
        // available.
        driver.whenOpen<TStartCash>([](TStartCash* pad) {
            pad->key(QStringLiteral("7"))->click();
            pad->key(QStringLiteral("Back"))->click();
        });
        m.form->cashInputClick();
        QCOMPARE(driver.ran(), 1);
        QVERIFY(m.shown("CashInput"));
        QVERIFY(ReadUtility(*m.db).cashForward.isZero());
        QCOMPARE(test::EventTexts(*m.db), QStringList());
    }

    void touchCheckIn_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QStringList>("events");
        // "0" first and a fifth digit are ignored.
        QTest::newRow("billing-only user") << QStringList{"0", "3", "4", "5", "6", "7", "OK"}
                                           << QStringList{"billing"} << true << QStringList();
        QTest::newRow("manager") << QStringList{"2", "3", "4", "5", "OK"} << QStringList() << false
                                 << QStringList();
        QTest::newRow("exit") << QStringList{"2", "Exit"} << QStringList() << true << QStringList();
        QTest::newRow("unknown ID") << QStringList{"9", "9", "9", "9", "OK"} << QStringList() << true
                                    << QStringList{"CheckIn - Failed: User ID used: 9999"};
    }
    void touchCheckIn() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, opened);
        QFETCH(bool, ended);
        QFETCH(QStringList, events);
        Main m(true);
        QVERIFY(m.start());
        test::ModalDriver driver;
        QRect padAt;
        driver.whenOpen<TFTSCheckin>([&](TFTSCheckin* pad) {
            // The pad's position and size are taken in design coordinates, before any scaling.
            padAt = QRect(pad->designPosition(), pad->designSize());
            for (const QString& k : keys)
                pad->key(k)->click();
        });
        QTest::mouseClick(m.panel("TSTopPan"), Qt::LeftButton);
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(padAt, QRect(256, 193, 288, 299));
        QCOMPARE(m.opened, opened);
        QCOMPARE(m.form->hasEnded(), ended);
        // The fixture keeps the file open, so a close-down's compaction and backup log their failure.
        QStringList recorded = test::EventTexts(*m.db);
        // Events beginning "System - " are removed before comparing, so only check-in events are
        // compared.
        recorded.removeIf([](const QString& e) { return e.startsWith(QLatin1String("System - ")); });
        QCOMPARE(recorded, events);
        if (!ended)
            QVERIFY(m.shown("BillingPan"));
    }

    void closeButtonChecksOut() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QCOMPARE(m.openTimeSheetRows(), 1);
        auto* close = m.child<QPushButton>("CloseBut");
        // Space and Return on the close button do nothing.
        QTest::keyClick(close, Qt::Key_Space);
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(!m.form->hasEnded()); // only F10 closes from the keyboard
        QTest::keyClick(close, Qt::Key_F10);
        QVERIFY(m.form->hasEnded());
        QCOMPARE(m.form->exitCode(), 0);
        QCOMPARE(m.openTimeSheetRows(), 0);
    }

    // The close-down after the closing screen: the backup copy is fresh and opens with the program's key,
    // the open customer-account bill is parked, the user checked out.
    void closeDownLeavesABackupAndParksAccounts() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        bool closingShown = false;
        MainScreenOpeners openers;
        // The stub records that the daily closing was requested and returns true.
        openers.dailyClosing = [&closingShown](TFMain&) {
            closingShown = true;
            return true;
        };
        m.form->setOpeners(openers);
        // Adds a pending bill for a customer account, marked VIP and named by StackerBill. Its
        // table column is expected to change during close-down.
        m.db->exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, %1, InDate, PayMode, VIP, StackerBill) VALUES "
                           "(?, ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Table"))),
            {QStringLiteral("26000099"), QStringLiteral("03"), m.clock.now(), QStringLiteral("Pend"), true,
             QStringLiteral("Harbour Club")});
        m.db.reset(); // the close-down needs the file to itself
        QTest::keyClick(m.child<QPushButton>("CloseBut"), Qt::Key_F10);
        QVERIFY(closingShown);
        QVERIFY(m.form->hasEnded());
        // The message and backup checks apply only when the data folder is not on a server.
        if (!m.folder.onServer())
            QVERIFY2(m.prompter.messages.empty(), qPrintable(m.prompter.lastMessage()));
        m.db = m.folder.open();
        // After close-down the bill's table column reads "SB".
        QCOMPARE(m.db->scalar(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                                  .arg(SqlName(QStringLiteral("Table"))),
                              {QStringLiteral("26000099")})
                     .toString(),
                 QStringLiteral("SB"));
        QCOMPARE(m.openTimeSheetRows(), 0);
        if (!m.folder.onServer()) {
            // Opens the copy under Backup in the data folder. It holds the bill inserted before
            // close-down.
            auto backup = Database::open(
                ConnectionString::file(m.folder.path() + QStringLiteral("Backup/Vantorel.vtd")));
            QCOMPARE(backup
                         ->scalar(QStringLiteral("SELECT COUNT(*) FROM BillA WHERE BillABillA = ?"),
                                  {QStringLiteral("26000099")})
                         .toInt(),
                     1);
        }
    }

    // The session ends: no closing screen, no question; only the final work, then the end.
    void sessionEndRunsOnlyTheFinalWork() {
        Main m;
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        bool closingShown = false;
        MainScreenOpeners openers;
        openers.dailyClosing = [&closingShown](TFMain&) {
            closingShown = true;
            return true;
        };
        m.form->setOpeners(openers);
        // A session end skips the closing screen and every question. It still checks the user out
        // and ends the program.
        m.form->sessionEnd();
        QVERIFY(!closingShown);
        QVERIFY(m.form->hasEnded());
        QVERIFY(m.prompter.questions.empty());
        QCOMPARE(m.openTimeSheetRows(), 0);
    }

    void closingBeforeCheckInJustEnds() {
        Main m;
        QVERIFY(m.start());
        // Closing before anyone checks in ends at once and writes no time-sheet row.
        QTest::mouseClick(m.child<QPushButton>("CloseBut"), Qt::LeftButton);
        QVERIFY(m.form->hasEnded());
        QCOMPARE(test::CountRows(*m.db, QStringLiteral("TimeInTimeOut")), 0);
    }

    void lastDayOfTheMonthNotice_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("left");
        // The notice slides to x 340 on the month's last day. On other days it stays parked at x
        // 800.
        QTest::newRow("31 March") << QDate(2026, 3, 31) << 340;
        QTest::newRow("30 March") << QDate(2026, 3, 30) << 800;
    }
    void lastDayOfTheMonthNotice() {
        QFETCH(QDate, today);
        QFETCH(int, left);
        Main m;
        // The clock is moved before start so the notice check sees the chosen day.
        m.clock.set(QDateTime(today, QTime(12, 0)));
        QVERIFY(m.start());
        m.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QCOMPARE(m.child<PopupPanel>("LastDayOfMonth")->x(), left);
    }

    void launcherAndLocationsAreWritten() {
        QTemporaryDir apps;
        // The options give the executable path and the folder where the launcher file is written.
        Main m(false, MainScreenOptions{QStringLiteral("/opt/vantorel/bin/vantorel"), apps.path()});
        QVERIFY(m.start());
        QFile launcher(apps.filePath(QStringLiteral("vantorel.desktop")));
        QVERIFY(launcher.open(QIODevice::ReadOnly));
        // The launcher's Exec line holds the full executable path.
        QVERIFY(launcher.readAll().contains("\nExec=/opt/vantorel/bin/vantorel\n"));
        // The stored program location is the executable's folder, and the stored data location is
        // the state's data folder.
        QCOMPARE(ReadRegistryValue(RegistryValue::LocationExeFile), QStringLiteral("/opt/vantorel/bin"));
        QCOMPARE(ReadRegistryValue(RegistryValue::LocationProgramData), m.state.dataFolder);
    }
};

QTEST_MAIN(TestTFMain)
#include "test_tfmain.moc"
