/*
 * Builds the "PrintPan2" panel: a caption, the invoice value in a boxed right-aligned label, a
 * dark red prompt line and three buttons. Each button re-emits one of the panel's own signals,
 * which TouchPaymentFlow handles. showInvoice and setPrompt are the only ways the flow changes
 * what is shown. button() finds widgets by the object names given here, and invoiceText() and
 * prompt() read the labels back.
 */
#include "screens/billing_touch/TouchPaymentPanel.h"

#include "data/AmountText.h"
#include "screens/billing_touch/TouchPanelKit.h"

namespace vantorel {

TouchPaymentPanel::TouchPaymentPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PrintPan2"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(this, QStringLiteral("PrintPan2Caption"), QStringLiteral("Print Final Invoice"),
          QRect(12, 4, 400, 34), 22);
    label(this, QStringLiteral("InvoiceCaption"), QStringLiteral("Invoice Value"), QRect(40, 70, 220, 44),
          20);
    m_invoice = label(this, QStringLiteral("InvoiceValue"), QString(), QRect(270, 70, 220, 44), 24);
    m_invoice->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    m_invoice->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid rgb(0, 0, 96); padding: 0 8px;"));
    m_prompt = label(this, QStringLiteral("PaymentPrompt"), QString(), QRect(40, 130, 500, 40), 18);
    m_prompt->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    // Each row pairs a button with the panel signal it fires, given as a pointer to member, so
    // that one loop can create and connect all three.
    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        void (TouchPaymentPanel::*signal)();
    };
    const Button buttons[] = {{"CashBut", "Cash", QRect(40, 200, 220, 90), &TouchPaymentPanel::cash},
                              {"CardBut", "Credit Card", QRect(290, 200, 220, 90), &TouchPaymentPanel::card},
                              {"PrintPan2Back", "Back", QRect(40, 380, 220, 70), &TouchPaymentPanel::back}};
    for (const Button& b : buttons) {
        TouchButton* t =
            touchkit::button(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.at, 20);
        // Connects to the clicked signal declared on GradientPanel and re-emits it as this row's
        // own signal.
        connect(t, &GradientPanel::clicked, this, b.signal);
    }
}

void TouchPaymentPanel::showInvoice(Money invoiceValue, bool cardsTaken) {
    m_invoice->setText(FormatAmount(invoiceValue));
    // Looks the card button up by its object name, "CardBut", so renaming it in the constructor
    // would make findChild return null here. The prompt line is cleared each time a new invoice is
    // shown.
    button(QStringLiteral("CardBut"))->setVisible(cardsTaken);
    m_prompt->clear();
}

void TouchPaymentPanel::setPrompt(const QString& text) {
    m_prompt->setText(text);
}

TouchButton* TouchPaymentPanel::button(const QString& name) const {
    return findChild<TouchButton*>(name);
}

QString TouchPaymentPanel::invoiceText() const {
    return m_invoice->text();
}

QString TouchPaymentPanel::prompt() const {
    return m_prompt->text();
}

} // namespace vantorel
