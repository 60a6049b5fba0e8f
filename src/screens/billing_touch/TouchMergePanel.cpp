/*
 * Moves lines between the opened bill (m_bill, upper list) and a partner bill (lower list) chosen
 * from a chooser laid over the lower half. open clears the partner and shows the chooser;
 * selectPartner stores the partner, reloads both bills and shows the transfer buttons. m_direction
 * decides which list is the source: working in the upper list points the arrow down (upper to
 * lower), and working in the lower list points it up. transferItem moves one line, asking for a
 * quantity when there is more than one, and totalAccount moves a whole bill. Each runs its engine
 * call inside RunGuarded and then calls reload, which refills the lists from the database. Every
 * button does nothing while the InputGate is closed, and leave clears the lists and emits
 * finished.
 */
#include "screens/billing_touch/TouchMergePanel.h"

#include "billing/BillLines.h"
#include "billing/TableLabels.h"
#include "billing/TouchTables.h"
#include "billing/TouchTransfers.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/billing_touch/TouchAccountPanel.h"
#include "screens/billing_touch/TouchPanelKit.h"
#include "ui/InputGate.h"
#include "ui/RunGuarded.h"
#include "ui/TFEditAccountNum.h"
#include "ui/TFMergeNum.h"
#include "ui/WindowHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Each tick toggles the title's visibility once, so six ticks at 200 ms end after 1.2 s.
constexpr int BlinkSteps = 6; // three times off and on
constexpr int BlinkMilliseconds = 200;

// The four columns match the four OpenBillEntry fields that showChooser adds: table, number,
// account and alias.
QTreeWidget* makePartnerList(QWidget* parent, const QRect& at) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("Merge3"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Table"), QStringLiteral("Account Number"),
                           QStringLiteral("No VIP Account"), QStringLiteral("Customer Alias")});
    list->setFont(FullScreenForm::designFont(15, true));
    list->header()->setFont(FullScreenForm::designFont(13, true));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(at);
    // Fixed column widths; together they total 500, inside the list's 520 width.
    for (int i = 0; i < 4; ++i)
        list->setColumnWidth(i, QList<int>{70, 140, 140, 150}[i]);
    list->setStyleSheet(QStringLiteral("QTreeView::item { height: 30px; }"));
    return list;
}

// Returns -1 when the list has no current item.
int currentRow(QTreeWidget* list) {
    QTreeWidgetItem* item = list->currentItem();
    return item ? list->indexOfTopLevelItem(item) : -1;
}

// A row outside the list, such as -1, clears both the current item and the selection. A valid row
// is also scrolled into view.
void selectRow(QTreeWidget* list, int row) {
    if (row < 0 || row >= list->topLevelItemCount()) {
        list->setCurrentItem(nullptr);
        list->clearSelection();
        return;
    }
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

} // namespace

TouchMergePanel::TouchMergePanel(QWidget* form, QWidget* parent, Database& db, ProgramState& state,
                                 Prompter& prompter, const Clock& clock, InputGate& gate)
    : GradientPanel(parent), m_form(form), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(gate) {
    setObjectName(QStringLiteral("PanMerge"));
    setColors(QColor(255, 250, 235), QColor(250, 218, 160));
    build();
}

// Every button is created by name here and connected later through on(), which finds it by that
// name, so the two lists of names must match.
void TouchMergePanel::build() {
    using namespace touchkit;
    label(this, QStringLiteral("MergeTitle"), QStringLiteral("Merge Accounts"), QRect(12, 2, 300, 30), 20);
    m_firstTable = label(this, QStringLiteral("FirstTable"), QString(), QRect(12, 30, 300, 26), 15);
    m_first = TouchAccountPanel::makeLineList(this, QStringLiteral("Merge1"), QRect(10, 56, 590, 176));
    touchkit::button(this, QStringLiteral("FirstUp"), QStringLiteral("Up"), QRect(606, 56, 60, 84));
    touchkit::button(this, QStringLiteral("FirstDown"), QStringLiteral("Down"), QRect(606, 148, 60, 84));

    touchkit::button(this, QStringLiteral("TotalAccount"), QStringLiteral("Total Account"),
                     QRect(10, 238, 200, 48));
    m_arrow = label(this, QStringLiteral("Direction"), QString(), QRect(230, 236, 140, 52), 36);
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0);"));
    touchkit::button(this, QStringLiteral("TransferItem"), QStringLiteral("Transfer Item"),
                     QRect(390, 238, 210, 48));

    m_secondTable = label(this, QStringLiteral("SecondTable"), QString(), QRect(12, 290, 300, 26), 15);
    m_second = TouchAccountPanel::makeLineList(this, QStringLiteral("Merge2"), QRect(10, 316, 590, 176));
    touchkit::button(this, QStringLiteral("SecondUp"), QStringLiteral("Up"), QRect(606, 316, 60, 84));
    touchkit::button(this, QStringLiteral("SecondDown"), QStringLiteral("Down"), QRect(606, 408, 60, 84));

    m_side = new GradientPanel(this);
    m_side->setObjectName(QStringLiteral("TransferSide"));
    m_side->setColors(QColor(255, 255, 255), QColor(230, 236, 250));
    m_side->setGeometry(672, 56, 122, 236);
    // Each of the four entries gets a small caption label and a value label named after the entry.
    // sideText and transferItem find the value labels by those names. Each entry takes 56 pixels:
    // 22 for the caption and 30 for the value, plus a gap.
    int y = 6;
    for (const auto& [name, caption] :
         {std::pair{"FromTable", "From table"}, std::pair{"ToTable", "To table"},
          std::pair{"MenuItem", "Menu Item"}, std::pair{"Quantity", "Quantity"}}) {
        label(m_side, QString::fromLatin1(name) + QStringLiteral("Caption"), QString::fromLatin1(caption),
              QRect(6, y, 112, 22), 13, false);
        label(m_side, QString::fromLatin1(name), QString(), QRect(6, y + 22, 112, 30), 14)->setWordWrap(true);
        y += 56;
    }
    // The side panel is shown only while transferItem asks for a quantity.
    m_side->hide();

    touchkit::button(this, QStringLiteral("MergeTable"), QStringLiteral("Table"), QRect(672, 362, 122, 58));
    touchkit::button(this, QStringLiteral("MergeBack"), QStringLiteral("Back"), QRect(672, 430, 122, 58));

    // The chooser starts at y 236, so it covers the transfer button row and the whole second list
    // while it is open.
    m_chooser = new GradientPanel(this);
    m_chooser->setObjectName(QStringLiteral("MergeSelect2"));
    m_chooser->setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    m_chooser->setGeometry(0, 236, 668, 260);
    m_chooserTitle = label(m_chooser, QStringLiteral("ChooserTitle"), QStringLiteral("Select Second Account"),
                           QRect(10, 2, 300, 28), 18);
    m_chooserTitle->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0);"));
    label(m_chooser, QStringLiteral("ChooserLabel"), QStringLiteral("Second Account"), QRect(320, 4, 200, 26),
          14, false);
    m_partners = makePartnerList(m_chooser, QRect(10, 32, 520, 220));
    touchkit::button(m_chooser, QStringLiteral("PartnerUp"), QStringLiteral("Up"), QRect(536, 32, 60, 70));
    touchkit::button(m_chooser, QStringLiteral("PartnerDown"), QStringLiteral("Down"),
                     QRect(602, 32, 60, 70));
    touchkit::button(m_chooser, QStringLiteral("PartnerTable"), QStringLiteral("Table"),
                     QRect(536, 110, 126, 60));
    touchkit::button(m_chooser, QStringLiteral("SelectTable"), QStringLiteral("Select Table"),
                     QRect(536, 186, 126, 66));

    m_blink = new QTimer(this);
    m_blink->setInterval(BlinkMilliseconds);
    // After BlinkSteps ticks the timer stops and the title is left visible, whatever state the
    // last toggle left it in.
    connect(m_blink, &QTimer::timeout, this, [this] {
        m_chooserTitle->setVisible(!m_chooserTitle->isVisible());
        if (++m_blinkSteps >= BlinkSteps) {
            m_blink->stop();
            m_chooserTitle->show();
        }
    });

    // handler is copied into each connection. It runs only while the gate is open, so clicks made
    // during a guarded engine call are dropped.
    const auto on = [this](const QString& name, auto handler) {
        connect(button(name), &GradientPanel::clicked, this, [this, handler] {
            if (!m_gate.isClosed())
                handler();
        });
    };
    on(QStringLiteral("FirstUp"), [this] { moveSelection(m_first, -1); });
    on(QStringLiteral("FirstDown"), [this] { moveSelection(m_first, 1); });
    on(QStringLiteral("SecondUp"), [this] { moveSelection(m_second, -1); });
    on(QStringLiteral("SecondDown"), [this] { moveSelection(m_second, 1); });
    on(QStringLiteral("PartnerUp"), [this] { moveSelection(m_partners, -1); });
    on(QStringLiteral("PartnerDown"), [this] { moveSelection(m_partners, 1); });
    on(QStringLiteral("PartnerTable"), [this] { partnerTable(); });
    on(QStringLiteral("SelectTable"), [this] { selectPartner(); });
    on(QStringLiteral("TotalAccount"), [this] { totalAccount(); });
    on(QStringLiteral("TransferItem"), [this] { transferItem(); });
    on(QStringLiteral("MergeTable"), [this] { showChooser(); });
    on(QStringLiteral("MergeBack"), [this] { leave(); });
    // Clicks on list rows are not gated. They only set the direction, so the next move goes away
    // from the list that was touched.
    connect(m_first, &QTreeWidget::itemClicked, this, [this] { setDirection(Direction::Down); });
    connect(m_second, &QTreeWidget::itemClicked, this, [this] { setDirection(Direction::Up); });
    // SelectTable is hidden when partnerTable finds no match; clicking any partner row shows it
    // again.
    connect(m_partners, &QTreeWidget::itemClicked, this,
            [this] { button(QStringLiteral("SelectTable"))->show(); });
}

TouchButton* TouchMergePanel::button(const QString& name) const {
    return findChild<TouchButton*>(name);
}

QString TouchMergePanel::sideText(const QString& name) const {
    auto* l = m_side->findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

// The partner and second list are cleared first, so reload loads only this bill and its possible
// partners. The chooser is shown only when reload returns true.
void TouchMergePanel::open(const QString& bill) {
    m_bill = bill;
    m_partner.clear();
    m_secondLabel.clear();
    m_secondLines.clear();
    m_second->clear();
    if (!reload())
        return;
    showChooser();
}

// Searches only the partner rows from the last reload and returns an empty string for a bill not
// among them.
QString TouchMergePanel::tableOf(const QString& bill) const {
    for (const OpenBillEntry& e : m_partnerRows) {
        if (e.number == bill)
            return e.table;
    }
    return {};
}

// All reads and list filling happen inside one RunGuarded call, and its result tells callers
// whether to go on. A bill with no header gets an empty table label.
bool TouchMergePanel::reload() {
    return RunGuarded(m_prompter, &m_gate, [this] {
        m_firstLines = TransferableLines(m_db, m_clock, m_bill);
        const BillView view = LoadBill(m_db, m_clock, m_bill);
        m_firstLabel = view.header ? view.header->table : QString();
        m_partnerRows = TransferPartners(m_db, m_bill);
        // The second bill is read only after a partner is chosen; before that, the lower list
        // fills from the cleared m_secondLines.
        if (!m_partner.isEmpty()) {
            m_secondLines = TransferableLines(m_db, m_clock, m_partner);
            const BillView other = LoadBill(m_db, m_clock, m_partner);
            m_secondLabel = other.header ? other.header->table : QString();
        }
        TouchAccountPanel::fillLines(m_first, m_firstLines);
        TouchAccountPanel::fillLines(m_second, m_secondLines);
        m_firstTable->setText(QStringLiteral("Table ") + TableDisplayLabel(m_firstLabel));
        m_secondTable->setText(
            m_partner.isEmpty() ? QString() : QStringLiteral("Table ") + TableDisplayLabel(m_secondLabel));
    });
}

// Rebuilds the partner rows from the last reload and selects the first. The transfer buttons are
// hidden, so nothing can move until a partner is selected. The title blink starts again from step
// 0.
void TouchMergePanel::showChooser() {
    m_partners->clear();
    for (const OpenBillEntry& e : m_partnerRows)
        new QTreeWidgetItem(m_partners, {e.table, e.number, e.account, e.alias});
    selectRow(m_partners, 0);
    // With no partners, SelectTable stays hidden and only Back and the chooser's own buttons are
    // left to press.
    button(QStringLiteral("SelectTable"))->setVisible(!m_partnerRows.empty());
    for (const char* name : {"TotalAccount", "TransferItem", "MergeTable"})
        button(QString::fromLatin1(name))->hide();
    m_arrow->clear();
    m_side->hide();
    m_chooser->show();
    m_chooser->raise();
    m_blinkSteps = 0;
    m_chooserTitle->show();
    m_blink->start();
}

// A cancelled entry changes nothing.
void TouchMergePanel::partnerTable() {
    const auto typed = TFEditAccountNum::ask(m_form, QStringLiteral("Table Number"), 2, false);
    if (!typed)
        return;
    // The typed text is turned into a table number and compared, ignoring case, with TableOfLabel
    // of each partner's table; the first match is selected. An empty number or no match beeps and
    // hides SelectTable.
    const QString table = TouchTableNumber(*typed);
    for (int i = 0; i < int(m_partnerRows.size()); ++i) {
        if (!table.isEmpty() &&
            TableOfLabel(m_partnerRows[size_t(i)].table).compare(table, Qt::CaseInsensitive) == 0) {
            selectRow(m_partners, i);
            button(QStringLiteral("SelectTable"))->show();
            return;
        }
    }
    m_prompter.beep(0);
    button(QStringLiteral("SelectTable"))->hide();
}

// The current row is used as an index into m_partnerRows. This holds because showChooser added the
// rows in that order.
void TouchMergePanel::selectPartner() {
    const int row = currentRow(m_partners);
    if (row < 0 || row >= int(m_partnerRows.size())) {
        m_prompter.beep(0);
        return;
    }
    // The partner is set before reload so reload also loads the partner bill.
    m_partner = m_partnerRows[size_t(row)].number;
    // If reload fails the chooser stays open, but m_partner already holds the new bill.
    if (!reload())
        return;
    m_blink->stop();
    m_chooser->hide();
    for (const char* name : {"TotalAccount", "TransferItem", "MergeTable"})
        button(QString::fromLatin1(name))->show();
    // The first line of the opened bill is preselected, the lower list has no selection, and the
    // arrow points down.
    selectRow(m_first, 0);
    selectRow(m_second, -1);
    setDirection(Direction::Down);
}

void TouchMergePanel::setDirection(Direction d) {
    m_direction = d;
    m_arrow->setText(d == Direction::Down ? QStringLiteral("\u25BC") : QStringLiteral("\u25B2"));
}

// An empty list beeps. Moving in either line list also sets the direction to leave that list.
void TouchMergePanel::moveSelection(QTreeWidget* list, int step) {
    const int count = list->topLevelItemCount();
    if (count == 0) {
        m_prompter.beep(0);
        return;
    }
    if (list == m_first)
        setDirection(Direction::Down);
    else if (list == m_second)
        setDirection(Direction::Up);
    const int row = currentRow(list);
    // With no current row the move goes to row 0; otherwise the new row is clamped. For example,
    // with 5 rows, row 4 plus 1 stays at 4.
    selectRow(list, std::clamp(row < 0 ? 0 : row + step, 0, count - 1));
}

// Down means the lines leave m_bill's upper list for the partner's lower list; Up means the
// reverse.
QTreeWidget* TouchMergePanel::source() const {
    return m_direction == Direction::Down ? m_first : m_second;
}
QTreeWidget* TouchMergePanel::destination() const {
    return m_direction == Direction::Down ? m_second : m_first;
}
QString TouchMergePanel::sourceBill() const {
    return m_direction == Direction::Down ? m_bill : m_partner;
}
QString TouchMergePanel::destinationBill() const {
    return m_direction == Direction::Down ? m_partner : m_bill;
}
// The list's row index is used as an index into the vector returned here.
const std::vector<BillLine>& TouchMergePanel::linesOf(QTreeWidget* list) const {
    return list == m_first ? m_firstLines : m_secondLines;
}

// Does nothing until a partner is chosen. A missing or out-of-range source row beeps.
void TouchMergePanel::transferItem() {
    if (m_partner.isEmpty())
        return;
    QTreeWidget* from = source();
    const int row = currentRow(from);
    const auto& lines = linesOf(from);
    if (row < 0 || row >= int(lines.size())) {
        m_prompter.beep(0);
        return;
    }
    // The line is copied because reload replaces the vectors that lines refers to.
    const BillLine line = lines[size_t(row)];
    const BillLineRef ref{line.billNumber, line.lineNumber,      line.item,
                          line.price,      line.discountPercent, line.quantity};
    int quantity = 1;
    // Only a line with more than one unit asks how many to move; otherwise one unit moves. While
    // the dialog is open, the side panel shows the from table, the to table, the item and the
    // quantity.
    if (line.quantity > 1) {
        const bool down = m_direction == Direction::Down;
        m_side->findChild<QLabel*>(QStringLiteral("FromTable"))
            ->setText(TableDisplayLabel(down ? m_firstLabel : m_secondLabel));
        m_side->findChild<QLabel*>(QStringLiteral("ToTable"))
            ->setText(TableDisplayLabel(down ? m_secondLabel : m_firstLabel));
        m_side->findChild<QLabel*>(QStringLiteral("MenuItem"))->setText(line.item);
        m_side->findChild<QLabel*>(QStringLiteral("Quantity"))->setText(QString::number(line.quantity));
        m_side->show();
        const auto typed = TFMergeNum::ask(m_form, line.quantity);
        m_side->hide();
        if (!typed)
            return;
        // The typed amount is capped at the line's quantity: with 4 on the line, typing 9 moves 4.
        // Typing 0, or text toInt reads as 0, moves nothing.
        quantity = std::min(typed->toInt(), line.quantity);
        if (quantity < 1)
            return;
    }
    const QString toBill = destinationBill();
    LineResult result;
    // If the guarded call fails, the lists are reloaded so they match the database again.
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            result = TouchTransferItem(m_db, m_state, m_prompter, m_clock, ref, toBill, quantity);
        })) {
        reload();
        return;
    }
    // Cancelled or BillClosed leaves the panel rather than reloading.
    if (result.outcome == BillingOutcome::Cancelled || result.outcome == BillingOutcome::BillClosed) {
        leave();
        return;
    }
    if (!reload())
        return;
    // The source keeps the same row, clamped to the new last row in case the moved line is gone.
    // An emptied list gives -1, which clears the selection.
    selectRow(from, std::min(row, from->topLevelItemCount() - 1));
    // On Done, the receiving line is found by the line number the engine returned and selected in
    // the destination list.
    if (result.outcome == BillingOutcome::Done) {
        QTreeWidget* to = destination();
        const auto& received = linesOf(to);
        for (int i = 0; i < int(received.size()); ++i) {
            if (received[size_t(i)].lineNumber == result.lineNumber)
                selectRow(to, i);
        }
    }
}

// Does nothing until a partner is chosen, and beeps when the source list is empty.
void TouchMergePanel::totalAccount() {
    if (m_partner.isEmpty())
        return;
    QTreeWidget* from = source();
    if (from->topLevelItemCount() == 0) {
        m_prompter.beep(0);
        return;
    }
    const QString fromBill = sourceBill();
    const QString toBill = destinationBill();
    LineResult result;
    // A failed call reloads both lists, the same as in transferItem.
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            result = TouchTransferAccount(m_db, m_state, m_prompter, m_clock, fromBill, toBill);
        })) {
        reload();
        return;
    }
    if (result.outcome == BillingOutcome::BillClosed) {
        leave();
        return;
    }
    // Cancelled does not reload; it only moves the source selection back to its first row.
    if (result.outcome == BillingOutcome::Cancelled) {
        selectRow(from, 0);
        return;
    }
    if (!reload())
        return;
    // Reload runs first, so the flipped direction below works on the refilled lists.
    if (result.outcome == BillingOutcome::Done) {
        // The list that received the lines becomes the source.
        setDirection(m_direction == Direction::Down ? Direction::Up : Direction::Down);
        // The first row of the new source is selected and the other list's selection is cleared.
        selectRow(source(), 0);
        selectRow(destination(), -1);
    }
}

// Stops the blink, clears all three lists and hides the side panel. m_bill is kept for the signal,
// and m_partner is cleared by the next open.
void TouchMergePanel::leave() {
    m_blink->stop();
    m_first->clear();
    m_second->clear();
    m_partners->clear();
    m_side->hide();
    emit finished(m_bill);
}

} // namespace vantorel
