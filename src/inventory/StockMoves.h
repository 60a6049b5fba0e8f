#pragma once

#include "data/Money.h"
#include "data/Row.h"
#include "inventory/InventoryStore.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

namespace StockText {
inline const QString AllGroups = QStringLiteral(" All");
inline const QString NoSupplier = QStringLiteral("Supplier");
inline const QString InsufficientInformation = QStringLiteral("  Insufficient information");
inline const QString InsufficientInput = QStringLiteral("  Insufficient Input");
inline const QString IncorrectInput = QStringLiteral("  Incorrect Input");
inline const QString InvoiceValueNote = QStringLiteral(
    "Please be certain to enter the correct invoice value, as this is being used to update Item Cost");
} // namespace StockText

// The choices of the main-group filter: " All" and the menu's main groups.
QStringList StockGroupChoices(Database& db);
// The inventory items (ingredients under control) by name; with a main group, only those used by items of
// that group.
QStringList StockItemsOfGroup(Database& db, const QString& mainGroup);

// What the delivery and adjustment panels show of one inventory item, its stock brought up to date first.
struct StockPanel {
    IngredientRow row;
    QStringList menuItems;        // "containing the inventory item"
    Money lastDeliveryPrice;      // InvoiceVal / UnitNr of the newest delivery; 0 when none
    QDateTime lastPurchase;       // invalid when none
    QString stockInPurchaseUnits; // stock / Convert, one decimal
    QString reorderInPurchaseUnits;
};
// Selecting an inventory item: its share of the sales since the last closing is taken from its stock (one
// unit of work), then its panel is read. Nothing for a name that is not under control.
std::optional<StockPanel> SelectStockItem(Database& db, const QString& name);

// The invoice date as kept: never after today's business day.
QDate InvoiceDateNotAfterToday(const QDate& date, const Clock& clock);

// Price deviation of a delivery against the purchase price: both rounded to two decimals, the difference in
// whole percent of the old price. Nothing without an old price or a quantity (nothing to compare with).
struct PriceDeviation {
    int percent = 0; // signed: above the old price is positive
    Money oldPrice;
    Money newPrice;
    QString text() const; // "+7%", "-3%" or "OK"
    bool needsConfirmation() const { return percent > 5 || percent < -5; }
};
std::optional<PriceDeviation> DeliveryDeviation(Money invoiceValue, double quantity, Money oldPrice);

// The weighted purchase price after a delivery: (value + stock value) x Convert / (q + stock), with q the
// delivered units of use. Nothing when Convert is not positive or nothing would be in stock.
std::optional<Money> WeightedPrice(Money pricePerUop, Money stock, int convert, Money invoiceValue,
                                   double quantity);

// "Save" of the delivery panel, as typed.
struct DeliveryEntry {
    QString ingredient;
    QString quantity; // purchase units
    QString invoiceValue;
    QString invoiceNr;
    QString supplier;
    QDate invoiceDate;
};
// Checks, asks (price deviation over 5 %, then the confirmation), then books the delivery, the new price, the
// stock and the menu costs in one unit of work. True when booked.
bool BookDelivery(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                  const DeliveryEntry& entry);
// Every supplier used so far, sorted.
QStringList DeliverySuppliers(Database& db);
// Every delivery, newest first (for "Edit Inventory Addition").
Rows DeliveryRows(Database& db);
// Changes a past delivery's invoice date (not after today) and number; an invoice number that does not fit
// is refused with a message.
bool EditDelivery(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                  qint64 autoNum, const QDate& invoiceDate, const QString& invoiceNr);

// "Save" of the adjustment panel, as typed.
struct AdjustmentEntry {
    QString ingredient;
    QString units; // units of use
    QString reason;
    bool remove = false; // "DELETE from Inventory " rather than "ADD to inventory"
};
constexpr int MinimumReasonLength = 20;
// Checks, asks for confirmation, then writes the adjustment row, the stock and the menu costs in one unit of
// work. True when booked.
bool BookAdjustment(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const AdjustmentEntry& entry);

// The booking user's name as stored: first letter upper case, the rest lower case.
QString StockUserName(const QString& name);

} // namespace vantorel
