/*
 * Books items on a bill, deletes or edits its lines, and moves units or whole bills of items to
 * another bill. Each action checks its input first, then reads and writes inside one UnitOfWork.
 * When a question is due (entertainment limit, deletion, incentive or approval), the action leaves
 * the unit of work, asks, and loops to read and check everything again before writing. Problems
 * found inside are kept in a Stop and reported only after the unit of work has closed. Writes also
 * update sales, slips, incentives, consumption, Miscellaneous totals and the customer account; the
 * lines are then renumbered and a LineResult is filled.
 */
#include "billing/BillLines.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingEventTexts.h"
#include "billing/BillingMessages.h"
#include "billing/BookingEffects.h"
#include "billing/Quantities.h"
#include "billing/TableLabels.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <map>

namespace vantorel {

using namespace billingdetail;

namespace {

// Why an action stopped before or inside its unit of work; reported after the unit of work has ended,
// so that no dialog is open while the database is locked for writing.
struct Stop {
    // Done means nothing stopped; message is used only with Refused.
    BillingOutcome outcome = BillingOutcome::Done;
    std::optional<BillingMessage::Text> message;

    static Stop closed() { return {BillingOutcome::BillClosed, std::nullopt}; }
    static Stop changed() { return {BillingOutcome::BillChanged, std::nullopt}; }
    static Stop refused(const BillingMessage::Text& m) { return {BillingOutcome::Refused, m}; }
    bool stopped() const { return outcome != BillingOutcome::Done; }
};

// A refusal without a message returns Refused with no dialog; outcomes not listed pass through
// unchanged.
BillingOutcome report(Prompter& prompter, const Stop& stop) {
    switch (stop.outcome) {
    case BillingOutcome::BillClosed:
        return ReportClosed(prompter);
    case BillingOutcome::BillChanged:
        return ReportChanged(prompter);
    case BillingOutcome::Refused:
        if (stop.message)
            return Refuse(prompter, *stop.message);
        return BillingOutcome::Refused;
    default:
        return stop.outcome;
    }
}

// Checks that let items be booked on the bill at all.
std::optional<BillingMessage::Text> bookingProblem(Database& db, const BillHeader& bill, int discountPercent,
                                                   bool miscellaneous) {
    // A customer bill takes no discount, and nothing may be booked on a blocked account; a missing
    // account status does not block.
    if (bill.isCustomerBill()) {
        if (discountPercent != 0)
            return BillingMessage::CustomerAccountNoDiscount();
        const auto account = LoadCustomerAccountStatus(db, bill.account);
        if (account && account->blocked)
            return BillingMessage::BlockedAccount();
    }
    // A bill holds at most one Miscellaneous line.
    if (miscellaneous && HasMiscellaneousLine(db, bill.number))
        return BillingMessage::SecondMiscellaneous();
    return std::nullopt;
}

// The remark without its first program note "((...))" (and the blank after it).
QString withoutFirstNote(const QString& remark) {
    // The note ends at the first "))" after the opening, unlike SplitBillRemark's last one. For
    // example, "((a)) x ((b))" becomes "x ((b))".
    const qsizetype open = remark.indexOf(QStringLiteral("(("));
    const qsizetype close = open < 0 ? -1 : remark.indexOf(QStringLiteral("))"), open + 2);
    // No opening, or no closing after it, leaves the remark unchanged.
    if (close < 0)
        return remark;
    qsizetype end = close + 2;
    if (end < remark.size() && remark[end] == QLatin1Char(' '))
        ++end;
    return remark.left(open) + remark.mid(end);
}

QString noted(const QString& note, const QString& remark) {
    // Puts a new note in front; withoutFirstNote removes exactly this shape, including the blank.
    return QStringLiteral("((") + note + QStringLiteral(")) ") + remark;
}

bool sameLineKind(const BillLine& l, const QString& item, int discountPercent, Money price) {
    // Item names compare without case; discount and price must be equal.
    return l.item.compare(item, Qt::CaseInsensitive) == 0 && l.discountPercent == discountPercent &&
           l.price == price;
}

// The number, after renumbering, of the line of that kind booked at `now` (or the last of its kind).
QString lineNumberOf(Database& db, const QString& bill, const QString& item, int discountPercent, Money price,
                     const QDateTime& now) {
    QString found;
    for (const BillLine& l : ReadLines(db, bill)) {
        // The first matching line is kept unless a later matching line carries exactly `now`,
        // which then replaces it.
        if (sameLineKind(l, item, discountPercent, price) && (found.isEmpty() || l.orderDate == now))
            found = l.lineNumber;
    }
    return found;
}

// lineNumberOf on the lines held here.
QString lineNumberOf(const std::vector<BillLine>& lines, const QString& item, int discountPercent,
                     Money price, const QDateTime& now) {
    // Uses the same choice as the database version, over lines already held, so no reread is
    // needed after RenumberLines.
    QString found;
    for (const BillLine& l : lines) {
        if (sameLineKind(l, item, discountPercent, price) && (found.isEmpty() || l.orderDate == now))
            found = l.lineNumber;
    }
    return found;
}

// The held line with that number, changed to hold `quantity` units (or removed at 0).
void changeHeldLine(std::vector<BillLine>& lines, const QString& lineNumber, int quantity) {
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->lineNumber != lineNumber)
            continue;
        // A quantity of 0 erases the held line, matching a deleted row.
        if (quantity == 0) {
            lines.erase(it);
        } else {
            it->quantity = quantity;
            // sumItem is the gross; amount is the discounted cent figure from LineAmount.
            it->sumItem = it->price.times(quantity);
            it->amount = LineAmount(it->price, quantity, it->discountPercent);
        }
        // Only the first line with that number is changed; an unknown number changes nothing.
        return;
    }
}

// The same kind may sit on several lines, so their quantities are summed.
int unitsOfKind(const std::vector<BillLine>& lines, const QString& item, int discountPercent, Money price) {
    int units = 0;
    for (const BillLine& l : lines) {
        if (sameLineKind(l, item, discountPercent, price))
            units += l.quantity;
    }
    return units;
}

// Takes exactly n units of a kind from the source bill's lines of the day and gives them to the target
// at the same price and discount. The caller has checked that the source holds them.
void moveUnits(Database& db, const QString& fromBill, const QString& toBill, const QDateTime& dayStart,
               const QDateTime& now, const QString& item, int discountPercent, Money price, int n) {
    // Lines are read from the business day start, so only today's lines give up units.
    int remaining = n;
    QString itemName = item;
    Money itemCost;
    bool first = true;
    for (const BillLine& l : ReadLines(db, fromBill, dayStart)) {
        if (remaining == 0)
            break;
        // Units are taken in read order until n are gone. For example, 5 units from lines of 3 and
        // 4 delete the first line and leave 1 on the second.
        if (!sameLineKind(l, item, discountPercent, price))
            continue;
        // The target takes the item's spelling and cost from the first matching source line.
        if (first) {
            itemName = l.item;
            itemCost = l.itemCost;
            first = false;
        }
        const int taken = std::min(remaining, l.quantity);
        remaining -= taken;
        if (taken == l.quantity)
            DeleteLine(db, fromBill, l.lineNumber);
        else
            SetLineQuantity(db, l, l.quantity - taken);
    }
    // A matching line of the day on the target takes all n units; otherwise a new line is inserted
    // at a spare number and stamped `now`.
    for (const BillLine& l : ReadLines(db, toBill, dayStart)) {
        if (sameLineKind(l, itemName, discountPercent, price)) {
            SetLineQuantity(db, l, l.quantity + n);
            return;
        }
    }
    BillLine line;
    line.billNumber = toBill;
    line.lineNumber = SpareLineNumber(db, toBill);
    line.item = itemName;
    line.quantity = n;
    line.price = price;
    line.sumItem = price.times(n);
    line.discountPercent = discountPercent;
    // The amount uses LineAmount, the same rounding as a booked line.
    line.amount = LineAmount(price, n, discountPercent);
    line.itemCost = itemCost;
    line.orderDate = now;
    InsertLine(db, line);
}

// For example, 3 units at 10% give "3 (10%)" in the edit event.
QString editText(int quantity, int discountPercent) {
    return QStringLiteral("%1 (%2%)").arg(quantity).arg(discountPercent);
}

// For example, price 4.50, cost 2.00, 3 units and 10% give "P4.50/C2.00/Q3/D10"; the /D part is
// left out at 0%.
QString miscellaneousValues(Money price, Money cost, int quantity, int discountPercent) {
    QString text = QStringLiteral("P") + AmountText(price) + QStringLiteral("/C") + AmountText(cost) +
                   QStringLiteral("/Q") + QString::number(quantity);
    if (discountPercent != 0)
        text += QStringLiteral("/D") + QString::number(discountPercent);
    return text;
}

// The lines left are known; the slip state and the account are asked together (one exchange with a server
// engine, which carries the writes held so far).
void finishLineResult(Database& db, LineResult& result, int linesLeft, const QString& account) {
    std::vector<std::pair<QString, QVariantList>> reads{
        {QStringLiteral("SELECT count(*) AS n FROM BarSlip"), {}}};
    if (!account.isEmpty())
        reads.push_back({QStringLiteral("SELECT * FROM StackedBill WHERE Customer = ?"), {account}});
    const std::vector<Rows> rows = db.queryAll(reads);
    // Any BarSlip row means a slip is pending.
    result.orderSlipPending = !rows[0].empty() && rows[0].front().integer(QStringLiteral("n")) > 0;
    result.linesLeft = linesLeft;
    // rows[1] exists only when an account was asked for, so the account test guards the index.
    if (!account.isEmpty() && !rows[1].empty())
        result.account = CustomerAccountStatusFromRow(rows[1].front());
}

// This form counts the bill's remaining lines in BillB instead of taking a count held in memory,
// and reads the account on its own.
void finishLineResult(Database& db, LineResult& result, const QString& bill, const QString& account) {
    // Asked together: one exchange with a server engine.
    const std::vector<Rows> rows =
        db.queryAll({{QStringLiteral("SELECT count(*) AS n FROM BarSlip"), {}},
                     {QStringLiteral("SELECT count(*) AS n FROM BillB WHERE BillBBillA = ?"), {bill}}});
    result.orderSlipPending = !rows[0].empty() && rows[0].front().integer(QStringLiteral("n")) > 0;
    result.linesLeft = rows[1].empty() ? 0 : static_cast<int>(rows[1].front().integer(QStringLiteral("n")));
    if (!account.isEmpty())
        result.account = LoadCustomerAccountStatus(db, account);
}

// Checks shared by both transfers, before and inside the unit of work.
Stop transferProblem(const std::optional<BillHeader>& from, const std::optional<BillHeader>& to) {
    // A missing bill means it is no longer open; a customer-account bill may be neither the target
    // nor the source.
    if (!from || !to)
        return Stop::closed();
    if (to->isCustomerBill())
        return Stop::refused(BillingMessage::TransferToCustomerAccount());
    if (from->isCustomerBill())
        return Stop::refused(BillingMessage::TransferFromCustomerAccount());
    return {};
}

// The two open bills of a transfer and whether they allow it; read before asking and again inside the
// unit of work.
struct TransferBills {
    std::optional<BillHeader> from;
    std::optional<BillHeader> to;
    Stop stop;
};
TransferBills readTransferBills(Database& db, const QString& fromBill, const QString& toBill) {
    // ReadOpenBill gives nullopt for a bill that is not open, which transferProblem turns into
    // closed.
    TransferBills t{ReadOpenBill(db, fromBill), ReadOpenBill(db, toBill), {}};
    t.stop = transferProblem(t.from, t.to);
    return t;
}

bool sameBill(const QString& fromBill, const QString& toBill) {
    // Bill numbers match without case, so another spelling of the same bill is still caught.
    return fromBill.compare(toBill, Qt::CaseInsensitive) == 0;
}

// A printed-once source bill needs an approval; false when it was refused (recorded in the result).
bool transferApproved(const ProgramState& state, Prompter& prompter, const BillHeader& from,
                      bool approvedForAllItems, const QString& action, LineResult& result) {
    // There is no question when authorization is off, the source has no lock, or all items were
    // approved; result.approval keeps any answer given.
    if (!state.settings.billAuthorizationOn || !from.authorizationLock || approvedForAllItems)
        return true;
    result.approval = prompter.requestApproval(from.number, action);
    return result.approval != Prompter::Approval::Refused;
}

// What every transfer writes after moving its units: the target's maximum, both bills renumbered and
// marked changed since their first print.
void finishTransfer(Database& db, const QString& fromBill, const QString& toBill, Money amount) {
    // The target's maximum is raised by the discounted amount moved; then both bills are
    // renumbered and marked changed.
    RaiseBillMax(db, toBill, amount);
    for (const QString& bill : {fromBill, toBill}) {
        RenumberLines(db, bill);
        SetChanged(db, bill);
    }
}

} // namespace

bool IsTodaysLine(const BillLine& line, const Clock& clock) {
    // A line counts as today's when it was ordered at or after the start of the current business
    // day.
    return line.orderDate >= BusinessDayStartAt(clock.now());
}

LineResult BookItem(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                    const BookItemRequest& request) {
    LineResult result;
    // When ReadQuantity gives no quantity, the result is returned as constructed.
    const auto n = ReadQuantity(prompter, request.quantity);
    if (!n)
        return result;
    // Free of charge is booked as a 100% discount, which LineAmount turns into 0.
    const int discount = request.freeOfCharge ? 100 : request.discountPercent;
    // A negative price or cost, or a discount outside 0..100, is refused before any read.
    if (discount < 0 || discount > 100 || request.price < Money() || request.miscellaneousCost < Money()) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    const bool miscellaneous = IsMiscellaneous(request.item);
    // Computed once from the request and used both for the limit question and the result.
    const Money lineAmount = LineAmount(request.price, *n, discount);

    // Only the entertainment limit asks before booking. The booking's own reads find that account; the
    // question is then asked outside the unit of work, and the booking starts again and checks anew.
    bool limitAsked = false;
    Stop stop;
    // There are at most two passes, because the second pass has limitAsked set and so either books
    // or stops.
    for (;;) {
        QString limitAccount; // set when the entertainment limit is still to be asked
        {
            UnitOfWork work(db);
            const QDateTime now = clock.now();
            BookingReads reads = ReadForBooking(db, state, request.billNumber, request.item);
            const auto& bill = reads.bill;
            const auto& item = reads.item;
            const bool entertainment =
                bill && bill->isCustomerBill() && IsEntertainmentAccount(bill->account);
            if (!bill) {
                stop = Stop::closed();
            } else if (!item) {
                stop = Stop::refused(BillingMessage::UnknownItem(request.item));
            } else if (item->deleted) {
                stop = Stop::refused(BillingMessage::ItemOffTheMenu(item->name));
            } else if (const auto problem = bookingProblem(db, *bill, discount, miscellaneous)) {
                stop = Stop::refused(*problem);
            } else if (entertainment && !limitAsked) {
                limitAccount = bill->account;
            } else {
                const QString& number = bill->number;
                std::optional<Money> incentive;
                // A typed price differing from a market-priced item's price changes the item's
                // price and is logged; entertainment and Miscellaneous bookings never do.
                if (request.priceTyped && item->marketPrice && !entertainment && !miscellaneous &&
                    request.price != item->sellPrice) {
                    QString event = EventText::MarketPriceChanged(item->name, AmountText(item->sellPrice),
                                                                  AmountText(request.price));
                    if (item->incentive > Money() && item->sellPrice > Money()) {
                        // The incentive scales with the price. For example, sell price 10.00 with
                        // incentive 1.00 and a typed 12.00 give 12.00 × 1.00 / 10.00 = 1.20.
                        incentive =
                            MulDivToCents(request.price, item->incentive.units(), item->sellPrice.units());
                        event =
                            EventText::MarketPriceChanged(item->name, AmountText(item->sellPrice),
                                                          AmountText(request.price), AmountText(*incentive));
                    }
                    SetItemPrice(db, item->name, request.price, incentive);
                    RecordEvent(db, state, clock, event, number);
                }
                // Miscellaneous uses the typed cost, touch rules round the item's cost to cents,
                // and otherwise the item's cost is used unchanged.
                const Money unitCost = miscellaneous        ? request.miscellaneousCost
                                       : request.touchRules ? ToCents(item->cost)
                                                            : item->cost;
                if (miscellaneous) {
                    UpdateMiscellaneous(db, *n, request.price, unitCost);
                    // The comment becomes a new note in front of the remark; deleting the line
                    // later strips the first note again.
                    SetBillRemark(db, number, noted(request.miscellaneousComment, bill->remark));
                    RecordEvent(db, state, clock,
                                EventText::MiscellaneousBooked(request.miscellaneousComment), number);
                }
                // Under touch rules, sales are recorded with no discount.
                SalesToPassword(db, state, *n, request.touchRules ? 0 : discount, request.price);
                // value_or takes the new incentive when the price was changed here, and the item's
                // own incentive otherwise.
                if (state.settings.incentivesInUse && incentive.value_or(item->incentive) > Money())
                    UpdateDailyIncentive(db, state, clock, number, item->name, *n, discount);
                QueueBookedSlip(db, state, bill->table, item->name, *n, item->slipDestination == 1,
                                reads.slipRowQueued);
                // Under touch rules the account gets no cost and the gross amount; otherwise it
                // gets the cost of the units and the discounted amount.
                if (bill->isCustomerBill() && request.touchRules)
                    UpdateVIP(db, state, bill->account, +1, Money(), request.price.times(*n));
                else if (bill->isCustomerBill())
                    UpdateVIP(db, state, bill->account, +1, unitCost.times(*n), lineAmount);
                UpdateConsumption(db, item->name, *n);
                // reads.lines is moved into BookUnits and is not used afterwards.
                const BookedLine booked =
                    BookUnits(db, number, BusinessDayStartAt(now), now,
                              {item->name, *n, discount, request.price, unitCost}, std::move(reads.lines));
                result.lineNumber = booked.lineNumber;
                // Booking anything but Miscellaneous has just queued a slip row.
                if (miscellaneous)
                    finishLineResult(db, result, booked.lineCount,
                                     bill->isCustomerBill() ? bill->account : QString());
                else {
                    result.orderSlipPending = true;
                    result.linesLeft = booked.lineCount;
                    if (bill->isCustomerBill())
                        result.account = LoadCustomerAccountStatus(db, bill->account);
                }
                work.commit();
            }
        }
        // The block has ended the unit of work, so the account is read again and the limit asked
        // outside it.
        if (limitAccount.isEmpty())
            break;
        limitAsked = true;
        const auto account = LoadCustomerAccountStatus(db, limitAccount);
        // The question comes only when credit is below cost plus this line; declining cancels, and
        // agreeing loops back to book. A missing account also loops back to book without asking.
        if (account && account->totalCredit < account->cost + lineAmount &&
            !AskYesNo(prompter, BillingMessage::EntertainmentLimit())) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
    }
    if (stop.stopped()) {
        // A stopped booking reports no line number.
        result.lineNumber.clear();
        result.outcome = report(prompter, stop);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.lineAmount = lineAmount;
    result.quantity = *n;
    return result;
}

LineResult DeleteItemFromBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                              const DeleteRequest& request) {
    LineResult result;
    const BillLineRef& ref = request.line;
    // The quantity must be valid and no larger than the shown line held.
    if (!IsValidQuantity(request.quantity) || request.quantity > ref.quantity) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    int n = request.quantity;
    // Recomputed after the questions, since the incentive answer may change n.
    Money amount = LineAmount(ref.price, n, ref.discountPercent);

    // The deletion reads what it needs with its own transaction's start. When a question is due, it is
    // asked outside the unit of work, and the deletion starts again and checks anew.
    bool asked = false;
    bool done = false;
    Stop stop;
    for (;;) {
        bool incentiveToAsk = false;
        bool approvalToAsk = false;
        {
            UnitOfWork work(db);
            LineChangeReads current = ReadForLineChange(db, state, ref.billNumber, ref.item);
            const auto& bill = current.bill;
            // FindShownLine looks for the line the user saw among the current lines; none means
            // the bill changed.
            const auto line = bill ? FindShownLine(current.lines, ref) : std::nullopt;
            const bool incentiveItem = state.settings.incentivesInUse && current.incentive > Money();
            if (!bill) {
                stop = Stop::closed();
            } else if (!line) {
                stop = Stop::changed();
            } else if (!asked && (incentiveItem || !request.confirmed ||
                                  (state.settings.billAuthorizationOn && bill->authorizationLock &&
                                   !request.approvedForAllItems))) {
                incentiveToAsk = incentiveItem;
                approvalToAsk = state.settings.billAuthorizationOn && bill->authorizationLock &&
                                !request.approvedForAllItems;
                asked = true;
            } else {
                // Every running total drops by n, using the stored line's discount and price
                // rather than the request's.
                SalesToPassword(db, state, -n, line->discountPercent, line->price);
                UpdateOrderSlip(db, state, bill->table, line->item, -n, current.kitchen, current.slipRows);
                if (incentiveItem)
                    UpdateDailyIncentive(db, state, clock, bill->number, line->item, -n,
                                         line->discountPercent);
                if (IsMiscellaneous(line->item)) {
                    UpdateMiscellaneous(db, -n, line->price, line->itemCost);
                    // The first note is dropped from the remark, the shape BookItem puts in front.
                    SetBillRemark(db, bill->number, withoutFirstNote(bill->remark));
                } else {
                    UpdateConsumption(db, line->item, -n);
                }
                // Deleting every unit removes the row; fewer units lower its quantity.
                if (n == line->quantity)
                    DeleteLine(db, bill->number, line->lineNumber);
                else
                    SetLineQuantity(db, *line, line->quantity - n);
                // The held lines take the same change, so RenumberLines and the count of lines
                // left need no reread.
                changeHeldLine(current.lines, line->lineNumber, line->quantity - n);
                if (bill->isCustomerBill())
                    UpdateVIP(db, state, bill->account, -1, line->itemCost.times(n), amount,
                              current.accountDiscount);
                RecordEvent(db, state, clock,
                            EventText::ItemDeleted(line->item, AmountText(line->price), QString::number(n),
                                                   AmountText(line->price.times(n))),
                            bill->number);
                RenumberLines(db, bill->number, current.lines);
                SetChanged(db, bill->number);
                finishLineResult(db, result, static_cast<int>(current.lines.size()),
                                 bill->isCustomerBill() ? bill->account : QString());
                work.commit();
                done = true;
            }
        }
        if (stop.stopped() || done)
            break;
        // Here 0 cancels and a positive value replaces n, skipping the yes/no question; -1 stands
        // for no incentive question.
        const int allowed =
            incentiveToAsk ? IncentiveMessage(db, state, prompter, ref.billNumber, QStringLiteral(" delete "),
                                              ref.item, ref.discountPercent, n)
                           : -1;
        if (allowed == 0) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
        if (allowed > 0) {
            n = allowed;
        } else if (!request.confirmed && !AskYesNo(prompter, BillingMessage::DeleteQuestion(n, ref.item))) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
        // Recomputed for a possibly new n before the approval text shows it.
        amount = LineAmount(ref.price, n, ref.discountPercent);
        if (approvalToAsk) {
            result.approval = prompter.requestApproval(
                ref.billNumber, BillingMessage::DeleteApprovalAction(n, ref.item, AmountText(amount)));
            // A refusal cancels; otherwise the loop reads again and deletes without asking.
            if (result.approval == Prompter::Approval::Refused) {
                result.outcome = BillingOutcome::Cancelled;
                return result;
            }
        }
    }
    if (stop.stopped()) {
        result.outcome = report(prompter, stop);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.quantity = n;
    result.lineAmount = amount;
    return result;
}

LineResult EditBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                    const EditRequest& request) {
    LineResult result;
    const BillLineRef& ref = request.line;
    const auto newQuantity = ReadQuantity(prompter, request.quantity);
    if (!newQuantity)
        return result;
    const int newDiscount = request.freeOfCharge ? 100 : request.discountPercent;
    if (newDiscount < 0 || newDiscount > 100) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    // Set before the loop, so an unchanged edit still reports the line and quantity.
    result.lineNumber = ref.lineNumber;
    result.quantity = *newQuantity;

    // The change reads what it needs with its own transaction's start. When an approval is due, it is
    // asked outside the unit of work, and the change starts again and checks anew.
    bool asked = false;
    bool unchanged = false;
    Money newAmount;
    Stop stop;
    for (;;) {
        std::optional<BillLine> toApprove;
        {
            UnitOfWork work(db);
            const QDateTime now = clock.now();
            LineChangeReads current = ReadForLineChange(db, state, ref.billNumber, ref.item);
            const auto& bill = current.bill;
            const auto line = bill ? FindShownLine(current.lines, ref) : std::nullopt;
            // Uses the stored line's price, not the request's.
            if (line)
                newAmount = LineAmount(line->price, *newQuantity, newDiscount);
            if (!bill) {
                stop = Stop::closed();
            } else if (!line) {
                stop = Stop::changed();
            } else if (bill->isCustomerBill() && newDiscount != 0) {
                stop = Stop::refused(BillingMessage::CustomerAccountNoDiscount());
            } else if (*newQuantity == line->quantity && newDiscount == line->discountPercent) {
                // The same quantity and discount write nothing and do not commit; the result takes
                // the line's current amount and state.
                unchanged = true;
                result.lineAmount = line->amount;
                finishLineResult(db, result, static_cast<int>(current.lines.size()),
                                 bill->isCustomerBill() ? bill->account : QString());
            } else if (!asked && state.settings.billAuthorizationOn && bill->authorizationLock &&
                       newAmount < line->amount && !request.approvedForAllItems) {
                toApprove = line;
                asked = true;
            } else {
                const int q = line->quantity;
                const int d = line->discountPercent;
                const int q2 = *newQuantity;
                const QString& number = bill->number;
                // Sales are reversed at the old quantity and discount and booked at the new ones,
                // so changing either is accounted for.
                SalesToPassword(db, state, -q, d, line->price);
                SalesToPassword(db, state, q2, newDiscount, line->price);
                // The slip and consumption change by the difference q2 - q.
                UpdateOrderSlip(db, state, bill->table, line->item, q2 - q, current.kitchen,
                                current.slipRows);
                if (state.settings.incentivesInUse && current.incentive > Money()) {
                    // With the discount kept, the incentive moves by the difference; with a new
                    // discount it is reversed in full and booked again.
                    if (d == newDiscount) {
                        UpdateDailyIncentive(db, state, clock, number, line->item, q2 - q, d);
                    } else {
                        UpdateDailyIncentive(db, state, clock, number, line->item, -q, d);
                        UpdateDailyIncentive(db, state, clock, number, line->item, q2, newDiscount);
                    }
                }
                if (IsMiscellaneous(line->item)) {
                    UpdateMiscellaneous(db, -q, line->price, line->itemCost);
                    UpdateMiscellaneous(db, q2, line->price, line->itemCost);
                    const QString values = miscellaneousValues(line->price, line->itemCost, q2, newDiscount);
                    RecordEvent(db, state, clock, EventText::MiscellaneousChanged(values), number);
                    // The remark's first note is replaced by one holding the new values.
                    SetBillRemark(db, number, noted(values, withoutFirstNote(bill->remark)));
                } else {
                    UpdateConsumption(db, line->item, q2 - q);
                }
                if (bill->isCustomerBill())
                    UpdateVIP(db, state, bill->account, +1, line->itemCost.times(q2 - q),
                              newAmount - line->amount, current.accountDiscount);
                std::vector<BillLine>& lines = current.lines;
                QDateTime placedAt = now;
                // A kept discount leaves the line in place with its new quantity; a new discount
                // deletes it and places the units again through PlaceUnits.
                if (d == newDiscount) {
                    SetLineQuantity(db, *line, q2);
                    changeHeldLine(lines, line->lineNumber, q2);
                    RenumberLines(db, number, lines);
                } else {
                    DeleteLine(db, number, line->lineNumber);
                    changeHeldLine(lines, line->lineNumber, 0);
                    PlaceUnits(db, number, BusinessDayStartAt(now), now,
                               {line->item, q2, newDiscount, line->price, line->itemCost}, lines);
                    // The round trip makes placedAt equal the stored time, so the equality test in
                    // lineNumberOf can match the placed line.
                    placedAt = fromStorageText(toStorageText(now)); // as PlaceUnits stored it
                }
                // Passes the difference, which is negative when the edit lowers the amount.
                RaiseBillMax(db, number, newAmount - line->amount);
                RecordEvent(db, state, clock,
                            EventText::ItemsEdited(line->item, editText(q, d), editText(q2, newDiscount)),
                            number);
                SetChanged(db, number);
                // Finds the line's number as it stands after renumbering or placement.
                result.lineNumber = lineNumberOf(lines, line->item, newDiscount, line->price, placedAt);
                finishLineResult(db, result, static_cast<int>(lines.size()),
                                 bill->isCustomerBill() ? bill->account : QString());
                work.commit();
            }
        }
        // Only a pending approval loops; every other path breaks out.
        if (!toApprove)
            break;
        result.approval = prompter.requestApproval(
            ref.billNumber, BillingMessage::ChangeApprovalAction(toApprove->quantity, toApprove->item,
                                                                 AmountText(newAmount)));
        if (result.approval == Prompter::Approval::Refused) {
            result.outcome = BillingOutcome::Cancelled;
            return result;
        }
    }
    // Checked first: that path sets no stop and keeps its line number.
    if (unchanged) {
        result.outcome = BillingOutcome::Done;
        return result;
    }
    if (stop.stopped()) {
        result.lineNumber.clear();
        result.outcome = report(prompter, stop);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.lineAmount = newAmount;
    return result;
}

LineResult HandleBillB(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                       const TransferRequest& request) {
    LineResult result;
    const int n = request.quantity;
    // Quantity and discount are checked before any read.
    if (!IsValidQuantity(n) || request.discountPercent < 0 || request.discountPercent > 100) {
        result.outcome = Refuse(prompter, BillingMessage::InvalidInput());
        return result;
    }
    // A transfer to the same bill is refused before either bill is read.
    if (sameBill(request.fromBill, request.toBill)) {
        result.outcome = Refuse(prompter, BillingMessage::TransferSameTable());
        return result;
    }
    // Used for the count shown before the question; inside the unit of work the day start is taken
    // again from a fresh `now`.
    const QDateTime dayStart = BusinessDayStartAt(clock.now());
    const TransferBills bills = readTransferBills(db, request.fromBill, request.toBill);
    if (bills.stop.stopped()) {
        result.outcome = report(prompter, bills.stop);
        return result;
    }
    const auto& from = bills.from;
    const auto& to = bills.to;
    // Sums today's source units of this item, discount and price; 0 means the shown lines are
    // gone.
    const int available = unitsOfKind(ReadLines(db, request.fromBill, dayStart), request.item,
                                      request.discountPercent, request.price);
    if (available == 0) {
        result.outcome = ReportChanged(prompter);
        return result;
    }
    if (n > available) {
        // For example, asking 5 of 3 available is refused with the limit message naming 3.
        result.outcome = Refuse(prompter, BillingMessage::TransferLimit(available));
        return result;
    }
    const QString fromTable = TableDisplayLabel(from->table);
    const QString toTable = TableDisplayLabel(to->table);
    if (!request.confirmed &&
        !AskYesNo(prompter, BillingMessage::TransferQuestion(n, request.item, fromTable, toTable))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    // The question and approval come before the unit of work; everything is checked again inside
    // it.
    if (!transferApproved(state, prompter, *from, request.approvedForAllItems,
                          BillingMessage::TransferApprovalAction(n, request.item, toTable), result)) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }

    Stop stop;
    {
        UnitOfWork work(db);
        const QDateTime now = clock.now();
        const QDateTime start = BusinessDayStartAt(now);
        stop = readTransferBills(db, request.fromBill, request.toBill).stop;
        if (!stop.stopped()) {
            const int units = unitsOfKind(ReadLines(db, request.fromBill, start), request.item,
                                          request.discountPercent, request.price);
            // Fewer units than n now means the source changed after the question.
            if (units < n) {
                stop = Stop::changed();
            } else {
                moveUnits(db, request.fromBill, request.toBill, start, now, request.item,
                          request.discountPercent, request.price, n);
                // Incentives follow the units to the target.
                TransferDailyIncentive(db, request.fromBill, request.toBill, request.item,
                                       request.discountPercent, n);
                // The discounted amount of the moved units raises the target's maximum.
                finishTransfer(db, request.fromBill, request.toBill,
                               LineAmount(request.price, n, request.discountPercent));
                RecordEvent(db, state, clock,
                            EventText::ItemTransferred(n, request.item, request.fromBill, request.toBill,
                                                       AmountText(request.price.times(n))),
                            request.fromBill);
                // Finds the target line stamped `now`, or else the first line of that kind.
                result.lineNumber = lineNumberOf(db, request.toBill, request.item, request.discountPercent,
                                                 request.price, now);
                // linesLeft counts the source's remaining lines; no account is read, since neither
                // bill may be a customer's.
                finishLineResult(db, result, request.fromBill, QString());
                work.commit();
            }
        }
    }
    if (stop.stopped()) {
        result.lineNumber.clear();
        result.outcome = report(prompter, stop);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.quantity = n;
    result.lineAmount = LineAmount(request.price, n, request.discountPercent);
    return result;
}

LineResult TransferAllItems(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                            const QString& fromBill, const QString& toBill, bool confirmed,
                            bool approvedForAllItems) {
    LineResult result;
    if (sameBill(fromBill, toBill)) {
        result.outcome = Refuse(prompter, BillingMessage::TransferSameTable());
        return result;
    }
    struct Kind {
        QString item;
        int discount;
        Money price;
        // Items compare without case, so "Cola" and "cola" lines at the same discount and price
        // merge into one kind.
        bool operator<(const Kind& o) const {
            const int c = item.compare(o.item, Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
            if (discount != o.discount)
                return discount < o.discount;
            return price < o.price;
        }
    };
    struct Units {
        int quantity = 0;
        int lines = 0;
    };
    auto kindsOf = [&db, &fromBill](const QDateTime& dayStart) {
        std::map<Kind, Units> kinds;
        for (const BillLine& l : ReadLines(db, fromBill, dayStart)) {
            // Miscellaneous lines are skipped and stay on the source bill; `lines` counts the
            // source lines of each kind for the event.
            if (IsMiscellaneous(l.item))
                continue;
            Units& u = kinds[Kind{l.item, l.discountPercent, l.price}];
            u.quantity += l.quantity;
            ++u.lines;
        }
        return kinds;
    };
    const TransferBills bills = readTransferBills(db, fromBill, toBill);
    if (bills.stop.stopped()) {
        result.outcome = report(prompter, bills.stop);
        return result;
    }
    const auto& from = bills.from;
    const auto& to = bills.to;
    // No lines today, or only Miscellaneous ones, leave nothing to transfer.
    if (kindsOf(BusinessDayStartAt(clock.now())).empty()) {
        result.outcome = Refuse(prompter, BillingMessage::TransferNothing());
        return result;
    }
    const QString toTable = TableDisplayLabel(to->table);
    if (!confirmed &&
        !AskYesNo(prompter, BillingMessage::TransferAllQuestion(TableDisplayLabel(from->table), toTable))) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }
    if (!transferApproved(state, prompter, *from, approvedForAllItems,
                          BillingMessage::TransferAllApprovalAction(toTable), result)) {
        result.outcome = BillingOutcome::Cancelled;
        return result;
    }

    Stop stop;
    {
        UnitOfWork work(db);
        const QDateTime now = clock.now();
        const QDateTime start = BusinessDayStartAt(now);
        stop = readTransferBills(db, fromBill, toBill).stop;
        // The kinds are gathered again inside the unit of work, and each moves all of its units,
        // so no count check is needed.
        const auto kinds = kindsOf(start);
        // An empty set inside, after a non-empty one outside, means the bill changed.
        if (!stop.stopped() && kinds.empty())
            stop = Stop::changed();
        if (!stop.stopped()) {
            int lines = 0;
            int units = 0;
            Money total;
            Money amount;
            for (const auto& [kind, u] : kinds) {
                moveUnits(db, fromBill, toBill, start, now, kind.item, kind.discount, kind.price, u.quantity);
                TransferDailyIncentive(db, fromBill, toBill, kind.item, kind.discount, u.quantity);
                lines += u.lines;
                units += u.quantity;
                // The total is gross and the amount discounted. For example, 2 at 3.00 with 10%
                // plus 1 at 5.00 give total 11.00 and amount 10.40.
                total += kind.price.times(u.quantity);
                amount += LineAmount(kind.price, u.quantity, kind.discount);
            }
            finishTransfer(db, fromBill, toBill, amount);
            RecordEvent(
                db, state, clock,
                EventText::AllItemsTransferred(QString::number(lines), fromBill, toBill, AmountText(total)),
                fromBill);
            // Reports every unit moved; no line number is set for a whole-bill transfer.
            result.quantity = units;
            result.lineAmount = amount;
            // The source's remaining lines are counted in the database after the move, including
            // any Miscellaneous line left behind.
            finishLineResult(db, result, fromBill, QString());
            work.commit();
        }
    }
    if (stop.stopped()) {
        result.outcome = report(prompter, stop);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

} // namespace vantorel
