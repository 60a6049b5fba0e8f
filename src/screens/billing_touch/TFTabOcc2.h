#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// Offered after a lettered label was given: true when the user wants to give the new bill a nickname.
class TFTabOcc2 : public TouchChoiceDialog {
public:
    static constexpr int Width = 440;
    static constexpr int Height = 246;

    TFTabOcc2(QWidget* parent, const QString& label)
        : TouchChoiceDialog(
              parent, QStringLiteral("TFTabOcc2"), QSize(Width, Height),
              QStringLiteral("Table ") + label + QStringLiteral(" (allocated)"),
              QStringLiteral("To distinguish separate accounts on the same table, it is recommened to "
                             "provide a nickname for the new account. Do you want to do this now?"),
              {{QStringLiteral("Yes"), 1, {}}, {QStringLiteral("No"), 0, {}}}, 0) {}

    static bool ask(QWidget* parent, const QString& label) {
        TFTabOcc2 box(parent, label);
        return box.TouchChoiceDialog::ask() == 1;
    }
};

} // namespace vantorel
