#pragma once

#include "data/Money.h"

#include <QString>
#include <functional>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The cash left in the drawer at the daily closing, carried into the next business day. The closing writes
// it to this workstation's "SUMINI" (with "PROGINI" = "0") and logs "Startup Cash - <amount> entered by
// <user>", every time, also when it equals the amount carried into today: the first start of today already
// emptied "SUMINI", so writing nothing would lose it.
void CarryCashForward(Database& db, const ProgramState& state, const Clock& clock, Money amount);

// The first start of a business day: an amount above 0 that a closing (or the start-up cash pad) of this
// workstation left in "SUMINI" becomes the day's start-up cash (Utility.CashForward, logged as "Startup Cash
// - <amount> carried forward"), and "SUMINI" is emptied to "0.00". A workstation whose "SUMINI" holds nothing
// keeps the start-up cash the day has: a second start of the same day, or another workstation's carry on a
// shared database, is never overwritten; only an earlier day's amount, after a closing that left no cash,
// falls back to 0. Returns the day's start-up cash.
Money TakeCarriedCash(Database& db, const ProgramState& state, const Clock& clock);

namespace CarryText {
inline const QString LeaveCash = QStringLiteral("Do you leave cash for tomorrow's business?  ");
inline const QString LeaveCashCaption = QStringLiteral("  Cash Carry Forward");
inline const QString PadTitle = QStringLiteral("Cash Carried Forward");
inline const QString PadText = QStringLiteral("If - upon closing business for today - you leave cash in the "
                                              "cash drawer for tomorrow's business, please "
                                              "enter the amount and save your input.\r\rIf you don't leave "
                                              "money,\rplease enter 0 (zero)\rand press [Done] "
                                              "or <Enter>.");
inline QString Confirm(const QString& amount) {
    return QStringLiteral("Are you certain to leave %1 in the cash drawer\rfor next day's operation?  ")
        .arg(amount);
}
inline const QString ConfirmCaption = QStringLiteral("   Cash Carry Forward");
} // namespace CarryText

// The amount typed on the closing pad: at most two decimals, 0 for zero or text that is not an amount.
Money CarriedAmountFromPad(const QString& typed);

// "Done" of the closing screen: without any bill today it first asks whether cash is left at all (No carries
// 0.00); otherwise, or on Yes, the pad asks for the amount (shown with the cash carried into today); an
// amount other than 0 is confirmed (No carries 0.00). The amount is then carried forward. False when the pad
// was cancelled: the screen stays open and nothing is written.
using CarryPad = std::function<std::optional<QString>(Money carriedIntoToday)>;
bool CloseWithCarriedCash(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                          bool billsToday, const CarryPad& pad);

} // namespace vantorel
