#pragma once

#include "print/PrintServices.h"
#include "print/ReceiptTemplatePath.h"
#include "print/ReportPrinting.h"

namespace vantorel {

// The first-bill template of a settled bill, chosen by what the bill itself stored: a line paid below its
// value (+ID), a bill discount (+BD), and the service-charge and tax switches the bill was settled with,
// whatever the switches say today.
ReceiptChoice ReprintChoice(Database& db, const QString& bill);

// Prints a settled, not void invoice again, one copy, after telling the user that a reprint acknowledges
// no payment; logs the reprint when printed. The bill is only read.
PrintOutcome ReprintInvoice(PrintServices& services, const QString& bill);

} // namespace vantorel
