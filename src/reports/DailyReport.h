#pragma once

#include "data/Money.h"
#include "inventory/DailyClosing.h"
#include "print/ReportDataset.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString DailyReportCode = QStringLiteral("TR15");
inline const QString DailyReportEvent = QStringLiteral("Report - Sales Performance upon closing");

// The template of the daily report: the receipt printer's own ("RPI", "RPT", "MIN" paper) or the sheet
// "TF20.FRF", which a printer chosen on the closing screen always uses.
QString DailyReportTemplate(const QString& paperSize, bool printerChosen);

// Whether the user whose password was typed on the closing pad may print the daily report.
bool PasswordHoldsRight(Database& db, const QString& password, const QString& code);

// The daily report's rows: the Report header (RItem pax, Val1 sales performance, Val2 VIP consumption,
// Val3 cash and card, Val4 cash, Val5 card, Val6 pending sales, Val7 cash carried into today) on every row;
// one row per menu group with sales (Group, Sales, ItemDiscount) when there were cash or card sales, by
// group; then one row per priced inventory item below its re-order level (Str1 item, Str2 unit of use, Str3
// re-order level, Str4 stock, Str5 quantity to order in purchase units, Str6 purchase unit). Filled, read and
// emptied in one unit of work with the report's event.
ReportDataset DailyReportData(Database& db, const ProgramState& state, const Clock& clock,
                              const DaySummary& summary, Money carriedIntoToday);

} // namespace vantorel
