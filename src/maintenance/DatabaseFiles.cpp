/*
 * Makes the backup copy and the compaction of the live database, collecting each failure as a line
 * of text. CloseDownFiles runs compaction and then the backup. It writes every failure as a
 * warning and, when a connection can be opened, also as a "System - " event. Each entry point
 * copies the program state and clears its archive path before building the connection string, so
 * the work goes to the live database even while an archive is open.
 */
#include "maintenance/DatabaseFiles.h"

#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "maintenance/MaintenanceTexts.h"
#include "print/DataFolderFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vantorel {

// An existing "Backup" found in the data folder is used; otherwise the path is built under the
// folder, e.g. "/data" gives "/data/Backup/". The trailing slash lets callers append a file name
// directly.
QString BackupFolder(const QString& dataFolder) {
    const QString found = FindInDataFolder(dataFolder, QStringLiteral("Backup"));
    return (found.isEmpty() ? QDir(dataFolder).filePath(QStringLiteral("Backup")) : found) + QLatin1Char('/');
}

QString BackupCopyPath(const ProgramState& state) {
    const ConnectionString where = BuildConnectionString(state);
    return BackupFolder(state.dataFolder) + (where.engine == ConnectionString::Engine::SqlCipher
                                                 ? DatabaseFileName
                                                 : QStringLiteral("Vantorel.pgdump"));
}

QString BackUpLiveDatabase(const ProgramState& state) {
    ProgramState live = state;
    live.archivePath.clear();
    const QString target = BackupCopyPath(live);
    // The backup folder is made first when it is missing. If that fails, its message is returned
    // and no copy is tried.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.").arg(QFileInfo(target).absolutePath());
    switch (BackupDatabase(BuildConnectionString(live), target)) {
    case BackupResult::Written:
        return QString();
    case BackupResult::SkippedNoTool:
        return QStringLiteral("pg_dump is not installed: no backup copy of the server database was made.");
    // Failed leaves the switch and falls through to the message below, which names the target
    // path.
    case BackupResult::Failed:
        break;
    }
    return QStringLiteral("The backup copy %1 could not be written; the last good copy is kept.").arg(target);
}

QStringList CompactLiveDatabase(const ProgramState& state) {
    ProgramState live = state;
    live.archivePath.clear();
    QStringList failures;
    if (!CompactDatabase(BuildConnectionString(live)))
        failures << QStringLiteral("The database could not be compacted (it is in use elsewhere); it is "
                                   "kept as it was.");
    const QString happyHours = FindInDataFolder(state.dataFolder, QStringLiteral("HappyHours.vtd"));
    if (!happyHours.isEmpty() && !CompactDatabaseFile(happyHours))
        failures << QStringLiteral("HappyHours.vtd could not be compacted; it is kept as it was.");
    return failures;
}

void LogFileFailures(Database& db, const ProgramState& state, const Clock& clock,
                     const QStringList& failures) {
    for (const QString& f : failures)
        RecordEvent(db, state, clock, MaintenanceText::FileFailureEvent(f));
}

QStringList CloseDownFiles(const ProgramState& state, const Clock& clock, bool compact) {
    QStringList failures;
    // Compaction failures come first in the list and the backup's failure after them.
    if (compact)
        failures << CompactLiveDatabase(state);
    const QString backup = BackUpLiveDatabase(state);
    if (!backup.isEmpty())
        failures << backup;
    for (const QString& f : failures)
        qWarning("%s", qPrintable(f));
    if (!failures.isEmpty()) {
        // A failure to open the database is only warned about; the failures are still returned.
        try {
            ProgramState live = state;
            live.archivePath.clear();
            auto db = Database::open(BuildConnectionString(live));
            LogFileFailures(*db, state, clock, failures);
        } catch (const DatabaseError& e) {
            qWarning("%s", qPrintable(e.message()));
        }
    }
    return failures;
}

} // namespace vantorel
