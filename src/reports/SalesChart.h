#pragma once

#include "data/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace vantorel {

class Database;

// The last 29 business days' sales (cash and card bills, void ones left out), oldest first, today last.
struct SalesChartData {
    static constexpr int Days = 29;
    struct Day {
        QDate day;
        Money sales;
    };
    std::vector<Day> days;
    Money total;
    int highest = 0; // index of the first day with the largest sum
    int lowest = 0;  // index of the first day with the smallest sum before today

    Money average() const { return total.mulDiv(1, Days); }
};

SalesChartData CollectSalesChart(Database& db, const QDateTime& now);

// The height a day's bar is drawn at, in whole units of the highest day: a day with sales below 1 % of the
// highest is raised to 3 % so that it stays visible; a day without sales stays empty.
qint64 BarValue(Money day, Money highest);

// The chart's heading: "Daily Sales* from <dddd, dd/mm/yy> to <dddd, dd/mm/yy>".
QString SalesChartHeading(const SalesChartData& data);

} // namespace vantorel
