#pragma once

#include "data/Money.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// What the first start of a business day tells the main screen.
struct FirstStartOutcome {
    bool firstStart = false;
    bool startupCashKnown = false; // carried over from the last close: the startup cash button is not offered
    Money startupCash;
    bool invoiceNumbersMismatch = false; // the serious event was recorded
};

// True before the business day's first sale: no bill opened and no line booked since the day began at 06:00.
bool IsFirstStartOfBusinessDay(Database& db, const Clock& clock);

// The work of the first start of a business day: start-up cash carried over, the daily counters and the
// order-slip queue (with user identification), the clean-up of speed codes and names, the end of promotional
// prices, and the check of this computer's last bill number against the database. Called once at every
// start, after the input modes are loaded and before the main screen is shown; every start before the day's
// first sale is a first start. `registryBill` is this computer's stored last bill number.
FirstStartOutcome ActionOnFirstStartUp(Database& db, ProgramState& state, const Clock& clock);
FirstStartOutcome ActionOnFirstStartUp(Database& db, ProgramState& state, const Clock& clock,
                                       const QString& registryBill);

// Incentives still earned on open bills (not customer-account bills) are taken off each waiter's monthly
// incentive, since the day's records are about to be cleared; the reset is always logged.
void IncentiveDeductOpenBill(Database& db, const ProgramState& state, const Clock& clock);
// Empties the day's incentive records and zeroes every user's sales and incentive of the day.
void InsentiveClear(Database& db);
// Empties the order-slip queue.
void BarSlipClear(Database& db);

// Speed codes lose a leading "/", names their outer blanks (and the blank of a trailing " *"), and items on
// a promotional price get their regular price back. Returns the number of items changed.
int CleanUpItems(Database& db);

// Several workstations each keep their own last bill number: only a database number lower than this
// computer's means numbers went missing. Records the event and returns true then.
bool CheckInvoiceCounter(Database& db, const ProgramState& state, const Clock& clock,
                         const QString& registryBill);

} // namespace vantorel
