/*
 * Builds the open-accounts panel at fixed design coordinates: a bill list, the chosen bill's lines
 * below it, a net value with its caption, and a credit label and a hint that start hidden. Column
 * 1 of the bill list holds the account number, which is the bill identity used by billChosen,
 * markBill and billAt. showBills, showLines and showCredit only display what the caller passes in
 * and make no decisions. makeLineList and fillLines are static, so another panel can build a line
 * list with the same columns and cell rules.
 */
#include "screens/billing_touch/TouchAccountPanel.h"

#include "data/AmountText.h"
#include "ui/FullScreenForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

namespace vantorel {

namespace {

// The list ignores the navigation keys: the up and down buttons move the selection.
class TouchList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Delete is swallowed along with the movement keys, so neither the keyboard nor a stray key
    // press can change or act on the row; all other keys go to QTreeWidget.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Delete:
            event->accept();
            return;
        default:
            QTreeWidget::keyPressEvent(event);
        }
    }
};

// Widths are applied by column index, so a widths list shorter than columns leaves the remaining
// columns at their default width. The style sheet fixes every row at 30 pixels.
QTreeWidget* makeList(QWidget* parent, const QString& name, const QStringList& columns,
                      const QList<int>& widths, const QRect& at) {
    auto* list = new TouchList(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setFont(FullScreenForm::designFont(15, true));
    list->header()->setFont(FullScreenForm::designFont(13, true));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(at);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    list->setStyleSheet(QStringLiteral("QTreeView::item { height: 30px; }"));
    return list;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& at, int size) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(size, true));
    l->setGeometry(at);
    return l;
}

} // namespace

TouchAccountPanel::TouchAccountPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PanAccountDetail"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    auto* title = makeLabel(this, QStringLiteral("AccountTitle"), QRect(12, 4, 300, 30), 20);
    title->setText(QStringLiteral("Open Accounts"));
    m_bills =
        makeList(this, QStringLiteral("OpenBillList"),
                 {QStringLiteral("Table"), QStringLiteral("Account Number"), QStringLiteral("VIP Account"),
                  QStringLiteral("Customer Alias"), QStringLiteral("Pax")},
                 {70, 140, 150, 150, 50}, QRect(10, 36, 590, 190));
    connect(m_bills, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Clicking empty space can deliver no item, so nothing is emitted then.
        if (item)
            emit billChosen(item->text(1));
    });
    m_lines = makeLineList(this, QStringLiteral("BillDetails"), QRect(10, 236, 590, 214));
    // The line list only displays, so rows cannot be selected.
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_previous = makeLabel(this, QStringLiteral("InclPrevious"), QRect(12, 454, 160, 34), 14);
    m_previous->setText(QStringLiteral("Incl. previous"));
    // Stays hidden until showLines finds that fewer lines are shown than the bill holds.
    m_previous->hide();
    m_netCaption = makeLabel(this, QStringLiteral("NetCaption"), QRect(330, 454, 140, 34), 15);
    m_netCaption->setText(QStringLiteral("Net Item Value"));
    m_net = makeLabel(this, QStringLiteral("NetItemValue"), QRect(470, 454, 128, 34), 17);
    m_net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_credit = makeLabel(this, QStringLiteral("Credit"), QRect(610, 36, 182, 30), 15);
    m_credit->hide();
    m_hint = makeLabel(this, QStringLiteral("Hint"), QRect(180, 4, 420, 30), 12);
    m_hint->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    m_hint->hide();
}

void TouchAccountPanel::showBills(const std::vector<OpenBillEntry>& bills) {
    m_bills->clear();
    for (const OpenBillEntry& e : bills) {
        // The order of the cells fixes the columns: number in column 1 for lookups, pax in column
        // 4, which is centred.
        auto* item = new QTreeWidgetItem(m_bills, {e.table, e.number, e.account, e.alias, e.pax});
        item->setTextAlignment(4, Qt::AlignCenter);
    }
}

bool TouchAccountPanel::markBill(const QString& number) {
    for (int i = 0; i < m_bills->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_bills->topLevelItem(i);
        // The match is exact text on the account number; the first matching row wins.
        if (item->text(1) == number) {
            m_bills->setCurrentItem(item);
            m_bills->scrollToItem(item);
            return true;
        }
    }
    m_bills->clearSelection();
    return false;
}

QString TouchAccountPanel::billAt(int row) const {
    // QTreeWidget returns null for a row out of range, and the null check turns that into an empty
    // string.
    QTreeWidgetItem* item = m_bills->topLevelItem(row);
    return item ? item->text(1) : QString();
}

int TouchAccountPanel::currentRow() const {
    QTreeWidgetItem* item = m_bills->currentItem();
    return item ? m_bills->indexOfTopLevelItem(item) : -1;
}

QTreeWidget* TouchAccountPanel::makeLineList(QWidget* parent, const QString& name, const QRect& at) {
    QTreeWidget* list = makeList(parent, name,
                                 {QStringLiteral("No."), QStringLiteral("Date"), QStringLiteral("Time"),
                                  QStringLiteral("Menu Item"), QStringLiteral("Price"), QStringLiteral("Qty"),
                                  QStringLiteral("Amount"), QStringLiteral("FOC"), QStringLiteral("Disc%"),
                                  QStringLiteral("Total")},
                                 {34, 64, 46, 130, 58, 34, 60, 36, 46, 60}, at);
    // Replaces the 15-point font from makeList with a 13-point one, so the ten columns fit within
    // 590 pixels.
    list->setFont(FullScreenForm::designFont(13));
    return list;
}

void TouchAccountPanel::fillLines(QTreeWidget* list, const std::vector<BillLine>& lines) {
    list->clear();
    for (const BillLine& l : lines) {
        // A discount of exactly 100 shows as FOC "Y" with Disc% "0". Any discount of 100 or more
        // shows "0" in Disc%. For example, 15 shows "15" with FOC empty, and 100 shows "0" with
        // FOC "Y".
        const bool foc = l.discountPercent == 100;
        const QString disc =
            l.discountPercent >= 100 ? QStringLiteral("0") : QString::number(l.discountPercent);
        auto* item = new QTreeWidgetItem(
            list, {l.lineNumber, l.orderDate.toString(QStringLiteral("dd/MM/yy")),
                   l.orderDate.toString(QStringLiteral("hh:mm")), l.item, FormatAmount(l.price),
                   QString::number(l.quantity), FormatAmount(l.sumItem),
                   foc ? QStringLiteral("Y") : QString(), disc, FormatAmount(l.amount)});
        // Price, Amount and Total (columns 4, 6 and 9) are right-aligned so the amounts line up.
        for (int c : {4, 6, 9})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TouchAccountPanel::showLines(const BillView& view) {
    fillLines(m_lines, view.lines);
    // A total of zero or less, measured against a default Money, hides both the value and its
    // caption instead of showing a zero.
    const bool positive = view.shownTotal > Money();
    m_net->setText(positive ? FormatAmount(view.shownTotal) : QString());
    m_net->setVisible(positive);
    m_netCaption->setVisible(positive);
    // "Incl. previous" appears when only part of the bill is listed, for example 8 lines shown out
    // of a lineCount of 12.
    m_previous->setVisible(int(view.lines.size()) < view.lineCount);
}

void TouchAccountPanel::showCredit(const std::optional<CustomerAccountStatus>& account) {
    if (!account) {
        m_credit->hide();
        return;
    }
    m_credit->setText(QStringLiteral("Credit ") + FormatAmount(account->availableCredit));
    // Exhausted credit is shown in bold, and low credit in red rather than teal; the two flags act
    // independently.
    QFont f = FullScreenForm::designFont(15, account->creditExhausted);
    m_credit->setFont(f);
    m_credit->setStyleSheet(account->creditLow ? QStringLiteral("color: rgb(255, 0, 0);")
                                               : QStringLiteral("color: rgb(0, 128, 128);"));
    m_credit->show();
}

} // namespace vantorel
