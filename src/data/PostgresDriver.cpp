/*
 * Runs the program's SQL on a PostgreSQL server through libpq: parameters go as text, "?"
 * placeholders are numbered, and result columns are converted by type OID into Row values.
 * Transactions start lazily: begin only marks the start as held, executeLater queues writes, and
 * the next query, execute or commit sends BEGIN, the advisory writer lock, the queued writes and
 * its own statements in one pipelined exchange. Failures become DatabaseError with a kind taken
 * from the SQLSTATE. The remaining methods supply column definitions, catalogue lookups and the
 * schema version for the generic Driver.
 */
#include "data/PostgresDriver.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"

#include <QDateTime>
#include <libpq-fe.h>
#include <utility>

namespace vantorel {

namespace {

// Type OIDs of the built-in types the driver converts; everything else is read as text (citext included).
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700,
              kBytea = 17;

// Every writing transaction takes this lock first, so writers run one after the other as on the embedded
// engine: a counter read and rewritten in one action can never lose another workstation's update.
constexpr qint64 kWriterLockKey = 0x56544f52454c; // "VTOREL"

// No parameter types are passed, so the server infers them from the text; Money sends its integer
// units, doubles use 17 significant digits so the binary value round-trips, a plain date gets
// midnight added, and a null or invalid value sets *isNull so the pointer stays null.
QByteArray paramText(const QVariant& v, bool* isNull) {
    *isNull = v.isNull() || !v.isValid();
    if (*isNull)
        return {};
    if (v.metaType() == QMetaType::fromType<Money>())
        return QByteArray::number(v.value<Money>().units());
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return toStorageText(v.toDateTime()).toUtf8();
    case QMetaType::QDate:
        return toStorageText(QDateTime(v.toDate(), QTime(0, 0))).toUtf8();
    default:
        return v.toString().toUtf8();
    }
}

// Class 23 is an integrity constraint violation; 40001 serialization failure, 40P01 deadlock and
// 55P03 lock not available count as Busy; a null state is General.
DatabaseError::Kind kindOf(const char* sqlstate) {
    const QByteArray s(sqlstate ? sqlstate : "");
    if (s.startsWith("23"))
        return DatabaseError::Kind::Constraint;
    if (s == "40001" || s == "40P01" || s == "55P03")
        return DatabaseError::Kind::Busy;
    return DatabaseError::Kind::General;
}

} // namespace

// Owns one PGresult and clears it when destroyed; being move-only, each result is cleared exactly
// once.
struct PostgresDriver::Result {
    PGresult* res = nullptr;
    Result() = default;
    Result(Result&& other) noexcept : res(std::exchange(other.res, nullptr)) {}
    Result& operator=(Result&& other) noexcept {
        if (this != &other) {
            if (res)
                PQclear(res);
            res = std::exchange(other.res, nullptr);
        }
        return *this;
    }
    ~Result() {
        if (res)
            PQclear(res);
    }
};

namespace {

// The statement's text with numbered placeholders and its values as libpq takes them.
struct BoundStatement {
    QByteArray text;
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;

    // values is sized in advance and never grows, so the pointers into it stay valid; a null
    // parameter keeps a null pointer, which libpq sends as SQL NULL.
    BoundStatement(const QString& sql, const QVariantList& params)
        : text(NumberPlaceholders(sql).toUtf8()), values(static_cast<size_t>(params.size())),
          pointers(static_cast<size_t>(params.size()), nullptr) {
        for (qsizetype i = 0; i < params.size(); ++i) {
            bool isNull = false;
            values[size_t(i)] = paramText(params[i], &isNull);
            pointers[size_t(i)] = isNull ? nullptr : values[size_t(i)].constData();
        }
    }
    int count() const { return static_cast<int>(values.size()); }
};

// A null result counts as a failure.
bool succeeded(const PGresult* res) {
    const ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

} // namespace

// Each "?" outside single or double quotes becomes "$n" in order; a quote stays open until the
// same character comes again, so a doubled '' closes and reopens it with no effect. Example: "a =
// ? AND b = '?'" gives "a = $1 AND b = '?'".
QString NumberPlaceholders(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
        } else {
            out += c;
        }
    }
    return out;
}

PostgresDriver::PostgresDriver(pg_conn* conn, QString location)
    : m_conn(conn), m_location(std::move(location)) {}

PostgresDriver::~PostgresDriver() {
    if (m_conn)
        PQfinish(m_conn);
}

// The location is built from what libpq resolved, so messages name the real database, host and
// port; the driver is made before the status check so its destructor finishes a half-open
// connection while the throw unwinds.
std::unique_ptr<PostgresDriver> PostgresDriver::open(const QString& conninfo) {
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    QString where = conninfo;
    if (conn) {
        where = QStringLiteral("database \"%1\" on %2:%3")
                    .arg(QString::fromUtf8(PQdb(conn)), QString::fromUtf8(PQhost(conn)),
                         QString::fromUtf8(PQport(conn)));
    }
    std::unique_ptr<PostgresDriver> d(new PostgresDriver(conn, where));
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        const QString why =
            conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory");
        throw DatabaseError(QStringLiteral("The database server cannot be reached (%1):\n%2").arg(where, why),
                            DatabaseError::Kind::NotFound);
    }
    PQsetClientEncoding(conn, "UTF8");
    // No transaction is open yet, so each setting runs at once as its own round trip.
    d->execute(QStringLiteral("SET client_min_messages = warning"), {});
    d->execute(QStringLiteral("SET datestyle = 'ISO, YMD'"), {});
    d->execute(QStringLiteral("SET synchronous_commit = on"), {});
    return d;
}

// A lost connection is reported as such without the SQL; any other failure carries the statement
// and the kind derived from its SQLSTATE.
void PostgresDriver::fail(const QString& message, const char* sqlstate, const QString& sql) {
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw DatabaseError(QStringLiteral("The connection to the database server %1 was lost:\n%2")
                                .arg(m_location, message));
    throw DatabaseError(QStringLiteral("Database error: %1\n(%2)").arg(message, sql), kindOf(sqlstate));
}

// One statement in one round trip, results as text; on failure fail throws and r's destructor
// clears the result.
PostgresDriver::Result PostgresDriver::run(const QString& sql, const QVariantList& params) {
    const BoundStatement s(sql, params);
    Result r;
    ++m_roundTrips;
    r.res =
        PQexecParams(m_conn, s.text.constData(), s.count(), nullptr, s.pointers.data(), nullptr, nullptr, 0);
    if (!succeeded(r.res))
        fail(QString::fromUtf8(r.res ? PQresultErrorMessage(r.res) : PQerrorMessage(m_conn)).trimmed(),
             r.res ? PQresultErrorField(r.res, PG_DIAG_SQLSTATE) : nullptr, sql);
    return r;
}

std::vector<PostgresDriver::Result> PostgresDriver::exchange(const std::vector<Statement>& now) {
    std::vector<Statement> all;
    // The held start becomes BEGIN plus the transaction-scoped advisory lock, which the server
    // releases at commit or rollback.
    if (m_startHeld) {
        all.push_back({QStringLiteral("BEGIN"), {}});
        all.push_back({QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kWriterLockKey}});
    }
    // held counts the statements whose results the caller never sees (start, lock, queued writes);
    // only results from that index on are returned.
    const size_t held = all.size() + m_later.size();
    all.insert(all.end(), m_later.begin(), m_later.end());
    all.insert(all.end(), now.begin(), now.end());
    // Cleared before sending, so a failure below does not send them a second time.
    m_startHeld = false;
    m_later.clear();
    std::vector<Result> results;
    // Callers pass at least one statement, so a single one means nothing was held and the pipeline
    // is not needed.
    if (all.size() == 1) {
        results.push_back(run(all.front().sql, all.front().params));
        return results;
    }

    // The whole pipeline counts as one round trip.
    ++m_roundTrips;
    if (PQenterPipelineMode(m_conn) != 1)
        fail(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed(), nullptr, all.front().sql);
    size_t sent = 0;
    for (const Statement& statement : all) {
        const BoundStatement s(statement.sql, statement.params);
        if (PQsendQueryParams(m_conn, s.text.constData(), s.count(), nullptr, s.pointers.data(), nullptr,
                              nullptr, 0) != 1)
            break;
        ++sent;
    }
    // The sync closes the batch; results then come back in the order sent.
    PQpipelineSync(m_conn);

    // After a failure the server skips the rest up to the sync; the first failure is the one reported.
    QString error;
    QByteArray errorState;
    QString failedSql;
    // A send failure is recorded against the first statement that was not sent.
    if (sent < all.size()) {
        error = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        failedSql = all[sent].sql;
    }
    for (size_t i = 0; i < sent; ++i) {
        Result r;
        r.res = PQgetResult(m_conn);
        // Statements skipped after an earlier failure come back as PGRES_PIPELINE_ABORTED and are
        // not reported themselves.
        if (!succeeded(r.res) && error.isEmpty() &&
            (!r.res || PQresultStatus(r.res) != PGRES_PIPELINE_ABORTED)) {
            error = QString::fromUtf8(r.res ? PQresultErrorMessage(r.res) : PQerrorMessage(m_conn)).trimmed();
            errorState = r.res ? QByteArray(PQresultErrorField(r.res, PG_DIAG_SQLSTATE)) : QByteArray();
            failedSql = all[i].sql;
        }
        if (r.res) {
            // Each statement's results end with a null from PQgetResult; reading it moves on to
            // the next statement.
            while (PGresult* end = PQgetResult(m_conn)) // the end of this statement's results
                PQclear(end);
        }
        // Results of held statements are dropped here.
        if (i >= held)
            results.push_back(std::move(r));
    }
    // Drains up to and including the sync result so the connection can leave pipeline mode.
    while (PGresult* r = PQgetResult(m_conn)) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync)
            break;
    }
    PQexitPipelineMode(m_conn);
    // Fewer results than statements asked for means one was unsent or unanswered, which throws as
    // well.
    if (!error.isEmpty() || results.size() != now.size())
        fail(error.isEmpty() ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed() : error,
             errorState.isEmpty() ? nullptr : errorState.constData(), failedSql);
    return results;
}

// Inside a transaction the write is queued and sent with the next query, execute or commit, so its
// errors surface there.
void PostgresDriver::executeLater(const QString& sql, const QVariantList& params) {
    if (!m_inTransaction) {
        execute(sql, params);
        return;
    }
    m_later.push_back({sql, params});
}

// All statements travel in one exchange along with anything held, so n queries cost one round
// trip; an empty list sends nothing.
std::vector<Rows> PostgresDriver::queryAll(const std::vector<std::pair<QString, QVariantList>>& statements) {
    std::vector<Statement> now;
    now.reserve(statements.size());
    for (const auto& [sql, params] : statements)
        now.push_back({sql, params});
    std::vector<Rows> all;
    if (now.empty())
        return all;
    for (const Result& r : exchange(now))
        all.push_back(rowsOf(r));
    return all;
}

// With something held, the query carries the held statements along; otherwise it is a plain single
// round trip.
Rows PostgresDriver::query(const QString& sql, const QVariantList& params) {
    if (holding())
        return rowsOf(exchange({{sql, params}}).front());
    return rowsOf(run(sql, params));
}

// All rows share one ColumnIndex built from the result's names; nulls become invalid QVariants,
// every integer width becomes qint64, bytea is unescaped from its text form, and other OIDs,
// citext and timestamps included, stay text for Row to convert.
Rows PostgresDriver::rowsOf(const Result& r) {
    const int cols = PQnfields(r.res);
    QStringList names;
    std::vector<Oid> types;
    for (int c = 0; c < cols; ++c) {
        names << QString::fromUtf8(PQfname(r.res, c));
        types.push_back(PQftype(r.res, c));
    }
    auto index = std::make_shared<const ColumnIndex>(names);
    Rows rows;
    const int n = PQntuples(r.res);
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        std::vector<QVariant> values;
        values.reserve(size_t(cols));
        for (int c = 0; c < cols; ++c) {
            if (PQgetisnull(r.res, i, c)) {
                values.emplace_back();
                continue;
            }
            const char* v = PQgetvalue(r.res, i, c);
            switch (types[size_t(c)]) {
            case kBool:
                values.emplace_back(v[0] == 't');
                break;
            case kInt2:
            case kInt4:
            case kInt8:
                values.emplace_back(QByteArray(v).toLongLong());
                break;
            case kNumeric: {
                // Sums of whole units stay whole; anything else is a floating-point figure.
                bool ok = false;
                const qint64 whole = QByteArray(v).toLongLong(&ok);
                // Example: a numeric sum "1250" stays the whole number 1250, while "12.5" fails
                // the integer read and becomes a double.
                values.emplace_back(ok ? QVariant(whole) : QVariant(QByteArray(v).toDouble()));
                break;
            }
            case kFloat4:
            case kFloat8:
                values.emplace_back(QByteArray(v).toDouble());
                break;
            case kBytea: {
                size_t len = 0;
                unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &len);
                values.emplace_back(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(len)));
                PQfreemem(bytes);
                break;
            }
            default:
                values.emplace_back(QString::fromUtf8(v, PQgetlength(r.res, i, c)));
                break;
            }
        }
        rows.emplace_back(index, std::move(values));
    }
    return rows;
}

qint64 PostgresDriver::execute(const QString& sql, const QVariantList& params) {
    if (holding())
        return QByteArray(PQcmdTuples(exchange({{sql, params}}).front().res)).toLongLong();
    Result r = run(sql, params);
    return QByteArray(PQcmdTuples(r.res)).toLongLong();
}

// lastval is the last sequence value drawn in this session, as an insert into an identity column
// draws one.
qint64 PostgresDriver::lastInsertId() {
    const Rows rows = query(QStringLiteral("SELECT lastval()"), {});
    return rows.empty() ? 0 : rows.front().integer(QStringLiteral("lastval"));
}

// The start and the writer lock go to the server with the transaction's first statement.
void PostgresDriver::begin() {
    m_startHeld = true;
    m_later.clear();
    m_inTransaction = true;
}

void PostgresDriver::commit() {
    m_inTransaction = false;
    if (m_startHeld && m_later.empty()) {
        m_startHeld = false; // nothing was sent, so there is nothing to commit
        return;
    }
    // COMMIT goes through execute, so any held start and queued writes are sent in the same
    // exchange ahead of it.
    execute(QStringLiteral("COMMIT"), {});
}

// Queued writes are dropped unsent; ROLLBACK is sent only while the server has a transaction open,
// an aborted one included, and through run so nothing held goes with it.
void PostgresDriver::rollback() {
    m_later.clear();
    m_startHeld = false;
    m_inTransaction = false;
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        run(QStringLiteral("ROLLBACK"), {});
}

QString PostgresDriver::createName(const QString& name) const {
    return SqlName(name);
}

// Money is integer units in bigint, text uses citext so comparisons ignore case, and dates keep
// whole seconds and default to the storage text of EmptyDate.
QString PostgresDriver::columnDefinition(const ColumnDef& column) const {
    const QString name = createName(column.name);
    switch (column.type) {
    case ColumnType::Text:
        return name + QStringLiteral(" citext DEFAULT ''");
    case ColumnType::Integer:
        return name + QStringLiteral(" integer DEFAULT 0");
    case ColumnType::Money:
        return name + QStringLiteral(" bigint DEFAULT 0");
    case ColumnType::Number:
        return name + QStringLiteral(" double precision DEFAULT 0");
    case ColumnType::Boolean:
        return name + QStringLiteral(" boolean DEFAULT false");
    case ColumnType::DateTime:
        return name +
               QStringLiteral(" timestamp(0) without time zone DEFAULT '%1'").arg(toStorageText(EmptyDate()));
    case ColumnType::AutoNumber:
        return name + QStringLiteral(" integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    }
    return name;
}

QStringList PostgresDriver::tableNames() {
    QStringList names;
    for (const Row& r :
         query(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                              "current_schema() AND table_type = 'BASE TABLE' ORDER BY table_name"),
               {}))
        names << r.text(QStringLiteral("table_name"));
    return names;
}

// The table name is matched regardless of case; columns come in definition order.
QStringList PostgresDriver::columnNames(const QString& table) {
    QStringList names;
    for (const Row& r :
         query(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                              "current_schema() AND lower(table_name) = lower(?) ORDER BY "
                              "ordinal_position"),
               {table}))
        names << r.text(QStringLiteral("column_name"));
    return names;
}

// The version is kept as the comment of the settings table, so the schema holds the program's tables only.
int PostgresDriver::schemaVersion() {
    const Rows rows =
        query(QStringLiteral("SELECT obj_description(to_regclass('utility'), 'pg_class') AS v"), {});
    if (rows.empty())
        return 0;
    const QString v = rows.front().text(QStringLiteral("v"));
    // The number follows the 16-character "vantorel schema " prefix; a missing utility table, no
    // comment or any other comment reads as version 0.
    return v.startsWith(QStringLiteral("vantorel schema ")) ? v.mid(16).toInt() : 0;
}

void PostgresDriver::setSchemaVersion(int version) {
    execute(QStringLiteral("COMMENT ON TABLE utility IS 'vantorel schema %1'").arg(version), {});
}

void PostgresDriver::prepareNewDatabase() {
    // The citext extension must exist before any Text column can be created.
    execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"), {});
}

// A temporary table of the same name hides the shared one for this connection only.
void PostgresDriver::makeScratchTablesPrivate() {
    // The shared tables' schema is named explicitly, since once the temporary table exists the
    // bare name refers to it; IF NOT EXISTS makes a repeated call harmless.
    const Rows schema = query(QStringLiteral("SELECT current_schema() AS s"), {});
    const QString owner = QuoteIdentifier(schema.front().text(QStringLiteral("s")));
    for (const char* table : {"barslip", "report", "reportb", "reportc"}) {
        const QString t = QString::fromLatin1(table);
        execute(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (LIKE %2.%1 INCLUDING DEFAULTS)")
                    .arg(t, owner),
                {});
    }
}

// Moves the column's sequence past its largest value: with rows, setval(max, true) makes the next
// value max + 1 (41 gives 42); on an empty table setval(1, false) makes the next value 1. The
// sequence lookup takes the table name unquoted and the column lowercased.
void PostgresDriver::continueAutoNumber(const QString& table, const QString& column) {
    execute(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), GREATEST(COALESCE(MAX(%1), 0), 1), "
                           "MAX(%1) IS NOT NULL) FROM %2")
                .arg(SqlName(column), SqlName(table)),
            {SqlName(table).remove(QLatin1Char('"')), column.toLower()});
}

} // namespace vantorel
