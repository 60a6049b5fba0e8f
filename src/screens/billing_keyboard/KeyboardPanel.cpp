/*
 * Base panel of the keyboard billing screen. The constructor builds the gradient caption bar and
 * leaves the panel parked and disabled; open() or openAt() enables it and moves it into view, and
 * close() parks and disables it again. Subclasses call watch() on their controls so that key
 * presses pass through eventFilter. While the panel is open, eventFilter offers each key first to
 * the subclass's handleKey, then turns an unhandled Enter on a button into a click.
 */
#include "screens/billing_keyboard/KeyboardPanel.h"

#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/FullScreenForm.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace vantorel {

KeyboardPanel::KeyboardPanel(const QString& objectName, const QString& caption, const QSize& size,
                             QWidget* parent)
    : PopupPanel(parent) {
    setObjectName(objectName);
    setColors(SchemeColor(2), SchemeColor(4));
    resize(size);
    auto* bar = new GradientPanel(this);
    bar->setColors(SchemeColor(2), SchemeColor(3));
    bar->setHorizontal(true);
    bar->setGeometry(0, 0, size.width(), CaptionHeight);
    m_caption = MakeLabel(bar, caption, QRect(10, 0, size.width() - 20, CaptionHeight), 16, true,
                          objectName + QStringLiteral("Caption"));
    m_caption->setStyleSheet(QStringLiteral("color: white;"));
    // The panel starts parked and disabled, so a panel built at startup gets no Tab focus or click
    // until it is opened.
    park();
    setEnabled(false);
}

void KeyboardPanel::open() {
    const int x = (FullScreenForm::DesignWidth - width()) / 2;
    // The panel is centred on the design canvas, but its top edge never goes above TitleBarHeight
    // + 4. A panel too tall to centre below the title bar is pinned at that line.
    const int y = std::max(FullScreenForm::TitleBarHeight + 4, (FullScreenForm::DesignHeight - height()) / 2);
    openAt(x, y);
}

void KeyboardPanel::openAt(int x, int y) {
    // The panel is enabled before it is shown, so a control inside it can take focus as soon as it
    // is in view.
    setEnabled(true);
    showAt(x, y);
}

void KeyboardPanel::close() {
    park();
    setEnabled(false);
}

QString KeyboardPanel::caption() const {
    return m_caption->text();
}

void KeyboardPanel::setCaption(const QString& text) {
    m_caption->setText(text);
}

void KeyboardPanel::watch(QWidget* control) {
    control->installEventFilter(this);
}

bool KeyboardPanel::eventFilter(QObject* watched, QEvent* event) {
    // Key presses are ignored while the panel is parked, even when a watched control still holds
    // focus.
    if (event->type() != QEvent::KeyPress || !isOpen())
        return PopupPanel::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (handleKey(watched, key))
        return true;
    // An Enter on a button that handleKey did not take clicks that button. Other keys return false
    // and reach the control as usual.
    if (auto* button = qobject_cast<QPushButton*>(watched); button && IsEnter(key)) {
        button->click();
        return true;
    }
    return false;
}

} // namespace vantorel
