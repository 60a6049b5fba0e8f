/*
 * Connects a laid-out report to the printer: loading and reading template files, picking and
 * checking the printer, and sending the job. The functions that deal with the user report each
 * failure through the Prompter with the same "printing stopped" caption, while SubmitReport shows
 * nothing so that its caller decides when to speak. PrintReport runs CheckPrinter, then resolves
 * the name and calls SubmitReport, turning any refusal into PrinterFailed.
 */
#include "print/ReportPrinting.h"

#include "data/Prompter.h"
#include "platform/PrintSink.h"
#include "print/DataFolderFiles.h"
#include "print/EscPos.h"
#include "print/PagedReport.h"
#include "print/PrintTexts.h"

#include <QFile>
#include <QFileInfo>

namespace vantorel {

namespace {

// The caller's note about what was kept is added after a blank line. Without a note, only the
// message is shown.
void tell(Prompter& prompter, const QString& text, const QString& note) {
    prompter.showMessage(note.isEmpty() ? text : text + QStringLiteral("\n\n") + note,
                         PrintText::PrintingStoppedCaption(), Prompter::Icon::Exclamation);
}

} // namespace

// The file is decoded as UTF-8. error may be null, and when it is given it receives either the
// file's open error or the parse error with its line number.
std::optional<ReportTemplate> ReadTemplateFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    TemplateError parseError;
    auto parsed = ParseTemplate(QString::fromUtf8(file.readAll()), &parseError);
    if (!parsed && error)
        *error = parseError.toString();
    return parsed;
}

std::optional<ReportTemplate> LoadReportTemplate(const QString& dataFolder, const QString& relativePath,
                                                 Prompter& prompter) {
    const QString path = FindInDataFolder(dataFolder, relativePath);
    // An empty result from the folder search and a path that is not a regular file both count as
    // missing files.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompter.showMessage(PrintText::MissingPrintFiles(), PrintText::PrintingStoppedCaption(),
                             Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    QString error;
    auto parsed = ReadTemplateFile(path, &error);
    if (!parsed) {
        prompter.showMessage(PrintText::DamagedPrintFile(relativePath, error),
                             PrintText::PrintingStoppedCaption(), Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    // A template without a title line takes the file's name without its extensions, so "sale.tpl"
    // is titled "sale".
    if (parsed->title.isEmpty())
        parsed->title = QFileInfo(path).completeBaseName();
    return parsed;
}

QString ResolvePrinterName(const QString& printer, PrintSink& sink) {
    // A name of only blanks counts as empty and falls back to the system default printer.
    const QString name = printer.trimmed();
    return name.isEmpty() ? sink.defaultPrinter() : name;
}

bool CheckPrinter(const QString& printer, PrintSink& sink, Prompter& prompter, const QString& failureNote) {
    const QString name = ResolvePrinterName(printer, sink);
    // An empty name means neither the caller nor the system named a printer.
    if (name.isEmpty()) {
        tell(prompter, PrintText::NoPrinterSet(), failureNote);
        return false;
    }
    if (!sink.printerExists(name)) {
        tell(prompter, PrintText::PrinterNotFound(name), failureNote);
        return false;
    }
    return true;
}

PrintOutcome PrintReport(const ReportLayout& layout, const QString& printer, PrintSink& sink,
                         Prompter& prompter, const QString& failureNote) {
    if (!CheckPrinter(printer, sink, prompter, failureNote))
        return PrintOutcome::PrinterFailed;
    // CheckPrinter resolved the name only to check it, so it is resolved again here for the job.
    const QString name = ResolvePrinterName(printer, sink);
    const PrintJobResult result = SubmitReport(layout, name, sink);
    if (!result.ok) {
        TellPrintRefused(prompter, name, result.error, failureNote);
        return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::Printed;
}

PrintJobResult SubmitReport(const ReportLayout& layout, const QString& printerName, PrintSink& sink) {
    const ReportTemplate& t = layout.reportTemplate();
    // Roll templates go to the printer as raw receipt-printer bytes. Sheet templates are rendered
    // to a PDF first.
    if (t.isRoll())
        return sink.submit(printerName, t.title, EscPosJob(layout), PrintSink::Format::Raw);
    const QByteArray pdf = PagedReport(layout).toPdf(t.title);
    // An empty PDF becomes a failed result here instead of an empty job sent to the printer.
    if (pdf.isEmpty())
        return PrintJobResult{false, QStringLiteral("the pages could not be made"), 0};
    return sink.submit(printerName, t.title, pdf, PrintSink::Format::Pdf);
}

void TellPrintRefused(Prompter& prompter, const QString& printerName, const QString& reason,
                      const QString& failureNote) {
    tell(prompter, PrintText::PrinterRefused(printerName, reason), failureNote);
}

} // namespace vantorel
