#pragma once

#include "billing/Bills.h"
#include "screens/billing_keyboard/BillingContext.h"
#include "screens/billing_keyboard/KeyboardPanel.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

// What the "Allocate Table to ..." panels share: a table and its guests typed in number fields, a warning
// shown once when the table holds a bill already, then one action that opens the bill. Enter walks through
// the entry fields and confirms on the last; Escape, or "B" in a number field, goes back.
class TableAccountPanel : public KeyboardPanel {
    Q_OBJECT
public:
    void okClick();
    void backClick();

signals:
    void opened(const QString& bill);
    void cancelled();

protected:
    TableAccountPanel(BillingContext& context, const QString& objectName, const QString& caption,
                      const QSize& size, QWidget* parent);

    // The shared controls, made by the panel at its own places, and the fields Enter walks through.
    void setControls(QLineEdit* table, QLineEdit* pax, QLabel* message, QPushButton* ok, QPushButton* back,
                     std::vector<QWidget*> enterOrder);
    // Empties the table, one guest, no warning.
    void clearEntry();

    // False (with the focus put where input is missing) while the panel's own entry is incomplete.
    virtual bool readyToOpen() { return true; }
    // Shows the warning for a table that holds a bill already.
    virtual void showOccupied() = 0;
    // The panel's one engine action.
    virtual BillOpenResult openBill() = 0;

    bool handleKey(QObject* watched, QKeyEvent* key) override;

    BillingContext& m_context;
    QLineEdit* m_table = nullptr;
    QLineEdit* m_pax = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_back = nullptr;

private:
    std::vector<QWidget*> m_enterOrder;
    bool m_occupiedShown = false;
};

} // namespace vantorel
