/*
 * Tests the TF37 network screen for a workstation whose data folder is an embedded database file,
 * with a second temporary folder used as another location to connect to. Typing a location and
 * pressing OK either reports "Not connected!" or accepts the folder and reveals WorkBut. copyClick
 * then shows a TFMYN dialog, which a ModalDriver answers; a staged copy triggers the restart
 * callback, counted here.
 */
#include "../settings/SettingsScreenFixture.h"
#include "data/DatabaseCopy.h"
#include "screens/maintenance/TF37.h"
#include "screens/maintenance/TFMYN.h"
#include "startup/StagedDatabase.h"
#include "support/ModalDriver.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace vantorel;

namespace {

// The network screen of a workstation whose data folder is a file; "other" stands for another computer's
// folder mounted here.
struct Screen {
    test::ConfigFolder config;
    test::TempDataFolder folder{false, test::TempDataFolder::Engine::EmbeddedFile};
    test::TempDataFolder other{true, test::TempDataFolder::Engine::EmbeddedFile};
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(11, 0))};
    // Counts calls to the restart callback set in the constructor.
    int restarts = 0;
    std::unique_ptr<TF37> form;

    Screen() {
        state.dataFolder = folder.path();
        form = std::make_unique<TF37>(state, prompter, clock);
        form->setRestart([this] { ++restarts; });
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
    }
    template <typename T> T* child(const QString& name) { return form->control<T>(name); }
    // The text is typed key by key into LocationEdit, so the screen reacts as it does to user
    // input; the label then reads "Edit Connection:".
    void type(const QString& text) {
        auto* e = child<QLineEdit>(QStringLiteral("LocationEdit"));
        e->clear();
        QTest::keyClicks(e, text);
    }
};

} // namespace

class TestTF37 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty folder on the network option is refused with one beep, shows "Not connected!" and
    // keeps WorkBut hidden.
    void aFolderWithoutDatabaseIsNotConnected() {
        Screen s;
        QCOMPARE(s.form->locationText(), s.state.dataFolder);
        s.child<QRadioButton>(QStringLiteral("LanRadio"))->click();
        QTemporaryDir empty;
        s.type(empty.path());
        QCOMPARE(s.child<QLabel>(QStringLiteral("LocationLab"))->text(), QStringLiteral("Edit Connection:"));
        s.form->okClick();
        QCOMPARE(s.form->locationText(), QStringLiteral("Not connected!"));
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
        QVERIFY(s.child<QPushButton>(QStringLiteral("WorkBut"))->isHidden());
    }

    // The other folder holds a database, so it is accepted and WorkBut appears, while CopyBut
    // stays hidden for a local folder.
    void aFolderWithADatabaseIsOfferedAndCopiedForTheNextStart() {
        Screen s;
        s.child<QRadioButton>(QStringLiteral("LanRadio"))->click();
        s.type(s.other.path());
        s.form->okClick();
        QCOMPARE(s.form->locationText(), s.other.path());
        QVERIFY(!s.child<QPushButton>(QStringLiteral("WorkBut"))->isHidden());
        // A folder on this computer's own disk is no network folder: nothing to copy from the network.
        QVERIFY(s.child<QPushButton>(QStringLiteral("CopyBut"))->isHidden());

        test::ModalDriver driver;
        // Quit in the dialog stages nothing.
        driver.whenOpen<TFMYN>(
            [](TFMYN* d) { d->canvas()->findChild<QPushButton*>(QStringLiteral("QuitBut"))->click(); });
        s.form->copyClick();
        QCOMPARE(driver.ran(), 1);
        QVERIFY(!DatabaseCopyStaged(s.state.dataFolder));

        // Backup plus Yes stages a copy for the own data folder, restarts once and shows the own
        // folder again.
        driver.whenOpen<TFMYN>(
            [](TFMYN* d) { d->canvas()->findChild<QPushButton*>(QStringLiteral("BackupBut"))->click(); });
        s.prompter.answers = {Prompter::Answer::Yes};
        s.form->copyClick();
        QVERIFY(DatabaseCopyStaged(s.state.dataFolder));
        QCOMPARE(s.restarts, 1);
        QCOMPARE(s.form->locationText(), s.state.dataFolder);
    }
};

QTEST_MAIN(TestTF37)
#include "test_tf37.moc"
