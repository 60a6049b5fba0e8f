/*
 * Tests the inventory-control functions against an InventoryFixture: creating controlled items and
 * checking their input, associating and detaching menu items, deleting and cancelling items,
 * maintenance and base-cost changes, and bringing stock up to date from pending consumption. Each
 * test builds a fresh fixture and queues the Prompter's answers and typed texts before the call
 * that will ask. It then checks the returned flag, the last message or question, the stored rows
 * and the event log. Refusal cases take a snapshot with f.everything() before the call and compare
 * it afterwards, so a refused input must leave the stored data unchanged.
 */
#include "InventoryFixture.h"
#include "billing/BillLines.h"
#include "billing/Bills.h"
#include "inventory/Costing.h"
#include "inventory/InventoryControl.h"
#include "menu/SetMenus.h"

#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Builds an entry bought by the liter and used by the shot, with 33 shots to a liter. The reorder
// level is typed in units of purchase, so the default "2" means two liters.
InventoryEntry spirit(const QString& name, const QString& reorder = QStringLiteral("2")) {
    return {name, QStringLiteral("liter"), QStringLiteral("shot"), QStringLiteral("33"), reorder};
}

// Associates with the answers Yes, the units typed, Yes.
bool associate(InventoryFixture& f, const QString& inventory, const QString& item, const QString& units) {
    // Two Yes answers and one typed text are queued, because AssociateMenuItem consumes them in
    // that order; a run that stops early leaves some unused.
    f.prompter.answers = {Answer::Yes, Answer::Yes};
    f.prompter.texts = {units};
    return AssociateMenuItem(*f.db, f.state, f.clock, f.prompter, inventory, item);
}

} // namespace

class TestInventoryControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A reorder level typed in liters is stored multiplied by the conversion: 2 liters × 33 shots
    // = 66 shots.
    void reorderLevelIsKeptInUnitsOfUse() {
        InventoryFixture f;
        QVERIFY(
            SaveInventoryItem(*f.db, f.state, f.clock, f.prompter, spirit(QStringLiteral("vodka's best"))));
        // The typed name "vodka's best" is stored and logged as "Vodkas Best", with the apostrophe
        // dropped and each word capitalised, so the lookup must use that form.
        const IngredientRow v = f.ingredient(QStringLiteral("Vodkas Best"));
        QVERIFY(v.invCtrl);
        QCOMPARE(v.convert, 33);
        QCOMPARE(v.reorderLevel, MenuFixture::M("66"));
        QCOMPARE(v.uop, QStringLiteral("liter"));
        QCOMPARE(v.uom, QStringLiteral("shot"));
        QCOMPARE(f.events().last(), QStringLiteral("InvCtrl - New Inventory Item: Vodkas Best"));
        QCOMPARE(InventoryItemNames(*f.db), QStringList{QStringLiteral("Vodkas Best")});
    }

    // Each row breaks one rule of a new item. The expected message must match character for
    // character, including trailing spaces.
    void newItemChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uom");
        QTest::addColumn<QString>("convert");
        QTest::addColumn<QString>("reorder");
        QTest::addColumn<QString>("message");
        // The fixture stores "Rum", so the lower-case "rum" here shows that the duplicate check
        // ignores case.
        QTest::newRow("exists") << "rum"
                                << "shot"
                                << "33"
                                << "2"
                                << "This Inventory Item already exists.      ";
        QTest::newRow("no unit") << "Gin"
                                 << ""
                                 << "33"
                                 << "2"
                                 << "Please complete input for the units of B in A";
        QTest::newRow("no conversion") << "Gin"
                                       << "shot"
                                       << ""
                                       << "2"
                                       << "Please input for the units of B in A";
        // "033" gets the same message as an empty conversion, so a leading zero does not count as
        // a valid conversion.
        QTest::newRow("leading zero") << "Gin"
                                      << "shot"
                                      << "033"
                                      << "2"
                                      << "Please input for the units of B in A";
        QTest::newRow("no level") << "Gin"
                                  << "shot"
                                  << "33"
                                  << ""
                                  << "Please complete input for re-order level";
        // A reorder level of 0 is treated the same as no level at all.
        QTest::newRow("zero level") << "Gin"
                                    << "shot"
                                    << "33"
                                    << "0"
                                    << "Please complete input for re-order level";
    }
    void newItemChecks() {
        QFETCH(QString, name);
        QFETCH(QString, uom);
        QFETCH(QString, convert);
        QFETCH(QString, reorder);
        QFETCH(QString, message);
        InventoryFixture f;
        // The existing Rum is controlled (the true argument), which gives the "exists" row
        // something to collide with.
        f.addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "30", QStringLiteral("shot"), 33,
                        true);
        // The snapshot taken before the call is compared after it, so any partial write made by a
        // refused save fails the test.
        const QStringList before = f.everything();
        QVERIFY(!SaveInventoryItem(*f.db, f.state, f.clock, f.prompter,
                                   {name, QStringLiteral("liter"), uom, convert, reorder}));
        QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.everything(), before);
    }

    // Gin is composed into Negroni without being under inventory control. Putting it under control
    // must keep its unit of use and price, and must not create a second ingredient row.
    void aComposedIngredientKeepsItsUnitsAndPrice() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Negroni"), QStringLiteral("Drinks"));
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "30.00", QStringLiteral("shot"), 33);
        f.compose(QStringLiteral("Negroni"), QStringLiteral("Gin"), 1);
        // The name is looked up in lower case. The detail still finds "Gin", and it returns both
        // the entry as stored and a warning that the ingredient is already used in a composition.
        const auto taken = ExistingIngredientDetail(*f.db, QStringLiteral("gin"));
        QVERIFY(taken);
        QCOMPARE(taken->entry.uom, QStringLiteral("shot"));
        QCOMPARE(taken->entry.convertText, QStringLiteral("33"));
        QVERIFY(taken->message.startsWith(
            QStringLiteral("This item has been used in \"Menu Composition\" already.")));
        InventoryEntry e = taken->entry;
        // Changing the unit of use in the entry that is saved must be ignored, because the stored
        // rows still price the composition in shots.
        e.uom = QStringLiteral("ml"); // the locked box cannot change the unit of use
        e.reorderText = QStringLiteral("1");
        QVERIFY(SaveInventoryItem(*f.db, f.state, f.clock, f.prompter, e));
        const IngredientRow gin = f.ingredient(QStringLiteral("Gin"));
        QVERIFY(gin.invCtrl);
        QCOMPARE(gin.uom, QStringLiteral("shot"));
        QCOMPARE(gin.pricePerUop, MenuFixture::M("30"));
        // The price-change date the fixture gave the ingredient, three days before now, is kept,
        // because saving the item does not count as a price change.
        QCOMPARE(gin.lastPriceChange, f.clock.now().addDays(-3));
        QCOMPARE(f.store.ingredients().size(), size_t(1));
    }

    // Only a whole, positive number of units per serving is accepted. "0" and "two" share one
    // message, while a decimal gets its own message.
    void unitsPerServing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("half") << "0.5"
                              << "No decimals allowed. Pleas enter a full number of units per serving!     ";
        QTest::newRow("empty") << ""
                               << "Please enter the number of units per serving!     ";
        QTest::newRow("letters") << "two"
                                 << "Please enter a proper number of units per serving!     ";
        QTest::newRow("zero") << "0"
                              << "Please enter a proper number of units per serving!     ";
    }
    void unitsPerServing() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"));
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "30", QStringLiteral("shot"), 33,
                        true);
        const QStringList before = f.everything();
        // Whatever the typed value, association must fail and leave the data exactly as
        // snapshotted.
        QVERIFY(!associate(f, QStringLiteral("Gin"), QStringLiteral("Gin Tonic"), typed));
        QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.everything(), before);
    }

    // Associating with "Gin Tonic" also covers the starred "Gin Tonic*" row. It resets that item's
    // pending consumption, because sales recorded before the link must not be charged to the
    // ingredient.
    void associationCoversTheSetMenuAndClearsConsumption() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"));
        f.addItem(QStringLiteral("Gin Tonic*"), QStringLiteral("Drinks"));
        f.store.setItemConsumption(QStringLiteral("Gin Tonic"), MenuFixture::M("4"));
        // Gin costs 33 per liter at 33 shots per liter, so 1 per shot; two shots per portion give
        // the assCost of 2 checked below.
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true);
        QVERIFY(associate(f, QStringLiteral("Gin"), QStringLiteral("Gin Tonic"), QStringLiteral("2")));
        // The confirmation text spells out the typed units, the plural unit of use and both names,
        // with trailing spaces.
        QCOMPARE(f.prompter.questions.back().text,
                 QStringLiteral("Saving 2 shots of Gin in one portion of Gin Tonic.      "));
        for (const QString& name : {QStringLiteral("Gin Tonic"), QStringLiteral("Gin Tonic*")}) {
            const auto use = f.use(name, QStringLiteral("Gin"));
            QVERIFY(use);
            QCOMPARE(use->unitNo, 2.0);
            QCOMPARE(use->assCost, MenuFixture::M("2"));
        }
        QCOMPARE(f.store.itemConsumption(QStringLiteral("Gin Tonic")), Money());
        QCOMPARE(f.events().last(), QStringLiteral("InvCtrl - Association: Gin Tonic to Gin"));
    }

    void detachingTheOnlyItemRemovesTheInventoryItem() {
        InventoryFixture f;
        // With no ingredient left to price them, both rows end up with a cost of 3.30. The same
        // ratio to the first number passed to addItem holds in the cancel test, where 20 gives
        // 6.60.
        f.addItem(QStringLiteral("Whisky Sour"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addItem(QStringLiteral("Whisky Sour*"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addIngredient(QStringLiteral("Whisky"), QStringLiteral("liter"), "40", QStringLiteral("shot"), 33,
                        true, "50");
        // Both the item and its starred twin use Whisky, yet detaching the named item is enough to
        // make Whisky unused. The user is then asked whether to delete the inventory item.
        f.compose(QStringLiteral("Whisky Sour"), QStringLiteral("Whisky"), 2);
        f.compose(QStringLiteral("Whisky Sour*"), QStringLiteral("Whisky"), 2);
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DetachMenuItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Whisky"),
                               QStringLiteral("Whisky Sour")));
        QVERIFY(f.prompter.questions.back().text.startsWith(QStringLiteral("As this is the only Menu Item")));
        // The ingredient and every association row are gone, including the one of "Whisky Sour*"
        // that was not named in the call.
        QVERIFY(!f.store.ingredient(QStringLiteral("Whisky")));
        QVERIFY(f.store.associations().empty());
        QCOMPARE(f.item(QStringLiteral("Whisky Sour"))->cost, MenuFixture::M("3.30"));
        QCOMPARE(f.item(QStringLiteral("Whisky Sour*"))->cost, MenuFixture::M("3.30"));
        // The last two events must be the detach and then the delete, in that order.
        QCOMPARE(f.events().mid(f.events().size() - 2),
                 (QStringList{QStringLiteral("InvCtrl - Whisky Sour detached"),
                              QStringLiteral("InvCtrl - Whisky deleted")}));
    }

    // With a second, unrelated menu item still using Whisky, the question warns that sales will no
    // longer be deducted instead of offering deletion. The ingredient stays under control with one
    // use left.
    void detachingOneOfTwoKeepsTheInventoryItem() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Whisky Sour"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addItem(QStringLiteral("Whisky Cola"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addIngredient(QStringLiteral("Whisky"), QStringLiteral("liter"), "40", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Whisky Sour"), QStringLiteral("Whisky"), 2);
        f.compose(QStringLiteral("Whisky Cola"), QStringLiteral("Whisky"), 1);
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DetachMenuItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Whisky"),
                               QStringLiteral("Whisky Sour")));
        QVERIFY(
            f.prompter.questions.back().text.startsWith(QStringLiteral("Sales of this Menu Item will NOT")));
        QVERIFY(f.ingredient(QStringLiteral("Whisky")).invCtrl);
        QCOMPARE(f.store.usesOf(QStringLiteral("Whisky")).size(), size_t(1));
    }

    // Cancelling removes the ingredient and all its associations in one step after a single Yes,
    // and recosts each former user from its own figures: 20 gives 6.60 and 10 gives 3.30.
    void cancellingDetachesEveryItem() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Rum Cola"), QStringLiteral("Drinks"), {}, {}, "20", "2");
        f.addItem(QStringLiteral("Rum Punch"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "40", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Rum Cola"), QStringLiteral("Rum"), 2);
        f.compose(QStringLiteral("Rum Punch"), QStringLiteral("Rum"), 1);
        f.prompter.answers = {Answer::Yes};
        QVERIFY(CancelInventoryItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Rum")));
        QVERIFY(!f.store.ingredient(QStringLiteral("Rum")));
        QVERIFY(f.store.associations().empty());
        QCOMPARE(f.item(QStringLiteral("Rum Cola"))->cost, MenuFixture::M("6.60"));
        QCOMPARE(f.item(QStringLiteral("Rum Punch"))->cost, MenuFixture::M("3.30"));
        QCOMPARE(f.events().last(), QStringLiteral("InvCtrl - Rum deleted and all Menu Items detached"));
    }

    // The set-up screen's delete takes the associations with it: no row names an ingredient that is gone.
    void deletingAnInventoryItemLeavesNoAssociation() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addItem(QStringLiteral("Gin Tonic*"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 1);
        f.compose(QStringLiteral("Gin Tonic*"), QStringLiteral("Gin"), 1);
        // The first attempt answers No: the call returns false and both association rows survive.
        // The question lists the dependent items separated by carriage returns.
        f.prompter.answers = {Answer::No};
        QVERIFY(!DeleteInventoryItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin")));
        QVERIFY(
            f.prompter.questions.back().text.contains(QStringLiteral("Dependent Menu items:\rGin Tonic")));
        QCOMPARE(f.store.associations().size(), size_t(2));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DeleteInventoryItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin")));
        QVERIFY(!f.store.ingredient(QStringLiteral("Gin")));
        QVERIFY(f.store.associations().empty());
        QCOMPARE(f.item(QStringLiteral("Gin Tonic"))->cost, MenuFixture::M("3.30"));
        QCOMPARE(f.item(QStringLiteral("Gin Tonic*"))->cost, MenuFixture::M("3.30"));
        QCOMPARE(f.events().last(), QStringLiteral("InvCtrl - Inventory Item deleted: Gin"));
    }

    // The first maintenance save gives 1.5 units per serving and is refused. The second changes
    // the purchase unit to a bottle of 22 shots with a reorder level of 3 and 2 shots per serving.
    void maintenanceAndBaseCost() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"), {}, {}, "10", "2");
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 1);
        QVERIFY(!SaveMaintenance(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin"),
                                 {QStringLiteral("liter"), QStringLiteral("33"), QStringLiteral("3"),
                                  QStringLiteral("Gin Tonic"), QStringLiteral("1.5")}));
        QVERIFY(SaveMaintenance(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin"),
                                {QStringLiteral("bottle"), QStringLiteral("22"), QStringLiteral("3"),
                                 QStringLiteral("Gin Tonic"), QStringLiteral("2")}));
        IngredientRow gin = f.ingredient(QStringLiteral("Gin"));
        QCOMPARE(gin.uop, QStringLiteral("bottle"));
        // A reorder level of 3 bottles × 22 shots gives 66 shots.
        QCOMPARE(gin.reorderLevel, MenuFixture::M("66"));
        QCOMPARE(f.use(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"))->unitNo, 2.0);
        QCOMPARE(f.item(QStringLiteral("Gin Tonic"))->cost, MenuFixture::M("3")); // 2 x 33 / 22
        f.prompter.answers = {Answer::Yes};
        // The base cost becomes 44 per bottle: the unit cost is 44 / 22 = 2.0 and the serving cost
        // is 2 shots × 2 = 4. The 60 % margin matches (10 − 4) / 10 with the 10 given to addItem.
        QVERIFY(
            ChangeBaseCost(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin"), QStringLiteral("44")));
        gin = f.ingredient(QStringLiteral("Gin"));
        QCOMPARE(gin.pricePerUop, MenuFixture::M("44"));
        QCOMPARE(gin.unitCost, 2.0);
        QCOMPARE(f.item(QStringLiteral("Gin Tonic"))->cost, MenuFixture::M("4"));
        QCOMPARE(f.item(QStringLiteral("Gin Tonic"))->margin, MenuFixture::M("60"));
    }

    // An item of two controlled ingredients: each ingredient is booked once, whichever is looked at first.
    void stockIsBroughtUpToDateOncePerIngredient() {
        InventoryFixture f;
        // Long Island uses 1 Gin and 2 Vodka per portion with 3 portions pending: opening either
        // ingredient books only its own share and moves the other's share to that ingredient's
        // pending consumption.
        f.addItem(QStringLiteral("Long Island"), QStringLiteral("Drinks"));
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true, "30");
        f.addIngredient(QStringLiteral("Vodka"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true, "5");
        f.compose(QStringLiteral("Long Island"), QStringLiteral("Gin"), 1);
        f.compose(QStringLiteral("Long Island"), QStringLiteral("Vodka"), 2);
        f.store.setItemConsumption(QStringLiteral("Long Island"), MenuFixture::M("3"));
        // Opening Gin takes 3 × 1 from the stock of 30, leaving 27. The text shows the count
        // followed by the unit of use.
        QCOMPARE(OpenInventoryItem(*f.db, QStringLiteral("Gin")).stockText, QStringLiteral("27 x 1 shot"));
        // Opening Gin left Vodka's share of 3 × 2 = 6 waiting in Vodka's own consumption, not yet
        // taken from its stock.
        QCOMPARE(f.ingredient(QStringLiteral("Vodka")).consumption, MenuFixture::M("6"));
        // Opening Gin a second time still shows 27, so the pending portions were booked against
        // Gin only once.
        QCOMPARE(OpenInventoryItem(*f.db, QStringLiteral("Gin")).row.stock, MenuFixture::M("27"));
        // 5 - 6 stops at 0
        QCOMPARE(OpenInventoryItem(*f.db, QStringLiteral("Vodka")).row.stock, Money());
        // After Vodka's share is booked, its pending consumption is cleared, so a later open does
        // not subtract it again.
        QCOMPARE(f.ingredient(QStringLiteral("Vodka")).consumption, Money());
    }

    void setMenuOfAControlledItemTakesFromTheSameStock() {
        InventoryFixture f;
        // A current user is set on the state before the set menu and the bill are created.
        f.state.currentUserName = QStringLiteral("MARIA");
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"), QStringLiteral("Long Drinks"),
                  QStringLiteral("DG1"), "10", "2");
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true, "66");
        f.compose(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 2);
        f.prompter.answers = {Answer::Yes};
        // AddSetMenus creates the starred "Gin Tonic*" at 15 after one Yes. Booking that item must
        // draw on the Gin stock through the original's composition.
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Gin Tonic")},
                            QStringLiteral("15"), QString()));
        const BillOpenResult bill =
            CreateBill(*f.db, f.state, f.prompter, f.clock,
                       NewBillRequest{QStringLiteral("5"), QStringLiteral("2"), QString()});
        QCOMPARE(bill.outcome, BillingOutcome::Done);
        BookItemRequest r;
        r.billNumber = bill.billNumber;
        r.item = QStringLiteral("Gin Tonic*");
        r.quantity = QStringLiteral("3");
        r.price = MenuFixture::M("15");
        // Booking 3 starred portions on the new bill must succeed before stock is checked. The
        // stock then falls from 66 by 3 × 2 shots.
        QCOMPARE(BookItem(*f.db, f.state, f.prompter, f.clock, r).outcome, BillingOutcome::Done);
        // 3 set menus of 2 shots each
        QCOMPARE(OpenInventoryItem(*f.db, QStringLiteral("Gin")).row.stock, MenuFixture::M("60"));
    }

    // Rum is controlled but composed into nothing, so it is the only name listed. Dropping needs
    // the user's Yes: a No returns false and keeps Rum.
    void unassociatedItemsAreDroppedOnTheWordOfTheUser() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"));
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true);
        f.addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 1);
        QCOMPARE(UnassociatedInventoryItems(*f.db), QStringList{QStringLiteral("Rum")});
        f.prompter.answers = {Answer::No};
        QVERIFY(!DropUnassociated(*f.db, f.state, f.clock, f.prompter));
        QVERIFY(f.store.ingredient(QStringLiteral("Rum")));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(DropUnassociated(*f.db, f.state, f.clock, f.prompter));
        QCOMPARE(InventoryItemNames(*f.db), QStringList{QStringLiteral("Gin")});
    }
};

QTEST_GUILESS_MAIN(TestInventoryControl)
#include "test_inventorycontrol.moc"
