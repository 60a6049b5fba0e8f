#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// The bill numbers of this year (by the number's two-digit year, not the opening date) that are missing
// between the stored ones. A sequence that starts again at 000001 starts the expectation again.
struct MissingBills {
    QStringList numbers;
    int billCount = 0; // this year's bills
};
MissingBills FindMissingBills(Database& db, const Clock& clock);

// Events and time-sheet rows more than 31 days old are deleted (exactly 31 days old stay). Returns the
// number of rows deleted.
int PruneOldRecords(Database& db, const Clock& clock);

// The month's close of the counters, in one unit of work so that two runs (or two workstations) cannot
// roll twice: when the stored month is not this month, every user's sales and incentive of this month
// become last month's and this month starts at 0; otherwise the run is a manual one and is logged. The
// stored month and year become this month's. Returns true when the counters were rolled.
bool RollMonthlyCounters(Database& db, const ProgramState& state, const Clock& clock);

// The setup gaps the maintenance lists ("ENTER MENU ITEMS!", prices, costs, speed codes, groups), followed
// by the tax, card and user lines when there is any gap.
QStringList SetupCheckLines(Database& db);

// Units sold on this year's lines (100 when there are none).
double ItemsSoldThisYear(Database& db, const Clock& clock);

// The eight steps of the system maintenance, in order: backup copy, setup check, compaction, a split cut off
// earlier finished or undone, pruning and the month's counters, missing bill numbers, units sold, done.
// Every connection of the caller must be closed. A failed backup or compaction is in `failures` (and in the
// event log); the steps go on.
struct MaintenanceRun {
    QStringList failures;
    QStringList setupLines;
    MissingBills missing;
    double itemsSold = 100;
    bool rolled = false;
    qint64 databaseBytes = 0; // the live file's size (0 on a server)
};
inline constexpr int MaintenanceSteps = 8;
QString MaintenanceStepName(int step); // 1 to 8
MaintenanceRun RunMaintenanceSteps(const ProgramState& state, const Clock& clock,
                                   const std::function<void(int step)>& stepStarted = {});

} // namespace vantorel
