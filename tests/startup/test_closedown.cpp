/*
 * Tests the work done at program close-down and the question about promotions without sales.
 * finalWork builds a pending VIP bill, three credit accounts, an open time record and an incentive
 * record. It then checks what WindowsCloseDown changes and reports, before and after the
 * end-of-day mark. initTestCase points XDG_CONFIG_HOME at a temporary folder for the whole run, so
 * anything stored under the user configuration folder lands there instead of the real one.
 */
#include "billing/EndOfDayNotice.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/RegistryValues.h"
#include "data/SqlNames.h"
#include "startup/CloseDown.h"
#include "support/TempDataFolder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// Wraps cents in a QVariant holding Money, for binding amount columns.
QVariant money(qint64 cents) {
    return QVariant::fromValue(Money::fromCents(cents));
}

} // namespace

class TestCloseDown : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private Q_SLOTS:
    // Runs once before any test, so every test shares the one temporary configuration folder owned
    // by m_config.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void finalWork() {
        test::TempDataFolder folder(true);
        auto db = folder.open();
        ProgramState state;
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Tom");
        const FixedClock clock(QDateTime(QDate(2026, 3, 16), QTime(23, 30)));
        const QString table = SqlName(QStringLiteral("Table"));
        // The last bill number in Utility must be stored for this computer by the close-down, and
        // it is read back further down through ReadRegistryValue.
        db->exec(QStringLiteral("UPDATE Utility SET BillA = ?"), {QStringLiteral("26000077")});
        // A pending VIP bill opened an hour before close with FirstPrint set. Close-down must move
        // it to table SB and clear FirstPrint.
        db->exec(QStringLiteral(
                     "INSERT INTO BillA (BillABillA, %1, InDate, PayMode, VIP, StackerBill, FirstPrint) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
                     .arg(table),
                 {QStringLiteral("26000070"), QStringLiteral("07"), clock.now().addSecs(-3600),
                  QStringLiteral("Pend"), true, QStringLiteral("Smith"), true});
        // Only a negative, not yet blocked account is reported. At -0.01 this one is caught, the
        // -5.00 account is already blocked, and 0.00 is left alone, giving one name and one logged
        // event.
        db->exec(
            QStringLiteral("INSERT INTO StackedBill (Customer, AvailableCredit, Blocked) VALUES (?, ?, ?)"),
            {QStringLiteral("Smith"), money(-1), false});
        db->exec(
            QStringLiteral("INSERT INTO StackedBill (Customer, AvailableCredit, Blocked) VALUES (?, ?, ?)"),
            {QStringLiteral("Jones"), money(-500), true});
        db->exec(
            QStringLiteral("INSERT INTO StackedBill (Customer, AvailableCredit, Blocked) VALUES (?, ?, ?)"),
            {QStringLiteral("Brown"), money(0), false});
        // An open time record from two hours earlier must get DateOut equal to the clock's time.
        db->exec(QStringLiteral("INSERT INTO TimeInTimeOut (DateIn, UserName) VALUES (?, ?)"),
                 {clock.now().addSecs(-7200), QStringLiteral("Tom")});
        db->exec(QStringLiteral(
                     "INSERT INTO DailyIncentive (UserID, BillNumber, ItemNumber, Item) VALUES (?, ?, ?, ?)"),
                 {QStringLiteral("2345"), QStringLiteral("26000070"), 1, QStringLiteral("Beer")});

        // Without the end-of-day mark, incentivesCleared is false and the DailyIncentive record
        // stays.
        const CloseDownResult done = WindowsCloseDown(*db, state, clock);
        QCOMPARE(done.blockedAccounts, QStringList{QStringLiteral("Smith")});
        QVERIFY(done.checkedOut);
        QVERIFY(!done.incentivesCleared);
        const auto bill = db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"),
                                       {QStringLiteral("26000070")});
        QCOMPARE(bill->text(QStringLiteral("Table")), QStringLiteral("SB"));
        QCOMPARE(bill->boolean(QStringLiteral("FirstPrint")), false);
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Events WHERE %1 LIKE ?")
                                .arg(SqlName(QStringLiteral("Event"))),
                            {QStringLiteral("System - has blocked VIP account %")})
                     .toLongLong(),
                 1);
        QCOMPARE(ReadRegistryValue(RegistryValue::Bill), QStringLiteral("26000077"));
        QCOMPARE(db->queryOne(QStringLiteral("SELECT DateOut FROM TimeInTimeOut WHERE UserName = ?"),
                              {QStringLiteral("Tom")})
                     ->dateTime(QStringLiteral("DateOut")),
                 clock.now());
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM DailyIncentive")).toLongLong(), 1);

        // After the end-of-day notice the day's incentive records go with the close-down.
        MarkBusinessDayEnded();
        // The same call after MarkBusinessDayEnded now clears the table and reports it.
        QVERIFY(WindowsCloseDown(*db, state, clock).incentivesCleared);
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM DailyIncentive")).toLongLong(), 0);
    }

    // In these rows, a nonzero Reorder on an item counts as a promotion. The question is asked
    // only when there is a promotion and no bill falls in the current business day.
    void promotionQuestion_data() {
        QTest::addColumn<bool>("promotion");
        QTest::addColumn<bool>("billToday");
        QTest::addColumn<bool>("asked");
        QTest::newRow("promotion, no bill today") << true << false << true;
        QTest::newRow("promotion, a bill today") << true << true << false;
        QTest::newRow("no promotion") << false << false << false;
    }
    void promotionQuestion() {
        QFETCH(bool, promotion);
        QFETCH(bool, billToday);
        QFETCH(bool, asked);
        test::TempDataFolder folder;
        auto db = folder.open();
        // At 02:00 the business day began at 06:00 the previous morning, so a bill from that time
        // counts as today's.
        const FixedClock clock(QDateTime(QDate(2026, 3, 17), QTime(2, 0)));
        db->exec(QStringLiteral("INSERT INTO Items (Desc1, Reorder) VALUES (?, ?)"),
                 {QStringLiteral("Wine"), money(promotion ? 500 : 0)});
        if (billToday)
            db->exec(QStringLiteral("INSERT INTO BillA (BillABillA, InDate) VALUES (?, ?)"),
                     {QStringLiteral("26000001"), QDateTime(QDate(2026, 3, 16), QTime(6, 0))});
        QCOMPARE(PromotionsWithoutSalesToday(*db, clock), asked);
    }
};

QTEST_GUILESS_MAIN(TestCloseDown)
#include "test_closedown.moc"
