/*
 * Times each sales report over the whole data range next to a hand-written query for the same
 * figures, checks that the two agree, and prints one line per pair. The range runs from the
 * business date of the earliest bill to that of the given evening, and the reports see a fixed
 * clock 15 minutes later and a manager's state. Each side runs a tenth of the requested
 * repetitions, at least three, and a disagreement throws, so the reports after it are not run.
 */
#include "ReportBench.h"

#include "BenchTimer.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "reports/ItemSales.h"
#include "reports/SalesChart.h"
#include "reports/SalesPerformance.h"
#include "reports/TaxReport.h"

#include <QTextStream>
#include <stdexcept>

namespace vantorel::bench {

namespace {

// Negative widths left-align the labels so successive lines form columns; a zero reference gives
// ratio 0, and a median of 1000 ms or more is flagged.
void report(const QString& what, double ms, double limitMs) {
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 ms   %3 %4 ms   ratio %5%6\n")
               .arg(what, -34)
               .arg(ms, 8, 'f', 3)
               .arg(QStringLiteral("hand-written SQL"), -22)
               .arg(limitMs, 8, 'f', 3)
               .arg(limitMs > 0 ? ms / limitMs : 0.0, 6, 'f', 2)
               .arg(ms < 1000.0 ? QString() : QStringLiteral("   (over 1 s)"));
}

// Throws after both sides are timed but before the line is printed.
void expect(bool same, const char* what) {
    if (!same)
        throw std::runtime_error(std::string("the report and its hand-written query disagree: ") + what);
}

} // namespace

void RunReportBench(Database& db, const QString& folder, const QDateTime& lastEvening, int repetitions) {
    // For example, 50 requested repetitions give 5 here, and 20 give 3.
    const int reps = std::max(3, repetitions / 10);
    const QDate lastDay = BusinessDate(lastEvening);
    const QDate firstDay =
        BusinessDate(db.queryOne(QStringLiteral("SELECT min(InDate) AS f FROM BillA"))->dateTime("f"));
    const ReportPeriod year = ReportPeriod::ofDays(firstDay, lastDay);
    const FixedClock clock(lastEvening.addSecs(900));
    ProgramState state;
    state.dataFolder = folder;
    state.currentUserName = QStringLiteral("Manager");
    QTextStream(stdout)
        << QStringLiteral("\nReports over %1 (%2 days)\n").arg(PeriodText(year)).arg(year.dayCount());

    // TR01: the total of the year with its cards and users, then the report's rows (header and every bill).
    SalesFilter total;
    total.period = year;
    SalesOverview overview;
    // The reference keeps the report's filter: not pending, not void, BillDate from year.from up
    // to but not including year.to. Only the net total is compared; the card and user lists are
    // fetched for their time alone.
    const double collectMs = MedianMs(reps, [&] { overview = CollectSales(db, total); });
    Money handNet;
    const double collectSqlMs = MedianMs(reps, [&] {
        const auto r = db.queryOne(
            QStringLiteral(
                "SELECT count(*) AS n, sum(NetPayment) AS net FROM BillA WHERE PayMode <> 'Pend' AND "
                "Void = false AND BillDate >= ? AND BillDate < ?"),
            {year.from, year.to});
        handNet = r->money("net");
        db.query(QStringLiteral(
                     "SELECT DISTINCT upper(CreditCard) FROM BillA WHERE PayMode <> 'Pend' AND Void = false "
                     "AND BillDate >= ? AND BillDate < ?"),
                 {year.from, year.to});
        db.query(QStringLiteral("SELECT DISTINCT upper(BillSettledBy) FROM BillA WHERE PayMode <> 'Pend' AND "
                                "Void = false AND BillDate >= ? AND BillDate < ?"),
                 {year.from, year.to});
    });
    expect(handNet == overview.totals.net, "TR01 total");
    report(QStringLiteral("TR01 year: total, cards, users"), collectMs, collectSqlMs);

    size_t bills = 0;
    // Only the number of rows is compared with the reference, which returns one row per bill.
    const double rowsMs = MedianMs(
        reps, [&] { bills = SalesReportRows(db, state, clock, total, SalesOrder::InvoiceNumber).size(); });
    size_t handBills = 0;
    const double rowsSqlMs = MedianMs(reps, [&] {
        handBills =
            db.query(QStringLiteral(
                         "SELECT * FROM BillA WHERE PayMode <> 'Pend' AND Void = false AND BillDate >= ? "
                         "AND BillDate < ? ORDER BY BillABillA"),
                     {year.from, year.to})
                .size();
    });
    expect(bills == handBills, "TR01 bills");
    report(QStringLiteral("TR01 year: report rows (%1 bills)").arg(bills), rowsMs, rowsSqlMs);

    size_t days = 0;
    const double dailyMs = MedianMs(reps, [&] { days = DailySummaryRows(db, state, clock, total).size(); });
    size_t handDays = 0;
    const double dailySqlMs = MedianMs(reps, [&] {
        // date(BillDate, '-6 hours') moves each bill six hours back before taking its date, so a
        // bill at 02:30 on the 5th falls on the 4th.
        handDays =
            db.query(QStringLiteral("SELECT date(BillDate, '-6 hours') AS d, sum(ItemDiscB), sum(BillDisc), "
                                    "sum(ItemsPaymentB), sum(ServCharge), sum(SalesTax + GovTax), "
                                    "sum(NetPayment) FROM BillA WHERE PayMode <> 'Pend' AND BillDate >= ? "
                                    "AND BillDate < ? GROUP BY d"),
                     {year.from, year.to})
                .size();
    });
    // The report is checked against the period's day count, not the reference's groups, so it must
    // give a row for every day, including days without bills.
    expect(days == static_cast<size_t>(year.dayCount()), "TR01 daily summary days");
    report(QStringLiteral("TR01 year: daily summary (%1 days)").arg(handDays), dailyMs, dailySqlMs);

    // TR02: every item of the menu, summed over the year.
    ItemSelection items;
    items.level = ItemLevel::Items;
    items.entries = ItemChoices(db, ItemLevel::Items, true);
    size_t itemRows = 0;
    const double itemsMs = MedianMs(reps, [&] { itemRows = ItemSalesFigures(db, items, year).size(); });
    size_t handItems = 0;
    const double itemsSqlMs = MedianMs(reps, [&] {
        handItems =
            db.query(QStringLiteral("SELECT b.Item, sum(b.Quantity), sum(b.SumItem), sum(b.SumItem - "
                                    "b.ItemsPayment), sum(b.ItemCost * b.Quantity) FROM BillB b, BillA a "
                                    "WHERE a.BillABillA = b.BillBBillA AND b.OrderDate >= ? AND "
                                    "b.OrderDate < ? GROUP BY b.Item"),
                     {year.from, year.to})
                .size();
    });
    expect(itemRows == handItems, "TR02 items");
    report(QStringLiteral("TR02 year: %1 items").arg(itemRows), itemsMs, itemsSqlMs);

    // TR06: one row per day of the year.
    size_t taxRows = 0;
    const double taxMs = MedianMs(reps, [&] {
        // An empty result counts as zero rows.
        const auto rows = TaxReportRows(db, state, clock, year, std::nullopt, TaxForm::English, {});
        taxRows = rows ? rows->size() : 0;
    });
    size_t handTax = 0;
    const double taxSqlMs = MedianMs(reps, [&] {
        // HAVING drops any day whose net sum is not above zero, and bills with NetPayment 0 are
        // left out before grouping.
        handTax = db.query(QStringLiteral(
                               "SELECT date(BillDate, '-6 hours') AS d, sum(ItemsPaymentB), sum(BillDisc), "
                               "sum(SalesTax), sum(GovTax), sum(ServCharge), sum(NetPayment) FROM BillA "
                               "WHERE Void = false AND NetPayment <> 0 AND PayMode <> 'Pend' AND BillDate >= "
                               "? AND BillDate < ? GROUP BY d HAVING sum(NetPayment) > 0"),
                           {year.from, year.to})
                      .size();
    });
    expect(taxRows == handTax, "TR06 days");
    report(QStringLiteral("TR06 year: %1 days").arg(taxRows), taxMs, taxSqlMs);

    // The chart: the last 29 business days.
    SalesChartData chart;
    // Collected first, so the reference's window can depend on whether it returned any days.
    const double chartMs = MedianMs(reps, [&] { chart = CollectSalesChart(db, clock.now()); });
    Money handChart;
    const double chartSqlMs = MedianMs(reps, [&] {
        Money sum;
        // Only Cash and Card payments count. The window starts at 06:00 on lastDay - 28 and ends
        // at 06:00 after lastDay, 29 days; if the chart returned no days, the window starts at
        // year.from instead.
        for (const Row& r : db.query(
                 QStringLiteral("SELECT date(BillDate, '-6 hours') AS d, sum(CASE WHEN PayMode IN ('Cash', "
                                "'Card') THEN NetPayment ELSE 0 END) AS s FROM BillA WHERE Void = false AND "
                                "BillDate >= ? AND BillDate < ? GROUP BY d"),
                 {chart.days.empty() ? year.from : QDateTime(lastDay.addDays(-28), QTime(6, 0)),
                  QDateTime(lastDay.addDays(1), QTime(6, 0))}))
            sum += r.money("s");
        handChart = sum;
    });
    // The chart's total must equal the reference's sum of the daily figures.
    expect(handChart == chart.total, "chart total");
    report(QStringLiteral("TChart: 29 days"), chartMs, chartSqlMs);
}

} // namespace vantorel::bench
