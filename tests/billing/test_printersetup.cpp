/*
 * Tests the printer setup form against the demo business. Each test loads the form from a fresh
 * temporary data folder and changes it in memory. `CheckPrinterSetup` is tested on its own, and
 * `SavePrinterSetup` must refuse the same forms it flags. A successful save writes three places:
 * the shared utility row read by `ReadUtility`, this till's workstation ini, and the `RptQty` slip
 * destination of each item by group. The tests also check the logged event and the in-memory
 * settings.
 */
#include "billing/PrinterSetup.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/WorkstationIni.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// The demo business: "Food" goes to the kitchen, "Drinks" to the bar.
struct Setup {
    test::TempDataFolder folder{true};
    // `db` is opened from `folder`, so `folder` must stay declared above it; members are built in
    // declaration order.
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    // The same fixed time goes to every save, so the events logged in a test are stamped alike.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(11, 0))};
    Setup() {
        // Loading, saving and the workstation ini all work on this folder, so each test sees only
        // its own copy of the data.
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
    }
    PrinterSetupForm load() { return LoadPrinterSetup(*db, state.dataFolder); }
    // Reads the slip destination of an item by its description. As the tests expect, a kitchen
    // group's item gets 1, a bar group's item gets 2, and an item whose group is unassigned gets
    // 0.
    int slipDestination(const QString& item) {
        return db->scalar(QStringLiteral("SELECT RptQty FROM Items WHERE Desc1 = ?"), {item}).toInt();
    }
    // The count of rows in `Events` is compared before and after a save, to tell whether the save
    // logged anything.
    int events() { return db->scalar(QStringLiteral("SELECT count(*) FROM Events")).toInt(); }
    // Built anew on every call, so each read goes through a new `WorkstationIni` on the data
    // folder.
    WorkstationIni ini() const { return WorkstationIni(state.dataFolder); }
};

// Turns a loaded form into one that passes the checks: receipts on a thermal till printer, Food
// slips to an impact kitchen printer, and no bar printer. The test rows then break it one field at
// a time.
PrinterSetupForm thermalWithKitchen(PrinterSetupForm f) {
    f.print.printInvoice = true;
    f.receiptPrinterChosen = true;
    f.print.paperSize = QStringLiteral("RPT");
    f.print.printer = QStringLiteral("Till_Thermal");
    f.kitchen = {QStringLiteral("Kitchen_TM"), QStringLiteral("Receipt Printer (Impact)")};
    f.bar = {NoPrinter, QString()};
    // Food is taken out of the unassigned list so it is not in two lists at once. Drinks is added
    // back there because loading places it in the bar groups.
    f.unassignedGroups.removeAll(QStringLiteral("Food"));
    f.unassignedGroups << QStringLiteral("Drinks");
    f.kitchenGroups = {QStringLiteral("Food")};
    f.barGroups.clear();
    return f;
}

} // namespace

class TestPrinterSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In the demo data the groups already point at kitchen and bar, but no kitchen printer is set
    // up yet.
    void loadsGroupsWhereTheirItemsGo() {
        Setup s;
        const PrinterSetupForm f = s.load();
        QCOMPARE(f.kitchenGroups, QStringList{QStringLiteral("Food")});
        QCOMPARE(f.barGroups, QStringList{QStringLiteral("Drinks")});
        QVERIFY(!f.kitchen.used());
    }

    // Each row names one change to the valid form and the exact problem text expected. The
    // trailing blanks and the `\r` breaks are part of that text. An empty problem means the form
    // must pass.
    void checks_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("problem");
        QTest::newRow("complete") << ""
                                  << "";
        QTest::newRow("default printer without paper")
            << "default"
            << "Please select the papersize for bills printed on the default printer.  ";
        QTest::newRow("receipt printer without type")
            << "no type"
            << "Please select the type of Receipt Printer you are using.  ";
        QTest::newRow("receipt printer without name") << "no printer"
                                                      << "Please select the Receipt Printer you are using.  ";
        QTest::newRow("kitchen printer without type")
            << "no kitchen type"
            << "Please complete input!\r\rSet Printer Type or\rDrag and Drop Menu Items  ";
        QTest::newRow("kitchen printer without groups")
            << "no kitchen groups"
            << "Please complete input!\r\rSet Printer Type or\rDrag and Drop Menu Items  ";
        QTest::newRow("receipts off need no receipt printer") << "off"
                                                              << "";
        QTest::newRow("no bar printer needs no bar groups") << "bar groups without printer"
                                                            << "";
    }
    // Runs both the check and the save on the same form. The save must return a problem exactly
    // when the check found one, and log one event only when it saves. Draught Lager (a Drinks
    // item) keeps slip destination 2 from the demo data unless a save moves Drinks out of the bar
    // groups.
    void checks() {
        QFETCH(QString, change);
        QFETCH(QString, problem);
        Setup s;
        PrinterSetupForm f = thermalWithKitchen(s.load());
        if (change == QLatin1String("default"))
            f.receiptPrinterChosen = false;
        // A chosen receipt printer with A5 paper instead of `RPT` is expected to ask for the
        // receipt printer type.
        if (change == QLatin1String("no type"))
            f.print.paperSize = QStringLiteral("A5");
        // A lone blank counts as no printer name.
        if (change == QLatin1String("no printer"))
            f.print.printer = QStringLiteral(" ");
        if (change == QLatin1String("no kitchen type"))
            f.kitchen.type.clear();
        // Moving Food back to the unassigned list leaves the kitchen printer with no groups. This
        // gives the same message as a missing kitchen type.
        if (change == QLatin1String("no kitchen groups"))
            f.unassignedGroups << f.kitchenGroups.takeFirst();
        // With invoice printing off, an empty paper size and printer must still pass.
        if (change == QLatin1String("off")) {
            f.print.printInvoice = false;
            f.print.paperSize.clear();
            f.print.printer.clear();
        }
        // Drinks goes back to the bar while the bar still has `NoPrinter`. This passes and is
        // saved, so Draught Lager stays at 2.
        if (change == QLatin1String("bar groups without printer"))
            f.barGroups << f.unassignedGroups.takeAt(f.unassignedGroups.indexOf(QStringLiteral("Drinks")));
        const auto found = CheckPrinterSetup(f);
        QCOMPARE(found ? found->text : QString(), problem);
        // A refused form saves nothing.
        const int events = s.events();
        // The result holds a problem only when the save is refused.
        const auto saved = SavePrinterSetup(*s.db, s.state, s.clock, f);
        QCOMPARE(saved.has_value(), !problem.isEmpty());
        QCOMPARE(s.events(), problem.isEmpty() ? events + 1 : events);
        QCOMPARE(s.slipDestination(QStringLiteral("Draught Lager")),
                 problem.isEmpty() && change != QLatin1String("bar groups without printer") ? 0 : 2);
    }

    // One save of the valid form. It must fill the shared row and this till's ini, including
    // `NoPrinter` for both the bar name and the bar type. It must also set the slip destinations
    // and log the event.
    void savesTheSharedRowThisTillsPrintersAndTheGroups() {
        Setup s;
        QVERIFY(!SavePrinterSetup(*s.db, s.state, s.clock, thermalWithKitchen(s.load())));
        const UtilityRecord u = ReadUtility(*s.db);
        QCOMPARE(u.paperSize, QStringLiteral("RPT"));
        QCOMPARE(u.printer, QStringLiteral("Till_Thermal"));
        // In the shared row, `a100` holds the kitchen printer name and `a200` the bar's, as these
        // expected values show.
        QCOMPARE(u.a100, QStringLiteral("Kitchen_TM"));
        QCOMPARE(u.a200, NoPrinter);
        QCOMPARE(s.ini().invoicePrinter(), QStringLiteral("Till_Thermal"));
        QCOMPARE(s.ini().invoicePrinterType(), QStringLiteral("Receipt Printer (Thermal)"));
        QCOMPARE(s.ini().kitchenPrinter(), QStringLiteral("Kitchen_TM"));
        QCOMPARE(s.ini().kitchenPrinterType(), QStringLiteral("Receipt Printer (Impact)"));
        QCOMPARE(s.ini().barPrinter(), NoPrinter);
        QCOMPARE(s.ini().barPrinterType(), NoPrinter);
        QCOMPARE(s.slipDestination(QStringLiteral("Tomato Soup")), 1);
        QCOMPARE(s.slipDestination(QStringLiteral("Draught Lager")),
                 0); // its group went back to the main list
        // The save also updates the paper size in the in-memory settings, not only the stored
        // copy.
        QCOMPARE(s.state.settings.paperSize, QStringLiteral("RPT"));
        QCOMPARE(test::EventTexts(*s.db).last(),
                 QStringLiteral("Invoice - Print Setup or Text on Receipt Saved"));
        // Loading again shows what was saved.
        const PrinterSetupForm again = s.load();
        QCOMPARE(again.print.printer, QStringLiteral("Till_Thermal"));
        QVERIFY(again.receiptPrinterChosen);
        QVERIFY(again.unassignedGroups.contains(QStringLiteral("Drinks")));
        QCOMPARE(again.kitchenGroups, QStringList{QStringLiteral("Food")});
    }

    // "Never print any invoices" keeps the receipt options but not at the cost of the slips set up with it.
    void neverPrintKeepsReceiptOptionsAndSavesTheSlips() {
        // The first save stores a working receipt setup. The second turns invoices off with other
        // receipt values. The shared row then keeps `RPT`, `Till_Thermal` and reinsert off from
        // the first save, while the new bar printer and the Drinks slips still go through.
        Setup s;
        QVERIFY(!SavePrinterSetup(*s.db, s.state, s.clock, thermalWithKitchen(s.load())));
        PrinterSetupForm off = thermalWithKitchen(s.load());
        off.print.printInvoice = false;
        off.print.paperSize = QStringLiteral("A5");
        off.print.printer = QStringLiteral("Office");
        off.print.printReinsert = true;
        off.bar = {QStringLiteral("Bar_TM"), QStringLiteral("Receipt Printer (Thermal)")};
        off.barGroups << off.unassignedGroups.takeAt(off.unassignedGroups.indexOf(QStringLiteral("Drinks")));
        // An empty result means saved, even though the receipt fields differ from what gets
        // stored.
        QVERIFY(!SavePrinterSetup(*s.db, s.state, s.clock, off));
        const UtilityRecord u = ReadUtility(*s.db);
        QVERIFY(!u.printInvoice);
        QCOMPARE(u.paperSize, QStringLiteral("RPT"));
        QCOMPARE(u.printer, QStringLiteral("Till_Thermal"));
        QVERIFY(!u.printReinsert);
        QCOMPARE(u.a200, QStringLiteral("Bar_TM"));
        QCOMPARE(s.ini().invoicePrinter(), QStringLiteral("Till_Thermal"));
        QCOMPARE(s.ini().barPrinter(), QStringLiteral("Bar_TM"));
        QCOMPARE(s.slipDestination(QStringLiteral("Draught Lager")), 2);
    }
};

QTEST_GUILESS_MAIN(TestPrinterSetup)
#include "test_printersetup.moc"
