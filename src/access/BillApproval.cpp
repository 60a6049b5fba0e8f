/*
 * Turns a superior's typed ID into an approval decision: the last four characters are looked up as
 * a user ID, and that user must hold at least one FunctionAccess row for the dialog's code. A
 * refusal beeps and logs the typed text, while an approval logs the approver's capitalized name
 * with the action. Both log entries carry the subject.
 */
#include "access/BillApproval.h"

#include "access/Rights.h"
#include "access/UserLookup.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/TextHelpers.h"

namespace vantorel {

QString ApprovalIdFromTyped(ApprovalDialog dialog, const QString& typed) {
    if (dialog == ApprovalDialog::Keyboard && typed.size() < 4)
        return {};
    // right(4) returns the whole string when it is shorter, so touch input "12" is checked as
    // "12", and "A1234567" is checked as "4567".
    return typed.right(4);
}

ApprovalOutcome CheckBillApproval(Database& db, const ProgramState& state, const Clock& clock,
                                  Prompter& prompter, ApprovalDialog dialog, const QString& typed,
                                  Prompter::Approval wanted, const QString& subject, const QString& action) {
    ApprovalOutcome out;
    const QString id = ApprovalIdFromTyped(dialog, typed);
    if (id.isEmpty())
        return out;
    const QString code = dialog == ApprovalDialog::Keyboard ? QStringLiteral("TF36") : QStringLiteral("TF33");
    const auto user = FindUserById(db, id);
    // The found user's ID must equal the checked ID exactly, not just be whatever the lookup
    // returned.
    if (!user || user->id != id || CountRightRows(db, user->number, code) == 0) {
        prompter.beep(0);
        RecordEvent(db, state, clock, EventText::AuthorizationIncorrectCode(typed), subject);
        out.kind = ApprovalOutcome::Kind::Incorrect;
        return out;
    }
    out.kind = ApprovalOutcome::Kind::Approved;
    // Any wanted value other than AllItems, including Refused, is answered as OneItem.
    out.answer =
        wanted == Prompter::Approval::AllItems ? Prompter::Approval::AllItems : Prompter::Approval::OneItem;
    out.approverName = CapitalizeName(user->name);
    RecordEvent(db, state, clock, EventText::AuthorizationGranted(out.approverName, action), subject);
    return out;
}

} // namespace vantorel
