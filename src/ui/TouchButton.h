#pragma once

#include "ui/GradientPanel.h"

namespace vantorel {

// A gradient panel used as a large touch button: rounded, and darkened at once while a finger is on it,
// so the press is seen before the action's work starts. Disabled, it is greyed.
class TouchButton : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchButton(QWidget* parent = nullptr);

    bool isPressed() const { return m_down; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_down = false;
};

} // namespace vantorel
