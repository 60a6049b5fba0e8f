/*
 * Shows the cash settlement's figures for a last check; ask() returns Ok or Redo.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// The cash settlement's check: invoice value, cash received and change; "OK" settles, "Redo" goes back.
class TFPayConfirm : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 240;
    enum class Choice { Redo, Ok };

    TFPayConfirm(QWidget* parent, const QString& invoice, const QString& cash, const QString& change)
        : TouchChoiceDialog(
              parent, QStringLiteral("TFPayConfirm"), QSize(Width, Height), QStringLiteral("Please Confirm"),
              QStringLiteral("Invoice value\t") + invoice + QStringLiteral("\rCash received\t") + cash +
                  QStringLiteral("\rChange\t") + change,
              {{QStringLiteral("OK"), int(Choice::Ok), {}}, {QStringLiteral("Redo"), int(Choice::Redo), {}}},
              int(Choice::Redo)) {}

    static Choice ask(QWidget* parent, const QString& invoice, const QString& cash, const QString& change) {
        TFPayConfirm box(parent, invoice, cash, change);
        return Choice(box.TouchChoiceDialog::ask());
    }
};

} // namespace vantorel
