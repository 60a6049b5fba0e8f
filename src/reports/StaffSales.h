#pragma once

#include "data/Money.h"
#include "print/ReportDataset.h"

#include <QString>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString UserSalesTemplate = QStringLiteral("PRINT/REPORTS/TR14.FRF");
inline const QString IncentiveTemplate = QStringLiteral("PRINT/REPORTS/Incentive.frf");

// One user's sales and incentives as the user counters keep them, with what is still on open bills today.
struct StaffSalesRow {
    QString user;
    Money salesToday, salesThisMonth, salesLastMonth;
    Money incentiveToday, incentiveThisMonth, incentiveLastMonth;
    Money pendingIncentive; // incentive on lines of bills still open
    Money pendingSales;     // items on the business day's open bills that are not customer-account bills
};

// Every user, by name; the IDs users check in with are never read.
std::vector<StaffSalesRow> StaffSales(Database& db, const Clock& clock);

// The rows for the templates: UserName, SalesToday, SalesThisMonth, SalesLastMonth, IncentiveToday,
// IncentiveThisMonth, IncentiveLastMonth, PendingIncentive, PendingSales.
ReportDataset StaffSalesDataset(const std::vector<StaffSalesRow>& rows);

// The event of a printed staff report: "Report - <title> generated".
void RecordStaffSalesReport(Database& db, const ProgramState& state, const Clock& clock,
                            const QString& title);

} // namespace vantorel
