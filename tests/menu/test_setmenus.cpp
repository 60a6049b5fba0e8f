/*
 * Tests for set menus, which are starred companion rows created from base menu items. AddSetMenus
 * either sets a fixed price or adds a value on top of the item price, and it creates each
 * companion only once. Later calls just change the companion's prices. Bulk price edits,
 * ingredient associations and deletion are checked against the fixture database. Two local helpers
 * add ingredient links and read them back.
 */
#include "MenuFixture.h"
#include "menu/SetMenus.h"

#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Adds an ingredient with inventory control on and links it to a menu item with the given number
// of units. The "Item" and "Convert" column names go through SqlName before they are put into the
// SQL text.
void controlled(MenuFixture& f, const QString& item, const QString& ingredient, double units) {
    f.db->exec(QStringLiteral("INSERT INTO Ingredients (%1, UOP, UOM, %2, InvCtrl) VALUES (?, ?, ?, ?, ?)")
                   .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Convert"))),
               {ingredient, QStringLiteral("liter"), QStringLiteral("shot"), 33, true});
    f.db->exec(QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo) VALUES (?, ?, ?)"),
               {item, ingredient, units});
}

// Returns each ingredient linked to the item as "name units", sorted by ingredient name. For
// example, 2 units of Gin reads "Gin 2".
QStringList uses(MenuFixture& f, const QString& item) {
    QStringList out;
    for (const Row& r : f.db->query(
             QStringLiteral(
                 "SELECT IngredientItem, UnitNo FROM Association WHERE MenuItem = ? ORDER BY IngredientItem"),
             {item}))
        out << r.text(QStringLiteral("IngredientItem")) + QLatin1Char(' ') +
                   QString::number(r.number(QStringLiteral("UnitNo")));
    return out;
}

} // namespace

class TestSetMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Steak has price 20 and cost 8. Adding a value of 8 creates Steak* with menuAdd 8 and no
    // fixed menuPrice. The companion copies price, cost, code and both groups from Steak, and the
    // set-menu total is 20 + 8 = 28.
    void addedValueMakesTheCompanionRow() {
        MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"), "20", "8");
        f.prompter.answers = {Answer::Yes};
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Steak")}, QString(),
                            QStringLiteral("8")));
        const auto c = f.item(QStringLiteral("Steak*"));
        QVERIFY(c);
        QCOMPARE(c->menuAdd, MenuFixture::M("8"));
        QCOMPARE(c->menuPrice, Money());
        QCOMPARE(c->price, MenuFixture::M("20"));
        QCOMPARE(c->cost, MenuFixture::M("8"));
        QCOMPARE(c->code, QStringLiteral("FS1"));
        QCOMPARE(c->menuGroup, QStringLiteral("Beef"));
        QCOMPARE(c->mainGroup, QStringLiteral("Food"));
        const std::vector<SetMenuRow> rows = SetMenuList(*f.db, true);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].total, MenuFixture::M("28"));
        QCOMPARE(f.events().last(), QStringLiteral("Set Menu - Edit/Save: Steak"));
        QCOMPARE(
            f.prompter.questions.back().text,
            QStringLiteral("You are about to add or\rchange the price of 1 Set Menu(s).  \r\rContinue?"));
    }

    // The second call names the companion Steak* itself. It changes the existing row without
    // adding a new one: the fixed price 25 replaces the added value, and the total becomes 25
    // rather than 20 + 25.
    void addingAgainOnlyChangesPrices() {
        MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"), QStringLiteral("Beef"),
                  QStringLiteral("FS1"), "20", "8");
        f.prompter.answers = {Answer::Yes, Answer::Yes};
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Steak")}, QString(),
                            QStringLiteral("8")));
        // The companion's group is changed by hand through the SCName column, to show that the
        // second call keeps it (Grill).
        f.db->exec(QStringLiteral("UPDATE Items SET SCName = ? WHERE Desc1 = ?"),
                   {QStringLiteral("Grill"), QStringLiteral("Steak*")});
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Steak*")},
                            QStringLiteral("25"), QString()));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT count(*) FROM Items WHERE Desc1 = ?"),
                              {QStringLiteral("Steak*")})
                     .toInt(),
                 1);
        const auto c = f.item(QStringLiteral("Steak*"));
        QCOMPARE(c->menuPrice, MenuFixture::M("25"));
        QCOMPARE(c->menuAdd, Money());
        QCOMPARE(c->menuGroup, QStringLiteral("Grill"));
        QCOMPARE(SetMenuList(*f.db, true).at(0).total, MenuFixture::M("25"));
    }

    // Each row breaks one input rule: nothing selected, no amount, or both a price and an added
    // value. An added value of "0" counts as no amount.
    void refusalsWriteNothing_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing selected") << QStringList{} << "10"
                                          << ""
                                          << "Please select one or more Menu Items!  ";
        QTest::newRow("no amount") << QStringList{"Steak"} << ""
                                   << "0"
                                   << "Please enter Price or Value Addition!   ";
        QTest::newRow("both") << QStringList{"Steak"} << "10"
                              << "5"
                              << "Please select Price OR Value Addition (not both)!   ";
    }
    void refusalsWriteNothing() {
        QFETCH(QStringList, selected);
        QFETCH(QString, price);
        QFETCH(QString, add);
        QFETCH(QString, message);
        MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        const QStringList before = f.snapshot();
        // A refusal shows its message, asks no question and leaves the database snapshot
        // unchanged.
        QVERIFY(!AddSetMenus(*f.db, f.state, f.clock, f.prompter, selected, price, add));
        QCOMPARE(f.prompter.lastMessage(), message);
        QCOMPARE(f.snapshot(), before);
        QVERIFY(f.prompter.questions.empty());
    }

    // Steak and Salmon get a fixed price of 25, and Pasta gets an added value of 6.
    void samePriceForAllLeavesAddedValuesAlone() {
        MenuFixture f;
        for (const char* n : {"Steak", "Salmon", "Pasta"})
            f.addItem(QString::fromLatin1(n), QStringLiteral("Food"), {}, {}, "20", "8");
        f.prompter.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter,
                            {QStringLiteral("Steak"), QStringLiteral("Salmon")}, QStringLiteral("25"),
                            QString()));
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Pasta")}, QString(),
                            QStringLiteral("6")));
        // The bulk price goes only to companions that already have a fixed price. Pasta* keeps its
        // added value, and the base item Steak is not touched.
        QVERIFY(SamePriceForAll(*f.db, f.state, f.clock, f.prompter, QStringLiteral("30")));
        QCOMPARE(f.item(QStringLiteral("Steak*"))->menuPrice, MenuFixture::M("30"));
        QCOMPARE(f.item(QStringLiteral("Salmon*"))->menuPrice, MenuFixture::M("30"));
        QCOMPARE(f.item(QStringLiteral("Pasta*"))->menuPrice, Money());
        QCOMPARE(f.item(QStringLiteral("Pasta*"))->menuAdd, MenuFixture::M("6"));
        QCOMPARE(f.item(QStringLiteral("Steak"))->menuPrice, Money());
        QCOMPARE(f.events().last(), QStringLiteral("Set Menu - Price(s) edited"));
        f.prompter.answers = {Answer::Yes};
        // The bulk add goes only to added-value companions: Pasta* moves from 6 to 7.5, while the
        // fixed-price Steak* keeps no added value.
        QVERIFY(AddToAll(*f.db, f.state, f.clock, f.prompter, QStringLiteral("7.50")));
        QCOMPARE(f.item(QStringLiteral("Pasta*"))->menuAdd, MenuFixture::M("7.5"));
        QCOMPARE(f.item(QStringLiteral("Steak*"))->menuAdd, Money());
        // A zero price is refused with a message.
        QVERIFY(!SamePriceForAll(*f.db, f.state, f.clock, f.prompter, QStringLiteral("0")));
        QCOMPARE(f.prompter.lastMessage(), QStringLiteral("Please enter Price!   "));
    }

    // Gin Tonic is linked to Gin (2 units) and Rum Cola to Rum (1 unit), both under inventory
    // control. Rum Cola is also linked to Cola, which has inventory control off. Lemonade has no
    // links.
    void severalItemsEachGetTheirRowAndAssociation() {
        MenuFixture f;
        for (const char* n : {"Gin Tonic", "Rum Cola", "Lemonade"})
            f.addItem(QString::fromLatin1(n), QStringLiteral("Drinks"), {}, {}, "10", "3");
        controlled(f, QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 2);
        controlled(f, QStringLiteral("Rum Cola"), QStringLiteral("Rum"), 1);
        f.db->exec(QStringLiteral("INSERT INTO Ingredients (%1, InvCtrl) VALUES (?, ?)")
                       .arg(SqlName(QStringLiteral("Item"))),
                   {QStringLiteral("Cola"), false});
        f.db->exec(
            QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo) VALUES (?, ?, ?)"),
            {QStringLiteral("Rum Cola"), QStringLiteral("Cola"), 200.0});
        f.prompter.answers = {Answer::Yes};
        QVERIFY(
            AddSetMenus(*f.db, f.state, f.clock, f.prompter,
                        {QStringLiteral("Gin Tonic"), QStringLiteral("Rum Cola"), QStringLiteral("Lemonade")},
                        QStringLiteral("12"), QString()));
        // Each selected item gets its own companion. Only links to inventory-controlled
        // ingredients are copied, so Rum Cola* has Rum 1 but not Cola, and Lemonade* has none.
        for (const char* n : {"Gin Tonic*", "Rum Cola*", "Lemonade*"})
            QVERIFY(f.item(QString::fromLatin1(n)));
        QCOMPARE(uses(f, QStringLiteral("Gin Tonic*")), QStringList{QStringLiteral("Gin 2")});
        QCOMPARE(uses(f, QStringLiteral("Rum Cola*")), QStringList{QStringLiteral("Rum 1")});
        QVERIFY(uses(f, QStringLiteral("Lemonade*")).isEmpty());
    }

    // The selection holds both the base item and its companion, but only the companion counts. The
    // question reports 1 set menu, and only Gin Tonic* and its association are removed. Gin Tonic
    // and its Gin link stay.
    void deleteTakesOnlySetMenusWithTheirAssociations() {
        MenuFixture f;
        f.addItem(QStringLiteral("Gin Tonic"), QStringLiteral("Drinks"));
        controlled(f, QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 2);
        f.prompter.answers = {Answer::Yes, Answer::Yes};
        QVERIFY(AddSetMenus(*f.db, f.state, f.clock, f.prompter, {QStringLiteral("Gin Tonic")},
                            QStringLiteral("12"), QString()));
        QVERIFY(DeleteSetMenus(*f.db, f.state, f.clock, f.prompter,
                               {QStringLiteral("Gin Tonic"), QStringLiteral("Gin Tonic*")}));
        QCOMPARE(f.prompter.questions.back().text,
                 QStringLiteral("You are about to delete 1 Set Menu(s).  \r\rContinue?"));
        QVERIFY(!f.item(QStringLiteral("Gin Tonic*")));
        QVERIFY(f.item(QStringLiteral("Gin Tonic")));
        QVERIFY(uses(f, QStringLiteral("Gin Tonic*")).isEmpty());
        QCOMPARE(uses(f, QStringLiteral("Gin Tonic")), QStringList{QStringLiteral("Gin 2")});
        QCOMPARE(f.events().last(), QStringLiteral("Set Menu - Deleted: Gin Tonic*"));
    }
};

QTEST_GUILESS_MAIN(TestSetMenus)
#include "test_setmenus.moc"
