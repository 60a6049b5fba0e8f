/*
 * A one-button notice shown in place of order entry on an overdrawn customer account; ask() builds
 * it on the stack and blocks until it closes.
 */
#pragma once

#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// Shown instead of order entry on an overdrawn customer account.
class TFBlockedVIP : public TouchChoiceDialog {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 180;

    explicit TFBlockedVIP(QWidget* parent)
        : TouchChoiceDialog(
              parent, QStringLiteral("TFBlockedVIP"), QSize(Width, Height),
              QStringLiteral("Blocked VIP Account"),
              QStringLiteral("This account has been overdrawn and must be settled before further "
                             "items can be added."),
              {{QStringLiteral("OK"), 1, {}}}, 1) {}

    static void ask(QWidget* parent) {
        TFBlockedVIP box(parent);
        // The result is thrown away, and OK and the trailing 1 share a value, so the call only
        // waits for the box to close.
        box.TouchChoiceDialog::ask();
    }
};

} // namespace vantorel
