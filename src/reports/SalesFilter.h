#pragma once

#include "reports/ReportPeriod.h"

#include <QString>

namespace vantorel {

// "Total Sales" are all settled bills, "Cash Sales" and "Credit Card" those paid so; void bills never count.
enum class SalesType { Total, Cash, Card };

// The bills a sales-performance report covers: settled in the period, of the type, optionally of one card
// and one settling user (both compared without regard to case; empty: all).
struct SalesFilter {
    SalesType type = SalesType::Total;
    ReportPeriod period;
    QString card;
    QString user;
};

// The orders of the detail report.
enum class SalesOrder { InvoiceNumber, InvoiceAmount, InvoiceDate, Vip, SettledBy };

} // namespace vantorel
