/*
 * Exercises the month-end maintenance routines against a fresh database opened from a temporary
 * data folder, with a FixedClock pinned to 2026-03-01 09:00 so that results do not depend on the
 * real date. Each test seeds rows with plain SQL, runs one routine and reads the outcome back
 * through Database queries. The first two digits of a bill number, 25 or 26 here, mark its year.
 * Several cases check that the routines go by that prefix rather than by the dates stored with the
 * bills.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "maintenance/MonthMaintenance.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// Inserts a bill header with only its number, its opening time and a Cash pay mode; the other
// BillA columns are left unset.
void addBill(Database& db, const QString& number, const QDateTime& opened) {
    db.exec(QStringLiteral("INSERT INTO BillA (BillABillA, InDate, PayMode) VALUES (?, ?, ?)"),
            {number, opened, QStringLiteral("Cash")});
}

// Counts Events rows whose event text equals text exactly. The column name goes through SqlName,
// as the Events columns do in the other inserts here.
qint64 eventsLike(Database& db, const QString& text) {
    return db
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM Events WHERE %1 = ?").arg(SqlName(QStringLiteral("Event"))),
            {text})
        .toLongLong();
}

} // namespace

class TestMonthMaintenance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the bill numbers present with the numbers FindMissingBills must report, in
    // ascending order. For "1, 2, 5" the run 26000001..26000005 lacks 3 and 4. Nothing after 5 is
    // expected, so the check ends at the highest number present.
    void missingBillNumbers_data() {
        QTest::addColumn<QStringList>("bills");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("1, 2, 5") << QStringList{"26000001", "26000002", "26000005"}
                                 << QStringList{"26000003", "26000004"};
        QTest::newRow("none missing") << QStringList{"26000001", "26000002"} << QStringList{};
        // Checking starts at the year's first number, 26000001, not at the lowest bill present.
        QTest::newRow("first numbers gone") << QStringList{"26000003"} << QStringList{"26000001", "26000002"};
        // Last year's numbers are not this year's, whatever day the bill was opened.
        QTest::newRow("other year's prefix")
            << QStringList{"25000007", "26000001", "26000003"} << QStringList{"26000002"};
        // An empty bill table reports nothing rather than failing.
        QTest::newRow("no bills") << QStringList{} << QStringList{};
    }
    void missingBillNumbers() {
        QFETCH(QStringList, bills);
        QFETCH(QStringList, missing);
        test::TempDataFolder folder;
        auto db = folder.open();
        // Every bill opened on New Year's morning before 06:00 (the old business day): the number decides.
        for (const QString& b : bills)
            addBill(*db, b, QDateTime(QDate(2026, 1, 1), QTime(3, 0)));
        // The clock is in 2026, so 26 is this year's prefix. In the "other year's prefix" row,
        // 25000007 is neither a gap nor the start of the run.
        const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        const MissingBills found = FindMissingBills(*db, clock);
        QCOMPARE(found.numbers, missing);
    }

    // Last year's numbering went on into this year (a workstation whose counter had not rolled yet), then
    // this year's numbering started at 000001: its numbers are checked from 1, the old run is not.
    void newNumberingStartsTheExpectationAgain() {
        test::TempDataFolder folder;
        auto db = folder.open();
        for (const char* b : {"25000411", "25000412", "26000001", "26000002", "26000005"})
            addBill(*db, QString::fromLatin1(b), QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        const MissingBills found = FindMissingBills(*db, clock);
        // Only the three 26-prefixed bills are checked and counted. 25000411 and 25000412 neither
        // fill nor widen the range, so billCount is 3, not 5.
        QCOMPARE(found.numbers, (QStringList{"26000003", "26000004"}));
        QCOMPARE(found.billCount, 3);
    }

    // Events and TimeInTimeOut are both pruned with the same cutoff, 31 days before the clock.
    void pruneKeepsThirtyOneDays() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 0));
        // Writes one row to each table with the same time and text. The text also goes into
        // UserName so that TimeInTimeOut rows can be told apart afterwards.
        const auto ev = [&](const QDateTime& at, const QString& text) {
            db->exec(QStringLiteral("INSERT INTO Events (%1, %2) VALUES (?, ?)")
                         .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))),
                     {at, text});
            db->exec(QStringLiteral("INSERT INTO TimeInTimeOut (DateIn, UserName) VALUES (?, ?)"),
                     {at, text});
        };
        // now is 2026-03-01 09:00, so this row sits at 2026-01-29 09:00, exactly on the cutoff,
        // and must survive. The next row, one second earlier, must go.
        ev(now.addDays(-31), QStringLiteral("exactly"));
        ev(now.addDays(-31).addSecs(-1), QStringLiteral("older"));
        ev(now.addDays(-2), QStringLiteral("recent"));
        PruneOldRecords(*db, FixedClock(now));
        QCOMPARE(eventsLike(*db, QStringLiteral("exactly")), 1);
        QCOMPARE(eventsLike(*db, QStringLiteral("recent")), 1);
        QCOMPARE(eventsLike(*db, QStringLiteral("older")), 0);
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TimeInTimeOut WHERE UserName = ?"),
                            {QStringLiteral("older")})
                     .toLongLong(),
                 0);
        // Of the three TimeInTimeOut rows only "older" was removed, leaving 2.
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TimeInTimeOut")).toLongLong(), 2);
    }

    // The automatic run of a new month rolls the counters; two manual runs later that month each log, and
    // neither rolls again.
    void countersRollOncePerMonth() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // Records February 2026 as the last maintained month, so the March clock makes the next
        // run the first of a new month.
        SetMaintenanceMonth(*db, 2, 2026);
        db->exec(QStringLiteral("INSERT INTO Pswd (UserName, Password, SalesThisMonth, IncentiveThisMonth) "
                                "VALUES (?, ?, ?, ?)"),
                 {QStringLiteral("Zed"), QStringLiteral("9999"),
                  QVariant::fromValue(Money::fromUnits(50'0000)),
                  QVariant::fromValue(Money::fromUnits(5'0000))});
        // RollMonthlyCounters also takes the program state, which gets the temporary folder as its
        // data folder.
        ProgramState state;
        state.dataFolder = folder.path();
        const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        // Re-reads the user's row on every call, so each check sees the database after the latest
        // run. queryOne must find the row because its result is dereferenced.
        const auto user = [&] {
            return *db->queryOne(QStringLiteral("SELECT * FROM Pswd WHERE UserName = ?"),
                                 {QStringLiteral("Zed")});
        };
        const QString runByUser = QStringLiteral("Maintenance - Run by User");
        // The first run of March returns true. It moves this month's sales and incentive into the
        // last-month columns, zeroes the current ones and stores 3/2026 as the maintenance month,
        // without logging the run-by-user event.
        QVERIFY(RollMonthlyCounters(*db, state, clock));
        QCOMPARE(user().money(QStringLiteral("SalesLastMonth")), Money::fromUnits(50'0000));
        QCOMPARE(user().money(QStringLiteral("SalesThisMonth")), Money());
        QCOMPARE(user().money(QStringLiteral("IncentiveLastMonth")), Money::fromUnits(5'0000));
        QCOMPARE(ReadUtility(*db).month, 3);
        QCOMPARE(ReadUtility(*db).year, 2026);
        QCOMPARE(eventsLike(*db, runByUser), 0);

        // These are new sales after the roll; later runs must neither move them nor overwrite
        // SalesLastMonth.
        db->exec(QStringLiteral("UPDATE Pswd SET SalesThisMonth = ? WHERE UserName = ?"),
                 {QVariant::fromValue(Money::fromUnits(7'0000)), QStringLiteral("Zed")});
        // Both runs return false because month 3 is already recorded. Each run adds one
        // run-by-user event, giving 2.
        QVERIFY(!RollMonthlyCounters(*db, state, clock));
        QVERIFY(!RollMonthlyCounters(*db, state, clock));
        QCOMPARE(eventsLike(*db, runByUser), 2);
        QCOMPARE(user().money(QStringLiteral("SalesThisMonth")), Money::fromUnits(7'0000));
        QCOMPARE(user().money(QStringLiteral("SalesLastMonth")), Money::fromUnits(50'0000));
    }

    void setupLines() {
        // The folder opened with true already holds menu items, so the query below finds one to
        // change.
        test::TempDataFolder folder(true);
        auto db = folder.open();
        // Every item except Miscellaneous gets a cost, and with that SetupCheckLines returns no
        // lines at all.
        db->exec(QStringLiteral("UPDATE Items SET Cost = ? WHERE Desc1 <> ?"),
                 {QVariant::fromValue(Money::fromUnits(1'0000)), QStringLiteral("Miscellaneous")});
        QCOMPARE(SetupCheckLines(*db), QStringList());
        const QString anyItem =
            db->queryOne(QStringLiteral("SELECT Desc1 FROM Items WHERE Desc1 <> ? ORDER BY Desc1 LIMIT 1"),
                         {QStringLiteral("Miscellaneous")})
                ->text(QStringLiteral("Desc1"));
        // Zeroing the cost of the alphabetically first non-Miscellaneous item makes the list start
        // with a count of items without a cost: 1 here.
        db->exec(QStringLiteral("UPDATE Items SET Cost = ? WHERE Desc1 = ?"),
                 {QVariant::fromValue(Money()), anyItem});
        const QStringList lines = SetupCheckLines(*db);
        // On failure the returned lines are printed, joined with '|'.
        QVERIFY2(lines.value(0) == QStringLiteral("Cost for 1 Menu Items"), qPrintable(lines.join('|')));
        // The tax line has two forms depending on the stored setting, so either is accepted. The
        // users line is matched by prefix because its count depends on the seeded users.
        QVERIFY(lines.contains(QStringLiteral("Tax printed on bill: Yes")) ||
                lines.contains(QStringLiteral("Tax printed on bill: No")));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
            return l.startsWith(QLatin1String("Number of Users: "));
        }));
    }

    void itemsSoldThisYear() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        // With no sales lines at all, the routine returns 100.
        QCOMPARE(ItemsSoldThisYear(*db, clock), 100.0);
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, Item, Quantity, OrderDate) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("26000001"), QStringLiteral("Beer"), 3.0,
             QDateTime(QDate(2026, 2, 1), QTime(12, 0))});
        // Bill 25000001 is dated 2026-01-01 05:00 but carries last year's prefix. Its 5 is
        // therefore left out, and only the 3 from 26000001 counts.
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, Item, Quantity, OrderDate) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("25000001"), QStringLiteral("Beer"), 5.0,
             QDateTime(QDate(2026, 1, 1), QTime(5, 0))});
        QCOMPARE(ItemsSoldThisYear(*db, clock), 3.0);
    }
};

QTEST_GUILESS_MAIN(TestMonthMaintenance)
#include "test_monthmaintenance.moc"
