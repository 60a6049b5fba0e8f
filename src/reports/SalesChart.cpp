/*
 * Builds the sales chart of the last 29 business days. Each day's paid sales come from
 * ReportStore::paidSales over that day's ReportPeriod, oldest day first. The total and the highest
 * and lowest days are then found, and BarValue and SalesChartHeading turn the data into bar
 * heights and a title.
 */
#include "reports/SalesChart.h"

#include "reports/ReportPeriod.h"
#include "reports/ReportStore.h"

#include <QLocale>

namespace vantorel {

SalesChartData CollectSalesChart(Database& db, const QDateTime& now) {
    SalesChartData d;
    const QDate today = BusinessDate(now);
    ReportStore store(db);
    // Counting i down from Days - 1 puts the oldest day at index 0 and today at index Days - 1.
    for (int i = SalesChartData::Days - 1; i >= 0; --i) {
        const QDate day = today.addDays(-i);
        const ReportPeriod p = ReportPeriod::ofDays(day, day);
        d.days.push_back({day, store.paidSales(p.from, p.to)});
    }
    for (int i = 0; i < SalesChartData::Days; ++i) {
        const Money s = d.days[static_cast<size_t>(i)].sales;
        d.total += s;
        // The strict comparison keeps the first of several equal highest days.
        if (s > d.days[static_cast<size_t>(d.highest)].sales)
            d.highest = i;
        // Today is still going on: it is never the lowest day.
        if (i < SalesChartData::Days - 1 && s < d.days[static_cast<size_t>(d.lowest)].sales)
            d.lowest = i;
    }
    return d;
}

qint64 BarValue(Money day, Money highest) {
    if (day.isZero() || highest <= Money())
        return 0;
    Money shown = day;
    // Example: highest 1000.00 and a day of 5.00, below the 10.00 threshold, gives a bar drawn at
    // 30.00.
    if (day < highest.mulDiv(1, 100))
        shown = highest.mulDiv(3, 100);
    // Dividing the units by Money::Scale drops the fraction, so the bar height is in whole money
    // units.
    return shown.units() / Money::Scale;
}

QString SalesChartHeading(const SalesChartData& data) {
    const QLocale english(QLocale::English);
    const QString f = QStringLiteral("dddd, dd/MM/yy");
    return QStringLiteral("Daily Sales* from ") + english.toString(data.days.front().day, f) +
           QStringLiteral(" to ") + english.toString(data.days.back().day, f);
}

} // namespace vantorel
