/*
 * Runs the SQL behind UtilitiesStore's checks and clean-ups against the Database it was given. The
 * two methods that write each run inside one UnitOfWork, committed after their last statement.
 * GroupNameForm holds the capitalisation rule that the group-name rewrite applies.
 */
#include "maintenance/UtilitiesStore.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/UnitOfWork.h"

#include <QStringList>

namespace vantorel {

bool UtilitiesStore::hasBills() {
    // Fetches at most one row, so the cost of the check does not grow with the table.
    return m_db.queryOne(QStringLiteral("SELECT BillABillA FROM BillA LIMIT 1")).has_value();
}

int UtilitiesStore::menuItemCount() {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt();
}

bool UtilitiesStore::hasCompositions() {
    return m_db.queryOne(QStringLiteral("SELECT MenuItem FROM Association LIMIT 1")).has_value();
}

bool UtilitiesStore::itemsHaveColumn(const QString& column) {
    // The column list comes from the driver, not from a query that names the column.
    return m_db.driver().columnNames(QStringLiteral("Items")).contains(column, Qt::CaseInsensitive);
}

std::optional<QDateTime> UtilitiesStore::latestOrderDate() {
    const auto row = m_db.queryOne(QStringLiteral("SELECT MAX(OrderDate) AS Latest FROM BillB"));
    // MAX over an empty table still gives one row, holding NULL. So both a missing row and a NULL
    // value mean there is no bill line.
    if (!row || row->isNull(QStringLiteral("Latest")))
        return std::nullopt;
    return row->dateTime(QStringLiteral("Latest"));
}

int UtilitiesStore::removeOrphanedCompositions() {
    UnitOfWork work(m_db);
    // A composition is orphaned when its ingredient is NULL or names no row of Ingredients.
    const qint64 removed = m_db.exec(
        QStringLiteral("DELETE FROM Association WHERE IngredientItem IS NULL OR NOT EXISTS "
                       "(SELECT 1 FROM Ingredients WHERE Ingredients.Item = Association.IngredientItem)"));
    work.commit();
    return static_cast<int>(removed);
}

int UtilitiesStore::normaliseGroupNames() {
    UnitOfWork work(m_db);
    // Each spelling once, read exactly as stored: the database compares names without regard to case, so
    // DISTINCT would fold "bar" into "Bar", and one update per spelling reaches every item that carries it.
    int changed = 0;
    for (const char* column : {"SCName", "MainGroup"}) {
        const QString name = QString::fromLatin1(column);
        QStringList spellings;
        for (const Row& r : m_db.query(QStringLiteral("SELECT %1 AS Name FROM Items").arg(name))) {
            const QString stored = r.text(QStringLiteral("Name"));
            if (!spellings.contains(stored))
                spellings << stored;
        }
        for (const QString& stored : spellings) {
            const QString wanted = GroupNameForm(stored);
            if (wanted == stored)
                continue;
            // One update per stored spelling, and its row count is added: "bar" on five items adds
            // 5 to the total.
            changed += static_cast<int>(m_db.exec(
                QStringLiteral("UPDATE Items SET %1 = ? WHERE %1 = ?").arg(name), {wanted, stored}));
        }
    }
    work.commit();
    return changed;
}

QString GroupNameForm(const QString& name) {
    QString out;
    out.reserve(name.size());
    bool wordStart = true;
    for (const QChar ch : name) {
        // Removed characters leave wordStart as it was, so "rock&roll" gives "Rockroll": the r
        // after "&" does not start a word.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('&'))
            continue;
        if (wordStart && ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            out += ch.toUpper();
        else
            out += ch;
        // Only a blank starts a new word. After "-" or a tab the letter stays as it is, so
        // "take-away" gives "Take-away".
        wordStart = ch == QLatin1Char(' ');
    }
    return out;
}

} // namespace vantorel
