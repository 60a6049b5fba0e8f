#pragma once

#include "billing/BillingMessages.h"
#include "billing/BillingTypes.h"
#include "data/Money.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// What the touch screen changes on a bill besides its lines, and the checks around the day's first bill.

namespace TouchBillMessage {
inline BillingMessage::Text CloseEmptyQuestion() {
    return {QStringLiteral("Close this account only if you are certain that it will not be used anymore!"),
            QStringLiteral("Empty Account")};
}
inline QString VipAliasRefused() {
    return QStringLiteral("This is a VIP account!\r\rVIP's have a name ...");
}
inline const QString AliasPrompt =
    QStringLiteral("Please enter an alias -nick name- for this customer (max 12 char)");
inline const QString CommentPrompt = QStringLiteral("Please enter Bill Comment (max 27 char)");
inline constexpr int CommentLength = 27;
} // namespace TouchBillMessage

// "Close" / "Empty Account": after the touch question, the bill without any line is closed void, settled in
// cash at 0.00, with its void reason, in one unit of work.
BillingOutcome CloseEmptyTouchBill(Database& db, const ProgramState& state, Prompter& prompter,
                                   const Clock& clock, const QString& bill);

// The carried-cash panel's answer: "Billing - Carry forward of <amount> ACCEPTED by <user>" (or NOT
// ACCEPTED).
void RecordCarriedCashAnswer(Database& db, const ProgramState& state, const Clock& clock, Money amount,
                             bool accepted);

} // namespace vantorel
