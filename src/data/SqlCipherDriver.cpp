/*
 * Wraps one SQLCipher connection behind the Driver interface. openImpl refuses missing or foreign
 * files and takes a shared file lock. It then applies the key, checks that the library encrypts
 * and that the key can read the schema, and installs a NOCASE collation and like, upper and lower
 * functions that work beyond ASCII, along with the WAL settings. query and execute share a cache
 * of prepared statements keyed by SQL text, and each resets its statement on exit so the cache can
 * hand it out again. Engine errors become DatabaseError with a kind taken from the primary result
 * code. Commits feed walCommitted, which either checkpoints at once or marks a checkpoint due and
 * schedules idle() on the event loop.
 */
#include "data/SqlCipherDriver.h"

#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/FileLock.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

namespace vantorel {

namespace {

// How long a statement waits on another connection's lock before SQLite gives up with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 15000;
// How long open waits for the shared file lock before refusing with Busy.
constexpr int kOpenLockWaitMs = 30000;
// Once this many statements are cached, the next new statement finalizes and clears the whole
// cache instead of evicting just one.
constexpr int kStatementCacheSize = 96;
// The log is copied back into the database once it holds this many pages, when no action is running; a
// checkpoint on an action's own commit would stall it for tens of milliseconds.
constexpr int kCheckpointPages = 1000;
// Without idle moments (a tool, a long import) the log is still bounded: checkpointed on the commit itself.
constexpr int kForcedCheckpointPages = 16000;
// After a commit crosses kCheckpointPages, idle() runs this long later; commits within that time
// arm no second timer, because m_idleArmed is set.
constexpr int kIdleDelayMs = 300;

// True when every byte is below 0x80, so UTF-8 text can be compared byte by byte; an empty text
// counts as ASCII.
bool isAscii(const char* s, int n) {
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    }
    return true;
}

// Replaces SQLite's ASCII-only NOCASE so that "Ümit" and "ÜMIT" are the same name, as for "John".
int compareNoCase(void*, int n1, const void* p1, int n2, const void* p2) {
    const char* a = static_cast<const char*>(p1);
    const char* b = static_cast<const char*>(p2);
    // ASCII fast path: A to Z are folded by adding 32. A shorter common prefix sorts first, e.g.
    // "ab" against "ABC" is equal over 2 bytes and returns 2 - 3 = -1.
    if (isAscii(a, n1) && isAscii(b, n2)) {
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            int ca = static_cast<unsigned char>(a[i]);
            int cb = static_cast<unsigned char>(b[i]);
            if (ca >= 'A' && ca <= 'Z')
                ca += 32;
            if (cb >= 'A' && cb <= 'Z')
                cb += 32;
            if (ca != cb)
                return ca - cb;
        }
        return n1 - n2;
    }
    // If either side is not ASCII, both are decoded from UTF-8 and compared by QString ignoring
    // case, so "Ümit" against "ÜMIT" gives 0.
    return QString::fromUtf8(a, n1).compare(QString::fromUtf8(b, n2), Qt::CaseInsensitive);
}

// A null text pointer gives a null QString. The byte count is read after sqlite3_value_text, so it
// counts the UTF-8 form.
QString textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// LIKE with "%" and "_" that ignores case beyond ASCII as well.
bool likeMatch(QStringView pattern, QStringView text, QChar escape) {
    // Greedy match with one backtrack point: starP is the last "%" seen and starT the text
    // position it was last tried from. Trace "a%c" on "abc": 'a' matches, '%' sets starP=1 and
    // starT=1, 'c' against 'b' fails, so the loop retries with p=2 and t=2, 'c' matches, and the
    // text ends with the pattern used up.
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    // Characters match when equal or equal after Unicode case folding, so 'ü' matches 'Ü'.
    auto same = [](QChar a, QChar b) { return a == b || QChar(a).toCaseFolded() == QChar(b).toCaseFolded(); };
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern[p];
            // An escape followed by a character matches that character literally, even '%' or '_';
            // if it does not match, control drops to the backtrack. An escape as the last pattern
            // character is compared as an ordinary character.
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (same(pattern[p + 1], text[t])) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == QLatin1Char('%')) {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == QLatin1Char('_') || same(pc, text[t])) {
                ++p;
                ++t;
                continue;
            }
        }
        // No "%" seen yet, so the mismatch is final.
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    // Once the text is used up, only trailing "%" may remain: "ab%%" matches "ab", "ab_" does not.
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

// Registered as like with 2 and 3 arguments, so it replaces the built-in LIKE and LIKE ... ESCAPE
// on this connection; a NULL pattern or text gives NULL.
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        // ESCAPE must be exactly one UTF-16 unit; an empty or longer text raises an SQL error.
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // SQLite passes like(pattern, text).
    sqlite3_result_int(ctx, likeMatch(textArg(argv[0]), textArg(argv[1]), escape) ? 1 : 0);
}

// Serves both upper and lower: the user data is non-null only for upper (upperTag). Case changes
// through QString reach letters beyond ASCII, and the result is copied with SQLITE_TRANSIENT
// because out dies on return.
void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QString s = textArg(argv[0]);
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// With a connection, gives its latest message; without one, or when that message is null, the
// generic text for rc.
QString errorText(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(msg ? msg : sqlite3_errstr(rc));
}

DatabaseError::Kind kindOf(int rc) {
    // Masking with 0xff reduces an extended code to its primary one, so SQLITE_CONSTRAINT_UNIQUE
    // maps to Constraint.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return DatabaseError::Kind::WrongKey;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseError::Kind::Busy;
    case SQLITE_CONSTRAINT:
        return DatabaseError::Kind::Constraint;
    default:
        return DatabaseError::Kind::General;
    }
}

// A file of this program is a whole number of encrypted pages; an empty file, a text file or a plain
// SQLite database is not one.
bool looksLikeOurDatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the engine's own open reports why it cannot be read
    const qint64 size = file.size();
    // An empty file or a size that is not a multiple of 512 bytes is refused: 4096 passes, 4100
    // does not.
    if (size == 0 || size % 512 != 0)
        return false;
    // An unencrypted SQLite file starts with this plain header text; an encrypted one does not.
    return !file.read(16).startsWith("SQLite format 3");
}

// The same WrongKey message serves a foreign file and a key that cannot read the schema.
DatabaseError notOurDatabase(const QString& path) {
    return DatabaseError(
        QStringLiteral("The file %1 is not a database of this program, or its password does not match. It "
                       "was left unchanged. Restore the latest backup from the folder Backup of the data "
                       "folder.")
            .arg(path),
        DatabaseError::Kind::WrongKey);
}

} // namespace

// Takes ownership of db, which may be a handle left by a failed open; the destructor closes it.
SqlCipherDriver::SqlCipherDriver(QString path, sqlite3* db) : m_path(std::move(path)), m_db(db) {}

SqlCipherDriver::~SqlCipherDriver() {
    // Cached statements are finalized first, so the close can complete. m_lock is a member and is
    // released only after this body, so the file lock outlives the connection.
    for (sqlite3_stmt* s : std::as_const(m_statements))
        sqlite3_finalize(s);
    if (m_db)
        sqlite3_close_v2(m_db);
}

std::unique_ptr<SqlCipherDriver> SqlCipherDriver::open(const QString& path, bool create) {
    // Locked open; create allows the file not to exist yet.
    return openImpl(path, create, true);
}

std::unique_ptr<SqlCipherDriver> SqlCipherDriver::openUnlocked(const QString& path) {
    // Never creates and takes no lock.
    return openImpl(path, false, false);
}

std::unique_ptr<SqlCipherDriver> SqlCipherDriver::openImpl(const QString& path, bool create, bool lock) {
    if (!create && !QFileInfo::exists(path))
        throw DatabaseError(QStringLiteral("The database file %1 does not exist.").arg(path),
                            DatabaseError::Kind::NotFound);
    // Refused before the engine touches it: opening an empty or foreign file would write a new header.
    if (!create && !looksLikeOurDatabase(path))
        throw notOurDatabase(path);
    // fileLock stays local until the open succeeds; a throw before the move releases it.
    std::unique_ptr<FileLock> fileLock;
    if (lock) {
        fileLock = std::make_unique<FileLock>(path, FileLock::Mode::Shared, kOpenLockWaitMs);
        // openFailed means the lock file itself could not be opened. A file that is still not
        // locked after kOpenLockWaitMs is reported as Busy.
        if (fileLock->openFailed())
            throw DatabaseError(QStringLiteral("The lock file %1 of the database could not be opened: %2")
                                    .arg(fileLock->lockPath(), fileLock->openError()));
        if (!fileLock->isLocked())
            throw DatabaseError(
                QStringLiteral(
                    "The database file %1 is being maintained by another program. Try again later.")
                    .arg(path),
                DatabaseError::Kind::Busy);
    }
    sqlite3* raw = nullptr;
    // CREATE also lets compaction attach its new target file; a missing file was refused above.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // The wrapper is built before rc is checked, so a handle returned by a failed open is closed
    // by its destructor when the throw unwinds; errorText reads that handle's message first.
    std::unique_ptr<SqlCipherDriver> d(new SqlCipherDriver(path, raw));
    if (rc != SQLITE_OK)
        throw DatabaseError(
            QStringLiteral("The database file %1 could not be opened: %2").arg(path, errorText(raw, rc)));
    d->m_lock = std::move(fileLock);
    // Before the first read: another workstation's commit in progress must make this one wait, not fail.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // The key is the first statement run on the handle; execPlain throws if it fails.
    const QByteArray keyPragma = "PRAGMA key = " + DatabaseKeyPragmaValue() + ";";
    d->execPlain(keyPragma.constData());
    // A wrong key or a foreign file is reported by our own message; the library would also print its own
    // lines on stderr. Set after the key: the library takes its default level when the key starts it.
    d->execPlain("PRAGMA cipher_log_level = NONE;");
    // A build against plain SQLite would accept the key pragma silently and write an unencrypted file.
    const Rows version = d->query(QStringLiteral("PRAGMA cipher_version"), {});
    // An empty result or an empty first column means the library has no cipher; the open is
    // refused before anything is written.
    if (version.empty() || version.front().text(version.front().columnNames().value(0)).isEmpty())
        throw DatabaseError(QStringLiteral("This program was built without database encryption; it will not "
                                           "open %1.")
                                .arg(path));
    // The first read of the schema is what checks the key. A WrongKey failure here gets the
    // foreign-file message; any other error passes through unchanged.
    try {
        d->query(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
    } catch (const DatabaseError& e) {
        if (e.kind() == DatabaseError::Kind::WrongKey)
            throw notOurDatabase(path);
        throw;
    }
    // Registered only after the key is proven. Declaring NOCASE replaces the built-in collation on
    // this connection, so TEXT columns made by columnDefinition compare with compareNoCase.
    sqlite3_create_collation_v2(raw, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr);
    // SQLITE_DETERMINISTIC lets these functions appear in index expressions and partial-index
    // conditions.
    const int fnFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(raw, "like", 2, fnFlags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(raw, "like", 3, fnFlags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    // Only the address matters: a non-null user data makes caseFunction upper-case. It is static,
    // so it outlives every connection.
    static int upperTag = 1;
    sqlite3_create_function_v2(raw, "upper", 1, fnFlags, &upperTag, caseFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(raw, "lower", 1, fnFlags, nullptr, caseFunction, nullptr, nullptr, nullptr);
    // Every commit reaches the disk before the action is reported done.
    d->execPlain("PRAGMA journal_mode = WAL;");
    d->execPlain("PRAGMA synchronous = FULL;");
    d->execPlain("PRAGMA foreign_keys = OFF;");
    // Created on the opening thread; walCommitted arms timers only from that thread. Destroying it
    // with the driver drops a pending timer.
    d->m_idleContext = std::make_unique<QObject>();
    // The hook gets the raw driver pointer; it lives as long as the connection, which the
    // destructor closes.
    sqlite3_wal_hook(raw, &SqlCipherDriver::walCommitted, d.get());
    return d;
}

// Called after each commit with the log's page count. For example, 500 pages does nothing; 1200
// marks a checkpoint due and arms the idle timer; 16000 or more checkpoints passively inside the
// commit and clears the due flag.
int SqlCipherDriver::walCommitted(void* self, sqlite3* db, const char* name, int pages) {
    auto* d = static_cast<SqlCipherDriver*>(self);
    if (pages >= kForcedCheckpointPages) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        d->m_checkpointDue = false;
        return SQLITE_OK;
    }
    if (pages < kCheckpointPages)
        return SQLITE_OK;
    d->m_checkpointDue = true;
    // In a program with an event loop the checkpoint runs once the screen is idle again.
    if (!d->m_idleArmed && QCoreApplication::instance() &&
        QThread::currentThread() == d->m_idleContext->thread()) {
        d->m_idleArmed = true;
        // With m_idleContext as the context object, the timer is dropped if the driver is
        // destroyed first.
        QTimer::singleShot(kIdleDelayMs, d->m_idleContext.get(), [d] {
            d->m_idleArmed = false;
            d->idle();
        });
    }
    return SQLITE_OK;
}

void SqlCipherDriver::idle() {
    // Skipped unless a checkpoint is due and no transaction is open, so it never runs inside an
    // action. The flag is cleared only on SQLITE_OK; any other result keeps it for the next call.
    if (!m_checkpointDue || !sqlite3_get_autocommit(m_db))
        return;
    // Passive: never waits for readers or writers of other workstations; what it cannot copy yet stays
    // in the log for the next idle moment.
    if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
        m_checkpointDue = false;
}

void SqlCipherDriver::execPlain(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw DatabaseError(QStringLiteral("Database error: %1").arg(msg), kindOf(rc));
    }
}

// Never returns. The message carries the engine's text and the SQL or context that failed.
void SqlCipherDriver::fail(int rc, const QString& what) {
    throw DatabaseError(QStringLiteral("Database error: %1\n(%2)").arg(errorText(m_db, rc), what),
                        kindOf(rc));
}

sqlite3_stmt* SqlCipherDriver::prepare(const QString& sql) {
    // On a cache hit the statement is reset and its bindings cleared, so values from the previous
    // use cannot carry over.
    if (sqlite3_stmt* cached = m_statements.value(sql, nullptr)) {
        sqlite3_reset(cached);
        sqlite3_clear_bindings(cached);
        return cached;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    // When the cache is full, every cached statement is finalized at once. The new one is inserted
    // after the clear, so it survives.
    if (m_statements.size() >= kStatementCacheSize) {
        for (sqlite3_stmt* s : std::as_const(m_statements))
            sqlite3_finalize(s);
        m_statements.clear();
    }
    m_statements.insert(sql, stmt);
    return stmt;
}

void SqlCipherDriver::bindAll(sqlite3_stmt* stmt, const QVariantList& params) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    // The parameter count must match exactly; the error names both counts and the SQL.
    if (expected != params.size())
        throw DatabaseError(QStringLiteral("The statement expects %1 values but got %2:\n%3")
                                .arg(expected)
                                .arg(params.size())
                                .arg(QString::fromUtf8(sqlite3_sql(stmt))));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int at = i + 1;
        int rc = SQLITE_OK;
        // An invalid or null QVariant becomes SQL NULL.
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt, at);
        } else if (v.metaType() == QMetaType::fromType<Money>()) {
            rc = sqlite3_bind_int64(stmt, at, v.value<Money>().units());
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(stmt, at, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt, at, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, at, v.toDouble());
                break;
            case QMetaType::QDateTime: {
                const QByteArray t = toStorageText(v.toDateTime()).toUtf8();
                rc = sqlite3_bind_text(stmt, at, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                // Dates use toStorageText's text shape; a QDate is bound as its midnight, ending
                // in "00:00:00".
                const QByteArray t = toStorageText(QDateTime(v.toDate(), QTime(0, 0))).toUtf8();
                rc = sqlite3_bind_text(stmt, at, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, at, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Any other type, QString included, is bound as its toString text. SQLITE_TRANSIENT
            // copies the bytes because the local arrays die at the end of the case.
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, at, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(rc, QString::fromUtf8(sqlite3_sql(stmt)));
    }
}

Rows SqlCipherDriver::query(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = prepare(sql);
    // Resets the statement on every exit, including throws from bindAll or fail, so a cached
    // statement is never left mid-step.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() { sqlite3_reset(s); }
    } reset{stmt};
    bindAll(stmt, params);
    const int n = sqlite3_column_count(stmt);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    // Every row shares this one column index.
    auto columns = std::make_shared<const ColumnIndex>(names);
    Rows rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(rc, sql);
        std::vector<QVariant> values;
        values.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Cells are typed by their storage class, not by the declared column: Money and
            // Boolean columns come back as qint64, and NULL comes back as an invalid QVariant.
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER:
                values.emplace_back(static_cast<qint64>(sqlite3_column_int64(stmt, i)));
                break;
            case SQLITE_FLOAT:
                values.emplace_back(sqlite3_column_double(stmt, i));
                break;
            case SQLITE_TEXT:
                values.emplace_back(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                      sqlite3_column_bytes(stmt, i)));
                break;
            case SQLITE_BLOB:
                values.emplace_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                               sqlite3_column_bytes(stmt, i)));
                break;
            default:
                values.emplace_back();
                break;
            }
        }
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

qint64 SqlCipherDriver::execute(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = prepare(sql);
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() { sqlite3_reset(s); }
    } reset{stmt};
    bindAll(stmt, params);
    int rc;
    // Any rows the statement yields are stepped over and discarded.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(rc, sql);
    // Counts rows changed by the latest INSERT, UPDATE or DELETE on this connection; after another
    // kind of statement it still reports the one before.
    return sqlite3_changes64(m_db);
}

qint64 SqlCipherDriver::lastInsertId() {
    // Rowid of this connection's latest successful insert, or 0 if there was none.
    return sqlite3_last_insert_rowid(m_db);
}

// IMMEDIATE takes the write lock at the start, so two workstations never both read a counter and then
// fail to upgrade; the second one waits for the first to commit.
void SqlCipherDriver::begin() {
    execPlain("BEGIN IMMEDIATE");
}
void SqlCipherDriver::commit() {
    execPlain("COMMIT");
}
void SqlCipherDriver::rollback() {
    // Runs only while a transaction is open, so it may be called after an error that already ended
    // one without raising a second error.
    if (!sqlite3_get_autocommit(m_db))
        execPlain("ROLLBACK");
}

QString SqlCipherDriver::columnDefinition(const ColumnDef& column) const {
    const QString name = createName(column.name);
    switch (column.type) {
    case ColumnType::Text:
        // TEXT gets the NOCASE collation registered in openImpl. CURRENCY, BOOLEAN and DATETIME
        // have NUMERIC affinity under SQLite's rules, and the DateTime default stays text because
        // it is not a number.
        return name + QStringLiteral(" TEXT COLLATE NOCASE DEFAULT ''");
    case ColumnType::Integer:
        return name + QStringLiteral(" INTEGER DEFAULT 0");
    case ColumnType::Money:
        return name + QStringLiteral(" CURRENCY DEFAULT 0");
    case ColumnType::Number:
        return name + QStringLiteral(" REAL DEFAULT 0");
    case ColumnType::Boolean:
        return name + QStringLiteral(" BOOLEAN DEFAULT 0");
    case ColumnType::DateTime:
        return name + QStringLiteral(" DATETIME DEFAULT '%1'").arg(toStorageText(EmptyDate()));
    case ColumnType::AutoNumber:
        // INTEGER PRIMARY KEY is the rowid; AUTOINCREMENT never reuses a number, which is why
        // continueAutoNumber is empty.
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    // An enum value not listed above gets the bare name with no type.
    return name;
}

// SQLite keeps the schema's own spelling; statements may address it in any case.
QString SqlCipherDriver::createName(const QString& name) const {
    // Quoted only when NeedsQuoting says so, keeping the given case; SqlName lower-cases instead.
    return NeedsQuoting(name) ? QuoteIdentifier(name) : name;
}

QStringList SqlCipherDriver::tableNames() {
    QStringList names;
    // The backslash makes '_' literal, so only names starting with "sqlite_" are dropped; the
    // match goes through likeFunction and ignores case.
    for (const Row& r :
         query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                              "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
               {}))
        names << r.text(QStringLiteral("name"));
    return names;
}

QStringList SqlCipherDriver::columnNames(const QString& table) {
    QStringList names;
    // The table name is a bound parameter, so it needs no quoting; an unknown table gives an empty
    // list.
    for (const Row& r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names << r.text(QStringLiteral("name"));
    return names;
}

int SqlCipherDriver::schemaVersion() {
    const Rows rows = query(QStringLiteral("PRAGMA user_version"), {});
    // A new file reads 0.
    return rows.empty() ? 0 : static_cast<int>(rows.front().integer(QStringLiteral("user_version")));
}

void SqlCipherDriver::setSchemaVersion(int version) {
    execPlain(QStringLiteral("PRAGMA user_version = %1;").arg(version).toUtf8().constData());
}

} // namespace vantorel
