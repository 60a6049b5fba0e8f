#pragma once

#include "screens/billing_keyboard/TableAccountPanel.h"

#include <QStringList>

class QListWidget;

namespace vantorel {

// "Allocate Table to VIP Account": a customer account without a bill at a table, the table and the guests.
class VipAccountPanel : public TableAccountPanel {
    Q_OBJECT
public:
    VipAccountPanel(BillingContext& context, QWidget* parent);

    void openPanel(const QStringList& accounts);

protected:
    bool readyToOpen() override;
    void showOccupied() override;
    BillOpenResult openBill() override;

private:
    QListWidget* m_accounts = nullptr;
};

} // namespace vantorel
