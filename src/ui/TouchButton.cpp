/*
 * Draws the button as its gradient panel, then overlays a dark wash while it is pressed or a light
 * wash while it is disabled. Pressing, releasing and enable changes each trigger a redraw.
 */
#include "ui/TouchButton.h"

#include "ui/WindowHelpers.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantorel {

TouchButton::TouchButton(QWidget* parent) : GradientPanel(parent) {
    setTextColor(QColor(0, 0, 96));
    RoundCorners(this);
}

void TouchButton::paintEvent(QPaintEvent* event) {
    GradientPanel::paintEvent(event);
    if (m_down || !isEnabled()) {
        QPainter p(this);
        p.fillRect(rect(), m_down ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 150));
    }
}

void TouchButton::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts as pressed.
    m_down = event->button() == Qt::LeftButton;
    // repaint() paints at once instead of queueing, so the darkened state shows before the click's
    // handler runs.
    repaint();
    GradientPanel::mousePressEvent(event);
}

void TouchButton::mouseReleaseEvent(QMouseEvent* event) {
    m_down = false;
    update();
    GradientPanel::mouseReleaseEvent(event);
}

void TouchButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    GradientPanel::changeEvent(event);
}

} // namespace vantorel
