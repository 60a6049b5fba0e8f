/*
 * Checks PreviewWindow against a small price-list template and a generated list of dishes, each at
 * the same fixed timestamp. Each slot builds its own window, so the slots share no state. The
 * tests cover paging and zoom as seen through the labels that hold page pixmaps, and text search
 * across pages as reported in the status label. They also cover export chosen by file extension,
 * the exit button, and PreviewReport stopping with one prompter message when the template file is
 * absent from the data folder.
 */
#include "data/Money.h"
#include "print/ReportDataset.h"
#include "screens/preview/PreviewWindow.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// Header, detail and footer sections with an A6 page, so a few dozen rows already need several
// pages. The ParseTemplate result is dereferenced without a check, so this literal has to parse.
ReportTemplate priceList() {
    return *ParseTemplate(QStringLiteral("title Price list\npage A6\n"
                                         "[PageHeader]\ntext Item{>}Price\nrule\n"
                                         "[Detail]\ntext {Item}{>}{Price:money}\n"
                                         "[PageFooter]\nright Page {#page}\n"));
}

// Rows are "Dish 1" to "Dish count", with a price of 100 * i + 50 cents; for example, i = 3 gives
// 350 cents, which the exports below show as 3.50.
ReportDataset items(int count) {
    ReportDataset d({QStringLiteral("Item"), QStringLiteral("Price")});
    for (int i = 1; i <= count; ++i)
        d.appendRow({QStringLiteral("Dish %1").arg(i), QVariant::fromValue(Money::fromCents(100 * i + 50))});
    return d;
}

// The same timestamp goes to every window and to PreviewReport, so the output does not depend on
// the real clock.
const QDateTime kAt(QDate(2026, 3, 14), QTime(21, 15));

} // namespace

class TestPreviewWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsPagesAndZooms() {
        PreviewWindow w(priceList(), items(60), kAt);
        w.show();
        // Sixty detail rows on A6 pages should need more than one page.
        QVERIFY(w.pageCount() >= 2);
        // Takes the size of the first child QLabel that holds a pixmap as the size of the first
        // rendered page, or an empty size when no page is drawn.
        const auto firstPage = [&] {
            for (QLabel* l : w.findChildren<QLabel*>()) {
                if (!l->pixmap().isNull())
                    return l->pixmap().size();
            }
            return QSize();
        };
        const QSize normal = firstPage();
        QVERIFY(normal.width() > 0);
        // Index 4 of the zoom box is 200 %, so the page pixmap should be twice as wide, allowing 2
        // pixels for rounding.
        w.findChild<QComboBox*>(QStringLiteral("zoomBox"))->setCurrentIndex(4); // 200 %
        QCOMPARE(w.zoom(), 200);
        QVERIFY(qAbs(firstPage().width() - 2 * normal.width()) <= 2);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("status"))
                    ->text()
                    .startsWith(QStringLiteral("%1 page(s)").arg(w.pageCount())));
    }

    void findsLineAfterLine() {
        PreviewWindow w(priceList(), items(60), kAt);
        w.show();
        QLineEdit* edit = w.findChild<QLineEdit*>(QStringLiteral("findEdit"));
        // The search is typed in lower case against lines that begin "Dish", so the first hit
        // shows the search ignores case; "Dish 5" lies on page 0.
        QTest::keyClicks(edit, QStringLiteral("dish 5"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("findButton")), Qt::LeftButton);
        QCOMPARE(w.foundPage(), 0);
        QVERIFY(w.pages().pageLines(w.foundPage())[size_t(w.foundLine())].text.startsWith(
            QStringLiteral("Dish 5")));
        // "Dish 50" and later lines lie on a later page.
        QVERIFY(w.findNext(QStringLiteral("dish 5")));
        // The second findNext uses upper case and must still advance to a later match.
        QVERIFY(w.findNext(QStringLiteral("DISH 5")));
        QVERIFY(w.foundPage() >= 1);
        QVERIFY(
            w.findChild<QLabel*>(QStringLiteral("status"))->text().contains(QStringLiteral("Found on page")));
        // A term with no match returns false and leaves the term, in quotes, in the status text.
        QVERIFY(!w.findNext(QStringLiteral("Lobster")));
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("status"))
                    ->text()
                    .contains(QStringLiteral("\"Lobster\" not found")));
    }

    void exportsTextCsvAndPdf() {
        PreviewWindow w(priceList(), items(3), kAt);
        QTemporaryDir dir;
        // The output format follows the file extension; the window is never shown, because export
        // needs no visible window.
        QVERIFY(w.exportTo(dir.filePath(QStringLiteral("list.txt"))));
        QVERIFY(w.exportTo(dir.filePath(QStringLiteral("list.csv"))));
        QVERIFY(w.exportTo(dir.filePath(QStringLiteral("list.pdf"))));
        QString error;
        // An unknown extension fails, and the error lists the accepted ones.
        QVERIFY(!w.exportTo(dir.filePath(QStringLiteral("list.doc")), &error));
        QVERIFY(error.contains(QStringLiteral(".txt, .csv or .pdf")));
        // A path whose directory does not exist also fails, so export does not create directories.
        QVERIFY(!w.exportTo(dir.filePath(QStringLiteral("missing/list.txt")), &error));

        // An unreadable file gives an empty array, so the checks below fail rather than read a
        // closed file.
        auto read = [&](const char* name) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray text = read("list.txt");
        QVERIFY(text.startsWith("Item"));
        // In the text export the price is pushed to the right margin by the template's {>}, so the
        // item is padded with spaces up to the price column.
        QVERIFY(text.contains("Dish 3                                  3.50\n"));
        // The CSV holds the header, one line per detail row with prices as money text, and the
        // footer. Fields are separated by ';' and every line ends in CRLF.
        QCOMPARE(read("list.csv"),
                 QByteArray("Item;Price\r\nDish 1;1.50\r\nDish 2;2.50\r\nDish 3;3.50\r\nPage;1\r\n"));
        QVERIFY(read("list.pdf").startsWith("%PDF"));
    }

    void exitCloses() {
        PreviewWindow w(priceList(), items(3), kAt);
        w.show();
        // Clicking the exit button must hide the window.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("exitButton")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // The temporary folder is empty, so the template path under it cannot be found.
    void missingTemplateShowsNoPreview() {
        QTemporaryDir dir;
        test::ScriptedPrompter prompter;
        QVERIFY(!PreviewReport(dir.path(), QStringLiteral("PRINT/REPORTS/TR01.FRF"), items(1), kAt, prompter,
                               nullptr));
        QCOMPARE(prompter.messages.size(), size_t(1));
        // The caption keeps its two leading spaces.
        QCOMPARE(prompter.messages[0].caption, QStringLiteral("  Printing stopped"));
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPreviewWindow)
#include "test_preview_window.moc"
