#pragma once

#include "menu/ItemRules.h"

#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The main-group dialog: suggestions less the groups in use, and the checks of a new name. Returns the name
// to use (trimmed, in title case) or nothing when refused or not confirmed.
QStringList MainGroupSuggestions(const QStringList& inUse);
std::optional<QString> CheckNewMainGroup(const QString& typed, const QStringList& inUse, bool touchMode,
                                         Prompter& prompter);
inline constexpr int MainGroupLength = 12;
inline constexpr int MenuGroupLength = 15;

struct GroupRow {
    QString name;
    QString code;
    QString mainGroup;
    QString menuGroup;
    bool companion = false;
};

// The menu-group screen's rows, edited in memory and written when the screen is left.
class MenuGroupTable {
public:
    // The current items (the miscellaneous item left out), by name.
    static MenuGroupTable load(Database& db);

    const std::vector<GroupRow>& rows() const { return m_rows; }
    QStringList mainGroups() const;
    QStringList mainGroupsWithUnallocated() const;
    // Items of the main group without menu group, companion rows left out.
    QStringList unallocated(const QString& mainGroup) const;
    // The menu groups of the main group (with those just created and still empty).
    QStringList menuGroups(const QString& mainGroup) const;
    QStringList itemsOf(const QString& mainGroup, const QString& menuGroup) const;
    // Suggestions for a new menu group of the main group, and the one the box shows first.
    static QStringList suggestions(const QString& mainGroup);
    QString suggestionShown(const QString& mainGroup) const;

    // A new menu group name: refused with its message, or the name to create (possibly "<main> Other").
    std::optional<QString> checkNewGroup(const QString& typed, const QString& mainGroup,
                                         Prompter& prompter) const;
    void createGroup(const QString& mainGroup, const QString& menuGroup);
    // Drops a created group that is still empty ("Undo").
    void dropEmptyGroup(const QString& mainGroup, const QString& menuGroup);
    // "ABC": every item of the main group into "<main> (<c>)".
    void allocateAlphabetically(const QString& mainGroup);
    // Brand mode: the unallocated items whose name holds the group's name (case-sensitive).
    QStringList brandMatches(const QString& mainGroup, const QString& menuGroup) const;

    // Moves items (and their companion rows) into a menu group, out of it, or into another main group.
    void allocate(const QStringList& names, const QString& menuGroup);
    void unallocate(const QStringList& names);
    void moveToMainGroup(const QStringList& names, const QString& mainGroup);
    // Clears one menu group of a main group, or all of them.
    void undoGroup(const QString& mainGroup, const QString& menuGroup);
    void undoAll(const QString& mainGroup);

    int withoutMenuGroup() const;
    int withoutCode() const;
    // Codes written meanwhile (by the speed-code screen) count from now on.
    void reloadCodes(Database& db);

    // Writes groups (and, in touch mode, codes for items without one) in one transaction.
    void write(Database& db, bool touchMode);

private:
    GroupRow* find(const QString& name);
    void setMenuGroup(const QString& name, const QString& group);

    std::vector<GroupRow> m_rows;
    std::vector<std::pair<QString, QString>> m_created; // main group, menu group
};

} // namespace vantorel
