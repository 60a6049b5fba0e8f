#pragma once

#include "ui/TouchChoiceDialog.h"

#include <optional>

namespace vantorel {

// The touch screens' question: title, text in the caller's colours, "Yes" and "No"; it beeps first.
// True when the answer is Yes; Escape answers No.
class TFModYN : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 194;
    enum Answer { No = 0, Yes = 1 };

    TFModYN(QWidget* parent, const QString& title, const QString& message)
        : TouchChoiceDialog(parent, QStringLiteral("TFModYN"), QSize(Width, Height), title, message,
                            {{QStringLiteral("Yes"), Yes, {}}, {QStringLiteral("No"), No, {}}}, No) {}

    static bool ask(QWidget* parent, const QString& title, const QString& message,
                    const QColor& text = Qt::black, const QColor& background = QColor(255, 255, 225),
                    const std::optional<QPoint>& position = std::nullopt) {
        TFModYN box(parent, title, message);
        box.setMessageColors(text, background);
        if (position)
            box.setDesignPosition(*position);
        return box.TouchChoiceDialog::ask() == Yes;
    }
};

} // namespace vantorel
