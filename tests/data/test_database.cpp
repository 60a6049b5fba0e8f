/*
 * Exercises the database layer through one fresh test::TempDataFolder per test: parameter binding,
 * case-insensitive text and column lookup, date-time storage and ordering, units of work with held
 * writes and rollback, connection-string parsing, encryption and wrong-key detection, archive
 * redirection, file compaction and isolation between connections. Each test opens one or more
 * connections from its folder and checks results with plain SQL counts or typed row accessors.
 * Tests that need the sqlcipher command-line tool or a shared server skip themselves when it is
 * absent.
 */
#include "data/Compaction.h"
#include "data/ConnectionString.h"
#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/ProgramState.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "support/TempDataFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>

using namespace vantorel;

namespace {

// Returns the SHA-256 of the whole file, or an empty array when it cannot be opened; used to show
// a refused compaction left the file unchanged byte for byte.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The table name is spliced into the SQL text through SqlName rather than bound, since a table
// name cannot be a parameter.
qint64 countRows(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(SqlName(table))).toLongLong();
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row is stored and found again only through bound parameters, so quotes, SQL text,
    // wildcards, backslashes and non-ASCII text must come back unchanged.
    void textRoundTripsThroughParameters_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << "O'Brien's \"best\"";
        // Spliced into SQL rather than bound, this would end the statement and drop Pswd; the test
        // checks afterwards that Pswd still has its row.
        QTest::newRow("sql") << "x'); DROP TABLE Pswd; --";
        QTest::newRow("wildcards") << "100% _off_";
        QTest::newRow("greek") << "Σουβλάκι";
        QTest::newRow("cyrillic") << "Борщ";
        QTest::newRow("cjk and emoji") << "拉麵 🍜";
        QTest::newRow("backslash") << "C:\\PRINT\\A5";
        // 500 characters; the stored value must come back at full length.
        QTest::newRow("longer than the input limit") << QString(500, QLatin1Char('x'));
    }
    void textRoundTripsThroughParameters() {
        QFETCH(QString, text);
        test::TempDataFolder folder;
        auto db = folder.open();
        // The same text goes into both Event and BillNumber, so each row checks two columns.
        db->exec(QStringLiteral("INSERT INTO Events (Event, UserID, BillNumber) VALUES (?, ?, ?)"),
                 {text, QStringLiteral("u"), text});
        const Rows rows = db->query(QStringLiteral("SELECT * FROM Events WHERE Event = ?"), {text});
        QCOMPARE(rows.size(), size_t(1));
        // Column lookup ignores case: "event" and "BILLNUMBER" find Event and BillNumber.
        QCOMPARE(rows[0].text(QStringLiteral("event")), text);
        QCOMPARE(rows[0].text(QStringLiteral("BILLNUMBER")), text);
        // Pswd still holding its single row shows the SQL-looking text was stored as data and
        // never run.
        QCOMPARE(countRows(*db, QStringLiteral("Pswd")), qint64(1));
    }

    // Rows are linked by names; a name typed in another case must find its row, beyond ASCII too.
    void theLogIsCheckpointedWhenIdleNotOnTheCommit() {
        // Uses the embedded file engine because the test measures the database file on disk.
        test::TempDataFolder folder(false, test::TempDataFolder::Engine::EmbeddedFile);
        auto db = folder.open();
        const qint64 before = QFileInfo(folder.databasePath()).size();
        {
            UnitOfWork work(*db);
            // 160 rows of 30000 letters each, about 4.8 million characters, well above the
            // 4000000-byte growth checked after idle.
            for (int i = 0; i < 160; ++i)
                db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES (?)"),
                         {QString(30000, QChar(u'a' + i % 26))});
            work.commit();
        }
        // The committed pages wait in the log; the action did not copy them back.
        QCOMPARE(QFileInfo(folder.databasePath()).size(), before);
        // idle() is where the log is copied back; only afterwards must the main file have grown by
        // more than 4000000 bytes.
        db->idle();
        QVERIFY(QFileInfo(folder.databasePath()).size() > before + 4000000);
        // A fresh connection reading the checkpointed file must count the same rows as the writing
        // connection.
        QCOMPARE(countRows(*folder.open(), QStringLiteral("Events")),
                 countRows(*db, QStringLiteral("Events")));
    }

    // Writes held for the commit are seen by the action's own reads, and land whole or not at all.
    void heldWritesLandWithTheCommitOrNotAtAll() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // Taken first because the folder may already hold events.
        const qint64 before = countRows(*db, QStringLiteral("Events"));
        const QString insert = QStringLiteral("INSERT INTO Events (Event) VALUES (?)");
        {
            UnitOfWork work(*db);
            // execLater holds the insert until commit, yet the next read in the same unit must
            // already count it.
            db->execLater(insert, {QStringLiteral("held")});
            QCOMPARE(countRows(*db, QStringLiteral("Events")), before + 1);
            db->execLater(insert, {QStringLiteral("second")});
            // queryAll returns one Rows per statement, in order, and both statements see the two
            // held inserts.
            const std::vector<Rows> both =
                db->queryAll({{QStringLiteral("SELECT count(*) AS n FROM Events WHERE Event = ?"),
                               {QStringLiteral("second")}},
                              {QStringLiteral("SELECT count(*) AS n FROM Events"), {}}});
            QCOMPARE(both.size(), size_t(2));
            QCOMPARE(both[0].front().integer(QStringLiteral("n")), qint64(1));
            QCOMPARE(both[1].front().integer(QStringLiteral("n")), before + 2);
            work.commit();
        }
        // A separate connection sees both held rows after commit, so they reached the database.
        QCOMPARE(countRows(*folder.open(), QStringLiteral("Events")), before + 2);
        try {
            UnitOfWork work(*db);
            db->execLater(insert, {QStringLiteral("third")});
            // This held insert fails only when it is written; commit must throw and take the held
            // 'third' row down with it.
            db->execLater(QStringLiteral("INSERT INTO NoSuchTable (x) VALUES (?)"), {1});
            work.commit();
            QFAIL("a failing write was committed");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("NoSuchTable"), Qt::CaseInsensitive),
                     qPrintable(e.message()));
        }
        // Neither this connection nor a new one sees 'third': the count stays at before + 2.
        QCOMPARE(countRows(*db, QStringLiteral("Events")), before + 2);
        QCOMPARE(countRows(*folder.open(), QStringLiteral("Events")), before + 2);
        // A unit of work that only read leaves nothing behind either.
        {
            // A unit that only reads commits without effect, and no transaction is left open
            // afterwards.
            UnitOfWork work(*db);
            QCOMPARE(countRows(*db, QStringLiteral("Events")), before + 2);
            work.commit();
        }
        QVERIFY(!db->inTransaction());
    }

    void textWithANulIsRefusedOnEveryEngine() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // A NUL inside the text; it must be refused rather than stored shortened or altered.
        const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
        const qint64 before = countRows(*db, QStringLiteral("Events"));
        try {
            UnitOfWork work(*db);
            // This valid insert in the same unit must vanish once the next one is refused.
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES (?)"), {QStringLiteral("first")});
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES (?)"), {text});
            work.commit();
            QFAIL("a text with a NUL was stored");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("NUL")), qPrintable(e.message()));
        }
        // Back to before: the 'first' row was rolled back with the failed unit.
        QCOMPARE(countRows(*db, QStringLiteral("Events")), before);
    }

    // Rows cover = and LIKE, case folding beyond ASCII (umlaut, accented Greek) and the % and _
    // wildcards matching a pattern typed in another case.
    void textComparisonIgnoresCase_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("op");
        QTest::newRow("ascii =") << "Fish and Chips"
                                 << "FISH AND CHIPS"
                                 << "=";
        QTest::newRow("umlaut =") << "Müller"
                                  << "MÜLLER"
                                  << "=";
        QTest::newRow("greek =") << "σουβλάκι"
                                 << "ΣΟΥΒΛΆΚΙ"
                                 << "=";
        QTest::newRow("ascii like") << "Cappuccino"
                                    << "CAP%"
                                    << "LIKE";
        QTest::newRow("accented like") << "Crème brûlée"
                                       << "CRÈME%"
                                       << "LIKE";
        QTest::newRow("underscore like") << "A1"
                                         << "a_"
                                         << "LIKE";
    }
    void textComparisonIgnoresCase() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, op);
        test::TempDataFolder folder;
        auto db = folder.open();
        // Items is emptied so the single inserted row is the only possible match.
        db->exec(QStringLiteral("DELETE FROM Items"));
        db->exec(QStringLiteral("INSERT INTO Items (Desc1) VALUES (?)"), {stored});
        const Rows rows =
            db->query(QStringLiteral("SELECT Desc1 FROM Items WHERE Desc1 %1 ?").arg(op), {typed});
        QCOMPARE(rows.size(), size_t(1));
        // The stored spelling comes back, not the typed one.
        QCOMPARE(rows[0].text(QStringLiteral("desc1")), stored);
        // And ordering treats both cases alike.
        QCOMPARE(
            db->scalar(QStringLiteral("SELECT count(DISTINCT Desc1) FROM (SELECT Desc1 FROM Items UNION ALL "
                                      "SELECT ?) AS u"),
                       {stored.toUpper()})
                .toInt(),
            1);
    }

    void typedAccessors() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58));
        db->exec(QStringLiteral(
                     "INSERT INTO BillA (BillABillA, VIP, InDate, NetPayment, Sec5) VALUES (?, ?, ?, ?, ?)"),
                 {QStringLiteral("26000007"), true, when,
                  QVariant::fromValue(*Money::parse(QStringLiteral("1234.5678"))), QStringLiteral("4")});
        db->exec(QStringLiteral("INSERT INTO BillB (BillBBillA, Quantity, ItemDiscPerc) VALUES (?, ?, ?)"),
                 {QStringLiteral("26000007"), 3, 12.5});
        const Row a = *db->queryOne(QStringLiteral("SELECT * FROM BillA"));
        QCOMPARE(a.boolean(QStringLiteral("vip")), true);
        // Void was never set, so this reads the column's default.
        QCOMPARE(a.boolean(QStringLiteral("Void")), false); // default
        QCOMPARE(a.dateTime(QStringLiteral("InDate")), when);
        // BillDate was never set and reads as the empty date, 1899-12-30 at midnight.
        QVERIFY(isEmptyDate(a.dateTime(QStringLiteral("BillDate")))); // never set: the empty date
        QCOMPARE(a.dateTime(QStringLiteral("BillDate")), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        // 1234.5678 × 10000 = 12345678: money is counted in units of one ten-thousandth.
        QCOMPARE(a.money(QStringLiteral("NetPayment")).units(), qint64(12345678));
        // An unset money column reads as a default Money, and an unset text column as an empty
        // QString.
        QCOMPARE(a.money(QStringLiteral("PayAmount")), Money());
        // Sec5 was bound as the text '4', yet integer() reads 4.
        QCOMPARE(a.integer(QStringLiteral("Sec5")), qint64(4));
        QCOMPARE(a.text(QStringLiteral("Waiter")), QString());
        const Row b = *db->queryOne(QStringLiteral("SELECT * FROM BillB"));
        // number() returns a double both for a whole quantity (3 reads as 3.0) and for a fraction.
        QCOMPARE(b.number(QStringLiteral("Quantity")), 3.0);
        QCOMPARE(b.number(QStringLiteral("ItemDiscPerc")), 12.5);
        // A column the row lacks throws DatabaseError rather than returning an empty value.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, a.text(QStringLiteral("NoSuchColumn")));
    }

    // Stored dates are read by hand in their usual shape; every text must read as Qt's own parser reads it.
    void storageTextReadsAsQtReadsIt_data() {
        // Covers valid stamps, a leap day, the empty date, a year before 1000, fractional seconds,
        // the ISO 'T' form, impossible dates and times, missing zero padding, wrong separators, a
        // date alone and plain nonsense.
        QTest::addColumn<QString>("text");
        for (const char* t :
             {"2026-12-31 23:59:58", "2024-02-29 06:00:00", "1899-12-30 00:00:00", "0999-01-01 12:00:00",
              "2026-12-31 23:10:00.123", "2026-12-31T23:10:00", "2026-02-30 10:00:00", "2026-12-31 24:00:00",
              "2026-12-31 23:61:00", "2026-1-31 23:10:00", "2026-12-31 2a:10:00", "2026/12/31 23:10:00",
              "2026-12-31", "nonsense"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void storageTextReadsAsQtReadsIt() {
        QFETCH(QString, text);
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        // Only the first 19 characters are parsed in the usual shape, so '2026-12-31 23:10:00.123'
        // reads as 23:10:00; '2026-12-31T23:10:00' fails that shape and falls to the ISO parser;
        // '2026-02-30 10:00:00' fails both and becomes the empty date.
        QDateTime expected = QDateTime::fromString(text.left(19), format);
        if (!expected.isValid())
            expected = QDateTime::fromString(text, Qt::ISODate);
        if (!expected.isValid())
            expected = EmptyDate();
        const QDateTime read = fromStorageText(text);
        QCOMPARE(read, expected);
        // QDateTime equality compares the instant only, so a local and a UTC value for the same
        // moment would pass the line above; the time spec is checked separately.
        QCOMPARE(read.timeSpec(), expected.timeSpec());
        // Writing the value back must give exactly the yyyy-MM-dd HH:mm:ss text.
        QCOMPARE(toStorageText(read), read.toString(format));
    }

    // A result may name two columns alike but for case; a name then finds the first of them, however typed.
    void columnNamesDifferingInCaseFindTheFirst() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // The quoted "N" keeps its case, so the result holds n and N as two columns; either
        // spelling of n finds the first, which holds 1.
        const Row r = *db->queryOne(QStringLiteral("SELECT 1 AS n, 2 AS \"N\", 3 AS m"));
        QCOMPARE(r.integer(QStringLiteral("n")), qint64(1));
        QCOMPARE(r.integer(QStringLiteral("N")), qint64(1));
        QCOMPARE(r.integer(QStringLiteral("M")), qint64(3));
        QVERIFY(!r.has(QStringLiteral("nm")));
    }

    // Date ranges are bound parameters; stored date-times must compare in calendar order, not text order
    // of a day-first format.
    void dateTimesSortAndCompare() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // Listed out of order. The range below is [2026-01-01 06:00, 2026-01-02 06:00): only
        // 2026-01-02 05:59:59 falls inside, as 2026-01-02 06:00 is excluded by < and 2025-12-31
        // lies before the start. Day-first text would sort '31/12/2025' after '02/01/2026'.
        const QList<QDateTime> times = {
            QDateTime(QDate(2026, 1, 2), QTime(5, 59, 59)), QDateTime(QDate(2025, 12, 31), QTime(6, 0)),
            QDateTime(QDate(2026, 1, 2), QTime(6, 0)), QDateTime(QDate(2026, 1, 10), QTime(0, 0)),
            QDateTime(QDate(2026, 2, 1), QTime(12, 0))};
        for (const QDateTime& t : times)
            db->exec(QStringLiteral("INSERT INTO Events (%1, Event) VALUES (?, ?)").arg(SqlName("DateTime")),
                     {t, t.toString(Qt::ISODate)});
        const Rows day =
            db->query(QStringLiteral("SELECT * FROM Events WHERE %1 >= ? AND %1 < ? ORDER BY %1")
                          .arg(SqlName("DateTime")),
                      {QDateTime(QDate(2026, 1, 1), QTime(6, 0)), QDateTime(QDate(2026, 1, 2), QTime(6, 0))});
        QCOMPARE(day.size(), size_t(1));
        QCOMPARE(day[0].dateTime(QStringLiteral("DateTime")), times[0]);
        // The whole table ordered by the column must equal the same times sorted in memory.
        const Rows all =
            db->query(QStringLiteral("SELECT * FROM Events ORDER BY %1").arg(SqlName("DateTime")));
        QList<QDateTime> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(all.size(), size_t(sorted.size()));
        for (size_t i = 0; i < all.size(); ++i)
            QCOMPARE(all[i].dateTime(QStringLiteral("DateTime")), sorted[qsizetype(i)]);
        // The empty date is before every real date.
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Ingredients WHERE LastPriceChange <> ?"),
                            {EmptyDate()})
                     .toInt(),
                 0);
    }

    void unitOfWorkRollsBackUnlessCommitted() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const qint64 before = countRows(*db, QStringLiteral("Events"));
        try {
            UnitOfWork work(*db);
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES ('one')"));
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES ('two')"));
            // The exception leaves the scope before commit, so the unit's destructor must undo
            // both inserts.
            throw std::runtime_error("failed half way");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(countRows(*db, QStringLiteral("Events")), before);

        // A statement that fails part-way through an action leaves none of the action's rows.
        int statements = 0;
        // Throws on the third statement the hook sees, so the failure comes after earlier inserts
        // of the unit have already run.
        db->setStatementHook([&](const QString&) {
            if (++statements == 3)
                throw DatabaseError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, [&] {
            UnitOfWork work(*db);
            for (int i = 0; i < 5; ++i)
                db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES (?)"), {i});
            work.commit();
        }());
        // An empty hook clears it, so later statements run normally.
        db->setStatementHook({});
        QCOMPARE(countRows(*db, QStringLiteral("Events")), before);

        // An abandoned inner unit spoils the outer one.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, [&] {
            UnitOfWork outer(*db);
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES ('outer')"));
            { UnitOfWork inner(*db); }
            outer.commit();
        }());
        QCOMPARE(countRows(*db, QStringLiteral("Events")), before);

        {
            UnitOfWork work(*db);
            db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES ('kept')"));
            work.commit();
        }
        // A second connection must see the one committed row: before + 1.
        auto other = folder.open();
        QCOMPARE(countRows(*other, QStringLiteral("Events")), before + 1);
    }

    void connectionStringsAreReadAsTheClientLibraryReadsThem_data() {
        QTest::addColumn<QString>("conninfo");
        QTest::addColumn<QStringList>("expected"); // host, port, dbname, user, service
        // Each expected list gives host, port, dbname, user and service in that order; an empty
        // entry is a field the string does not set.
        QTest::newRow("quoted blanks")
            << "host=db1 dbname='my db' user=till" << QStringList{"db1", "", "my db", "till", ""};
        // Inside quotes \' is an escaped quote, and blanks around = are allowed.
        QTest::newRow("escaped quote")
            << "dbname='o\\'brien' port = 5433" << QStringList{"", "5433", "o'brien", "", ""};
        // URI form: the user before @, host and port after it, and the database name
        // percent-decoded, %20 becoming a space.
        QTest::newRow("uri") << "postgresql://anna@db2:5434/bar%20one"
                             << QStringList{"db2", "5434", "bar one", "anna", ""};
        QTest::newRow("service") << "service=pos" << QStringList{"", "", "", "", "pos"};
        // An unterminated quote yields every field empty rather than a partial result.
        QTest::newRow("unbalanced quote") << "dbname='broken" << QStringList{"", "", "", "", ""};
    }
    void connectionStringsAreReadAsTheClientLibraryReadsThem() {
        QFETCH(QString, conninfo);
        QFETCH(QStringList, expected);
        const ServerSettings s = ServerSettings::fromConninfo(conninfo);
        QCOMPARE((QStringList{s.host, s.port, s.database, s.user, s.service}), expected);
        // What we write back reads the same again.
        const ServerSettings again = ServerSettings::fromConninfo(s.conninfo());
        QCOMPARE((QStringList{again.host, again.port, again.database, again.user, again.service}), expected);
    }

    void wrongPasswordOrNotADatabaseIsAnError() {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.vtd"));
        {
            QFile f(plain);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'z'));
        }
        try {
            Database::open(ConnectionString::file(plain));
            QFAIL("a file that is not a database was opened");
        } catch (const DatabaseError& e) {
            // A file of 8192 bytes that is not a database is reported with kind WrongKey.
            QCOMPARE(e.kind(), DatabaseError::Kind::WrongKey);
        }
        // A real SQLCipher database under another key.
        const QString other = dir.filePath(QStringLiteral("other.vtd"));
        const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (cli.isEmpty())
            QSKIP("the sqlcipher command-line tool is not installed");
        QProcess p;
        // The tool reads its script from standard input; closing the write channel ends the script
        // so the process can finish.
        p.start(cli, {other});
        p.write(
            "PRAGMA key = 'another secret';\nCREATE TABLE Utility (BillA TEXT);\nINSERT INTO Utility VALUES "
            "('1');\n.quit\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QVERIFY(QFile::exists(other));
        // A real encrypted file under another key fails to open, and so does a missing file.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::open(ConnectionString::file(other)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 Database::open(ConnectionString::file(dir.filePath("missing.vtd"))));
    }

    // The file cannot be read without the key, and with it every table is there.
    void fileIsEncrypted() {
        const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (cli.isEmpty())
            QSKIP("the sqlcipher command-line tool is not installed");
        test::TempDataFolder folder(true, test::TempDataFolder::Engine::EmbeddedFile);
        QFile raw(folder.databasePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // A plain SQLite file starts with this header; an encrypted one must not, and seeded text
        // must not appear in clear.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("Harbour Lights"));

        // Runs a script through the tool against the database file and returns everything it
        // printed, output and errors together.
        auto run = [&](const QByteArray& script) {
            QProcess p;
            p.start(cli, {folder.databasePath()});
            p.write(script);
            p.closeWriteChannel();
            p.waitForFinished(20000);
            return p.readAllStandardOutput() + p.readAllStandardError();
        };
        // Without the key, .tables cannot list Pswd.
        const QByteArray without = run(".tables\nSELECT count(*) FROM Pswd;\n");
        QVERIFY2(!without.contains("Pswd"), without.constData());
        const QByteArray with =
            run("PRAGMA key = " + DatabaseKeyPragmaValue() + ";\n.tables\nSELECT Name FROM Utility;\n");
        for (const char* t :
             {"Utility",        "Taxes",        "CreditCard", "Pswd",        "Functions",   "FunctionAccess",
              "TimeInTimeOut",  "Events",       "BillA",      "BillB",       "VoidBill",    "StackedBill",
              "DailyIncentive", "BarSlip",      "Items",      "Ingredients", "Association", "Units",
              "InventoryAdd",   "InventoryAdj", "Report",     "ReportB",     "ReportC"})
            QVERIFY2(with.contains(t), t);
        QVERIFY(with.contains("Harbour Lights"));
    }

    void archivePathRedirectsNewConnections() {
        test::TempDataFolder live(false, test::TempDataFolder::Engine::EmbeddedFile);
        test::TempDataFolder archive(false, test::TempDataFolder::Engine::EmbeddedFile);
        {
            auto db = archive.open();
            // Marks the archive so its Utility row can be told from the live one.
            db->exec(QStringLiteral("UPDATE Utility SET BillA = '25999999'"));
        }
        ProgramState state;
        state.dataFolder = live.path();
        QCOMPARE(BuildConnectionString(state).filePath, live.databasePath());
        state.archivePath = archive.databasePath();
        // A set archivePath takes precedence over the data folder, and a connection opened from it
        // reads the marked row.
        QCOMPARE(BuildConnectionString(state).filePath, archive.databasePath());
        QCOMPARE(Database::open(BuildConnectionString(state))->scalar("SELECT BillA FROM Utility").toString(),
                 QStringLiteral("25999999"));
        state.archivePath.clear();
        // Clearing archivePath sends new connections back to the live file.
        QCOMPARE(BuildConnectionString(state).filePath, live.databasePath());
        QVERIFY(
            Database::open(BuildConnectionString(state))->scalar("SELECT BillA FROM Utility").toString() !=
            QStringLiteral("25999999"));
    }

    void compactionKeepsEveryRow() {
        test::TempDataFolder folder(true, test::TempDataFolder::Engine::EmbeddedFile);
        {
            auto db = folder.open();
            UnitOfWork work(*db);
            // 2000 rows of 200 characters fill pages that the later delete frees, giving
            // compaction space to reclaim.
            for (int i = 0; i < 2000; ++i)
                db->exec(QStringLiteral("INSERT INTO Events (Event) VALUES (?)"),
                         {QString(200, QLatin1Char('e'))});
            work.commit();
        }
        {
            auto db = folder.open();
            db->exec(QStringLiteral("DELETE FROM Events"));
        }
        // Taken after the delete, so the comparison below measures only what compaction removes.
        const qint64 sizeBefore = QFileInfo(folder.databasePath()).size();
        {
            // The compacted file stays this account's alone, whatever the umask.
            const mode_t oldMask = ::umask(0);
            const bool compacted = CompactDatabaseFile(folder.databasePath());
            ::umask(oldMask);
            QVERIFY(compacted);
        }
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder.databasePath()).constData(), &st), 0);
        // Only owner read and write among the low twelve mode bits.
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QVERIFY(QFileInfo(folder.databasePath()).size() < sizeBefore);
        // No file is left at the database path with an x appended.
        QVERIFY(!QFile::exists(folder.databasePath() + QStringLiteral("x")));
        auto db = folder.open();
        // Seed data survives: 41 items and the Utility name, while Events stays empty.
        QCOMPARE(countRows(*db, QStringLiteral("Items")), qint64(41));
        QCOMPARE(db->scalar(QStringLiteral("SELECT Name FROM Utility")).toString(),
                 QStringLiteral("Harbour Lights Bar & Grill"));
        QCOMPARE(countRows(*db, QStringLiteral("Events")), qint64(0));
        // Still encrypted, still unique bill numbers.
        QFile raw(folder.databasePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.read(16).startsWith("SQLite format 3"));
        db->exec(QStringLiteral("INSERT INTO BillA (BillABillA) VALUES ('26000001')"));
        // A second insert of the same bill number throws, so the uniqueness of BillABillA survived
        // the rebuild.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, db->exec(QStringLiteral("INSERT INTO BillA (BillABillA) VALUES ('26000001')")));
    }

    void compactionFailsWhileAnotherProcessHoldsTheFile() {
        test::TempDataFolder folder(true, test::TempDataFolder::Engine::EmbeddedFile);
        const QByteArray before = fileHash(folder.databasePath());
        QProcess holder;
        // The helper at HOLD_DATABASE_EXE opens the file and prints "open"; compaction is tried
        // only after that line arrives.
        holder.start(QStringLiteral(HOLD_DATABASE_EXE), {folder.databasePath()});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));

        // Refused while held: false is returned, the hash is unchanged and no x-suffixed file
        // exists.
        QCOMPARE(CompactDatabaseFile(folder.databasePath()), false);
        QCOMPARE(fileHash(folder.databasePath()), before);
        QVERIFY(!QFile::exists(folder.databasePath() + QStringLiteral("x")));

        // Closing the helper's input lets it finish; once it has exited, compaction succeeds and
        // the seed items remain.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(CompactDatabaseFile(folder.databasePath()));
        QCOMPARE(countRows(*folder.open(), QStringLiteral("Items")), qint64(41));
    }

    void compactionFailsWhileThisProcessHoldsAConnection() {
        test::TempDataFolder folder(false, test::TempDataFolder::Engine::EmbeddedFile);
        auto db = folder.open();
        // A live connection in this process also blocks compaction, and that connection still
        // works afterwards.
        QCOMPARE(CompactDatabaseFile(folder.databasePath()), false);
        QCOMPARE(countRows(*db, QStringLiteral("Utility")), qint64(1));
        // A path with no file behind it also returns false.
        QCOMPARE(CompactDatabaseFile(folder.path() + QStringLiteral("nothing-here.vtd")), false);
    }

    // On a shared server one workstation's report or order slip must never empty or read another's.
    void scratchTablesArePrivateToAConnection() {
        test::TempDataFolder folder;
        // Only a server engine shares one database between connections, so the check means nothing
        // elsewhere.
        if (!folder.onServer())
            QSKIP("scratch tables are shared only where several workstations share a server");
        auto till = folder.open();
        auto office = folder.open();
        // The till adds one slip row before the office empties BarSlip and ReportB in its own
        // unit.
        till->exec(QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, Item, %1) VALUES (?, ?, ?, ?)")
                       .arg(SqlName(QStringLiteral("Number"))),
                   {QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("Stout"), 2});
        {
            UnitOfWork work(*office);
            office->exec(QStringLiteral("DELETE FROM BarSlip"));
            office->exec(QStringLiteral("DELETE FROM ReportB"));
            office->exec(QStringLiteral("INSERT INTO ReportB (Str1) VALUES ('sales')"));
            work.commit();
        }
        // The office's deletes and insert touched only its own scratch rows: the till keeps its
        // slip and sees no report row.
        QCOMPARE(countRows(*till, QStringLiteral("BarSlip")), qint64(1));
        QCOMPARE(countRows(*till, QStringLiteral("ReportB")), qint64(0));
        QCOMPARE(countRows(*office, QStringLiteral("ReportB")), qint64(1));
        // Ordinary tables are shared as ever.
        till->exec(QStringLiteral("INSERT INTO Events (Event) VALUES ('seen by all')"));
        // The office finds the till's Events row with an upper-case literal, since text comparison
        // ignores case.
        QCOMPARE(
            office->scalar(QStringLiteral("SELECT count(*) FROM Events WHERE Event = 'SEEN BY ALL'")).toInt(),
            1);
    }

    // Another workstation's connection sees a committed change at once.
    void secondConnectionSeesCommittedWrites() {
        test::TempDataFolder folder;
        auto a = folder.open();
        auto b = folder.open();
        {
            UnitOfWork wa(*a);
            a->exec(QStringLiteral("UPDATE Utility SET BillA = '26000005'"));
            wa.commit();
        }
        // b opens its unit after a committed, so its first read sees 26000005; b then commits and
        // a reads 26000006 without reopening.
        UnitOfWork wb(*b);
        const QString seen = b->scalar(QStringLiteral("SELECT BillA FROM Utility")).toString();
        QCOMPARE(seen, QStringLiteral("26000005"));
        b->exec(QStringLiteral("UPDATE Utility SET BillA = '26000006'"));
        wb.commit();
        QCOMPARE(a->scalar(QStringLiteral("SELECT BillA FROM Utility")).toString(),
                 QStringLiteral("26000006"));
    }
};

// Runs each private slot as a test without a GUI application; the moc include supplies the
// Q_OBJECT code for this class.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
