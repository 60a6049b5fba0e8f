#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

class Clock;
class Database;
class RegistryStore;
struct ProgramState;

// Leaving the touch billing screen with "Exit": every customer-account bill still at a table is parked,
// every account with a negative available credit is blocked, this computer's value "Bill" takes the last
// bill number issued and the checked-in user is checked out. One unit of work: when any part fails,
// nothing is written and the user stays in billing.
struct BillingCloseResult {
    QStringList blockedAccounts; // blocked now
    bool checkedOut = false;     // false when the user had no open check-in row
};
BillingCloseResult CloseBillingAndCheckOut(Database& db, const ProgramState& state, const Clock& clock,
                                           const RegistryStore& registry);

} // namespace vantorel
