/*
 * A modal report preview. m_layout is built from the template, dataset and print time, and
 * m_pages, built on it, supplies page images, line rectangles, line texts, PDF bytes and printing.
 * Each zoom change or new search hit rebuilds every page label through renderPages. findNext walks
 * the lines page by page and continues after the last hit for the same text. exportTo chooses the
 * format from the file suffix. PreviewReport loads the template and runs the window.
 */
#include "screens/preview/PreviewWindow.h"

#include "print/ReportPrinting.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vantorel {

namespace {

// The zoom box's entries, in percent. Index 2, 100, is preselected.
constexpr int kZooms[] = {50, 75, 100, 150, 200};

// Falls back to 96 when the widget reports no positive logical DPI.
double screenDpi(const QWidget* w) {
    return w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
}

} // namespace

PreviewWindow::PreviewWindow(const ReportTemplate& tmpl, const ReportDataset& data,
                             const QDateTime& printedAt, QWidget* parent)
    : QDialog(parent), m_layout(tmpl, data, printedAt), m_pages(m_layout) {
    setWindowTitle(tmpl.title.isEmpty() ? QStringLiteral("Preview") : tmpl.title);
    auto* bar = new QHBoxLayout;
    m_zoomBox = new QComboBox(this);
    for (int z : kZooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    m_zoomBox->setCurrentIndex(2);
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setPlaceholderText(QStringLiteral("Find"));
    auto* find = new QPushButton(QStringLiteral("Find"), this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    print->setObjectName(QStringLiteral("printButton"));
    find->setObjectName(QStringLiteral("findButton"));
    save->setObjectName(QStringLiteral("saveButton"));
    exit->setObjectName(QStringLiteral("exitButton"));
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    m_findEdit->setObjectName(QStringLiteral("findEdit"));
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    bar->addWidget(m_zoomBox);
    bar->addWidget(print);
    bar->addSpacing(12);
    bar->addWidget(m_findEdit, 1);
    bar->addWidget(find);
    bar->addSpacing(12);
    bar->addWidget(save);
    bar->addWidget(exit);

    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_pagesWidget = new QWidget;
    m_pagesLayout = new QVBoxLayout(m_pagesWidget);
    m_pagesLayout->setSpacing(12);
    m_scroll->setWidget(m_pagesWidget);
    m_scroll->setWidgetResizable(true);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);

    // Connected only after the box is set to 100%, so that setting does not render early. The
    // constructor renders once at its end instead.
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, &PreviewWindow::zoomChosen);
    connect(print, &QPushButton::clicked, this, &PreviewWindow::printClicked);
    connect(find, &QPushButton::clicked, this, &PreviewWindow::findClicked);
    connect(m_findEdit, &QLineEdit::returnPressed, this, &PreviewWindow::findClicked);
    connect(save, &QPushButton::clicked, this, &PreviewWindow::saveClicked);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    resize(800, 600);
    renderPages();
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::pageCount() const {
    return m_pages.pageCount();
}

void PreviewWindow::zoomChosen(int index) {
    setZoom(m_zoomBox->itemData(index).toInt());
}

// Clamps to 25–400. When the value is in the box and not yet selected, changing the index sends
// currentIndexChanged back through zoomChosen, and that second call renders. A value not in the
// box, e.g. 120 or a clamped 400, renders directly and leaves the box as it is.
void PreviewWindow::setZoom(int percent) {
    m_zoom = std::clamp(percent, 25, 400);
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0 && index != m_zoomBox->currentIndex()) {
        m_zoomBox->setCurrentIndex(index); // comes back here through the box's signal
        return;
    }
    renderPages();
}

// Deletes all old labels and builds one per page. The render DPI is the screen DPI times zoom/100,
// e.g. 96 at 150% gives 144.
void PreviewWindow::renderPages() {
    for (QLabel* l : m_pageLabels)
        delete l;
    m_pageLabels.clear();
    const double dpi = screenDpi(this) * m_zoom / 100.0;
    for (int p = 0; p < m_pages.pageCount(); ++p) {
        QImage image = m_pages.pageImage(p, dpi);
        // Multiply compositing tints the background yellow while the dark text stays dark.
        if (p == m_foundPage && m_foundLine >= 0) {
            // Mark the line found, as a highlighter would.
            QPainter painter(&image);
            const QRectF band = m_pages.lineRect(p, m_foundLine, dpi);
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(band, QColor(255, 240, 120));
        }
        auto* label = new QLabel(m_pagesWidget);
        label->setPixmap(QPixmap::fromImage(image));
        label->setAlignment(Qt::AlignHCenter);
        m_pagesLayout->addWidget(label);
        m_pageLabels.push_back(label);
    }
    m_status->setText(statusText());
}

// m_foundPage is zero-based, so a hit on index 1 reads "Found on page 2". A miss shows the
// searched text instead.
QString PreviewWindow::statusText() const {
    QString text = QStringLiteral("%1 page(s)").arg(m_pages.pageCount());
    if (m_foundPage >= 0)
        text += QStringLiteral("   Found on page %1").arg(m_foundPage + 1);
    else if (!m_lastFind.isEmpty())
        text += QStringLiteral("   \"%1\" not found").arg(m_lastFind);
    return text;
}

bool PreviewWindow::findNext(const QString& text) {
    if (text.isEmpty())
        return false;
    int page = 0;
    int line = 0;
    if (text.compare(m_lastFind, Qt::CaseInsensitive) == 0 && m_foundPage >= 0) {
        page = m_foundPage;
        line = m_foundLine + 1;
    }
    m_lastFind = text;
    for (; page < m_pages.pageCount(); ++page, line = 0) {
        const auto& lines = m_pages.pageLines(page);
        for (; line < static_cast<int>(lines.size()); ++line) {
            if (lines[static_cast<size_t>(line)].text.contains(text, Qt::CaseInsensitive)) {
                m_foundPage = page;
                m_foundLine = line;
                // Renders first so the highlight shows and the page labels exist. The label index
                // equals the page index, and the scroll centres on the found line's band.
                renderPages();
                const QLabel* label = m_pageLabels[static_cast<size_t>(page)];
                const QRectF band = m_pages.lineRect(page, line, screenDpi(this) * m_zoom / 100.0);
                m_scroll->ensureVisible(label->x() + static_cast<int>(band.center().x()),
                                        label->y() + static_cast<int>(band.center().y()), 50, 100);
                return true;
            }
        }
    }
    // A miss clears the hit and re-renders without the highlight, so the status reports the text
    // as not found.
    m_foundPage = -1;
    m_foundLine = -1;
    renderPages();
    return false;
}

void PreviewWindow::findClicked() {
    findNext(m_findEdit->text());
}

// The suffix is compared in lower case. Any suffix other than txt, csv or pdf fails before a file
// is opened. A failed open, a short write or a failed flush returns the file's error string. error
// may be null.
bool PreviewWindow::exportTo(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("txt"))
        bytes = m_layout.toText().toUtf8();
    else if (suffix == QLatin1String("csv"))
        bytes = m_layout.toCsv().toUtf8();
    else if (suffix == QLatin1String("pdf"))
        bytes = m_pages.toPdf(windowTitle());
    else {
        if (error)
            *error = QStringLiteral("Choose a name ending in .txt, .csv or .pdf.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// A name without a suffix gets one from the chosen filter, e.g. "report" with the text filter
// becomes "report.txt", and PDF is the fallback. A name with another suffix reaches exportTo and
// ends in the warning.
void PreviewWindow::saveClicked() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save report"), windowTitle(),
        QStringLiteral("PDF file (*.pdf);;Text file (*.txt);;CSV file, \";\" between fields (*.csv)"),
        &filter);
    if (path.isEmpty())
        return;
    QString target = path;
    if (QFileInfo(target).suffix().isEmpty())
        target += filter.contains(QLatin1String("*.txt"))   ? QStringLiteral(".txt")
                  : filter.contains(QLatin1String("*.csv")) ? QStringLiteral(".csv")
                                                            : QStringLiteral(".pdf");
    QString error;
    if (!exportTo(target, &error))
        QMessageBox::warning(this, QStringLiteral("  Save report"),
                             QStringLiteral("The report could not be saved as %1:\n%2").arg(target, error));
}

// Preselects the given printer when a name is set and allows printing to a file. Cancelling the
// print dialog returns silently.
void PreviewWindow::printClicked() {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        printer.setPrinterName(m_printerName);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_pages.print(printer))
        QMessageBox::warning(
            this, QStringLiteral("  Printing stopped"),
            QStringLiteral("The printer \"%1\" did not accept the print.").arg(printer.printerName()));
}

// Returns false only when the template cannot be loaded. Otherwise it returns true once the
// preview closes, however it was closed.
bool PreviewReport(const QString& dataFolder, const QString& relativePath, const ReportDataset& data,
                   const QDateTime& printedAt, Prompter& prompter, QWidget* parent,
                   const QString& printerName) {
    const auto tmpl = LoadReportTemplate(dataFolder, relativePath, prompter);
    if (!tmpl)
        return false;
    PreviewWindow preview(*tmpl, data, printedAt, parent);
    preview.setPrinterName(printerName);
    preview.exec();
    return true;
}

} // namespace vantorel
