#pragma once

#include "data/Money.h"
#include "ui/GradientPanel.h"

class QLabel;

namespace vantorel {

class TouchButton;

// "PrintPan2", "Print Final Invoice": the invoice value, "Cash", "Credit Card" (when cards are taken),
// "Back" and the prompt line of the step under way.
class TouchPaymentPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchPaymentPanel(QWidget* parent);

    void showInvoice(Money invoiceValue, bool cardsTaken);
    void setPrompt(const QString& text);
    TouchButton* button(const QString& name) const;
    QString invoiceText() const;
    QString prompt() const;

signals:
    void cash();
    void card();
    void back();

private:
    QLabel* m_invoice = nullptr;
    QLabel* m_prompt = nullptr;
};

} // namespace vantorel
