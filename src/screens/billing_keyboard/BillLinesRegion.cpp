/*
 * Builds the lower part of the keyboard billing screen: a fixed-width line list with a total under
 * it, three line buttons that stay hidden until asked for, and two columns of side buttons at
 * fixed positions. showBill copies the view's lines into m_lines and fills the list in the same
 * order. currentLine depends on that order, because it maps the list row back to a BillLine by
 * index. showBill also sets which account buttons are visible from the view, and clear hides them
 * again. showIncentiveFigures lays a boxed rich-text label over the right part of the list, and
 * the Incentive button's caption switches to Close while the label is up.
 */
#include "screens/billing_keyboard/BillLinesRegion.h"

#include "data/AmountText.h"
#include "screens/billing_keyboard/KeyboardControls.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Shared by every side button; the row step of 32 in sideButton leaves a 2 px gap under each 30 px
// button.
constexpr int ButtonWidth = 84;
constexpr int ButtonHeight = 30;

// Column 0 sits at x 622 and column 1 at x 708, and row r is at y = 4 + 32r; for example, row 4
// gives y 132. A function key also gets a 16x14 label 15 px to the left of the button, named after
// the button plus "Key", so findChild can fetch it later.
QPushButton* sideButton(QWidget* parent, const QString& text, const QString& name, int column, int row,
                        bool functionKey = false) {
    const int x = column == 0 ? 622 : 708;
    const int y = 4 + row * 32;
    QPushButton* b = MakeButton(parent, text, name, QRect(x, y, ButtonWidth, ButtonHeight), 11);
    // With NoFocus, clicking a side button or tabbing does not move keyboard focus onto it.
    b->setFocusPolicy(Qt::NoFocus);
    // A function key's caption and key label come from the screen's key table.
    if (functionKey)
        MakeLabel(parent, QString(), QRect(column == 0 ? 607 : 693, y + 8, 16, 14), 10, true,
                  name + QStringLiteral("Key"));
    return b;
}

} // namespace

BillLinesRegion::BillLinesRegion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BillLinesRegion"));
    m_header = MakeLabel(this, QStringLiteral("Today's Account"), QRect(8, 2, 300, 20), 15, true,
                         QStringLiteral("LinesHeader"));
    m_list = MakeList(this, QStringLiteral("LineList"), QRect(8, 24, 596, 142),
                      {QStringLiteral("No."), QStringLiteral("Date"), QStringLiteral("Time"),
                       QStringLiteral("Menu Item"), QStringLiteral("Price"), QStringLiteral("Qty"),
                       QStringLiteral("Amount"), QStringLiteral("FOC"), QStringLiteral("Disc%"),
                       QStringLiteral("Total")});
    // Every column fixed, so that the amounts on the right stay in view.
    const int widths[] = {32, 58, 42, 148, 60, 32, 64, 32, 40, 80};
    // Without this the last column would stretch; the fixed widths add up to 588, which fits
    // inside the 596 px list.
    m_list->header()->setStretchLastSection(false);
    // The count of 10 has to match both the number of header captions and the widths array.
    for (int i = 0; i < 10; ++i) {
        m_list->header()->setSectionResizeMode(i, QHeaderView::Fixed);
        m_list->setColumnWidth(i, widths[i]);
    }
    m_total = MakeLabel(this, QString(), QRect(424, 168, 180, 24), 15, true, QStringLiteral("LinesTotal"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_edit =
        MakeButton(this, QStringLiteral("&Edit"), QStringLiteral("EditLineBut"), QRect(8, 168, 80, 26), 12);
    m_delete = MakeButton(this, QStringLiteral("&Delete"), QStringLiteral("DeleteLineBut"),
                          QRect(94, 168, 80, 26), 12);
    m_transfer = MakeButton(this, QStringLiteral("&Merge && Split"), QStringLiteral("TransferLineBut"),
                            QRect(180, 168, 120, 26), 12);
    // The line buttons start hidden; showBill and clear hide them again.
    showLineButtons(false);

    m_billComment = sideButton(this, QString(), QStringLiteral("BillCommentBut"), 0, 0, true);
    m_cashDrawer = sideButton(this, QString(), QStringLiteral("CashDrawerBut"), 0, 1, true);
    m_salesToday = sideButton(this, QString(), QStringLiteral("SalesTodayBut"), 0, 2, true);
    m_calculator = sideButton(this, QString(), QStringLiteral("CalculatorBut"), 0, 3, true);
    m_orderSlip = sideButton(this, QString(), QStringLiteral("OrderSlipBut"), 0, 4, true);
    // Looked up by the name sideButton built ("OrderSlipBut" + "Key"). It is only found because
    // the order slip button was made with functionKey set.
    m_orderSlipKey = findChild<QLabel*>(QStringLiteral("OrderSlipButKey"));
    m_closeAccount =
        sideButton(this, QStringLiteral("Close Account"), QStringLiteral("CloseAccountBut"), 1, 0);
    m_totalAccount =
        sideButton(this, QStringLiteral("Total Account"), QStringLiteral("TotalAccountBut"), 1, 1);
    m_printVipBill =
        sideButton(this, QStringLiteral("Print VIP Bill"), QStringLiteral("PrintVipBillBut"), 1, 2);
    m_incentive = sideButton(this, QStringLiteral("Incentive"), QStringLiteral("IncentiveBut"), 1, 3);
    m_lockScreen = sideButton(this, QStringLiteral("Lock Screen"), QStringLiteral("LockScreenBut"), 1, 4);
    // This must come after the lookup above, because setOrderSlipShown also toggles
    // m_orderSlipKey.
    setOrderSlipShown(false);
    // All of column 1 starts hidden; showBill decides Close Account, Total Account and Print VIP
    // Bill. Nothing in this file shows Incentive or Lock Screen again.
    m_closeAccount->hide();
    m_totalAccount->hide();
    m_printVipBill->hide();
    m_incentive->hide();
    m_lockScreen->hide();
    // Spans x 364 to 602 at y 26, so it covers the right-hand amount columns of the list at
    // 8..604.
    m_incentiveFigures =
        MakeLabel(this, QString(), QRect(364, 26, 238, 96), 13, true, QStringLiteral("IncentiveFigures"));
    // The label is filled with its background so the list rows underneath do not show through.
    m_incentiveFigures->setAutoFillBackground(true);
    m_incentiveFigures->setFrameShape(QFrame::Box);
    m_incentiveFigures->setAlignment(Qt::AlignCenter);
    m_incentiveFigures->hide();
}

// An empty optional only hides the label and restores the "Incentive" caption; the text of the
// last figures is left in place.
void BillLinesRegion::showIncentiveFigures(const std::optional<IncentiveFigures>& figures) {
    m_incentive->setText(figures ? QStringLiteral("Close") : QStringLiteral("Incentive"));
    m_incentiveFigures->setVisible(figures.has_value());
    if (!figures)
        return;
    // Each amount goes into a right-aligned table cell, formatted by FormatAmount.
    const auto cell = [](Money m) { return QStringLiteral("<td align=right>%1</td>").arg(FormatAmount(m)); };
    m_incentiveFigures->setText(
        QStringLiteral(
            "<b>%1</b><table cellspacing=4><tr><td></td><td align=right>Sales</td>"
            "<td align=right>Incentive</td></tr><tr><td>M</td>%2%3</tr><tr><td>D</td>%4%5</tr></table>")
            .arg(figures->user.toHtmlEscaped(), cell(figures->salesThisMonth),
                 cell(figures->incentiveThisMonth), cell(figures->salesToday),
                 cell(figures->incentiveToday)));
    // Keeps the overlay stacked above its sibling widgets, including the list.
    m_incentiveFigures->raise();
}

bool BillLinesRegion::incentiveFiguresShown() const {
    return m_incentiveFigures->isVisible();
}

void BillLinesRegion::setOrderSlipShown(bool shown) {
    m_orderSlip->setVisible(shown);
    m_orderSlipKey->setVisible(shown);
}

// The list is rebuilt from scratch on every call. A line counts as FOC when its discount is 100 or
// more: with 100 the FOC column shows "Y" and Disc% shows 0, while with 15 it shows "N" and 15.
void BillLinesRegion::showBill(const BillView& view, bool wholeAccount) {
    m_lines = view.lines;
    m_header->setText(wholeAccount ? QStringLiteral("Total Account") : QStringLiteral("Today's Account"));
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    for (const BillLine& l : m_lines) {
        const bool foc = l.discountPercent >= 100;
        auto* row = new QTreeWidgetItem(
            QStringList{l.lineNumber, l.orderDate.toString(QStringLiteral("dd/MM/yy")),
                        l.orderDate.toString(QStringLiteral("HH:mm")), l.item, FormatAmount(l.price),
                        QString::number(l.quantity), FormatAmount(l.sumItem),
                        foc ? QStringLiteral("Y") : QStringLiteral("N"),
                        QString::number(foc ? 0 : l.discountPercent), FormatAmount(l.amount)});
        // Columns 4, 5, 6, 8 and 9 are Price, Qty, Amount, Disc% and Total.
        for (int c : {4, 5, 6, 8, 9})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        rows << row;
    }
    // The rows are added in one batch, in m_lines order, which currentLine relies on.
    m_list->addTopLevelItems(rows);
    // A zero total leaves the label blank instead of showing 0.
    m_total->setText(view.shownTotal.isZero() ? QString() : FormatAmount(view.shownTotal));
    // A bill counts as a customer bill only when the view has a header that says so. Close Account
    // is for non-customer bills that may be closed empty, and Print VIP Bill is for customer bills
    // with at least one line.
    const bool customer = view.header && view.header->isCustomerBill();
    m_closeAccount->setVisible(view.mayCloseEmpty && !customer);
    // In the whole-account view the button stays visible and reads "Today", so the same button
    // switches back.
    m_totalAccount->setVisible(view.hasEarlierLines || wholeAccount);
    m_totalAccount->setText(wholeAccount ? QStringLiteral("Today") : QStringLiteral("Total Account"));
    m_printVipBill->setVisible(customer && view.lineCount > 0);
    // Clearing the list drops any selection, so the line buttons are hidden along with it.
    showLineButtons(false);
}

// The side function keys and the incentive overlay are left as they are.
void BillLinesRegion::clear() {
    m_lines.clear();
    m_list->clear();
    m_total->clear();
    m_header->setText(QStringLiteral("Today's Account"));
    m_closeAccount->hide();
    m_totalAccount->hide();
    m_printVipBill->hide();
    showLineButtons(false);
}

// Compares the text in column 0 exactly and selects the first match. If nothing matches it returns
// false and leaves the current item unchanged.
bool BillLinesRegion::selectLine(const QString& lineNumber) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->text(0) == lineNumber) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            m_list->scrollToItem(m_list->topLevelItem(i));
            return true;
        }
    }
    return false;
}

void BillLinesRegion::showLineButtons(bool shown) {
    m_edit->setVisible(shown);
    m_delete->setVisible(shown);
    m_transfer->setVisible(shown);
}

// The row index of the current top-level item indexes into m_lines. It returns a copy, or nullopt
// when there is no current item or the index falls outside m_lines.
std::optional<BillLine> BillLinesRegion::currentLine() const {
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    if (row < 0 || row >= static_cast<int>(m_lines.size()))
        return std::nullopt;
    return m_lines[static_cast<size_t>(row)];
}

} // namespace vantorel
