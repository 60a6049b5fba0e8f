/*
 * Provides a widget that paints a two-colour linear gradient, top to bottom or left to right, with
 * optional word-wrapped text. It emits clicked() for a left press and release inside it. Each
 * setter stores its value and schedules a repaint.
 */
#include "ui/GradientPanel.h"

#include "ui/SchemeColor.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace vantorel {

GradientPanel::GradientPanel(QWidget* parent)
    : QWidget(parent), m_start(SchemeColor(2)), m_end(SchemeColor(4)) {}

void GradientPanel::setColors(const QColor& start, const QColor& end) {
    m_start = start;
    m_end = end;
    update();
}

void GradientPanel::setHorizontal(bool horizontal) {
    m_horizontal = horizontal;
    update();
}

void GradientPanel::setText(const QString& text) {
    m_text = text;
    update();
}

void GradientPanel::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void GradientPanel::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void GradientPanel::setTextMargin(int pixels) {
    m_textMargin = pixels;
    update();
}

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient ends at (width, 0) when horizontal and at (0, height) otherwise.
    QLinearGradient g(0, 0, m_horizontal ? width() : 0, m_horizontal ? 0 : height());
    g.setColorAt(0, m_start);
    g.setColorAt(1, m_end);
    p.fillRect(rect(), g);
    if (m_text.isEmpty())
        return;
    p.setPen(m_textColor);
    p.setFont(font());
    QString text = m_text;
    // Carriage returns in the text become line breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The margin applies to the left and right only, and word wrap is always added to the chosen
    // alignment.
    p.drawText(rect().adjusted(m_textMargin, 0, -m_textMargin, 0), int(m_alignment) | Qt::TextWordWrap, text);
}

void GradientPanel::mousePressEvent(QMouseEvent* event) {
    // Any other button clears m_pressed, so it cancels a left press still held.
    m_pressed = event->button() == Qt::LeftButton;
    // Accepting the press makes this panel receive the release too (an ignored press goes to the parent).
    if (m_pressed)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void GradientPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The position is read before the base handler runs.
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    // A click needs a left press on this panel and a left release inside it, so dragging out
    // before releasing cancels it.
    if (wasPressed && inside && event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace vantorel
