/*
 * Shared base for the panels that open a bill on a typed table. It keeps the table and pax fields,
 * a message label and the OK and Back buttons. okClick() checks the subclass's readyToOpen(),
 * looks for an open bill on the same table and warns once through showOccupied(). It then calls
 * the subclass's openBill() and emits opened() on success. handleKey() turns Enter, Escape and "B"
 * into walking the fields, confirming or going back.
 */
#include "screens/billing_keyboard/TableAccountPanel.h"

#include "billing/TableLabels.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/RunGuarded.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace vantorel {

TableAccountPanel::TableAccountPanel(BillingContext& context, const QString& objectName,
                                     const QString& caption, const QSize& size, QWidget* parent)
    : KeyboardPanel(objectName, caption, size, parent), m_context(context) {}

void TableAccountPanel::setControls(QLineEdit* table, QLineEdit* pax, QLabel* message, QPushButton* ok,
                                    QPushButton* back, std::vector<QWidget*> enterOrder) {
    m_table = table;
    m_pax = pax;
    m_message = message;
    m_ok = ok;
    m_back = back;
    m_enterOrder = std::move(enterOrder);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: darkred;"));
    connect(m_ok, &QPushButton::clicked, this, &TableAccountPanel::okClick);
    connect(m_back, &QPushButton::clicked, this, &TableAccountPanel::backClick);
    // Editing the table number clears the warning and re-arms it, so a newly typed occupied table
    // is warned about again.
    connect(m_table, &QLineEdit::textEdited, this, [this] {
        m_occupiedShown = false;
        m_message->clear();
    });
    // Every field in the Enter order and both buttons get their keys through handleKey().
    for (QWidget* w : m_enterOrder)
        watch(w);
    watch(m_ok);
    watch(m_back);
}

void TableAccountPanel::clearEntry() {
    m_table->clear();
    m_pax->setText(QStringLiteral("1"));
    m_message->clear();
    m_occupiedShown = false;
}

void TableAccountPanel::okClick() {
    // A click that arrives after the panel has closed does nothing.
    if (!isOpen() || !readyToOpen())
        return;
    if (m_table->text().isEmpty()) {
        m_table->setFocus();
        return;
    }
    QStringList labels;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] { labels = OpenTableLabels(m_context.db); }))
        return;
    const TableInput input = ParseTableInput(m_table->text());
    bool occupied = false;
    // The typed input is parsed, and its table is compared with the table part of each open bill's
    // label.
    for (const QString& label : labels)
        occupied = occupied || TableOfLabel(label) == input.table;
    // The first OK on an occupied table only shows the warning. A second OK, with the table text
    // unchanged, goes on to open the bill anyway.
    if (occupied && !m_occupiedShown) {
        m_occupiedShown = true;
        showOccupied();
        return;
    }
    BillOpenResult result;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] { result = openBill(); }))
        return;
    // If the bill was not opened, the panel stays open with the focus on the table field so it can
    // be corrected.
    if (result.outcome != BillingOutcome::Done) {
        m_table->setFocus();
        return;
    }
    // The panel closes before opened() is emitted, so a receiver that opens another panel finds
    // this one already shut.
    close();
    emit opened(result.billNumber);
}

void TableAccountPanel::backClick() {
    if (!isOpen())
        return;
    close();
    emit cancelled();
}

bool TableAccountPanel::handleKey(QObject* watched, QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        backClick();
        return true;
    }
    if (IsEnter(key)) {
        // Enter on a widget outside the Enter order, such as either button, is not handled here.
        // Enter on the last field confirms, as if OK were clicked.
        const auto at = std::find(m_enterOrder.begin(), m_enterOrder.end(), watched);
        if (at == m_enterOrder.end())
            return false;
        if (at + 1 == m_enterOrder.end())
            okClick();
        else
            (*(at + 1))->setFocus();
        return true;
    }
    if (watched == m_table || watched == m_pax) {
        if (TypedLetter(key) == QLatin1Char('B')) {
            backClick();
            return true;
        }
        // Digits reach the fields, except a leading "0" in an empty table field, which is
        // swallowed.
        if (IsDigitKey(key))
            return watched == m_table && m_table->text().isEmpty() && key->text() == QStringLiteral("0");
        // Besides digits, only editing keys and Tab or Backtab reach the number fields; every
        // other key is swallowed.
        return !(IsEditingKey(key) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
    }
    return false;
}

} // namespace vantorel
