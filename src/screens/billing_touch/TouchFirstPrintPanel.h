#pragma once

#include "billing/FirstPrint.h"
#include "ui/GradientPanel.h"

class QLabel;

namespace vantorel {

class TouchButton;

// "PrintPan1", "Print First Invoice": the bill's sums, the bill discount, tax, the service charge with its
// switch and the final amount, as the engine computed them. The buttons only signal; the payment flow acts.
class TouchFirstPrintPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchFirstPrintPanel(QWidget* parent);

    void showValues(const FirstPrintPanel& panel);
    // "Direct Payment" is hidden while the discount pad is open.
    void setDirectPaymentVisible(bool visible);
    TouchButton* button(const QString& name) const;
    QString value(const QString& name) const;

signals:
    void directPayment();
    void billDiscount();
    void reset();
    void serviceChargeSwitch();
    void printFirstBill();
    void back();

private:
    QLabel* field(const QString& name) const;
};

} // namespace vantorel
