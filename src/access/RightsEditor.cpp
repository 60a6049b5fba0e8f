/*
 * Edits one user's rights as two in-memory lists of function descriptions, granted and available,
 * and writes them back to FunctionAccess in a single unit of work. open() must run first: it
 * prunes orphaned rights, then loads the function list, the sorted user names and the owner's
 * name. selectUser() loads a user. Grant and revoke calls only change the lists and set
 * m_modified, which blocks switching users or leaving until save() succeeds. The owner's rights
 * can be added to but never removed.
 */
#include "access/RightsEditor.h"

#include "access/UserLookup.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/OwnerCode.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

#include <algorithm>

namespace vantorel {

namespace {

bool containsNoCase(const QStringList& list, const QString& s) {
    return list.contains(s, Qt::CaseInsensitive);
}

} // namespace

RightsEditor::RightsEditor(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter)
    : m_db(db), m_state(state), m_clock(clock), m_prompter(prompter) {}

void RightsEditor::open() {
    const QString functions = SqlName(QStringLiteral("Functions"));
    const QString function = SqlName(QStringLiteral("Function"));
    {
        UnitOfWork work(m_db);
        // Removes rights whose description no longer appears in the Functions table, so load()
        // never lists a right that has no function.
        m_db.exec(
            QStringLiteral("DELETE FROM FunctionAccess WHERE NOT EXISTS (SELECT 1 FROM %1 f WHERE f.%1 = "
                           "FunctionAccess.%2)")
                .arg(functions, function));
        work.commit();
    }
    m_functions.clear();
    // Duplicate descriptions are dropped case-insensitively, and the first spelling read is kept.
    for (const Row& r : m_db.query(QStringLiteral("SELECT %1 FROM %1").arg(functions))) {
        const QString d = r.text(QStringLiteral("Functions"));
        if (!containsNoCase(m_functions, d))
            m_functions << d;
    }
    m_users.clear();
    for (const Row& r : m_db.query(QStringLiteral("SELECT UserName FROM Pswd")))
        m_users << CapitalizeName(r.text(QStringLiteral("UserName")));
    // A case-insensitive sort keeps "adam" before "Bert" whatever the stored capitalization.
    std::sort(m_users.begin(), m_users.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const auto code =
        m_db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Code"))));
    m_ownerName = CapitalizeName(OwnerCode::decode(code.toString()).name);
    m_modified = false;
    m_userName.clear();
}

bool RightsEditor::selectUser(const QString& name) {
    // Switching users is refused while changes are unsaved, because load() would discard the
    // edited lists.
    if (m_modified) {
        m_prompter.showMessage(RightsEditorText::SaveFirst, RightsEditorText::SaveFirstCaption,
                               Prompter::Icon::Exclamation);
        return false;
    }
    m_userName = name;
    load();
    return true;
}

void RightsEditor::load() {
    m_granted.clear();
    m_available.clear();
    m_isOwner = false;
    m_userNumber.clear();
    const auto user = FindUserByName(m_db, m_userName);
    if (user) {
        m_userNumber = user->numberText();
        const OwnerCode owner = OwnerCode::decode(
            m_db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Code"))))
                .toString());
        // The owner is matched by name case-insensitively and by ID exactly. An empty owner code
        // never makes anyone the owner.
        m_isOwner = !owner.isEmpty() && user->name.toUpper() == owner.name.toUpper() && user->id == owner.id;
        for (const Row& r :
             m_db.query(QStringLiteral("SELECT UserID, %1 FROM FunctionAccess WHERE UserID = ?")
                            .arg(SqlName(QStringLiteral("Function"))),
                        {m_userNumber})) {
            bool ok = false;
            // Rows whose UserID is unparseable or parses to another number are skipped.
            if (r.text(QStringLiteral("UserID")).trimmed().toLongLong(&ok) != user->number || !ok)
                continue;
            const QString d = r.text(QStringLiteral("Function"));
            if (!containsNoCase(m_granted, d))
                m_granted << d;
        }
    }
    // Available is every function not granted, in function-list order. With no user loaded it is
    // the whole list.
    for (const QString& d : m_functions) {
        if (!containsNoCase(m_granted, d))
            m_available << d;
    }
    m_modified = false;
}

void RightsEditor::grant(const QString& description) {
    // Nothing happens without a loaded user, or when the description is not offered exactly as
    // written.
    if (m_userNumber.isEmpty() || !m_available.contains(description))
        return;
    m_available.removeOne(description);
    m_granted << description;
    m_modified = true;
}

void RightsEditor::grantAll() {
    if (m_userNumber.isEmpty() || m_available.isEmpty())
        return;
    // The whole available list is appended in its current order.
    m_granted << m_available;
    m_available.clear();
    m_modified = true;
}

bool RightsEditor::refuseForOwner() {
    if (!m_isOwner)
        return false;
    m_prompter.showMessage(RightsEditorText::OwnerProtected, RightsEditorText::OwnerProtectedCaption,
                           Prompter::Icon::Information);
    RecordEvent(m_db, m_state, m_clock, EventText::OwnerRightsChangeAttempt());
    return true;
}

bool RightsEditor::revoke(const QString& description) {
    // The owner check runs only when the description is actually granted, so revoking an ungranted
    // right on the owner logs nothing.
    if (!m_granted.contains(description) || refuseForOwner())
        return false;
    m_granted.removeOne(description);
    // Available is rebuilt from m_functions, so a revoked right returns to its list position
    // rather than going to the end.
    m_available.clear();
    for (const QString& d : m_functions) {
        if (!containsNoCase(m_granted, d))
            m_available << d;
    }
    m_modified = true;
    return true;
}

bool RightsEditor::revokeAll() {
    if (m_granted.isEmpty() || refuseForOwner())
        return false;
    m_granted.clear();
    // Nothing remains granted, so every function becomes available again.
    m_available = m_functions;
    m_modified = true;
    return true;
}

bool RightsEditor::save() {
    if (!m_modified || m_userNumber.isEmpty())
        return false;
    UnitOfWork work(m_db);
    // The user's rows are replaced wholesale. Deletion, reinsertion and the log entry share one
    // unit of work, so they land together or not at all.
    m_db.exec(QStringLiteral("DELETE FROM FunctionAccess WHERE UserID = ?"), {m_userNumber});
    for (const QString& d : m_granted) {
        // Each description's code is looked up in Functions and stored beside it, because the
        // rights checks match on the code.
        const QString code =
            m_db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %2 = ?")
                            .arg(SqlName(QStringLiteral("Code")), SqlName(QStringLiteral("Functions"))),
                        {d})
                .toString();
        m_db.exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                      .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                  {m_userNumber, d, code});
    }
    RecordEvent(m_db, m_state, m_clock, EventText::RightsSaved(m_userName));
    work.commit();
    m_modified = false;
    return true;
}

bool RightsEditor::canLeave() {
    // Leaving is allowed freely only when nothing is pending. Otherwise the user is asked to save
    // first.
    if (!m_modified)
        return true;
    m_prompter.showMessage(RightsEditorText::SaveFirst, RightsEditorText::SaveFirstCaption,
                           Prompter::Icon::Exclamation);
    return false;
}

} // namespace vantorel
