/*
 * Moves item units from one open bill to another, either some units of one shown line or every
 * transferable line of a bill. Both public actions follow the same order: `readPair` checks the
 * pair and any prompts are asked outside a unit of work, then a `UnitOfWork` reads the pair and
 * the lines again before `moveUnits` and `finishSource` write anything. `afterWork` turns what
 * that second read found into the outcome. Nothing is committed when the pair turned invalid or
 * the lines changed meanwhile.
 */
#include "billing/TouchTransfers.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/Incentive.h"
#include "billing/TableLabels.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// Why a transfer cannot run between the two bills, or nullopt. Read before asking and again inside the
// unit of work.
enum class Problem { None, Closed, SameBill, ToCustomer, FromCustomer };

// Both headers are read before the checks, so a caller that refuses still holds whatever was
// found.
struct Pair {
    std::optional<BillHeader> from;
    std::optional<BillHeader> to;
    Problem problem = Problem::None;
};

Pair readPair(Database& db, const QString& fromBill, const QString& toBill) {
    Pair p{ReadOpenBill(db, fromBill), ReadOpenBill(db, toBill), Problem::None};
    // The order of the checks decides which refusal is shown. The same bill is reported even when
    // it is closed, and a customer-account destination is reported before a customer-account
    // source.
    if (fromBill.compare(toBill, Qt::CaseInsensitive) == 0)
        p.problem = Problem::SameBill;
    else if (!p.from || !p.to)
        p.problem = Problem::Closed;
    else if (p.to->isCustomerBill())
        p.problem = Problem::ToCustomer;
    else if (p.from->isCustomerBill())
        p.problem = Problem::FromCustomer;
    return p;
}

// Problem::None returns Done without showing anything, so callers only call this after a problem
// was found, or through afterWork.
BillingOutcome report(Prompter& prompter, Problem problem) {
    switch (problem) {
    case Problem::Closed:
        return ReportClosed(prompter);
    case Problem::SameBill:
        return Refuse(prompter, BillingMessage::TransferSameTable());
    case Problem::ToCustomer:
        return Refuse(prompter, BillingMessage::TransferToCustomerAccount());
    case Problem::FromCustomer:
        return Refuse(prompter, BillingMessage::TransferFromCustomerAccount());
    case Problem::None:
        break;
    }
    return BillingOutcome::Done;
}

// After the unit of work: what the user is told when it did not go through, Done when it did.
BillingOutcome afterWork(Prompter& prompter, Problem problem, bool changed) {
    if (problem != Problem::None)
        return report(prompter, problem);
    // A problem found inside the unit of work wins over `changed`. `changed` on its own means the
    // lines were no longer as shown, and the user is told so.
    return changed ? ReportChanged(prompter) : BillingOutcome::Done;
}

std::vector<BillLine> transferable(Database& db, const QString& bill, const QDateTime& now) {
    std::vector<BillLine> lines;
    // Lines are read from the start of the business day that `now` falls in, so lines from earlier
    // business days are never offered or moved.
    for (const BillLine& l : ReadLines(db, bill, BusinessDayStartAt(now))) {
        if (!IsMiscellaneous(l.item))
            lines.push_back(l);
    }
    return lines;
}

// Takes n units off the source line (the line goes when none is left) and books them on the destination
// at the line's own price and discount.
QString moveUnits(Database& db, const BillLine& line, const QString& toBill, const QDateTime& now, int n) {
    // With a line of 3 units, n = 2 leaves 1 unit on the source, while n = 3 deletes the line. In
    // both cases n units are booked on the destination.
    if (n >= line.quantity)
        DeleteLine(db, line.billNumber, line.lineNumber);
    else
        SetLineQuantity(db, line, line.quantity - n);
    const BookedLine booked =
        BookUnits(db, toBill, BusinessDayStartAt(now), now,
                  BookedUnits{line.item, n, line.discountPercent, line.price, line.itemCost});
    // The daily incentive follows the same n units and keeps the line's discount, so incentive
    // totals stay with the bill that now holds the units.
    TransferDailyIncentive(db, line.billNumber, toBill, line.item, line.discountPercent, n);
    // This is the destination's line number, which can be an existing line that the units joined.
    return booked.lineNumber;
}

// The source after units left it: renumbered and due for a new first print; its authorization lock is
// lifted when the superior approved every item.
void finishSource(Database& db, const QString& bill, bool unlock) {
    RenumberLines(db, bill);
    if (unlock)
        db.exec(QStringLiteral("UPDATE BillA SET FirstPrint = ?, Sec1 = ? WHERE BillABillA = ?"),
                {false, false, bill});
    else
        db.exec(QStringLiteral("UPDATE BillA SET FirstPrint = ? WHERE BillABillA = ?"), {false, bill});
}

} // namespace

std::vector<BillLine> TransferableLines(Database& db, const Clock& clock, const QString& bill) {
    return transferable(db, bill, clock.now());
}

// The list is empty when `bill` is no longer open as well as when it is a customer-account bill.
// Entries with an account are left out, so customer-account bills never appear as partners.
std::vector<OpenBillEntry> TransferPartners(Database& db, const QString& bill) {
    std::vector<OpenBillEntry> partners;
    const auto own = ReadOpenBill(db, bill);
    if (!own || own->isCustomerBill())
        return partners;
    for (const OpenBillEntry& e : LoadOpenBillList(db).bills) {
        if (e.number != bill && e.account.isEmpty())
            partners.push_back(e);
    }
    return partners;
}

LineResult TouchTransferItem(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                             const BillLineRef& line, const QString& toBill, int quantity) {
    LineResult result;
    // The quantity must lie within the shown line. With a line of 3, a quantity of 0 or 4 is
    // refused before anything is read.
    if (quantity < 1 || quantity > line.quantity) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    const Pair before = readPair(db, line.billNumber, toBill);
    if (before.problem != Problem::None) {
        result.outcome = report(prompter, before.problem);
        return result;
    }
    // A miscellaneous line, or a line no longer found among the transferable lines, is reported as
    // changed before the approval is asked for.
    if (IsMiscellaneous(line.item) || !FindShownLine(transferable(db, line.billNumber, clock.now()), line)) {
        result.outcome = ReportChanged(prompter);
        return result;
    }
    // The approval prompt waits for the superior outside the unit of work. Everything it approved
    // is checked again in the unit of work below.
    if (state.settings.billAuthorizationOn && before.from->authorizationLock) {
        result.approval = prompter.requestApproval(
            line.billNumber, TouchTransferMessage::ItemApproval(quantity, line.item, toBill,
                                                                TableDisplayLabel(before.to->table)));
        if (result.approval == Prompter::Approval::Refused) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
    }

    Problem problem = Problem::None;
    bool changed = false;
    {
        UnitOfWork work(db);
        const QDateTime now = clock.now();
        // The pair is read again because another workstation may have closed either bill or
        // changed it into a customer-account bill while the prompts were open.
        problem = readPair(db, line.billNumber, toBill).problem;
        // The line is looked up only for a valid pair. Otherwise `shown` stays empty and the
        // problem decides the outcome.
        const auto shown = problem == Problem::None
                               ? FindShownLine(transferable(db, line.billNumber, now), line)
                               : std::nullopt;
        if (problem == Problem::None && !shown) {
            changed = true;
        } else if (problem == Problem::None) {
            result.lineNumber = moveUnits(db, *shown, toBill, now, quantity);
            // The source's lock is lifted only when the superior approved all items. A single-item
            // approval leaves the lock for the next transfer.
            finishSource(db, line.billNumber, result.approval == Prompter::Approval::AllItems);
            RecordEvent(db, state, clock,
                        EventText::ItemTransfer(QString::number(quantity), shown->item, toBill),
                        line.billNumber);
            result.linesLeft = CountLines(db, line.billNumber);
            result.orderSlipPending = false;
            work.commit();
        }
    }
    // Leaving the block without commit() leaves the unit of work uncommitted, so nothing from a
    // refused or changed case is kept.
    result.outcome = afterWork(prompter, problem, changed);
    if (result.outcome != BillingOutcome::Done)
        return result;
    result.quantity = quantity;
    // The amount comes from the caller's shown line. Since FindShownLine matched it inside the
    // unit of work, the price and discount used here are the ones that were moved.
    result.lineAmount = LineAmount(line.price, quantity, line.discountPercent);
    return result;
}

LineResult TouchTransferAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                const Clock& clock, const QString& fromBill, const QString& toBill) {
    LineResult result;
    const Pair before = readPair(db, fromBill, toBill);
    if (before.problem != Problem::None) {
        result.outcome = report(prompter, before.problem);
        return result;
    }
    // A source without transferable lines only beeps and returns the default result, without
    // asking the question.
    if (transferable(db, fromBill, clock.now()).empty()) {
        prompter.beep(0);
        return result;
    }
    const QString fromTable = TableDisplayLabel(before.from->table);
    const QString toTable = TableDisplayLabel(before.to->table);
    // The confirmation question comes before the approval prompt, so a superior is only asked once
    // the user has confirmed.
    if (!AskYesNo(prompter, TouchTransferMessage::AccountTransferQuestion(fromTable, toTable))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    if (state.settings.billAuthorizationOn && before.from->authorizationLock) {
        result.approval = prompter.requestApproval(
            fromBill, TouchTransferMessage::AccountApproval(fromBill, fromTable, toBill, toTable));
        if (result.approval == Prompter::Approval::Refused) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
    }

    Problem problem = Problem::None;
    bool changed = false;
    {
        UnitOfWork work(db);
        const QDateTime now = clock.now();
        problem = readPair(db, fromBill, toBill).problem;
        // The lines are read again inside the unit of work, so the transfer moves what the source
        // holds now, not what was shown when the question was asked.
        const std::vector<BillLine> lines =
            problem == Problem::None ? transferable(db, fromBill, now) : std::vector<BillLine>();
        if (problem == Problem::None && lines.empty()) {
            changed = true;
        } else if (problem == Problem::None) {
            Money amount;
            for (const BillLine& l : lines) {
                // Each line moves whole, so moveUnits always deletes it from the source, and each
                // line gets its own event.
                moveUnits(db, l, toBill, now, l.quantity);
                RecordEvent(db, state, clock,
                            EventText::BillTransfer(QString::number(l.quantity), l.item, toBill), fromBill);
                result.quantity += l.quantity;
                // The summed `amount` uses each line's stored amount, while `quantity` counts
                // units. For example, lines of 2 and 3 units give a quantity of 5.
                amount += l.amount;
            }
            finishSource(db, fromBill, state.settings.billAuthorizationOn);
            result.lineAmount = amount;
            result.linesLeft = CountLines(db, fromBill);
            work.commit();
        }
    }
    result.outcome = afterWork(prompter, problem, changed);
    return result;
}

} // namespace vantorel
