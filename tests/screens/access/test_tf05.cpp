/*
 * Exercises the rights screen TF05 as the owner over a fresh demo data folder, moving entries
 * between its available and granted lists with the >, >>, < and << buttons and reading back what
 * Save wrote. Screen gives TF05 no database handle, only the state holding the folder path, so its
 * own db serves just to check FunctionAccess, Pswd and Events afterwards. Users are chosen through
 * the combo box as a user would, and unsaved changes must block both a change of user and leaving
 * the screen.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "screens/access/TF05.h"
#include "support/AccessRows.h"
#include "support/PrivateHome.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// The rights screen over the demo business (owner "Owner" 1234, Tom 2345, Anna 3456), opened by the owner.
struct Screen {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    test::ScriptedPrompter prompter;
    std::unique_ptr<TF05> form;

    Screen() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        // TF05 is handed state, clock and prompter only, so dataFolder must be set first for it to
        // find the data.
        form = std::make_unique<TF05>(state, clock, prompter);
        form->showOnScreen();
        QCoreApplication::processEvents();
    }
    QStringList items(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void pick(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("%s not listed", qPrintable(text));
        list->setCurrentItem(found.first());
    }
    // Setting the text alone doesn't emit textActivated, which Qt only sends for a user's choice,
    // so it is emitted here to act as one.
    void selectUser(const QString& name) {
        QComboBox* box = form->userBox();
        box->setCurrentText(name);
        emit box->textActivated(name);
    }
    // Buttons are found by caption, such as ">" or "Save", not by object name.
    void click(const char* caption) {
        QTest::mouseClick(form->button(QString::fromLatin1(caption)), Qt::LeftButton);
    }
    // Looks up the user's AutoNum, which FunctionAccess stores as UserID, then sorts the codes so
    // a test can compare them regardless of row order.
    QStringList codes(const QString& user) {
        const QString number =
            db->scalar(QStringLiteral("SELECT AutoNum FROM Pswd WHERE UserName = ?"), {user}).toString();
        QStringList out;
        for (const Row& r : db->query(QStringLiteral("SELECT %1 FROM FunctionAccess WHERE UserID = ?")
                                          .arg(SqlName(QStringLiteral("Code"))),
                                      {number}))
            out << r.text(QStringLiteral("Code"));
        out.sort();
        return out;
    }
};

} // namespace

class TestTF05 : public QObject {
    Q_OBJECT
    test::PrivateHome home; // before anything reads the computer's stored values
private Q_SLOTS:

    // The owner holds every right, so the available list is empty and only < is enabled; Save
    // waits for a change.
    void opensOnTheOwner() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Authorization"));
        QCOMPARE(s.form->userBox()->currentText(), QStringLiteral("Owner"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("TotalUsers"))->text(),
                 QStringLiteral("Total users: 3"));
        QCOMPARE(s.form->availableList()->count(), 0); // the owner holds every right
        QVERIFY(!s.form->button(QStringLiteral(">"))->isEnabled());
        QVERIFY(!s.form->button(QStringLiteral(">>"))->isEnabled());
        QVERIFY(s.form->button(QStringLiteral("<"))->isEnabled());
        QVERIFY(!s.form->button(QStringLiteral("Save"))->isEnabled());
        QVERIFY(s.prompter.messages.empty());
    }

    // Each refused removal, one by < and one by <<, logs its own attempt event, while the owner's
    // rights and the disabled Save stay as they were.
    void removingARightFromTheOwnerIsRefusedAndLogged() {
        Screen s;
        s.pick(s.form->grantedList(), QStringLiteral("Events"));
        s.click("<");
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral(
                     "Access for this user has been protected!     \nYou can add functions but NOT delete."));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  Function not available"));
        QCOMPARE(s.prompter.messages.back().icon, Prompter::Icon::Information);
        QVERIFY(s.items(s.form->grantedList()).contains(QStringLiteral("Events")));
        s.click("<<");
        QCOMPARE(test::EventTexts(*s.db),
                 (QStringList{QStringLiteral("Authori - Attempt to change owner settings."),
                              QStringLiteral("Authori - Attempt to change owner settings.")}));
        QVERIFY(!s.form->button(QStringLiteral("Save"))->isEnabled());
        QVERIFY(s.codes(QStringLiteral("Owner")).contains(QStringLiteral("TF12")));
    }

    // Anna starts with three rights; one is added and one removed before saving, which leaves
    // three codes and one save event.
    void rightsAreGrantedAndSaved() {
        Screen s;
        s.selectUser(QStringLiteral("Anna"));
        QCOMPARE(s.items(s.form->grantedList()),
                 (QStringList{QStringLiteral("Billing Access to Billing"),
                              QStringLiteral("Billing Cash Drawer"), QStringLiteral("Report Sales Today")}));
        s.pick(s.form->availableList(), QStringLiteral("Events"));
        s.click(">");
        s.pick(s.form->grantedList(), QStringLiteral("Billing Cash Drawer"));
        s.click("<");
        QVERIFY(s.form->button(QStringLiteral("Save"))->isEnabled());
        QVERIFY(s.items(s.form->availableList()).contains(QStringLiteral("Billing Cash Drawer")));
        // Unsaved: another user cannot be chosen and the screen cannot be left.
        s.selectUser(QStringLiteral("Tom"));
        // The box is put back to Anna and the save reminder is shown instead of switching.
        QCOMPARE(s.form->userBox()->currentText(), QStringLiteral("Anna"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please save the changes you have made!"));
        QTest::mouseClick(s.form->button(QStringLiteral("Done")), Qt::LeftButton);
        QVERIFY(s.form->isVisible());
        s.click("Save");
        QCOMPARE(s.codes(QStringLiteral("Anna")),
                 (QStringList{QStringLiteral("TF02"), QStringLiteral("TF12"), QStringLiteral("TR15")}));
        QCOMPARE(test::EventTexts(*s.db),
                 QStringList{QStringLiteral("Utility Access - Authorization Saved for User = Anna")});
        QVERIFY(!s.form->button(QStringLiteral("Save"))->isEnabled());
        // Once saved, the user can be changed and Done closes the screen.
        s.selectUser(QStringLiteral("Tom"));
        QCOMPARE(s.form->userBox()->currentText(), QStringLiteral("Tom"));
        QTest::mouseClick(s.form->button(QStringLiteral("Done")), Qt::LeftButton);
        QVERIFY(!s.form->isVisible());
    }

    // None of these keys may change the chosen user; the text is compared with what it was before.
    void userBoxIgnoresMovementKeys() {
        Screen s;
        const QString before = s.form->userBox()->currentText();
        for (Qt::Key k :
             {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Delete})
            QTest::keyClick(s.form->userBox(), k);
        QCOMPARE(s.form->userBox()->currentText(), before);
    }
};

QTEST_MAIN(TestTF05)
#include "test_tf05.moc"
