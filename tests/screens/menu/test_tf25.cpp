/*
 * Tests the menu item screen TF25 end to end. Items and sales are seeded into the test database,
 * the screen is opened with the keyboard question answered, and each test drives panels, edits and
 * buttons before checking the prompter's record and the stored rows. Starred copies are kept out
 * of the item list, as the first test shows. Nested modal screens (TF27 speed codes, the item list
 * dialog and its preview) are handled by a ModalDriver, whose callbacks run when each dialog opens
 * and whose ran() counts the callbacks that fired.
 */
#include "MenuScreenFixture.h"
#include "billing/MenuItems.h"
#include "data/SqlNames.h"
#include "menu/ItemActions.h"
#include "screens/menu/ItemListDialog.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
#include "screens/preview/PreviewWindow.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

struct Screen : test::MenuScreen<TF25> {
    // Keyboard mode confirmed on opening, the warning panel dismissed.
    void openConfirmed() {
        prompter.answers = {Answer::Yes};
        open();
        // Opening asks exactly one question, the keyboard check. It is cleared afterwards so later
        // checks count only the test's own questions.
        QCOMPARE(prompter.questions.size(), size_t(1));
        QCOMPARE(prompter.questions[0].text, QStringLiteral("Are you using KEYBOARD for menu selection?   "));
        click(QStringLiteral("IntroOkBut"));
        prompter.questions.clear();
    }
    QStringList listed() {
        QStringList names;
        auto* list = child<QTreeWidget>(QStringLiteral("ItemList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }
    QString label(const QString& name) { return child<QLabel>(name)->text(); }
    // A sliding panel counts as shown when its left edge lies left of x = 800; a hidden panel sits
    // further right.
    bool panelOpen(const QString& name) { return child<QWidget>(name)->x() < 800; }
    // Records a one-unit sale of the item at the given time as a BillB row. The item column name
    // comes from SqlName, and the bill numbers are fixed values.
    void sell(const QString& name, const QDateTime& at) {
        db->exec(QStringLiteral("INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, OrderDate) VALUES "
                                "(?, ?, ?, ?, ?)")
                     .arg(SqlName(QStringLiteral("Item"))),
                 {QStringLiteral("26000001"), QStringLiteral("01"), name, 1.0, at});
    }
};

} // namespace

class TestTF25 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The intro panel is up on opening and keeps AddBut disabled until IntroOkBut is pressed.
    void opensWithListsAndTheWarningPanel() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"), "10", "4");
        s.addItem(QStringLiteral("Tiger*"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.prompter.answers = {Answer::Yes};
        s.open();
        QVERIFY(s.panelOpen(QStringLiteral("IntroPanel")));
        QVERIFY(!s.child<QPushButton>(QStringLiteral("AddBut"))->isEnabled());
        s.click(QStringLiteral("IntroOkBut"));
        QVERIFY(s.child<QPushButton>(QStringLiteral("AddBut"))->isEnabled());
        // Tiger* is seeded but is kept out of both the list and the count.
        QCOMPARE(s.listed(), QStringList{QStringLiteral("Tiger")});
        QCOMPARE(s.label(QStringLiteral("CurrentLab")), QStringLiteral("Current Menu Items (1)"));
        QCOMPARE(s.label(QStringLiteral("DeletedLab")), QStringLiteral("Deleted Menu Items (0)"));
        // With no deleted items, the reactivate button stays hidden.
        QVERIFY(!s.child<QPushButton>(QStringLiteral("ActivateItemBut"))->isVisible());
        // 7 of 20 cost: 65 %
        QCOMPARE(s.label(QStringLiteral("GrossMarginLab")), QStringLiteral("Gross Margin 65.0%"));
    }

    void addingByTypingRecomputesTheMarginAndSaves() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        s.click(QStringLiteral("AddBut"));
        QVERIFY(s.panelOpen(QStringLiteral("EntryPanel")));
        s.type(QStringLiteral("NameEdit"), QStringLiteral("heineken"));
        s.type(QStringLiteral("PriceEdit"), QStringLiteral("12"));
        // With a price but no cost yet, the margin reads 100.0%.
        QCOMPARE(s.label(QStringLiteral("MarginLab")), QStringLiteral("Margin 100.0%"));
        // Return formats the price and fills the cost with 3.96, which is 33% of 12. That gives
        // (12 - 3.96) / 12 = 67.0%.
        QTest::keyClick(s.edit(QStringLiteral("PriceEdit")), Qt::Key_Return);
        QCOMPARE(s.edit(QStringLiteral("PriceEdit"))->text(), QStringLiteral("12.00"));
        QCOMPARE(s.edit(QStringLiteral("CostEdit"))->text(), QStringLiteral("3.96"));
        QCOMPARE(s.label(QStringLiteral("MarginLab")), QStringLiteral("Margin 67.0%"));
        s.edit(QStringLiteral("CostEdit"))->selectAll();
        QTest::keyClicks(s.edit(QStringLiteral("CostEdit")), QStringLiteral("4"));
        // A typed cost of 4 gives (12 - 4) / 12 = 66.7%.
        QCOMPARE(s.label(QStringLiteral("MarginLab")), QStringLiteral("Margin 66.7%"));
        auto* group = s.child<QComboBox>(QStringLiteral("GroupBox"));
        // The group combo starts on its placeholder and has to be set before saving.
        QCOMPARE(group->currentText(), QStringLiteral("Please select"));
        group->setCurrentIndex(group->findText(QStringLiteral("Beer")));
        s.prompter.answers = {Answer::Yes};
        // Saving asks one question, captioned with the name capitalised. It then closes the entry
        // panel, lists the new item in sorted order and selects it. The stored code is generated
        // as tm1, and the typed cost of 4 is kept.
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.prompter.questions.size(), size_t(1));
        QCOMPARE(s.prompter.questions[0].caption, QStringLiteral("Heineken"));
        QVERIFY(!s.panelOpen(QStringLiteral("EntryPanel")));
        QCOMPARE(s.listed(), (QStringList{QStringLiteral("Heineken"), QStringLiteral("Tiger")}));
        QCOMPARE(s.form->selectedItem(), QStringLiteral("Heineken"));
        const auto row = s.item(QStringLiteral("Heineken"));
        QCOMPARE(row->cost.toPlainString(2), QStringLiteral("4.00"));
        QCOMPARE(row->code, QStringLiteral("tm1"));
    }

    // Typing an apostrophe drops that character and shows a message. Typing misc then clears the
    // whole field with an 'Item not allowed' message.
    void nameRulesWhileTyping() {
        Screen s;
        s.openConfirmed();
        s.click(QStringLiteral("AddBut"));
        s.type(QStringLiteral("NameEdit"), QStringLiteral("Chef's"));
        QCOMPARE(s.edit(QStringLiteral("NameEdit"))->text(), QStringLiteral("Chefs"));
        QCOMPARE(s.prompter.messages.at(0).caption, QStringLiteral("Character not allowed"));
        s.edit(QStringLiteral("NameEdit"))->clear();
        s.type(QStringLiteral("NameEdit"), QStringLiteral("misc"));
        QCOMPARE(s.edit(QStringLiteral("NameEdit"))->text(), QString());
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("   Item not allowed"));
    }

    void typingAnExistingNameOffersToEditIt() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        s.click(QStringLiteral("AddBut"));
        // An existing name typed in another case is caught when focus leaves the name field.
        // Answering Yes switches the panel to editing the stored row, with its own spelling and
        // price.
        s.type(QStringLiteral("NameEdit"), QStringLiteral("TIGER"));
        s.prompter.answers = {Answer::Yes};
        s.edit(QStringLiteral("PriceEdit"))->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(s.prompter.questions.size(), size_t(1));
        QCOMPARE(s.prompter.questions[0].caption, QStringLiteral("  Add Menu Item"));
        QCOMPARE(s.child<QLabel>(QStringLiteral("EntryHeadingLab"))->text(),
                 QStringLiteral("Edit Menu Item"));
        QCOMPARE(s.edit(QStringLiteral("NameEdit"))->text(), QStringLiteral("Tiger"));
        QCOMPARE(s.edit(QStringLiteral("PriceEdit"))->text(), QStringLiteral("10.00"));
    }

    void editingAnItemSoldTodayLocksItsName() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        // A sale ten minutes before the test clock's now counts as today's, so the name is locked
        // and a warning is shown. The price can still be changed.
        s.sell(QStringLiteral("Tiger"), s.clock.now().addSecs(-600));
        s.openConfirmed();
        s.form->selectItem(QStringLiteral("Tiger"));
        s.click(QStringLiteral("EditBut"));
        QVERIFY(s.edit(QStringLiteral("NameEdit"))->isReadOnly());
        QVERIFY(s.prompter.lastMessage().startsWith(QStringLiteral("The Database shows TODAY's sales")));
        auto* price = s.edit(QStringLiteral("PriceEdit"));
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("11.50"));
        // Changing the price reveals ResetBut.
        QVERIFY(s.child<QPushButton>(QStringLiteral("ResetBut"))->isVisible());
        // Saving this edit asks no question, and the new price is stored.
        s.click(QStringLiteral("SaveBut"));
        QVERIFY(s.prompter.questions.empty());
        QCOMPARE(s.item(QStringLiteral("Tiger"))->price.toPlainString(2), QStringLiteral("11.50"));
    }

    void editAndDeleteNeedASelection() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        // Edit without a selection shows a message. Delete does the same under its own caption.
        s.click(QStringLiteral("EditBut"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please select a Menu Item first.   "));
        s.click(QStringLiteral("DeleteBut"));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  Delete Menu Item"));
    }

    void deletingMovesTheItemAndReactivationBringsItBack() {
        Screen s;
        s.addItem(QStringLiteral("Asahi"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BA1"));
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        // A sale five days ago is not today's, so the delete goes ahead once it is confirmed.
        s.sell(QStringLiteral("Tiger"), s.clock.now().addDays(-5));
        s.openConfirmed();
        s.form->selectItem(QStringLiteral("Tiger"));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("DeleteBut"));
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("     Delete Tiger"));
        QCOMPARE(s.listed(), QStringList{QStringLiteral("Asahi")});
        // After the delete, the selection moves to the remaining item and the deleted list gains
        // one entry.
        QCOMPARE(s.form->selectedItem(), QStringLiteral("Asahi"));
        QCOMPARE(s.label(QStringLiteral("DeletedLab")), QStringLiteral("Deleted Menu Items (1)"));
        QVERIFY(s.child<QPushButton>(QStringLiteral("ActivateItemBut"))->isVisible());

        // Reactivating opens the entry panel with the name read-only and the group combo hidden.
        // ActivateBut then puts the item back in the current list with its deleted flag cleared.
        s.child<QListWidget>(QStringLiteral("DeletedList"))->setCurrentRow(0);
        s.click(QStringLiteral("ActivateItemBut"));
        QVERIFY(s.edit(QStringLiteral("NameEdit"))->isReadOnly());
        QVERIFY(!s.child<QComboBox>(QStringLiteral("GroupBox"))->isVisible());
        s.click(QStringLiteral("ActivateBut"));
        QCOMPARE(s.listed(), (QStringList{QStringLiteral("Asahi"), QStringLiteral("Tiger")}));
        QVERIFY(!s.item(QStringLiteral("Tiger"))->deleted);
    }

    void searchFiltersAndEscapeRestores() {
        Screen s;
        s.addItem(QStringLiteral("Asahi"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BA1"));
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        // The search matches inside names, so 'ige' keeps only Tiger; Escape brings back the full
        // list.
        s.type(QStringLiteral("SearchEdit"), QStringLiteral("ige"));
        QCOMPARE(s.listed(), QStringList{QStringLiteral("Tiger")});
        QTest::keyClick(s.edit(QStringLiteral("SearchEdit")), Qt::Key_Escape);
        QCOMPARE(s.listed().size(), 2);
    }

    void doneWithAMissingCodeShowsTheSpeedcodeButton() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        // Asahi has no speed code, so Done opens the warning panel, counts Asahi among the items
        // without a speed code and offers the Speedcode step. BackBut closes the panel again.
        s.addItem(QStringLiteral("Asahi"), QStringLiteral("Beer"), QStringLiteral("Lager"));
        s.openConfirmed();
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(s.panelOpen(QStringLiteral("WarningPanel")));
        QCOMPARE(s.child<QPushButton>(QStringLiteral("WarningNextBut"))->text(), QStringLiteral("Speedcode"));
        QCOMPARE(s.label(QStringLiteral("WarningHintLab")),
                 QStringLiteral("Please click [Speedcode] to continue."));
        QVERIFY(s.label(QStringLiteral("WarningLab"))
                    .contains(QStringLiteral("      1 Menu Items without Speedcode")));
        s.click(QStringLiteral("BackBut"));
        QVERIFY(!s.panelOpen(QStringLiteral("WarningPanel")));
    }

    // Main group "Tropical" with "Mai Tai": the generated code TM1 stays through "Done" and books the item.
    void generatedTmCodeSurvivesDoneAndIsBooked() {
        Screen s;
        s.addItem(QStringLiteral("Mai Tai"), QStringLiteral("Tropical"), QStringLiteral("Cocktails"));
        s.openConfirmed();
        // The first callback runs inside TF27. Continue with Yes generates TM1 for Mai Tai, Escape
        // leaves the code editor and Done closes TF27. The callback then registers a second one,
        // which rejects the item list dialog offered next.
        test::ModalDriver driver;
        driver.whenOpen<TF27>([&](TF27* codes) {
            s.prompter.answers = {Answer::Yes};
            QTest::mouseClick(codes->control<QPushButton>(QStringLiteral("ContinueBut")), Qt::LeftButton);
            QCOMPARE(codes->table().row(QStringLiteral("Mai Tai"))->finalCode, QStringLiteral("TM1"));
            QTest::keyClick(codes->codeEditor(), Qt::Key_Escape);
            QTest::mouseClick(codes->control<QPushButton>(QStringLiteral("DoneBut")), Qt::LeftButton);
            // With everything allocated the item list is offered before the screen closes.
            driver.whenOpen<ItemListDialog>([](ItemListDialog* list) { list->reject(); }, 1000);
        });
        s.click(QStringLiteral("DoneBut"));
        // WarningNextBut opens TF27. QTRY waits until both callbacks have run and the screen has
        // closed.
        s.click(QStringLiteral("WarningNextBut"));
        QTRY_COMPARE(driver.ran(), 2);
        QTRY_VERIFY(!s.form->isVisible());
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("   Make Speedcode Permanent"));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("All Menu Items have been allocated to Main and Menu Groups.  "
                                "\rSpeedcode exists for all Menu Items.\r\rVantorel is "
                                "configured to run under Keyboard input.  "));
        QCOMPARE(s.item(QStringLiteral("Mai Tai"))->code, QStringLiteral("TM1"));

        // "Done" again leaves the code alone, and billing books the item by it.
        FinishItems(*s.db, true);
        QCOMPARE(s.item(QStringLiteral("Mai Tai"))->code, QStringLiteral("TM1"));
        // Loading the menu and searching by TM1 finds exactly one item, Mai Tai.
        const auto found = FindBySpeedCode(LoadMenu(*s.db), QStringLiteral("TM1"), false);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found[0].name, QStringLiteral("Mai Tai"));
    }

    void itemListPreviewsTheTemplate() {
        Screen s;
        s.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        s.openConfirmed();
        // The callbacks chain together. Accepting the item list opens the preview, which is
        // searched for Tiger and then rejected. The item list then reopens and is rejected too, so
        // ran() reaches 3 and no message is shown.
        test::ModalDriver driver;
        int found = 0;
        driver.whenOpen<ItemListDialog>([&](ItemListDialog* d) {
            driver.whenOpen<PreviewWindow>([&](PreviewWindow* preview) {
                found = preview->findNext(QStringLiteral("Tiger")) ? 1 : 0;
                preview->reject();
                driver.whenOpen<ItemListDialog>([](ItemListDialog* again) { again->reject(); });
            });
            d->accept();
        });
        s.click(QStringLiteral("ItemListBut"));
        QCOMPARE(driver.ran(), 3);
        QCOMPARE(found, 1);
        QVERIFY(s.prompter.messages.empty());
    }
};

QTEST_MAIN(TestTF25)
#include "test_tf25.moc"
