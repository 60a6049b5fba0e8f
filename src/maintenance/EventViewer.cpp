/*
 * Loads, deletes and prints the event log and the check-in time sheet. The loaders turn rows into
 * EventEntry and CheckInEntry values, which the delete helpers and the print builders take back.
 * The print builders write those values into ReportB rows through FillAndRead and read them back
 * in the order asked. EventSort keeps the list's sort for the whole program run through one static
 * instance.
 */
#include "maintenance/EventViewer.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"
#include "reports/ScratchWork.h"

#include <algorithm>

namespace vantorel {

namespace {

const QString Pending = QStringLiteral("Pending");

QString col(const char* name) {
    return SqlName(QString::fromLatin1(name));
}

} // namespace

std::vector<EventEntry> LoadEvents(Database& db) {
    std::vector<EventEntry> out;
    for (const Row& r :
         db.query(QStringLiteral("SELECT %1, %2, UserID, BillNumber FROM Events ORDER BY %1 DESC")
                      .arg(col("DateTime"), col("Event"))))
        out.push_back({r.dateTime(QStringLiteral("DateTime")), r.text(QStringLiteral("Event")),
                       r.text(QStringLiteral("UserID")), r.text(QStringLiteral("BillNumber"))});
    return out;
}

std::vector<CheckInEntry> LoadTimeSheet(Database& db) {
    std::vector<CheckInEntry> out;
    for (const Row& r : db.query(
             QStringLiteral("SELECT DateIn, DateOut, UserName FROM TimeInTimeOut ORDER BY DateIn DESC"))) {
        CheckInEntry e;
        e.in = r.dateTime(QStringLiteral("DateIn"));
        const QDateTime checkOut = r.dateTime(QStringLiteral("DateOut"));
        // A check-out that is invalid or holds the empty-date value leaves out unset, so the entry
        // counts as still open.
        if (checkOut.isValid() && !isEmptyDate(checkOut))
            e.out = checkOut;
        e.user = CapitalizeName(r.text(QStringLiteral("UserName")));
        out.push_back(e);
    }
    return out;
}

bool AnyAfterFirstPrintout(const std::vector<EventEntry>& events) {
    return std::any_of(events.begin(), events.end(), [](const EventEntry& e) {
        // Any event text holding "AFP" in exactly that case counts; "afp" does not.
        return e.text.contains(QLatin1String("AFP"), Qt::CaseSensitive);
    });
}

std::optional<QDateTime> DeleteLimit(DeleteChoice choice, const QDate& picked,
                                     const std::optional<QDateTime>& cursor, const QDateTime& now) {
    switch (choice) {
    case DeleteChoice::OlderThanDate:
        // A picked date later than today is clamped to today, so choosing tomorrow cuts at today
        // 00:00 and keeps today's events.
        return QDateTime(std::min(picked, now.date()), QTime(0, 0));
    case DeleteChoice::OlderThanCursor:
        return cursor;
    case DeleteChoice::All:
        // Now plus one day; e.g. 14:00 on the 3rd gives 14:00 on the 4th.
        return now.addDays(1);
    }
    return std::nullopt;
}

int DeleteEventsBefore(Database& db, const QDateTime& limit) {
    UnitOfWork work(db);
    // The comparison is strict, so an event stamped exactly at the limit stays.
    const qint64 n = db.exec(QStringLiteral("DELETE FROM Events WHERE %1 < ?").arg(col("DateTime")), {limit});
    work.commit();
    return static_cast<int>(n);
}

bool DeleteOneEvent(Database& db, const EventEntry& e) {
    // Rows with the same values cannot be told apart: all of them go and all but one come back, in one unit
    // of work, so that exactly one disappears whatever characters the text holds.
    const QString where = QStringLiteral("%1 = ? AND %2 = ? AND UserID = ? AND BillNumber = ?")
                              .arg(col("DateTime"), col("Event"));
    const QVariantList values{e.at, e.text, e.user, e.account};
    UnitOfWork work(db);
    const qint64 found = db.exec(QStringLiteral("DELETE FROM Events WHERE ") + where, values);
    // No row matched: nothing was deleted and the unit of work is not committed.
    if (found == 0)
        return false;
    // Example: three identical rows are found, all three are deleted and two are inserted back,
    // leaving two.
    for (qint64 i = 1; i < found; ++i)
        db.exec(QStringLiteral("INSERT INTO Events (%1, %2, UserID, BillNumber) VALUES (?, ?, ?, ?)")
                    .arg(col("DateTime"), col("Event")),
                values);
    work.commit();
    return true;
}

QString RunningTime(const CheckInEntry& entry, const QDateTime& now) {
    // Negative spans, where check-in lies after check-out, count as zero. Example: in 09:00, out
    // 10:30:15 gives 5415 s, shown as "01:30:15"; 90000 s gives "25:00:00" because hours are not
    // wrapped.
    const qint64 seconds = std::max<qint64>(0, entry.in.secsTo(entry.out.value_or(now)));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int ClearClosedCheckIns(Database& db) {
    UnitOfWork work(db);
    // Open check-ins hold the empty date in DateOut, so only rows with a later, real check-out
    // match.
    const qint64 n = db.exec(QStringLiteral("DELETE FROM TimeInTimeOut WHERE DateOut > ?"), {EmptyDate()});
    work.commit();
    return static_cast<int>(n);
}

void EventSort::click(int clicked) {
    // Example: with column 2 ascending, a click on 2 makes it descending; a click on 3 then sorts
    // column 3 descending.
    if (clicked == column)
        ascending = !ascending;
    else
        column = clicked;
}

EventSort& ProgramRunEventSort() {
    // A function-local static, made on the first call and kept until the program ends, so the sort
    // survives closing and reopening the viewer.
    static EventSort sort;
    return sort;
}

Rows EventPrintRows(Database& db, const ProgramState& state, const Clock& clock,
                    const std::vector<EventEntry>& shown, EventPrintOrder order) {
    return FillAndRead(db, state, clock, QString(), [&](ReportStore& store) {
        for (const EventEntry& e : shown) {
            ReportStore::ReportBRow r;
            // Str1 to Str6 in the query are r.str[0] to r.str[5]. Str6 is "yyyy-MM-dd" so that
            // sorting it as text is chronological.
            r.str[0] = e.at.toString(QStringLiteral("dd/MM"));
            r.str[1] = e.at.toString(QStringLiteral("hh:mm"));
            r.str[2] = e.text;
            r.str[3] = e.user;
            r.str[4] = e.account;
            r.str[5] = e.at.toString(QStringLiteral("yyyy-MM-dd"));
            store.insertReportB(r);
        }
        QString by;
        switch (order) {
        case EventPrintOrder::Date:
            by = QStringLiteral("Str6 DESC, Str2 ASC");
            break;
        case EventPrintOrder::Event:
            by = QStringLiteral("Str3 ASC, Str6 DESC, Str2 ASC");
            break;
        case EventPrintOrder::User:
            by = QStringLiteral("Str4 ASC, Str6 DESC, Str2 ASC");
            break;
        case EventPrintOrder::Account:
            by = QStringLiteral("Str5 DESC, Str6 DESC, Str2 ASC");
            break;
        }
        return db.query(QStringLiteral("SELECT * FROM ReportB ORDER BY ") + by);
    });
}

Rows TimeSheetPrintRows(Database& db, const ProgramState& state, const Clock& clock,
                        const std::vector<CheckInEntry>& shown) {
    return FillAndRead(db, state, clock, QString(), [&](ReportStore& store) {
        int n = 0;
        for (const CheckInEntry& e : shown) {
            ReportStore::ReportBRow r;
            r.str[0] = e.in.toString(QStringLiteral("dd/MM"));
            r.str[1] = e.in.toString(QStringLiteral("hh:mm"));
            r.str[2] = e.out ? e.out->toString(QStringLiteral("dd/MM/yy")) : Pending;
            r.str[3] = e.out ? e.out->toString(QStringLiteral("hh:mm")) : Pending;
            r.str[4] = RunningTime(e, clock.now());
            r.str[5] = e.user;
            // Int1 numbers the rows 0, 1, 2 and so on in the order given, and the query sorts by
            // it to keep the shown order.
            r.int1 = n++;
            store.insertReportB(r);
        }
        return db.query(QStringLiteral("SELECT * FROM ReportB ORDER BY Int1"));
    });
}

} // namespace vantorel
