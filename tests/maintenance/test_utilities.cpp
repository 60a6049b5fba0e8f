/*
 * Tests the checks the Utilities screen makes before opening a group or running a button, along
 * with its group-name clean-up and the file removal on leaving. Each test opens a fresh database
 * from a temporary data folder, seeds rows with plain SQL and runs the routine with a
 * ScriptedPrompter, whose messages list is read afterwards. The messages helper flattens that
 * list, so a whole expected sequence of dialogs is compared as one string. A FixedClock and a
 * ProgramState, whose data folder is either the temporary folder or a network path, decide the
 * outcomes that depend on date and location.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "maintenance/UtilitiesChecks.h"
#include "maintenance/UtilitiesStore.h"
#include "support/AccessRows.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vantorel;

namespace {

// The name fills both Item and Desc1. SCName takes the group as typed, which PrepareMenuItems
// later rewrites.
void addItem(Database& db, const QString& name, const QString& group, const QString& mainGroup) {
    db.exec(QStringLiteral("INSERT INTO Items (Item, Desc1, SCName, MainGroup) VALUES (?, ?, ?, ?)"),
            {name, name, group, mainGroup});
}

// Adds one bill with a matching header and a single line of one Soup, all stamped with the same
// time, so that it counts as a sale at that moment.
void addBillLine(Database& db, const QString& bill, const QDateTime& at) {
    db.exec(QStringLiteral("INSERT INTO BillA (BillABillA, InDate, BillDate, PayMode) VALUES (?, ?, ?, ?)"),
            {bill, at, at, QStringLiteral("Cash")});
    db.exec(QStringLiteral("INSERT INTO BillB (BillBBillA, Item, Quantity, OrderDate) VALUES (?, ?, ?, ?)"),
            {bill, QStringLiteral("Soup"), 1.0, at});
}

// Each message becomes "text|caption", and the messages are joined with '#'. No messages gives an
// empty string, which the tests read as a silent pass.
QString messages(const test::ScriptedPrompter& p) {
    QStringList out;
    for (const auto& m : p.messages)
        out << m.text + QLatin1Char('|') + m.caption;
    return out.join(QLatin1Char('#'));
}

} // namespace

class TestUtilities : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupNamesTakeTheirStoredForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The ampersand and apostrophe are dropped, not replaced, so the spaces around "&" leave a
        // double space. Each word then gets a capital first letter.
        QTest::newRow("ampersand and apostrophe") << "bar & grill's"
                                                  << "Bar  Grills";
        // Letters already in capitals stay so; only first letters are raised.
        QTest::newRow("capitals kept") << "BBQ and more"
                                       << "BBQ And More";
        QTest::newRow("digits start a word unchanged") << "2 for 1"
                                                       << "2 For 1";
        QTest::newRow("empty") << ""
                               << "";
    }
    void groupNamesTakeTheirStoredForm() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(GroupNameForm(typed), stored);
    }

    // PrepareMenuItems rewrites both SCName and MainGroup of every item, so "food" and "Food" both
    // end up as "Food".
    void menuItemsButtonRewritesEveryItemsGroups() {
        test::TempDataFolder folder;
        auto db = folder.open();
        addItem(*db, QStringLiteral("Steak"), QStringLiteral("bar & grill's"), QStringLiteral("food"));
        addItem(*db, QStringLiteral("Ribs"), QStringLiteral("bar & grill's"), QStringLiteral("Food"));
        PrepareMenuItems(*db);
        const Rows rows = db->query(QStringLiteral(
            "SELECT SCName, MainGroup FROM Items WHERE Desc1 IN ('Steak', 'Ribs') ORDER BY Desc1"));
        QCOMPARE(rows.size(), size_t(2));
        for (const Row& r : rows) {
            QCOMPARE(r.text(QStringLiteral("SCName")), QStringLiteral("Bar  Grills"));
            QCOMPARE(r.text(QStringLiteral("MainGroup")), QStringLiteral("Food"));
        }
    }

    void orphanedCompositionsAreRemoved() {
        test::TempDataFolder folder(true);
        auto db = folder.open();
        // The folder opened with true starts with compositions, so the check has existing rows it
        // must keep.
        const int before = test::CountRows(*db, QStringLiteral("Association"));
        QVERIFY(before > 0);
        db->exec(
            QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo) VALUES (?, ?, ?)"),
            {QStringLiteral("Fish and Chips"), QStringLiteral("No Such Ingredient"), 1.0});
        // An ingredient named in another case is the same ingredient.
        const QString kept = db->scalar(QStringLiteral("SELECT Item FROM Ingredients")).toString();
        // The ingredient name is upper-cased here, and the row must survive because matching
        // ignores case.
        db->exec(
            QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo) VALUES (?, ?, ?)"),
            {QStringLiteral("Fish and Chips"), kept.toUpper(), 1.0});
        test::ScriptedPrompter prompter;
        // Opening the Menu group deletes the row naming an unknown ingredient and keeps the
        // upper-cased one, so the count ends one above the start.
        QVERIFY(OpenUtilityGroup(*db, prompter, UtilityGroup::Menu));
        QCOMPARE(test::CountRows(*db, QStringLiteral("Association")), before + 1);
        // A second group open finds nothing more to delete, and neither open shows a prompt.
        QVERIFY(OpenUtilityGroup(*db, prompter, UtilityGroup::Inventory));
        QCOMPARE(test::CountRows(*db, QStringLiteral("Association")), before + 1);
        QVERIFY(prompter.messages.empty());
    }

    // Billing and Reporting want bills and menu items, Inventory menu items; the reserved miscellaneous item
    // alone does not count.
    void groupsRefuseAnEmptyBusiness_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("bills");
        QTest::addColumn<bool>("items");
        QTest::addColumn<QString>("expected");
        // Expected strings use the "text|caption" form built by messages, trailing spaces
        // included.
        const QString noSales = QStringLiteral("No sales records in this Database!     |  Invoices");
        const QString noItems = QStringLiteral("Please enter Menu Items first!    |  Menu Items");
        QTest::newRow("billing, nothing") << int(UtilityGroup::Billing) << false << false << noSales;
        QTest::newRow("billing, bills only") << int(UtilityGroup::Billing) << true << false << noItems;
        QTest::newRow("billing, both") << int(UtilityGroup::Billing) << true << true << QString();
        // Bills are checked before items. With items but no bills the sales message comes first;
        // with bills but no items the items message comes.
        QTest::newRow("reporting, nothing") << int(UtilityGroup::Reporting) << false << true << noSales;
        QTest::newRow("reporting, bills only") << int(UtilityGroup::Reporting) << true << false << noItems;
        QTest::newRow("inventory, bills only") << int(UtilityGroup::Inventory) << true << false << noItems;
        // Inventory needs items only, so it passes without bills. Menu and Utilities need neither.
        QTest::newRow("inventory, items") << int(UtilityGroup::Inventory) << false << true << QString();
        QTest::newRow("menu, nothing") << int(UtilityGroup::Menu) << false << false << QString();
        QTest::newRow("utilities, nothing") << int(UtilityGroup::Utilities) << false << false << QString();
    }
    void groupsRefuseAnEmptyBusiness() {
        QFETCH(int, group);
        QFETCH(bool, bills);
        QFETCH(bool, items);
        QFETCH(QString, expected);
        test::TempDataFolder folder;
        auto db = folder.open();
        QCOMPARE(UtilitiesStore(*db).menuItemCount(), 1); // the miscellaneous item of a new database
        if (bills)
            addBillLine(*db, QStringLiteral("26000001"), QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        if (items)
            addItem(*db, QStringLiteral("Soup"), QStringLiteral("Starters"), QStringLiteral("Food"));
        test::ScriptedPrompter prompter;
        // The group travels through the data table as an int and is cast back here. The call
        // returns true exactly when no message is expected.
        QCOMPARE(OpenUtilityGroup(*db, prompter, static_cast<UtilityGroup>(group)), expected.isEmpty());
        QCOMPARE(messages(prompter), expected);
    }

    void buttonNeedsAreCheckedInOrder_data() {
        // Needs are UtilityNeed flags or-ed together and carried as unsigned.
        QTest::addColumn<unsigned>("needs");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<int>("lastSaleDaysAgo"); // -1: no bills
        QTest::addColumn<QString>("expected");
        const QString local = QStringLiteral("local");
        // Used as the data folder, this network path must be refused before any other need is
        // looked at.
        const QString lan = QStringLiteral("//server/Vantorel/");
        // Both needs are set and there are no bills, yet only the LAN message appears: the
        // location check comes first and stops the rest.
        QTest::newRow("network refused first")
            << unsigned(UtilityNeed::LocalDatabase | UtilityNeed::Bills) << lan << -1
            << QStringLiteral(
                   "While you are connected via LAN to the active Database,\naccess to this Utility "
                   "has been blocked...    |No Access");
        QTest::newRow("no bills") << unsigned(UtilityNeed::LocalDatabase | UtilityNeed::Bills) << local << -1
                                  << QStringLiteral("No sales records in this Database!     |  Invoices");
        // The clock is 2026-03-30 12:00. A sale at 2026-03-02 12:00 (28 days ago) is inside the
        // window; one at 2026-03-01 12:00 (29 days ago) is not.
        QTest::newRow("sales 28 days ago pass")
            << unsigned(UtilityNeed::RecentSales) << local << 28 << QString();
        QTest::newRow("sales 29 days ago refused")
            << unsigned(UtilityNeed::RecentSales) << local << 29
            << QStringLiteral("No sales in the last 28 days.|   4 weeks sales");
        // A sale from today is added, but a new database has no compositions, so this need still
        // fails.
        QTest::newRow("no compositions in a new database")
            << unsigned(UtilityNeed::Compositions) << local << 0
            << QStringLiteral("Please enter Menu Items first    |  Menu Items");
    }
    void buttonNeedsAreCheckedInOrder() {
        QFETCH(unsigned, needs);
        QFETCH(QString, dataFolder);
        QFETCH(int, lastSaleDaysAgo);
        QFETCH(QString, expected);
        test::TempDataFolder folder;
        auto db = folder.open();
        FixedClock clock(QDateTime(QDate(2026, 3, 30), QTime(12, 0)));
        if (lastSaleDaysAgo >= 0)
            addBillLine(*db, QStringLiteral("26000001"), clock.now().addDays(-lastSaleDaysAgo));
        ProgramState state;
        // Only state.dataFolder differs between local and LAN rows; the database opened is the
        // temporary one either way.
        state.dataFolder = dataFolder == QLatin1String("local") ? folder.path() : dataFolder;
        test::ScriptedPrompter prompter;
        QCOMPARE(CheckNeedsAfterCode(*db, state, clock, prompter, needs), expected.isEmpty());
        QCOMPARE(messages(prompter), expected);
    }

    void reprintRefusedWhenReceiptsAreOff() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // With PrintInvoice off, the reprint need fails with a message whose caption is empty.
        db->exec(QStringLiteral("UPDATE Utility SET PrintInvoice = ?"), {false});
        test::ScriptedPrompter prompter;
        QVERIFY(!CheckNeedsBeforeCode(*db, prompter, UtilityNeed::ReceiptsOn));
        QCOMPARE(
            messages(prompter),
            QStringLiteral("You have selected not to print bills!   \nReprint Invoice not available...|"));
        db->exec(QStringLiteral("UPDATE Utility SET PrintInvoice = ?"), {true});
        // The list is cleared so that the second check's silence is measured on its own.
        prompter.messages.clear();
        QVERIFY(CheckNeedsBeforeCode(*db, prompter, UtilityNeed::ReceiptsOn));
        QVERIFY(prompter.messages.empty());
    }

    void leavingRemovesTheTemporaryBackupCopy() {
        test::TempDataFolder folder;
        ProgramState state;
        state.dataFolder = folder.path();
        // Two files go into Backup: the numbered copy must be deleted on leaving, and Vantorel.vtd
        // must stay.
        QDir(folder.path()).mkpath(QStringLiteral("Backup"));
        const QString copy = folder.path() + QStringLiteral("Backup/VANTOREL1.vtd");
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString kept = folder.path() + QStringLiteral("Backup/Vantorel.vtd");
        QFile k(kept);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.close();
        LeaveUtilities(state);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(QFile::exists(kept));
        LeaveUtilities(state); // nothing to remove: nothing happens
    }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "test_utilities.moc"
