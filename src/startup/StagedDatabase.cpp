/*
 * Takes over another computer's database in two steps. StageDatabaseCopy writes "<live>.incoming"
 * beside the live file and, with keepBackup, an empty "-backup" marker file. PlaceStagedDatabase,
 * run at start before any connection, backs up the live file when that marker exists and then
 * renames the staged file over it. The staged file and the marker are the only state passed
 * between the two calls.
 */
#include "startup/StagedDatabase.h"

#include "data/ConnectionString.h"
#include "data/DatabaseCopy.h"
#include "data/DatabaseError.h"
#include "data/LanWarning.h"
#include "startup/DataFolderSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vantorel {

namespace {

const QString DatabaseName = QStringLiteral("Vantorel.vtd");

QString stagedPath(const QString& dataFolder) {
    return LiveDatabasePath(dataFolder) + QStringLiteral(".incoming");
}

QString backupMarker(const QString& dataFolder) {
    return stagedPath(dataFolder) + QStringLiteral("-backup");
}

bool renameOver(const QString& from, const QString& to) {
    // std::rename replaces an existing target, so the live file or the backup is swapped in one
    // step rather than deleted first.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString DatabaseFileIn(const QString& folder) {
    if (folder.trimmed().isEmpty())
        return {};
    const QString found = FindPathNoCase(folder, DatabaseName);
    return QFileInfo(found).isFile() ? found : QString();
}

std::optional<LanFolder> CheckLanFolder(const QString& typed) {
    // The typed text is trimmed, given forward slashes and a trailing slash before the file is
    // looked up.
    QString folder = QDir::fromNativeSeparators(typed.trimmed());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString file = DatabaseFileIn(folder);
    if (file.isEmpty())
        return std::nullopt;
    return LanFolder{file, IsNetworkDataFolder(folder)};
}

void StageDatabaseCopy(const QString& sourceFile, const QString& dataFolder, bool keepBackup) {
    const QString staged = stagedPath(dataFolder);
    // An earlier staged copy and marker are removed first, so a new copy never inherits a previous
    // keepBackup choice.
    QFile::remove(staged);
    QFile::remove(backupMarker(dataFolder));
    // Canonical paths catch the same file reached through a link or a different spelling.
    if (QFileInfo(sourceFile).canonicalFilePath() ==
        QFileInfo(LiveDatabasePath(dataFolder)).canonicalFilePath())
        throw DatabaseError(QStringLiteral("That is the database this computer works on already."));
    try {
        CopyDatabase(ConnectionString::file(sourceFile), ConnectionString::file(staged));
    } catch (...) {
        QFile::remove(staged);
        throw;
    }
    if (keepBackup) {
        QFile marker(backupMarker(dataFolder));
        if (!marker.open(QIODevice::WriteOnly)) {
            // Without the marker the copy would be placed with no backup, so the staged copy is
            // dropped as well.
            QFile::remove(staged);
            throw DatabaseError(QStringLiteral("The copy could not be marked for a backup: ") +
                                marker.errorString());
        }
    }
}

bool DatabaseCopyStaged(const QString& dataFolder) {
    return QFileInfo::exists(stagedPath(dataFolder));
}

bool PlaceStagedDatabase(const QString& dataFolder) {
    const QString staged = stagedPath(dataFolder);
    if (!QFileInfo::exists(staged))
        return false;
    const QString live = LiveDatabasePath(dataFolder);
    if (QFileInfo::exists(backupMarker(dataFolder)) && QFileInfo::exists(live)) {
        QDir(dataFolder).mkpath(QStringLiteral("Backup"));
        // dataFolder is concatenated directly, so it must end with a slash.
        const QString backup = dataFolder + QStringLiteral("Backup/") + DatabaseName;
        const QString partial = backup + QStringLiteral(".partial");
        QFile::remove(partial);
        // The backup is written to ".partial" and then renamed, so "Backup/Vantorel.vtd" is never
        // a half-written file. An older backup is replaced.
        if (!QFile::copy(live, partial) || !renameOver(partial, backup)) {
            QFile::remove(partial);
            return false; // no backup, no replacement: the owner asked for one
        }
    }
    // When this rename fails, the staged file and the marker stay for the next start.
    if (!renameOver(staged, live))
        return false;
    // The marker is removed only after a successful placement.
    QFile::remove(backupMarker(dataFolder));
    return true;
}

} // namespace vantorel
