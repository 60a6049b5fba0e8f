#pragma once

#include "data/Money.h"
#include "print/ReportDataset.h"
#include "reports/ReportPeriod.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString AllChoice = QStringLiteral(" All");

// Deliveries (the inventory addition report).
inline const QString AdditionsTemplate = QStringLiteral("PRINT/REPORTS/TR07.FRF");
enum class AdditionOrder { Supplier, Item, InvoiceDate, InputTime, User, Value };
struct AdditionQuery {
    ReportPeriod period;
    QString supplier; // " All" or empty: every supplier
    QString item;     // " All" or empty: every inventory item
    AdditionOrder order = AdditionOrder::InputTime;
};
QStringList AdditionSuppliers(Database& db);
QStringList AdditionItems(Database& db);
// The InventoryAdd rows booked in the period, with "Period" as text; the report's event when any.
ReportDataset AdditionRows(Database& db, const ProgramState& state, const Clock& clock,
                           const AdditionQuery& q);

// Adjustments.
inline const QString AdjustmentsTemplate = QStringLiteral("PRINT/REPORTS/TR08.FRF");
enum class AdjustmentOrder { Item, Kind, InputTime, User };
struct AdjustmentQuery {
    ReportPeriod period;
    QString item;
    AdjustmentOrder order = AdjustmentOrder::InputTime;
};
ReportDataset AdjustmentRows(Database& db, const ProgramState& state, const Clock& clock,
                             const AdjustmentQuery& q);

// Current inventory: the pending consumption booked first (as the closing does), then every priced inventory
// item's stock value. Returns the total stock value.
inline const QString CurrentInventoryTemplate = QStringLiteral("PRINT/REPORTS/TR09.FRF");
Money BookCurrentInventory(Database& db);
// The menu's main groups ("MIS" left out) with the stock value of the inventory items assigned to each;
// groups without value left out.
std::vector<std::pair<QString, Money>> StockValueByGroup(Database& db);
// The menu's main groups an inventory item can be assigned to ("MIS" left out).
QStringList StockGroups(Database& db);
// An inventory item's main group and stock value.
std::pair<QString, Money> StockGroupOf(Database& db, const QString& item);
// Assigns an inventory item to a main group (the stock-by-group lists).
void AssignStockGroup(Database& db, const QString& item, const QString& group);
enum class StockOrder { RelativeRising, RelativeFalling, Name, PriceDate, Value };
// The inventory items with a price date (of one main group unless " All"), in the order chosen.
ReportDataset CurrentInventoryRows(Database& db, const ProgramState& state, const Clock& clock,
                                   const QString& group, StockOrder order);

// Sales of the menu items under control in units of their inventory items.
inline const QString ControlledSalesTemplate = QStringLiteral("PRINT/REPORTS/TR10.frf");
enum class ControlledSalesOrder { Units, Name, Value };
ReportDataset ControlledSalesRows(Database& db, const ProgramState& state, const Clock& clock,
                                  const ReportPeriod& period, ControlledSalesOrder order);

} // namespace vantorel
