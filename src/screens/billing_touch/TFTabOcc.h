/*
 * Asks whether an occupied table really should get a second bill. The label goes into the title,
 * e.g. "Table 12 occupied", and the buttons carry the explanations instead of a message.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// Asked when a bill is opened (or moved) on a table that holds a bill already.
class TFTabOcc : public TouchChoiceDialog {
public:
    static constexpr int Width = 440;
    static constexpr int Height = 246;
    enum class Choice { AnotherTable, SeparateBill };

    TFTabOcc(QWidget* parent, const QString& label)
        : TouchChoiceDialog(parent, QStringLiteral("TFTabOcc"), QSize(Width, Height),
                            QStringLiteral("Table ") + label + QStringLiteral(" occupied"), QString(),
                            {{QStringLiteral("No"), int(Choice::AnotherTable),
                              QStringLiteral("Mistake!\nLet me select another table")},
                             {QStringLiteral("Yes"), int(Choice::SeparateBill),
                              QStringLiteral("This is a separate account on the same table")}},
                            int(Choice::AnotherTable)) {}

    static Choice ask(QWidget* parent, const QString& label) {
        TFTabOcc box(parent, label);
        return Choice(box.TouchChoiceDialog::ask());
    }
};

} // namespace vantorel
