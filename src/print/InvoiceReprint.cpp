/*
 * Prints a settled invoice again on the receipt printer. The template is chosen from what the bill
 * itself stored, and the receipt dataset is built and laid out with the current time. It is
 * printed on the Utility printer, and a print that goes out is logged as an event in its own
 * transaction. The settings row is read through settingsRow, which throws when the row is missing.
 */
#include "print/InvoiceReprint.h"

#include "billing/Reprint.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"
#include "print/PrintTexts.h"
#include "print/ReceiptDataset.h"

namespace vantorel {

namespace {

Row settingsRow(Database& db) {
    auto row = db.queryOne(QStringLiteral("SELECT * FROM Utility"));
    // An absent settings row stops the work with a database error instead of going on with
    // defaults.
    if (!row)
        throw DatabaseError(QStringLiteral("The settings record (Utility) is missing."));
    return *row;
}

} // namespace

ReceiptChoice ReprintChoice(Database& db, const QString& bill) {
    const Row utility = settingsRow(db);
    ReceiptChoice c;
    c.paperSize = utility.text(QStringLiteral("PaperSize"));
    c.header = utility.boolean(QStringLiteral("PrintHeader"));
    c.stage = ReceiptStage::First;
    // A bill without a BillA row keeps the payment and switch fields at their defaults.
    if (auto head =
            db.queryOne(QStringLiteral("SELECT PayMode, BillDisc, ServChargeOnBill, TaxOnBill FROM BillA "
                                       "WHERE BillABillA = ?"),
                        {bill})) {
        c.payMode = head->text(QStringLiteral("PayMode"));
        // Any bill discount above zero selects the bill-discount template.
        c.billDiscount = head->money(QStringLiteral("BillDisc")) > Money();
        c.serviceCharge = head->boolean(QStringLiteral("ServChargeOnBill"));
        c.tax = head->boolean(QStringLiteral("TaxOnBill"));
    }
    // True when at least one line of the bill was paid below its value.
    c.itemDiscount =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ? AND ItemsPayment < SumItem"),
              {bill})
            .toLongLong() > 0;
    return c;
}

PrintOutcome ReprintInvoice(PrintServices& s, const QString& bill) {
    s.prompter.showMessage(ReprintText::NoAcknowledgement, ReprintText::Caption, Prompter::Icon::Information);
    const Row utility = settingsRow(s.db);
    const auto tmpl =
        LoadReportTemplate(s.state.dataFolder, ReceiptTemplatePath(ReprintChoice(s.db, bill)), s.prompter);
    if (!tmpl)
        return PrintOutcome::MissingTemplate;
    ReceiptOptions options;
    // The "Delay" setting holds the guest-count switch; only "1" turns it on.
    options.paxOnReceipt = utility.text(QStringLiteral("Delay")).trimmed() == QLatin1String("1");
    options.setMenusInUse = s.state.settings.setMenuPricesActive;
    const ReportDataset data = ReceiptDataset(s.db, bill, options);
    // With no rows, nothing is printed and no event is logged.
    if (data.isEmpty())
        return PrintOutcome::NotWanted; // void meanwhile, or no lines
    const ReportLayout layout(*tmpl, data, s.clock.now());
    const PrintOutcome printed = PrintReport(layout, utility.text(QStringLiteral("Printer")), s.sink,
                                             s.prompter, PrintText::ReceiptNotPrinted());
    // Only a print that went out is logged, so a refused job leaves no reprint entry.
    if (printed == PrintOutcome::Printed) {
        UnitOfWork work(s.db);
        RecordEvent(s.db, s.state, s.clock, EventText::InvoiceReprinted(bill), bill);
        work.commit();
    }
    return printed;
}

} // namespace vantorel
