/*
 * Tests item lookup. The search functions run over a fixed six-entry Menu in memory. LoadMenu,
 * ChooseItem and HasMiscellaneousLine read the fixture database, and ReadMiscellaneous validates
 * the typed fields of a miscellaneous line. Results are compared as lists of speed codes, so both
 * the matches and their order are checked.
 */
#include "BillingFixture.h"
#include "billing/MenuItems.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Builds a MenuEntry with Food and Mains as defaults. setMenu comes from IsSetMenuName; the
// set-menu rows below show that "Lunch Menu*" is the only set menu here.
MenuEntry entry(const char* code, const char* name, const char* main = "Food", const char* group = "Mains") {
    MenuEntry e;
    e.code = QString::fromLatin1(code);
    e.name = QString::fromLatin1(name);
    e.mainGroup = QString::fromLatin1(main);
    e.menuGroup = QString::fromLatin1(group);
    e.setMenu = IsSetMenuName(e.name);
    return e;
}

// Order matters: the item searches below return their matches in this order, for example A12
// before A1.
const std::vector<MenuEntry> Menu{
    entry("B2", "Beef Burger"),
    entry("A12", "Apple Pie", "Food", "Desserts"),
    entry("A11", "Lunch Menu*"),
    entry("A1", "Apple Juice", "Drinks", "Soft"),
    entry("AB", "Abbey Ale", "Drinks", "Beers"),
    entry("a15", "Almond Cake", "Food", "Desserts"),
};

// Reduces results to speed codes so whole lists can be compared.
QStringList codes(const std::vector<MenuEntry>& found) {
    QStringList list;
    for (const MenuEntry& e : found)
        list << e.code;
    return list;
}

void setMenuItem(BillingFixture& f, const QString& name, Money sell, Money menuPrice, Money addition) {
    f.db->exec(
        QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, MenuPrice, "
                       "MenuAddToSellPrice, MarketPrice, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("Item"))),
        {QStringLiteral("SM") + name.left(1), name, QStringLiteral("Set"), QStringLiteral("Set"),
         QVariant::fromValue(sell), QVariant::fromValue(M("3.333")), QVariant::fromValue(menuPrice),
         QVariant::fromValue(addition), false, false});
}

} // namespace

class TestMenuItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speedCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("setMenuMode");
        QTest::addColumn<QStringList>("expected");
        // Matching ignores case and slashes. "A1" takes A12, A1 and a15 but not A11. A11 is a set
        // menu and appears only in set-menu mode, where the other items drop out. Empty input
        // lists every item that is not a set menu.
        QTest::newRow("A1") << "A1" << false << QStringList{"A12", "A1", "a15"};
        QTest::newRow("lower case") << "a1" << false << QStringList{"A12", "A1", "a15"};
        QTest::newRow("slash ignored") << "A/1" << false << QStringList{"A12", "A1", "a15"};
        QTest::newRow("A") << "A" << false << QStringList{"A12", "A1", "AB", "a15"};
        QTest::newRow("nothing typed") << "" << false << QStringList{"B2", "A12", "A1", "AB", "a15"};
        QTest::newRow("set menu only in set-menu mode") << "A1" << true << QStringList{"A11"};
        QTest::newRow("no match") << "Z" << false << QStringList{};
    }
    void speedCodes() {
        QFETCH(QString, typed);
        QFETCH(bool, setMenuMode);
        QFETCH(QStringList, expected);
        QCOMPARE(codes(FindBySpeedCode(Menu, typed, setMenuMode)), expected);
    }

    void names() {
        // Name search ignores case, and set menus are found only in set-menu mode.
        QCOMPARE(codes(FindByName(Menu, QStringLiteral("APPLE"), false)), QStringList({"A12", "A1"}));
        QCOMPARE(codes(FindByName(Menu, QStringLiteral("menu"), false)), QStringList());
        QCOMPARE(codes(FindByName(Menu, QStringLiteral("menu"), true)), QStringList({"A11"}));
    }

    void groups() {
        // Groups come back sorted and without repeats: Food comes first in Menu, yet Drinks leads.
        // Set-menu mode narrows Food to Mains, the group of Lunch Menu*.
        QCOMPARE(MainGroups(Menu, false), QStringList({"Drinks", "Food"}));
        QCOMPARE(MenuGroups(Menu, QStringLiteral("Food"), false), QStringList({"Desserts", "Mains"}));
        QCOMPARE(MenuGroups(Menu, QStringLiteral("Food"), true), QStringList({"Mains"}));
        QCOMPARE(codes(ItemsOfMenuGroup(Menu, QStringLiteral("Desserts"), false)),
                 QStringList({"A12", "a15"}));
        // Mains yields only B2, because the set menu A11 is left out when set-menu mode is off.
        QCOMPARE(codes(ItemsOfMenuGroup(Menu, QStringLiteral("Mains"), false)), QStringList({"B2"}));
    }

    void theMenuLeavesDeletedItemsOut() {
        BillingFixture f;
        // Marking Beer deleted removes it from LoadMenu and makes ChooseItem return nothing for
        // it.
        f.db->exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 = ?"),
                   {true, QStringLiteral("Beer")});
        const std::vector<MenuEntry> menu = LoadMenu(*f.db);
        QStringList names;
        for (const MenuEntry& e : menu)
            names << e.name;
        QVERIFY(names.contains(QStringLiteral("Fish and Chips")));
        QVERIFY(!names.contains(QStringLiteral("Beer")));
        QVERIFY(!ChooseItem(*f.db, QStringLiteral("Beer"), false));
        // Ordered by speed code, last first.
        QStringList sorted = codes(menu);
        // The LoadMenu order must equal a descending sort of its own codes.
        std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
        QCOMPARE(codes(menu), sorted);
    }

    void prices_data() {
        QTest::addColumn<QString>("menuPrice");
        QTest::addColumn<QString>("addition");
        QTest::addColumn<QString>("expected");
        // A nonzero set-menu price always wins. Otherwise the price is the sell price plus the
        // addition, e.g. 10.00 + 1.50 = 11.50; with neither, the 10.00 sell price stands.
        QTest::newRow("set-menu price") << "8.00"
                                        << "0"
                                        << "8.00";
        QTest::newRow("addition") << "0"
                                  << "1.50"
                                  << "11.50";
        QTest::newRow("set-menu price wins") << "8.00"
                                             << "1.50"
                                             << "8.00";
        QTest::newRow("neither") << "0"
                                 << "0"
                                 << "10.00";
    }
    void prices() {
        QFETCH(QString, menuPrice);
        QFETCH(QString, addition);
        QFETCH(QString, expected);
        BillingFixture f;
        setMenuItem(f, QStringLiteral("Lunch*"), M("10.00"), *Money::parse(menuPrice),
                    *Money::parse(addition));
        const auto item = ChooseItem(*f.db, QStringLiteral("Lunch*"), false);
        QVERIFY(item);
        QCOMPARE(item->price.toPlainString(2), expected);
        // The entertainment account books at cost, in cents.
        QCOMPARE(ChooseItem(*f.db, QStringLiteral("Lunch*"), true)->price, M("3.33"));
    }

    void marketPriceAndMiscellaneous() {
        BillingFixture f;
        // The sixth argument marks Lobster as market price.
        f.addItem(QStringLiteral("Lobster"), M("40.00"), M("20.00"), 1, Money(), true);
        QVERIFY(ChooseItem(*f.db, QStringLiteral("Lobster"), false)->marketPrice);
        QVERIFY(!ChooseItem(*f.db, QStringLiteral("Fish"), false)->marketPrice);
        // The fixture's Miscellaneous item is flagged miscellaneous but not market price, and a
        // freshly opened bill has no miscellaneous line.
        const auto misc = ChooseItem(*f.db, QStringLiteral("Miscellaneous"), false);
        QVERIFY(misc->miscellaneous);
        QVERIFY(!misc->marketPrice);
        const QString bill = f.openBill(QStringLiteral("9"));
        QVERIFY(!HasMiscellaneousLine(*f.db, bill));
    }

    void miscellaneousEntry_data() {
        // Each row gives the four typed fields, the comment an accepted entry should carry (empty
        // when rejected) and the last message expected. The comment shows price and cost with two
        // decimals, as P12.50/C4.00/Q2, followed by the remark. A short remark, an unparsable
        // price or a negative cost is rejected with a message; an empty field is rejected without
        // one.
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "12.5"
                              << "4"
                              << "2"
                              << "Birthday cake from baker"
                              << "P12.50/C4.00/Q2 - Birthday cake from baker"
                              << "";
        QTest::newRow("short remark") << "12.5"
                                      << "4"
                                      << "2"
                                      << "Cake"
                                      << ""
                                      << "More detail please....      ";
        QTest::newRow("bad price") << "12,x"
                                   << "4"
                                   << "2"
                                   << "Birthday cake from baker"
                                   << ""
                                   << "Invalid numeric input. Please try again!   ";
        QTest::newRow("negative cost") << "12"
                                       << "-4"
                                       << "2"
                                       << "Birthday cake from baker"
                                       << ""
                                       << "Invalid numeric input. Please try again!   ";
        QTest::newRow("empty field") << "12"
                                     << ""
                                     << "2"
                                     << "Birthday cake from baker"
                                     << ""
                                     << "";
    }
    void miscellaneousEntry() {
        QFETCH(QString, price);
        QFETCH(QString, cost);
        QFETCH(QString, quantity);
        QFETCH(QString, remark);
        QFETCH(QString, comment);
        QFETCH(QString, message);
        ScriptedPrompter prompter;
        const auto entry = ReadMiscellaneous(prompter, price, cost, quantity, remark);
        // An entry exists exactly when the row expects a comment.
        QCOMPARE(entry.has_value(), !comment.isEmpty());
        if (entry)
            QCOMPARE(entry->comment, comment);
        // Checked on every row, so accepted entries and silently rejected ones must leave no
        // message.
        QCOMPARE(prompter.lastMessage(), message);
    }
};

QTEST_GUILESS_MAIN(TestMenuItems)
#include "test_menuitems.moc"
