/*
 * A Yes/No confirmation asked before an item is deleted; ask() builds the fixed box and blocks
 * until it closes.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// "Delete Item": true when the user confirms.
class TFDeleteItem : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 180;

    explicit TFDeleteItem(QWidget* parent)
        : TouchChoiceDialog(parent, QStringLiteral("TFDeleteItem"), QSize(Width, Height),
                            QStringLiteral("Delete Item"),
                            QStringLiteral("Are you certain to delete this item?"),
                            {{QStringLiteral("Yes"), 1, {}}, {QStringLiteral("No"), 0, {}}}, 0) {}

    static bool ask(QWidget* parent) {
        TFDeleteItem box(parent);
        // Only Yes carries 1, so No, and the trailing 0 that matches No's value, give false.
        return box.TouchChoiceDialog::ask() == 1;
    }
};

} // namespace vantorel
