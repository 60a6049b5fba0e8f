/*
 * Draws a day-by-day sales bar chart: setData turns each day's sales into a bar value against the
 * highest day and keeps the highest day's whole units as the scale's top, and paintEvent draws the
 * grid, scale labels, bars and day numbers from those stored values. setData calls update, so each
 * new data set repaints.
 */
#include "screens/reports/SalesBars.h"

#include "ui/FullScreenForm.h"
#include "ui/SchemeColor.h"

#include <QPainter>

namespace vantorel {

namespace {
constexpr int ScaleWidth = 56;
constexpr int LabelHeight = 18;
} // namespace

SalesBars::SalesBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SalesBars"));
}

void SalesBars::setData(const SalesChartData& data) {
    m_data = data;
    m_values.clear();
    // data.highest is used as an index into days; with no days the highest is a default Money and
    // every bar list stays empty.
    const Money highest = data.days.empty() ? Money() : data.days[static_cast<size_t>(data.highest)].sales;
    // Converts the highest day to whole units; the scale and bar heights both divide by this.
    m_max = highest.units() / Money::Scale;
    for (const auto& d : data.days)
        m_values.push_back(BarValue(d.sales, highest));
    update();
}

void SalesBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The left strip of ScaleWidth holds the scale labels and the bottom LabelHeight strip holds
    // the day numbers.
    const QRect area(ScaleWidth, 4, width() - ScaleWidth - 4, height() - LabelHeight - 8);
    p.fillRect(area, QColor(250, 250, 250));
    p.setPen(QColor(120, 120, 120));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.setFont(FullScreenForm::designFont(9));
    // The value scale: five steps of the highest day.
    for (int step = 0; step <= 4; ++step) {
        const int y = area.bottom() - area.height() * step / 4;
        p.setPen(QColor(200, 200, 200));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - 8, ScaleWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QLocale(QLocale::English).toString(m_max * step / 4));
    }
    const int n = static_cast<int>(m_values.size());
    if (n == 0)
        return;
    // Each day gets an equal share of the width; bars are inset 2 pixels on each side and never
    // narrower than 2.
    const double slot = double(area.width()) / n;
    for (int i = 0; i < n; ++i) {
        const int x = area.left() + int(i * slot) + 2;
        const int w = std::max(2, int(slot) - 4);
        if (m_max > 0 && m_values[static_cast<size_t>(i)] > 0) {
            // Height is proportional to the highest day: a 200 pixel area, value 500 and m_max
            // 1000 give 99 pixels.
            const int h = int(double(area.height() - 2) * m_values[static_cast<size_t>(i)] / double(m_max));
            const bool saturday = m_data.days[static_cast<size_t>(i)].day.dayOfWeek() == Qt::Saturday;
            // Saturdays are drawn red; other days take a colour from the scheme.
            p.fillRect(QRect(x, area.bottom() - h, w, h), saturday ? QColor(200, 30, 30) : SchemeColor(3));
        }
        p.setPen(Qt::black);
        p.drawText(QRect(x - 4, area.bottom() + 4, w + 8, LabelHeight), Qt::AlignHCenter | Qt::AlignTop,
                   m_data.days[static_cast<size_t>(i)].day.toString(QStringLiteral("dd")));
    }
}

} // namespace vantorel
