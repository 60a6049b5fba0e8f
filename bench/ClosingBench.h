#pragma once

namespace vantorel {
class Database;
struct ProgramState;
} // namespace vantorel

namespace vantorel::bench {

// The daily closing of the year's busiest business day: the day summary, the consumption of every item sold
// that day booked against stock, and the daily report's rows, timed next to hand-written aggregates of the
// same figures. Prints the time against the 1 s target.
void RunClosingBench(Database& db, const ProgramState& state, int repetitions);

} // namespace vantorel::bench
