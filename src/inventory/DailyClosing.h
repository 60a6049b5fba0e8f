#pragma once

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// The day's figures the closing screen shows on opening and the daily report prints.
struct DaySummary {
    qint64 pax = 0;
    Money card;
    Money cash;
    Money cashAndCard;
    Money vipConsumption;
    Money salesPerformance;  // cash and card + VIP consumption
    bool unsettled = false;  // open table bills of the business day
    Money pendingSales;      // their lines' value
    bool billsToday = false; // any bill opened in the business day
};
DaySummary ReadDaySummary(Database& db, const ProgramState& state, const Clock& clock);

// One inventory item below its re-order level after the booking.
struct ReorderLine {
    QString item;
    QString uom;
    QString uop;
    int convert = 0;
    Money stock;
    Money reorderLevel;
    bool outOfStock = false;
    bool priced = false; // has a purchase price date
};

struct ConsumptionBooking {
    bool controlOn = false; // any ingredient under control
    int controlled = 0;
    std::vector<ReorderLine> belowReorder; // in order of name
    int below = 0;                         // below the level with stock left
    int outOfStock = 0;
    QString caption() const; // "<n> items"
    // The note near the list when many items are short; empty otherwise.
    QString warning(const QString& user) const;
};

// Books the sales since the last closing against the stock of every inventory item (in order of name):
// its pending consumption plus its share of every item's consumption counter, with the pending additions;
// stock never below 0. Then every item's consumption counter is cleared. One unit of work, so each sale is
// booked exactly once even when the closing and a stock report run on two workstations.
ConsumptionBooking BookDayConsumption(Database& db);

namespace ClosingText {
inline const QString Title = QStringLiteral("Taking Inventory...");
inline const QString BelowReorder = QStringLiteral("Inventory below Re-Order level");
inline const QString AllOk = QStringLiteral("All OK!");
inline const QString ControlDisabled = QStringLiteral("Inventory Control disabled");
inline const QStringList ControlHint = {QStringLiteral("          Use inventory control"),
                                        QStringLiteral("     to keep track of inventoy of"),
                                        QStringLiteral("   your most valuable sales items.")};
inline const QString Unsettled = QStringLiteral("Unsettled accounts!");
} // namespace ClosingText

} // namespace vantorel
