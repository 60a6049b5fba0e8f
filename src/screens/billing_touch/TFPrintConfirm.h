#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// The final receipt's question: true for "Print Bill" (which has the focus), false for "No Print".
class TFPrintConfirm : public TouchChoiceDialog {
public:
    static constexpr int Width = 440;
    static constexpr int Height = 240;

    TFPrintConfirm(QWidget* parent, const QString& title, const QString& message)
        : TouchChoiceDialog(parent, QStringLiteral("TFPrintConfirm"), QSize(Width, Height), title, message,
                            {{QStringLiteral("Print Bill"), 1, {}}, {QStringLiteral("No Print"), 0, {}}}, 0,
                            false) {
        setFocusButton(QStringLiteral("Print Bill"));
    }

    static bool ask(QWidget* parent, const QString& title, const QString& message) {
        TFPrintConfirm box(parent, title, message);
        return box.TouchChoiceDialog::ask() == 1;
    }
};

} // namespace vantorel
