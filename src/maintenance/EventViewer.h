#pragma once

#include "data/Row.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString EventsTemplate = QStringLiteral("PRINT/REPORTS/TF12b.FRF");
inline const QString TimeSheetTemplate = QStringLiteral("PRINT/REPORTS/TF12a.FRF");
inline const QString EventsHelpTemplate = QStringLiteral("PRINT/REPORTS/Events.FRF");

// One recorded event as the viewer lists it.
struct EventEntry {
    QDateTime at;
    QString text, user, account;
    bool operator==(const EventEntry&) const = default;
};

// One check-in: open while it has no check-out.
struct CheckInEntry {
    QDateTime in;
    std::optional<QDateTime> out;
    QString user;
};

// Every event, newest first (by time stamp, then as stored).
std::vector<EventEntry> LoadEvents(Database& db);
// Every check-in, newest first.
std::vector<CheckInEntry> LoadTimeSheet(Database& db);
// An event text that marks a change after the first printout.
bool AnyAfterFirstPrintout(const std::vector<EventEntry>& events);

// Where "Delete" cuts: events earlier than the limit go.
enum class DeleteChoice { OlderThanDate, OlderThanCursor, All };
// Older than a date: that date at 00:00; older than the cursor: the selected event's time (nothing when no
// event is selected); all: a day after now, so that events stamped later today go too.
std::optional<QDateTime> DeleteLimit(DeleteChoice choice, const QDate& picked,
                                     const std::optional<QDateTime>& cursor, const QDateTime& now);
// Deletes every event earlier than the limit; returns how many went.
int DeleteEventsBefore(Database& db, const QDateTime& limit);
// Deletes exactly one row with the event's values; others with the same values stay. False when none is left.
bool DeleteOneEvent(Database& db, const EventEntry& event);

// The running time of a check-in as "hh:mm:ss", hours counted on past a day (25:00:00): to the check-out,
// or to now while it is open.
QString RunningTime(const CheckInEntry& entry, const QDateTime& now);
// "Clear" of the time sheet: the closed check-ins go; open ones (this and other workstations') stay.
int ClearClosedCheckIns(Database& db);

// The event list's sort as the viewer keeps it for the program run: the last column clicked and whether
// it sorts ascending. A click on the same column turns the direction; on another column keeps it.
struct EventSort {
    int column = 0;
    bool ascending = false;
    void click(int clicked);
};
EventSort& ProgramRunEventSort();

// The order of the printed event list.
enum class EventPrintOrder { Date, Event, User, Account };

// The rows of the printed event list (Str1 "dd/MM", Str2 time, Str3 event, Str4 user, Str5 account, Str6
// the date for sorting) in the order asked; the date order is newest day first, each day from its first
// event. Logs nothing: printing the log is no event of its own.
Rows EventPrintRows(Database& db, const ProgramState& state, const Clock& clock,
                    const std::vector<EventEntry>& shown, EventPrintOrder order);
// The rows of the printed time sheet (Str1 "dd/MM" in, Str2 time in, Str3 date out or "Pending", Str4 time
// out or "Pending", Str5 running time, Str6 user), in the order shown.
Rows TimeSheetPrintRows(Database& db, const ProgramState& state, const Clock& clock,
                        const std::vector<CheckInEntry>& shown);

} // namespace vantorel
