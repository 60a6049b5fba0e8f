/*
 * Connects the program's print-sink interface to CUPS on the default server connection. It looks
 * up queues and submits a job in four steps: create the job, start one document, stream its bytes,
 * then finish. Printer names and the default come from the shared printer state in Printers, so a
 * default the program switched applies here too. Each failed step puts the library's last error
 * text into the result, and a job that was already created is cancelled when its document cannot
 * be started or written.
 */
#include "platform/CupsPrintSink.h"

#include "platform/Printers.h"

#include <cups/cups.h>

namespace vantorel {

namespace {

// Falls back to a fixed sentence when the library has no error text, so a failed result never
// carries an empty error.
QString lastCupsError() {
    const char* text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("the print system did not answer");
}

} // namespace

bool CupsPrintSink::printerExists(const QString& name) {
    if (name.trimmed().isEmpty())
        return false;
    // A destination comes back only for a queue the server knows; it is freed at once because only
    // its existence matters.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    cupsFreeDests(1, dest);
    return true;
}

QString CupsPrintSink::defaultPrinter() {
    // The program's own default printer: the system's, unless the program switched it.
    return DefaultPrinterName();
}

QStringList CupsPrintSink::printerNames() {
    return PrinterNames();
}

PrintJobResult CupsPrintSink::submit(const QString& printer, const QString& title, const QByteArray& document,
                                     Format format) {
    PrintJobResult result;
    const QByteArray name = printer.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    // A job id of zero or less means the queue refused the job, so nothing further is sent.
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (id <= 0) {
        result.error = lastCupsError();
        return result;
    }
    const char* mime = format == Format::Raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF;
    // The final 1 marks this as the job's last document, so finishing it closes the job.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), id, jobTitle.constData(), mime, 1) !=
        HTTP_STATUS_CONTINUE) {
        result.error = lastCupsError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
        return result;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData(), static_cast<size_t>(document.size())) !=
        HTTP_STATUS_CONTINUE) {
        result.error = lastCupsError();
        // The open document request is closed first, then the created job is cancelled, so a
        // partly written document is not left queued.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
        return result;
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) {
        result.error = lastCupsError();
        return result;
    }
    result.ok = true;
    result.jobId = id;
    return result;
}

CupsPrintSink& CupsPrintSink::instance() {
    // One sink per process, created on the first call.
    static CupsPrintSink sink;
    return sink;
}

} // namespace vantorel
