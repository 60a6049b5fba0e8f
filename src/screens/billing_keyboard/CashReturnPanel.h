/*
 * Declares the settlement result panel. openFor stores the bill and the print settings that the
 * click slots and finish read later, so it has to be called first. The click slots are public, and
 * finished is emitted after the panel closes.
 */
#pragma once

#include "billing/Settlement.h"
#include "screens/billing_keyboard/BillingContext.h"
#include "screens/billing_keyboard/KeyboardPanel.h"

class QLabel;
class QPushButton;

namespace vantorel {

// After settlement: the change ("Cash Return") or "Card Sales" ("Credit Card"), and the question whether
// the final receipt is printed.
class CashReturnPanel : public KeyboardPanel {
    Q_OBJECT
public:
    CashReturnPanel(BillingContext& context, QWidget* parent);

    void openFor(const SettlementResult& result, const QString& bill, bool afterDirectPayment);

    void okClick();
    void yesClick();
    void noClick();

signals:
    void finished();

protected:
    bool handleKey(QObject* watched, QKeyEvent* key) override;

private:
    void finish(bool print);

    // Held by reference, so the context must outlive the panel.
    BillingContext& m_context;
    QString m_bill;
    bool m_direct = false;
    // Copied from the utility settings in openFor and not re-read until the next openFor.
    bool m_receipts = false;
    bool m_sheetPaper = false;
    bool m_fullBill = false;
    bool m_reinsert = false;
    QString m_paperSize;

    QLabel* m_title = nullptr;
    QLabel* m_amount = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_question = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace vantorel
