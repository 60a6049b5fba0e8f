#pragma once

#include "data/Money.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// Users' sales and incentive counters and the per-user record of incentive items on bills. Every routine
// here that writes runs inside the caller's unit of work and changes counters in place (x = x + ?), so that
// workstations booking at the same moment never lose each other's units.

// Adds n x price less the discount to the checked-in user's sales of today and of the month (n < 0
// takes it back). Nothing without a checked-in user.
void SalesToPassword(Database& db, const ProgramState& state, int n, int discountPercent, Money price);

// True while incentives are in use and the item carries an incentive.
bool IsIncentiveItem(Database& db, const ProgramState& state, const QString& item);

// Records n units of an incentive item entered by the checked-in user on the bill, and credits the
// incentive. For n < 0 only units this user entered are taken back; returns the units recorded (signed).
// A record that drops to nothing is removed.
int UpdateDailyIncentive(Database& db, const ProgramState& state, const Clock& clock, const QString& bill,
                         const QString& item, int n, int discountPercent);
// Adds the item's incentive for n units less the discount to the user's incentive counters.
void IncentiveToPassword(Database& db, const ProgramState& state, const QString& item, int n,
                         int discountPercent);

// Before deleting or changing n units of an incentive item: the units the checked-in user may delete or
// change (asking or telling as needed), 0 to refuse, -1 when no incentive is recorded at all. A user who
// entered more units than the action asks for may act on all n of them.
// `action` is " delete " or " edit ".
int IncentiveMessage(Database& db, const ProgramState& state, Prompter& prompter, const QString& bill,
                     const QString& action, const QString& item, int discountPercent, int n);

// Moves n units of incentive records of an item from one bill to another (a line transfer).
void TransferDailyIncentive(Database& db, const QString& fromBill, const QString& toBill, const QString& item,
                            int discountPercent, int n);

// Recomputes every incentive record's earned amount (Incentive = units x the item's incentive less the
// discount) and the part still on an open bill (InPendingBill: the amount while the bill is open and not a
// customer-account bill, else 0). Run before reading those columns: the daily closing and the incentive
// report. Joins the caller's unit of work, or is one of its own.
void RefreshDailyIncentive(Database& db);

// The checked-in user's counters, as the billing screens show them.
struct IncentiveFigures {
    QString user;
    Money salesToday, salesThisMonth, incentiveToday, incentiveThisMonth;
};
IncentiveFigures LoadIncentiveFigures(Database& db, const ProgramState& state);

} // namespace vantorel
