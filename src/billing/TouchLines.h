#pragma once

#include "billing/BillLines.h"
#include "billing/BillingTypes.h"

#include <QString>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The touch screen's bookings and line changes. Each asks its questions first, then runs one unit of work
// that checks the bill is still open and the line still as shown, and moves the line with every counter
// (consumption, sales, incentives, order slip, customer account) or nothing at all.

// Booking an item chosen on the touch lists: the keyboard screen's booking, so both screens write the same
// rows. `marketPrice` is a price typed for a market-price item; it becomes the item's price.
struct TouchBookRequest {
    QString billNumber;
    QString item;
    int quantity = 1;
    int discountPercent = 0; // 100: free of charge
    Money price;             // as shown on the item panel
    std::optional<Money> marketPrice;
};
LineResult TouchBookItem(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                         const TouchBookRequest& request);

// Booking the one miscellaneous line of a bill: price, unit cost, quantity and the remark noted on the bill.
LineResult TouchBookMiscellaneous(Database& db, const ProgramState& state, Prompter& prompter,
                                  const Clock& clock, const QString& bill, Money price, Money cost,
                                  int quantity, const QString& remark);

// A user changes only the incentive units entered under the own ID: the part of a change (signed) this
// user may make, after telling or asking. A rise is always accepted; without incentives, all of it.
int TouchIncentiveChange(Database& db, const ProgramState& state, Prompter& prompter, const BillLineRef& line,
                         int change);

LineResult TouchChangeQuantity(Database& db, const ProgramState& state, Prompter& prompter,
                               const Clock& clock, const BillLineRef& line, int newQuantity);
// A new discount (100: free of charge); a line of the day with that discount takes the units over.
LineResult TouchChangeDiscount(Database& db, const ProgramState& state, Prompter& prompter,
                               const Clock& clock, const BillLineRef& line, int newDiscount);
// Deletes the line, or only the units the user may take back (the line keeps the rest).
LineResult TouchDeleteLine(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                           const BillLineRef& line);

} // namespace vantorel
