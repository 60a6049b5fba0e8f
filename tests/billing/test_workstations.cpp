/*
 * Starts the booking worker executable as several parallel processes against one temporary data
 * folder, then checks that the shared counters lost nothing. Each worker gets the folder path, a
 * user name, that user's check-in ID, one further per-till argument and a unit count, and it
 * prints its bill number on standard output. The tests wait for every worker, require exit code 0,
 * collect the numbers in start order, and then reopen the database. They compare the bill lines of
 * each till with Items.Consumption, the user's SalesToday counter and the DailyIncentive rows.
 */
#include "data/Money.h"
#include "data/SqlNames.h"
#include "support/TempDataFolder.h"

#include <QProcess>
#include <QTest>

using namespace vantorel;

// Several tills booking on one database at the same moment, each in its own process.
class TestWorkstations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fourTillsBookAtOnce() {
        test::TempDataFolder folder(true);
        {
            auto db = folder.open();
            // Adds a fourth user, Lena, so that each of the four tills books as a different user;
            // the block closes this connection before the workers start.
            db->exec(QStringLiteral("INSERT INTO Pswd (UserName, %1) VALUES ('Lena', '4567')")
                         .arg(SqlName("Password")));
        }
        // Each till books 250 units, so 1000 units in total across the four tills.
        const int perTill = 250;
        const QStringList users[] = {
            {"Owner", "1234", "21"}, {"Tom", "2345", "22"}, {"Anna", "3456", "23"}, {"Lena", "4567", "24"}};
        std::vector<std::unique_ptr<QProcess>> tills;
        for (const QStringList& u : users) {
            auto p = std::make_unique<QProcess>();
            // BOOKING_WORKER_EXE is a compile-time path; each worker runs in its own process, so
            // the only thing the tills share is the database.
            p->start(QStringLiteral(BOOKING_WORKER_EXE),
                     {folder.path(), u[0], u[1], u[2], QString::number(perTill)});
            tills.push_back(std::move(p));
        }
        QStringList numbers;
        for (auto& p : tills) {
            // Each worker may take up to 600000 ms (ten minutes); the wait goes in start order, so
            // numbers[i] belongs to users[i].
            QVERIFY(p->waitForFinished(600000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            numbers << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Four different bill numbers show that no two tills were given the same bill.
        QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 4);

        auto db = folder.open();
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM BillA")).toInt(), 4);
        // The tills booked the same items at once: the shared consumption counters lost no unit.
        QCOMPARE(db->queryOne(QStringLiteral("SELECT SUM(Consumption) AS c FROM Items"))
                     ->money(QStringLiteral("c")),
                 Money::fromUnits(4 * perTill * Money::Scale));
        for (qsizetype i = 0; i < 4; ++i) {
            const QString& user = users[i][0];
            // Every booked unit is on the till's own bill...
            QCOMPARE(db->scalar(QStringLiteral("SELECT SUM(Quantity) FROM BillB WHERE BillBBillA = ?"),
                                {numbers[i]})
                         .toDouble(),
                     double(perTill));
            // ...and the user's sales counter lost none of them.
            const Money lines =
                db->queryOne(
                      QStringLiteral(
                          "SELECT COALESCE(SUM(ItemsPayment), 0) AS s FROM BillB WHERE BillBBillA = ?"),
                      {numbers[i]})
                    ->money(QStringLiteral("s"));
            const auto counter =
                db->queryOne(QStringLiteral("SELECT SalesToday FROM Pswd WHERE UserName = ?"), {user});
            QVERIFY2(counter, qPrintable(user));
            const Money counted = counter->money(QStringLiteral("SalesToday"));
            // Requiring a positive total keeps the comparison from passing on two zeros.
            QVERIFY(lines > Money());
            QCOMPARE(counted, lines);
        }
    }

    // With user IDs and incentives in use, the users' incentive records and counters lose no unit either.
    void incentivesOfTillsBookingAtOnce() {
        test::TempDataFolder folder(true);
        {
            auto db = folder.open();
            // Turns on user IDs and gives every item except Miscellaneous an incentive of 10 cents
            // per unit.
            db->exec(QStringLiteral("UPDATE Utility SET UserID = ?"), {true});
            db->exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 <> 'Miscellaneous'"),
                     {QVariant::fromValue(Money::fromCents(10))});
        }
        // Two tills book 150 units each.
        const int perTill = 150;
        const QStringList users[] = {{"Tom", "2345", "31"}, {"Anna", "3456", "32"}};
        std::vector<std::unique_ptr<QProcess>> tills;
        for (const QStringList& u : users) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(BOOKING_WORKER_EXE),
                     {folder.path(), u[0], u[1], u[2], QString::number(perTill)});
            tills.push_back(std::move(p));
        }
        QStringList numbers;
        for (auto& p : tills) {
            QVERIFY(p->waitForFinished(600000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            numbers << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        auto db = folder.open();
        for (qsizetype i = 0; i < 2; ++i) {
            // Counts only the units on lines whose item carries a positive incentive, looked up by
            // description; for example, 150 units of incentive items give 150.
            const int units =
                db->scalar(QStringLiteral(
                               "SELECT COALESCE(SUM(b.Quantity), 0) FROM BillB b WHERE b.BillBBillA = ? "
                               "AND EXISTS (SELECT 1 FROM Items i WHERE i.Desc1 = b.%1 AND i.Incentive > 0)")
                               .arg(SqlName("Item")),
                           {numbers[i]})
                    .toInt();
            QVERIFY(units > 0);
            // DailyIncentive rows are matched by bill and by the check-in ID passed to the worker,
            // which serves as UserID here.
            QCOMPARE(db->scalar(QStringLiteral(
                                    "SELECT SUM(ItemNumber) FROM DailyIncentive WHERE BillNumber = ? AND "
                                    "UserID = ?"),
                                {numbers[i], users[i][1]})
                         .toInt(),
                     units);
            const auto counter = db->queryOne(
                QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE UserName = ?"), {users[i][0]});
            // The counter must equal 10 cents times the counted units, for example 150 units give
            // 15.00.
            QCOMPARE(counter->money(QStringLiteral("IncentiveToday")), Money::fromCents(10).times(units));
        }
    }
};

QTEST_GUILESS_MAIN(TestWorkstations)
#include "test_workstations.moc"
