/*
 * Carries out the touch screen's bookings and line edits. Bookings turn the touch request into a
 * BookItemRequest and hand it to BookItem. Each line edit follows the same order: check the input,
 * read the open bill to decide on a superior's approval, settle how many incentive units this user
 * may take back, then open one unit of work. Inside it, recheck re-reads the bill and the line,
 * and the counters are moved and finish refreshes the result before commit. Any problem found
 * inside is shown through report only after the unit-of-work block has closed.
 */
#include "billing/TouchLines.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BookingEffects.h"
#include "billing/Quantities.h"
#include "billing/TouchOrderEntry.h"
#include "data/AmountText.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// Units of the item at that discount this user entered on the bill.
int ownIncentiveUnits(Database& db, const ProgramState& state, const BillLineRef& line) {
    // The item column name goes through SqlName, and the discount is matched as its decimal text,
    // so a line at 10 % looks up Discount = "10".
    const auto own =
        db.queryOne(QStringLiteral("SELECT ItemNumber FROM DailyIncentive WHERE UserID = ? AND "
                                   "BillNumber = ? AND %1 = ? AND Discount = ?")
                        .arg(SqlName(QStringLiteral("Item"))),
                    {state.currentUserId, line.billNumber, line.item, QString::number(line.discountPercent)});
    // No row gives 0 units, and a negative stored count is also treated as 0.
    return own ? std::max(0, static_cast<int>(own->integer(QStringLiteral("ItemNumber")))) : 0;
}

// The parts are separated by "\r", e.g. "Change Qty \rSoup \rfrom 3 to 1".
QString approvalText(const QString& what, const QString& item, const QString& from, const QString& to) {
    return what + QStringLiteral(" \r") + item + QStringLiteral(" \rfrom ") + from + QStringLiteral(" to ") +
           to;
}

// A superior's approval where a locked bill would be lowered; false when refused.
bool approved(const ProgramState& state, Prompter& prompter, const BillHeader& bill, const QString& action) {
    // No approval is needed when bill authorization is off or this bill carries no authorization
    // lock.
    if (!state.settings.billAuthorizationOn || !bill.authorizationLock)
        return true;
    // Any answer other than Refused counts as approval.
    return prompter.requestApproval(bill.number, action) != Prompter::Approval::Refused;
}

// Only rises are added. A line going from 10.00 to 12.50 adds 2.50 to Sec4_Bill_Max, while a drop
// to 8.00 leaves it unchanged.
void raiseBillMax(Database& db, const QString& bill, Money amount) {
    if (amount <= Money())
        return;
    db.exec(QStringLiteral("UPDATE BillA SET Sec4_Bill_Max = Sec4_Bill_Max + ? WHERE BillABillA = ?"),
            {QVariant::fromValue(amount), bill});
}

// Runs inside the caller's unit of work, before commit, so renumbering, the changed mark and the
// figures handed back describe the bill as it will be committed.
void finish(Database& db, LineResult& result, const BillHeader& bill) {
    RenumberLines(db, bill.number);
    SetChanged(db, bill.number);
    result.orderSlipPending = OrderSlipPending(db);
    result.linesLeft = CountLines(db, bill.number);
    if (bill.isCustomerBill())
        result.account = LoadCustomerAccountStatus(db, bill.account);
}

// Reads the bill and the line inside the unit of work; reports why not after it ended.
struct Checked {
    // Both are empty when the bill is no longer open, and the line is empty when the shown line is
    // no longer found.
    std::optional<BillHeader> bill;
    std::optional<BillLine> line;
    // A closed bill takes precedence over a missing line; Done means both were found.
    BillingOutcome problem() const {
        if (!bill)
            return BillingOutcome::BillClosed;
        if (!line)
            return BillingOutcome::BillChanged;
        return BillingOutcome::Done;
    }
};
Checked recheck(Database& db, const BillLineRef& ref) {
    Checked c;
    // The lines are searched only when the bill is still open.
    c.bill = ReadOpenBill(db, ref.billNumber);
    if (c.bill)
        c.line = FindShownLine(ReadLines(db, ref.billNumber), ref);
    return c;
}

// Turns BillClosed and BillChanged into their messages; any other outcome passes through
// unchanged.
BillingOutcome report(Prompter& prompter, BillingOutcome problem) {
    if (problem == BillingOutcome::BillClosed)
        return ReportClosed(prompter);
    if (problem == BillingOutcome::BillChanged)
        return ReportChanged(prompter);
    return problem;
}

} // namespace

// The request is filled in before the quantity is checked, but nothing is read or written until
// that check passes.
LineResult TouchBookItem(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                         const TouchBookRequest& request) {
    BookItemRequest r;
    r.billNumber = request.billNumber;
    r.item = request.item;
    r.quantity = QString::number(request.quantity);
    // A typed market price replaces the panel price, and priceTyped records that it was typed.
    r.price = request.marketPrice ? *request.marketPrice : request.price;
    r.priceTyped = request.marketPrice.has_value();
    // A discount of 100 or more books the item free of charge with a 0 % discount. A discount of
    // 20 is booked as 20 % and is not free.
    r.freeOfCharge = request.discountPercent >= 100;
    r.discountPercent = r.freeOfCharge ? 0 : request.discountPercent;
    r.touchRules = true;
    if (!IsValidQuantity(request.quantity)) {
        LineResult refused;
        refused.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return refused;
    }
    LineResult result = BookItem(db, state, prompter, clock, r);
    // The incentive event is logged only after a successful booking of an incentive item with a
    // discount. It uses the requested discount, so a free-of-charge booking logs 100.
    if (result.outcome == BillingOutcome::Done && request.discountPercent > 0 &&
        IsIncentiveItem(db, state, request.item))
        RecordEvent(db, state, clock,
                    EventText::IncentiveDiscountGranted(QString::number(request.discountPercent),
                                                        QString::number(request.quantity), request.item),
                    request.billNumber);
    return result;
}

LineResult TouchBookMiscellaneous(Database& db, const ProgramState& state, Prompter& prompter,
                                  const Clock& clock, const QString& bill, Money price, Money cost,
                                  int quantity, const QString& remark) {
    BookItemRequest r;
    r.billNumber = bill;
    r.item = MiscellaneousItem;
    r.quantity = QString::number(quantity);
    // Price and cost are rounded to cents before they are checked and written into the comment, so
    // the checks below see the stored values.
    r.price = ToCents(price);
    r.miscellaneousCost = ToCents(cost);
    // The comment joins "P" with the price text, "/C" with the cost text, "/Q" with the quantity,
    // then " - " and the trimmed remark.
    r.miscellaneousComment = QStringLiteral("P") + AmountText(r.price) + QStringLiteral("/C") +
                             AmountText(r.miscellaneousCost) + QStringLiteral("/Q") +
                             QString::number(quantity) + QStringLiteral(" - ") + remark.trimmed();
    // Refused when the quantity is invalid, the trimmed remark is shorter than MiscRemarkMinimum,
    // price or cost is not above zero, or the cost is not below the price. For example, price
    // 10.00 with cost 10.00 is refused.
    if (!IsValidQuantity(quantity) || remark.trimmed().size() < MiscRemarkMinimum || r.price <= Money() ||
        r.miscellaneousCost <= Money() || r.miscellaneousCost >= r.price) {
        LineResult refused;
        refused.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return refused;
    }
    return BookItem(db, state, prompter, clock, r);
}

int TouchIncentiveChange(Database& db, const ProgramState& state, Prompter& prompter, const BillLineRef& line,
                         int change) {
    // A change of 0 also returns here as 0, which callers treat as Cancelled.
    if (change >= 0 || !IsIncentiveItem(db, state, line.item))
        return change;
    const int wanted = -change;
    const int own = ownIncentiveUnits(db, state, line);
    // If the user entered none of these units, the user is told so and 0 cancels the change.
    if (own == 0) {
        prompter.showMessage(TouchOrderMessage::OnlyOwnInput, TouchOrderMessage::IncentiveConflict,
                             Prompter::Icon::Exclamation);
        return 0;
    }
    // Example: for a change of -5, an own count of 5 or more allows all -5. An own count of 3 asks
    // whether to take back only 3: Yes returns -3 and No returns 0.
    if (own >= wanted)
        return change;
    if (prompter.ask(TouchOrderMessage::OnlyOwnItems(own), TouchOrderMessage::IncentiveConflict,
                     Prompter::Buttons::YesNo, Prompter::Icon::Question) != Prompter::Answer::Yes)
        return 0;
    return -own;
}

LineResult TouchChangeQuantity(Database& db, const ProgramState& state, Prompter& prompter,
                               const Clock& clock, const BillLineRef& ref, int newQuantity) {
    LineResult result;
    if (!IsValidQuantity(newQuantity)) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    const auto before = ReadOpenBill(db, ref.billNumber);
    if (!before) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    // Approval is asked only when the quantity goes down.
    if (newQuantity < ref.quantity &&
        !approved(state, prompter, *before,
                  approvalText(QStringLiteral("Change Qty"), ref.item, QString::number(ref.quantity),
                               QString::number(newQuantity)))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    const int accepted = TouchIncentiveChange(db, state, prompter, ref, newQuantity - ref.quantity);
    // An unchanged quantity also ends here, because TouchIncentiveChange returns a zero change as
    // 0.
    if (accepted == 0) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    // Built from the shown quantity. Shown 5, new 2, with only 2 own incentive units allowed gives
    // accepted -2 and q2 3.
    const int q2 = ref.quantity + accepted;

    BillingOutcome problem = BillingOutcome::Done;
    {
        // commit runs only on the success path, and any problem is reported after this block ends.
        UnitOfWork work(db);
        const Checked c = recheck(db, ref);
        problem = c.problem();
        if (problem == BillingOutcome::Done) {
            const BillLine& line = *c.line;
            const BillHeader& bill = *c.bill;
            // The change is measured against the line as re-read, not as shown. If the line now
            // holds 6 and q2 is 3, every counter moves by -3.
            const int change = q2 - line.quantity;
            const Money newAmount = LineAmount(line.price, q2, line.discountPercent);
            // UpdateDailyIncentive returns the units it actually moved. Only a decrease that could
            // not be moved in full stops the change; a rise goes ahead either way.
            if (IsIncentiveItem(db, state, line.item) &&
                UpdateDailyIncentive(db, state, clock, bill.number, line.item, change,
                                     line.discountPercent) != change &&
                change < 0) {
                problem = BillingOutcome::BillChanged; // the own units were taken back meanwhile
            } else {
                // Sales, order slip, miscellaneous or consumption figures and the customer account
                // all move by the same change before the line itself is updated.
                SalesToPassword(db, state, change, line.discountPercent, line.price);
                UpdateOrderSlip(db, state, bill.table, line.item, change);
                if (IsMiscellaneous(line.item))
                    UpdateMiscellaneous(db, change, line.price, line.itemCost);
                else
                    UpdateConsumption(db, line.item, change);
                if (bill.isCustomerBill())
                    UpdateVIP(db, state, bill.account, +1, line.itemCost.times(change),
                              newAmount - line.amount);
                SetLineQuantity(db, line, q2);
                // A rise in the line amount also raises the bill maximum; a drop leaves it
                // unchanged.
                raiseBillMax(db, bill.number, newAmount - line.amount);
                RecordEvent(db, state, clock,
                            EventText::QuantityChanged(line.item, QString::number(line.quantity),
                                                       QString::number(q2)),
                            bill.number);
                finish(db, result, bill);
                result.lineAmount = newAmount;
                work.commit();
            }
        }
    }
    if (problem != BillingOutcome::Done) {
        result.outcome = report(prompter, problem);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    // The quantity handed back is q2, the requested total after incentive limits, whatever the
    // line held when it was re-read.
    result.quantity = q2;
    return result;
}

LineResult TouchChangeDiscount(Database& db, const ProgramState& state, Prompter& prompter,
                               const Clock& clock, const BillLineRef& ref, int newDiscount) {
    LineResult result;
    // Whole percentages from 0 to 100 are accepted, and 100 means free of charge.
    if (newDiscount < 0 || newDiscount > 100) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    const auto before = ReadOpenBill(db, ref.billNumber);
    if (!before) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    // Customer bills get no item discount. The message is shown and the result is returned without
    // an outcome set.
    if (before->isCustomerBill()) {
        prompter.showMessage(TouchOrderMessage::VipDiscount, TouchOrderMessage::VipDiscountCaption,
                             Prompter::Icon::Exclamation);
        return result;
    }
    if (newDiscount == ref.discountPercent) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    // Approval is asked only when the discount goes up, because that lowers the line.
    if (newDiscount > ref.discountPercent &&
        !approved(state, prompter, *before,
                  approvalText(QStringLiteral("Change Disc"), ref.item, QString::number(ref.discountPercent),
                               QString::number(newDiscount) + QStringLiteral("%")))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }

    BillingOutcome problem = BillingOutcome::Done;
    {
        UnitOfWork work(db);
        const Checked c = recheck(db, ref);
        problem = c.problem();
        if (problem == BillingOutcome::Done) {
            const BillLine& line = *c.line;
            const BillHeader& bill = *c.bill;
            const int q = line.quantity;
            const int d = line.discountPercent;
            // Sales are taken out at the old discount and booked again at the new one for the same
            // quantity.
            SalesToPassword(db, state, -q, d, line.price);
            SalesToPassword(db, state, q, newDiscount, line.price);
            const bool incentive = IsIncentiveItem(db, state, line.item);
            if (incentive) {
                // The incentive units are removed at the old discount, and as many as were
                // actually removed are added at the new discount. If 4 are asked for and -3 comes
                // back, 3 are re-added.
                const int back = UpdateDailyIncentive(db, state, clock, bill.number, line.item, -q, d);
                UpdateDailyIncentive(db, state, clock, bill.number, line.item, -back, newDiscount);
            }
            std::optional<BillLine> target;
            // Searches the day's lines from the business-day start for another line with the same
            // item (ignoring case), the same price and the new discount.
            for (const BillLine& l : ReadLines(db, bill.number, BusinessDayStartAt(clock.now()))) {
                if (l.lineNumber != line.lineNumber && l.item.compare(line.item, Qt::CaseInsensitive) == 0 &&
                    l.price == line.price && l.discountPercent == newDiscount) {
                    target = l;
                    break;
                }
            }
            const Money newAmount = LineAmount(line.price, q, newDiscount);
            if (target) {
                SetLineQuantity(db, *target, target->quantity + q);
                DeleteLine(db, bill.number, line.lineNumber);
            } else {
                db.exec(
                    QStringLiteral("UPDATE BillB SET ItemDiscPerc = ?, ItemsPayment = ? WHERE BillBBillA = ? "
                                   "AND BillNoItem = ?"),
                    {newDiscount, QVariant::fromValue(newAmount), bill.number, line.lineNumber});
            }
            // The amount difference covers the moved units whether they were merged or updated in
            // place, so only a lowered discount raises the bill maximum.
            raiseBillMax(db, bill.number, newAmount - line.amount);
            RecordEvent(
                db, state, clock,
                EventText::DiscountChanged(line.item, QString::number(d), QString::number(newDiscount)),
                bill.number);
            // A grant event is logged only for a non-zero discount on an incentive item, after the
            // change event.
            if (newDiscount > 0 && incentive)
                RecordEvent(db, state, clock,
                            EventText::IncentiveDiscountGranted(QString::number(newDiscount),
                                                                QString::number(q), line.item),
                            bill.number);
            finish(db, result, bill);
            result.lineAmount = newAmount;
            result.quantity = q;
            work.commit();
        }
    }
    if (problem != BillingOutcome::Done) {
        result.outcome = report(prompter, problem);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

LineResult TouchDeleteLine(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                           const BillLineRef& ref) {
    LineResult result;
    const auto before = ReadOpenBill(db, ref.billNumber);
    if (!before) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    // The full line amount appears only in the approval text. For a locked bill, approval is
    // always asked, since a deletion always lowers the bill.
    const Money total = LineAmount(ref.price, ref.quantity, ref.discountPercent);
    if (!approved(
            state, prompter, *before,
            approvalText(QStringLiteral("Delete"), ref.item, AmountText(total), QStringLiteral("0.00")))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    // The units this user may remove, as a positive count. A line of 5 with 2 own units, answered
    // Yes, gives 2.
    const int removed = -TouchIncentiveChange(db, state, prompter, ref, -ref.quantity);
    if (removed == 0) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }

    BillingOutcome problem = BillingOutcome::Done;
    {
        UnitOfWork work(db);
        const Checked c = recheck(db, ref);
        problem = c.problem();
        if (problem == BillingOutcome::Done) {
            const BillLine& line = *c.line;
            const BillHeader& bill = *c.bill;
            // For deletion, any mismatch in the incentive units moved stops the change, not only a
            // shortfall.
            if (IsIncentiveItem(db, state, line.item) &&
                UpdateDailyIncentive(db, state, clock, bill.number, line.item, -removed,
                                     line.discountPercent) != -removed) {
                problem = BillingOutcome::BillChanged;
            } else {
                // Counters move by the removed units only, at the line's price and discount.
                const Money amount = LineAmount(line.price, removed, line.discountPercent);
                SalesToPassword(db, state, -removed, line.discountPercent, line.price);
                UpdateOrderSlip(db, state, bill.table, line.item, -removed);
                if (IsMiscellaneous(line.item))
                    UpdateMiscellaneous(db, -removed, line.price, line.itemCost);
                else
                    UpdateConsumption(db, line.item, -removed);
                // The line is deleted only when every unit goes; otherwise it keeps the rest.
                if (removed == line.quantity)
                    DeleteLine(db, bill.number, line.lineNumber);
                else
                    SetLineQuantity(db, line, line.quantity - removed);
                if (bill.isCustomerBill())
                    UpdateVIP(db, state, bill.account, -1, line.itemCost.times(removed), amount);
                RecordEvent(db, state, clock,
                            EventText::ItemDeleted(line.item, AmountText(line.price),
                                                   QString::number(removed), AmountText(amount)),
                            bill.number);
                finish(db, result, bill);
                result.lineAmount = amount;
                work.commit();
            }
        }
    }
    if (problem != BillingOutcome::Done) {
        result.outcome = report(prompter, problem);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    // The quantity handed back is the number of units removed, not what is left on the line.
    result.quantity = removed;
    return result;
}

} // namespace vantorel
