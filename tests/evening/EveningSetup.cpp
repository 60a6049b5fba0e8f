#include "EveningSetup.h"

#include "access/UserStore.h"
#include "billing/CustomerAccounts.h"
#include "billing/PrinterSetup.h"
#include "billing/TaxSettings.h"
#include "data/Settings.h"
#include "inventory/InventoryStore.h"
#include "menu/MenuStore.h"
#include "support/AccessRows.h"

namespace vantorel::test {

// Placeholder through the engine until the screens drive it.
EveningMenu SetUpBusinessThroughScreens(Database& db, ProgramState& state, ScriptedPrompter& prompter,
                                        Clock& clock, PrintSink&) {
    struct I {
        const char *code, *name, *main, *group, *price, *cost;
    };
    const I items[] = {{"FG1", "Steak", "Food", "Grill", "24.50", "9.00"},
                       {"FG2", "Burger", "Food", "Grill", "14.00", "4.50"},
                       {"FS1", "Soup", "Food", "Starters", "6.50", "1.50"},
                       {"DB1", "Lager", "Drinks", "Beer", "5.00", "1.20"},
                       {"DS1", "Cola", "Drinks", "Soft", "3.00", "0.60"},
                       {"DW1", "Wine", "Drinks", "Wine", "7.50", "2.00"},
                       {"", "Steak*", "Food", "Grill", "24.50", "9.00"}};
    MenuStore menu(db);
    for (const I& i : items) {
        ItemRow r;
        r.code = QString::fromLatin1(i.code);
        r.name = QString::fromLatin1(i.name);
        r.mainGroup = QString::fromLatin1(i.main);
        r.menuGroup = QString::fromLatin1(i.group);
        r.price = *Money::parse(QString::fromLatin1(i.price));
        r.cost = *Money::parse(QString::fromLatin1(i.cost));
        if (r.name == QLatin1String("Steak*")) {
            r.menuAdd = Money::fromCents(800);
            r.menuPrice = Money::fromCents(3250);
        }
        menu.insertItem(r);
    }
    InventoryStore store(db);
    IngredientRow keg;
    keg.name = QStringLiteral("Lager Keg");
    keg.uop = QStringLiteral("liter");
    keg.uom = QStringLiteral("liter");
    keg.convert = 1;
    keg.pricePerUop = Money::fromCents(200);
    keg.unitCost = 2;
    keg.invCtrl = true;
    keg.lastPriceChange = clock.now();
    keg.stock = Money::fromCents(3000);
    store.insertIngredient(keg);
    store.insertAssociation({QStringLiteral("Lager"), QStringLiteral("Lager Keg"), 0.5, Money()});
    TaxSettings taxes;
    taxes.salesTax = Money::fromCents(700);
    taxes.serviceCharge = Money::fromCents(1000);
    taxes.taxOnBill = true;
    taxes.serviceChargeOnBill = true;
    SaveTaxSettings(db, state, clock, taxes);
    CardSettings cards = LoadCardSettings(db);
    for (CardCompany& c : cards.companies)
        c.used = true;
    cards.noCards = false;
    SaveCardSettings(db, state, clock, cards);
    PrinterSetupForm printers = LoadPrinterSetup(db, state.dataFolder);
    printers.kitchen.printer = QStringLiteral("Kitchen");
    printers.kitchen.type = LinePrinterTypes().value(0);
    printers.bar.printer = QStringLiteral("Bar");
    printers.bar.type = LinePrinterTypes().value(0);
    printers.kitchenGroups = {QStringLiteral("Food")};
    printers.barGroups = {QStringLiteral("Drinks")};
    printers.unassignedGroups.clear();
    printers.print.printer = QStringLiteral("Receipts");
    if (auto problem = SavePrinterSetup(db, state, clock, printers))
        qFatal("printer setup: %s", qPrintable(problem->text));
    AddUser(db, QStringLiteral("Lisa"), QStringLiteral("4567"),
            {QStringLiteral("TF02"), QStringLiteral("TF34"), QStringLiteral("TR15")});
    CreateCustomerAccount(db, state, prompter, clock,
                          {QStringLiteral("Harbour Club"), QString(), QStringLiteral("200"), QString()});
    LoadSettingsCopies(db, state.settings);
    return {QStringLiteral("FG1"), QStringLiteral("FG2"), QStringLiteral("FS1"),
            QStringLiteral("DB1"), QStringLiteral("DS1"), QStringLiteral("DW1")};
}

} // namespace vantorel::test
