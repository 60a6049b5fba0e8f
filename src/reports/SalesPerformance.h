#pragma once

#include "data/Row.h"
#include "reports/ReportStore.h"
#include "reports/SalesFilter.h"

#include <QStringList>
#include <functional>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString SalesReportTemplate = QStringLiteral("PRINT/REPORTS/TR01.FRF");
inline const QString DailySummaryTemplate = QStringLiteral("PRINT/REPORTS/TR01b.FRF");
inline const QString SalesReportTitle = QStringLiteral("Sales Performance");

// What the screen shows once a period is chosen: the total, the cards and the settling users.
struct SalesOverview {
    SalesTotals totals;
    QStringList cards;
    QStringList users;
};
SalesOverview CollectSales(Database& db, const SalesFilter& filter);

// The page estimate shown beside "Report" for long selections ("~<n> pages"); empty for short ones.
QString SalesPageEstimate(int bills);

// The detail report: every selected bill with the Report header row ("Sales Performance", the period,
// Val1 net, Val2 void among them, Val3 items, Val4 taxes on the bill, Val5 charge on the bill, Val6 card).
Rows SalesReportRows(Database& db, const ProgramState& state, const Clock& clock, const SalesFilter& filter,
                     SalesOrder order);

// The daily summary: one ReportB row per calendar day of the period (Str1 "dd/mm/yy", " Sun" on Sundays;
// Str2 the day for sorting; Cur1 item discounts, Cur2 bill discounts, Cur3 items, Cur4 service charge, Cur5
// taxes, Cur6 net, Cur7 card net, Cur8 other net, Cur9 void net; Int1 guests) with the header row.
// progress(done, total) is called after each day.
Rows DailySummaryRows(Database& db, const ProgramState& state, const Clock& clock, const SalesFilter& filter,
                      const std::function<void(int, int)>& progress = {});

QString SalesEventText(const ReportPeriod& period);

} // namespace vantorel
