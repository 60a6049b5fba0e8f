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

// The item's initial: its first character after leading blanks, hyphens and digits, in capitals.
QString ItemInitial(const QString& name);
// The first letter of the main group, or its first two when another of the groups starts the same way.
QString MainGroupPrefix(const QString& mainGroup, const QStringList& mainGroups);
// Prefix + initial + the first free digit 1-9, then A1..Z9, then Z9. taken holds codes in capitals.
QString GenerateSpeedCode(const QString& name, const QString& mainGroup, const QStringList& mainGroups,
                          const QSet<QString>& taken);

// The speed-code screen's rows, edited in memory and written on the user's word.
struct SpeedCodeRow {
    QString name;
    QString code; // as stored
    QString mainGroup;
    QString menuGroup;
    QString generated;
    QString finalCode;
    bool companion = false;
};

class SpeedCodeTable {
public:
    // The current items (the miscellaneous item left out), by name, with both codes proposed.
    static SpeedCodeTable load(Database& db);

    const std::vector<SpeedCodeRow>& rows() const { return m_rows; }
    QStringList mainGroups() const { return m_mainGroups; }
    // The items of a main group (companion rows left out).
    std::vector<SpeedCodeRow> itemsOf(const QString& mainGroup) const;
    const SpeedCodeRow* row(const QString& name) const;
    // The first item without a stored code (companion rows left out), if any.
    const SpeedCodeRow* firstWithoutCode() const;

    // A code typed in the editor: refused with its message, or made the item's final code. An empty text
    // changes nothing.
    bool editCode(const QString& name, const QString& typed, Prompter& prompter);
    bool handEdited() const { return m_handEdited; }

    // Companion rows take their base item's final code; every row's code becomes its final code.
    void write(Database& db);

private:
    void propose();

    std::vector<SpeedCodeRow> m_rows;
    QStringList m_mainGroups;
    bool m_handEdited = false;
};

// The copy of the menu kept while speed codes are settled: BackUp/Vantorel1.vtd in the data folder, holding
// the Items rows. Made once (written aside and renamed); true when made now.
bool BackUpMenu(Database& db, const QString& dataFolder);
bool MenuBackupExists(const QString& dataFolder);
// Puts the menu rows of the backup back: items, groups and codes. Every other table (bills booked since,
// on any workstation) is left as it is; items added since the backup stay. False when there is no backup.
bool RestoreMenu(Database& db, const QString& dataFolder);
// Removed when the utilities menu closes.
void RemoveMenuBackup(const QString& dataFolder);

} // namespace vantorel
