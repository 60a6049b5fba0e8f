/*
 * Checks rights as FunctionAccess rows keyed by a user's number and a function code. Each check
 * looks up the current user, by name or by ID depending on the function, and shows its own refusal
 * message, so callers act only on the returned bool. They differ in how many rows count. The
 * billing check needs any row whose numeric UserID matches, Authorized and AuthorizedAnyOf need
 * exactly one, and AuthorizedAccess needs at least one.
 */
#include "access/Rights.h"

#include "access/UserLookup.h"
#include "data/Database.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"

namespace vantorel {

// UserID is stored as text, so the number is passed in decimal form.
int CountRightRows(Database& db, qint64 userNumber, const QString& code) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM FunctionAccess WHERE (%1 = ?) AND (UserID = ?)")
                    .arg(SqlName(QStringLiteral("Code"))),
                {code, QString::number(userNumber)})
        .toInt();
}

bool AuthorizedForBilling(Database& db, const ProgramState& state, Prompter& prompter, const QString& code) {
    bool granted = false;
    if (const auto user = FindUserByName(db, state.currentUserName)) {
        // All rows for the code are fetched and compared numerically here. Stored IDs such as "
        // 007" therefore match user 7, which a text comparison in SQL would miss.
        const Rows rows = db.query(QStringLiteral("SELECT UserID FROM FunctionAccess WHERE %1 = ?")
                                       .arg(SqlName(QStringLiteral("Code"))),
                                   {code});
        for (const Row& r : rows) {
            bool ok = false;
            const qint64 n = r.text(QStringLiteral("UserID")).trimmed().toLongLong(&ok);
            // An unparseable UserID never matches, even if it happens to convert to the user's
            // number.
            if (ok && n == user->number) {
                granted = true;
                break;
            }
        }
    }
    if (!granted)
        prompter.showMessage(RightsText::BillingDenied, RightsText::DeniedCaption,
                             Prompter::Icon::Exclamation);
    return granted;
}

bool Authorized(Database& db, const ProgramState& state, Prompter& prompter, const QString& code) {
    const auto user = FindUserByName(db, state.currentUserName);
    // Exactly one row is required, so duplicated rows for the code count as a refusal.
    const bool granted = user && CountRightRows(db, user->number, code) == 1;
    if (!granted)
        prompter.showMessage(RightsText::UtilityDenied, RightsText::DeniedCaption,
                             Prompter::Icon::Exclamation);
    return granted;
}

bool AuthorizedAccess(Database& db, const ProgramState& state, Prompter& prompter, const QString& code,
                      const QString& action, const QString& caption) {
    const auto user = FindUserById(db, state.currentUserId);
    // Unlike the name-based checks, this one uses the current ID and accepts duplicate rows.
    const bool granted = user && CountRightRows(db, user->number, code) > 0;
    if (!granted)
        prompter.showMessage(RightsText::NotEntitled(action), caption, Prompter::Icon::Exclamation);
    return granted;
}

bool AuthorizedAnyOf(Database& db, const ProgramState& state, Prompter& prompter, const QStringList& codes) {
    bool granted = false;
    if (const auto user = FindUserByName(db, state.currentUserName)) {
        for (const QString& code : codes) {
            // Stops at the first code held exactly once, and the order of codes does not change
            // the result.
            if (CountRightRows(db, user->number, code) == 1) {
                granted = true;
                break;
            }
        }
    }
    if (!granted) {
        prompter.showMessage(RightsText::AnyOfDenied, RightsText::DeniedCaption, Prompter::Icon::Exclamation);
        return false;
    }
    // The network check comes only after a right is found, so a user without rights sees the
    // rights message rather than this one.
    if (IsNetworkDatabase(state)) {
        prompter.showMessage(RightsText::NetworkBlocked, RightsText::NetworkBlockedCaption,
                             Prompter::Icon::Exclamation);
        return false;
    }
    return true;
}

} // namespace vantorel
