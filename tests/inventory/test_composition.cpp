/*
 * Qt Test cases for the ingredient and composition rules: unit-conversion presets, serving and
 * item costing, the checks that refuse bad or blocked edits, inventory-control locks,
 * new-ingredient creation, the default unit lists and the cost report order. Each case builds its
 * own InventoryFixture, seeds rows directly, calls the free functions with the database, state,
 * clock and scripted prompter, then checks stored rows, prompter messages and the event log.
 * Refusals are checked both by exact message text and by comparing everything() before and after,
 * so a refused call must write nothing.
 */
#include "InventoryFixture.h"
#include "inventory/Composition.h"
#include "inventory/Costing.h"

#include <QTest>
#include <cmath>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Packs the boxes in the order purchase unit, price, use unit, conversion and units per serving;
// units default to empty for calls that change only the ingredient.
IngredientEntry boxes(const QString& a, const QString& b, const QString& c, const QString& d,
                      const QString& e = {}) {
    return {a, b, c, d, e};
}

} // namespace

class TestComposition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names the preset table, the purchase unit and the use unit; the two tables differ
    // for teaspoon (200 vs 240), tablespoon (66 vs 68) and barrel (22700 vs 22400) but agree on
    // shot.
    void presets_data() {
        QTest::addColumn<bool>("inventoryTable");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("expected"); // 0: left to the user
        QTest::newRow("kg gram") << false << "kg"
                                 << "gram" << 1000;
        QTest::newRow("liter shot") << false << "liter"
                                    << "shot" << 33;
        QTest::newRow("kg teaspoon") << false << "kg"
                                     << "teaspoon" << 200;
        QTest::newRow("liter tablespoon") << false << "liter"
                                          << "tablespoon" << 66;
        QTest::newRow("barrel ml") << false << "barrel"
                                   << "ml" << 22700;
        // "bottle" against "Bottle" expects 1, so matching the two unit names ignores case.
        QTest::newRow("same unit") << false << "bottle"
                                   << "Bottle" << 1;
        QTest::newRow("unknown") << false << "box"
                                 << "gram" << 0;
        QTest::newRow("control teaspoon") << true << "kg"
                                          << "teaspoon" << 240;
        QTest::newRow("control tablespoon") << true << "liter"
                                            << "tablespoon" << 68;
        QTest::newRow("control barrel") << true << "barrel"
                                        << "ml" << 22400;
        QTest::newRow("control liter shot") << true << "liter"
                                            << "shot" << 33;
    }
    void presets() {
        QFETCH(bool, inventoryTable);
        QFETCH(QString, purchase);
        QFETCH(QString, use);
        QFETCH(int, expected);
        const auto d = ConversionPreset(
            inventoryTable ? PresetTable::InventoryControl : PresetTable::Composition, purchase, use);
        // An absent preset is read as 0, which the "unknown" row expects.
        QCOMPARE(d.value_or(0), expected);
    }

    void servingCosts_data() {
        QTest::addColumn<QString>("uop");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("uom");
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("unitCost");
        QTest::addColumn<QString>("assCost");
        // 2.40 per kg over 1000 grams is 0.0024 per gram, and 250 grams cost 0.6000.
        QTest::newRow("flour") << "kg"
                               << "2.40"
                               << "gram"
                               << "250" << 0.0024 << "0.6000";
        // 30.00 per liter over 33 shots is 0.90909..., which shows as 0.9091 for one shot.
        QTest::newRow("spirit") << "liter"
                                << "30.00"
                                << "shot"
                                << "1" << 0.9091 << "0.9091";
    }
    void servingCosts() {
        QFETCH(QString, uop);
        QFETCH(QString, price);
        QFETCH(QString, uom);
        QFETCH(QString, units);
        QFETCH(double, unitCost);
        QFETCH(QString, assCost);
        InventoryFixture f;
        f.addItem(QStringLiteral("House Special"), QStringLiteral("Food"), {}, {}, "10", "3");
        // The ingredient starts with no units, price or conversion, so every one of these comes
        // from the boxes passed to AddIngredientToItem.
        f.addIngredient(QStringLiteral("Base"), {}, "0", {}, 0);
        // Dereferenced without a check, so each data row must use a unit pair that has a
        // Composition preset.
        const QString d = QString::number(*ConversionPreset(PresetTable::Composition, uop, uom));
        QVERIFY(AddIngredientToItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("House Special"),
                                    QStringLiteral("Base"), boxes(uop, price, uom, d, units)));
        const IngredientRow i = f.ingredient(QStringLiteral("Base"));
        // Rounded to four decimals because divisions such as 30/33 leave a long binary fraction
        // that would not compare equal.
        QCOMPARE(std::round(i.unitCost * 10000) / 10000, unitCost);
        // Setting the price through the add stamps the price-change date with the fixture clock.
        QCOMPARE(i.lastPriceChange, f.clock.now());
        QCOMPARE(f.use(QStringLiteral("House Special"), QStringLiteral("Base"))->assCost.toPlainString(4),
                 assCost);
        QCOMPARE(f.events().last(), QStringLiteral("MenuComp - Base added to House Special"));
    }

    void refusalsWriteNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("convert");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("message");
        // Messages are compared character for character, trailing spaces included, so any change
        // to the wording breaks these rows.
        QTest::newRow("no units") << "Pie"
                                  << "1000"
                                  << ""
                                  << "Please enter the number of units per serving!   ";
        QTest::newRow("zero units") << "Pie"
                                    << "1000"
                                    << "0"
                                    << "Zero is not acceptable! Please try again.  ";
        QTest::newRow("zero conversion") << "Pie"
                                         << "0"
                                         << "5"
                                         << "Zero is not acceptable! Please try again.  ";
        QTest::newRow("fraction")
            << "Pie"
            << "1000"
            << "0.5"
            << "No decimals allowed. Pleas enter a full number of units per serving!     ";
        QTest::newRow("no item") << ""
                                 << "1000"
                                 << "5"
                                 << "You have not selected a Menu Item yet!     ";
        QTest::newRow("twice")
            << "Pie"
            << "1000"
            << "5"
            << "The Menu Item already contains this Ingredient!     \n\nClick it to edit it (right "
               "top box).";
    }
    void refusalsWriteNothing() {
        QFETCH(QString, item);
        QFETCH(QString, convert);
        QFETCH(QString, units);
        QFETCH(QString, message);
        InventoryFixture f;
        f.addItem(QStringLiteral("Pie"), QStringLiteral("Food"));
        f.addIngredient(QStringLiteral("Flour"), QStringLiteral("kg"), "2.40", QStringLiteral("gram"), 1000);
        // Only the "twice" row puts Flour in Pie beforehand, so that row's add hits the duplicate
        // check.
        if (QTest::currentDataTag() == QLatin1String("twice"))
            f.compose(QStringLiteral("Pie"), QStringLiteral("Flour"), 100);
        // Taken after all seeding so only the call under test could alter it.
        const QStringList before = f.everything();
        QVERIFY(!AddIngredientToItem(
            *f.db, f.state, f.clock, f.prompter, item, QStringLiteral("Flour"),
            boxes(QStringLiteral("kg"), QStringLiteral("2.40"), QStringLiteral("gram"), convert, units)));
        QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.everything(), before);
    }

    // Pie and Pie* both start at price 10, cost 6.20; removing Flour from Pie clears both items'
    // compositions and resets both costs to 3.30, giving margin (10 - 3.30) / 10 = 67%.
    void removingTheLastIngredientResetsTheCost() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Pie"), QStringLiteral("Food"), {}, {}, "10", "6.20");
        f.addItem(QStringLiteral("Pie*"), QStringLiteral("Food"), {}, {}, "10", "6.20");
        f.addIngredient(QStringLiteral("Flour"), QStringLiteral("kg"), "2.40", QStringLiteral("gram"), 1000);
        f.compose(QStringLiteral("Pie"), QStringLiteral("Flour"), 250);
        f.compose(QStringLiteral("Pie*"), QStringLiteral("Flour"), 250);
        // The scripted Yes answers the last-ingredient question checked just below.
        f.prompter.answers = {Answer::Yes};
        QVERIFY(RemoveIngredientFromItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Pie"),
                                         QStringLiteral("Flour")));
        QVERIFY(f.prompter.questions.back().text.startsWith(
            QStringLiteral("This is the last ingredient of Pie.")));
        for (const QString& name : {QStringLiteral("Pie"), QStringLiteral("Pie*")}) {
            QCOMPARE(f.item(name)->cost, MenuFixture::M("3.30"));
            QCOMPARE(f.item(name)->margin, MenuFixture::M("67"));
            QVERIFY(f.store.associationsOf(name).empty());
        }
        // The view of an empty composition still reports the reset cost, with the margin as text
        // to one decimal.
        const CompositionView view = LoadComposition(*f.db, QStringLiteral("Pie"));
        QVERIFY(view.lines.empty());
        QCOMPARE(view.itemCost, MenuFixture::M("3.30"));
        QCOMPARE(view.margin, QStringLiteral("67.0%"));
    }

    // Three drinks share Rum and Cola; after Rum goes from 30.00 to 33.00 per liter one
    // SettleCosts pass reprices all of them.
    void priceChangeReachesEveryItemAtClosing() {
        InventoryFixture f;
        f.addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "30.00", QStringLiteral("shot"), 33);
        f.addIngredient(QStringLiteral("Cola"), QStringLiteral("liter"), "2.00", QStringLiteral("ml"), 1000);
        const QStringList drinks{QStringLiteral("Cuba Libre"), QStringLiteral("Rum Punch"),
                                 QStringLiteral("Mojito")};
        for (const QString& d : drinks) {
            // The starting cost of 1 is replaced by the first SettleCosts.
            f.addItem(d, QStringLiteral("Drinks"), {}, {}, "8", "1");
            f.compose(d, QStringLiteral("Rum"), 2);
            f.compose(d, QStringLiteral("Cola"), 200);
        }
        SettleCosts(*f.db);
        // 2 shots at 30/33 = 1.8182, 200 ml at 2/1000 = 0.40
        for (const QString& d : drinks)
            QCOMPARE(f.item(d)->cost, MenuFixture::M("2.22"));
        QVERIFY(ChangeIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Rum"),
                                 boxes(QStringLiteral("liter"), QStringLiteral("33.00"),
                                       QStringLiteral("shot"), QStringLiteral("33"))));
        // At 33/33 a shot costs 1.00, so 2 shots plus 0.40 of cola give 2.40, and margin (8 -
        // 2.40) / 8 = 70.
        SettleCosts(*f.db);
        for (const QString& d : drinks) {
            QCOMPARE(f.item(d)->cost, MenuFixture::M("2.40"));
            QCOMPARE(f.item(d)->margin, MenuFixture::M("70"));
        }
    }

    // Gin is under inventory control: adding it to another item is allowed, while changing or
    // removing its use, changing it or deleting it are each refused with one message and leave
    // every row as it was.
    void controlledIngredientCanOnlyBeAdded() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"));
        f.addItem(QStringLiteral("Martini"), QStringLiteral("Drinks"));
        f.addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "30.00", QStringLiteral("shot"), 33,
                        true);
        f.compose(QStringLiteral("Martini"), QStringLiteral("Gin"), 2);
        // EntryFor fills the boxes from the stored Gin row, so only the units per serving still
        // need setting.
        IngredientEntry add = EntryFor(*f.db, QStringLiteral("Gin"));
        QCOMPARE(add.convertText, QStringLiteral("33"));
        add.unitsText = QStringLiteral("1");
        QVERIFY(AddIngredientToItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin Tonic"),
                                    QStringLiteral("Gin"), add));
        // Still three days back, so the add did not count as a price change.
        QCOMPARE(f.ingredient(QStringLiteral("Gin")).lastPriceChange, f.clock.now().addDays(-3));
        const QStringList before = f.everything();
        const IngredientEntry e = boxes(QStringLiteral("liter"), QStringLiteral("40"), QStringLiteral("shot"),
                                        QStringLiteral("33"), QStringLiteral("2"));
        QVERIFY(!ChangeIngredientOfItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Martini"),
                                        QStringLiteral("Gin"), e));
        QVERIFY(!RemoveIngredientFromItem(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Martini"),
                                          QStringLiteral("Gin")));
        QVERIFY(!ChangeIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin"), e));
        QVERIFY(!DeleteIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Gin")));
        // Exactly four messages means the successful add raised none and each refusal raised one.
        QCOMPARE(f.prompter.messages.size(), size_t(4));
        for (const auto& m : f.prompter.messages)
            QCOMPARE(m.text,
                     QStringLiteral(
                         "Under Inventory Control!\r\rGo to: Utilities/Inventory/Inventory Control.     "));
        QCOMPARE(f.everything(), before);
    }

    // Dressing's price and conversion are cleared before it is used again, so its serving cost is
    // zero and the salad costs only 100 grams of lettuce at 3.00/1000, which is 0.30.
    void ingredientWithoutPriceOrConversionCostsZero() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Salad"), QStringLiteral("Food"), {}, {}, "6", "2");
        f.addIngredient(QStringLiteral("Lettuce"), QStringLiteral("kg"), "3.00", QStringLiteral("gram"),
                        1000);
        f.addIngredient(QStringLiteral("Dressing"), QStringLiteral("bottle"), "4.00", QStringLiteral("ml"),
                        250);
        f.compose(QStringLiteral("Salad"), QStringLiteral("Lettuce"), 100);
        f.compose(QStringLiteral("Salad"), QStringLiteral("Dressing"), 20);
        // Removed through the store so Dressing is unused when changed; the next case shows a used
        // ingredient is refused empty details.
        f.store.removeAssociation(QStringLiteral("Salad"), QStringLiteral("Dressing"));
        QVERIFY(
            ChangeIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Dressing"),
                             boxes(QStringLiteral("bottle"), QString(), QStringLiteral("ml"), QString())));
        f.compose(QStringLiteral("Salad"), QStringLiteral("Dressing"), 20);
        const IngredientRow d = f.ingredient(QStringLiteral("Dressing"));
        QCOMPARE(d.unitCost, 0.0);
        QCOMPARE(d.convert, 0);
        SettleCosts(*f.db);
        QCOMPARE(f.use(QStringLiteral("Salad"), QStringLiteral("Dressing"))->assCost, Money());
        QCOMPARE(f.item(QStringLiteral("Salad"))->cost, MenuFixture::M("0.30"));
        // The costing functions also return zero when one input is zero or an empty Money.
        QCOMPARE(ServingCost(MenuFixture::M("4"), 0, 5), Money());
        QCOMPARE(UnitCostOf(Money(), 33), 0.0);
    }

    // Flour is used by Pie, so UseUnitLock reports a lock: a change with an empty price is
    // refused, a change asking for another use unit succeeds yet keeps "gram", and deletion is
    // refused with the row left in place.
    void usedIngredientKeepsItsUnitAndCannotBeDeleted() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Pie"), QStringLiteral("Food"));
        f.addIngredient(QStringLiteral("Flour"), QStringLiteral("kg"), "2.40", QStringLiteral("gram"), 1000);
        f.compose(QStringLiteral("Pie"), QStringLiteral("Flour"), 250);
        QVERIFY(UseUnitLock(*f.db, QStringLiteral("Flour")).has_value());
        QVERIFY(!ChangeIngredient(
            *f.db, f.state, f.clock, f.prompter, QStringLiteral("Flour"),
            boxes(QStringLiteral("kg"), QString(), QStringLiteral("gram"), QStringLiteral("1000"))));
        QVERIFY(f.prompter.lastMessage().startsWith(QStringLiteral("You must input all detail")));
        // The call succeeds even though it asks for mg; the check below shows the stored use unit
        // is not replaced.
        QVERIFY(ChangeIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Flour"),
                                 boxes(QStringLiteral("kg"), QStringLiteral("3.00"), QStringLiteral("mg"),
                                       QStringLiteral("1000"))));
        QCOMPARE(f.ingredient(QStringLiteral("Flour")).uom, QStringLiteral("gram"));
        QVERIFY(!DeleteIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Flour")));
        QVERIFY(f.prompter.lastMessage().startsWith(
            QStringLiteral("\"Flour\" is contained in one or more Menu Items.")));
        QVERIFY(f.ingredient(QStringLiteral("Flour")).name == QStringLiteral("Flour"));
    }

    void newIngredientIsCheckedAndStored() {
        InventoryFixture f;
        f.addIngredient(QStringLiteral("Sugar"), QStringLiteral("kg"), "1.00", QStringLiteral("gram"), 1000);
        const IngredientEntry e = boxes(QStringLiteral("kg"), QStringLiteral("8.00"), QStringLiteral("gram"),
                                        QStringLiteral("1000"));
        QVERIFY(!NewIngredient(*f.db, f.state, f.clock, f.prompter, QString(), e));
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("You must input the name of the new ingredient!     "));
        // Sugar exists already, so refusing "sugar" shows the duplicate check ignores case.
        QVERIFY(!NewIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("sugar"), e));
        QCOMPARE(f.prompter.lastMessage(), QStringLiteral("\"sugar\" is listed already!     "));
        // A No to the confirmation question stores nothing; the same call answered Yes stores
        // Cocoa.
        f.prompter.answers = {Answer::No};
        QVERIFY(!NewIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Cocoa"), e));
        QVERIFY(!f.store.ingredient(QStringLiteral("Cocoa")));
        f.prompter.answers = {Answer::Yes};
        QVERIFY(NewIngredient(*f.db, f.state, f.clock, f.prompter, QStringLiteral("Cocoa"), e));
        const IngredientRow c = f.ingredient(QStringLiteral("Cocoa"));
        QCOMPARE(c.pricePerUop, MenuFixture::M("8"));
        QCOMPARE(c.convert, 1000);
        // 8.00 per kg over 1000 grams is 0.008 per gram.
        QCOMPARE(c.unitCost, 0.008);
    }

    // A database made without the demo business already offers the units and the examples.
    void newDatabaseHasTheUnitLists() {
        InventoryFixture f;
        // "UOP" holds purchase units and "UOM" use units; the "Components" list must hold at least
        // ten entries.
        const QStringList purchase = f.store.unitList(QStringLiteral("UOP"));
        const QStringList use = f.store.unitList(QStringLiteral("UOM"));
        for (const char* unit : {"kg", "gram", "liter", "dozen", "barrel"})
            QVERIFY2(purchase.contains(QString::fromLatin1(unit)), unit);
        QVERIFY(!purchase.contains(QStringLiteral("x")));
        for (const char* unit : {"gram", "mg", "ml", "shot", "pcs", "dash", "teaspoon", "tablespoon",
                                 "sachet", "drop", "cup", "scoop"})
            QVERIFY2(use.contains(QString::fromLatin1(unit)), unit);
        QVERIFY(f.store.unitList(QStringLiteral("Components")).size() >= 10);
    }

    // Margins follow from price 10 and the given cost: Steak 9 gives 10.00, Soup 2 gives 80.00,
    // Water 0.5 gives 95.00, listed lowest first.
    void costReportIsOrderedByMarginAsANumber() {
        InventoryFixture f;
        f.addItem(QStringLiteral("Water"), QStringLiteral("Drinks"), {}, QStringLiteral("DW1"), "10", "0.5");
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), {}, QStringLiteral("FS1"), "10", "9");
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"), {}, QStringLiteral("FS1"), "10", "9");
        f.addItem(QStringLiteral("Soup"), QStringLiteral("Food"), {}, QStringLiteral("FS2"), "10", "2");
        SettleCosts(*f.db);
        QStringList names;
        // Steak*, with the same code as Steak, gets no row of its own, and a Miscellaneous row at
        // 0.00 leads although this case adds no such item.
        for (const CostReportRow& r : CostReportRows(*f.db))
            names << r.name + QLatin1Char(' ') + r.margin;
        QCOMPARE(names, (QStringList{QStringLiteral("Miscellaneous 0.00"), QStringLiteral("Steak 10.00"),
                                     QStringLiteral("Soup 80.00"), QStringLiteral("Water 95.00")}));
    }
};

// Runs the slots without a GUI; the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestComposition)
#include "test_composition.moc"
