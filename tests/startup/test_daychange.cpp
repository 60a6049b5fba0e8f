/*
 * Tests the first start of a business day. IsFirstStartOfBusinessDay places the day boundary at
 * 06:00 against the latest sale, and ActionOnFirstStartUp clears, resets and recomputes.
 * DayChangeFixture fills a demo folder with the evening's leftovers, so each test starts from the
 * same state and changes one setting or the clock. The leftovers are price changes waiting in
 * Reorder, a pending and a paid bill, incentive records, staff counters, a bar slip and carried
 * cash. The invoice check compares Utility's last bill number with the number passed in for this
 * computer and logs a serious event only when the database is lower.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "startup/CarriedCash.h"
#include "startup/DayChange.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

QVariant money(qint64 cents) {
    return QVariant::fromValue(Money::fromCents(cents));
}

// Converts a one-value query to a number; used for the COUNT(*) checks.
qint64 count(Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toLongLong();
}

// A demo folder at the end of a business day, with the leftovers a first start clears.
struct DayChangeFixture {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    // 09:00 the morning after the leftovers' 20:00 timestamps, so by default the fixture's start
    // is a first start.
    FixedClock clock{QDateTime(QDate(2026, 3, 16), QTime(9, 0))};

    DayChangeFixture() {
        state.dataFolder = folder.path();
        // Both switches are on because the counter reset and slip clearing need user
        // identification, as withoutUserIdCountersStay shows.
        state.settings.userIdMode = true;
        state.settings.incentivesInUse = true;
        Database& d = *db;
        const QDateTime yesterday(QDate(2026, 3, 15), QTime(20, 0));
        // The name has a trailing space and the item code a leading '/'. After the first start,
        // the name is trimmed, the code reads WS, SellPrice is 5.50 from Reorder, and Reorder is
        // cleared.
        d.exec(QStringLiteral(
                   "INSERT INTO Items (Item, Desc1, SellPrice, Reorder, Incentive) VALUES (?, ?, ?, ?, ?)"),
               {QStringLiteral("/WS"), QStringLiteral("Wine Special "), money(400), money(550), money(50)});
        // After the first start, SellPrice must be 7.00, which equals Reorder 9.00 less
        // MenuAddToSellPrice 2.00. The name must also lose the space before '*'.
        d.exec(QStringLiteral(
                   "INSERT INTO Items (Item, Desc1, SellPrice, MenuPrice, MenuAddToSellPrice, Reorder) "
                   "VALUES (?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("MS"), QStringLiteral("Menu Soup *"), money(100), money(0), money(200),
                money(900)});
        // The first bill stays pending and the second is paid; only the pending one is subtracted
        // from the monthly incentive.
        d.exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, %1, InDate, PayMode, VIP) VALUES (?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Table"))),
            {QStringLiteral("26000041"), QStringLiteral("04"), yesterday, QStringLiteral("Pend"), false});
        d.exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, %1, InDate, PayMode, VIP) VALUES (?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Table"))),
            {QStringLiteral("26000042"), QStringLiteral("05"), yesterday, QStringLiteral("Cash"), false});
        // Each bill gets one record for 2 units of the wine with a 10 discount.
        for (const char* bill : {"26000041", "26000042"})
            d.exec(
                QStringLiteral("INSERT INTO DailyIncentive (UserID, BillNumber, ItemNumber, Item, Discount, "
                               "%1) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("DateTime"))),
                {QStringLiteral("2345"), QString::fromLatin1(bill), 2, QStringLiteral("Wine Special "),
                 QStringLiteral("10"), yesterday});
        // The staff row starts at 10.00 this month, 2.00 incentive today and 50.00 sales today.
        // The daily pair must go to zero.
        d.exec(
            QStringLiteral("UPDATE Pswd SET IncentiveThisMonth = ?, IncentiveToday = ?, SalesToday = ? WHERE "
                           "Password = ?"),
            {money(1000), money(200), money(5000), QStringLiteral("2345")});
        d.exec(QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, Item, %1) VALUES (?, ?, ?, ?)")
                   .arg(SqlName(QStringLiteral("Number"))),
               {QStringLiteral("Tom"), QStringLiteral("04"), QStringLiteral("Wine Special "), 1.0});
        // Utility holds 80.00 while 150.00 is carried in the ini. A first start must show 150.00,
        // and a start that is not first must keep 80.00.
        SetCashForward(d, Money::fromCents(8000));
        CarryCashForward(d, state, clock, Money::fromCents(15000));
    }
    // Dereferences the query result without a check, so the staff row must exist.
    Money incentiveThisMonth() {
        return db
            ->queryOne(QStringLiteral("SELECT IncentiveThisMonth FROM Pswd WHERE Password = ?"),
                       {QStringLiteral("2345")})
            ->money(QStringLiteral("IncentiveThisMonth"));
    }
};

} // namespace

class TestDayChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A sale late in the evening keeps 05:59 the next morning inside the same business day.
    void firstStartOfBusinessDay_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("soldAt");
        QTest::addColumn<QString>("startAt");
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("no sales at all") << ""
                                         << ""
                                         << ""
                                         << "2026-03-15 10:00:00" << true;
        QTest::newRow("05:59 after an evening bill") << "BillA"
                                                     << "InDate"
                                                     << "2026-03-14 23:30:00"
                                                     << "2026-03-15 05:59:00" << false;
        QTest::newRow("06:00 after an evening bill") << "BillA"
                                                     << "InDate"
                                                     << "2026-03-14 23:30:00"
                                                     << "2026-03-15 06:00:00" << true;
        QTest::newRow("a line booked this morning") << "BillB"
                                                    << "OrderDate"
                                                    << "2026-03-15 06:10:00"
                                                    << "2026-03-15 09:00:00" << false;
        // A line stamped 06:00 the next morning still falls inside the business day that began at
        // 06:00 today.
        QTest::newRow("a line at the day's last second") << "BillB"
                                                         << "OrderDate"
                                                         << "2026-03-16 06:00:00"
                                                         << "2026-03-15 09:00:00" << false;
    }
    void firstStartOfBusinessDay() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, soldAt);
        QFETCH(QString, startAt);
        QFETCH(bool, firstStart);
        test::TempDataFolder folder(true);
        auto db = folder.open();
        // An empty table means no sale at all; otherwise one timestamp goes into the named column.
        if (!table.isEmpty())
            db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column),
                     {QDateTime::fromString(soldAt, Qt::ISODate)});
        const FixedClock clock(QDateTime::fromString(startAt, Qt::ISODate));
        QCOMPARE(IsFirstStartOfBusinessDay(*db, clock), firstStart);
    }

    // Every step of the first start, then a second start of the same day that changes nothing.
    void firstStartRunsEveryStep() {
        DayChangeFixture f;
        Database& db = *f.db;
        // The empty last number for this computer keeps the invoice check from flagging anything
        // here.
        const FirstStartOutcome first = ActionOnFirstStartUp(db, f.state, f.clock, QString());
        QVERIFY(first.firstStart);
        QVERIFY(first.startupCashKnown);
        QCOMPARE(first.startupCash, Money::fromCents(15000));
        QCOMPARE(ReadUtility(db).cashForward, Money::fromCents(15000));
        // 2 units x 0.50 less 10% on the open bill only.
        QCOMPARE(f.incentiveThisMonth(), Money::fromCents(1000 - 90));
        // The reset event carries Admin in its BillNumber column.
        QCOMPARE(count(db,
                       QStringLiteral("SELECT COUNT(*) FROM Events WHERE %1 = ? AND BillNumber = ?")
                           .arg(SqlName(QStringLiteral("Event"))),
                       {QStringLiteral("Incentive - Monthly records reset, because of pending bills!"),
                        QStringLiteral("Admin")}),
                 1);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM DailyIncentive")), 0);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM BarSlip")), 0);
        QCOMPARE(
            count(db,
                  QStringLiteral("SELECT COUNT(*) FROM Pswd WHERE IncentiveToday <> ? OR SalesToday <> ?"),
                  {money(0), money(0)}),
            0);
        // Found by the trimmed name; the query would miss if the trailing space were still there.
        const auto wine = db.queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ?"),
                                      {QStringLiteral("Wine Special")});
        QVERIFY(wine);
        QCOMPARE(wine->text(QStringLiteral("Item")), QStringLiteral("WS"));
        QCOMPARE(wine->money(QStringLiteral("SellPrice")), Money::fromCents(550));
        QCOMPARE(wine->money(QStringLiteral("Reorder")), Money());
        const auto soup = db.queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ?"),
                                      {QStringLiteral("Menu Soup*")});
        QVERIFY(soup);
        QCOMPARE(soup->money(QStringLiteral("SellPrice")), Money::fromCents(700));

        const qint64 events = count(db, QStringLiteral("SELECT COUNT(*) FROM Events"));
        // With no new sale booked, the second start still counts as first. The cash and the
        // monthly figure must not change again.
        const FirstStartOutcome second = ActionOnFirstStartUp(db, f.state, f.clock, QString());
        QVERIFY(second.firstStart);
        QCOMPARE(second.startupCash, Money::fromCents(15000));
        QCOMPARE(ReadUtility(db).cashForward, Money::fromCents(15000));
        QCOMPARE(f.incentiveThisMonth(), Money::fromCents(1000 - 90));
        // Only the incentive reset is logged again; nothing else changes.
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM Events")), events + 1);
    }

    // Without user identification the counters and the slip queue are left alone.
    void withoutUserIdCountersStay() {
        DayChangeFixture f;
        // Only user identification is off; incentivesInUse stays on.
        f.state.settings.userIdMode = false;
        ActionOnFirstStartUp(*f.db, f.state, f.clock, QString());
        QCOMPARE(count(*f.db, QStringLiteral("SELECT COUNT(*) FROM DailyIncentive")), 2);
        QCOMPARE(count(*f.db, QStringLiteral("SELECT COUNT(*) FROM BarSlip")), 1);
        QCOMPARE(f.incentiveThisMonth(), Money::fromCents(1000));
    }

    // 05:59 after yesterday's sale is still yesterday: nothing of the day change runs.
    void startBeforeSixAfterSalesChangesNothing() {
        DayChangeFixture f;
        // 05:59 follows the 20:00 bills of the previous evening, so this start belongs to their
        // business day.
        f.clock.set(QDateTime(QDate(2026, 3, 16), QTime(5, 59)));
        const FirstStartOutcome outcome = ActionOnFirstStartUp(*f.db, f.state, f.clock, QString());
        QVERIFY(!outcome.firstStart);
        QCOMPARE(count(*f.db, QStringLiteral("SELECT COUNT(*) FROM BarSlip")), 1);
        // Utility keeps its 80.00, because the 150.00 in the ini is not taken.
        QCOMPARE(ReadUtility(*f.db).cashForward, Money::fromCents(8000));
        // Both items keep their Reorder amounts, so no price update ran.
        QCOMPARE(count(*f.db, QStringLiteral("SELECT COUNT(*) FROM Items WHERE Reorder > ?"), {money(0)}), 2);
    }

    // Each workstation keeps its own last number: only a database number below this computer's is serious.
    void invoiceCounterCheck_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<bool>("serious");
        QTest::newRow("database lower") << "26000010"
                                        << "26000012" << true;
        QTest::newRow("database higher (another till)") << "26000014"
                                                        << "26000012" << false;
        QTest::newRow("equal") << "26000012"
                               << "26000012" << false;
        QTest::newRow("nothing stored on this computer") << "26000012"
                                                         << "" << false;
        // The stored number is below the database's, so, like another till being ahead, it is not
        // serious.
        QTest::newRow("last year's number stored") << "26000001"
                                                   << "25009999" << false;
    }
    void invoiceCounterCheck() {
        QFETCH(QString, database);
        QFETCH(QString, registry);
        QFETCH(bool, serious);
        test::TempDataFolder folder;
        auto db = folder.open();
        db->exec(QStringLiteral("UPDATE Utility SET BillA = ?"), {database});
        ProgramState state;
        state.dataFolder = folder.path();
        const FixedClock clock(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
        // The registry value is passed in as this computer's last number, not read from storage.
        const FirstStartOutcome outcome = ActionOnFirstStartUp(*db, state, clock, registry);
        QCOMPARE(outcome.invoiceNumbersMismatch, serious);
        // The expected text puts the database value after "Last closed" and this computer's value
        // after "DB". It must appear exactly once when serious and never otherwise.
        const QString text =
            QStringLiteral("Management - Serious! No match of invoice numbers! Last closed: ") + database +
            QStringLiteral(" versus DB: ") + registry;
        QCOMPARE(count(*db,
                       QStringLiteral("SELECT COUNT(*) FROM Events WHERE %1 = ?")
                           .arg(SqlName(QStringLiteral("Event"))),
                       {text}),
                 serious ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestDayChange)
#include "test_daychange.moc"
