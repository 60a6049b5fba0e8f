/*
 * Moves bills settled before 1 January 06:00 of the current year out of the live database into an
 * archive database file, and settles splits that were cut off. SplitIntoArchive first backs up the
 * whole database. It then copies it to a ".partial" file, trims that copy to the moving bills,
 * compacts and syncs it and reads its figures back. Next it deletes exactly those bills from the
 * live database in one unit of work that also records a marker event, and only then renames the
 * archive to its final name. RecoverInterruptedSplit decides a leftover ".partial" file by that
 * marker event, or by whether the archive's first bill is still live.
 */
#include "maintenance/ArchiveSplit.h"

#include "data/Clock.h"
#include "data/Compaction.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DatabaseCopy.h"
#include "data/DatabaseError.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "maintenance/DatabaseFiles.h"
#include "maintenance/MaintenanceTexts.h"
#include "print/DataFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vantorel {

namespace {

// Name suffix of an archive still being built; a file carrying it is unfinished and is settled by
// RecoverInterruptedSplit.
const QString PartialSuffix = QStringLiteral(".partial");
// Bill numbers per IN (...) list, so each statement's parameter list stays bounded.
constexpr int Batch = 400;

// Clears archivePath so that connection strings and checks built from the copy address the live
// database rather than an opened archive.
ProgramState liveState(const ProgramState& state) {
    ProgramState live = state;
    live.archivePath.clear();
    return live;
}

// A run in any month of a year gives 06:00 on the first day of that same year, so bills from late
// on New Year's night still count to the old year.
QDateTime splitMoment(const Clock& clock) {
    return QDateTime(QDate(clock.now().date().year(), 1, 1), QTime(6, 0));
}

// A bill that moves: settled (or void) before the split moment, with no line and no void record after it.
QString archivedCondition() {
    // Five placeholders, filled in order by conditionParams: the pay mode to exclude, then the
    // moment for BillDate, InDate, the lines' OrderDate and the VoidDate.
    return QStringLiteral(
        "a.PayMode <> ? AND a.BillDate <= ? AND a.InDate <= ? AND NOT EXISTS (SELECT 1 FROM "
        "BillB l WHERE l.BillBBillA = a.BillABillA AND l.OrderDate > ?) AND NOT EXISTS "
        "(SELECT 1 FROM VoidBill v WHERE v.VoidBillA = a.BillABillA AND v.VoidDate > ?)");
}
// "Pend" keeps pending bills out; the moment j is repeated for the four date comparisons of
// archivedCondition.
QVariantList conditionParams(const QDateTime& j) {
    return {QStringLiteral("Pend"), j, j, j, j};
}

// Comma-separated placeholders, e.g. n = 3 gives "?, ?, ?".
QString marks(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Removes a database file and its -wal, -shm, -journal and "x" side files; a missing file just
// makes QFile::remove return false.
void removeFileAndSides(const QString& path) {
    for (const QString& s : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                             QStringLiteral("-journal"), QStringLiteral("x")})
        QFile::remove(path + s);
}

// Flushes a file (opened read-write) or a directory (opened read-only) with fsync; syncing the
// directory makes a new entry or a rename durable. False when the open or the fsync fails.
bool syncFile(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Bill and line counts and totals; the split goes ahead only when all four read back from the
// archive equal what the live delete removes.
struct Figures {
    qint64 bills = 0, billTotal = 0, lines = 0, lineTotal = 0;
    bool operator==(const Figures&) const = default;
};

// Null, as SUM over no rows gives, counts as 0; other values go through their text to a 64-bit
// integer.
qint64 number(const QVariant& v) {
    return v.isNull() ? 0 : v.toString().toLongLong();
}

// The archive's own figures, read back from the file.
Figures archiveFigures(Database& db) {
    Figures f;
    // Aggregates without GROUP BY always return one row, which the dereferences below rely on.
    const auto b = db.queryOne(QStringLiteral("SELECT COUNT(*) AS n, SUM(NetPayment) AS s FROM BillA"));
    f.bills = number(b->value(QStringLiteral("n")));
    f.billTotal = number(b->value(QStringLiteral("s")));
    const auto l = db.queryOne(QStringLiteral("SELECT COUNT(*) AS n, SUM(SumItem) AS s FROM BillB"));
    f.lines = number(l->value(QStringLiteral("n")));
    f.lineTotal = number(l->value(QStringLiteral("s")));
    return f;
}

// The where text is spliced into the statement and params fill its placeholders; numbers come back
// sorted.
QStringList billNumbers(Database& db, const QString& where, const QVariantList& params) {
    QStringList numbers;
    for (const Row& r : db.query(
             QStringLiteral("SELECT a.BillABillA FROM BillA a WHERE %1 ORDER BY a.BillABillA").arg(where),
             params))
        numbers << r.text(QStringLiteral("BillABillA"));
    return numbers;
}

// The marker is written in the same unit of work as the live delete, so finding it proves that
// delete was committed.
bool markerRecorded(Database& live, const QString& fileName) {
    return live
        .queryOne(
            QStringLiteral("SELECT 1 FROM Events WHERE %1 = ? LIMIT 1").arg(SqlName(QStringLiteral("Event"))),
            {MaintenanceText::ArchiveSplitEvent(fileName)})
        .has_value();
}

// Whether the live database already gave up the bills of an archive left under its temporary name.
bool splitCommitted(Database& live, const QString& partialPath, const QString& fileName) {
    if (markerRecorded(live, fileName))
        return true;
    // Without the marker, the archive's lowest bill number decides: if the live database no longer
    // has it, the delete went through. An empty archive counts as not committed.
    try {
        auto archive = Database::open(ConnectionString::file(partialPath));
        const auto first =
            archive->queryOne(QStringLiteral("SELECT BillABillA FROM BillA ORDER BY BillABillA LIMIT 1"));
        if (!first)
            return false;
        return !live.queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE BillABillA = ?"),
                              {first->text(QStringLiteral("BillABillA"))});
    } catch (const DatabaseError&) {
        return false; // never completed: the live delete only follows a complete, verified archive
    }
}

} // namespace

// Uses an existing Backup/Archive folder found in the data folder, else BackupFolder plus
// "Archive", and returns it with a trailing slash.
QString ArchiveFolder(const QString& dataFolder) {
    const QString found = FindInDataFolder(dataFolder, QStringLiteral("Backup/Archive"));
    const QString folder = found.isEmpty() ? BackupFolder(dataFolder) + QStringLiteral("Archive") : found;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

// The bill date as yyMMdd, a dash, then the split year's last two digits padded to two, so year
// 2005 gives "05" followed by "0101.vtd".
QString ArchiveFileName(const QDate& firstBill, int splitYear) {
    return firstBill.toString(QStringLiteral("yyMMdd")) + QLatin1Char('-') +
           QStringLiteral("%1").arg(splitYear % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("0101.vtd");
}

// Nothing when no archive folder exists; none is created here. ".partial" files end otherwise and
// are left out.
QStringList ListArchiveFiles(const QString& dataFolder) {
    QStringList names;
    const QString found = FindInDataFolder(dataFolder, QStringLiteral("Backup/Archive"));
    if (found.isEmpty())
        return names;
    for (const QFileInfo& f : QDir(found).entryInfoList(QDir::Files, QDir::Name)) {
        const QString n = f.fileName();
        if (n.size() > 6 && n.at(6) == QLatin1Char('-') &&
            n.endsWith(QLatin1String(".vtd"), Qt::CaseInsensitive))
            names << n;
    }
    return names;
}

// Never in January. The year mark is a dash, the two-digit year and "01", compared at the dash
// position 6 of each archive name; a match means this year was already split.
bool ArchiveSplitOffered(const ProgramState& state, const Clock& clock) {
    const QDateTime now = clock.now();
    if (now.date().month() == 1)
        return false;
    const QString yearMark = QLatin1Char('-') + now.toString(QStringLiteral("yy")) + QStringLiteral("01");
    for (const QString& n : ListArchiveFiles(state.dataFolder))
        if (n.mid(6, yearMark.size()) == yearMark)
            return false;
    const QFileInfo live(LiveDatabasePath(state.dataFolder));
    if (BuildConnectionString(liveState(state)).engine != ConnectionString::Engine::SqlCipher)
        return true; // a server's size is not a file's: once a year, after January
    // For a file database, either a size over 10,000,000 bytes or a last write over 180 days ago
    // is enough.
    return live.size() > 10000000 || live.lastModified().daysTo(now) > 180;
}

// First and last InDate stay invalid when BillA is empty; the size is that of the live file in
// KiB.
ArchiveStatistics ReadArchiveStatistics(Database& db, const ProgramState& state) {
    ArchiveStatistics s;
    s.sizeKb = QFileInfo(LiveDatabasePath(state.dataFolder)).size() / 1024;
    const auto r =
        db.queryOne(QStringLiteral("SELECT MIN(InDate) AS f, MAX(InDate) AS l, COUNT(*) AS n FROM BillA"));
    s.bills = number(r->value(QStringLiteral("n")));
    if (s.bills > 0) {
        s.firstBill = r->dateTime(QStringLiteral("f"));
        s.lastBill = r->dateTime(QStringLiteral("l"));
    }
    s.lines = number(db.scalar(QStringLiteral("SELECT COUNT(*) FROM BillB")));
    return s;
}

// A committed archive loses the stale files named after it with an extra "x", takes its final name
// and the folder is synced. An uncommitted one is deleted with its side files. The ".lock" file
// goes in both cases, and the name counts as handled even if the rename failed.
QStringList RecoverInterruptedSplit(const ProgramState& state) {
    QStringList handled;
    const QString found = FindInDataFolder(state.dataFolder, QStringLiteral("Backup/Archive"));
    if (found.isEmpty())
        return handled;
    const QFileInfoList partials =
        QDir(found).entryInfoList({QStringLiteral("*") + PartialSuffix}, QDir::Files, QDir::Name);
    if (partials.isEmpty())
        return handled;
    // The live database is opened only when some ".partial" file exists.
    auto live = Database::open(BuildConnectionString(liveState(state)));
    for (const QFileInfo& p : partials) {
        const QString name = p.fileName().chopped(PartialSuffix.size());
        const QString finalPath = QDir(found).filePath(name);
        if (splitCommitted(*live, p.filePath(), name)) {
            removeFileAndSides(p.filePath() + QStringLiteral("x"));
            if (std::rename(QFile::encodeName(p.filePath()).constData(),
                            QFile::encodeName(finalPath).constData()) == 0)
                syncFile(found, true);
        } else {
            removeFileAndSides(p.filePath());
        }
        QFile::remove(p.filePath() + QStringLiteral(".lock"));
        handled << name;
    }
    return handled;
}

ArchiveSplitResult SplitIntoArchive(const ProgramState& state, const Clock& clock,
                                    const std::function<void(const QString&)>& progress) {
    const auto say = [&progress](const QString& s) {
        if (progress)
            progress(s);
    };
    const ProgramState live = liveState(state);
    const ConnectionString liveWhere = BuildConnectionString(live);
    const QDateTime j = splitMoment(clock);
    const QString folder = ArchiveFolder(state.dataFolder);
    // A leftover archive of an earlier run is finished or removed before a new one is built under
    // a possibly equal name.
    RecoverInterruptedSplit(state);
    ArchiveSplitResult result;

    // The whole database as it was, before anything changes.
    say(QStringLiteral("Copying database to the Archive directory..."));
    // A file copy under DatabaseFileName for SqlCipher, a dump otherwise; when it fails, the split
    // stops before anything is changed.
    const QString fullCopy = folder + (liveWhere.engine == ConnectionString::Engine::SqlCipher
                                           ? DatabaseFileName
                                           : QStringLiteral("Vantorel.pgdump"));
    if (BackupDatabase(liveWhere, fullCopy) == BackupResult::Failed)
        throw DatabaseError(
            QStringLiteral("The copy of the database to %1 failed: nothing was split.").arg(fullCopy));

    QStringList keptInLive;
    QDate firstBill;
    {
        auto db = Database::open(liveWhere);
        // Counts before the split, the bases of the reduction percentages.
        result.billsBefore = number(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BillA")));
        result.linesBefore = number(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BillB")));
        const auto first = db->queryOne(
            QStringLiteral("SELECT MIN(a.InDate) AS f FROM BillA a WHERE %1").arg(archivedCondition()),
            conditionParams(j));
        // With no moving bill, MIN is null and the split moment's date names the file.
        if (first && !first->isNull(QStringLiteral("f")))
            firstBill = first->dateTime(QStringLiteral("f")).date();
    }
    if (!firstBill.isValid())
        firstBill = j.date();
    result.archiveFile = ArchiveFileName(firstBill, j.date().year());
    const QString finalPath = folder + result.archiveFile;
    const QString partial = finalPath + PartialSuffix;
    // Leftovers under the same temporary name would otherwise mix into the new copy.
    removeFileAndSides(partial);

    // The archive: a copy of everything, then trimmed to the bills that move.
    CopyDatabase(liveWhere, ConnectionString::file(partial));
    Figures archived;
    QStringList archivedBills;
    {
        auto a = Database::open(ConnectionString::file(partial));
        UnitOfWork work(*a);
        // Everything but the moving bills stays: a bill the condition cannot decide on stays too.
        const QStringList moving = billNumbers(*a, archivedCondition(), conditionParams(j));
        const QSet<QString> movingSet(moving.begin(), moving.end());
        // "1 = 1" selects every bill; all those outside the moving set are kept live and so
        // trimmed from the archive.
        for (const QString& n : billNumbers(*a, QStringLiteral("1 = 1"), {}))
            if (!movingSet.contains(n))
                keptInLive << n;
        say(QStringLiteral("Trimming Bills in the archive Database..."));
        // In batches of 400, removes the kept bills' void records, lines and bills, counting the
        // lines and bills removed.
        for (qsizetype i = 0; i < keptInLive.size(); i += Batch) {
            const QStringList part = keptInLive.mid(i, Batch);
            const QVariantList params(part.begin(), part.end());
            a->exec(QStringLiteral("DELETE FROM VoidBill WHERE VoidBillA IN (%1)").arg(marks(part.size())),
                    params);
            result.archiveLinesRemoved += a->exec(
                QStringLiteral("DELETE FROM BillB WHERE BillBBillA IN (%1)").arg(marks(part.size())), params);
            result.archiveBillsRemoved += a->exec(
                QStringLiteral("DELETE FROM BillA WHERE BillABillA IN (%1)").arg(marks(part.size())), params);
        }
        // What is left after the moment belongs to no moving bill.
        result.archiveLinesRemoved += a->exec(QStringLiteral("DELETE FROM BillB WHERE OrderDate > ?"), {j});
        // Void records after the moment go too; Events and TimeInTimeOut are not carried into the
        // archive.
        a->exec(QStringLiteral("DELETE FROM VoidBill WHERE VoidDate > ?"), {j});
        a->exec(QStringLiteral("DELETE FROM Events"));
        a->exec(QStringLiteral("DELETE FROM TimeInTimeOut"));
        // Bills never printed carry their line totals, so that the archive's reports need no live rows.
        a->exec(QStringLiteral(
                    "UPDATE BillA SET ItemsPaymentB = COALESCE((SELECT SUM(l.ItemsPayment) FROM BillB l "
                    "WHERE l.BillBBillA = BillA.BillABillA), 0), ItemDiscB = COALESCE((SELECT "
                    "SUM(l.SumItem - l.ItemsPayment) FROM BillB l WHERE l.BillBBillA = "
                    "BillA.BillABillA), 0) WHERE NetPayment = ?"),
                {QVariant::fromValue(Money())});
        work.commit();
    }
    say(QStringLiteral("Compressing the archive Database..."));
    // A failed compaction is only a warning; the split continues.
    if (!CompactDatabaseFile(partial))
        result.warnings << QStringLiteral("The archive could not be compacted.");
    // File first, then folder, so the archive's content and its entry are on disk before any live
    // row is deleted.
    if (!syncFile(partial, false) || !syncFile(folder, true))
        throw DatabaseError(QStringLiteral("The archive %1 could not be written to the disk.").arg(partial));
    {
        // Read back from the disk: these figures are what the live database must give up, no more.
        auto a = Database::open(ConnectionString::file(partial));
        // Read back after the sync, through a fresh connection.
        archived = archiveFigures(*a);
        for (const Row& r : a->query(QStringLiteral("SELECT BillABillA FROM BillA ORDER BY BillABillA")))
            archivedBills << r.text(QStringLiteral("BillABillA"));
    }
    result.billsArchived = archived.bills;
    result.linesArchived = archived.lines;

    say(QStringLiteral("Trimming Bills in the current Database..."));
    // Any failure inside this block removes the ".partial" archive and rethrows before the unit of
    // work is committed.
    try {
        auto db = Database::open(liveWhere);
        UnitOfWork work(*db);
        Figures removed;
        // Appended after the bill numbers, matching the placeholder order: the IN list first, then
        // the condition.
        QVariantList cond = conditionParams(j);
        for (qsizetype i = 0; i < archivedBills.size(); i += Batch) {
            const QStringList part = archivedBills.mid(i, Batch);
            const QVariantList params(part.begin(), part.end());
            const QString in = marks(part.size());
            // Only archived bills that still meet the condition count, so a bill that gained a
            // line or void record since the copy makes the figures differ.
            const auto b = db->queryOne(
                QStringLiteral(
                    "SELECT COUNT(*) AS n, SUM(a.NetPayment) AS s FROM BillA a WHERE a.BillABillA IN "
                    "(%1) AND %2")
                    .arg(in, archivedCondition()),
                params + cond);
            removed.bills += number(b->value(QStringLiteral("n")));
            removed.billTotal += number(b->value(QStringLiteral("s")));
            const auto l = db->queryOne(
                QStringLiteral("SELECT COUNT(*) AS n, SUM(SumItem) AS s FROM BillB WHERE BillBBillA IN (%1)")
                    .arg(in),
                params);
            removed.lines += number(l->value(QStringLiteral("n")));
            removed.lineTotal += number(l->value(QStringLiteral("s")));
            // Deleted before the comparison; a mismatch throws before the commit.
            db->exec(QStringLiteral("DELETE FROM BillA WHERE BillABillA IN (%1)").arg(in), params);
            db->exec(QStringLiteral("DELETE FROM BillB WHERE BillBBillA IN (%1)").arg(in), params);
            db->exec(QStringLiteral("DELETE FROM VoidBill WHERE VoidBillA IN (%1)").arg(in), params);
        }
        // Lines and void records of no bill at all move by their own date, as the archive kept them.
        const auto orphans = db->queryOne(
            QStringLiteral(
                "SELECT COUNT(*) AS n, SUM(SumItem) AS s FROM BillB WHERE OrderDate <= ? AND NOT EXISTS "
                "(SELECT 1 FROM BillA a WHERE a.BillABillA = BillB.BillBBillA)"),
            {j});
        // Lines of no bill dated up to the moment were kept in the archive, so they count here as
        // well.
        removed.lines += number(orphans->value(QStringLiteral("n")));
        removed.lineTotal += number(orphans->value(QStringLiteral("s")));
        // E.g. 1200 bills archived but 1199 removable throws "bills 1200/1199" and nothing is
        // committed.
        if (!(removed == archived))
            throw DatabaseError(
                QStringLiteral("The archive does not match the database (bills %1/%2, lines %3/%4): "
                               "nothing was removed.")
                    .arg(archived.bills)
                    .arg(removed.bills)
                    .arg(archived.lines)
                    .arg(removed.lines));
        db->exec(QStringLiteral(
                     "DELETE FROM BillB WHERE OrderDate <= ? AND NOT EXISTS (SELECT 1 FROM BillA a WHERE "
                     "a.BillABillA = BillB.BillBBillA)"),
                 {j});
        db->exec(
            QStringLiteral("DELETE FROM VoidBill WHERE VoidDate <= ? AND NOT EXISTS (SELECT 1 FROM BillA a "
                           "WHERE a.BillABillA = VoidBill.VoidBillA)"),
            {j});
        // The marker event goes into the same unit of work, which is how RecoverInterruptedSplit
        // recognises a committed split.
        RecordEvent(*db, state, clock, MaintenanceText::ArchiveSplitEvent(result.archiveFile),
                    result.archiveFile);
        work.commit();
    } catch (...) {
        removeFileAndSides(partial);
        throw;
    }
    // The live database has given the bills up: the archive takes its name.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(finalPath).constData()) != 0)
        throw DatabaseError(
            QStringLiteral("The archive could not be named %1; it is kept as %2 and will be named at "
                           "the next start.")
                .arg(finalPath, partial));
    // Owner read and write only.
    QFile::setPermissions(finalPath, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(partial + QStringLiteral(".lock"));
    syncFile(folder, true);
    // Integer percent, truncated: 250 of 1000 bills gives 25; with no bills before, 0.
    result.billsReduction = result.billsBefore > 0 ? int(result.billsArchived * 100 / result.billsBefore) : 0;
    result.linesReduction = result.linesBefore > 0 ? int(result.linesArchived * 100 / result.linesBefore) : 0;

    say(QStringLiteral("Compressing the current Database..."));
    // Compaction and backup of the live database after the split only add warnings.
    result.warnings << CompactLiveDatabase(live);
    const QString backup = BackUpLiveDatabase(live);
    if (!backup.isEmpty())
        result.warnings << backup;
    return result;
}

} // namespace vantorel
