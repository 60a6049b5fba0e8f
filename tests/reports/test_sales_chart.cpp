/*
 * Checks the daily sales chart: how BarValue scales one day's sales against the highest day, and
 * how CollectSalesChart gathers the 29 business days up to today. It also checks which days are
 * picked as highest and lowest, the total, and the heading.
 */
#include "SalesFixture.h"
#include "reports/SalesChart.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::Amount;

class TestSalesChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barsStayVisibleAndEmptyDaysStayEmpty_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<qint64>("drawn");
        // 10.00 against 1000.00 is 1 % and is drawn as 10. Under 1 %, a bar is raised to 30, which
        // is 3 % of the 1000 drawn for the highest day. Zero stays 0, and when the highest day is
        // also zero the result is 0.
        QTest::newRow("1 % or more as it is") << "10.00"
                                              << "1000.00" << qint64(10);
        QTest::newRow("below 1 % raised to 3 %") << "5.00"
                                                 << "1000.00" << qint64(30);
        QTest::newRow("no sales stays empty") << "0.00"
                                              << "1000.00" << qint64(0);
        QTest::newRow("the highest day") << "1000.00"
                                         << "1000.00" << qint64(1000);
        QTest::newRow("nothing sold at all") << "0.00"
                                             << "0.00" << qint64(0);
    }
    void barsStayVisibleAndEmptyDaysStayEmpty() {
        QFETCH(QString, day);
        QFETCH(QString, highest);
        QFETCH(qint64, drawn);
        QCOMPARE(BarValue(*Money::parse(day), *Money::parse(highest)), drawn);
    }

    // Today (20 March) has the least so far but is never the lowest day; ties go to the first day.
    void highAndLowDays() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const QDateTime now(QDate(2026, 3, 20), QTime(12, 0));
        // Each bill is settled at 02:00 the next morning, so it belongs to day i. Days 5 and 9
        // hold 10.00 and days 12 and 14 hold 900.00. The ties resolve to day 5 as lowest and day
        // 12 as highest.
        for (int i = 0; i < 29; ++i) {
            const QDate day = QDate(2026, 2, 20).addDays(i);
            const char* amount = i == 5 || i == 9 ? "10.00" : i == 12 || i == 14 ? "900.00" : "100.00";
            test::AddBill(*db, {.number = QString::number(i),
                                .settled = QDateTime(day.addDays(1), QTime(2, 0)),
                                .net = Amount(amount)});
        }
        // The void bill and the Pend bill of 5000.00 each stay out of the days and the total.
        test::AddBill(*db, {.number = "void",
                            .settled = QDateTime(QDate(2026, 3, 1), QTime(20, 0)),
                            .net = Amount("5000.00"),
                            .isVoid = true});
        test::AddBill(*db, {.number = "open",
                            .settled = QDateTime(QDate(2026, 3, 1), QTime(20, 0)),
                            .payMode = "Pend",
                            .net = Amount("5000.00")});
        // Bill 28 falls on today, 20 March. At 1.00 it is the smallest day, yet index 5 stays the
        // lowest.
        db->exec(QStringLiteral("UPDATE BillA SET NetPayment = ? WHERE BillABillA = '28'"),
                 {QVariant::fromValue(Amount("1.00"))});
        const SalesChartData d = CollectSalesChart(*db, now);
        QCOMPARE(d.days.size(), size_t(29));
        QCOMPARE(d.days.front().day, QDate(2026, 2, 20));
        QCOMPARE(d.days.back().day, QDate(2026, 3, 20));
        QCOMPARE(d.highest, 12);
        QCOMPARE(d.lowest, 5);
        QCOMPARE(d.days.back().sales, Amount("1.00"));
        QCOMPARE(d.total, Amount("4221.00")); // 24 x 100 + 2 x 10 + 2 x 900 + 1
        // The heading names the first and last day of the window as weekday and dd/MM/yy.
        QCOMPARE(SalesChartHeading(d),
                 QStringLiteral("Daily Sales* from Friday, 20/02/26 to Friday, 20/03/26"));
    }
};

QTEST_GUILESS_MAIN(TestSalesChart)
#include "test_sales_chart.moc"
