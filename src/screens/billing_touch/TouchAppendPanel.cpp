/*
 * Lists a bill's lines with tall rows and puts buttons on the right. Up and Down move the current
 * row; Change Quantity, Change Discount, Delete Item and Back only emit signals, and the owner
 * then reads chosenLine. showLines keeps a copy of the lines in m_lines in the same order as the
 * rows, so chosenLine maps the current row back to its BillLine by index. The discount button is
 * hidden for customer bills.
 */
#include "screens/billing_touch/TouchAppendPanel.h"

#include "data/AmountText.h"
#include "screens/billing_touch/TouchPanelKit.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace vantorel {

TouchAppendPanel::TouchAppendPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PanAppend"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(this, QStringLiteral("AppendTitle"), QStringLiteral("Select Item to edit"), QRect(12, 4, 400, 30),
          20);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("AppendList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Date"), QStringLiteral("Time"),
                             QStringLiteral("Menu Item"), QStringLiteral("Price"), QStringLiteral("Qty"),
                             QStringLiteral("Amount"), QStringLiteral("FOC"), QStringLiteral("Disc%"),
                             QStringLiteral("Total")});
    // These are the same column widths as the account panel's line list, and the loop bound of 10
    // matches both the array and the header labels.
    const int widths[] = {34, 64, 46, 130, 58, 34, 60, 36, 46, 60};
    for (int i = 0; i < 10; ++i)
        m_list->setColumnWidth(i, widths[i]);
    m_list->setFont(FullScreenForm::designFont(13, true));
    m_list->header()->setFont(FullScreenForm::designFont(12, true));
    m_list->setGeometry(10, 36, 590, 430);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 48-pixel rows make each line easy to touch, and the yellow highlight marks the chosen
    // line.
    m_list->setStyleSheet(QStringLiteral("QTreeView::item { height: 48px; } QTreeView::item:selected { "
                                         "background: yellow; color: black; }"));
    m_list->setAlternatingRowColors(true);

    TouchButton* up = button(this, QStringLiteral("AppendUp"), QStringLiteral("Up"), QRect(610, 36, 86, 60));
    connect(up, &GradientPanel::clicked, this, &TouchAppendPanel::moveUp);
    TouchButton* down =
        button(this, QStringLiteral("AppendDown"), QStringLiteral("Down"), QRect(704, 36, 86, 60));
    connect(down, &GradientPanel::clicked, this, &TouchAppendPanel::moveDown);
    TouchButton* qty = button(this, QStringLiteral("ChangeQuantity"), QStringLiteral("Change Quantity"),
                              QRect(610, 140, 180, 64));
    connect(qty, &GradientPanel::clicked, this, &TouchAppendPanel::changeQuantity);
    m_discount = button(this, QStringLiteral("ChangeDiscount"), QStringLiteral("Change Discount"),
                        QRect(610, 212, 180, 64));
    connect(m_discount, &GradientPanel::clicked, this, &TouchAppendPanel::changeDiscount);
    TouchButton* del =
        button(this, QStringLiteral("DeleteItem"), QStringLiteral("Delete Item"), QRect(610, 284, 180, 64));
    connect(del, &GradientPanel::clicked, this, &TouchAppendPanel::deleteItem);
    TouchButton* back =
        button(this, QStringLiteral("AppendBack"), QStringLiteral("Back"), QRect(610, 400, 180, 64), 18);
    connect(back, &GradientPanel::clicked, this, &TouchAppendPanel::back);
}

void TouchAppendPanel::showLines(const std::vector<BillLine>& lines, bool customerBill, const QString& keep) {
    // The copy must stay row-aligned with the list: one item per line, added in the same order by
    // the loop below.
    m_lines = lines;
    m_discount->setVisible(!customerBill);
    m_list->clear();
    QTreeWidgetItem* chosen = nullptr;
    for (const BillLine& l : lines) {
        // Same rule as the account panel: exactly 100 percent shows FOC "Y", and any discount of
        // 100 or more shows Disc% "0".
        const bool foc = l.discountPercent == 100;
        const QString disc =
            l.discountPercent >= 100 ? QStringLiteral("0") : QString::number(l.discountPercent);
        auto* item = new QTreeWidgetItem(
            m_list, {l.lineNumber, l.orderDate.toString(QStringLiteral("dd/MM/yy")),
                     l.orderDate.toString(QStringLiteral("hh:mm")), l.item, FormatAmount(l.price),
                     QString::number(l.quantity), FormatAmount(l.sumItem),
                     foc ? QStringLiteral("Y") : QString(), disc, FormatAmount(l.amount)});
        for (int c : {4, 6, 9})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // An empty keep never matches. If keep is "3", the line numbered "3" is chosen again after
        // a refresh; if no line matches, the first row is chosen. An empty list leaves no current
        // item.
        if (!keep.isEmpty() && l.lineNumber == keep)
            chosen = item;
    }
    if (!chosen)
        chosen = m_list->topLevelItem(0);
    if (chosen)
        m_list->setCurrentItem(chosen);
}

std::optional<BillLine> TouchAppendPanel::chosenLine() const {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return std::nullopt;
    const int row = m_list->indexOfTopLevelItem(item);
    // The bounds check turns any row outside the stored lines into no line instead of indexing
    // past m_lines.
    if (row < 0 || row >= int(m_lines.size()))
        return std::nullopt;
    return m_lines[size_t(row)];
}

void TouchAppendPanel::moveUp() {
    // With no current item the index is -1, so moveUp does nothing; on row 0 it also stays put.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row > 0)
        m_list->setCurrentItem(m_list->topLevelItem(row - 1));
}

void TouchAppendPanel::moveDown() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // With no current item the index is -1, so Down chooses row 0 when the list has any rows; on
    // the last row it stays put.
    if (row + 1 < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(row + 1));
}

} // namespace vantorel
