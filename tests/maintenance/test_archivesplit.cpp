/*
 * Tests the yearly archive split: a generated trading year, with a few hand-added edge-case bills,
 * is copied into fresh folders, split at a fixed clock and checked against totals taken before the
 * split. checkWhole compares bill sets, sums and counts from the live database and the single
 * archive file, so that every bill lands in exactly one of them with its lines. Other cases cover
 * an empty data folder, which file names count as archives, when the split is offered, and a
 * worker process killed at spread-out moments and then recovered. initTestCase builds the source
 * year once, and each split test works on its own copy of it.
 */
#include "TradingYearGenerator.h"
#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "maintenance/ArchiveSplit.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace vantorel;

namespace {

const QDateTime SplitAt(QDate(2027, 2, 1), QTime(9, 0));

// Snapshot of one database for before/after comparison: the set of bill keys, the NetPayment and
// SumItem sums, and the BillB and VoidBill row counts.
struct Totals {
    QSet<QString> bills;
    qint64 billTotal = 0, lines = 0, lineTotal = 0, voids = 0;
};

// Maps NULL to 0, which SUM returns over an empty table, so an empty side of the split adds
// nothing; other values are converted through their text form.
qint64 number(const QVariant& v) {
    return v.isNull() ? 0 : v.toString().toLongLong();
}

// Reads the same five figures from whichever database it is given, so live, archive and the
// pre-split copy are measured identically.
Totals totalsOf(Database& db) {
    Totals t;
    for (const Row& r : db.query(QStringLiteral("SELECT BillABillA FROM BillA")))
        t.bills.insert(r.text(QStringLiteral("BillABillA")));
    t.billTotal = number(db.scalar(QStringLiteral("SELECT SUM(NetPayment) FROM BillA")));
    t.lines = number(db.scalar(QStringLiteral("SELECT COUNT(*) FROM BillB")));
    t.lineTotal = number(db.scalar(QStringLiteral("SELECT SUM(SumItem) FROM BillB")));
    t.voids = number(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VoidBill")));
    return t;
}

// Gives a path only when exactly one archive file is listed; none or several yield an empty
// string, which checkWhole treats as the unsplit state.
QString archivePath(const QString& dataFolder) {
    const QStringList files = ListArchiveFiles(dataFolder);
    return files.size() == 1 ? ArchiveFolder(dataFolder) + files.front() : QString();
}

// Every bill in exactly one database, and the sums of both equal the sums before.
void checkWhole(const QString& dataFolder, const Totals& before) {
    auto live = Database::open(ConnectionString::file(LiveDatabasePath(dataFolder)));
    const Totals l = totalsOf(*live);
    const QString archive = archivePath(dataFolder);
    // No archive means the old state: the live database alone must still hold every bill and every
    // line, with the same line total.
    if (archive.isEmpty()) {
        QCOMPARE(l.bills, before.bills);
        QCOMPARE(l.lines, before.lines);
        QCOMPARE(l.lineTotal, before.lineTotal);
        return;
    }
    auto a = Database::open(ConnectionString::file(archive));
    const Totals r = totalsOf(*a);
    // Disjoint key sets whose union equals the original set prove each bill is in exactly one of
    // the two databases.
    QVERIFY(!l.bills.intersects(r.bills));
    QCOMPARE(l.bills + r.bills, before.bills);
    QCOMPARE(l.billTotal + r.billTotal, before.billTotal);
    QCOMPARE(l.lines + r.lines, before.lines);
    QCOMPARE(l.lineTotal + r.lineTotal, before.lineTotal);
    QCOMPARE(l.voids + r.voids, before.voids);
    // Each bill's lines are where the bill is.
    QCOMPARE(
        number(a->scalar(QStringLiteral("SELECT COUNT(*) FROM BillB b WHERE NOT EXISTS (SELECT 1 FROM BillA "
                                        "x WHERE x.BillABillA = b.BillBBillA)"))),
        0);
    // The archive must not take any Events rows.
    QCOMPARE(number(a->scalar(QStringLiteral("SELECT COUNT(*) FROM Events"))), 0);
}

// Recursive copy of files and subfolders; QFile::copy does not overwrite, so each target folder is
// expected to be new.
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (f.isDir())
            copyFolder(f.filePath(), to + QLatin1Char('/') + f.fileName());
        else
            QFile::copy(f.filePath(), to + QLatin1Char('/') + f.fileName());
    }
}

} // namespace

class TestArchiveSplit : public QObject {
    Q_OBJECT
    QTemporaryDir m_base;
    QString m_year; // a generated year with the cases added, never split itself
    // Totals of m_year's live database, taken after the edge cases were added; every split or
    // interrupted split is compared against these.
    Totals m_before;

private Q_SLOTS:
    // Generates 2026 with 4 bills of 4 lines per day and 3 bills still open at the end, then adds
    // the edge cases before taking the snapshot.
    void initTestCase() {
        m_year = m_base.path() + QStringLiteral("/year/");
        bench::TradingYearOptions options;
        options.year = 2026;
        options.billsPerDay = 4;
        options.linesPerBill = 4;
        options.openBillsAtEnd = 3;
        bench::GenerateTradingYear(m_year, options);
        auto db = Database::open(ConnectionString::file(LiveDatabasePath(m_year)));
        const QString table = SqlName(QStringLiteral("Table"));
        // Settled on 2 January, but with a line booked on 31 December: it stays whole in the live database.
        db->exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, %1, InDate, BillDate, PayMode, NetPayment) VALUES "
                           "(?, ?, ?, ?, ?, ?)")
                .arg(table),
            {QStringLiteral("26900001"), QStringLiteral("09"), QDateTime(QDate(2026, 12, 31), QTime(22, 0)),
             QDateTime(QDate(2026, 12, 31), QTime(23, 0)), QStringLiteral("Cash"),
             QVariant::fromValue(Money::fromCents(2500))});
        // Two lines for the same bill, one on each side of the year boundary, so the bill cannot
        // be moved without splitting its lines.
        for (const QDateTime& at :
             {QDateTime(QDate(2026, 12, 31), QTime(22, 0)), QDateTime(QDate(2027, 1, 1), QTime(7, 0))})
            db->exec(QStringLiteral("INSERT INTO BillB (BillBBillA, Item, Quantity, SumItem, OrderDate) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("26900001"), QStringLiteral("Beer"), 1.0,
                      QVariant::fromValue(Money::fromCents(1250)), at});
        // An open December bill stays with its lines.
        db->exec(QStringLiteral("INSERT INTO BillA (BillABillA, %1, InDate, PayMode) VALUES (?, ?, ?, ?)")
                     .arg(table),
                 {QStringLiteral("26900002"), QStringLiteral("10"),
                  QDateTime(QDate(2026, 12, 20), QTime(20, 0)), QStringLiteral("Pend")});
        // The open bill's only line, dated in December like the bill itself.
        db->exec(
            QStringLiteral(
                "INSERT INTO BillB (BillBBillA, Item, Quantity, SumItem, OrderDate) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("26900002"), QStringLiteral("Wine"), 2.0,
             QVariant::fromValue(Money::fromCents(900)), QDateTime(QDate(2026, 12, 20), QTime(20, 5))});
        // A bill of last year voided in the split year: its void record (and so the bill) stays live.
        const QString voided =
            db->queryOne(QStringLiteral("SELECT BillABillA FROM BillA WHERE PayMode <> ? ORDER "
                                        "BY BillABillA LIMIT 1"),
                         {QStringLiteral("Pend")})
                ->text(QStringLiteral("BillABillA"));
        // The void is dated 15 January 2027, inside the split year, although the voided bill is
        // the first settled bill by key from the generated year.
        db->exec(QStringLiteral("INSERT INTO VoidBill (VoidBillA, VoidDate, VoidReason) VALUES (?, ?, ?)"),
                 {voided, QDateTime(QDate(2027, 1, 15), QTime(12, 0)), QStringLiteral("late void")});
        // Taken last so the snapshot includes all three edge cases.
        m_before = totalsOf(*db);
        // Guards that the generator produced enough bills for the split to have real work.
        QVERIFY(m_before.bills.size() > 500);
    }

    void splitsAGeneratedYear() {
        const QString folder = m_base.path() + QStringLiteral("/once/");
        copyFolder(m_year, folder);
        ProgramState state;
        state.dataFolder = folder;
        // Same fixed clock as every other split here, so the archive name and the later offer
        // check are predictable.
        const ArchiveSplitResult result = SplitIntoArchive(state, FixedClock(SplitAt));
        // Any warning fails the test, and the warnings are joined into the failure message.
        QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join('\n')));
        QVERIFY(result.archiveFile.endsWith(QLatin1String("-270101.vtd")));
        QCOMPARE(ListArchiveFiles(folder), QStringList{result.archiveFile});
        checkWhole(folder, m_before);
        auto live = Database::open(ConnectionString::file(LiveDatabasePath(folder)));
        // Both hand-added bills must have stayed in the live database.
        for (const char* stays : {"26900001", "26900002"}) {
            QVERIFY2(live->queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE BillABillA = ?"),
                                    {QString::fromLatin1(stays)}),
                     stays);
        }
        // 3 is the two lines of 26900001 plus the one line of 26900002, so no line was separated
        // from its bill.
        QCOMPARE(number(live->scalar(QStringLiteral("SELECT COUNT(*) FROM BillB WHERE BillBBillA IN (?, ?)"),
                                     {QStringLiteral("26900001"), QStringLiteral("26900002")})),
                 3);
        QCOMPARE(number(live->scalar(QStringLiteral("SELECT COUNT(*) FROM VoidBill WHERE VoidReason = ?"),
                                     {QStringLiteral("late void")})),
                 1);
        // The reported bill reduction must be above 90 for this generated year.
        QVERIFY(result.billsReduction > 90);
        // After the split a file named Vantorel.vtd must exist both in the archive folder and
        // under Backup in the data folder.
        QVERIFY(QFile::exists(ArchiveFolder(folder) + QStringLiteral("Vantorel.vtd")));
        QVERIFY(QFile::exists(folder + QStringLiteral("Backup/Vantorel.vtd")));
        // The split of this year is done: the next month does not offer it again.
        QVERIFY(!ArchiveSplitOffered(state, FixedClock(SplitAt.addMonths(1))));
    }

    // A fresh data folder with no bills reports zero for every count checked here.
    void noBillsReducesByNothing() {
        test::TempDataFolder folder(false, test::TempDataFolder::Engine::AsConfigured);
        ProgramState state;
        state.dataFolder = folder.path();
        const ArchiveSplitResult result = SplitIntoArchive(state, FixedClock(SplitAt));
        QCOMPARE(result.billsReduction, 0);
        QCOMPARE(result.linesReduction, 0);
        QCOMPARE(result.billsArchived, 0);
    }

    // Empty files are created under several names; only the two with six digits, a dash, six
    // digits and a .vtd extension in either letter case are expected back, the older one first.
    void listsOnlyArchiveNames() {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString archive = ArchiveFolder(folder);
        for (const char* name : {"250102-260101.vtd", "Vantorel.vtd", "2501020260101.vtd",
                                 "250102-260101.txt", "250102-270101.vtd.partial", "240301-250101.VTD"})
            QFile(archive + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        QCOMPARE(ListArchiveFiles(folder), (QStringList{"240301-250101.VTD", "250102-260101.vtd"}));
    }

    // The 12 000 000 and 4 000 byte sizes lie on either side of the size test; January is too
    // early; an archive ending 270101 blocks the 2027 offer, one ending 260101 does not.
    void offeredOncePerYear_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("offered");
        QTest::newRow("large in February") << QDate(2027, 2, 1) << qint64(12'000'000) << QString() << true;
        QTest::newRow("large in January") << QDate(2027, 1, 3) << qint64(12'000'000) << QString() << false;
        QTest::newRow("small and recent") << QDate(2027, 2, 1) << qint64(4'000) << QString() << false;
        QTest::newRow("this year's archive exists")
            << QDate(2027, 3, 1) << qint64(12'000'000) << QStringLiteral("260102-270101.vtd") << false;
        QTest::newRow("last year's archive only")
            << QDate(2027, 3, 1) << qint64(12'000'000) << QStringLiteral("250102-260101.vtd") << true;
    }
    void offeredOncePerYear() {
        QFETCH(QDate, today);
        QFETCH(qint64, size);
        QFETCH(QString, existing);
        QFETCH(bool, offered);
        // The embedded file engine keeps the database in one file, so its size can be set
        // directly.
        test::TempDataFolder folder(false, test::TempDataFolder::Engine::EmbeddedFile);
        QFile live(folder.databasePath());
        QVERIFY(live.open(QIODevice::ReadWrite));
        // The file is only grown, never shrunk, so a template larger than the row's size keeps its
        // own size.
        if (size > live.size())
            live.resize(size); // only the size is looked at
        live.close();
        // An empty placeholder is enough, since only its name is checked.
        if (!existing.isEmpty())
            QFile(ArchiveFolder(folder.path()) + existing).open(QIODevice::WriteOnly);
        ProgramState state;
        state.dataFolder = folder.path();
        QCOMPARE(ArchiveSplitOffered(state, FixedClock(QDateTime(today, QTime(9, 0)))), offered);
    }

    // Cut off by kill -9 at any moment, the split leaves the old state or the new one, never a mix.
    void killedAtAnyMomentLeavesOldOrNew() {
        // A first uninterrupted run is timed so the later kill moments can be spread over the real
        // length of a split.
        QElapsedTimer timer;
        const QString timed = m_base.path() + QStringLiteral("/timed/");
        copyFolder(m_year, timed);
        timer.start();
        QProcess full;
        // The worker program takes the folder and the ISO split time and must print done on
        // success.
        full.start(QStringLiteral(SPLIT_WORKER_EXE), {timed, SplitAt.toString(Qt::ISODate)});
        QVERIFY(full.waitForFinished(120000));
        QCOMPARE(full.readAllStandardOutput().trimmed(), QByteArray("done"));
        const qint64 duration = timer.elapsed();
        int oldStates = 0, newStates = 0;
        for (int run = 0; run < 20; ++run) {
            // Run r waits duration * r / 18: run 0 kills at once, run 18 at the full measured
            // length, run 19 a little after it.
            const QString folder = m_base.path() + QStringLiteral("/kill%1/").arg(run);
            copyFolder(m_year, folder);
            QProcess worker;
            worker.start(QStringLiteral(SPLIT_WORKER_EXE), {folder, SplitAt.toString(Qt::ISODate)});
            QVERIFY(worker.waitForStarted());
            // Spread over the whole run, a little past its end too.
            QTest::qWait(int(duration * run / 18));
            // A finished worker has no id any more: 0 would signal the whole process group.
            if (const qint64 pid = worker.processId(); pid > 0 && worker.state() != QProcess::NotRunning)
                ::kill(pid_t(pid), SIGKILL);
            // Waits for the worker to end, whether killed or finished on its own.
            worker.waitForFinished();
            ProgramState state;
            state.dataFolder = folder;
            // Recovery must leave no .partial file and a database pair that passes checkWhole
            // against the original totals.
            RecoverInterruptedSplit(state);
            QVERIFY(
                QDir(ArchiveFolder(folder)).entryList({QStringLiteral("*.partial")}, QDir::Files).isEmpty());
            checkWhole(folder, m_before);
            // Stops at the first broken run so its folder is kept for inspection.
            if (QTest::currentTestFailed())
                return;
            (archivePath(folder).isEmpty() ? oldStates : newStates)++;
            // Each run's copy is removed before the next to keep disk use bounded.
            QDir(folder).removeRecursively();
        }
        qInfo("old state %d times, new state %d times", oldStates, newStates);
        // Both outcomes must occur, showing the kills landed both before and after the split took
        // effect.
        QVERIFY(oldStates > 0);
        QVERIFY(newStates > 0);
    }
};

QTEST_GUILESS_MAIN(TestArchiveSplit)
#include "test_archivesplit.moc"
