/*
 * Tests the event log and time sheet maintenance functions against a temporary database: loading
 * and ordering events, computing and applying delete limits, deleting one of several equal events,
 * showing running shift times, clearing finished check-ins, column sort state and building print
 * rows. The Log fixture opens a fresh data folder, empties Events and TimeInTimeOut, fixes the
 * clock at 14 March 2026 21:30 and offers helpers that insert rows from plain text.
 */
#include "../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "maintenance/EventViewer.h"
#include "reports/ReportStore.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// Fixture shared by every test; members are initialised in declaration order, so the folder exists
// before db is opened from it.
struct Log {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30))};

    Log() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
        // Empties both tables so each test sees only the rows it inserts itself.
        db->exec(QStringLiteral("DELETE FROM Events"));
        db->exec(QStringLiteral("DELETE FROM TimeInTimeOut"));
    }
    // Inserts one event with text stamps; the account goes into BillNumber and defaults to empty,
    // the user to Maria.
    void event(const char* at, const char* text, const char* user = "Maria", const char* account = "") {
        test::InsertRow(*db, QStringLiteral("Events"),
                        {{QStringLiteral("DateTime"), QString::fromLatin1(at)},
                         {QStringLiteral("Event"), QString::fromUtf8(text)},
                         {QStringLiteral("UserID"), QString::fromLatin1(user)},
                         {QStringLiteral("BillNumber"), QString::fromLatin1(account)}});
    }
    // An empty out string is stored as 1899-12-30 00:00, the value these tests use for a shift
    // still checked in.
    void checkIn(const char* in, const char* out, const char* user) {
        QVariantMap row{{QStringLiteral("DateIn"), QString::fromLatin1(in)},
                        {QStringLiteral("UserName"), QString::fromLatin1(user)}};
        row.insert(QStringLiteral("DateOut"),
                   *out ? QString::fromLatin1(out) : QStringLiteral("1899-12-30 00:00"));
        test::InsertRow(*db, QStringLiteral("TimeInTimeOut"), row);
    }
    // Returns event texts in the order LoadEvents gives them, which the tests compare against
    // expected lists.
    QStringList texts() {
        QStringList out;
        for (const EventEntry& e : LoadEvents(*db))
            out << e.text;
        return out;
    }
};

} // namespace

class TestEventViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Newest first by the time stamp: "09/03" comes after "10/02" as text, but not in time.
    void eventsComeNewestFirstByTime() {
        Log l;
        l.event("2026-02-10 10:00", "February");
        l.event("2026-03-09 10:00", "March");
        l.event("2025-12-31 23:59", "Last year");
        QCOMPARE(l.texts(), (QStringList{QStringLiteral("March"), QStringLiteral("February"),
                                         QStringLiteral("Last year")}));
        // Becomes true only once an event with AFP in its text is present.
        QVERIFY(!AnyAfterFirstPrintout(LoadEvents(*l.db)));
        l.event("2026-03-10 10:00", "Billing - Item deleted AFP");
        QVERIFY(AnyAfterFirstPrintout(LoadEvents(*l.db)));
    }

    // With today and the cursor both at 14 March 00:00, both older-than choices remove only
    // yesterday's event; All removes everything, even the event stamped after now.
    void deleteLimits_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("older than today keeps today's")
            << int(DeleteChoice::OlderThanDate)
            << QStringList{QStringLiteral("later today"), QStringLiteral("today"),
                           QStringLiteral("selected")};
        QTest::newRow("older than the cursor keeps it and newer")
            << int(DeleteChoice::OlderThanCursor)
            << QStringList{QStringLiteral("later today"), QStringLiteral("today"),
                           QStringLiteral("selected")};
        QTest::newRow("all") << int(DeleteChoice::All) << QStringList{};
    }
    void deleteLimits() {
        QFETCH(int, choice);
        QFETCH(QStringList, kept);
        Log l;
        l.event("2026-03-13 09:00", "yesterday");
        l.event("2026-03-14 00:00", "selected");
        l.event("2026-03-14 10:00", "today");
        l.event("2026-03-14 23:00", "later today"); // stamped after now
        // Arguments are the choice, the date picked (today), the cursor time (midnight) and the
        // current time.
        const auto limit = DeleteLimit(static_cast<DeleteChoice>(choice), l.clock.now().date(),
                                       QDateTime(QDate(2026, 3, 14), QTime(0, 0)), l.clock.now());
        QVERIFY(limit);
        DeleteEventsBefore(*l.db, *limit);
        QCOMPARE(l.texts(), kept);
    }

    // With no cursor the limit is empty, so nothing would be deleted.
    void olderThanTheCursorWithoutACursorDeletesNothing() {
        Log l;
        QVERIFY(!DeleteLimit(DeleteChoice::OlderThanCursor, QDate(2026, 3, 14), std::nullopt, l.clock.now()));
        // A date in the future counts as today.
        QCOMPARE(DeleteLimit(DeleteChoice::OlderThanDate, QDate(2026, 4, 1), std::nullopt, l.clock.now()),
                 std::optional(QDateTime(QDate(2026, 3, 14), QTime(0, 0))));
    }

    // Exactly one of two equal rows goes, and texts with apostrophes are no problem.
    void oneOfTwoEqualEventsIsDeleted() {
        // The third row differs from the first two only in its user, so it must survive both
        // deletes.
        Log l;
        l.event("2026-03-14 10:00", "VIP - Deposit added O'Brien by 50", "Maria", "O'Brien");
        l.event("2026-03-14 10:00", "VIP - Deposit added O'Brien by 50", "Maria", "O'Brien");
        l.event("2026-03-14 10:00", "VIP - Deposit added O'Brien by 50", "Tom", "O'Brien");
        const EventEntry e{QDateTime(QDate(2026, 3, 14), QTime(10, 0)),
                           QStringLiteral("VIP - Deposit added O'Brien by 50"), QStringLiteral("Maria"),
                           QStringLiteral("O'Brien")};
        // Each call removes one matching row: three rows become two, then one, and a third call
        // finds no match and returns false.
        QVERIFY(DeleteOneEvent(*l.db, e));
        QCOMPARE(test::CountRows(*l.db, QStringLiteral("Events")), 2);
        QVERIFY(DeleteOneEvent(*l.db, e));
        QVERIFY(!DeleteOneEvent(*l.db, e));
        const auto left = LoadEvents(*l.db);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left[0].user, QStringLiteral("Tom"));
    }

    // Hours are not wrapped at 24; an open shift is measured to the clock used in the test, 13
    // March 08:00 to 14 March 21:30, which is 37:30:00.
    void runningTimes_data() {
        QTest::addColumn<QDateTime>("out");
        QTest::addColumn<QString>("shown");
        const QDateTime in(QDate(2026, 3, 13), QTime(8, 0));
        QTest::newRow("eight hours") << in.addSecs(8 * 3600 + 61) << QStringLiteral("08:01:01");
        QTest::newRow("25 hours") << in.addSecs(25 * 3600) << QStringLiteral("25:00:00");
        QTest::newRow("open, to now") << QDateTime() << QStringLiteral("37:30:00");
    }
    void runningTimes() {
        QFETCH(QDateTime, out);
        QFETCH(QString, shown);
        // Without an out time the entry counts as still running.
        CheckInEntry e;
        e.in = QDateTime(QDate(2026, 3, 13), QTime(8, 0));
        if (out.isValid())
            e.out = out;
        QCOMPARE(RunningTime(e, QDateTime(QDate(2026, 3, 14), QTime(21, 30))), shown);
    }

    // "Clear" removes finished shifts only: whoever is still checked in, here or elsewhere, stays.
    void clearKeepsOpenCheckIns() {
        Log l;
        l.checkIn("2026-03-14 08:00", "", "maria");
        l.checkIn("2026-03-14 09:00", "", "tom");
        l.checkIn("2026-03-13 08:00", "2026-03-13 16:00", "tom");
        l.checkIn("2026-03-12 08:00", "2026-03-13 09:00", "lea");
        // The two closed shifts, tom's on 13 March and lea's across two days, are removed; the two
        // open ones stay.
        QCOMPARE(ClearClosedCheckIns(*l.db), 2);
        const auto sheet = LoadTimeSheet(*l.db);
        QCOMPARE(sheet.size(), size_t(2));
        // Users stored in lower case come back capitalised, and the later check-in, Tom at 09:00,
        // is listed before Maria at 08:00.
        QCOMPARE(sheet[0].user, QStringLiteral("Tom"));
        QVERIFY(!sheet[0].out);
        QCOMPARE(sheet[1].user, QStringLiteral("Maria"));
    }

    // The first click on a column keeps the direction left by earlier clicks; a second click turns it.
    void sortDirections() {
        EventSort s;
        s.click(0); // the date column first after start: ascending
        QCOMPARE(s.column, 0);
        QVERIFY(s.ascending);
        s.click(0);
        QVERIFY(!s.ascending);
        s.click(2); // another column keeps the direction
        QCOMPARE(s.column, 2);
        QVERIFY(!s.ascending);
        EventSort fresh;
        fresh.click(3); // descending at the first use after start
        QVERIFY(!fresh.ascending);
    }

    // Printed rows run by day with the newest day first, but inside one day the earlier event
    // comes first.
    void printedEventsByDayNewestFirst() {
        Log l;
        l.event("2026-01-31 10:00", "January");
        l.event("2026-02-01 09:00", "February morning");
        l.event("2026-02-01 18:00", "February evening");
        const Rows rows = EventPrintRows(*l.db, l.state, l.clock, LoadEvents(*l.db), EventPrintOrder::Date);
        QStringList order;
        for (const Row& r : rows)
            order << r.text(QStringLiteral("Str3"));
        QCOMPARE(order, (QStringList{QStringLiteral("February morning"), QStringLiteral("February evening"),
                                     QStringLiteral("January")}));
        // Str1 holds the day and month as dd/MM.
        QCOMPARE(rows[2].text(QStringLiteral("Str1")), QStringLiteral("31/01"));
        // Building the print rows must leave no scratch rows in the report store.
        QCOMPARE(ReportStore(*l.db).scratchRowCount(), 0);
        QCOMPARE(test::CountRows(*l.db, QStringLiteral("Events")), 3); // printing logs nothing
    }
};

QTEST_GUILESS_MAIN(TestEventViewer)
#include "test_event_viewer.moc"
