/*
 * Appends one Events row: the clock's time, the text, the current user's name through
 * CapitalizeName, and the subject in BillNumber. It is written with execLater, so no changed-row
 * count is read.
 */
#include "data/EventLog.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"

namespace vantorel {

void RecordEvent(Database& db, const ProgramState& state, const Clock& clock, const QString& text,
                 const QString& subject) {
    db.execLater(QStringLiteral("INSERT INTO Events (%1, %2, UserID, BillNumber) VALUES (?, ?, ?, ?)")
                     .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))),
                 {clock.now(), text, CapitalizeName(state.currentUserName), subject});
}

} // namespace vantorel
