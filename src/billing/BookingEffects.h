#pragma once

#include "billing/BillingTypes.h"
#include "billing/Incentive.h"
#include "data/Money.h"
#include "data/Row.h"

#include <QString>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The side effects of booking, deleting and changing bill lines (the sales and incentive counters are in
// Incentive.h). Each runs inside the caller's unit of
// work and changes counters in place, so that workstations never lose each other's updates.

// Unsent order-slip lines of the user at the table: n > 0 after a booking, n < 0 after a deletion.
void UpdateOrderSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n);
// The booking's side of it (n above 0) with what the booking read already: whether the item goes to the
// kitchen and whether the user's row of the item at the table is queued. Written with the commit.
void QueueBookedSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n, bool kitchen, bool rowQueued);
// UpdateOrderSlip with what the unit of work read already (ReadForLineChange): whether the item goes to the
// kitchen and how many rows the user's slip of the item at the table has. Written with the commit.
void UpdateOrderSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n, bool kitchen, int slipRows);
// True while order-slip lines wait to be sent.
bool OrderSlipPending(Database& db);

// Charges a customer account (+1) or credits it (-1) with a line amount, after the account discount
// and with tax and service charge at the current rates, and the cost of the items.
void UpdateVIP(Database& db, const ProgramState& state, const QString& account, int sign, Money cost,
               Money amount);
// The same with the account's discount read already (nullopt: the account has no row, nothing is charged);
// written with the commit.
void UpdateVIP(Database& db, const ProgramState& state, const QString& account, int sign, Money cost,
               Money amount, std::optional<double> discountPercent);
std::optional<CustomerAccountStatus> LoadCustomerAccountStatus(Database& db, const QString& account);
// The status from the account's StackedBill row (SELECT *).
CustomerAccountStatus CustomerAccountStatusFromRow(const Row& row);
bool IsEntertainmentAccount(const QString& account);

// The running averages of the Miscellaneous item: n units sold (n < 0: taken back) at the price and cost.
void UpdateMiscellaneous(Database& db, int n, Money price, Money cost);

// Items.Consumption += n for any item but Miscellaneous.
void UpdateConsumption(Database& db, const QString& item, int n);

} // namespace vantorel
