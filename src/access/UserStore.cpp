/*
 * Checks and applies changes to the users in Pswd. New names are checked for quotes, length and
 * blanks, and IDs for four digits with no leading zero. Names may not repeat without regard to
 * case, and IDs may not repeat. The owner recorded in Utility.Code is protected: the owner's row
 * cannot be deleted, and its ID is revealed or changed only while the owner is checked in. Each
 * add, ID change and delete runs inside a UnitOfWork that reaches commit() only at its end, so a
 * refusal or throw returns before commit.
 */
#include "access/UserStore.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/FunctionCodes.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

namespace vantorel {

namespace {

// Function code of the one right each new user gets; addUser writes it with
// BillingFunctionDescription into FunctionAccess.
const QString BillingCode = QStringLiteral("TF02");

// All ID format refusals share the caption and error icon, and send the user back to the ID field.
UserRefusal idRefusal(const QString& text) {
    return {text, QStringLiteral("  User ID"), Prompter::Icon::Error, UserRefusal::Field::Id};
}

UserRefusal duplicateName() {
    return {QStringLiteral("No duplicate names allowed!\nPlease choose a unique name.    "),
            QStringLiteral("  Duplicate Name"), Prompter::Icon::Exclamation, UserRefusal::Field::Name};
}

UserRefusal duplicateId() {
    return {QStringLiteral("Your input is not valid!\nPlease choose another User ID.    "),
            QStringLiteral("  Invalid User ID"), Prompter::Icon::Exclamation, UserRefusal::Field::Id};
}

UserRefusal ownerProtected() {
    return {QStringLiteral("The owner's name is protected! You cannot delete it.   "),
            QStringLiteral("  Delete User ID"), Prompter::Icon::Information, UserRefusal::Field::None};
}

// A name the screen would never let through: empty, too long, or holding "'".
std::optional<UserRefusal> checkName(const QString& name) {
    // The quote test comes first, so a name holding "'" gets its own refusal even if it is also
    // too long.
    if (name.contains(QLatin1Char('\'')))
        return QuoteNotAllowed();
    // Any text TypedTextRefusal returns becomes a refusal on the name field, with a maximum of
    // UserNameMaxLength (12); an empty text means the name passed.
    if (const QString why = TypedTextRefusal(name, QStringLiteral("The name"), UserNameMaxLength);
        !why.isEmpty())
        return UserRefusal{why, QStringLiteral("  User ID"), Prompter::Icon::Exclamation,
                           UserRefusal::Field::Name};
    // A name made only of blanks passes the earlier tests and is refused here with the prompt
    // asking for a name and a four-digit ID.
    if (name.trimmed().isEmpty())
        return UserRefusal{QStringLiteral("Please enter your Name and a FOUR number User ID."),
                           QStringLiteral("  User ID"), Prompter::Icon::Exclamation,
                           UserRefusal::Field::Name};
    return std::nullopt;
}

UserEntry entryOf(const Row& r) {
    return {r.integer(QStringLiteral("AutoNum")), r.text(QStringLiteral("UserName")),
            r.text(QStringLiteral("Password"))};
}

QString selectUsers() {
    return QStringLiteral("SELECT AutoNum, UserName, %1 FROM Pswd").arg(SqlName(QStringLiteral("Password")));
}

} // namespace

UserRefusal QuoteNotAllowed() {
    return {QStringLiteral("The character [ ' ] is not allowed!     "),
            QStringLiteral("Character not allowed"), Prompter::Icon::Exclamation, UserRefusal::Field::None};
}

// The order fixes the message: "0123" is refused for its leading zero before its length is tested,
// an empty ID fails the length test, and "12a4" fails only on the digit loop.
std::optional<UserRefusal> CheckUserIdFormat(const QString& id) {
    if (id.startsWith(QLatin1Char('0')))
        return idRefusal(QStringLiteral("The User ID should not start with a Zero!     "));
    if (id.size() != UserIdLength)
        return idRefusal(QStringLiteral("The User ID should be 4 numbers long!     "));
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return idRefusal(QStringLiteral("The User ID should consist of numbers only!     "));
    return std::nullopt;
}

UserStore::UserStore(Database& db, const ProgramState& state, const Clock& clock)
    : m_db(db), m_state(state), m_clock(clock) {}

std::vector<UserEntry> UserStore::users() {
    std::vector<UserEntry> result;
    // Ordered by AutoNum, so users come in the order they were added; nameTaken and idTaken scan
    // this whole list.
    for (const Row& r : m_db.query(selectUsers() + QStringLiteral(" ORDER BY AutoNum")))
        result.push_back(entryOf(r));
    return result;
}

std::optional<UserEntry> UserStore::user(qint64 autoNum) {
    const auto r = m_db.queryOne(selectUsers() + QStringLiteral(" WHERE AutoNum = ?"), {autoNum});
    if (!r)
        return std::nullopt;
    return entryOf(*r);
}

// Utility is read with no WHERE, so a single scalar is taken. It is decoded into the name and id
// that isOwner and ownerIsCheckedIn compare against.
OwnerCode UserStore::owner() {
    return OwnerCode::decode(
        m_db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Code"))))
            .toString());
}

bool UserStore::isOwner(const UserEntry& user) {
    // Names are unique without regard to case, so the name alone finds the owner's row.
    const OwnerCode o = owner();
    // changeId encodes the owner's name with toUpper, so only the user's side is converted here;
    // an empty owner name matches no one.
    return !o.name.isEmpty() && user.name.toUpper() == o.name;
}

bool UserStore::ownerIsCheckedIn() {
    const OwnerCode o = owner();
    // An empty owner ID never counts as checked in, even when currentUserId is empty too.
    return !o.id.isEmpty() && m_state.currentUserId == o.id;
}

bool UserStore::mayRevealId(const UserEntry& user) {
    // A non-owner's ID may always be revealed; the owner's only while the owner is checked in.
    return !isOwner(user) || ownerIsCheckedIn();
}

// Names compare upper-cased on both sides, so "bob" collides with "Bob"; the row with
// exceptAutoNum is skipped so a user is not counted against himself.
bool UserStore::nameTaken(const QString& name, qint64 exceptAutoNum) {
    for (const UserEntry& u : users())
        if (u.autoNum != exceptAutoNum && u.name.toUpper() == name.toUpper())
            return true;
    return false;
}

// IDs compare exactly; checkNewUser passes -1, and changeId passes the user's own AutoNum, so
// keeping one's own ID is accepted.
bool UserStore::idTaken(const QString& id, qint64 exceptAutoNum) {
    for (const UserEntry& u : users())
        if (u.autoNum != exceptAutoNum && u.id == id)
            return true;
    return false;
}

std::optional<UserRefusal> UserStore::checkNewUser(const QString& typedName, const QString& id) {
    if (auto r = checkName(typedName))
        return r;
    // The quote test on the ID comes before the format check, so "'" gets its own message rather
    // than the digits-only one.
    if (id.contains(QLatin1Char('\'')))
        return QuoteNotAllowed();
    if (auto r = CheckUserIdFormat(id))
        return r;
    if (nameTaken(typedName, -1))
        return duplicateName();
    if (idTaken(id, -1))
        return duplicateId();
    return std::nullopt;
}

std::optional<UserRefusal> UserStore::addUser(const QString& typedName, const QString& id, UserEntry* added) {
    // The unit of work opens before the checks, so the duplicate scans and the inserts run in the
    // same transaction; a refusal returns without commit.
    UnitOfWork work(m_db);
    if (auto r = checkNewUser(typedName, id))
        return r;
    // The stored name is capitalized, while the event records the name as typed.
    const QString name = CapitalizeName(typedName);
    m_db.exec(QStringLiteral("INSERT INTO Pswd (UserName, %1) VALUES (?, ?)")
                  .arg(SqlName(QStringLiteral("Password"))),
              {name, id});
    // The new row's AutoNum, as text, keys its FunctionAccess row; deleteUser removes that row by
    // the same text.
    const qint64 autoNum = m_db.lastInsertId();
    m_db.exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                  .arg(SqlName(QStringLiteral("Code")), SqlName(QStringLiteral("Function"))),
              {QString::number(autoNum), BillingCode, BillingFunctionDescription});
    RecordEvent(m_db, m_state, m_clock, EventText::UserSaved(typedName));
    work.commit();
    // added is filled only on success and after commit; a null pointer is allowed.
    if (added)
        *added = {autoNum, name, id};
    return std::nullopt;
}

std::optional<UserRefusal> UserStore::changeId(const UserEntry& user, const QString& newId) {
    // The quote and format checks need no database, so they run before the unit of work opens.
    if (newId.contains(QLatin1Char('\'')))
        return QuoteNotAllowed();
    if (auto r = CheckUserIdFormat(newId))
        return r;
    UnitOfWork work(m_db);
    // The user is read again inside the unit of work; a row gone meanwhile throws a NotFound
    // DatabaseError instead of returning a refusal.
    const auto stored = this->user(user.autoNum);
    if (!stored)
        throw DatabaseError(QStringLiteral("The user %1 no longer exists.").arg(user.name),
                            DatabaseError::Kind::NotFound);
    if (idTaken(newId, stored->autoNum))
        return duplicateId();
    const bool owner = isOwner(*stored);
    if (owner && !ownerIsCheckedIn())
        return UserRefusal{}; // only the owner changes the owner's ID; the screen does not offer it
    // The name is written back capitalized along with the new ID, keyed by the stored AutoNum.
    m_db.exec(QStringLiteral("UPDATE Pswd SET UserName = ?, %1 = ? WHERE AutoNum = ?")
                  .arg(SqlName(QStringLiteral("Password"))),
              {CapitalizeName(stored->name), newId, stored->autoNum});
    // For the owner, Utility.Code is encoded again from the upper-case name and the new ID, so
    // owner() reports the new ID afterwards.
    if (owner)
        m_db.exec(QStringLiteral("UPDATE Utility SET %1 = ?").arg(SqlName(QStringLiteral("Code"))),
                  {OwnerCode{stored->name.toUpper(), newId}.encode()});
    work.commit();
    return std::nullopt;
}

// Only the owner is refused; deleteUser runs this again on the row it rereads inside its unit of
// work.
std::optional<UserRefusal> UserStore::checkDelete(const UserEntry& user) {
    if (isOwner(user))
        return ownerProtected();
    return std::nullopt;
}

std::optional<UserRefusal> UserStore::deleteUser(const UserEntry& user) {
    UnitOfWork work(m_db);
    const auto stored = this->user(user.autoNum);
    if (!stored)
        throw DatabaseError(QStringLiteral("The user %1 no longer exists.").arg(user.name),
                            DatabaseError::Kind::NotFound);
    if (auto r = checkDelete(*stored))
        return r;
    // Both the Pswd row and every FunctionAccess row of the user go: the first by AutoNum, the
    // second by its text form.
    m_db.exec(QStringLiteral("DELETE FROM Pswd WHERE AutoNum = ?"), {stored->autoNum});
    m_db.exec(QStringLiteral("DELETE FROM FunctionAccess WHERE UserID = ?"),
              {QString::number(stored->autoNum)});
    // The event is written before commit, so it belongs to the same unit of work as the deletes.
    RecordEvent(m_db, m_state, m_clock, EventText::UserDeleted(CapitalizeName(stored->name)));
    work.commit();
    return std::nullopt;
}

} // namespace vantorel
