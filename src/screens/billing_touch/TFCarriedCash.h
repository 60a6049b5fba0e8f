#pragma once

#include "data/AmountText.h"
#include "data/Money.h"
#include "ui/TouchChoiceDialog.h"

namespace vantorel {

// The carried-cash check of the day's first bill: the start-up cash the database reports in the drawer,
// accepted or not. It has no way out but its two buttons.
class TFCarriedCash : public TouchChoiceDialog {
public:
    static constexpr int Width = 460;
    static constexpr int Height = 300;
    enum Answer { NotAccept = 0, Accept = 1 };

    TFCarriedCash(QWidget* parent, Money amount)
        : TouchChoiceDialog(
              parent, QStringLiteral("TFCarriedCash"), QSize(Width, Height), QStringLiteral("Startup Cash"),
              QStringLiteral("The Database of Vantorel reports that Startup Cash of\r\r") +
                  FormatAmount(amount) +
                  QStringLiteral("\r\rwas left in the Cash Drawer.\r\rPlease check!\rReport to your "
                                 "superior"),
              {{QStringLiteral("Accept"), Accept, {}}, {QStringLiteral("Not Accept"), NotAccept, {}}}, -1) {}

    // True when accepted.
    static bool ask(QWidget* parent, Money amount) {
        TFCarriedCash box(parent, amount);
        int answer = -1;
        while (answer < 0)
            answer = box.TouchChoiceDialog::ask();
        return answer == Accept;
    }
};

} // namespace vantorel
