/*
 * Lists every button of the utilities menu in display order, since each panel lays out its visible
 * buttons in this order. A Screen entry names its panel, the function code or codes checked before
 * opening, the need flags checked around the code, and an opener run with the menu's context. A
 * PanelButton has no code and opens a further panel. A few entries add a shown predicate, set
 * several codes, or close the menu's connection before opening a screen that works on its own
 * connection.
 */
#include "screens/maintenance/UtilityButtons.h"

#include "data/ProgramState.h"
#include "inventory/InventoryControl.h"
#include "maintenance/UtilitiesStore.h"
#include "maintenance/UtilitiesTexts.h"
#include "screens/access/TF03.h"
#include "screens/access/TF05.h"
#include "screens/inventory/TF13.h"
#include "screens/inventory/TF14.h"
#include "screens/inventory/TF18.h"
#include "screens/inventory/TF19.h"
#include "screens/maintenance/TF01.h"
#include "screens/maintenance/TF09.h"
#include "screens/maintenance/TF12.h"
#include "screens/maintenance/TF17.h"
#include "screens/maintenance/TF30.h"
#include "screens/maintenance/TF37.h"
#include "screens/maintenance/TF39.h"
#include "screens/maintenance/TFTScreen.h"
#include "screens/maintenance/TFutils.h"
#include "screens/menu/TF15.h"
#include "screens/menu/TF22.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
#include "screens/reports/StaffSalesScreen.h"
#include "screens/reports/TChart.h"
#include "screens/reports/TF04.h"
#include "screens/reports/TR01.h"
#include "screens/reports/TR02.h"
#include "screens/reports/TR04.h"
#include "screens/reports/TR05.h"
#include "screens/reports/TR06.h"
#include "screens/reports/TR07.h"
#include "screens/reports/TR08.h"
#include "screens/reports/TR09.h"
#include "screens/reports/TR10.h"
#include "screens/settings/TF06.h"
#include "screens/settings/TF07.h"
#include "screens/settings/TF10.h"
#include "screens/settings/TF11.h"
#include "screens/settings/TF16.h"
#include "screens/settings/TF21.h"
#include "startup/ConnectionHolder.h"

namespace vantorel {

namespace {

using P = UtilityPanel;
namespace N = UtilityNeed;

// A screen built on (db, state, prompter, clock, parent) on the menu's connection.
template <typename Screen> UtilityOpener OpenScreen() {
    // The screen is built on the menu's connection with the menu as parent, and lives only while
    // its modal run lasts.
    return [](UtilityContext& c) {
        Screen form(c.connection.db(), c.state, c.prompter, c.clock, &c.menu);
        form.execModal();
    };
}

// Same as OpenScreen, but passes the tax report mode, so one screen serves both charge-report
// buttons.
UtilityOpener OpenTaxReport(TR06::Mode mode) {
    return [mode](UtilityContext& c) {
        TR06 form(c.connection.db(), c.state, c.prompter, c.clock, mode, &c.menu);
        form.execModal();
    };
}

// Builds the aggregate positionally: name, caption, panel, codes, anyOfCodes, needs, opened panel,
// opener, shown predicate. An empty code leaves codes empty, so the button opens without a code
// check.
UtilityButton Screen(const QString& name, const QString& caption, P panel, const QString& code,
                     UtilityOpener open, unsigned needs = N::None) {
    UtilityButton b{name, caption, panel, {}, false, needs, std::nullopt, std::move(open), {}};
    if (!code.isEmpty())
        b.codes << code;
    return b;
}

// No codes and no opener: a click only runs the need checks and shows the named panel.
UtilityButton PanelButton(const QString& name, const QString& caption, P panel, P opens,
                          unsigned needs = N::None) {
    return UtilityButton{name, caption, panel, {}, false, needs, opens, {}, {}};
}

// The network screen takes no database, so it cannot use OpenScreen.
UtilityOpener OpenNetworkConnection() {
    return [](UtilityContext& c) {
        TF37 form(c.state, c.prompter, c.clock, &c.menu);
        form.execModal();
    };
}

} // namespace

std::vector<UtilityButton> UtilityButtons() {
    std::vector<UtilityButton> b;
    // Appends in order, and the order here is the order on screen within each panel.
    const auto add = [&b](UtilityButton button) { b.push_back(std::move(button)); };

    // Billing
    add(Screen(QStringLiteral("ReprintBut"), QStringLiteral("Reprint Invoice"), P::Billing,
               QStringLiteral("TF17"), OpenScreen<TF17>(), N::ReceiptsOn | N::LocalDatabase | N::Bills));
    // The need flags are combined with |, and all of them are checked in run().
    add(Screen(QStringLiteral("VoidBut"), QStringLiteral("Void Invoice"), P::Billing, QStringLiteral("TF30"),
               OpenScreen<TF30>(), N::Bills | N::MenuItems));

    // Menu
    {
        UtilityButton items =
            PanelButton(QStringLiteral("MenuItemsBut"), QStringLiteral("Menu Items"), P::Menu, P::MenuItems);
        // Gives this panel button an opener, so run() prepares the menu items before showing the
        // Menu Items panel.
        items.open = [](UtilityContext& c) { PrepareMenuItems(c.connection.db()); };
        add(items);
    }
    add(Screen(QStringLiteral("ItemsBut"), QStringLiteral("Add & Delete\rEdit Cost & Price"), P::MenuItems,
               QStringLiteral("TF25"), OpenScreen<TF25>()));
    add(Screen(QStringLiteral("SpeedcodeBut"), QStringLiteral("Speedcode"), P::MenuItems,
               QStringLiteral("TF27"), OpenScreen<TF27>(), N::MenuItems));
    add(Screen(QStringLiteral("MenuGroupsBut"), QStringLiteral("Menu Groups"), P::MenuItems,
               QStringLiteral("TF26"), OpenScreen<TF26>(), N::MenuItems));
    add(Screen(QStringLiteral("CompositionBut"), QStringLiteral("Menu Composition"), P::Menu,
               QStringLiteral("TF15"), OpenScreen<TF15>(), N::MenuItems));
    {
        UtilityButton setMenus = Screen(QStringLiteral("SetMenusBut"), QStringLiteral("Set Menus"), P::Menu,
                                        QStringLiteral("TF22"), OpenScreen<TF22>(), N::MenuItems);
        // Offered only when the items table has the MenuAddToSellprice column.
        setMenus.shown = [](UtilityContext& c) {
            return UtilitiesStore(c.connection.db()).itemsHaveColumn(QStringLiteral("MenuAddToSellprice"));
        };
        add(setMenus);
    }

    // Inventory
    {
        // Deliveries and adjustments are offered while inventory control is in use.
        const auto controlInUse = [](UtilityContext& c) {
            // Inventory control counts as in use when at least one inventory item name exists.
            // Opening Setup or Maintenance re-evaluates this through refreshShown().
            return !InventoryItemNames(c.connection.db()).isEmpty();
        };
        UtilityButton add18 = Screen(QStringLiteral("AddInventoryBut"), QStringLiteral("Add Inventory"),
                                     P::Inventory, QStringLiteral("TF18"), OpenScreen<TF18>());
        add18.shown = controlInUse;
        add(add18);
        UtilityButton adjust =
            Screen(QStringLiteral("AdjustInventoryBut"), QStringLiteral("Adjust Inventory"), P::Inventory,
                   QStringLiteral("TF19"), OpenScreen<TF19>());
        adjust.shown = controlInUse;
        add(adjust);
    }
    add(PanelButton(QStringLiteral("InventoryControlBut"), QStringLiteral("Inventory Control"), P::Inventory,
                    P::InventoryControl));
    add(Screen(QStringLiteral("ControlSetupBut"), QStringLiteral("Setup"), P::InventoryControl,
               QStringLiteral("TF13"), OpenScreen<TF13>()));
    add(Screen(QStringLiteral("ControlMaintenanceBut"), QStringLiteral("Maintenance"), P::InventoryControl,
               QStringLiteral("TF14"), OpenScreen<TF14>()));

    // Utilities
    add(PanelButton(QStringLiteral("RestaurantBut"), QStringLiteral("Restaurant"), P::Utilities,
                    P::Restaurant));
    add(Screen(QStringLiteral("RoundingBut"), QStringLiteral("Bill Rounding"), P::Restaurant,
               QStringLiteral("TF16"), OpenScreen<TF16>()));
    add(Screen(QStringLiteral("TaxBut"), QStringLiteral("Tax & Charges"), P::Restaurant,
               QStringLiteral("TF07"), OpenScreen<TF07>()));
    add(Screen(QStringLiteral("CardsBut"), QStringLiteral("Credit Cards"), P::Restaurant,
               QStringLiteral("TF06"), OpenScreen<TF06>()));
    add(Screen(QStringLiteral("ProfileBut"), QStringLiteral("Company Profile"), P::Restaurant,
               QStringLiteral("TF09"), OpenScreen<TF09>()));
    add(Screen(QStringLiteral("PrinterBut"), QStringLiteral("Printer & Hardware"), P::Restaurant,
               QStringLiteral("TF10"), OpenScreen<TF10>()));
    add(PanelButton(QStringLiteral("MaintenanceBut"), QStringLiteral("Maintenance"), P::Utilities,
                    P::Maintenance));
    {
        UtilityButton inputMode = Screen(QStringLiteral("InputModeBut"), QStringLiteral("Input Mode"),
                                         P::Maintenance, QString(), OpenScreen<TFTScreen>());
        // Passes an empty code above and sets three codes here, with anyOfCodes, so any one of
        // them opens the screen.
        inputMode.codes = {QStringLiteral("TF33"), QStringLiteral("TF35"), QStringLiteral("TF36")};
        inputMode.anyOfCodes = true;
        add(inputMode);
    }
    add(Screen(
        QStringLiteral("SystemMaintenanceBut"), QStringLiteral("System Maintenance"), P::Maintenance,
        QStringLiteral("TF01"),
        [](UtilityContext& c) {
            // The maintenance copies and compacts the database: the menu's connection is closed.
            c.connection.close();
            // The connection is closed before the screen is built, as the existing comment
            // explains.
            TF01 form(c.state, c.prompter, c.clock, &c.menu);
            form.execModal();
        },
        N::LocalDatabase));
    {
        UtilityButton incentives =
            Screen(QStringLiteral("IncentivesBut"), QStringLiteral("Incentives"), P::Maintenance,
                   QStringLiteral("TF21"), OpenScreen<TF21>(), N::LocalDatabase);
        // Hidden while touch mode is on, and re-checked after each screen closes.
        incentives.shown = [](UtilityContext& c) { return !c.state.settings.touchMode; };
        add(incentives);
    }
    add(Screen(QStringLiteral("UserIdBut"), QStringLiteral("User ID"), P::Maintenance, QStringLiteral("TF03"),
               OpenScreen<TF03>()));
    add(Screen(QStringLiteral("AuthorizationBut"), QStringLiteral("Authorization"), P::Maintenance,
               QStringLiteral("TF05"), [](UtilityContext& c) {
                   // The rights screen works on connections of its own.
                   c.connection.close();
                   // Built without the menu's database and run through run() instead of
                   // execModal().
                   TF05 form(c.state, c.clock, c.prompter, &c.menu);
                   form.run();
               }));
    add(Screen(QStringLiteral("EventsBut"), QStringLiteral("Events"), P::Utilities, QStringLiteral("TF12"),
               OpenScreen<TF12>()));
    add(Screen(QStringLiteral("VipAccountsBut"), QStringLiteral("VIP Accounts"), P::Utilities,
               QStringLiteral("TF11"), OpenScreen<TF11>()));
    add(PanelButton(QStringLiteral("DatabaseBut"), QStringLiteral("Database"), P::Utilities,
                    P::DatabasePanel));
    add(Screen(QStringLiteral("ConnectBut"), QStringLiteral("Connect to Network"), P::DatabasePanel,
               QStringLiteral("TF37"), OpenNetworkConnection()));
    add(Screen(QStringLiteral("ArchiveBut"), QStringLiteral("Archive"), P::DatabasePanel,
               QStringLiteral("TF31"), [](UtilityContext& c) {
                   // The menu's connection is closed before the archive screen opens.
                   c.connection.close();
                   TF39::open(c.state, c.prompter, c.clock, &c.menu);
               }));

    // Reporting
    add(PanelButton(QStringLiteral("SalesBut"), QStringLiteral("Sales"), P::Reporting, P::SalesReports));
    // The Inventory reports panel opens only when the Compositions need passes.
    add(PanelButton(QStringLiteral("InventoryReportsBut"), QStringLiteral("Inventory"), P::Reporting,
                    P::InventoryReports, N::Compositions));
    add(PanelButton(QStringLiteral("InvoicesBut"), QStringLiteral("Invoices"), P::Reporting,
                    P::InvoiceReports));
    add(PanelButton(QStringLiteral("VipReportsBut"), QStringLiteral("VIP Accounts"), P::Reporting,
                    P::VipReports));
    add(PanelButton(QStringLiteral("ChargesBut"), QStringLiteral("Charges"), P::Reporting, P::ChargeReports));
    add(Screen(QStringLiteral("TotalSalesBut"), QStringLiteral("Total Sales"), P::SalesReports,
               QStringLiteral("TR01"), OpenScreen<TR01>()));
    {
        UtilityButton byItem = Screen(QStringLiteral("SalesByItemBut"), QStringLiteral("Sales by Menu Item"),
                                      P::SalesReports, QString(), OpenScreen<TR02>());
        // Two codes without anyOfCodes: both must be granted, and asking stops at the first
        // refusal.
        byItem.codes = {QStringLiteral("TR02"), QStringLiteral("TR11")};
        add(byItem);
    }
    add(Screen(QStringLiteral("SalesByUserBut"), QStringLiteral("Item Sales By User"), P::SalesReports,
               QStringLiteral("TR14"), OpenScreen<TR14>()));
    // Shares code TR01 with Total Sales and also needs the RecentSales check.
    add(Screen(
        QStringLiteral("ChartBut"), QStringLiteral("Sales Chart\rLast 4 weeks"), P::SalesReports,
        QStringLiteral("TR01"),
        [](UtilityContext& c) {
            TChart form(c.connection.db(), c.prompter, c.clock, &c.menu);
            form.execModal();
        },
        N::RecentSales));
    add(Screen(QStringLiteral("CurrentInventoryBut"), QStringLiteral("Current Inventory"),
               P::InventoryReports, QStringLiteral("TR09"), [](UtilityContext& c) {
                   TR09 form(c.connection.db(), c.state, c.prompter, c.clock, &c.menu);
                   // The form is only run modally when it reports itself usable.
                   if (form.usable())
                       form.execModal();
               }));
    add(Screen(QStringLiteral("InventoryAdditionBut"), QStringLiteral("Inventory Addition"),
               P::InventoryReports, QStringLiteral("TR07"), OpenScreen<TR07>()));
    add(Screen(QStringLiteral("InventoryAdjustmentBut"), QStringLiteral("Inventory Adjustment"),
               P::InventoryReports, QStringLiteral("TR08"), OpenScreen<TR08>()));
    add(Screen(QStringLiteral("ControlledSalesBut"),
               QStringLiteral("Sales of Items under\rInventory Control"), P::InventoryReports,
               QStringLiteral("TR10"), OpenScreen<TR10>()));
    add(Screen(QStringLiteral("InvoiceListBut"), QStringLiteral("Paid, Pending and Void"), P::InvoiceReports,
               QStringLiteral("TR04"), OpenScreen<TR04>()));
    add(Screen(QStringLiteral("CommentsBut"), QStringLiteral("Comment on Invoice"), P::InvoiceReports,
               QStringLiteral("TF04"), OpenScreen<TF04>()));
    add(Screen(QStringLiteral("VipReportBut"), QStringLiteral("VIP Accounts"), P::VipReports,
               QStringLiteral("TR05"), [](UtilityContext& c) {
                   TR05 form(c.connection.db(), c.state, c.prompter, c.clock, &c.menu);
                   // Run through run() instead of execModal().
                   form.run();
               }));
    // Both charge reports check code TR06 and differ only in the mode passed to TR06.
    add(Screen(QStringLiteral("TaxReportBut"), QStringLiteral("Tax & Charges"), P::ChargeReports,
               QStringLiteral("TR06"), OpenTaxReport(TR06::Mode::Normal)));
    add(Screen(QStringLiteral("RetroTaxBut"), QStringLiteral("Retroactive Tax"), P::ChargeReports,
               QStringLiteral("TR06"), OpenTaxReport(TR06::Mode::Retro)));
    return b;
}

} // namespace vantorel
