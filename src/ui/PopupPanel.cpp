/*
 * Places a gradient panel either at left 800, beyond the canvas, or at a given spot in front of
 * its siblings.
 */
#include "ui/PopupPanel.h"

#include "ui/SchemeColor.h"

namespace vantorel {

PopupPanel::PopupPanel(QWidget* parent) : GradientPanel(parent) {
    setColors(SchemeColor(2), SchemeColor(4));
    move(ParkedLeft, 0);
}

void PopupPanel::park() {
    move(ParkedLeft, y());
}

void PopupPanel::showAt(int x, int y) {
    move(x, y);
    show();
    raise();
}

} // namespace vantorel
