#pragma once

#include "screens/billing_keyboard/TableAccountPanel.h"

namespace vantorel {

// "Allocate Table to New Account": table, guests and an optional alias. A table that holds a bill already
// asks for an alias first; the second OK opens a lettered bill.
class NewAccountPanel : public TableAccountPanel {
    Q_OBJECT
public:
    NewAccountPanel(BillingContext& context, QWidget* parent);

    void openPanel();

protected:
    void showOccupied() override;
    BillOpenResult openBill() override;

private:
    QLabel* m_number = nullptr;
    QLineEdit* m_alias = nullptr;
};

} // namespace vantorel
