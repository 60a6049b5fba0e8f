/*
 * Staff sales and incentive table. StaffSales first refreshes the incentive records, then reads
 * every user's stored counters from Pswd in one query, with two subqueries adding what is still on
 * open ("Pend") bills. StaffSalesDataset turns the rows into the template columns.
 * RecordStaffSalesReport writes the print event in its own unit of work.
 */
#include "reports/StaffSales.h"

#include "billing/Incentive.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/UnitOfWork.h"
#include "reports/ReportTexts.h"

namespace vantorel {

std::vector<StaffSalesRow> StaffSales(Database& db, const Clock& clock) {
    // The amounts still on open bills are read from the incentive records: bring them up to date first.
    RefreshDailyIncentive(db);
    const QDateTime now = clock.now();
    // Parameters follow the placeholders: PayMode of the incentive subquery, then PayMode, VIP
    // false, Void false and the business day's start and end for the sales subquery. Only
    // PendingSales is limited to bills opened in [start, end); PendingIncentive covers every open
    // bill. COALESCE gives 0 rather than NULL for users without open bills.
    const Rows rows = db.query(
        QStringLiteral(
            "SELECT p.UserName, p.SalesToday, p.SalesThisMonth, p.SalesLastMonth, p.IncentiveToday, "
            "p.IncentiveThisMonth, p.IncentiveLastMonth, "
            "(SELECT COALESCE(SUM(d.InPendingBill), 0) FROM DailyIncentive d JOIN BillA a ON a.BillABillA = "
            "d.BillNumber WHERE d.Waiter = p.UserName AND a.PayMode = ?) AS PendingIncentive, "
            "(SELECT COALESCE(SUM(b.ItemsPayment), 0) FROM BillB b JOIN BillA a ON a.BillABillA = "
            "b.BillBBillA "
            "WHERE a.Waiter = p.UserName AND a.PayMode = ? AND a.VIP = ? AND a.Void = ? AND a.InDate >= ? "
            "AND "
            "a.InDate < ?) AS PendingSales "
            "FROM Pswd p ORDER BY p.UserName"),
        {QStringLiteral("Pend"), QStringLiteral("Pend"), false, false, BusinessDayStartAt(now),
         BusinessDayEndAt(now)});
    std::vector<StaffSalesRow> out;
    // Rows keep the query's order by UserName.
    for (const Row& r : rows) {
        StaffSalesRow s;
        s.user = r.text(QStringLiteral("UserName"));
        s.salesToday = r.money(QStringLiteral("SalesToday"));
        s.salesThisMonth = r.money(QStringLiteral("SalesThisMonth"));
        s.salesLastMonth = r.money(QStringLiteral("SalesLastMonth"));
        s.incentiveToday = r.money(QStringLiteral("IncentiveToday"));
        s.incentiveThisMonth = r.money(QStringLiteral("IncentiveThisMonth"));
        s.incentiveLastMonth = r.money(QStringLiteral("IncentiveLastMonth"));
        s.pendingIncentive = r.money(QStringLiteral("PendingIncentive"));
        s.pendingSales = r.money(QStringLiteral("PendingSales"));
        out.push_back(s);
    }
    return out;
}

ReportDataset StaffSalesDataset(const std::vector<StaffSalesRow>& rows) {
    // The column names must stay in the same order as the values given to appendRow below.
    ReportDataset d({QStringLiteral("UserName"), QStringLiteral("SalesToday"),
                     QStringLiteral("SalesThisMonth"), QStringLiteral("SalesLastMonth"),
                     QStringLiteral("IncentiveToday"), QStringLiteral("IncentiveThisMonth"),
                     QStringLiteral("IncentiveLastMonth"), QStringLiteral("PendingIncentive"),
                     QStringLiteral("PendingSales")});
    for (const StaffSalesRow& s : rows)
        d.appendRow({s.user, QVariant::fromValue(s.salesToday), QVariant::fromValue(s.salesThisMonth),
                     QVariant::fromValue(s.salesLastMonth), QVariant::fromValue(s.incentiveToday),
                     QVariant::fromValue(s.incentiveThisMonth), QVariant::fromValue(s.incentiveLastMonth),
                     QVariant::fromValue(s.pendingIncentive), QVariant::fromValue(s.pendingSales)});
    return d;
}

void RecordStaffSalesReport(Database& db, const ProgramState& state, const Clock& clock,
                            const QString& title) {
    // The event is written inside its own unit of work and takes effect only at commit.
    UnitOfWork work(db);
    RecordEvent(db, state, clock, ReportText::EventPrefix + title + QStringLiteral(" generated"));
    work.commit();
}

} // namespace vantorel
