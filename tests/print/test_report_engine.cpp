/*
 * Tests for the report engine: a template's text is parsed into bands and lines, laid out against
 * a dataset as plain text or CSV, split into pages or one roll, and sent to a recording print
 * sink. The helpers at the top build every case the same way. parse turns template text into a
 * ReportTemplate, lines builds a dataset from semicolon rows, and render adds a page and width
 * header and lays out the result. The later tests cover template files found in a data folder, and
 * PrintReport's messages through a scripted prompter.
 */
#include "RecordingPrintSink.h"
#include "data/Money.h"
#include "print/DataFolderFiles.h"
#include "print/EscPos.h"
#include "print/PagedReport.h"
#include "print/PrintTexts.h"
#include "print/ReportLayout.h"
#include "print/ReportPrinting.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// A fixed printing moment, so every #now field renders the same text on each run.
const QDateTime kPrintedAt(QDate(2026, 3, 14), QTime(21, 15));

// Stops the whole test run with the parser's message, so a test never goes on with a template that
// failed to parse.
ReportTemplate parse(const QString& text) {
    TemplateError error;
    auto t = ParseTemplate(text, &error);
    if (!t)
        qFatal("template does not parse: %s", qPrintable(error.toString()));
    return *t;
}

// A dataset of lines "Item;Quantity;Price;Group", prices as amounts.
ReportDataset lines(const QStringList& rows) {
    ReportDataset d({QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Price"),
                     QStringLiteral("Group")});
    for (const QString& r : rows) {
        const QStringList f = r.split(QLatin1Char(';'));
        // Each row needs at least three fields, and f.value(3) gives an empty group when the
        // fourth is left out. The price goes through Money::parse so that conditions and money
        // formats see an amount rather than a number.
        d.appendRow({f[0], f[1].toDouble(), QVariant::fromValue(*Money::parse(f[2])), f.value(3)});
    }
    return d;
}

QString render(const QString& body, const ReportDataset& data, int width = 30) {
    // Adds a page line and a width line before the bands, so tests give only the bands and get a
    // fixed column count. The default of 30 columns is what the condition and group tests expect.
    const ReportTemplate t = parse(QStringLiteral("page 80mm\nwidth %1\n").arg(width) + body);
    return ReportLayout(t, data, kPrintedAt).toText();
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row lays out one Detail line for the row "Fish and Chips;2;1234.50". For "amount pushed
    // right", 14 item characters and 8 amount characters leave 10 spaces in 32 columns. In "fixed
    // widths", the item is cut to 6 and the amount is padded on the left to 10.
    void linesAreLaidOutToTheWidth_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("amount pushed right") << "text {Item}{>}{Price:money}"
                                             << "Fish and Chips          1,234.50";
        QTest::newRow("fixed widths") << "text {Quantity:qty:>3} {Item:<6}|{Price:money:10}|"
                                      << "  2 Fish a|  1,234.50|";
        QTest::newRow("centered field") << "text [{Quantity:number:^5}]"
                                        << "[  2  ]";
        QTest::newRow("centered line") << "center * {Item} *"
                                       << "       * Fish and Chips *";
        QTest::newRow("right line") << "right Table {Quantity}"
                                    << "                         Table 2";
        // 32 columns minus the 8-character amount leave 24 for the text, which is cut to "A very
        // long description " with its trailing blank.
        QTest::newRow("left side gives way to the amount")
            << "text A very long description of the dish{>}{Price:money}"
            << "A very long description 1,234.50";
        // A width of 3 is smaller than "1,234.50", yet the whole amount is printed.
        QTest::newRow("amount never cut") << "text {Price:money:3}"
                                          << "1,234.50";
        QTest::newRow("braces") << "text {{Item}} is {Item:upper}"
                                << "{Item} is FISH AND CHIPS";
        QTest::newRow("printing time") << "text {#now:date} {#now:time} {#now:date=dd MMM yyyy}"
                                       << "14/03/2026 21:15 14 Mar 2026";
        QTest::newRow("rule") << "rule ="
                              << "================================";
        QTest::newRow("blank") << "blank"
                               << "";
        QTest::newRow("keeps blanks after the keyword") << "text    indented"
                                                        << "   indented";
        // "Happy hour every day from 17:00" is 31 characters and fits. The 22-character rest is
        // centred with (32 - 22) / 2 = 5 leading spaces.
        QTest::newRow("long centred line wraps at blanks")
            << "center Happy hour every day from 17:00 until 19:00 at the bar"
            << "Happy hour every day from 17:00\n     until 19:00 at the bar";
        QTest::newRow("long plain line wraps") << "text {Item} {Item} {Item}"
                                               << "Fish and Chips Fish and Chips\nFish and Chips";
        // With no blank to break at, the word is cut after exactly 32 characters and the rest goes
        // to the next line.
        QTest::newRow("a word longer than the line is cut")
            << "text Supercalifragilisticexpialidocious-{Item}"
            << "Supercalifragilisticexpialidocio\nus-Fish and Chips";
    }
    // Every expectation is one line or more of text, and the layout ends each one with a newline.
    void linesAreLaidOutToTheWidth() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // The widths of the expectations above assume 32 characters.
        const QString text = render(QStringLiteral("[Detail]\n") + line + QLatin1Char('\n'),
                                    lines({QStringLiteral("Fish and Chips;2;1234.50")}), 32);
        QCOMPARE(text, expected + QLatin1Char('\n'));
    }

    // Each condition guards the line "yes", and "end" always prints as a witness. Zero amounts,
    // empty text and text made only of blanks count as false. An unknown column is empty. For
    // "parentheses", 2 >= 2 and 4.99 < 5 are both true, so the negation is false.
    void conditionsDecideWhichLinesPrint_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("printed");
        QTest::newRow("amount above zero") << "Price > 0"
                                           << "Soup;1;6.50" << true;
        QTest::newRow("zero amount is false") << "Price"
                                              << "Soup;1;0.00" << false;
        QTest::newRow("non-zero amount is true") << "Price"
                                                 << "Soup;1;0.01" << true;
        QTest::newRow("between") << "Quantity > 0 and Quantity < 100"
                                 << "Soup;100;1" << false;
        QTest::newRow("or") << "Quantity = 3 or Item = 'soup'"
                            << "Soup;1;1" << true;
        QTest::newRow("text is compared without case") << "Item != \"SOUP\""
                                                       << "Soup;1;1" << false;
        QTest::newRow("not") << "not Group"
                             << "Soup;1;1;" << true;
        QTest::newRow("blank text is false") << "Group"
                                             << "Soup;1;1;  " << false;
        QTest::newRow("parentheses") << "not (Quantity >= 2 and Price < 5)"
                                     << "Soup;2;4.99" << false;
        QTest::newRow("sum") << "sum(Price) != 0"
                             << "Soup;1;0.00" << false;
        QTest::newRow("unknown column is empty") << "Nothing"
                                                 << "Soup;1;1" << false;
    }
    void conditionsDecideWhichLinesPrint() {
        QFETCH(QString, condition);
        QFETCH(QString, row);
        QFETCH(bool, printed);
        const QString text =
            render(QStringLiteral("[Detail]\nif %1: text yes\ntext end\n").arg(condition), lines({row}));
        QCOMPARE(text, printed ? QStringLiteral("yes\nend\n") : QStringLiteral("end\n"));
    }

    // Rows of one group follow each other. The header counts the group's rows, the footer sums
    // them, and the summary covers all rows. "Sales" is centred at (30 - 5) / 2 = 12 spaces. Food
    // gives 6.50 + 26.90 = 33.40, and the total is 39.80. A bare rule draws dashes across the full
    // width.
    void bandsGroupsAndSums() {
        const QString body = QStringLiteral("[ReportHeader]\n"
                                            "center Sales\n"
                                            "[PageHeader]\n"
                                            "text Item{>}Amount\n"
                                            "[GroupHeader Group]\n"
                                            "text == {Group} ({count()}) ==\n"
                                            "[Detail]\n"
                                            "text {Item}{>}{Price:money}\n"
                                            "[GroupFooter Group]\n"
                                            "text {Group} total{>}{sum(Price):money}\n"
                                            "[Summary]\n"
                                            "rule\n"
                                            "text {count()} lines{>}{sum(Price):money}\n");
        // Group values are compared without regard to case; the footer reads the group's last row.
        const ReportDataset data =
            lines({QStringLiteral("Soup;1;6.50;Food"), QStringLiteral("Steak;1;26.90;food"),
                   QStringLiteral("Cola;2;6.40;Drinks")});
        QCOMPARE(render(body, data), QStringLiteral("            Sales\n"
                                                    "Item                    Amount\n"
                                                    "== Food (2) ==\n"
                                                    "Soup                      6.50\n"
                                                    "Steak                    26.90\n"
                                                    "food total               33.40\n"
                                                    "== Drinks (1) ==\n"
                                                    "Cola                      6.40\n"
                                                    "Drinks total              6.40\n"
                                                    "------------------------------\n"
                                                    "3 lines                  39.80\n"));
    }

    // With no rows, the Detail band never prints. The header's empty field leaves "Title" without
    // a trailing blank, and the summary still prints a count of 0 and a sum of 0.00.
    void emptyDatasetPrintsHeadersOnly() {
        const QString text =
            render(QStringLiteral("[ReportHeader]\ntext Title {Item}\n[Detail]\ntext {Item}\n"
                                  "[Summary]\ntext {count()} {sum(Price):money}\n"),
                   ReportDataset({QStringLiteral("Item"), QStringLiteral("Price")}));
        QCOMPARE(text, QStringLiteral("Title\n0 0.00\n"));
    }

    // In CSV each field and each piece of literal text between fields becomes one cell, and the
    // trimmed "x" stays as its own cell. The rule and blank lines give no row. Cells with a
    // semicolon or a quote are quoted, with inner quotes doubled, and rows end with CRLF.
    void csvExportSeparatesPiecesBySemicolons() {
        const ReportTemplate t = parse(
            QStringLiteral("page A5\n[Detail]\ntext {Item}{>}{Quantity:qty} x {Price:money}\nrule\nblank\n"));
        ReportDataset d({QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Price")});
        d.appendRow({QStringLiteral("Fish; Chips"), 2.0, QVariant::fromValue(Money::fromCents(123450))});
        d.appendRow({QStringLiteral("Tea \"Earl\""), 1.0, QVariant::fromValue(Money::fromCents(280))});
        QCOMPARE(ReportLayout(t, d, kPrintedAt).toCsv(),
                 QStringLiteral("\"Fish; Chips\";2;x;1,234.50\r\n\"Tea \"\"Earl\"\"\";1;x;2.80\r\n"));
    }

    // A field without a value is an empty cell, so that every row keeps its columns in a spreadsheet.
    void csvKeepsEmptyFieldsInTheirColumns() {
        // The fixed widths pad the text layout only; in CSV the padding is gone and the missing
        // card leaves an empty cell.
        const ReportTemplate t =
            parse(QStringLiteral("page A5\n[Detail]\ntext {Bill:<10}{Card:<8}{User:<8}\n"));
        ReportDataset d({QStringLiteral("Bill"), QStringLiteral("Card"), QStringLiteral("User")});
        d.appendRow({QStringLiteral("26000001"), QString(), QStringLiteral("Maria")});
        d.appendRow({QStringLiteral("26000002"), QStringLiteral("VISA"), QStringLiteral("Tom")});
        QCOMPARE(ReportLayout(t, d, kPrintedAt).toCsv(),
                 QStringLiteral("26000001;;Maria\r\n26000002;VISA;Tom\r\n"));
    }

    void parseErrorsNameTheLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown band") << "page A5\n[Details]\n" << 2 << "unknown band";
        QTest::newRow("group without column") << "[GroupHeader]\n" << 1 << "needs the column";
        QTest::newRow("unknown format") << "[Detail]\ntext {Price:euro}\n" << 2 << "unknown format";
        QTest::newRow("open field") << "[Detail]\n\ntext {Price\n" << 3 << "without \"}\"";
        QTest::newRow("if without colon") << "[Detail]\nif Price text x\n" << 2 << "without \":\"";
        QTest::newRow("bad condition") << "[Detail]\nif Price >: text x\n" << 2 << "ends too early";
        QTest::newRow("unknown keyword") << "[Detail]\nprint x\n" << 2 << "must start with";
        QTest::newRow("bad page") << "page Letter\n" << 1 << "page must be";
        QTest::newRow("line before band") << "text x\n" << 1 << "before the first band";
        QTest::newRow("band twice") << "[Detail]\n[Detail]\n" << 2 << "twice";
        QTest::newRow("unknown function") << "[Detail]\ntext {avg(Price)}\n" << 2 << "unknown function";
    }
    // A failed parse must return nothing and fill both the line and the message of the error.
    void parseErrorsNameTheLine() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        TemplateError error;
        QVERIFY(!ParseTemplate(text, &error));
        QCOMPARE(error.line, line);
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
    }

    // Lookup ignores the case of each path segment and accepts backslashes as separators. It
    // returns the absolute path of the name as stored on disk. A missing file, a path that goes
    // through a file, and a path with ".." all give an empty string.
    void namesInTheDataFolderIgnoreCase() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PRINT/REPORTS")));
        QFile f(dir.filePath(QStringLiteral("PRINT/REPORTS/TR01.FRF")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString expected = QDir(dir.path()).absoluteFilePath(QStringLiteral("PRINT/REPORTS/TR01.FRF"));
        QCOMPARE(FindInDataFolder(dir.path(), QStringLiteral("PRINT\\Reports\\tr01.frf")), expected);
        QCOMPARE(FindInDataFolder(dir.path(), QStringLiteral("print/reports/TR01.FRF")), expected);
        QVERIFY(FindInDataFolder(dir.path(), QStringLiteral("PRINT/REPORTS/TR02.FRF")).isEmpty());
        QVERIFY(FindInDataFolder(dir.path(), QStringLiteral("PRINT/REPORTS/TR01.FRF/x")).isEmpty());
        QVERIFY(FindInDataFolder(dir.path(), QStringLiteral("PRINT/../PRINT/REPORTS/TR01.FRF")).isEmpty());
    }

    // An empty data folder makes loading fail, with exactly one message of two lines whose caption
    // and first line are fixed.
    void missingTemplateStopsPrinting() {
        QTemporaryDir dir;
        test::ScriptedPrompter prompter;
        QVERIFY(!LoadReportTemplate(dir.path(), QStringLiteral("PRINT/REPORTS/TR01.FRF"), prompter));
        QCOMPARE(prompter.messages.size(), size_t(1));
        QCOMPARE(prompter.messages[0].caption, QStringLiteral("  Printing stopped"));
        const QStringList message = prompter.messages[0].text.split(QLatin1Char('\n'));
        QCOMPARE(message.size(), 2);
        QCOMPARE(message[0],
                 QStringLiteral("Essential printing-files have been erased from your diskdrive!"));
    }

    // The file on disk is named in mixed case and found through an upper-case request. Its open
    // field on the third line must be reported in the message.
    void damagedTemplateSaysWhere() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("PRINT")));
        QFile f(dir.filePath(QStringLiteral("PRINT/Barslip.frf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("page A5\n[Detail]\ntext {Item\n");
        f.close();
        test::ScriptedPrompter prompter;
        QVERIFY(!LoadReportTemplate(dir.path(), QStringLiteral("PRINT/BARSLIP.FRF"), prompter));
        QCOMPARE(prompter.messages.size(), size_t(1));
        QVERIFY(prompter.messages[0].text.contains(QStringLiteral("line 3")));
    }

    // PrintReport fails before any job is sent when the named printer is not among sink.printers.
    // The fifth argument is appended to the message.
    void missingPrinterFailsLoudly() {
        const ReportTemplate t = parse(QStringLiteral("page 80mm\n[Detail]\ntext {Item}\n"));
        const ReportDataset data = lines({QStringLiteral("Soup;1;1")});
        test::RecordingPrintSink sink;
        sink.printers = {QStringLiteral("Receipt")};
        test::ScriptedPrompter prompter;
        QCOMPARE(PrintReport(ReportLayout(t, data, kPrintedAt), QStringLiteral("Kitchen"), sink, prompter,
                             QStringLiteral("kept")),
                 PrintOutcome::PrinterFailed);
        QVERIFY(sink.jobs.empty());
        QVERIFY(prompter.lastMessage().contains(QStringLiteral("\"Kitchen\" cannot be found")));
        QVERIFY(prompter.lastMessage().endsWith(QStringLiteral("kept")));

        // A printer that is present but refuses the job is reported as out of paper.
        sink.refusing << QStringLiteral("Receipt");
        QCOMPARE(PrintReport(ReportLayout(t, data, kPrintedAt), QStringLiteral("Receipt"), sink, prompter),
                 PrintOutcome::PrinterFailed);
        QVERIFY(prompter.lastMessage().contains(QStringLiteral("out of paper")));

        // No name: the system's default printer; none at all is said as such.
        QCOMPARE(PrintReport(ReportLayout(t, data, kPrintedAt), QString(), sink, prompter),
                 PrintOutcome::PrinterFailed);
        QCOMPARE(prompter.lastMessage(), PrintText::NoPrinterSet());
    }

    // An empty printer name falls back to sink.defaultName, and a roll page sends the document as
    // raw bytes. Each accented letter and the euro sign become a single byte. The 14 characters of
    // the item, 24 spaces and the 4 characters of the amount fill 42 columns, which is the width
    // expected for an 80mm roll with no width line.
    void rollJobIsRawWithCharacterSetAndCut() {
        const ReportTemplate t =
            parse(QStringLiteral("page 80mm\n[Detail]\nbold big text {Item}{>}{Price:money}\n"));
        ReportDataset data({QStringLiteral("Item"), QStringLiteral("Price")});
        data.appendRow({QStringLiteral("Crème brûlée €"), QVariant::fromValue(Money::fromCents(690))});
        test::RecordingPrintSink sink;
        sink.printers = {QStringLiteral("Thermal")};
        sink.defaultName = QStringLiteral("Thermal");
        test::ScriptedPrompter prompter;
        QCOMPARE(PrintReport(ReportLayout(t, data, kPrintedAt), QString(), sink, prompter),
                 PrintOutcome::Printed);
        QCOMPARE(sink.jobs.size(), size_t(1));
        QCOMPARE(sink.jobs[0].format, PrintSink::Format::Raw);
        const QByteArray expected = QByteArrayLiteral("\x1b@\x1bt\x10") +
                                    QByteArrayLiteral("\x1b!\x18") + // bold, double height
                                    QByteArrayLiteral("Cr\xe8me br\xfbl\xe9\x65 \x80") + QByteArray(24, ' ') +
                                    QByteArrayLiteral("6.90\n\x1b!\x00\x1dVB\x04");
        QCOMPARE(sink.jobs[0].document, expected);
    }

    // A6 sheets with 120 detail rows must break into at least three pages. Every page starts with
    // the page header and ends with the footer's 1-based page number, and no detail line is lost
    // or repeated.
    void sheetReportsArePagedWithHeadersAndFooters() {
        const ReportTemplate t = parse(QStringLiteral("page A6\n"
                                                      "[ReportHeader]\ncenter Price list\n"
                                                      "[PageHeader]\ntext Item{>}Price\nrule\n"
                                                      "[Detail]\ntext {Item}{>}{Price:money}\n"
                                                      "[Summary]\ntext Items: {count()}\n"
                                                      "[PageFooter]\nright Page {#page}\n"));
        QStringList rows;
        for (int i = 1; i <= 120; ++i)
            rows << QStringLiteral("Dish %1;1;%2").arg(i).arg(i);
        const PagedReport pages(ReportLayout(t, lines(rows), kPrintedAt));
        QVERIFY(pages.pageCount() >= 3);
        int details = 0;
        for (int p = 0; p < pages.pageCount(); ++p) {
            const auto& l = pages.pageLines(p);
            const int first = p == 0 ? 1 : 0; // the report header comes first on page one
            QCOMPARE(l[static_cast<size_t>(first)].text.left(4), QStringLiteral("Item"));
            QCOMPARE(l.back().text.trimmed(), QStringLiteral("Page %1").arg(p + 1));
            for (const LaidLine& line : l)
                details += line.text.startsWith(QStringLiteral("Dish ")) ? 1 : 0;
        }
        QCOMPARE(details, 120);
        QCOMPARE(pages.pageLines(0).front().text.trimmed(), QStringLiteral("Price list"));
        // The PDF's page count entry must match the number of laid-out pages.
        const QByteArray pdf = pages.toPdf(QStringLiteral("Price list"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Count " + QByteArray::number(pages.pageCount())));
    }

    // A 58mm roll never breaks into pages: its single page is 58mm wide and grows in height with
    // its 200 lines.
    void rollIsOnePageAsLongAsItsLines() {
        const ReportTemplate t = parse(QStringLiteral("page 58mm\n[Detail]\ntext {Item}\n"));
        QStringList rows;
        for (int i = 0; i < 200; ++i)
            rows << QStringLiteral("Line;1;1");
        const PagedReport pages(ReportLayout(t, lines(rows), kPrintedAt));
        QCOMPARE(pages.pageCount(), 1);
        QCOMPARE(pages.pageSizeMm().width(), 58.0);
        QVERIFY(pages.pageSizeMm().height() > 200);
    }
};

// The moc output is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestReportEngine)
#include "test_report_engine.moc"
