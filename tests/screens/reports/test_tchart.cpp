/*
 * Seeds a temporary database with two bills ten and nine days before a fixed clock, then opens
 * TChart and checks its summary label, the values behind its bars, and the detail list. The test
 * also checks that detailClick opens the detail list and closeDetail closes it, without any
 * prompter message.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "screens/reports/SalesBars.h"
#include "screens/reports/TChart.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QLabel>
#include <QTest>

using namespace vantorel;
using test::Amount;

class TestTChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheDaysTheirBarsAndTheDetail() {
        test::TempDataFolder folder;
        auto db = folder.open();
        test::AddBill(*db, {.number = "1",
                            .settled = QDateTime(QDate(2026, 3, 10), QTime(20, 0)),
                            .net = Amount("1000.00")});
        test::AddBill(
            *db,
            {.number = "2", .settled = QDateTime(QDate(2026, 3, 11), QTime(20, 0)), .net = Amount("5.00")});
        test::ScriptedPrompter prompter;
        // The clock stands on 20 March, so the 29 bars run from 20 February (index 0) to 20 March.
        // Because February 2026 has 28 days, index 18 is 10 March.
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(12, 0)));
        TChart chart(*db, prompter, clock);
        chart.setScreenGeometry(QRect(0, 0, 800, 600));
        chart.showOnScreen();
        // The average is 1,005.00 over 29 days, that is 34.655, which rounds to 34.66.
        QCOMPARE(chart.control<QLabel>(QStringLiteral("SummaryLab"))->text(),
                 QStringLiteral("Sales Max  1,000.00\n          Avg  34.66"));
        const auto& bars = chart.control<SalesBars>(QStringLiteral("SalesBars"))->values();
        QCOMPARE(bars.size(), size_t(29));
        QCOMPARE(bars[18], qint64(1000)); // 10 March
        // Here 5.00 is 0.5 % of the highest day, but a day with sales is expected to be drawn at
        // no less than 3 % of it (30 of 1000). Days with no sales stay at 0.
        QCOMPARE(bars[19], qint64(30));   // 11 March: 5.00 drawn at 3 % of the highest
        QCOMPARE(bars[20], qint64(0));
        QVERIFY(!chart.detailShown());
        chart.detailClick();
        QVERIFY(chart.detailShown());
        const QStringList rows = chart.detailRows();
        // There are 29 day rows plus Total, Average, High and Low, which makes 33. Low names
        // 20/02, the first of the days at 0.00.
        QCOMPARE(rows.size(), 33);
        QCOMPARE(rows[18], QStringLiteral("10/03/26\t1,000.00"));
        QCOMPARE(rows[29], QStringLiteral("Total\t1,005.00"));
        QCOMPARE(rows[30], QStringLiteral("Average\t34.66"));
        QCOMPARE(rows[31], QStringLiteral("High (10/03)\t1,000.00"));
        QCOMPARE(rows[32], QStringLiteral("Low (20/02)\t0.00"));
        chart.closeDetail();
        QVERIFY(!chart.detailShown());
        QVERIFY(prompter.messages.empty());
    }
};

QTEST_MAIN(TestTChart)
#include "test_tchart.moc"
