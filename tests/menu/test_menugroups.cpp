/*
 * Unit tests for menu grouping and speed codes. Table-driven cases check how a speed code is built
 * from the main-group prefix, the first usable letter of the item name and a counter, and how
 * typed main-group names are checked. The other tests build a MenuFixture database, load a
 * MenuGroupTable or SpeedCodeTable from it, work on the table in memory and then write it back.
 * After the write, they check that starred companion rows take the same group or code as their
 * base item. A final test covers the menu backup and restore helpers.
 */
#include "MenuFixture.h"
#include "menu/MenuGroups.h"
#include "menu/SpeedCodes.h"

#include <QFile>
#include <QTest>

using namespace vantorel;
using Answer = Prompter::Answer;

class TestMenuGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives an item name, its main group, every main group present and the codes already
    // taken. The expected code is the main-group prefix, then the first letter of the name, then
    // the next free counter.
    void speedCodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mainGroup");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << "Tiger"
                               << "Beer" << QStringList{"Beer", "Food"} << QStringList{} << "BT1";
        // Beer and Bread share "B", so the prefix grows to two letters: Tiger under Beer gets
        // "BET1" and not "BT1".
        QTest::newRow("shared first letter")
            << "Tiger"
            << "Beer" << QStringList{"Beer", "Bread"} << QStringList{} << "BET1";
        // Leading digits, the hyphen and blanks are skipped, so the letter comes from "ounce": F +
        // O + 1 = "FO1".
        QTest::newRow("leading digits and blanks") << " 12-ounce steak"
                                                   << "Food" << QStringList{"Food"} << QStringList{} << "FO1";
        // With BT1 to BT9 taken, the counter goes past 9 to "A1" and not to "10", giving "BTA1".
        QTest::newRow("tenth gets A1")
            << "Tiger"
            << "Beer" << QStringList{"Beer"}
            << QStringList{"BT1", "BT2", "BT3", "BT4", "BT5", "BT6", "BT7", "BT8", "BT9"} << "BTA1";
        QTest::newRow("generated TM") << "Mai Tai"
                                      << "Tropical" << QStringList{"Tropical"} << QStringList{} << "TM1";
    }
    void speedCodes() {
        QFETCH(QString, name);
        QFETCH(QString, mainGroup);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, taken);
        QFETCH(QString, code);
        QCOMPARE(GenerateSpeedCode(name, mainGroup, groups, QSet<QString>(taken.begin(), taken.end())), code);
    }

    // Width 2 with zero fill gives "Tiger 01" to "Tiger 12", so sorting the names as text keeps
    // them in number order. The ninth name gets BT9, the tenth rolls over to BTA1 and the twelfth
    // gets BTA3.
    void twelveTigersGetBT1ToBTA3() {
        test::MenuFixture f;
        for (int i = 1; i <= 12; ++i)
            f.addItem(QStringLiteral("Tiger %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Beer"),
                      QStringLiteral("Tiger"));
        SpeedCodeTable t = SpeedCodeTable::load(*f.db);
        QCOMPARE(t.row(QStringLiteral("Tiger 09"))->finalCode, QStringLiteral("BT9"));
        QCOMPARE(t.row(QStringLiteral("Tiger 10"))->finalCode, QStringLiteral("BTA1"));
        QCOMPARE(t.row(QStringLiteral("Tiger 12"))->finalCode, QStringLiteral("BTA3"));
    }

    // The typed name is checked against the existing main groups Beer and Drinks. The touch column
    // chooses between touch mode and keyboard mode. An empty result means the name was refused,
    // and the expected message is the last one shown.
    void mainGroupDialogChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        // The match ignores case: "beer" clashes with Beer, and the message shows the stored
        // spelling.
        QTest::newRow("in use") << "beer" << false << ""
                                << "The name Beer is already in use.  \r\rPlease try again.";
        // A trailing "s" is still caught: "Beers" is reported as the existing name Beer.
        QTest::newRow("plural twin") << "Beers" << false << ""
                                     << "The name Beer is already in use.  \r\rPlease try again.";
        QTest::newRow("cigars") << "cigars" << false << ""
                                << "Please group cigars and cigarettes under Main Group Tobacco!  ";
        QTest::newRow("reserved") << "Misc" << false << ""
                                  << "This name is reserved for Vantorel.    ";
        QTest::newRow("not a letter")
            << "-Wine" << false << ""
            << "The first character must be alphabetical or numeric!  \n\nPlease try again.";
        // In touch mode, sharing the first two letters ("Be") refuses the name outright.
        QTest::newRow("first two letters")
            << "Beverage" << true << ""
            << "Identical first 2 letters for Main Groups!  \r'Beverage' clashes with 'Beer'.  \r\rPlease "
               "input an alternative name for 'Beverage'.  ";
        // In keyboard mode, sharing only the first letter "B" is enough to refuse the name.
        QTest::newRow("first letter keyboard")
            << "Bread" << false << ""
            << "Identical first letters for Main Groups!  \r'Bread' clashes with 'Beer'.\r\rPlease input an "
               "alternative name for 'Bread'. \rstarting with an unused first letter or prefix.  ";
        // Outer blanks are trimmed and each word gets a capital letter, but the double blank
        // inside stays: "  hot  food " becomes "Hot  Food".
        QTest::newRow("title case") << "  hot  food " << false << "Hot  Food"
                                    << "";
    }
    void mainGroupDialogChecks() {
        QFETCH(QString, typed);
        QFETCH(bool, touch);
        QFETCH(QString, result);
        QFETCH(QString, message);
        test::ScriptedPrompter prompter;
        // One queued Yes answers the confirmation that is asked only when a name passes every
        // check.
        prompter.answers = {Answer::Yes};
        const auto name =
            CheckNewMainGroup(typed, {QStringLiteral("Beer"), QStringLiteral("Drinks")}, touch, prompter);
        QCOMPARE(name.value_or(QString()), result);
        QCOMPARE(prompter.lastMessage(), message);
        // The confirmation shows the name in upper case. Only the "title case" row reaches this
        // point, which is why the text can name HOT  FOOD.
        if (name)
            QCOMPARE(prompter.questions.back().text,
                     QStringLiteral(
                         "Please confirm that you want to use the new\r\rMain Group HOT  FOOD\r\rThere are "
                         "still 6 Main Groups available."));
    }

    // In touch mode, a clash on one letter only ("Br" against "Be") brings a warning question
    // ending in "Continue? " and not a refusal. The first Yes gets past the warning, the second
    // confirms the name, so two questions are asked.
    void breadIsAcceptedInTouchModeAfterTheWarning() {
        test::ScriptedPrompter prompter;
        prompter.answers = {Answer::Yes, Answer::Yes};
        QCOMPARE(CheckNewMainGroup(QStringLiteral("bread"), {QStringLiteral("Beer")}, true, prompter)
                     .value_or(QString()),
                 QStringLiteral("Bread"));
        QCOMPARE(prompter.questions.size(), size_t(2));
        QVERIFY(prompter.questions[0].text.endsWith(QStringLiteral("Continue? ")));
    }

    // "Others" under Drinks is stored with the main group in front ("Drinks Other"). Under a main
    // group itself named Others it is refused. A group name is limited to 15 characters, and
    // "Sixteen letters!" is 16.
    void othersUnderDrinksIsStoredDrinksOther() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"));
        MenuGroupTable t = MenuGroupTable::load(*f.db);
        QCOMPARE(t.checkNewGroup(QStringLiteral("Others"), QStringLiteral("Drinks"), f.prompter)
                     .value_or(QString()),
                 QStringLiteral("Drinks Other"));
        QVERIFY(!t.checkNewGroup(QStringLiteral("Others"), QStringLiteral("Others"), f.prompter));
        QVERIFY(
            f.prompter.lastMessage().startsWith(QStringLiteral("The name of the Main Group is \"Other\".")));
        QVERIFY(!t.checkNewGroup(QStringLiteral("Sixteen letters!"), QStringLiteral("Drinks"), f.prompter));
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("The length of Menu Groups is limited to 15 characters.  "));
    }

    // Steak and its companion Steak* sit in Food with no menu group. Cola already has Softdrinks,
    // so only Food is listed as having unallocated items. The unallocated list shows Steak but not
    // Steak*.
    void lastItemDraggedOutRemovesItsGroupAndCompanionsFollow() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Steak"), QStringLiteral("Food"));
        f.addItem(QStringLiteral("Steak*"), QStringLiteral("Food"));
        f.addItem(QStringLiteral("Cola"), QStringLiteral("Drinks"), QStringLiteral("Softdrinks"));
        MenuGroupTable t = MenuGroupTable::load(*f.db);
        QCOMPARE(t.mainGroupsWithUnallocated(), QStringList{QStringLiteral("Food")});
        QCOMPARE(t.unallocated(QStringLiteral("Food")), QStringList{QStringLiteral("Steak")});
        t.createGroup(QStringLiteral("Food"), QStringLiteral("Beef"));
        QCOMPARE(t.menuGroups(QStringLiteral("Food")), QStringList{QStringLiteral("Beef")});
        // Only the base item is allocated. The companion's group is set by write, as the check on
        // Steak* below shows.
        t.allocate({QStringLiteral("Steak")}, QStringLiteral("Beef"));
        QVERIFY(t.unallocated(QStringLiteral("Food")).isEmpty());
        // Passes false, unlike the touch-mode test, which passes true so that generated codes are
        // also written.
        t.write(*f.db, false);
        QCOMPARE(f.item(QStringLiteral("Steak*"))->menuGroup, QStringLiteral("Beef"));
        // Taking the last item out of Beef leaves the group empty, and the group disappears from
        // the table.
        t.unallocate({QStringLiteral("Steak")});
        QVERIFY(t.menuGroups(QStringLiteral("Food")).isEmpty());
    }

    // Each item goes into a group named after the main group and the lower-cased first letter of
    // the item name. The groups are listed in sorted order.
    void abcAllocatesByFirstLetter() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"));
        f.addItem(QStringLiteral("Asahi"), QStringLiteral("Beer"));
        MenuGroupTable t = MenuGroupTable::load(*f.db);
        t.allocateAlphabetically(QStringLiteral("Beer"));
        QCOMPARE(t.menuGroups(QStringLiteral("Beer")),
                 (QStringList{QStringLiteral("Beer (a)"), QStringLiteral("Beer (t)")}));
    }

    // The match is case-sensitive, so "tiger small" is left out. The result is sorted, so Tiger
    // Bottle comes before Tiger Draught even though it was added later.
    void brandModePreselectsNamesHoldingTheBrand() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger Draught"), QStringLiteral("Beer"));
        f.addItem(QStringLiteral("Tiger Bottle"), QStringLiteral("Beer"));
        f.addItem(QStringLiteral("tiger small"), QStringLiteral("Beer"));
        MenuGroupTable t = MenuGroupTable::load(*f.db);
        QCOMPARE(t.brandMatches(QStringLiteral("Beer"), QStringLiteral("Tiger")),
                 (QStringList{QStringLiteral("Tiger Bottle"), QStringLiteral("Tiger Draught")}));
    }

    // Beer and Bread share "B", so the codes carry two-letter prefixes: BET1 and BRT1. The
    // companion Toast* gets the same code as Toast.
    void touchModeWritesGeneratedCodesAndCompanionsCarryThem() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"));
        f.addItem(QStringLiteral("Toast"), QStringLiteral("Bread"), QStringLiteral("Toast"));
        f.addItem(QStringLiteral("Toast*"), QStringLiteral("Bread"), QStringLiteral("Toast"));
        MenuGroupTable t = MenuGroupTable::load(*f.db);
        t.write(*f.db, true);
        QCOMPARE(f.item(QStringLiteral("Tiger"))->code, QStringLiteral("BET1"));
        QCOMPARE(f.item(QStringLiteral("Toast"))->code, QStringLiteral("BRT1"));
        QCOMPARE(f.item(QStringLiteral("Toast*"))->code, QStringLiteral("BRT1"));
    }

    // Tiger already holds BT1 in the store, so the first code built for Tuborg is BT2.
    void handEditsAreCheckedAndHeldUntilWritten() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.addItem(QStringLiteral("Tuborg"), QStringLiteral("Beer"), QStringLiteral("Lager"));
        f.addItem(QStringLiteral("Tuborg*"), QStringLiteral("Beer"), QStringLiteral("Lager"));
        SpeedCodeTable t = SpeedCodeTable::load(*f.db);
        QCOMPARE(t.row(QStringLiteral("Tuborg"))->finalCode, QStringLiteral("BT2"));
        // Typed codes are upper-cased before the check: "bt12" is reported as 'BT12' and refused
        // because it ends in two digits.
        QVERIFY(!t.editCode(QStringLiteral("Tuborg"), QStringLiteral("bt12"), f.prompter));
        QVERIFY(f.prompter.lastMessage().startsWith(
            QStringLiteral("Speedcode 'BT12' ends in more then one number.")));
        // A code held by another item is refused, and the message names the holder, Tiger.
        QVERIFY(!t.editCode(QStringLiteral("Tuborg"), QStringLiteral("BT1"), f.prompter));
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("The Speedcode 'BT1' is used already.   \r\rTiger.\r\rPlease try again."));
        // Refused edits leave the table unmarked. Only an accepted edit sets handEdited.
        QVERIFY(!t.handEdited());
        QVERIFY(t.editCode(QStringLiteral("Tuborg"), QStringLiteral("bta2"), f.prompter));
        QVERIFY(t.handEdited());
        // The accepted edit stays in the table until write, so the stored code is still empty
        // here.
        QCOMPARE(f.item(QStringLiteral("Tuborg"))->code, QString());
        t.write(*f.db);
        QCOMPARE(f.item(QStringLiteral("Tuborg"))->code, QStringLiteral("BTA2"));
        QCOMPARE(f.item(QStringLiteral("Tuborg*"))->code, QStringLiteral("BTA2"));
    }

    // The backup is made only once: a second call returns false while a backup exists. Changes
    // made after the backup are a code edit, a new item and a sale.
    void restoreBringsBackTheMenuAndKeepsBills() {
        test::MenuFixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        QVERIFY(BackUpMenu(*f.db, f.state.dataFolder));
        QVERIFY(MenuBackupExists(f.state.dataFolder));
        QVERIFY(!BackUpMenu(*f.db, f.state.dataFolder)); // made once
        MenuStore(*f.db).setCode(QStringLiteral("Tiger"), QStringLiteral("XX1"));
        f.addItem(QStringLiteral("New"), QStringLiteral("Beer"));
        f.sell(QStringLiteral("Tiger"), f.clock.now());
        // The restore puts back Tiger's code BT1. The item "New" added later is still there, and
        // the sale recorded in BillB is kept.
        QVERIFY(RestoreMenu(*f.db, f.state.dataFolder));
        QCOMPARE(f.item(QStringLiteral("Tiger"))->code, QStringLiteral("BT1"));
        QVERIFY(f.item(QStringLiteral("New")));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT count(*) FROM BillB")).toInt(), 1);
        // Once the backup is removed, the restore reports failure.
        RemoveMenuBackup(f.state.dataFolder);
        QVERIFY(!MenuBackupExists(f.state.dataFolder));
        QVERIFY(!RestoreMenu(*f.db, f.state.dataFolder));
    }
};

QTEST_GUILESS_MAIN(TestMenuGroups)
#include "test_menugroups.moc"
