/*
 * Reads users from the Pswd table, whose Password column holds the user ID. It finds the first row
 * matching a name or an ID, and counts rows in total or with a given ID.
 */
#include "access/UserLookup.h"

#include "data/Database.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

std::optional<UserRecord> firstUser(Database& db, const QString& column, const QString& value) {
    // The column name is formatted into the text through SqlName, while the value is bound as a
    // parameter; ORDER BY AutoNum puts the earliest-added matching row first.
    const auto row =
        db.queryOne(QStringLiteral("SELECT AutoNum, UserName, %1 FROM Pswd WHERE %2 = ? ORDER BY AutoNum")
                        .arg(SqlName(QStringLiteral("Password")), SqlName(column)),
                    {value});
    // No matching row gives nullopt rather than an empty record.
    if (!row)
        return std::nullopt;
    return UserRecord{row->integer(QStringLiteral("AutoNum")), row->text(QStringLiteral("UserName")),
                      row->text(QStringLiteral("Password"))};
}

} // namespace

std::optional<UserRecord> FindUserByName(Database& db, const QString& name) {
    return firstUser(db, QStringLiteral("UserName"), name);
}

std::optional<UserRecord> FindUserById(Database& db, const QString& id) {
    return firstUser(db, QStringLiteral("Password"), id);
}

// Unlike FindUserById, this sees every row holding the ID, so more than one match shows up as a
// count above 1.
int CountUsersWithId(Database& db, const QString& id) {
    return db
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM Pswd WHERE %1 = ?").arg(SqlName(QStringLiteral("Password"))),
            {id})
        .toInt();
}

int CountUsers(Database& db) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pswd")).toInt();
}

} // namespace vantorel
