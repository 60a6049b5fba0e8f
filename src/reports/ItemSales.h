#pragma once

#include "data/Money.h"
#include "data/Row.h"
#include "reports/ReportPeriod.h"

#include <QStringList>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString ItemSalesTemplate = QStringLiteral("PRINT/REPORTS/TR02C.FRF");

// What the sales-by-item report lists: menu items, menu groups (SCName) or main groups (MainGroup).
enum class ItemLevel { Items, MenuGroups, MainGroups };
// The order of a summary.
enum class ItemSort { Name, Quantity, Value, Margin };

// The entries the screen offers: item names (discontinued ones too when asked), distinct menu groups, or
// distinct main groups without the reserved "X"; sorted.
QStringList ItemChoices(Database& db, ItemLevel level, bool withDiscontinued);

// A summary covers the chosen entries, one row each; a detail covers one entry: one row for an item, one
// row per item of a group.
struct ItemSelection {
    ItemLevel level = ItemLevel::Items;
    QStringList entries;
    bool detail = false;
};

// The figures of one row (Str1 the name; Cur1 gross, Cur2 open customer-account gross, Cur3 void, Cur4 open,
// Cur5 item discount, Cur6 open customer-account after the customer's discount, Cur7 quantity, Cur8 open
// customer-account quantity, Cur9 free quantity, Cur10 void quantity, Cur11 open quantity, Cur12 cost,
// Cur13 net, Cur14 gross margin).
struct ItemSalesRow {
    QString name;
    Money gross, openVipGross, voided, open, itemDiscount, openVipNet;
    double quantity = 0, openVipQuantity = 0, freeQuantity = 0, voidQuantity = 0, openQuantity = 0;
    Money cost;
    Money net() const { return gross - itemDiscount - voided - open; }
    Money margin() const { return net() - cost; }
};

// Whether a settled bill line lies in the period.
bool SettledLinesExist(Database& db, const ReportPeriod& period);

// The rows of the selection over the lines ordered in the period, entries without quantity or value left out.
std::vector<ItemSalesRow> ItemSalesFigures(Database& db, const ItemSelection& selection,
                                           const ReportPeriod& period);

// The report: the figures as ReportB rows with the Report header (RItem the heading, the period, Val1 net of
// settled bills, Val2 void, Val3 items of non-void bills, Val4 cash, Val5 card, Val6 bill discounts of a
// summary), in the order asked, in one transaction with the event.
Rows ItemSalesReportRows(Database& db, const ProgramState& state, const Clock& clock,
                         const ItemSelection& selection, const ReportPeriod& period, ItemSort sort);

// "Menu Items", "Menu Groups", "Main Groups"; "Item: <name>", "Menu Group: <name>", "Main Group: <name>".
QString ItemSalesHeading(const ItemSelection& selection);

} // namespace vantorel
