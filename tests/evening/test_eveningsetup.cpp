/*
 * Builds a fresh business, lets the owner walk through the set-up screens with scripted answers,
 * then reads the database, the reloaded settings and the workstation file back to check every
 * value entered. The Business fixture gives each test its own config folder, data folder and
 * database, signs the owner in, fixes the clock and offers three printers through a recording
 * sink. The test then checks the menu, set menu, keg stock, taxes, cards, company profile,
 * printers, a waiter and a customer account in turn.
 */
#include "EveningSetup.h"
#include "data/Clock.h"
#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/WorkstationIni.h"
#include "print/RecordingPrintSink.h"
#include "support/PrivateHome.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// Dereferences the parse result directly, so every literal passed here must be one Money::parse
// accepts.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Passes the column name through SqlName before it is spliced into query text with arg, as done
// below for Item, Code and Name.
QString col(const char* name) {
    return SqlName(QString::fromLatin1(name));
}

// A fresh business (no demo) with its owner checked in, the computer's stored values in a folder of the
// test's own, and a print system with the three printers of the set-up.
struct Business {
    QTemporaryDir config;
    // Members initialise in declaration order, so this captures the caller's value before the
    // constructor body overwrites the variable; a null array means it was unset.
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    test::TempDataFolder folder;
    // Declared after folder so the data folder exists before the database is opened from it.
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    // A fixed time keeps any time-dependent step of the screens the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(16, 0))};
    test::RecordingPrintSink sink;

    // Points the config location at the temporary folder for the fixture's lifetime, so stored
    // computer values never touch the real home.
    Business() {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        // The screens start from the settings the fresh database holds.
        LoadSettingsCopies(*db, state.settings);
        // The sink offers exactly the three set-up printers, with the receipts printer as the
        // system default.
        sink.printers = {test::ReceiptsPrinter, test::KitchenPrinter, test::BarPrinter};
        sink.defaultName = test::ReceiptsPrinter;
    }
    // Puts the variable back as it was; if it was unset before, it is removed rather than left set
    // to an empty value.
    ~Business() {
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // Looks an item up by its Desc1 text; it yields no row when nothing matches.
    std::optional<Row> item(const QString& name) {
        return db->queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ?"), {name});
    }
};

} // namespace

// Runs as a Qt test object; each private slot is one test case.
class TestEveningSetup : public QObject {
    Q_OBJECT
    test::PrivateHome home; // before anything reads the computer's stored values
private Q_SLOTS:

    // Drives the whole owner set-up, then checks each table it should have written.
    void ownerSetsUpTheBusinessThroughTheScreens() {
        Business b;
        // The returned menu carries the item codes the owner chose and the Visa charge as typed,
        // which the checks below compare against.
        const test::EveningMenu menu =
            test::SetUpBusinessThroughScreens(*b.db, b.state, b.prompter, b.clock, b.sink);
        QVERIFY(menu.complete);
        Database& db = *b.db;

        // The menu: prices, costs, groups, and codes that are there and tell the items apart.
        struct Expected {
            const char* name;
            const char* price;
            const char* cost;
            const char* mainGroup;
            const char* menuGroup;
            // Compared with RptQty, which carries the slip printer number.
            int slipPrinter; // 1 kitchen, 2 bar
            QString code;
        };
        const Expected items[] = {
            {"Steak", "24.50", "9.00", "Food", "Grill", 1, menu.steakCode},
            {"Burger", "14.00", "4.50", "Food", "Grill", 1, menu.burgerCode},
            {"Soup", "6.50", "1.50", "Food", "Starters", 1, menu.soupCode},
            {"Lager", "5.00", "1.20", "Drinks", "Beer", 2, menu.lagerCode},
            {"Cola", "3.00", "0.60", "Drinks", "Soft", 2, menu.colaCode},
            {"Wine", "7.50", "2.00", "Drinks", "Wine", 2, menu.wineCode},
        };
        // Codes are upper-cased before insertion so two codes that differ only in case collapse
        // into one.
        QSet<QString> codes;
        for (const Expected& e : items) {
            const QString name = QString::fromLatin1(e.name);
            const auto r = b.item(name);
            QVERIFY2(r, e.name);
            QCOMPARE(r->money(QStringLiteral("SellPrice")), M(e.price));
            QCOMPARE(r->money(QStringLiteral("Cost")), M(e.cost));
            QCOMPARE(r->text(QStringLiteral("MainGroup")), QString::fromLatin1(e.mainGroup));
            QCOMPARE(r->text(QStringLiteral("SCName")), QString::fromLatin1(e.menuGroup));
            QCOMPARE(r->number(QStringLiteral("RptQty")), double(e.slipPrinter));
            QVERIFY(!r->boolean(QStringLiteral("Deleted")));
            // Each code must be more than blanks before it is compared with the stored Item code.
            QVERIFY2(!e.code.trimmed().isEmpty(), e.name);
            QCOMPARE(r->text(QStringLiteral("Item")), e.code);
            codes.insert(e.code.toUpper());
        }
        // Six distinct codes for six items proves no two items share a code.
        QCOMPARE(codes.size(), 6);
        // Nothing else on the menu but the set menu and the reserved miscellaneous item.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Items")).toInt(), 8);

        // The set menu: Steak plus 8.00, under Steak's code and groups.
        const auto set = b.item(QStringLiteral("Steak*"));
        // The set menu row keeps Steak's price and the 8.00 surcharge apart: 24.50 + 8.00 gives
        // the 32.50 charged.
        QVERIFY(set);
        QCOMPARE(set->money(QStringLiteral("SellPrice")), M("24.50"));
        QCOMPARE(set->money(QStringLiteral("MenuAddToSellPrice")), M("8.00"));
        QCOMPARE(set->money(QStringLiteral("SellPrice")) + set->money(QStringLiteral("MenuAddToSellPrice")),
                 M("32.50"));
        QCOMPARE(set->text(QStringLiteral("Item")), menu.steakCode);
        QCOMPARE(set->text(QStringLiteral("MainGroup")), QStringLiteral("Food"));
        QVERIFY(b.state.settings.setMenuPricesActive);

        // Lager Keg: bought by the liter, used by the ml; 30 liter delivered at 72.00.
        const auto keg =
            db.queryOne(QStringLiteral("SELECT * FROM Ingredients WHERE %1 = ?").arg(col("Item")),
                        {QStringLiteral("Lager Keg")});
        QVERIFY(keg);
        QCOMPARE(keg->text(QStringLiteral("UOP")), QStringLiteral("liter"));
        QCOMPARE(keg->text(QStringLiteral("UOM")), QStringLiteral("ml"));
        // One liter is 1000 ml, so 30 liters delivered gives 30000 ml in stock, 72.00 / 30 gives
        // 2.40 per liter, and a 5 liter reorder level is stored as 5000 ml.
        QCOMPARE(keg->number(QStringLiteral("Convert")), 1000.0);
        QVERIFY(keg->boolean(QStringLiteral("InvCtrl")));
        QCOMPARE(keg->money(QStringLiteral("InventoryUOM")), M("30000"));
        QCOMPARE(keg->money(QStringLiteral("Price/UOP")), M("2.40"));
        QCOMPARE(keg->money(QStringLiteral("ReorderUOM")), M("5000"));
        const auto uses = db.query(QStringLiteral("SELECT * FROM Association WHERE IngredientItem = ?"),
                                   {QStringLiteral("Lager Keg")});
        QCOMPARE(uses.size(), size_t(1));
        QCOMPARE(uses[0].text(QStringLiteral("MenuItem")), QStringLiteral("Lager"));
        // A lager uses 500 ml; at 2.40 per 1000 ml that costs 1.20, the same as Lager's cost on
        // the menu.
        QCOMPARE(uses[0].number(QStringLiteral("UnitNo")), 500.0);
        QCOMPARE(uses[0].money(QStringLiteral("AssCost")), M("1.20"));
        const auto delivery = db.query(QStringLiteral("SELECT * FROM InventoryAdd"));
        QCOMPARE(delivery.size(), size_t(1));
        QCOMPARE(delivery[0].text(QStringLiteral("Supplier")), QStringLiteral("Harbour Brewery"));
        QCOMPARE(delivery[0].number(QStringLiteral("UnitNr")), 30.0);
        QCOMPARE(delivery[0].money(QStringLiteral("InvoiceVal")), M("72.00"));
        QVERIFY(b.state.settings.inventoryControlOn);

        // Taxes: sales tax 7 % and service charge 10 %, both added to the bill; no government tax.
        const auto taxes = db.queryOne(QStringLiteral("SELECT * FROM Taxes"));
        QVERIFY(taxes);
        QCOMPARE(taxes->money(QStringLiteral("TSalesTax")), M("7"));
        // No government tax means the stored value equals a default-constructed Money.
        QCOMPARE(taxes->money(QStringLiteral("TGovTax")), Money());
        QCOMPARE(taxes->money(QStringLiteral("TServCharge")), M("10"));
        QVERIFY(taxes->boolean(QStringLiteral("TTaxOnBill")));
        QVERIFY(taxes->boolean(QStringLiteral("TSCOnBill")));
        SettingsCopies next; // as the next start loads them
        // Reloading from the database shows the rates were stored, not just held in the running
        // state.
        LoadSettingsCopies(db, next);
        QCOMPARE(next.salesTaxRate, M("7"));
        QCOMPARE(next.serviceChargeRate, M("10"));

        // Cards: Visa accepted at its usual charge.
        const auto visa =
            db.queryOne(QStringLiteral("SELECT * FROM CreditCard WHERE %1 = ?").arg(col("Code")),
                        {QStringLiteral("VISA")});
        QVERIFY(visa);
        QCOMPARE(visa->text(QStringLiteral("Desc1")), QStringLiteral("Visa Credit Card"));
        QVERIFY(visa->boolean(QStringLiteral("Used")));
        QCOMPARE(visa->number(QStringLiteral("percent")), 2.5);
        // The menu keeps the charge as the text typed on the screen.
        QCOMPARE(menu.visaChargePercent, QStringLiteral("2.5"));
        QVERIFY(db.scalar(QStringLiteral("SELECT CardChargeYN FROM Utility")).toBool());

        // Company profile and printers.
        QCOMPARE(db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(col("Name"))).toString(),
                 QStringLiteral("Quayside Kitchen"));
        QVERIFY(db.scalar(QStringLiteral("SELECT PrintInvoice FROM Utility")).toBool());
        QCOMPARE(db.scalar(QStringLiteral("SELECT PaperSize FROM Utility")).toString(),
                 QStringLiteral("RPT"));
        // Printer choices are read from the workstation file in the data folder, not from the
        // database.
        const WorkstationIni ini(b.state.dataFolder);
        QCOMPARE(ini.invoicePrinter(), test::ReceiptsPrinter);
        QCOMPARE(ini.kitchenPrinter(), test::KitchenPrinter);
        QCOMPARE(ini.barPrinter(), test::BarPrinter);
        QCOMPARE(ini.kitchenPrinterType(), QStringLiteral("Receipt Printer (Thermal)"));
        QCOMPARE(ini.barPrinterType(), QStringLiteral("Receipt Printer (Thermal)"));
        // Setting up printers must not send any job to them.
        QVERIFY(b.sink.jobs.empty());

        // Lisa, ID 4567, with a waiter's rights.
        const auto lisa =
            db.queryOne(QStringLiteral("SELECT * FROM Pswd WHERE UserName = ?"), {QStringLiteral("Lisa")});
        QVERIFY(lisa);
        QCOMPARE(lisa->text(QStringLiteral("Password")), QStringLiteral("4567"));
        QStringList rights;
        for (const Row& r :
             db.query(QStringLiteral("SELECT %1 FROM FunctionAccess WHERE UserID = ?").arg(col("Code")),
                      {QString::number(qint64(lisa->number(QStringLiteral("AutoNum"))))}))
            rights << r.text(QStringLiteral("Code"));
        // Sorted so the comparison does not depend on the order rows come back.
        rights.sort();
        QCOMPARE(rights,
                 (QStringList{QStringLiteral("TF02"), QStringLiteral("TF34"), QStringLiteral("TR15")}));

        // The customer account.
        const auto club = db.queryOne(QStringLiteral("SELECT * FROM StackedBill WHERE Customer = ?"),
                                      {QStringLiteral("Harbour Club")});
        QVERIFY(club);
        QCOMPARE(club->money(QStringLiteral("MaxCredit")), M("200"));
        // A new account starts with no deposit, no discount and not blocked, limited only by the
        // 200 credit.
        QCOMPARE(club->money(QStringLiteral("DepositAmount")), Money());
        QCOMPARE(club->number(QStringLiteral("DiscPerc")), 0.0);
        QVERIFY(!club->boolean(QStringLiteral("Blocked")));
    }
};

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestEveningSetup)
#include "test_eveningsetup.moc"
