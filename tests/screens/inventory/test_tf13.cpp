/*
 * Drives the inventory screens TF13 and TF14 through a menu-screen fixture that starts with two
 * drink items, and checks the stored result through InventoryStore after each action. The Screen
 * helper adds two list helpers. pick makes a row current and then clicks it, so the form's click
 * handler runs. texts reads every row of a list. Each test builds its own Screen, and prompter
 * answers and typed texts are queued before the click that consumes them.
 */
#include "inventory/InventoryStore.h"
#include "screens/inventory/TF13.h"
#include "screens/inventory/TF14.h"
#include "screens/menu/MenuScreenFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

// Wraps the shared menu-screen fixture for either inventory form. It adds two menu items in the
// "Drinks" group so the association and detach tests have targets.
template <typename Form> struct Screen : test::MenuScreen<Form> {
    Screen() {
        this->addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"), QStringLiteral("Long"),
                      QStringLiteral("DG1"), "10", "3");
        this->addItem(QStringLiteral("Martini"), QStringLiteral("Drinks"), QStringLiteral("Short"),
                      QStringLiteral("DM1"), "12", "4");
    }
    // Fails the whole run when the row is absent, rather than clicking nothing and letting a later
    // comparison fail for an unclear reason.
    void pick(const QString& list, const QString& text) {
        auto* l = this->template child<QListWidget>(list);
        const auto found = l->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no %s in %s", qPrintable(text), qPrintable(list));
        // The row is made current before the click. This way a handler that reads the current item
        // and one that reacts to the click both see the same row.
        l->setCurrentItem(found.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    }
    // Collects the visible texts in list order, so comparisons against a QStringList also check
    // ordering.
    QStringList texts(const QString& list) {
        QStringList out;
        auto* l = this->template child<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

} // namespace

class TestTF13 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newInventoryItemWithTwoMenuItems() {
        Screen<TF13> s;
        s.open();
        // The example list offers "Gin", and picking it copies the name into NameEdit.
        QVERIFY(s.texts(QStringLiteral("ExampleList")).contains(QStringLiteral("Gin")));
        s.pick(QStringLiteral("ExampleList"), QStringLiteral("Gin"));
        QCOMPARE(s.edit(QStringLiteral("NameEdit"))->text(), QStringLiteral("Gin"));
        s.template child<QComboBox>(QStringLiteral("UopBox"))->setEditText(QStringLiteral("liter"));
        s.template child<QComboBox>(QStringLiteral("UomBox"))->setEditText(QStringLiteral("shot"));
        // Choosing liter as purchase unit and shot as measuring unit makes the form fill in the
        // conversion on its own. The test expects 33 here without typing it.
        QCOMPARE(s.edit(QStringLiteral("ConvertEdit"))->text(), QStringLiteral("33"));
        // The re-order level is typed in purchase units and stored in measuring units. 2 liters x
        // 33 shots per liter gives the 66 checked below.
        s.type(QStringLiteral("ReorderEdit"), QStringLiteral("2"));
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.texts(QStringLiteral("InventoryList")), QStringList{QStringLiteral("Gin")});
        QCOMPARE(InventoryStore(*s.db).ingredient(QStringLiteral("Gin"))->reorderLevel,
                 *Money::parse(QStringLiteral("66")));
        // Gin is picked again on each pass so every association targets it. Each Associate click
        // then uses two Yes answers and one typed "2" from the queue.
        for (const QString& item : {QStringLiteral("Gin Tonic"), QStringLiteral("Martini")}) {
            s.pick(QStringLiteral("InventoryList"), QStringLiteral("Gin"));
            s.pick(QStringLiteral("MenuItemList"), item);
            s.prompter.answers = {Answer::Yes, Answer::Yes};
            s.prompter.texts = {QStringLiteral("2")};
            s.click(QStringLiteral("AssociateBut"));
        }
        QCOMPARE(s.texts(QStringLiteral("UsesList")),
                 (QStringList{QStringLiteral("Gin Tonic"), QStringLiteral("Martini")}));
        // After saving and associating Gin, the shared settings have inventory control switched
        // on.
        QVERIFY(s.state.settings.inventoryControlOn);
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(!s.form->isVisible());
    }

    // Checks the prompt asked on Done when an inventory item has no menu items. Answering No keeps
    // the form open. Answering Yes closes it and removes the unused item from storage.
    void closingAsksAboutItemsWithoutMenuItems() {
        Screen<TF13> s;
        s.open();
        s.click(QStringLiteral("NewBut"));
        s.type(QStringLiteral("NameEdit"), QStringLiteral("rum"));
        s.template child<QComboBox>(QStringLiteral("UopBox"))->setEditText(QStringLiteral("liter"));
        s.template child<QComboBox>(QStringLiteral("UomBox"))->setEditText(QStringLiteral("shot"));
        s.type(QStringLiteral("ReorderEdit"), QStringLiteral("1"));
        s.click(QStringLiteral("SaveBut"));
        // The name typed as "rum" is listed capitalised as "Rum".
        QCOMPARE(s.texts(QStringLiteral("InventoryList")), QStringList{QStringLiteral("Rum")});
        s.prompter.answers = {Answer::No};
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(s.form->isVisible());
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("DoneBut"));
        QVERIFY(!s.form->isVisible());
        QVERIFY(!InventoryStore(*s.db).ingredient(QStringLiteral("Rum")));
    }

    // Seeds Gin directly through the store, bypassing TF13, so that TF14 opens on known figures:
    // 50 shots in stock, re-order 66, used by two drinks.
    void maintenanceShowsStockAndDetaches() {
        Screen<TF14> s;
        InventoryStore store(*s.db);
        IngredientRow gin;
        gin.name = QStringLiteral("Gin");
        gin.uop = QStringLiteral("liter");
        gin.uom = QStringLiteral("shot");
        gin.convert = 33;
        gin.pricePerUop = *Money::parse(QStringLiteral("33"));
        gin.unitCost = 1;
        gin.invCtrl = true;
        gin.stock = *Money::parse(QStringLiteral("50"));
        gin.reorderLevel = *Money::parse(QStringLiteral("66"));
        store.insertIngredient(gin);
        // Gin Tonic uses 2 and Martini 3 units of Gin per serving.
        store.insertAssociation({QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 2, Money()});
        store.insertAssociation({QStringLiteral("Martini"), QStringLiteral("Gin"), 3, Money()});
        // Four Martinis are recorded as sold since the last closing. Opening TF14 takes them from
        // the stock.
        store.setItemConsumption(QStringLiteral("Martini"), *Money::parse(QStringLiteral("4")));
        s.open();
        // The sales since the last closing are taken from the stock first: 50 - 4 x 3.
        QCOMPARE(s.template child<QLabel>(QStringLiteral("StockLab"))->text(),
                 QStringLiteral("Stock: 38 x 1 shot"));
        QCOMPARE(s.template child<QLabel>(QStringLiteral("ReorderLab"))->text(),
                 QStringLiteral("Re-Order (liter)"));
        // The stored 66 shots is shown in liters: 66 / 33 = 2.
        QCOMPARE(s.edit(QStringLiteral("ReorderEdit"))->text(), QStringLiteral("2"));
        auto* uses = s.template child<QTreeWidget>(QStringLiteral("UsesList"));
        QCOMPARE(uses->topLevelItemCount(), 2);
        // The column header is built from the measuring unit "shot".
        QCOMPARE(uses->headerItem()->text(1), QStringLiteral("shots per Serving"));
        // The second use is selected and detached with a Yes answer. Martini's recalculated cost
        // is then read back from the menu item.
        uses->setCurrentItem(uses->topLevelItem(1));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("DetachBut"));
        QCOMPARE(uses->topLevelItemCount(), 1);
        QCOMPARE(s.item(QStringLiteral("Martini"))->cost, *Money::parse(QStringLiteral("3.96")));
        s.prompter.answers = {Answer::Yes};
        // Detaching the last remaining use removes Gin from the inventory list and from storage
        // altogether.
        s.click(QStringLiteral("DetachBut"));
        QCOMPARE(s.template child<QListWidget>(QStringLiteral("InventoryList"))->count(), 0);
        QVERIFY(!store.ingredient(QStringLiteral("Gin")));
    }
};

QTEST_MAIN(TestTF13)
#include "test_tf13.moc"
