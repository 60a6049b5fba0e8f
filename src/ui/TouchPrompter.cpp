/*
 * Sends all messages and Yes/No questions to the touch boxes, opened over the active modal dialog
 * or else the active window. Every other button set goes to WidgetPrompter.
 */
#include "ui/TouchPrompter.h"

#include "ui/TFModOK.h"
#include "ui/TFModYN.h"

#include <QApplication>

namespace vantorel {

namespace {
QWidget* activeWindow() {
    // A modal dialog that is open takes precedence as the parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
} // namespace

// The icon is ignored and the caption is trimmed.
void TouchPrompter::showMessage(const QString& text, const QString& caption, Icon) {
    TFModOK::ask(activeWindow(), caption.trimmed(), text);
}

Prompter::Answer TouchPrompter::ask(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    if (buttons != Buttons::YesNo)
        return WidgetPrompter::ask(text, caption, buttons, icon);
    return TFModYN::ask(activeWindow(), caption.trimmed(), text) ? Answer::Yes : Answer::No;
}

} // namespace vantorel
