#pragma once

#include "ui/WidgetPrompter.h"

namespace vantorel {

// The Prompter of the touch screens: messages in the touch message box ("OK"), Yes/No questions in the
// touch question box; everything else as the other screens ask it.
class TouchPrompter : public WidgetPrompter {
public:
    explicit TouchPrompter(QWidget* parent = nullptr) : WidgetPrompter(parent) {}

    void showMessage(const QString& text, const QString& caption, Icon icon) override;
    Answer ask(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
};

} // namespace vantorel
