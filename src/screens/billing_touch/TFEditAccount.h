/*
 * Asks what to do with a bill: merge or split, edit items, or cancel. ask() turns the pressed
 * button's value back into a Choice.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// "Edit Account": merge or split the bill, edit its items, or cancel (the focus is on "Cancel").
class TFEditAccount : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 200;
    enum class Choice { Cancel, Merge, Edit };

    TFEditAccount(QWidget* parent, bool mergeOffered)
        : TouchChoiceDialog(parent, QStringLiteral("TFEditAccount"), QSize(Width, Height),
                            QStringLiteral("Edit Account"), QStringLiteral("What do you want to do?"),
                            buttons(mergeOffered), int(Choice::Cancel), false) {
        // Focus starts on Cancel rather than on the first button.
        setFocusButton(QStringLiteral("Cancel"));
    }

    static Choice ask(QWidget* parent, bool mergeOffered = true) {
        TFEditAccount box(parent, mergeOffered);
        // The cast relies on every value being a Choice, which the button values and the trailing
        // Cancel all are.
        return Choice(box.TouchChoiceDialog::ask());
    }

private:
    static std::vector<ChoiceButton> buttons(bool mergeOffered) {
        std::vector<ChoiceButton> b;
        // With mergeOffered false the box holds only Edit Items and Cancel, so Merge can never
        // come back.
        if (mergeOffered)
            b.push_back({QStringLiteral("Merge / Split"), int(Choice::Merge), {}});
        b.push_back({QStringLiteral("Edit Items"), int(Choice::Edit), {}});
        b.push_back({QStringLiteral("Cancel"), int(Choice::Cancel), {}});
        return b;
    }
};

} // namespace vantorel
