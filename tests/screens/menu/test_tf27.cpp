/*
 * Tests the speed code screen TF27 on three seeded items: Tiger with code BT1, and Tuborg and its
 * starred copy without one. Opening makes a menu backup. ContinueBut opens the code editor on the
 * first item lacking a code, and typed codes are checked on Return. Codes reach the database only
 * when Done is confirmed.
 */
#include "MenuScreenFixture.h"
#include "menu/SpeedCodes.h"
#include "screens/menu/TF27.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

struct Screen : test::MenuScreen<TF27> {
    Screen() {
        addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                QStringLiteral("BT1"));
        addItem(QStringLiteral("Tuborg"), QStringLiteral("Beer"), QStringLiteral("Lager"));
        addItem(QStringLiteral("Tuborg*"), QStringLiteral("Beer"), QStringLiteral("Lager"));
    }
    // Replaces the editor text and presses Return, which runs the check on the typed code.
    void typeCode(const QString& code) {
        QLineEdit* e = form->codeEditor();
        e->selectAll();
        QTest::keyClicks(e, code);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Returns the third column header, which tells whether the codes are still generated or final.
    QString header() { return child<QTreeWidget>(QStringLiteral("CodeList"))->headerItem()->text(2); }
};

} // namespace

class TestTF27 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void continueOpensTheFirstItemWithoutCode() {
        Screen s;
        s.open();
        QVERIFY(MenuBackupExists(s.state.dataFolder));
        s.click(QStringLiteral("ContinueBut"));
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QVERIFY(s.form->codeEditor()->isVisible());
        // The editor offers BT2, since BT1 is already held by Tiger.
        QCOMPARE(s.form->codeEditor()->text(), QStringLiteral("BT2"));
        QCOMPARE(s.header(), QStringLiteral("Generated Speedcode"));
    }

    void handEditsAreCheckedAndWrittenOnYes() {
        Screen s;
        s.open();
        s.click(QStringLiteral("ContinueBut"));
        // Lower case is upper-cased before the check. BT12 is refused and the editor stays open,
        // and BT1, which Tiger holds, is refused as well.
        s.typeCode(QStringLiteral("bt12"));
        QVERIFY(s.prompter.lastMessage().startsWith(
            QStringLiteral("Speedcode 'BT12' ends in more then one number.")));
        QVERIFY(s.form->codeEditor()->isVisible());
        s.typeCode(QStringLiteral("BT1"));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("   Edit Speedcode"));
        // BTA2 is accepted and closes the editor, yet nothing is stored until Done gets a Yes.
        // That Yes writes the code to Tuborg and Tuborg* and leaves Tiger's code alone.
        s.typeCode(QStringLiteral("BTA2"));
        QVERIFY(!s.form->codeEditor()->isVisible());
        QCOMPARE(s.header(), QStringLiteral("     Final        Speedcode"));
        QVERIFY(s.item(QStringLiteral("Tuborg"))->code.isEmpty());
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(s.item(QStringLiteral("Tuborg"))->code, QStringLiteral("BTA2"));
        QCOMPARE(s.item(QStringLiteral("Tuborg*"))->code, QStringLiteral("BTA2"));
        QCOMPARE(s.item(QStringLiteral("Tiger"))->code, QStringLiteral("BT1"));
    }

    void noAfterAHandEditAsksBeforeDiscarding() {
        Screen s;
        s.open();
        s.click(QStringLiteral("ContinueBut"));
        s.typeCode(QStringLiteral("BTA2"));
        // After a hand edit, No to saving brings a second question. No again keeps the screen
        // open, while Yes leaves without writing.
        s.prompter.answers = {Answer::No, Answer::No};
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(s.prompter.questions.size(), size_t(2));
        QCOMPARE(s.prompter.questions[1].text, QStringLiteral("Click [Yes] to exit without saving.  "));
        QVERIFY(s.form->isVisible());
        s.prompter.answers = {Answer::No, Answer::Yes};
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(s.item(QStringLiteral("Tuborg"))->code.isEmpty());
    }

    void touchModeSendsTheUserBack() {
        Screen s;
        // In touch mode, Continue only shows a message telling the user to come back after
        // switching to keyboard input.
        s.state.settings.touchMode = true;
        s.open();
        s.click(QStringLiteral("ContinueBut"));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral(
                     "Vantorel is currently setup to use Touchscreen.\r\rPlease come back to this utility "
                     "whenever you switch to keyboard input.  "));
    }

    void recoverFromBackupReversesWrittenCodes() {
        Screen s;
        s.open();
        s.click(QStringLiteral("ContinueBut"));
        s.typeCode(QStringLiteral("BTA2"));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(s.item(QStringLiteral("Tuborg"))->code, QStringLiteral("BTA2"));
        s.prompter.questions.clear();
        s.open(); // the backup of the first opening is kept
        s.prompter.answers = {Answer::Yes};
        // RestoreBut, once confirmed, brings back the backup taken before the code was written,
        // which clears Tuborg's code again.
        s.click(QStringLiteral("RestoreBut"));
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("   Restore Database"));
        QVERIFY(s.item(QStringLiteral("Tuborg"))->code.isEmpty());
    }
};

QTEST_MAIN(TestTF27)
#include "test_tf27.moc"
