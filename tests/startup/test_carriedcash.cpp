#include "data/Clock.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/WorkstationIni.h"
#include "startup/CarriedCash.h"
#include "startup/DayChange.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

struct Workstation {
    test::TempDataFolder* shared;
    QTemporaryDir own; // this workstation's Vantorel.ini
    ProgramState state;
    Workstation(test::TempDataFolder& folder, bool ownIni) : shared(&folder) {
        state.dataFolder = ownIni ? own.path() + QLatin1Char('/') : folder.path();
        state.currentUserName = QStringLiteral("Maria");
    }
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
        db->exec(QStringLiteral("INSERT INTO BillA (InDate) VALUES (?)"),
                 {QDateTime(QDate(2026, 3, 14), QTime(20, 0))});
        QVERIFY(!ActionOnFirstStartUp(*db, w.state, clock).startupCashKnown);
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        FirstStartOutcome first = ActionOnFirstStartUp(*db, w.state, clock);
        QVERIFY(first.startupCashKnown);
        QCOMPARE(first.startupCash, M("50"));
        QCOMPARE(ReadUtility(*db).cashForward, M("50"));
        QCOMPARE(w.sumini(), QStringLiteral("0.00"));
        // A second start before the first sale: still 50.00.
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        first = ActionOnFirstStartUp(*db, w.state, clock);
        QCOMPARE(first.startupCash, M("50"));
        QCOMPARE(ReadUtility(*db).cashForward, M("50"));
        // The day after, nothing carried: the day starts from 0.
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
        WorkstationIni(w.state.dataFolder).setCarriedCash(M("50"));
        QCOMPARE(TakeCarriedCash(*db, w.state, clock), M("50"));
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));
        CarryCashForward(*db, w.state, clock, M("50"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        QCOMPARE(TakeCarriedCash(*db, w.state, clock), M("50"));
    }

    // Two workstations on one database: the one with nothing carried keeps what the other brought in.
    void emptyWorkstationKeepsTheOthersCash() {
        test::TempDataFolder folder;
        auto db = folder.open();
        Workstation a(folder, true);
        Workstation b(folder, true);
        FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));
        CarryCashForward(*db, a.state, clock, M("80"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        QCOMPARE(TakeCarriedCash(*db, a.state, clock), M("80"));
        clock.set(QDateTime(QDate(2026, 3, 15), QTime(8, 5)));
        QCOMPARE(TakeCarriedCash(*db, b.state, clock), M("80"));
        QCOMPARE(ReadUtility(*db).cashForward, M("80"));
    }
};

QTEST_GUILESS_MAIN(TestCarriedCash)
#include "test_carriedcash.moc"
