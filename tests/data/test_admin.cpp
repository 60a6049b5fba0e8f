/*
 * Runs the admin executable as a subprocess and checks the data folders that its create and copy
 * commands produce. admin() returns the exit code, or -1 if the process did not exit normally,
 * together with standard output followed by standard error. treeHash fingerprints a folder's
 * top-level entries so that a failing command can be shown to leave an existing folder unchanged.
 * The tests cover a plain create, the printing layouts, the --demo data, copying, and refusing
 * unwritable targets, foreign database files and bad arguments.
 */
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace vantorel;

namespace {

// Exit code and combined output of one admin run.
struct Result {
    int exitCode;
    QString output;
};

// Waits up to 60 seconds; a crash reports -1 so that it can never pass as exit code 0 or 1.
Result admin(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VANTOREL_ADMIN_EXE), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// SHA-256 over the names of the top-level entries, including hidden ones, in name order, each
// followed by the file's bytes when it opens for reading; an entry that fails to open adds only
// its name, and subfolders are not entered.
QByteArray treeHash(const QString& dir) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    QDir d(dir);
    for (const QString& name :
         d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        h.addData(name.toUtf8());
        QFile f(d.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return h.result();
}

} // namespace

class TestAdmin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new folder gets the database, the ini file and the PRINT, Images and Backup/Archive
    // folders, one seed item, the Owner user and the ini defaults checked below.
    void createMakesAWorkingDataFolder() {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("shop"));
        const Result r = admin({QStringLiteral("create"), dir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        for (const char* sub : {"Vantorel.vtd", "Vantorel.ini", "PRINT", "Images", "Backup/Archive"})
            QVERIFY2(QFileInfo::exists(QDir(dir).filePath(QString::fromLatin1(sub))), sub);
        auto db = Database::open(ConnectionString::file(LiveDatabasePath(dir)));
        QCOMPARE(db->scalar(QStringLiteral("SELECT Desc1 FROM Items")).toString(),
                 QStringLiteral("Miscellaneous"));
        QCOMPARE(db->scalar(QStringLiteral("SELECT UserName FROM Pswd")).toString(), QStringLiteral("Owner"));
        const IniFile ini(QDir(dir).filePath(QStringLiteral("Vantorel.ini")));
        QCOMPARE(ini.read(QStringLiteral("DO NOT CHANGE THIS SETTING"), QStringLiteral("SUMINI")),
                 QStringLiteral("0.00"));
        QCOMPARE(ini.read(QStringLiteral("Printers"), QStringLiteral("Kitchen")), QStringLiteral("None"));
    }

    // Create must add the default layouts without overwriting a layout file that already exists in
    // the folder.
    void createGivesTheDefaultPrintingFiles() {
        QTemporaryDir tmp;
        // An owner's own order slip, put there before the folder was made, is kept.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("PRINT/RPT")));
        QFile own(tmp.filePath(QStringLiteral("PRINT/RPT/Barslip.frf")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("page 80mm\n[Detail]\ntext {Item}\n");
        own.close();

        const Result r = admin({QStringLiteral("create"), tmp.path()});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        int receipts = 0;
        // The *.FRF filter also matches lower-case .frf names; the length test below separates
        // receipt layouts from other files.
        QDirIterator it(tmp.filePath(QStringLiteral("PRINT")), {QStringLiteral("*.FRF")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // Every layout file must be writable so that the owner can edit it.
            QVERIFY2(file.isWritable(), qPrintable(file.filePath()));
            // "+ID-BD+SC-TA.FRF" and its siblings; a report's name may be as long ("MissingBills.frf").
            receipts +=
                file.fileName().size() == 16 && !file.path().endsWith(QLatin1String("/REPORTS")) ? 1 : 0;
        }
        // Each group ends in 16, the +/- combinations of the four flags ID, BD, SC and TA in the
        // file names: 2 × 2 × 5 × 16 = 320 plus 3 × 3 × 16 = 144 gives 464.
        QCOMPARE(receipts, 2 * 2 * 5 * 16 + 3 * 3 * 16);
        for (const char* path :
             {"PRINT/A6/HEADER/DIRECT/CASH/-ID-BD-SC-TA.FRF", "PRINT/RPT/PLAIN/-ID+BD-SC+TA.FRF",
              "PRINT/A5/FINAL/CARD/+ID-BD+SC-TA.FRF", "PRINT/RP/CASH/THANKS/+ID+BD+SC+TA.FRF",
              "PRINT/MIN/CARD/THANKS/-ID-BD-SC-TA.FRF", "PRINT/A5/VIPDaily.FRF", "PRINT/MIN/VIPDaily.frf",
              "PRINT/A6/Barslip.frf", "PRINT/RP/BarslipLP.frf", "PRINT/REPORTS"})
            QVERIFY2(QFileInfo::exists(tmp.filePath(QString::fromLatin1(path))), path);
        // The owner's own Barslip.frf must still hold its original bytes.
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("page 80mm\n[Detail]\ntext {Item}\n"));
    }

    // A demo folder holds a working business: at least 40 live items, three users, ingredient
    // links, at least two main groups and a non-zero sales tax.
    void demoHasABusinessToWorkWith() {
        QTemporaryDir tmp;
        const Result r = admin({QStringLiteral("create"), QStringLiteral("--demo"), tmp.path()});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        QVERIFY(r.output.contains(QStringLiteral("1234")));
        auto db = Database::open(ConnectionString::file(LiveDatabasePath(tmp.path())));
        QVERIFY(db->scalar(QStringLiteral("SELECT count(*) FROM Items WHERE Deleted = false")).toInt() >= 40);
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Pswd")).toInt(), 3);
        QVERIFY(db->scalar(QStringLiteral("SELECT count(*) FROM Association")).toInt() > 0);
        QVERIFY(db->scalar(QStringLiteral("SELECT count(DISTINCT MainGroup) FROM Items")).toInt() >= 2);
        // The billing-only waiter holds exactly the billing rights.
        const QString anna =
            db->scalar(QStringLiteral("SELECT AutoNum FROM Pswd WHERE UserName = 'ANNA'")).toString();
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM FunctionAccess WHERE UserID = ?"), {anna})
                     .toInt(),
                 3);
        QVERIFY(!db->queryOne(QStringLiteral("SELECT * FROM Taxes"))
                     ->money(QStringLiteral("TSalesTax"))
                     .isZero());
    }

    // The copy target's parent "later" does not exist yet, so copy has to create the whole path.
    void copyIntoAFolderNotMadeYetCreatesIt() {
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("shop"));
        QCOMPARE(admin({QStringLiteral("create"), QStringLiteral("--demo"), source}).exitCode, 0);
        const QString target = tmp.filePath(QStringLiteral("later/copy"));
        const Result r = admin({QStringLiteral("copy"), source, target});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        auto db = Database::open(ConnectionString::file(LiveDatabasePath(target)));
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Pswd")).toInt(), 3);
    }

    // Root ignores file permissions, so the test would not fail as expected and is skipped.
    void aLockFileThatCannotBeMadeIsReportedAsSuch() {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("shop"));
        QCOMPARE(admin({QStringLiteral("create"), source}).exitCode, 0);
        const QString target = tmp.filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkpath(target));
        // Owner read and execute without write, so nothing can be created inside the target
        // folder.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const Result r = admin({QStringLiteral("copy"), source, target});
        // Write permission is given back before any check can fail, so that QTemporaryDir can
        // still remove the folder.
        QFile::setPermissions(target,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(r.exitCode, 1);
        // The error must report the real cause, not claim that another program holds the database.
        QVERIFY2(!r.output.contains(QStringLiteral("maintained by another program")), qPrintable(r.output));
        QVERIFY2(r.output.contains(QStringLiteral("Permission denied")), qPrintable(r.output));
    }

    // Files that are not this program's database: empty, text, a SQLite header padded with zeros
    // to 4096 bytes (15 + 4081), and 8192 bytes of filler.
    void aForeignDatabaseFileIsNeverWritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("shopping list\nmilk\n");
        QTest::newRow("plain sqlite header") << QByteArray("SQLite format 3") + QByteArray(4081, '\0');
        QTest::newRow("random pages") << QByteArray(8192, 'z');
    }
    // The live database is replaced by the given bytes; copy must fail with exit code 1, leave the
    // bytes exactly as they were and create no -wal file beside it.
    void aForeignDatabaseFileIsNeverWritten() {
        QFETCH(QByteArray, content);
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("shop"));
        QCOMPARE(admin({QStringLiteral("create"), source}).exitCode, 0);
        const QString file = LiveDatabasePath(source);
        QVERIFY(QFile::remove(file));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const Result r = admin({QStringLiteral("copy"), source, tmp.filePath(QStringLiteral("copy"))});
        QCOMPARE(r.exitCode, 1);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-wal")));
        // Our one message names the file and the way out; nothing of the library's own log.
        QCOMPARE(r.output.trimmed().count(QLatin1Char('\n')), 0);
        QVERIFY2(r.output.contains(file), qPrintable(r.output));
        QVERIFY2(r.output.contains(QStringLiteral("Backup")), qPrintable(r.output));
    }

    // Exit code 2 is expected for usage errors and 1 for refused requests; DIR and EXISTING are
    // placeholders that the test replaces with real paths.
    void badInputChangesNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"create", "--colour", "DIR"} << 2 << "Unknown option --colour";
        QTest::newRow("unknown command") << QStringList{"explode"} << 2 << "Unknown command explode";
        QTest::newRow("no folder") << QStringList{"create"} << 2 << "needs the folder";
        QTest::newRow("owner id with zero")
            << QStringList{"create", "--owner-id", "0968", "DIR"} << 1 << "must not start with 0";
        QTest::newRow("owner name with quote")
            << QStringList{"create", "--owner", "O'Neil", "DIR"} << 1 << "\"'\"";
        QTest::newRow("existing database")
            << QStringList{"create", "EXISTING"} << 1 << "already holds a database";
        // /proc does not accept new folders, so creating one there must fail.
        QTest::newRow("unwritable folder")
            << QStringList{"create", "/proc/vantorel-test"} << 1 << "Cannot create the folder";
    }
    // A demo folder is made and hashed first; after the bad command no database may exist under
    // "new", and the existing folder's hash must be unchanged.
    void badInputChangesNothing() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        const QString existing = tmp.filePath(QStringLiteral("existing"));
        QCOMPARE(admin({QStringLiteral("create"), QStringLiteral("--demo"), existing}).exitCode, 0);
        const QByteArray before = treeHash(existing);
        for (QString& a : args) {
            if (a == QLatin1String("DIR"))
                a = tmp.filePath(QStringLiteral("new"));
            else if (a == QLatin1String("EXISTING"))
                a = existing;
        }
        const Result r = admin(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.output.contains(message), qPrintable(r.output));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("new/Vantorel.vtd"))));
        QCOMPARE(treeHash(existing), before);
    }
};

QTEST_GUILESS_MAIN(TestAdmin)
#include "test_admin.moc"
