/*
 * Turns a ReportLayout into pages of laid lines and draws them at a fixed character pitch. The
 * constructor derives margins, character width and line height in millimetres from the paper and
 * the template width. It then fills m_pages, either as one roll page sized to its content or by
 * packing body blocks between per-page headers and footers. Heights are counted in line units,
 * where a big line takes two. paintPage does all the drawing: pageImage calls it directly, toPdf
 * reaches it through print, and lineRect repeats its vertical walk so its rectangles match what is
 * drawn.
 */
#include "print/PagedReport.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

// Advance of one character of Liberation Mono in ems.
constexpr double kMonoAdvance = 0.6;

// Paper in millimetres, width by height; the roll sizes have no fixed height (0), because the
// constructor computes a roll's length from its lines.
QSizeF paperMm(PageSize size, bool landscape) {
    QSizeF s;
    switch (size) {
    case PageSize::A5:
        s = QSizeF(148, 210);
        break;
    case PageSize::A6:
        s = QSizeF(105, 148);
        break;
    case PageSize::Roll80:
        s = QSizeF(80, 0);
        break;
    case PageSize::Roll58:
        s = QSizeF(58, 0);
        break;
    }
    return landscape ? s.transposed() : s;
}

// Big lines are drawn at double height, so they count as two line units when a page is filled.
int lineUnits(const LaidLine& l) {
    return l.big ? 2 : 1;
}

int blockUnits(const std::vector<LaidLine>& lines) {
    int n = 0;
    for (const LaidLine& l : lines)
        n += lineUnits(l);
    return n;
}

// paintPage asks for bold on both bold and big lines; kerning is off so pairs of glyphs keep their
// plain advance and the later horizontal stretch applies evenly.
QFont reportFont(bool bold) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setBold(bold);
    f.setKerning(false);
    return f;
}

} // namespace

PagedReport::PagedReport(const ReportLayout& layout) {
    const ReportTemplate& t = layout.reportTemplate();
    const QSizeF paper = paperMm(t.pageSize, t.landscape);
    const bool roll = t.isRoll();
    // Margins are 4 mm on roll paper, 8 mm on A6 and 10 mm otherwise. Example: A5 portrait is 148
    // mm wide, leaving 128 mm; a 40-character template gives 3.2 mm a character, an em of about
    // 5.33 mm and a line height of 6.4 mm.
    m_marginXMm = roll ? 4 : (t.pageSize == PageSize::A6 ? 8 : 10);
    m_marginYMm = roll ? 4 : (t.pageSize == PageSize::A6 ? 8 : 10);
    const double printableWidth = paper.width() - 2 * m_marginXMm;
    m_charMm = printableWidth / t.width;
    m_emMm = m_charMm / kMonoAdvance;

    // The footer's height is measured once, from page 1's footer, and that many units are reserved
    // on every page.
    const LaidBlock footer = layout.pageFooter(1);
    const int footerUnits = blockUnits(footer.lines);

    // A roll becomes a single page holding every line of the continuous layout; its height is the
    // two margins plus at least one line, so an empty report still has a positive size.
    if (roll) {
        std::vector<LaidLine> all = layout.continuousLines();
        const int units = blockUnits(all);
        m_pageMm = QSizeF(paper.width(), 2 * m_marginYMm + std::max(units, 1) * lineHeightMm());
        m_pages.push_back(std::move(all));
        return;
    }

    m_pageMm = paper;
    const int perPage =
        std::max(1, static_cast<int>(std::floor((paper.height() - 2 * m_marginYMm) / lineHeightMm())));
    const std::vector<LaidBlock>& body = layout.body();

    std::vector<LaidLine> page;
    int used = 0;
    int pageNumber = 1;
    size_t next = 0;
    // Resets the page; on page 1 only, a leading ReportHeader block is consumed here and placed
    // above the page header, so the body loop never sees it.
    auto startPage = [&] {
        page.clear();
        used = 0;
        if (pageNumber == 1 && next < body.size() && body[next].band == Band::Kind::ReportHeader) {
            page = body[next].lines;
            used = blockUnits(page);
            ++next;
        }
        const LaidBlock header = layout.pageHeader(pageNumber);
        page.insert(page.end(), header.lines.begin(), header.lines.end());
        used += blockUnits(header.lines);
    };
    // Pads with blank lines up to the rows reserved for the footer so the footer sits at the
    // bottom, then adds this page's own footer; with no footer lines nothing is padded.
    auto finishPage = [&] {
        const int room = perPage - footerUnits;
        if (!footer.lines.empty()) {
            for (int i = used; i < room; ++i)
                page.push_back(LaidLine{LaidLine::Kind::Blank, {}, false, false, QLatin1Char('-'), {}});
            const LaidBlock f = layout.pageFooter(pageNumber);
            page.insert(page.end(), f.lines.begin(), f.lines.end());
        }
        m_pages.push_back(page);
        ++pageNumber;
    };

    startPage();
    // Units taken by the first page's header lines, including a report header if there was one;
    // used below as the room a fresh page offers.
    const int headerUnits = used;
    bool bodyOnPage = false;
    for (; next < body.size(); ++next) {
        const std::vector<LaidLine>& lines = body[next].lines;
        const int units = blockUnits(lines);
        const int room = perPage - footerUnits - used;
        // A block that fits the remaining room stays whole on the current page.
        if (units <= room) {
            page.insert(page.end(), lines.begin(), lines.end());
            used += units;
            bodyOnPage = bodyOnPage || !lines.empty();
            continue;
        }
        // The block moves to a new page only if this page already has body lines and the block
        // would fit whole on a fresh one; otherwise moving it gains nothing and it is split below.
        if (bodyOnPage && units <= perPage - footerUnits - headerUnits) {
            finishPage();
            startPage();
            bodyOnPage = false;
            --next; // place the block on the new page
            continue;
        }
        // A block taller than a page is split line by line.
        for (const LaidLine& l : lines) {
            // A break happens only after at least one body line, so every page takes a line even
            // when that line alone overflows, which keeps the loop advancing.
            if (used + lineUnits(l) > perPage - footerUnits && bodyOnPage) {
                finishPage();
                startPage();
                bodyOnPage = false;
            }
            page.push_back(l);
            used += lineUnits(l);
            bodyOnPage = true;
        }
    }
    // The last page is always finished, so even an empty body yields one page with its header and
    // footer.
    finishPage();
}

void PagedReport::paintPage(QPainter& painter, int pageIndex, double dpi) const {
    // Example: at 300 dpi k is about 11.81 device units per millimetre.
    const double k = dpi / 25.4; // device units per millimetre
    const double lineH = lineHeightMm() * k;
    const double x0 = m_marginXMm * k;
    double y = m_marginYMm * k;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The pen is a quarter millimetre wide but never thinner than one device unit.
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.25 * k)));
    const int pixelSize = std::max(1, static_cast<int>(std::lround(m_emMm * k)));
    for (const LaidLine& line : m_pages.at(static_cast<size_t>(pageIndex))) {
        const double height = lineH * lineUnits(line);
        if (line.kind == LaidLine::Kind::Rule &&
            (line.ruleChar == QLatin1Char('-') || line.ruleChar == QLatin1Char('='))) {
            const double width = m_charMm * line.text.size() * k;
            const double mid = y + height / 2;
            if (line.ruleChar == QLatin1Char('=')) {
                painter.drawLine(QPointF(x0, mid - 0.4 * k), QPointF(x0 + width, mid - 0.4 * k));
                painter.drawLine(QPointF(x0, mid + 0.4 * k), QPointF(x0 + width, mid + 0.4 * k));
            } else {
                painter.drawLine(QPointF(x0, mid), QPointF(x0 + width, mid));
            }
        } else if (!line.text.isEmpty()) {
            QFont font = reportFont(line.bold || line.big);
            font.setPixelSize(pixelSize);
            painter.setFont(font);
            const QFontMetricsF fm(font, painter.device());
            const double advance = fm.horizontalAdvance(QLatin1Char('0'));
            // Stretch the font's own advance to the template's pitch, and double the height of big lines.
            const double sx = advance > 0 ? (m_charMm * k) / advance : 1.0;
            const double sy = line.big ? 2.0 : 1.0;
            painter.save();
            // The font's line box is centred in the line height, with the offset and ascent scaled
            // like the text for big lines.
            painter.translate(x0, y + (lineH - fm.height()) / 2 * sy + fm.ascent() * sy);
            painter.scale(sx, sy);
            painter.drawText(QPointF(0, 0), line.text);
            painter.restore();
        }
        y += height;
    }
    painter.restore();
}

QRectF PagedReport::lineRect(int page, int line, double dpi) const {
    const double k = dpi / 25.4;
    const auto& lines = m_pages.at(static_cast<size_t>(page));
    // Walks the same heights as paintPage, in millimetres, summing the lines above the requested
    // one; an index past the end is treated as one unit. The rectangle spans the full printable
    // width, not only the text.
    double y = m_marginYMm;
    for (int i = 0; i < line && i < static_cast<int>(lines.size()); ++i)
        y += lineHeightMm() * lineUnits(lines[static_cast<size_t>(i)]);
    const int units = line < static_cast<int>(lines.size()) ? lineUnits(lines[static_cast<size_t>(line)]) : 1;
    return QRectF(m_marginXMm * k, y * k, (m_pageMm.width() - 2 * m_marginXMm) * k,
                  lineHeightMm() * units * k);
}

QImage PagedReport::pageImage(int page, double dpi) const {
    const double k = dpi / 25.4;
    // Sizes are rounded up so the whole page fits. The resolution is stored as dots per metre,
    // e.g. 300 dpi becomes 11811.
    QImage image(QSize(static_cast<int>(std::ceil(m_pageMm.width() * k)),
                       static_cast<int>(std::ceil(m_pageMm.height() * k))),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, dpi);
    return image;
}

bool PagedReport::print(QPagedPaintDevice& device) const {
    // The device's page is set to exactly this report's paper with zero margins before painting
    // begins; for a roll that is its computed length.
    const QPageLayout layout(QPageSize(m_pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dpi = device.logicalDpiX();
    // A printer draws from its own printable area; move the origin back to the paper's corner.
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // paintPage expects the paper's corner at the origin, so the offset between the full rectangle
    // and the printable rectangle is added back.
    painter.translate(paper.topLeft() - paint.topLeft());
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, i, dpi);
    }
    // Success is whatever ending the painter reports.
    return painter.end();
}

QByteArray PagedReport::toPdf(const QString& title) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope so it finishes writing into the buffer before the
        // buffer is closed and the bytes returned; a failed print yields an empty array.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vantorel"));
        if (!print(writer))
            return QByteArray();
    }
    buffer.close();
    return bytes;
}

} // namespace vantorel
