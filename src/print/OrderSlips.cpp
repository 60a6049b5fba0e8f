/*
 * Prints the queued order lines (table BarSlip), either as one slip on the receipt printer or as
 * separate kitchen, bar and total slips on the line printers. Both paths check templates and
 * printers before touching the queue. They then delete the queued rows and print inside one unit
 * of work that is committed only when every job was accepted. ReadSlipLists splits the queue for
 * the line-printer dialog, and SendLinePrinterSlips turns those lists into in-memory datasets, one
 * per printer.
 */
#include "print/OrderSlips.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"
#include "print/PrintTexts.h"
#include "print/ReceiptTemplatePath.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

// Empty, blank, or "None" in any letter case all mean no printer.
bool isNone(const QString& printer) {
    const QString p = printer.trimmed();
    return p.isEmpty() || p.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0;
}

QString receiptPrinter(Database& db, const QString& dataFolder) {
    // The workstation's ini chooses the receipt printer, with the Utility printer passed in as the
    // alternative.
    return WorkstationIni(dataFolder)
        .receiptPrinterOr(db.scalar(QStringLiteral("SELECT Printer FROM Utility")).toString());
}

QString paperSize(Database& db) {
    return db.scalar(QStringLiteral("SELECT PaperSize FROM Utility")).toString();
}

// One checked slip ready to print: its template and dataset are fixed before anything is
// submitted.
struct SlipJob {
    QString what; // "kitchen", "bar", "receipt printer": for the message after a failure
    QString printer;
    ReportTemplate tmpl;
    ReportDataset data;
};

} // namespace

LinePrinterSettings LinePrinterSettings::read(const WorkstationIni& ini) {
    LinePrinterSettings p;
    p.kitchen = ini.kitchenPrinter();
    p.kitchenType = ini.kitchenPrinterType();
    p.bar = ini.barPrinter();
    p.barType = ini.barPrinterType();
    p.invoice = ini.invoicePrinter();
    p.invoiceType = ini.invoicePrinterType();
    p.copyToInvoice = ini.copyTotalsToInvoicePrinter();
    return p;
}

bool LinePrinterSettings::inUse() const {
    return !isNone(kitchen) || !isNone(bar);
}

QString FormatSlipRemark(const QString& text) {
    QString out = text;
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Only a plain space starts a new word, so in "a\tb" the "b" stays lower-case; letters
        // inside a word are never lowered.
        if (i == 0 || out[i - 1] == QLatin1Char(' '))
            out[i] = out[i].toUpper();
    }
    return out;
}

namespace {

SlipLists readSlipLists(Database& db, SlipListing listing, const QString* waiter, const QString* table) {
    // The two subqueries count the Items rows with this item's description that are marked for the
    // kitchen (RptQty 1) or the bar (RptQty 2); a nonzero count decides the list.
    QString sql =
        QStringLiteral(
            "SELECT BarSlip.Waiter, BarSlip.TableNum, BarSlip.%1, BarSlip.%2, "
            "(SELECT count(*) FROM Items WHERE Items.Desc1 = BarSlip.%1 AND Items.RptQty = 1) AS Kitchen, "
            "(SELECT count(*) FROM Items WHERE Items.Desc1 = BarSlip.%1 AND Items.RptQty = 2) AS Bar "
            "FROM BarSlip")
            .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number")));
    QVariantList params;
    SlipLists lists;
    // The public overloads pass both pointers together or neither.
    if (waiter && table) {
        sql += QStringLiteral(" WHERE BarSlip.Waiter = ? AND BarSlip.TableNum = ?");
        params = {*waiter, *table};
        lists.waiter = *waiter;
        lists.table = *table;
        lists.oneTable = true;
    }
    const Rows rows = db.query(sql, params);
    for (const Row& r : rows) {
        // Without a filter, the first row's waiter and table are taken and kept for every later
        // row.
        if (lists.waiter.isEmpty() && lists.table.isEmpty()) {
            lists.waiter = r.text(QStringLiteral("Waiter"));
            lists.table = r.text(QStringLiteral("TableNum"));
        }
        // Fractional quantities are rounded half away from zero, so 2.5 becomes 3.
        SlipLine line{static_cast<int>(std::lround(r.number(QStringLiteral("Number")))),
                      r.text(QStringLiteral("Item")), QString()};
        // Kitchen wins when an item is marked both ways; with MarkedOnly, an unmarked row goes to
        // neither list.
        if (r.integer(QStringLiteral("Kitchen")) > 0)
            lists.kitchen.push_back(line);
        else if (listing == SlipListing::OthersToBar || r.integer(QStringLiteral("Bar")) > 0)
            lists.bar.push_back(line);
    }
    return lists;
}

} // namespace

SlipLists ReadSlipLists(Database& db, SlipListing listing) {
    return readSlipLists(db, listing, nullptr, nullptr);
}

SlipLists ReadSlipLists(Database& db, SlipListing listing, const QString& waiter, const QString& table) {
    return readSlipLists(db, listing, &waiter, &table);
}

ReportDataset LinePrinterSlipDataset(const std::vector<SlipLine>& lines, const QString& waiter,
                                     const QString& table) {
    // The column names are the fields the BarslipLP.frf template reads, in this order.
    ReportDataset data({QStringLiteral("Int1"), QStringLiteral("Str2"), QStringLiteral("Str3"),
                        QStringLiteral("Str4"), QStringLiteral("Str5")});
    for (const SlipLine& l : lines)
        data.appendRow({qint64(l.number), l.item, l.remark, waiter, table});
    return data;
}

PrintOutcome PrintOrderSlip(PrintServices& s, const QString& table) {
    const QString printer = receiptPrinter(s.db, s.state.dataFolder);
    const auto tmpl = LoadReportTemplate(
        s.state.dataFolder, PaperFolder(paperSize(s.db)) + QStringLiteral("/Barslip.frf"), s.prompter);
    if (!tmpl)
        return PrintOutcome::MissingTemplate;
    // Template and printer are checked before the queue is touched, so a failure here leaves every
    // row queued.
    if (!CheckPrinter(printer, s.sink, s.prompter, PrintText::OrderSlipKept()))
        return PrintOutcome::PrinterFailed;
    const QString name = ResolvePrinterName(printer, s.sink);

    PrintJobResult result;
    {
        UnitOfWork work(s.db);
        // Taking the rows by deleting them holds the queue for this transaction: rows queued meanwhile by
        // another workstation are neither printed nor lost.
        Rows rows =
            table.isEmpty()
                ? s.db.query(QStringLiteral("DELETE FROM BarSlip RETURNING *"))
                : s.db.query(QStringLiteral("DELETE FROM BarSlip WHERE TableNum = ? RETURNING *"), {table});
        // An empty queue means there is nothing to print; the unit of work is left without a
        // commit.
        if (rows.empty())
            return PrintOutcome::NotWanted;
        // Tables are compared case-insensitively, so "a" comes before "B"; within a table,
        // quantity 5 comes before 2, and equal rows keep the order the delete returned them in.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            const int t = a.text(QStringLiteral("TableNum"))
                              .compare(b.text(QStringLiteral("TableNum")), Qt::CaseInsensitive);
            if (t != 0)
                return t < 0;
            return a.number(QStringLiteral("Number")) > b.number(QStringLiteral("Number"));
        });
        // The deleted rows, now sorted, are the dataset; the template reads them under the name
        // BarSlip.
        const ReportDataset data = ReportDataset::fromRows(rows, {QStringLiteral("BarSlip")});
        result = SubmitReport(ReportLayout(*tmpl, data, s.clock.now()), name, s.sink);
        // Without a commit the deletion is not kept, so a refused job leaves the rows queued.
        if (result.ok)
            work.commit();
    }
    if (!result.ok) {
        TellPrintRefused(s.prompter, name, result.error, PrintText::OrderSlipKept());
        return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::Printed;
}

PrintOutcome SendLinePrinterSlips(PrintServices& s, const SlipLists& lists, bool sendTotal,
                                  const LinePrinterSettings& printers) {
    struct Destination {
        QString what;
        QString printer;
        QString type;
        std::vector<SlipLine> lines;
    };
    std::vector<Destination> destinations;
    // The total slip goes first and holds the kitchen lines followed by the bar lines, even when
    // both lists are empty.
    if (sendTotal) {
        std::vector<SlipLine> all = lists.kitchen;
        all.insert(all.end(), lists.bar.begin(), lists.bar.end());
        destinations.push_back(
            {QStringLiteral("receipt printer"), printers.invoice, printers.invoiceType, all});
    }
    // An empty list gets no slip, so its printer is not checked either.
    if (!lists.kitchen.empty())
        destinations.push_back(
            {QStringLiteral("kitchen"), printers.kitchen, printers.kitchenType, lists.kitchen});
    if (!lists.bar.empty())
        destinations.push_back({QStringLiteral("bar"), printers.bar, printers.barType, lists.bar});

    // Everything is checked before the first slip is printed, so that a missing printer or template never
    // leaves the kitchen with its slip and the bar without.
    std::vector<SlipJob> jobs;
    for (const Destination& d : destinations) {
        // A printer type with no folder of its own falls back to the folder of the paper size.
        QString folder = PrinterTypeFolder(d.type);
        if (folder.isEmpty())
            folder = PaperFolder(paperSize(s.db));
        const auto tmpl =
            LoadReportTemplate(s.state.dataFolder, folder + QStringLiteral("/BarslipLP.frf"), s.prompter);
        if (!tmpl)
            return PrintOutcome::MissingTemplate;
        // A destination with no printer named stops everything with a message, before any slip
        // prints.
        if (isNone(d.printer)) {
            s.prompter.showMessage(PrintText::NoPrinterSet() + QStringLiteral("\n\n") +
                                       PrintText::OrderSlipKept(),
                                   PrintText::PrintingStoppedCaption(), Prompter::Icon::Exclamation);
            return PrintOutcome::PrinterFailed;
        }
        if (!CheckPrinter(d.printer, s.sink, s.prompter, PrintText::OrderSlipKept()))
            return PrintOutcome::PrinterFailed;
        jobs.push_back(
            {d.what, d.printer.trimmed(), *tmpl, LinePrinterSlipDataset(d.lines, lists.waiter, lists.table)});
    }

    // Starts as success, so the unit of work commits when there are no jobs or every job is
    // accepted.
    PrintJobResult failure{true, QString(), 0};
    QString failedPrinter;
    QStringList printed;
    {
        UnitOfWork work(s.db);
        // The rows are deleted before printing, in the same unit of work, so the deletion is kept
        // only when the commit below runs.
        if (lists.oneTable)
            s.db.exec(QStringLiteral("DELETE FROM BarSlip WHERE Waiter = ? AND TableNum = ?"),
                      {lists.waiter, lists.table});
        else
            s.db.exec(QStringLiteral("DELETE FROM BarSlip"));
        for (const SlipJob& job : jobs) {
            const PrintJobResult r =
                SubmitReport(ReportLayout(job.tmpl, job.data, s.clock.now()), job.printer, s.sink);
            if (!r.ok) {
                failure = r;
                failedPrinter = job.printer;
                // The first refused job stops the rest; slips already sent to their printers
                // cannot be taken back.
                break;
            }
            printed << job.what;
        }
        if (failure.ok)
            work.commit();
    }
    if (!failure.ok) {
        QString note = PrintText::OrderSlipKept();
        // The message names the slips that did print, since the queue stays and sending again
        // repeats them.
        if (!printed.isEmpty())
            note =
                QStringLiteral("Already printed for: %1.\n").arg(printed.join(QStringLiteral(", "))) + note;
        TellPrintRefused(s.prompter, failedPrinter, failure.error, note);
        return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::Printed;
}

} // namespace vantorel
