/*
 * Covers two touch-screen actions on a bill: closing a bill with no lines after a yes/no question,
 * and logging whether a carried-forward cash amount was accepted.
 */
#include "billing/TouchBillChanges.h"

#include "billing/BillStore.h"
#include "billing/Bills.h"
#include "data/AmountText.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

BillingOutcome CloseEmptyTouchBill(Database& db, const ProgramState& state, Prompter& prompter,
                                   const Clock& clock, const QString& bill) {
    // A No answer returns Cancelled before anything is read or written.
    if (!AskYesNo(prompter, TouchBillMessage::CloseEmptyQuestion()))
        return BillingOutcome::Cancelled;
    return CloseEmptyBill(db, state, prompter, clock, bill, true);
}

void RecordCarriedCashAnswer(Database& db, const ProgramState& state, const Clock& clock, Money amount,
                             bool accepted) {
    const QString text = FormatAmount(amount);
    const QString user = UserName(state);
    // The event is written in its own unit of work and takes effect only at commit.
    UnitOfWork work(db);
    RecordEvent(db, state, clock,
                accepted ? EventText::CarryForwardAccepted(text, user)
                         : EventText::CarryForwardNotAccepted(text, user));
    work.commit();
}

} // namespace vantorel
