#pragma once

#include <QDateTime>

namespace vantorel {
class Database;
}

namespace vantorel::bench {

// The sales reports over the whole generated year, each next to a hand-written aggregate query that
// returns the same figures, on the same database in the same run. Prints one line per report.
void RunReportBench(Database& db, const QString& folder, const QDateTime& lastEvening, int repetitions);

} // namespace vantorel::bench
