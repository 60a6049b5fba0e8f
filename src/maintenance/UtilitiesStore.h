#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace vantorel {

class Database;

// The few reads and clean-ups the utilities menu does before it opens a group or a screen.
class UtilitiesStore {
public:
    explicit UtilitiesStore(Database& db) : m_db(db) {}

    bool hasBills();
    // Every row of Items, the reserved miscellaneous item included.
    int menuItemCount();
    bool hasCompositions();
    // Whether Items has a column of that name (compared without regard to case).
    bool itemsHaveColumn(const QString& column);
    // The newest OrderDate of any bill line; nothing when there is no line.
    std::optional<QDateTime> latestOrderDate();

    // Removes every composition whose ingredient no longer exists, in one transaction. Returns how many.
    int removeOrphanedCompositions();
    // Rewrites the menu and main group names of every item as GroupNameForm gives them, in one transaction.
    // Returns how many rows were rewritten.
    int normaliseGroupNames();

private:
    Database& m_db;
};

// A group name as the menu keeps it: every word starts with a capital (only a lower-case letter at the start
// or after a blank is changed), and every "'" and "&" is removed ("bar & grill's" gives "Bar  Grills").
QString GroupNameForm(const QString& name);

} // namespace vantorel
