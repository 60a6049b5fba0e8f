/*
 * Wraps one engine driver with the statement calls the rest of the program uses, and with nested
 * units of work that share one transaction. Each statement call refuses NUL text parameters and
 * runs the statement hook before passing the SQL to the driver. beginWork and endWork, reached
 * through UnitOfWork, count the depth so that only the outermost level begins and ends the
 * transaction. A rollback asked for at any level spoils the whole transaction. create builds a
 * file database under a temporary name and renames it into place, and open checks the schema
 * version.
 */
#include "data/Database.h"

#include "data/ConnectionString.h"
#include "data/DatabaseError.h"
#include "data/LocalTimeZone.h"
#include "data/PostgresDriver.h"
#include "data/Schema.h"
#include "data/SqlCipherDriver.h"
#include "data/UnitOfWork.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

Database::Database(std::unique_ptr<Driver> driver) : m_driver(std::move(driver)) {
    PinLocalTimeZone();
}

Database::~Database() {
    // A transaction still open at destruction is rolled back; its errors are swallowed because a
    // destructor must not throw.
    if (m_depth > 0) {
        try {
            m_driver->rollback();
        } catch (...) {
        }
    }
}

std::unique_ptr<Database> Database::open(const ConnectionString& where) {
    std::unique_ptr<Database> db;
    if (where.engine == ConnectionString::Engine::Postgres) {
        auto driver = PostgresDriver::open(where.server.conninfo());
        PostgresDriver& pg = *driver;
        db = std::make_unique<Database>(std::move(driver));
        // Scratch tables are made private only on a database of the current schema; any other
        // version is refused just below.
        if (db->driver().schemaVersion() == CurrentSchemaVersion)
            pg.makeScratchTablesPrivate();
    } else {
        db = std::make_unique<Database>(SqlCipherDriver::open(where.filePath, false));
    }
    const int version = db->driver().schemaVersion();
    if (version != CurrentSchemaVersion)
        throw DatabaseError(
            QStringLiteral("The database %1 has schema version %2; this program needs version %3.")
                .arg(where.toString())
                .arg(version)
                .arg(CurrentSchemaVersion));
    return db;
}

std::unique_ptr<Database> Database::create(const ConnectionString& where,
                                           const std::function<void(Database&)>& fill) {
    // Schema and fill run in one unit of work, so a fill that throws leaves no half-built tables.
    auto build = [&](Database& db) {
        UnitOfWork work(db);
        CreateSchema(db);
        if (fill)
            fill(db);
        work.commit();
    };
    std::unique_ptr<Database> db;
    if (where.engine == ConnectionString::Engine::Postgres) {
        auto driver = PostgresDriver::open(where.server.conninfo());
        PostgresDriver& pg = *driver;
        db = std::make_unique<Database>(std::move(driver));
        if (!db->driver().tableNames().isEmpty())
            throw DatabaseError(
                QStringLiteral("%1 already holds tables; it was left unchanged.").arg(where.toString()));
        pg.prepareNewDatabase();
        build(*db);
        pg.makeScratchTablesPrivate();
        return db;
    }
    if (QFileInfo::exists(where.filePath))
        throw DatabaseError(
            QStringLiteral("A database already exists at %1; it was left unchanged.").arg(where.filePath));
    // Built under a temporary name and renamed when complete: a half-made database never appears under the
    // real name, whatever fails on the way.
    const QString partial = where.filePath + QStringLiteral(".partial");
    // Also removes the engine's side files and a .lock file, so nothing left by an earlier failed
    // attempt disturbs this one.
    auto removePartial = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"})
            QFile::remove(partial + QString::fromLatin1(suffix));
    };
    removePartial();
    // Made here so that the file and the engine's side files, which copy its permissions, are this
    // account's alone whatever the umask.
    {
        const QByteArray name = QFile::encodeName(partial);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 || ::fchmod(fd, 0600) != 0) {
            // errno is read before close, which could change it.
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            if (fd >= 0)
                ::close(fd);
            removePartial();
            throw DatabaseError(QStringLiteral("Cannot create the database file %1: %2").arg(partial, why));
        }
        ::close(fd);
    }
    try {
        // The building connection closes when this block ends, before the rename below moves the
        // file.
        Database building(SqlCipherDriver::open(partial, true));
        build(building);
    } catch (...) {
        removePartial();
        throw;
    }
    const bool moved = std::rename(QFile::encodeName(partial).constData(),
                                   QFile::encodeName(where.filePath).constData()) == 0;
    // After a successful rename only side files remain under the partial name; after a failed one
    // the partial file goes as well.
    removePartial();
    if (!moved)
        throw DatabaseError(
            QStringLiteral("Cannot move the new database into place at %1.").arg(where.filePath));
    // Reopened through open, so the new database passes the same version check and setup as any
    // other.
    return open(where);
}

namespace {

// PostgreSQL cannot hold a NUL in text and its client library would silently end the text there; the
// embedded engine would keep it. Refused on both, so that no engine stores less than was given.
void refuseNulText(const QVariantList& params) {
    for (const QVariant& v : params) {
        if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
            throw DatabaseError(QStringLiteral("A text holding a NUL character cannot be stored; nothing was "
                                               "saved."));
    }
}

} // namespace

Rows Database::query(const QString& sql, const QVariantList& params) {
    refuseNulText(params);
    if (m_hook)
        m_hook(sql);
    return m_driver->query(sql, params);
}

std::optional<Row> Database::queryOne(const QString& sql, const QVariantList& params) {
    Rows rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    // Further rows are dropped; the first is moved out, not copied.
    return std::move(rows.front());
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    const auto row = queryOne(sql, params);
    // A row with no columns also gives an invalid QVariant.
    if (!row || row->columnCount() == 0)
        return {};
    return row->value(0);
}

qint64 Database::exec(const QString& sql, const QVariantList& params) {
    refuseNulText(params);
    if (m_hook)
        m_hook(sql);
    return m_driver->execute(sql, params);
}

void Database::execLater(const QString& sql, const QVariantList& params) {
    refuseNulText(params);
    if (m_hook)
        m_hook(sql);
    // Outside a transaction there is no later statement or commit to send it with, so it runs at
    // once.
    if (m_depth == 0) {
        m_driver->execute(sql, params);
        return;
    }
    m_driver->executeLater(sql, params);
}

std::vector<Rows> Database::queryAll(const std::vector<std::pair<QString, QVariantList>>& statements) {
    // Every parameter list is checked and the hook runs for each statement before any is sent, so
    // one refused text leaves the whole batch unsent.
    for (const auto& [sql, params] : statements) {
        refuseNulText(params);
        if (m_hook)
            m_hook(sql);
    }
    return m_driver->queryAll(statements);
}

void Database::beginWork() {
    if (m_depth == 0) {
        if (m_hook)
            m_hook(QStringLiteral("BEGIN"));
        RefreshLocalTimeZone();
        m_driver->begin();
        // Reset for each new outermost transaction, so an earlier failure does not spoil the next
        // one.
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void Database::endWork(bool commit) {
    if (m_depth <= 0)
        return;
    if (!commit)
        m_rollbackOnly = true;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        m_driver->rollback();
        // An outer commit after an inner failure throws, so the caller learns that nothing was
        // saved; an outer rollback returns quietly.
        if (commit)
            throw DatabaseError(QStringLiteral("The action was not saved because part of it failed."));
        return;
    }
    try {
        m_driver->commit();
    } catch (...) {
        // A failed commit is followed by a rollback so the connection is left outside a
        // transaction, and the commit's error is rethrown.
        try {
            m_driver->rollback();
        } catch (...) {
        }
        throw;
    }
}

} // namespace vantorel
