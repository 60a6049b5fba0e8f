#pragma once

#include <QString>
#include <optional>

namespace vantorel {

namespace StartupText {
inline const QString StagedCopyCaption = QStringLiteral("Database Connection");
inline const QString StagedCopyNotPlaced =
    QStringLiteral("The database copied from the network could not be put in place.     \n"
                   "Vantorel works on the database it had; the copy waits for the next start.");
} // namespace StartupText

// Taking over the database of another computer: the copy is made beside the live file while the program
// runs, and put in its place at the next start, before anything opens the database. A copy never lands
// half-written and the live file is never replaced under an open connection.

// The database file ("Vantorel.vtd", in any case) in a folder; empty when there is none.
QString DatabaseFileIn(const QString& folder);

struct LanFolder {
    QString databaseFile;
    bool network = false; // reached over the network (a mount of another computer's folder)
};
// A folder as typed on the network-connection screen; nothing when it holds no database.
std::optional<LanFolder> CheckLanFolder(const QString& typed);

// Copies every row of the database in sourceFile into a new file beside this folder's live database, to be
// put in place at the next start; with keepBackup the present database is kept as "Backup/Vantorel.vtd"
// then. A failed copy leaves nothing behind and throws DatabaseError.
void StageDatabaseCopy(const QString& sourceFile, const QString& dataFolder, bool keepBackup);
bool DatabaseCopyStaged(const QString& dataFolder);

// At start, before any connection: puts a staged copy in place (after the backup, when one was asked).
// Returns whether one was placed; a copy that cannot be placed stays staged and the live file is untouched.
bool PlaceStagedDatabase(const QString& dataFolder);

} // namespace vantorel
