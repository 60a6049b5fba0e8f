/*
 * Tests finding a data folder by its database file and staging another computer's database so that
 * it replaces the live file at the next start. Staging writes a copy beside the live database, and
 * DatabaseCopyStaged reports it. PlaceStagedDatabase then swaps it in once and keeps the old file
 * under Backup. A source that fails to open as a database, or the live file itself, must leave
 * nothing staged.
 */
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "startup/StagedDatabase.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vantorel;
using Engine = test::TempDataFolder::Engine;

namespace {

// Counts the Items rows in a database file; the two folders differ in this count, so it shows
// which database a path now holds.
int items(const QString& databaseFile) {
    auto db = Database::open(ConnectionString::file(databaseFile));
    return db->scalar(QStringLiteral("SELECT count(*) FROM Items")).toInt();
}

} // namespace

class TestStagedDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty folder and an empty path are not found. An upper-case file name is found and
    // reported as spelled on disk, as a local rather than a network folder.
    void aFolderIsFoundByItsDatabaseWhateverTheCase() {
        QTemporaryDir dir;
        QVERIFY(!CheckLanFolder(dir.path()));
        QFile file(dir.path() + QStringLiteral("/VANTOREL.VTD"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto found = CheckLanFolder(dir.path());
        QVERIFY(found);
        QCOMPARE(found->databaseFile, dir.path() + QStringLiteral("/VANTOREL.VTD"));
        QVERIFY(!found->network);
        QVERIFY(!CheckLanFolder(QString()));
    }

    // The other computer's database is copied beside the live one and takes its place at the next start,
    // the old one kept when asked.
    void aStagedCopyTakesThePlaceOfTheLiveFileAtStart() {
        test::TempDataFolder other(true, Engine::EmbeddedFile);
        test::TempDataFolder here(false, Engine::EmbeddedFile);
        // The counts must differ, or the swap could not be seen.
        const int theirs = items(other.databasePath());
        const int ours = items(here.databasePath());
        QVERIFY(theirs != ours);
        // The last argument asks for the old file to be kept, which the Backup check below depends
        // on.
        StageDatabaseCopy(other.databasePath(), here.path(), true);
        QVERIFY(DatabaseCopyStaged(here.path()));
        QCOMPARE(items(here.databasePath()), ours); // nothing changes while the program runs
        QVERIFY(PlaceStagedDatabase(here.path()));
        QCOMPARE(items(here.databasePath()), theirs);
        QCOMPARE(items(here.path() + QStringLiteral("Backup/Vantorel.vtd")), ours);
        QVERIFY(!DatabaseCopyStaged(here.path()));
        QVERIFY(!PlaceStagedDatabase(here.path())); // once
    }

    void aFailedCopyLeavesNothingStaged() {
        test::TempDataFolder here(false, Engine::EmbeddedFile);
        QTemporaryDir dir;
        QFile notADatabase(dir.path() + QStringLiteral("/Vantorel.vtd"));
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write("This is a shopping list, not a database.");
        notADatabase.close();
        const int ours = items(here.databasePath());
        // Plain text under the database's name must make staging throw DatabaseError and leave
        // neither a staged copy nor any change to the live file.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 StageDatabaseCopy(notADatabase.fileName(), here.path(), false));
        QVERIFY(!DatabaseCopyStaged(here.path()));
        QVERIFY(!PlaceStagedDatabase(here.path()));
        QCOMPARE(items(here.databasePath()), ours);
        // Nor can a computer copy its own database over itself.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, StageDatabaseCopy(here.databasePath(), here.path(), false));
        QCOMPARE(items(here.databasePath()), ours);
    }
};

QTEST_GUILESS_MAIN(TestStagedDatabase)
#include "test_stageddatabase.moc"
