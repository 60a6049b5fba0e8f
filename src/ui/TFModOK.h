/*
 * A one-button message box built on TouchChoiceDialog. The single "OK" answers 1, and 1 is also
 * the cancel answer, so Escape and OK end the dialog the same way.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// The touch screens' message: title, text and "OK"; it beeps first.
class TFModOK : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 180;

    TFModOK(QWidget* parent, const QString& title, const QString& message)
        : TouchChoiceDialog(parent, QStringLiteral("TFModOK"), QSize(Width, Height), title, message,
                            {{QStringLiteral("OK"), 1, {}}}, 1) {}

    static void ask(QWidget* parent, const QString& title, const QString& message,
                    const std::optional<QPoint>& position = std::nullopt) {
        TFModOK box(parent, title, message);
        if (position)
            box.setDesignPosition(*position);
        // The base ask() is called by its qualified name because this class's static ask, which
        // takes parameters, hides it.
        box.TouchChoiceDialog::ask();
    }
};

} // namespace vantorel
