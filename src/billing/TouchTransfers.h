#pragma once

#include "billing/BillLines.h"
#include "billing/BillingMessages.h"
#include "billing/BillingTypes.h"
#include "billing/Bills.h"

#include <QString>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// Moving items between two open bills on the touch screen ("Merge Accounts"): some units of one line, or
// every line of the day. Units keep their item, price and discount; they join the destination's line of
// that kind or become a new line, so a discounted or free unit never turns into a full-price one. Each move
// is one unit of work that checks again that both bills are still open and the line still as shown.

namespace TouchTransferMessage {
inline BillingMessage::Text AccountTransferQuestion(const QString& fromTable, const QString& toTable) {
    return {QStringLiteral("Are you certain to transfer all items\rfrom table ") + fromTable +
                QStringLiteral(" to table ") + toTable + QLatin1Char('?'),
            QStringLiteral("Account Transfer")};
}
inline QString ItemApproval(int quantity, const QString& item, const QString& toBill,
                            const QString& toTable) {
    return QStringLiteral("Transfer \r") + QString::number(quantity) + QLatin1Char(' ') + item +
           QStringLiteral(" \rto ") + toBill + QStringLiteral(" (T") + toTable + QLatin1Char(')');
}
inline QString AccountApproval(const QString& fromBill, const QString& fromTable, const QString& toBill,
                               const QString& toTable) {
    return QStringLiteral("Transfer Account \rfrom ") + fromBill + QStringLiteral(" (T") + fromTable +
           QStringLiteral(") \rto ") + toBill + QStringLiteral(" (T") + toTable + QLatin1Char(')');
}
} // namespace TouchTransferMessage

// The lines a bill offers for transfer: those booked in the business day, without the miscellaneous line.
std::vector<BillLine> TransferableLines(Database& db, const Clock& clock, const QString& bill);

// The bills that may take items from `bill`: the other open bills at tables without a customer account,
// in the order of the open-bill list. Empty when `bill` itself is a customer-account bill.
std::vector<OpenBillEntry> TransferPartners(Database& db, const QString& bill);

// "Transfer Item": `quantity` units of the shown line go to `toBill`. A printed-once source bill needs a
// superior's approval first; approved for all items, the source no longer asks for it.
LineResult TouchTransferItem(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                             const BillLineRef& line, const QString& toBill, int quantity);

// "Total Account": after the question (and the approval of a printed-once source), every transferable
// line of `fromBill` goes to `toBill`. The source stays open without lines of the day.
LineResult TouchTransferAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                const Clock& clock, const QString& fromBill, const QString& toBill);

} // namespace vantorel
