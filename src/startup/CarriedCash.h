#pragma once

#include "data/Money.h"

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// The cash left in the drawer at the daily closing, carried into the next business day. The closing writes
// it to this workstation's "SUMINI" (with "PROGINI" = "0") and logs "Startup Cash - <amount> entered by
// <user>", every time, also when it equals the amount carried into today: the first start of today already
// emptied "SUMINI", so writing nothing would lose it.
void CarryCashForward(Database& db, const ProgramState& state, const Clock& clock, Money amount);

// The first start of a business day: a carried amount above 0 in "SUMINI" becomes the day's start-up cash
// (Utility.CashForward, logged as "Startup Cash - <amount> carried forward") and "SUMINI" is emptied to
// "0.00". A workstation with nothing carried keeps the start-up cash that this business day already has (a
// second start, or another workstation of a shared database that brought its carried cash in); only a day
// with no start-up cash recorded yet starts from 0. Returns the day's start-up cash.
Money TakeCarriedCash(Database& db, const ProgramState& state, const Clock& clock);

} // namespace vantorel
