/*
 * Sales-performance report: the on-screen overview, the page estimate, the detail report and the
 * daily summary. Both printed reports run inside FillAndRead, so the scratch tables are emptied,
 * filled and emptied again in one transaction. writeHeader always writes the Report row first from
 * salesTotals, then the detail query or the ReportB day rows are read back joined with that row.
 */
#include "reports/SalesPerformance.h"

#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

#include <QLocale>

namespace vantorel {

namespace {

// Page count of the estimate; it is shown only above 350 bills, that is from about ten pages on.
constexpr int BillsPerPage = 35;
constexpr int EstimateFrom = 350;

// The Report header row: the title, the period and the six totals in Val1 to Val6; val[6] is left
// at its default.
void writeHeader(ReportStore& store, const SalesFilter& filter) {
    const SalesTotals t = store.salesTotals(filter);
    ReportStore::ReportRow h;
    h.item = SalesReportTitle;
    h.from = filter.period.from;
    h.to = filter.period.to;
    h.val[0] = t.net;
    h.val[1] = t.voided;
    h.val[2] = t.items;
    h.val[3] = t.taxes;
    h.val[4] = t.serviceCharge;
    h.val[5] = t.card;
    store.insertReport(h);
}

} // namespace

SalesOverview CollectSales(Database& db, const SalesFilter& filter) {
    ReportStore store(db);
    SalesOverview o;
    o.totals = store.salesTotals(filter);
    o.cards = store.salesCards(filter);
    o.users = store.salesUsers(filter);
    return o;
}

QString SalesPageEstimate(int bills) {
    if (bills <= EstimateFrom)
        return QString();
    // Integer division: 400 bills gives "~11 pages".
    return QStringLiteral("~%1 pages").arg(bills / BillsPerPage);
}

Rows SalesReportRows(Database& db, const ProgramState& state, const Clock& clock, const SalesFilter& filter,
                     SalesOrder order) {
    return FillAndRead(db, state, clock, SalesEventText(filter.period), [&](ReportStore& store) {
        writeHeader(store, filter);
        return store.salesRows(filter, order);
    });
}

Rows DailySummaryRows(Database& db, const ProgramState& state, const Clock& clock, const SalesFilter& filter,
                      const std::function<void(int, int)>& progress) {
    return FillAndRead(db, state, clock, SalesEventText(filter.period), [&](ReportStore& store) {
        writeHeader(store, filter);
        const QDate first = filter.period.firstDay();
        const QDate last = filter.period.lastDay();
        // Both ends count, so a period of a single day gives 1.
        const int days = static_cast<int>(first.daysTo(last)) + 1;
        const QLocale english(QLocale::English);
        for (int i = 0; i < days; ++i) {
            const QDate day = first.addDays(i);
            const SalesDay d = store.salesDay(filter, day);
            ReportStore::ReportBRow r;
            r.str[0] = day.toString(QStringLiteral("dd/MM/yy"));
            // Appends " Sun" from the English locale, whatever the system locale is.
            if (day.dayOfWeek() == Qt::Sunday)
                r.str[0] += QLatin1Char(' ') + english.dayName(Qt::Sunday, QLocale::ShortFormat);
            // The ISO date sorts as text in date order, which the "dd/MM/yy" label does not.
            r.str[1] = day.toString(Qt::ISODate);
            r.cur[0] = d.itemDiscounts;
            r.cur[1] = d.billDiscounts;
            r.cur[2] = d.items;
            r.cur[3] = d.serviceCharge;
            r.cur[4] = d.taxes;
            r.cur[5] = d.net;
            r.cur[6] = d.cardNet;
            r.cur[7] = d.otherNet;
            r.cur[8] = d.voided;
            r.int1 = d.guests;
            store.insertReportB(r);
            // Called after each day's row is inserted, with the count done so far and the total
            // number of days.
            if (progress)
                progress(i + 1, days);
        }
        return store.dailySummaryRows();
    });
}

QString SalesEventText(const ReportPeriod& period) {
    return ReportText::EventPrefix + SalesReportTitle + QLatin1Char(' ') + PeriodText(period) +
           QStringLiteral(" generated");
}

} // namespace vantorel
