#pragma once

#include "data/Compaction.h"

#include <QString>
#include <QStringList>

namespace vantorel {

struct ProgramState;

// The backup copy of the live database in the data folder's "Backup": "Vantorel.vtd" for the database file,
// a pg_dump archive "Vantorel.pgdump" for a server database.
QString BackupFolder(const QString& dataFolder);
QString BackupCopyPath(const ProgramState& state);

// A fresh copy of the live database in "Backup". The copy is written beside the last good one, synced and
// only then renamed over it. Every connection to the live file must be closed first. An empty text when it
// was written, else what went wrong.
QString BackUpLiveDatabase(const ProgramState& state);

// Compaction of the live database (a server database is vacuumed) and of "HappyHours.vtd" when present.
// An empty list when all went well, else one line per failure.
QStringList CompactLiveDatabase(const ProgramState& state);

class Clock;
class Database;
// Each failure as a "System - " event.
void LogFileFailures(Database& db, const ProgramState& state, const Clock& clock,
                     const QStringList& failures);

// The file work of a close-down: compaction (unless skipped), then the backup copy. Failures are returned,
// and logged when a database connection can be opened again, never kept silent.
QStringList CloseDownFiles(const ProgramState& state, const Clock& clock, bool compact);

} // namespace vantorel
