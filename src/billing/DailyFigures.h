#pragma once

#include "data/Money.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The figures of the business day: what was paid, what is still open, what the drawer should hold. Both
// billing screens' summaries show them.
struct DailyFigures {
    qint64 pax = 0;     // guests of the bills opened in the day
    Money paidInvoices; // settled in the day (by the time of their first print)
    Money cash;
    Money creditCard;
    Money startupCash;
    Money totalCash;      // start-up cash + cash
    Money openInvoices;   // the day's lines of open bills without a customer account, with tax and charge
    Money total;          // paid + open
    Money vipConsumption; // the day's lines of open customer bills, less the account discount, with tax and
                          // charge
    Money grandTotal;     // total + VIP consumption
};

DailyFigures ComputeDailyFigures(Database& db, const ProgramState& state, const Clock& clock);

// The right to see the day's figures: the first four characters of the typed code are a user holding
// "TR15". A refusal is told and logged; an empty code is simply false.
bool MayViewTodaysSales(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                        const QString& typedCode);
// The touch screen's check of the same right: a refusal beeps, is told in the touch words and logged with
// the checked-in user's ID and the selected bill.
bool MayOpenDailySales(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const QString& typedId, const QString& bill);

} // namespace vantorel
