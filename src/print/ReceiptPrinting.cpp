/*
 * Chooses, loads and prints receipt and customer-statement templates for a stored bill. Each entry
 * reads the settings record first, derives the template path, loads it and builds the dataset. It
 * then hands a fresh layout to PrintReport through printOnce. The printer comes from the
 * workstation's settings, with Utility.Printer passed as the fallback.
 */
#include "print/ReceiptPrinting.h"

#include "data/WorkstationIni.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/PrintTexts.h"
#include "print/ReceiptDataset.h"

namespace vantorel {

namespace {

// Every entry point needs the settings record; its absence is raised as a DatabaseError, not
// returned as an outcome.
Row settingsRow(Database& db) {
    auto row = db.queryOne(QStringLiteral("SELECT * FROM Utility"));
    if (!row)
        throw DatabaseError(QStringLiteral("The settings record (Utility) is missing."));
    return *row;
}

ReceiptOptions optionsFrom(const Row& utility, const ProgramState& state) {
    ReceiptOptions o;
    // Only the exact text "1", after trimming, turns the pax on.
    o.paxOnReceipt = utility.text(QStringLiteral("Delay")).trimmed() == QLatin1String("1");
    o.setMenusInUse = state.settings.setMenuPricesActive;
    return o;
}

PrintOutcome printOnce(PrintServices& s, const ReportTemplate& tmpl, const ReportDataset& data,
                       const QString& printer) {
    // The layout is built per print with the clock's current time, so a second copy gets its own
    // time.
    const ReportLayout layout(tmpl, data, s.clock.now());
    return PrintReport(layout, printer, s.sink, s.prompter, PrintText::ReceiptNotPrinted());
}

} // namespace

ReceiptChoice ChooseReceipt(PrintServices& s, const QString& bill, ReceiptStage stage) {
    const Row utility = settingsRow(s.db);
    ReceiptChoice c;
    c.paperSize = utility.text(QStringLiteral("PaperSize"));
    c.header = utility.boolean(QStringLiteral("PrintHeader"));
    c.stage = stage;
    // When the bill header is not found, pay mode and bill discount keep ReceiptChoice's defaults.
    if (auto head = s.db.queryOne(
            QStringLiteral("SELECT PayMode, BillDiscPerc FROM BillA WHERE BillABillA = ?"), {bill})) {
        c.payMode = head->text(QStringLiteral("PayMode"));
        c.billDiscount = head->money(QStringLiteral("BillDiscPerc")) > Money();
    }
    // Item discount is on when at least one line of the bill has a positive ItemDiscPerc.
    c.itemDiscount =
        s.db.scalar(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ? AND ItemDiscPerc > 0"),
                    {bill})
            .toLongLong() > 0;
    c.serviceCharge = s.state.settings.serviceChargeOnBillOn;
    c.tax = s.state.settings.taxOnBillOn;
    return c;
}

PrintOutcome PrintReceipt(PrintServices& s, const QString& bill, ReceiptStage stage) {
    const Row utility = settingsRow(s.db);
    // The receipts switch is checked before any template or bill is read.
    if (!utility.boolean(QStringLiteral("PrintInvoice")))
        return PrintOutcome::NotWanted;
    const QString path = ReceiptTemplatePath(ChooseReceipt(s, bill, stage));
    const auto tmpl = LoadReportTemplate(s.state.dataFolder, path, s.prompter);
    if (!tmpl)
        return PrintOutcome::MissingTemplate;
    const ReportDataset data = ReceiptDataset(s.db, bill, optionsFrom(utility, s.state));
    if (data.isEmpty())
        return PrintOutcome::NotWanted; // a void bill, or one without lines: no empty receipt
    const QString printer =
        WorkstationIni(s.state.dataFolder).receiptPrinterOr(utility.text(QStringLiteral("Printer")));
    // A failed first print returns its outcome at once, so no second copy is offered.
    const PrintOutcome first = printOnce(s, *tmpl, data, printer);
    if (first != PrintOutcome::Printed)
        return first;
    // Only a direct payment with PrintCopies exactly 2 gets a second copy, after the message is
    // shown; that copy's outcome becomes the result.
    if (stage == ReceiptStage::Direct && utility.integer(QStringLiteral("PrintCopies")) == 2) {
        s.prompter.showMessage(PrintText::SecondCopy(), PrintText::SecondCopyCaption(),
                               Prompter::Icon::Information);
        return printOnce(s, *tmpl, data, printer);
    }
    return first;
}

PrintOutcome PrintCustomerStatement(PrintServices& s, const QString& bill, bool letterheadOnSheets) {
    const Row utility = settingsRow(s.db);
    const QString paper = utility.text(QStringLiteral("PaperSize"));
    // The letterhead template is used only when asked for, on sheet paper, and when the settings
    // do not print their own header.
    const bool letterhead =
        letterheadOnSheets && !IsRollPaper(paper) && !utility.boolean(QStringLiteral("PrintHeader"));
    const QString path = PaperFolder(paper) + (letterhead ? QStringLiteral("/VIPDailyNoHeader.FRF")
                                                          : QStringLiteral("/VIPDaily.FRF"));
    const auto tmpl = LoadReportTemplate(s.state.dataFolder, path, s.prompter);
    if (!tmpl)
        return PrintOutcome::MissingTemplate;
    const QDateTime now = s.clock.now();
    // The business day's bounds come from the current clock time.
    const ReportDataset data = CustomerStatementDataset(s.db, bill, BusinessDayStartAt(now),
                                                        BusinessDayEndAt(now), optionsFrom(utility, s.state));
    return printOnce(
        s, *tmpl, data,
        WorkstationIni(s.state.dataFolder).receiptPrinterOr(utility.text(QStringLiteral("Printer"))));
}

} // namespace vantorel
