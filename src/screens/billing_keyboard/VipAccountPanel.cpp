/*
 * The VIP form of the table-account panel: a list of customer accounts above the shared table and
 * pax fields. It fills in the base class's three hooks. readyToOpen() requires a selected account,
 * showOccupied() offers joining the table, and openBill() opens the bill with
 * AllocateCustomerBill.
 */
#include "screens/billing_keyboard/VipAccountPanel.h"

#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/FullScreenForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {

constexpr int Width = 400;
constexpr int Height = 330;
// Shown as the once-only warning when the chosen table already holds a bill.
const QString JoinMessage = QStringLiteral("If your VIP customer joins the same table with an own account "
                                           "press OK, otherwise press [Esc] and enter a "
                                           "new Table Number");

} // namespace

VipAccountPanel::VipAccountPanel(BillingContext& context, QWidget* parent)
    : TableAccountPanel(context, QStringLiteral("VipAccountPanel"),
                        QStringLiteral("Allocate Table to VIP Account"), QSize(Width, Height), parent) {
    MakeLabel(this, QStringLiteral("Select Customer"), QRect(20, 40, 200, 22), 14, true);
    m_accounts = new QListWidget(this);
    m_accounts->setObjectName(QStringLiteral("VipList"));
    m_accounts->setFont(FullScreenForm::designFont(14));
    m_accounts->setGeometry(20, 64, 200, 176);
    MakeLabel(this, QStringLiteral("Table No."), QRect(240, 64, 140, 22), 14, true);
    auto* table = MakeEdit(this, QStringLiteral("VipTableEdit"), QRect(240, 88, 80, 28), 2);
    MakeLabel(this, QStringLiteral("Pax No."), QRect(240, 124, 140, 22), 14, true);
    auto* pax = MakeEdit(this, QStringLiteral("VipPaxEdit"), QRect(240, 148, 80, 28), 3);
    auto* message =
        MakeLabel(this, QString(), QRect(20, 244, Width - 40, 44), 11, true, QStringLiteral("VipMessage"));
    auto* ok =
        MakeButton(this, QStringLiteral("OK"), QStringLiteral("VipOkBut"), QRect(160, 290, 100, 32), 15);
    auto* back =
        MakeButton(this, QStringLiteral("&Back"), QStringLiteral("VipBackBut"), QRect(280, 290, 100, 32), 15);
    // Enter moves from the account list to the table and then the pax field, and confirms on the
    // pax field.
    setControls(table, pax, message, ok, back, {m_accounts, table, pax});
}

void VipAccountPanel::openPanel(const QStringList& accounts) {
    m_accounts->clear();
    m_accounts->addItems(accounts);
    // The first account is preselected; an empty list leaves no current item, so readyToOpen()
    // refuses and puts the focus back on the list.
    m_accounts->setCurrentRow(0);
    // Each opening starts from an empty table, one guest and no warning.
    clearEntry();
    open();
    m_accounts->setFocus();
}

bool VipAccountPanel::readyToOpen() {
    if (m_accounts->currentItem())
        return true;
    m_accounts->setFocus();
    return false;
}

void VipAccountPanel::showOccupied() {
    m_message->setText(JoinMessage);
    // The focus moves to OK, because the second OK is what opens the bill despite the occupied
    // table.
    m_ok->setFocus();
}

BillOpenResult VipAccountPanel::openBill() {
    // Only called after readyToOpen() has returned true, so currentItem() is set here.
    return AllocateCustomerBill(m_context.db, m_context.prompter, m_context.clock,
                                m_accounts->currentItem()->text(), m_table->text(), m_pax->text());
}

} // namespace vantorel
