/*
 * Checks a typed user ID for two prompts that share one helper. The billing prompt compares only
 * the first four characters; the exit prompt compares the whole field. The helper returns Empty,
 * Valid or Invalid, and records an access event with the full typed field when the ID is invalid.
 */
#include "access/UserIdPrompt.h"

#include "access/AccessEventTexts.h"
#include "access/CheckIn.h"
#include "data/EventLog.h"

namespace vantorel {

namespace {

UserIdPromptResult check(Database& db, ProgramState& state, const Clock& clock, const QString& field,
                         const QString& id) {
    // An empty field returns before any check or event, so clearing the prompt is never logged as
    // a wrong ID.
    if (field.isEmpty())
        return UserIdPromptResult::Empty;
    if (CheckUserID(db, state, id))
        return UserIdPromptResult::Valid;
    RecordEvent(db, state, clock, AccessEventText::BillingUserIdInvalid(field));
    return UserIdPromptResult::Invalid;
}

} // namespace

UserIdPromptResult UserIdToBilling(Database& db, ProgramState& state, const Clock& clock,
                                   const QString& field) {
    // Only field.left(4) is checked, so "12345" is judged as "1234"; the emptiness test and the
    // event text still use the whole field.
    return check(db, state, clock, field, field.left(4));
}

UserIdPromptResult UserIdExit(Database& db, ProgramState& state, const Clock& clock, const QString& field) {
    return check(db, state, clock, field, field);
}

} // namespace vantorel
