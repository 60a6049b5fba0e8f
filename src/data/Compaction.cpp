/*
 * Compacts and backs up databases so that a failure leaves the original as it was. Each new file
 * is written under a side name, synced, and only then renamed over the target, with the folder
 * synced after the rename. CompactDatabaseFile works under an exclusive FileLock and copies the
 * encrypted file through an attached database. CompactDatabase and BackupDatabase take the file
 * route or the server route by the connection string's engine; the server is vacuumed in place, or
 * dumped with pg_dump for a backup.
 */
#include "data/Compaction.h"

#include "data/ConnectionString.h"
#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/FileLock.h"
#include "data/PostgresDriver.h"
#include "data/SqlCipherDriver.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

// Syncs through a new descriptor; a folder is opened read-only so that a rename inside it reaches
// the disk too. Returns false when the path cannot be opened.
bool syncPath(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(), (directory ? O_RDONLY | O_DIRECTORY : O_RDWR));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Clears the engine's side files along with the main file, so that no old log or journal stays
// beside a later file of that name.
void removeWithSideFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

bool CompactDatabaseFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    FileLock exclusive(path, FileLock::Mode::Exclusive);
    // Without the exclusive lock nothing is touched and compaction reports failure.
    if (!exclusive.isLocked())
        return false;

    const QString target = path + QStringLiteral("x");
    removeWithSideFiles(target);
    // Made here, empty, so that the compacted file that takes the database's name is this account's alone
    // whatever the umask (the engine would create it readable by all).
    const int fd = ::open(QFile::encodeName(target).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool privateFile = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!privateFile) {
        removeWithSideFiles(target);
        return false;
    }
    try {
        auto source = SqlCipherDriver::openUnlocked(path);
        const int version = source->schemaVersion();
        // The copy is attached with the program's raw key, so it is encrypted with that same key,
        // and sqlcipher_export then writes the schema and data into it.
        source->execute(QStringLiteral("ATTACH DATABASE ? AS compacted KEY ?"),
                        {target, DatabaseRawKeyText()});
        source->query(QStringLiteral("SELECT sqlcipher_export('compacted')"), {});
        source->execute(QStringLiteral("PRAGMA compacted.user_version = %1").arg(version), {});
        source->execute(QStringLiteral("DETACH DATABASE compacted"), {});
        source.reset(); // the last connection closes: its write-ahead log is folded into the file
    } catch (const DatabaseError& e) {
        qWarning("compaction of %s failed: %s", qPrintable(path), qPrintable(e.message()));
        removeWithSideFiles(target);
        return false;
    }
    // A log left beside the original would be replayed onto the new file.
    if (QFileInfo::exists(path + QStringLiteral("-wal")) || !syncPath(target, false)) {
        removeWithSideFiles(target);
        return false;
    }
    // Only a fully written and synced copy replaces the database, by a single rename.
    if (std::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0) {
        removeWithSideFiles(target);
        return false;
    }
    syncPath(QFileInfo(path).absolutePath(), true);
    return true;
}

bool CompactDatabase(const ConnectionString& where) {
    if (where.engine == ConnectionString::Engine::SqlCipher)
        return CompactDatabaseFile(where.filePath);
    try {
        auto pg = PostgresDriver::open(where.server.conninfo());
        // A server database is compacted in place; any DatabaseError counts as failure.
        pg->execute(QStringLiteral("VACUUM ANALYZE"), {});
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

// Writes to target.partial first: a file database is copied under an exclusive lock and synced, a
// server database is dumped with pg_dump. A missing pg_dump gives SkippedNoTool, not Failed.
BackupResult BackupDatabase(const ConnectionString& where, const QString& target) {
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    if (where.engine == ConnectionString::Engine::SqlCipher) {
        FileLock exclusive(where.filePath, FileLock::Mode::Exclusive);
        if (!exclusive.isLocked() || !QFile::copy(where.filePath, partial) || !syncPath(partial, false)) {
            QFile::remove(partial);
            return BackupResult::Failed;
        }
    } else {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
        if (tool.isEmpty())
            return BackupResult::SkippedNoTool;
        QProcess dump;
        dump.start(tool, {QStringLiteral("--format=custom"), QStringLiteral("--file=") + partial,
                          QStringLiteral("--dbname=") + where.server.conninfo()});
        // waitForFinished(-1) waits with no time limit; a failure to start, a crash or a nonzero
        // exit code all count as Failed.
        if (!dump.waitForFinished(-1) || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
            QFile::remove(partial);
            return BackupResult::Failed;
        }
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return BackupResult::Failed;
    }
    syncPath(QFileInfo(target).absolutePath(), true);
    return BackupResult::Written;
}

} // namespace vantorel
