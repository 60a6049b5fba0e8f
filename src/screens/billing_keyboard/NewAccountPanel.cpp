/*
 * Opens a new bill for a table. openPanel() fetches the next bill number, shows it, clears the
 * entry fields and focuses the table edit. The constructor passes the table and pax edits, the
 * message label, OK and Back to TableAccountPanel through setControls, together with the three
 * edits table, pax and alias. This class adds the alias field and overrides showOccupied() and
 * openBill(); openBill() calls CreateBill with the table, pax and alias texts.
 */
#include "screens/billing_keyboard/NewAccountPanel.h"

#include "billing/BillNumbers.h"
#include "billing/BillingMessages.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/RunGuarded.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

constexpr int Width = 380;
constexpr int Height = 300;

} // namespace

NewAccountPanel::NewAccountPanel(BillingContext& context, QWidget* parent)
    : TableAccountPanel(context, QStringLiteral("NewAccountPanel"),
                        QStringLiteral("Allocate Table to New Account"), QSize(Width, Height), parent) {
    MakeLabel(this, QStringLiteral("Account Number"), QRect(20, 44, 150, 26), 14, true);
    m_number =
        MakeLabel(this, QString(), QRect(180, 44, 170, 26), 15, true, QStringLiteral("NewAccountNumber"));
    // The white background makes the number read like a field, though it is a label and cannot be
    // edited.
    m_number->setStyleSheet(QStringLiteral("background: white; padding-left: 4px;"));
    MakeLabel(this, QStringLiteral("Table Number"), QRect(20, 80, 150, 26), 14, true);
    // The table edit takes at most 2 characters, pax 3 and the alias 12.
    auto* table = MakeEdit(this, QStringLiteral("NewTableEdit"), QRect(180, 80, 70, 28), 2);
    MakeLabel(this, QStringLiteral(" Pax"), QRect(20, 116, 150, 26), 14, true);
    auto* pax = MakeEdit(this, QStringLiteral("NewPaxEdit"), QRect(180, 116, 70, 28), 3);
    MakeLabel(this, QStringLiteral("Customer Alias"), QRect(20, 152, 150, 26), 14, true);
    m_alias = MakeEdit(this, QStringLiteral("NewAliasEdit"), QRect(180, 152, 170, 28), 12);
    auto* message = MakeLabel(this, QString(), QRect(20, 186, Width - 40, 56), 12, true,
                              QStringLiteral("NewAccountMessage"));
    auto* ok =
        MakeButton(this, QStringLiteral("OK"), QStringLiteral("NewOkBut"), QRect(140, 252, 100, 34), 15);
    auto* back =
        MakeButton(this, QStringLiteral("&Back"), QStringLiteral("NewBackBut"), QRect(260, 252, 100, 34), 15);
    setControls(table, pax, message, ok, back, {table, pax, m_alias});
}

void NewAccountPanel::openPanel() {
    QString next;
    // When getting the next number fails inside RunGuarded, the panel stays closed and its fields
    // keep their old values.
    if (!RunGuarded(m_context.prompter, &m_context.gate,
                    [&] { next = GetNextBillNumber(m_context.db, m_context.clock); }))
        return;
    // The number is only shown here; openBill does not pass it on to CreateBill.
    m_number->setText(next);
    clearEntry();
    m_alias->clear();
    open();
    m_table->setFocus();
}

void NewAccountPanel::showOccupied() {
    // For an occupied table, the message asks for an alias and focus moves to the alias edit.
    m_message->setText(BillingMessage::SeparateBillAlias().text);
    m_alias->setFocus();
}

BillOpenResult NewAccountPanel::openBill() {
    // The edits' texts are passed as typed, without trimming.
    return CreateBill(m_context.db, m_context.state, m_context.prompter, m_context.clock,
                      NewBillRequest{m_table->text(), m_pax->text(), m_alias->text()});
}

} // namespace vantorel
