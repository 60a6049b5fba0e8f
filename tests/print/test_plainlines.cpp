/*
 * Tests plain-line printing: PagePlainLines splits lines into pages, PlainLinesPdf lays them out
 * as a PDF, and PrintPlainLines sends that PDF to the default printer. The sink and prompter are
 * recording test doubles, so the tests check the submitted jobs and the messages shown, including
 * when no printer is set or the job is refused.
 */
#include "RecordingPrintSink.h"
#include "print/PlainLinesPrint.h"
#include "print/PrintTexts.h"
#include "support/ScriptedPrompter.h"

#include <QRegularExpression>
#include <QTest>

using namespace vantorel;

namespace {

QStringList numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines;
}

// Counts page objects by matching "/Type /Page" not followed by a letter, so the "/Pages" tree
// node is not counted; it needs those dictionary entries to appear as plain text in the PDF.
int pdfPages(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

} // namespace

// Lines printed one below the other, page after page.
class TestPlainLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the line count, the lines per page and the expected page sizes; for example,
    // 120 lines at 50 per page give 50, 50 and 20, and with no room each page still takes one
    // line.
    void pages_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("nothing") << 0 << 50 << QList<int>{};
        QTest::newRow("one page") << 3 << 50 << QList<int>{3};
        QTest::newRow("exactly full") << 50 << 50 << QList<int>{50};
        QTest::newRow("one more line") << 51 << 50 << QList<int>{50, 1};
        QTest::newRow("several") << 120 << 50 << QList<int>{50, 50, 20};
        QTest::newRow("no room still prints") << 2 << 0 << QList<int>{1, 1};
    }
    void pages() {
        QFETCH(int, lines);
        QFETCH(int, perPage);
        QFETCH(QList<int>, sizes);
        const QStringList all = numbered(lines);
        const std::vector<QStringList> pages = PagePlainLines(all, perPage);
        QList<int> got;
        QStringList joined;
        for (const QStringList& p : pages) {
            got << static_cast<int>(p.size());
            joined << p;
        }
        QCOMPARE(got, sizes);
        QCOMPARE(joined, all); // in order, none lost
    }

    // 12-point lines on A4: a short list is one page, two hundred lines take four.
    void pdfPagesFollowThePageHeight() {
        // The same title with 1 and 200 numbered lines checks that the page count grows with the
        // number of lines.
        QCOMPARE(pdfPages(PlainLinesPdf(QStringLiteral("Gaps"), numbered(1))), 1);
        QCOMPARE(pdfPages(PlainLinesPdf(QStringLiteral("Gaps"), numbered(200))), 4);
    }

    void printsOnTheDefaultPrinter() {
        test::RecordingPrintSink sink;
        test::ScriptedPrompter prompter;
        sink.printers = {QStringLiteral("Office")};
        sink.defaultName = QStringLiteral("Office");
        // The job goes to the sink's default printer as a PDF titled as given, with no message.
        QCOMPARE(PrintPlainLines(QStringLiteral("Gaps"), numbered(3), sink, prompter), PrintOutcome::Printed);
        QCOMPARE(sink.jobs.size(), size_t(1));
        QCOMPARE(sink.jobs[0].printer, QStringLiteral("Office"));
        QCOMPARE(sink.jobs[0].title, QStringLiteral("Gaps"));
        QCOMPARE(sink.jobs[0].format, PrintSink::Format::Pdf);
        QVERIFY(sink.jobs[0].document.startsWith("%PDF"));
        QVERIFY(prompter.messages.empty());
    }

    // A sink with no printers and no default gives PrinterFailed and the NoPrinterSet text, and
    // nothing is submitted.
    void noPrinterIsTold() {
        test::RecordingPrintSink sink;
        test::ScriptedPrompter prompter;
        QCOMPARE(PrintPlainLines(QStringLiteral("Gaps"), numbered(3), sink, prompter),
                 PrintOutcome::PrinterFailed);
        QVERIFY(sink.jobs.empty());
        QCOMPARE(prompter.lastMessage(), PrintText::NoPrinterSet());
    }

    // A printer that refuses the job gives PrinterFailed, and the message tells the user it may be
    // out of paper.
    void refusedJobIsTold() {
        test::RecordingPrintSink sink;
        test::ScriptedPrompter prompter;
        sink.printers = {QStringLiteral("Office")};
        sink.defaultName = QStringLiteral("Office");
        sink.refusing = {QStringLiteral("Office")};
        QCOMPARE(PrintPlainLines(QStringLiteral("Gaps"), numbered(3), sink, prompter),
                 PrintOutcome::PrinterFailed);
        QVERIFY(prompter.lastMessage().contains(QStringLiteral("out of paper")));
    }
};

QTEST_MAIN(TestPlainLines)
#include "test_plainlines.moc"
