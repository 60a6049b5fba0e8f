/*
 * Prints plain text lines as an A4 PDF sent to the default printer. PagePlainLines splits the list
 * into pages, PlainLinesPdf measures how many lines fit and draws each page, and PrintPlainLines
 * checks the printer, builds the PDF and submits it through the sink, telling the user of any
 * failure.
 */
#include "print/PlainLinesPrint.h"

#include "platform/PrintSink.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {
constexpr double MarginMm = 15;
} // namespace

// Example: five lines at two per page give pages of 2, 2 and 1; an empty list gives no pages, and
// a count below one is raised to one.
std::vector<QStringList> PagePlainLines(const QStringList& lines, int linesPerPage) {
    const qsizetype perPage = std::max(1, linesPerPage);
    std::vector<QStringList> pages;
    for (qsizetype at = 0; at < lines.size(); at += perPage)
        pages.push_back(lines.mid(at, perPage));
    return pages;
}

QByteArray PlainLinesPdf(const QString& title, const QStringList& lines, int pointSize) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSize(pointSize);
        painter.setFont(font);
        const QFontMetricsF metrics(painter.font(), &writer);
        const double lineHeight = metrics.lineSpacing();
        // The writer's height is the area inside the 15 mm margins at 300 dpi; if not even one
        // line fits, PagePlainLines still puts one on each page.
        const int perPage = static_cast<int>(std::floor(writer.height() / lineHeight));
        const std::vector<QStringList> pages = PagePlainLines(lines, perPage);
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p > 0)
                writer.newPage();
            for (qsizetype i = 0; i < pages[p].size(); ++i)
                painter.drawText(QPointF(0, static_cast<double>(i) * lineHeight + metrics.ascent()),
                                 pages[p][i]);
        }
        painter.end();
    }
    return pdf;
}

PrintOutcome PrintPlainLines(const QString& title, const QStringList& lines, PrintSink& sink,
                             Prompter& prompter) {
    // Nothing is checked or printed for an empty list.
    if (lines.isEmpty())
        return PrintOutcome::NotWanted;
    if (!CheckPrinter(QString(), sink, prompter, QString()))
        return PrintOutcome::PrinterFailed;
    const QString printer = ResolvePrinterName(QString(), sink);
    const QByteArray pdf = PlainLinesPdf(title, lines);
    // A PDF that could not be built is turned into a refused result, so both failures reach the
    // same message.
    const PrintJobResult result =
        pdf.isEmpty() ? PrintJobResult{false, QStringLiteral("the pages could not be made"), 0}
                      : sink.submit(printer, title, pdf, PrintSink::Format::Pdf);
    if (!result.ok) {
        TellPrintRefused(prompter, printer, result.error, QString());
        return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::Printed;
}

} // namespace vantorel
