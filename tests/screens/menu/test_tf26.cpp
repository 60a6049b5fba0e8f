/*
 * Tests the menu group screen TF26, where the unallocated items of a main group are moved into
 * menu groups. Each test seeds items through the MenuScreen helper, where an item added without a
 * menu group starts unallocated. It then opens the screen and works its lists by selecting rows
 * and clicking buttons. Results are read from the list texts, the prompter record and the stored
 * rows. Starred copies are left out of the lists but receive the same group when Done writes.
 */
#include "MenuScreenFixture.h"
#include "screens/menu/TF26.h"
#include "screens/menu/UndoGroupsDialog.h"
#include "support/ModalDriver.h"
#include "ui/GradientPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

struct Screen : test::MenuScreen<TF26> {
    QListWidget* list(const QString& name) { return child<QListWidget>(name); }
    // Returns the text of every row in the named list, in display order.
    QStringList texts(const QString& name) {
        QStringList t;
        for (int i = 0; i < list(name)->count(); ++i)
            t << list(name)->item(i)->text();
        return t;
    }
    // Selects every row of the named list by setting each item's selection directly.
    void selectAll(const QString& name) {
        for (int i = 0; i < list(name)->count(); ++i)
            list(name)->item(i)->setSelected(true);
    }
};

} // namespace

class TestTF26 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Food is the only main group with an unallocated item, so the opening message names it and
    // the screen shows Food's items. Steak* is neither listed nor counted.
    void opensOnTheFirstGroupWithUnallocatedItems() {
        Screen s;
        s.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"), QStringLiteral("Softdrinks"));
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        s.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"));
        s.open();
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.messages[0].text,
                 QStringLiteral(
                     "The followig Main Groups contain Menu Items  \rthat have not been allocated to Menu "
                     "Groups!\r\rFood\rPlease click each of these Main Goups\rto allocate Menu Items. "));
        QCOMPARE(s.texts(QStringLiteral("MainGroupList")),
                 (QStringList{QStringLiteral("Drinks"), QStringLiteral("Food")}));
        QCOMPARE(s.texts(QStringLiteral("UnallocatedList")), QStringList{QStringLiteral("Steak")});
        QCOMPARE(s.child<QLabel>(QStringLiteral("UnallocatedLab"))->text(),
                 QStringLiteral("Non Allocated Menu Items (1)"));
    }

    // With every item already in a menu group, the screen only reports that nothing needs doing.
    void allNothingToDo() {
        Screen s;
        s.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"), QStringLiteral("Softdrinks"));
        s.open();
        QCOMPARE(
            s.prompter.lastMessage(),
            QStringLiteral("All Menu Items have been allocated to Menu Groups.  \r\rNo action required!"));
    }

    void createAllocateUndoAndWrite() {
        Screen s;
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        s.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"));
        s.addItem(QStringLiteral("Soup"), QStringLiteral("Food"));
        s.open();
        s.form->setOpenedFromItemScreen(true);
        // A new group name is capitalised, and NewGroupBut turns into Undo.
        s.type(QStringLiteral("NewGroupEdit"), QStringLiteral("beef"));
        s.click(QStringLiteral("NewGroupBut"));
        QCOMPARE(s.texts(QStringLiteral("MenuGroupList")), QStringList{QStringLiteral("Beef")});
        QCOMPARE(s.child<QPushButton>(QStringLiteral("NewGroupBut"))->text(), QStringLiteral("Undo"));
        s.list(QStringLiteral("UnallocatedList"))->item(1)->setSelected(true); // Steak
        s.click(QStringLiteral("AllocateBut"));
        QCOMPARE(s.texts(QStringLiteral("AllocatedList")), QStringList{QStringLiteral("Steak")});
        QCOMPARE(s.texts(QStringLiteral("UnallocatedList")), QStringList{QStringLiteral("Soup")});

        // The last item taken out: the group goes.
        s.selectAll(QStringLiteral("AllocatedList"));
        s.click(QStringLiteral("UnallocateBut"));
        QVERIFY(s.texts(QStringLiteral("MenuGroupList")).isEmpty());

        // 'Others' becomes the main group name followed by 'Other'.
        s.type(QStringLiteral("NewGroupEdit"), QStringLiteral("Others"));
        s.click(QStringLiteral("NewGroupBut"));
        QCOMPARE(s.texts(QStringLiteral("MenuGroupList")), QStringList{QStringLiteral("Food Other")});
        // Once no unallocated item remains, the new group field is hidden. Done then writes the
        // group to Steak, to its starred copy and to Soup.
        s.selectAll(QStringLiteral("UnallocatedList"));
        s.click(QStringLiteral("AllocateBut"));
        QVERIFY(!s.child<QWidget>(QStringLiteral("NewGroupEdit"))->isVisible());
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(s.item(QStringLiteral("Steak"))->menuGroup, QStringLiteral("Food Other"));
        QCOMPARE(s.item(QStringLiteral("Steak*"))->menuGroup, QStringLiteral("Food Other"));
        QCOMPARE(s.item(QStringLiteral("Soup"))->menuGroup, QStringLiteral("Food Other"));
    }

    void selectingWithoutAGroupIsPointedOut() {
        Screen s;
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        s.open();
        s.selectAll(QStringLiteral("UnallocatedList"));
        s.click(QStringLiteral("AllocateBut"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Select or create a Menu Group first!  "));
        QVERIFY(s.item(QStringLiteral("Steak"))->menuGroup.isEmpty());
    }

    void abcAndUndoAll() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"));
        s.addItem(QStringLiteral("Asahi"), QStringLiteral("Beer"));
        s.open();
        // After a Yes, the ABC suggestion creates one group per initial letter, named after the
        // main group with that letter in brackets.
        auto* suggestions = s.child<QComboBox>(QStringLiteral("SuggestionBox"));
        QCOMPARE(suggestions->currentText(), QStringLiteral("Brands"));
        suggestions->setCurrentIndex(suggestions->findText(QStringLiteral("ABC")));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("NewGroupBut"));
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("   Menu Groups ABC"));
        QCOMPARE(s.texts(QStringLiteral("MenuGroupList")),
                 (QStringList{QStringLiteral("Beer (a)"), QStringLiteral("Beer (t)")}));
        s.list(QStringLiteral("MenuGroupList"))->setCurrentRow(0);
        test::ModalDriver driver;
        // The undo dialog's AllBut removes every created group, which returns both items to the
        // unallocated list.
        driver.whenOpen<UndoGroupsDialog>([](UndoGroupsDialog* d) {
            QTest::mouseClick(d->canvas()->findChild<QPushButton*>(QStringLiteral("AllBut")), Qt::LeftButton);
        });
        s.click(QStringLiteral("UndoGroupsBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(s.texts(QStringLiteral("MenuGroupList")).isEmpty());
        QCOMPARE(s.texts(QStringLiteral("UnallocatedList")).size(), 2);
    }

    void doneOnItsOwnWarnsAndExitDeletesTheRest() {
        Screen s;
        s.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"), QStringLiteral("Softdrinks"),
                  QStringLiteral("DC1"));
        s.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        s.open();
        // Done with Steak still unallocated opens the warning panel with the speed code step
        // disabled. ExitBut, once confirmed, deletes the unallocated item, while the allocated
        // Cola stays.
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(s.child<QWidget>(QStringLiteral("WarningPanel"))->x() < 800);
        QVERIFY(!s.child<QPushButton>(QStringLiteral("SpeedcodeBut"))->isEnabled());
        QVERIFY(s.child<QLabel>(QStringLiteral("WarningLab"))
                    ->text()
                    .contains(QStringLiteral("      1 Menu Items without Menu Group")));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("ExitBut"));
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral("Deleting non-allocated Menu Items!  \r\rSteak\rContinue?"));
        QVERIFY(!s.item(QStringLiteral("Steak")));
        QVERIFY(s.item(QStringLiteral("Cola")));
    }

    void movingToAnotherMainGroupAsks() {
        Screen s;
        s.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"), QStringLiteral("Softdrinks"));
        s.addItem(QStringLiteral("Lemonade"), QStringLiteral("Food"));
        s.open();
        s.selectAll(QStringLiteral("UnallocatedList"));
        s.prompter.answers = {Answer::Yes};
        // The move question shows the target name upper-cased. Lemonade then appears as
        // unallocated under Drinks, while Cola is already in Softdrinks.
        s.form->moveSelectedToMainGroup(QStringLiteral("Drinks"));
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral("Confirm to move selected item(s) to the Main Group DRINKS?  "));
        s.form->selectMainGroup(QStringLiteral("Drinks"));
        QCOMPARE(s.texts(QStringLiteral("UnallocatedList")), QStringList{QStringLiteral("Lemonade")});
    }
};

QTEST_MAIN(TestTF26)
#include "test_tf26.moc"
