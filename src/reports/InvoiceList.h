#pragma once

#include "data/Row.h"
#include "reports/ReportPeriod.h"

#include <optional>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString InvoiceListTemplate = QStringLiteral("PRINT/REPORTS/TRB01.frf");

// The kinds of invoices the list offers, and its orders.
enum class InvoiceKind { All, General, Vip, Cash, Card, Void, Pending };
enum class InvoiceOrder { Date, Number, ItemsTotal, InvoiceTotal };

struct InvoiceQuery {
    InvoiceKind kind = InvoiceKind::All;
    InvoiceOrder order = InvoiceOrder::Date;
    ReportPeriod period;
};

// "All invoices", "General invoices", ...; ", sorted by date", ...
QString InvoiceKindText(InvoiceKind kind);
QString InvoiceOrderText(InvoiceOrder order);
// The kind, the order and ", from 6:00 AM on <dd mmmm yyyy> to 6:00 AM on <dd mmmm yyyy>".
QString InvoiceHeading(const InvoiceQuery& query);

// The bills of the kind in the period (open bills by their opening time, the others by settlement), in order.
Rows InvoiceRows(Database& db, const InvoiceQuery& query);

// One bill for the detail panel: its header, its lines and, for a void bill, the void record.
struct InvoiceDetail {
    std::optional<Row> bill;
    Rows lines;
    std::optional<Row> voidRecord;
};
InvoiceDetail InvoiceDetailOf(Database& db, const QString& number);

// The page count the question before printing names (whole pages of 53 rows), and whether to ask it.
int InvoicePages(int rows);
bool InvoicePagesWorthAsking(int rows);
QString InvoicePagesQuestion(int rows);

// The printed list: the bills with the Report row (RItem the heading, the period, and over the bills
// settled in it: Val1 net, Val2 void, Val3 items of non-void bills, Val4 taxes and Val5 service charge of
// non-void bills that carried them) in front, in one transaction with the event.
Rows InvoiceReportRows(Database& db, const ProgramState& state, const Clock& clock,
                       const InvoiceQuery& query);

} // namespace vantorel
