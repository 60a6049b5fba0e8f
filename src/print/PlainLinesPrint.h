#pragma once

#include "print/ReportPrinting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vantorel {

class Prompter;
class PrintSink;

// Lines cut into pages of at most linesPerPage lines (at least one line a page).
std::vector<QStringList> PagePlainLines(const QStringList& lines, int linesPerPage);

// The lines one below the other in a plain font of the given size on A4 paper, a new page when the next
// line would pass the bottom margin.
QByteArray PlainLinesPdf(const QString& title, const QStringList& lines, int pointSize = 12);

// Prints the lines so on the default printer; no printer, or one that refuses the job, is told.
PrintOutcome PrintPlainLines(const QString& title, const QStringList& lines, PrintSink& sink,
                             Prompter& prompter);

} // namespace vantorel
