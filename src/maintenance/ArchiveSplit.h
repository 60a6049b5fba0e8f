#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// The archive folder of a data folder ("Backup/Archive/"), made when missing.
QString ArchiveFolder(const QString& dataFolder);

// "yymmdd-yy0101.vtd": the first archived bill's date and the first day of the split year.
QString ArchiveFileName(const QDate& firstBill, int splitYear);

// The archives a user can open: the ".vtd" files of the archive folder whose 7th character is "-".
QStringList ListArchiveFiles(const QString& dataFolder);

// The first check-in of a new month offers the split when the live database is large (over 10,000,000
// bytes) or was last written more than 180 days ago, the month is not January and no archive of this year
// exists yet.
bool ArchiveSplitOffered(const ProgramState& state, const Clock& clock);

// What the split screen shows before it runs.
struct ArchiveStatistics {
    qint64 sizeKb = 0;
    QDateTime firstBill, lastBill;
    qint64 bills = 0, lines = 0;
};
ArchiveStatistics ReadArchiveStatistics(Database& db, const ProgramState& state);

struct ArchiveSplitResult {
    QString archiveFile; // file name inside the archive folder; empty when nothing was archived
    qint64 billsBefore = 0, linesBefore = 0;
    qint64 billsArchived = 0, linesArchived = 0;
    int billsReduction = 0; // percent of the live bills moved
    int linesReduction = 0;
    qint64 archiveBillsRemoved = 0, archiveLinesRemoved = 0;
    QStringList warnings; // compaction or backup failures: the split itself is done
};

// Moves the bills closed before 1 January 06:00 of this year into a new archive database, each bill whole
// with its lines and void records; a bill still open, or with a line or a void record after that moment,
// stays whole in the live database. The archive is written under a temporary name, synced, read back and
// compared before anything is deleted from the live database; the delete and its event are one unit of
// work, and only then does the archive get its name. A split cut off at any moment leaves, after
// RecoverInterruptedSplit, either the old state or the new one. Every connection to the live file must be
// closed. Throws DatabaseError when the split could not be done; then nothing changed.
ArchiveSplitResult SplitIntoArchive(const ProgramState& state, const Clock& clock,
                                    const std::function<void(const QString& step)>& progress = {});

// Finishes or undoes a split that was cut off: an archive still under its temporary name gets its name when
// the live database no longer holds its bills, and is removed otherwise. Returns the files handled.
QStringList RecoverInterruptedSplit(const ProgramState& state);

} // namespace vantorel
