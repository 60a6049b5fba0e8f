#pragma once

#include "maintenance/UtilitiesChecks.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class ConnectionHolder;
class Prompter;
class TFutils;
struct ProgramState;

// The panels of the utilities menu: one per group, and the further panels some of their buttons open.
enum class UtilityPanel {
    Billing,
    Menu,
    MenuItems,
    Inventory,
    InventoryControl,
    Utilities,
    Restaurant,
    Maintenance,
    DatabasePanel,
    Reporting,
    SalesReports,
    InventoryReports,
    InvoiceReports,
    VipReports,
    ChargeReports,
};

// What a button's opener works with: the menu (parent of the screen it opens) and the menu's connection.
struct UtilityContext {
    TFutils& menu;
    ConnectionHolder& connection;
    ProgramState& state;
    Prompter& prompter;
    const Clock& clock;
};
using UtilityOpener = std::function<void(UtilityContext&)>;

// One button of the menu. A button either shows a further panel or opens a screen (or both: the opener runs
// first). Before that the needs before the code, the function code, then the remaining needs are checked.
struct UtilityButton {
    QString name;            // object name of the button
    QString caption;         // as shown ("\r" breaks the line)
    UtilityPanel panel;      // the panel the button sits on
    QStringList codes;       // the function codes checked; none: no check
    bool anyOfCodes = false; // one of the codes is enough (and not over the network); otherwise every one
    unsigned needs = UtilityNeed::None;
    std::optional<UtilityPanel> opensPanel;
    UtilityOpener open;
    std::function<bool(UtilityContext&)> shown; // empty: always offered
};

// The menu's buttons in the order they appear on their panels.
std::vector<UtilityButton> UtilityButtons();

} // namespace vantorel
