/*
 * Tests how cash left in the drawer at closing reaches the next business day. CarryCashForward
 * writes it as SUMINI in the workstation ini's cash section. The next day's first start takes it
 * into Utility.cashForward and resets SUMINI to 0.00. The Workstation helper gives each simulated
 * computer its own ProgramState and either the shared data folder or a private one for its ini, so
 * two tills can share one database. FixedClock pins the time on either side of the business-day
 * boundary, and the closing flow runs from a data table with scripted answers and a lambda playing
 * the amount pad.
 */
#include "data/Clock.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/WorkstationIni.h"
#include "startup/CarriedCash.h"
#include "startup/DayChange.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// Dereferences the parsed optional without a check, so only valid amount text may be passed.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

struct Workstation {
    // Shared folder holding the database; not owned here.
    test::TempDataFolder* shared;
    QTemporaryDir own; // this workstation's Vantorel.ini
    ProgramState state;
    Workstation(test::TempDataFolder& folder, bool ownIni) : shared(&folder) {
        // sumini() joins dataFolder and the file name by plain concatenation, so the private
        // folder path gets a trailing slash.
        state.dataFolder = ownIni ? own.path() + QLatin1Char('/') : folder.path();
        state.currentUserName = QStringLiteral("Maria");
    }
    // Returns SUMINI as stored text, so the tests also check its two-decimal formatting.
    QString sumini() const {
        return IniFile(state.dataFolder + WorkstationIni::FileName)
            .read(WorkstationIni::CashSection, QStringLiteral("SUMINI"));
    }
};

} // namespace

class TestCarriedCash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A closing with 50.00 carried: tomorrow's first start has 50.00, also after a restart in between and
    // at a second start of the day.
    void carriedIntoTomorrow() {
        test::TempDataFolder folder;
        auto db = folder.open();
        Workstation w(folder, false);
        FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 10)));
        CarryCashForward(*db, w.state, clock, M("50"));
        QCOMPARE(w.sumini(), QStringLiteral("50.00"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(5, 30))); // a restart before the new day
        // A bill from the evening before puts a start before 06:00 inside that business day. That
        // start is therefore not a first start, and the carried cash stays unread.
        db->exec(QStringLiteral("INSERT INTO BillA (InDate) VALUES (?)"),
                 {QDateTime(QDate(2026, 3, 14), QTime(20, 0))});
        QVERIFY(!ActionOnFirstStartUp(*db, w.state, clock).startupCashKnown);
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        // At 09:00 the first start moves the 50.00 into Utility and resets SUMINI to 0.00.
        FirstStartOutcome first = ActionOnFirstStartUp(*db, w.state, clock);
        QVERIFY(first.startupCashKnown);
        QCOMPARE(first.startupCash, M("50"));
        QCOMPARE(ReadUtility(*db).cashForward, M("50"));
        QCOMPARE(w.sumini(), QStringLiteral("0.00"));
        // A second start before the first sale: still 50.00.
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        // The second start must still report 50.00 even though SUMINI now reads 0.00.
        first = ActionOnFirstStartUp(*db, w.state, clock);
        QCOMPARE(first.startupCash, M("50"));
        QCOMPARE(ReadUtility(*db).cashForward, M("50"));
        // A closing that leaves no cash: the next day starts from 0.
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(23, 0)));
        // Carrying a default Money writes zero, and the next day must start from zero, not from
        // yesterday's 50.00.
        CarryCashForward(*db, w.state, clock, Money());
        clock.set(QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
        QCOMPARE(ActionOnFirstStartUp(*db, w.state, clock).startupCash, Money());
        QCOMPARE(ReadUtility(*db).cashForward, Money());
    }

    // Carrying the same amount that was carried into today is still written for tomorrow.
    void equalAmountIsWritten() {
        test::TempDataFolder folder;
        auto db = folder.open();
        Workstation w(folder, false);
        FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        // Seeds SUMINI directly, so this morning's take returns 50.00.
        WorkstationIni(w.state.dataFolder).setCarriedCash(M("50"));
        QCOMPARE(TakeCarriedCash(*db, w.state, clock), M("50"));
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));
        // Carrying 50.00 again must still be written even though it equals what was taken in this
        // morning; tomorrow's take checks it.
        CarryCashForward(*db, w.state, clock, M("50"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        QCOMPARE(TakeCarriedCash(*db, w.state, clock), M("50"));
    }

    // Two workstations on one database: the one with nothing carried keeps what the other brought in.
    void emptyWorkstationKeepsTheOthersCash() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // ownIni true gives each workstation a private ini folder, while both use the one
        // database.
        Workstation a(folder, true);
        Workstation b(folder, true);
        FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));
        CarryCashForward(*db, a.state, clock, M("80"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        QCOMPARE(TakeCarriedCash(*db, a.state, clock), M("80"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(8, 5)));
        // Workstation b never had SUMINI written. Its take must return the 80.00 already in
        // Utility and leave Utility at 80.00, not zero.
        QCOMPARE(TakeCarriedCash(*db, b.state, clock), M("80"));
        QCOMPARE(ReadUtility(*db).cashForward, M("80"));
    }

    // "Done" of the closing: the question before the pad on a day without bills, the pad, the confirmation.
    void closingFlow_data() {
        QTest::addColumn<bool>("billsToday");
        QTest::addColumn<QString>("answers"); // Y / N per question, in order
        QTest::addColumn<QString>("typed");   // "-" when the pad must not open, "X" for cancel
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("sumini"); // empty: nothing written
        // With no bills, answering No to the leave-cash question closes without opening the pad
        // and writes 0.00.
        QTest::newRow("no bills, no cash") << false << "N"
                                           << "-" << true << "0.00";
        // YY means yes to leaving cash, then yes to confirming the typed 50.
        QTest::newRow("no bills, cash left") << false << "YY"
                                             << "50" << true << "50.00";
        QTest::newRow("bills, confirmed") << true << "Y"
                                          << "50" << true << "50.00";
        // Declining the confirmation still closes, but writes 0.00.
        QTest::newRow("bills, not confirmed") << true << "N"
                                              << "50" << true << "0.00";
        // Zero and unparseable text get no scripted answers, and both close with 0.00.
        QTest::newRow("bills, zero") << true << ""
                                     << "0" << true << "0.00";
        QTest::newRow("bills, not an amount") << true << ""
                                              << "1.2.3" << true << "0.00";
        // Cancelling the pad aborts the close and leaves the seeded 7.00; the empty expected value
        // stands for that.
        QTest::newRow("pad cancelled") << true << ""
                                       << "X" << false << "";
    }
    void closingFlow() {
        QFETCH(bool, billsToday);
        QFETCH(QString, answers);
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        QFETCH(QString, sumini);
        test::TempDataFolder folder;
        auto db = folder.open();
        Workstation w(folder, false);
        FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));
        // Utility holds 20.00 and SUMINI 7.00 before the close, so the lambda can tell that the
        // pad is offered Utility's amount, and an untouched ini still reads 7.00.
        SetCashForward(*db, M("20"));
        WorkstationIni(w.state.dataFolder).setCarriedCash(M("7"));
        test::ScriptedPrompter prompter;
        for (QChar a : answers)
            prompter.answers.push_back(a == QLatin1Char('Y') ? Prompter::Answer::Yes : Prompter::Answer::No);
        bool padOpened = false;
        const bool closed = CloseWithCarriedCash(*db, w.state, clock, prompter, billsToday,
                                                 [&](Money carried) -> std::optional<QString> {
                                                     padOpened = true;
                                                     // qWarning only logs, so a wrong amount shows in the
                                                     // output but does not fail the test by itself.
                                                     if (carried != M("20"))
                                                         qWarning("wrong carried amount");
                                                     if (typed == QLatin1String("X"))
                                                         return std::nullopt;
                                                     return typed;
                                                 });
        QCOMPARE(closed, closes);
        // The pad must open in every row except the one marked "-".
        QCOMPARE(padOpened, typed != QLatin1String("-"));
        QCOMPARE(w.sumini(), sumini.isEmpty() ? QStringLiteral("7.00") : sumini);
        if (!billsToday)
            QCOMPARE(prompter.questions.front().text, CarryText::LeaveCash);
        // The confirmation text, including its carriage return and two trailing spaces, must match
        // exactly.
        if (sumini == QLatin1String("50.00"))
            QCOMPARE(prompter.questions.back().text,
                     QStringLiteral(
                         "Are you certain to leave 50.00 in the cash drawer\rfor next day's operation?  "));
    }
};

QTEST_GUILESS_MAIN(TestCarriedCash)
#include "test_carriedcash.moc"
