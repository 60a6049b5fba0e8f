/*
 * Shows a table's order slip as two lists, kitchen and bar, in which the user can move lines
 * between the lists and add a remark to each before sending. openFor() stores the SlipLists and
 * loads its kitchen and bar lines into the lists. lists() returns that stored copy with its
 * kitchen and bar vectors rebuilt from the rows now on screen. Send disables itself and emits
 * sendRequested(); sendFailed() re-enables it. In a list, Enter edits the remark, Left or Right
 * switches lists, Ctrl with Left or Right moves the line, and Escape from any watched control
 * emits back().
 */
#include "screens/billing_keyboard/LinePrinterPanel.h"

#include "billing/TableLabels.h"
#include "data/Prompter.h"
#include "screens/billing_keyboard/KeyboardControls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

namespace {
constexpr int Width = 700;
constexpr int Height = 380;
// The maximum remark length passed to the prompt.
constexpr int RemarkLength = 35;

// Rebuilds the lines from the row texts. Column 0 is parsed with toInt, so text that is not a
// number comes back as 0. Columns 1 and 2 are taken as shown, so a remark comes back in its
// FormatSlipRemark form.
std::vector<SlipLine> linesOf(const QTreeWidget* list) {
    std::vector<SlipLine> lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        lines.push_back({item->text(0).toInt(), item->text(1), item->text(2)});
    }
    return lines;
}
} // namespace

LinePrinterPanel::LinePrinterPanel(Prompter& prompter, QWidget* parent)
    : KeyboardPanel(QStringLiteral("LinePrinterPanel"), QStringLiteral("Send Order Slip"),
                    QSize(Width, Height), parent),
      m_prompter(prompter) {
    m_table = MakeLabel(this, QString(), QRect(16, 36, 200, 22), 15, true, QStringLiteral("SlipTableLabel"));
    MakeLabel(this, QStringLiteral("Kitchen"), QRect(16, 60, 200, 20), 14, true);
    MakeLabel(this, QStringLiteral("Bar"), QRect(356, 60, 200, 20), 14, true);
    const QStringList columns{QStringLiteral("Number"), QStringLiteral("Item"), QStringLiteral("Remarks")};
    m_kitchen = MakeList(this, QStringLiteral("KitchenList"), QRect(16, 82, 328, 220), columns);
    m_bar = MakeList(this, QStringLiteral("BarList"), QRect(356, 82, 328, 220), columns);
    m_total = MakeCheck(this, QStringLiteral("Send total to Bill Printer"), QStringLiteral("SendTotalBox"),
                        QRect(16, 316, 230, 26));
    m_move = MakeButton(this, QStringLiteral("<< Move >>"), QStringLiteral("SlipMoveBut"),
                        QRect(300, 312, 110, 34), 13);
    m_send =
        MakeButton(this, QStringLiteral("Send"), QStringLiteral("SlipSendBut"), QRect(460, 312, 104, 34), 14);
    m_back = MakeButton(this, QStringLiteral("&Back"), QStringLiteral("SlipBackBut"),
                        QRect(580, 312, 104, 34), 14);
    connect(m_move, &QPushButton::clicked, this, &LinePrinterPanel::moveCurrentLine);
    // The button shows "Sending" and is disabled, so a second press cannot emit a second request
    // before the owner answers.
    connect(m_send, &QPushButton::clicked, this, [this] {
        m_send->setText(QStringLiteral("Sending"));
        m_send->setEnabled(false);
        emit sendRequested();
    });
    connect(m_back, &QPushButton::clicked, this, &LinePrinterPanel::back);
    // The list takes focus first because editRemark picks its list by focus; with neither list
    // focused, editRemark does nothing.
    connect(m_kitchen, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_kitchen->setFocus();
        editRemark();
    });
    connect(m_bar, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_bar->setFocus();
        editRemark();
    });
    // Only these controls get the panel's key handling.
    for (QWidget* w : std::initializer_list<QWidget*>{m_kitchen, m_bar, m_total, m_move, m_send, m_back})
        watch(w);
}

void LinePrinterPanel::fill(QTreeWidget* list, const std::vector<SlipLine>& lines) {
    list->clear();
    for (const SlipLine& l : lines)
        new QTreeWidgetItem(list, {QString::number(l.number), l.item, l.remark});
    // The first row is made current, so Move and Enter have a line to act on right after opening.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

void LinePrinterPanel::openFor(const SlipLists& lists, bool sendTotal) {
    m_lists = lists;
    m_table->setText(QStringLiteral("Table ") + TableDisplayLabel(lists.table));
    fill(m_kitchen, lists.kitchen);
    fill(m_bar, lists.bar);
    m_total->setChecked(sendTotal);
    m_send->setText(QStringLiteral("Send"));
    m_send->setEnabled(true);
    open();
    (m_kitchen->topLevelItemCount() > 0 ? m_kitchen : m_bar)->setFocus();
}

SlipLists LinePrinterPanel::lists() const {
    SlipLists l = m_lists;
    l.kitchen = linesOf(m_kitchen);
    l.bar = linesOf(m_bar);
    return l;
}

bool LinePrinterPanel::sendTotal() const {
    return m_total->isChecked();
}

void LinePrinterPanel::sendFailed() {
    m_send->setText(QStringLiteral("Send"));
    m_send->setEnabled(true);
}

// Returns null when neither list has focus, for example after the Move button was clicked and took
// focus.
QTreeWidget* LinePrinterPanel::focusedList() const {
    return m_bar->hasFocus() ? m_bar : m_kitchen->hasFocus() ? m_kitchen : nullptr;
}

void LinePrinterPanel::moveCurrentLine() {
    QTreeWidget* from = focusedList();
    if (!from)
        from = m_kitchen->currentItem() ? m_kitchen : m_bar;
    QTreeWidget* to = from == m_kitchen ? m_bar : m_kitchen;
    QTreeWidgetItem* item = from->currentItem();
    if (!item)
        return;
    // takeTopLevelItem removes the row without deleting it, and the row is appended to the other
    // list, so a moved line always lands at the bottom.
    to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(item)));
    to->setCurrentItem(item);
    to->setFocus();
}

void LinePrinterPanel::editRemark() {
    QTreeWidget* list = focusedList();
    QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item)
        return;
    // When askText gives no value, the remark stays as it was.
    const auto typed = m_prompter.askText(QStringLiteral("Remarks: ") + item->text(1),
                                          QStringLiteral("   Order Slip"), RemarkLength, false);
    if (typed)
        item->setText(2, FormatSlipRemark(*typed));
    // Focus goes back to the list after the prompt, so Enter and the arrow keys keep working on
    // it.
    list->setFocus();
}

bool LinePrinterPanel::handleKey(QObject* watched, QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        emit back();
        return true;
    }
    const bool inList = watched == m_kitchen || watched == m_bar;
    // Keys in other controls fall through, so Enter on a button is clicked by the base filter.
    if (!inList)
        return false;
    if (IsEnter(key)) {
        editRemark();
        return true;
    }
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
        // Ctrl with an arrow moves the line; the arrow alone moves between the lists.
        if (key->modifiers() & Qt::ControlModifier) {
            moveCurrentLine();
        } else {
            QTreeWidget* other = watched == m_kitchen ? m_bar : m_kitchen;
            other->setFocus();
            // Stepping into a list that has rows but no current row selects its first row.
            if (!other->currentItem() && other->topLevelItemCount() > 0)
                other->setCurrentItem(other->topLevelItem(0));
        }
        return true;
    }
    return false;
}

} // namespace vantorel
