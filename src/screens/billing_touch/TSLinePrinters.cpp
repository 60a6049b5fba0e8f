/*
 * Lets the user split an order slip's lines between a kitchen list and a bar list, edit each
 * line's remark, and switch whether the total goes to the invoice printer. Both lists start from
 * the given SlipLists. The arrow buttons move the selected line across, Up and Down step the
 * selection, and a double touch opens the keyboard for the remark. Send gathers both lists back
 * into a Result, hands it to the optional sender while the button reads "Wait..", and then
 * accepts. ask() returns the dialog's answer, which only send() sets.
 */
#include "screens/billing_touch/TSLinePrinters.h"

#include "screens/billing_touch/TouchPanelKit.h"
#include "ui/GradientPanel.h"
#include "ui/TFKeyboard.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace vantorel {

namespace {

// Passed to the keyboard as the remark's limit.
constexpr int RemarkLimit = 35;
// The list scrolls once the selection passes this row.
constexpr int VisibleRows = 6;

// Builds one list with number, item and remark columns. Number and item get fixed widths of 36 and
// 120, and the remark column takes the rest.
QTreeWidget* makeList(QWidget* parent, const QString& name, const QRect& at) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setGeometry(at);
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Item"), QStringLiteral("Remarks")});
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    list->setFont(FullScreenForm::designFont(13, true));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setStretchLastSection(true);
    list->header()->resizeSection(0, 36);
    list->header()->resizeSection(1, 120);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setStyleSheet(
        QStringLiteral("QTreeWidget { background: white; alternate-background-color: rgb(229, 229, "
                       "229); color: navy; } QTreeWidget::item:selected { background: yellow; "
                       "color: black; }"));
    return list;
}

} // namespace

TSLinePrinters::TSLinePrinters(QWidget* parent, const SlipLists& lists, bool sendTotal, Sender send)
    : ScaledDialog(parent, QSize(Width, Height)), m_lists(lists), m_sendTotal(sendTotal),
      m_send(std::move(send)) {
    setObjectName(QStringLiteral("TSLinePrinters"));
    setWindowTitle(QStringLiteral("Customer Receipt"));
    GradientPanel* c = canvas();
    c->setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(c, QStringLiteral("SlipTitle"), QStringLiteral("Send Order Slip"), QRect(12, 6, 300, 34), 20);
    label(c, QStringLiteral("SlipTable"), QStringLiteral("Table ") + lists.table, QRect(330, 6, 200, 34), 18);
    label(c, QStringLiteral("KitchenCaption"), QStringLiteral("To the Kitchen"), QRect(12, 44, 250, 26), 15);
    label(c, QStringLiteral("BarCaption"), QStringLiteral("To the Bar"), QRect(420, 44, 250, 26), 15);
    m_kitchen = makeList(c, QStringLiteral("KitchenList"), QRect(12, 72, 270, 270));
    m_bar = makeList(c, QStringLiteral("BarList"), QRect(420, 72, 270, 270));
    fill(m_kitchen, lists.kitchen);
    fill(m_bar, lists.bar);
    // Taken after filling, as the baseline for the moved flag in send().
    m_barRowsAtOpen = m_bar->topLevelItemCount();

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void(TSLinePrinters&)> run;
    };
    // The object names here are what button() finds; setSendTotal and send depend on TotalOn,
    // TotalOff and SendBut.
    const std::vector<Button> buttons = {
        {"KitchenUp", "Up", QRect(288, 72, 62, 60), [](TSLinePrinters& d) { d.step(d.m_kitchen, -1); }},
        {"KitchenDown", "Down", QRect(288, 140, 62, 60), [](TSLinePrinters& d) { d.step(d.m_kitchen, 1); }},
        {"ToBar", ">>", QRect(354, 160, 62, 60), [](TSLinePrinters& d) { d.moveToBar(); }},
        {"ToKitchen", "<<", QRect(354, 228, 62, 60), [](TSLinePrinters& d) { d.moveToKitchen(); }},
        {"BarUp", "Up", QRect(696, 72, 72, 60), [](TSLinePrinters& d) { d.step(d.m_bar, -1); }},
        {"BarDown", "Down", QRect(696, 140, 72, 60), [](TSLinePrinters& d) { d.step(d.m_bar, 1); }},
        {"TotalOn", "On", QRect(300, 358, 70, 48), [](TSLinePrinters& d) { d.setSendTotal(true); }},
        {"TotalOff", "Off", QRect(374, 358, 70, 48), [](TSLinePrinters& d) { d.setSendTotal(false); }},
        {"SendBut", "Send", QRect(470, 400, 140, 60), [](TSLinePrinters& d) { d.send(); }},
        {"SlipBack", "Back", QRect(620, 400, 140, 60), [](TSLinePrinters& d) { d.reject(); }},
    };
    for (const Button& b : buttons) {
        TouchButton* t =
            touchkit::button(c, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.at, 14);
        // Copied out because the buttons vector dies when the constructor returns, while the
        // connection lives on.
        const auto run = b.run;
        connect(t, &GradientPanel::clicked, this, [this, run] { run(*this); });
    }
    label(c, QStringLiteral("TotalCaption"), QStringLiteral("Send total to Invoice Printer"),
          QRect(12, 364, 280, 36), 14);
    label(c, QStringLiteral("SlipHint"), QStringLiteral("Double-touch Item to enter or edit remark"),
          QRect(12, 420, 440, 30), 12, false);
    connect(m_kitchen, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { editRemark(m_kitchen, m_kitchen->indexOfTopLevelItem(item)); });
    connect(m_bar, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { editRemark(m_bar, m_bar->indexOfTopLevelItem(item)); });
    // Runs after the buttons exist, since it looks up TotalOn and TotalOff, and paints the
    // starting state.
    setSendTotal(sendTotal);
}

std::optional<TSLinePrinters::Result> TSLinePrinters::ask(QWidget* parent, const SlipLists& lists,
                                                          bool sendTotal, Sender send) {
    TSLinePrinters dialog(parent, lists, sendTotal, std::move(send));
    dialog.exec();
    return dialog.answer();
}

TouchButton* TSLinePrinters::button(const QString& name) const {
    return canvas()->findChild<TouchButton*>(name);
}

void TSLinePrinters::fill(QTreeWidget* list, const std::vector<SlipLine>& lines) {
    for (const SlipLine& l : lines)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(l.number), l.item, l.remark}));
    // Selecting the first row gives Up, Down and the move buttons a current item from the start.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

std::vector<SlipLine> TSLinePrinters::linesOf(QTreeWidget* list) const {
    std::vector<SlipLine> lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // The number goes back through toInt(), so text that is not a number becomes 0.
        lines.push_back({item->text(0).toInt(), item->text(1), item->text(2)});
    }
    return lines;
}

void TSLinePrinters::move(QTreeWidget* from, QTreeWidget* to) {
    // No current item gives -1, and nothing moves.
    const int row = from->indexOfTopLevelItem(from->currentItem());
    if (row < 0)
        return;
    QTreeWidgetItem* item = from->takeTopLevelItem(row);
    // The line joins the end of the other list and becomes its selection.
    to->addTopLevelItem(item);
    to->setCurrentItem(item);
    if (from->topLevelItemCount() > 0)
        from->setCurrentItem(from->topLevelItem(std::min(row, from->topLevelItemCount() - 1)));
}

void TSLinePrinters::moveToBar() {
    move(m_kitchen, m_bar);
}

void TSLinePrinters::moveToKitchen() {
    move(m_bar, m_kitchen);
}

void TSLinePrinters::step(QTreeWidget* list, int by) {
    // With no selection the index is -1, so Down selects row 0 and Up does nothing.
    const int row = list->indexOfTopLevelItem(list->currentItem()) + by;
    if (row < 0 || row >= list->topLevelItemCount())
        return;
    list->setCurrentItem(list->topLevelItem(row));
    // Rows 0 to 6 need no scrolling; only a step to row 7 or beyond scrolls.
    if (row > VisibleRows)
        list->scrollToItem(list->currentItem());
}

void TSLinePrinters::setButtonsVisible(bool visible) {
    for (TouchButton* b : canvas()->findChildren<TouchButton*>())
        b->setVisible(visible);
}

void TSLinePrinters::editRemark(QTreeWidget* list, int row) {
    if (row < 0 || row >= list->topLevelItemCount())
        return;
    QTreeWidgetItem* item = list->topLevelItem(row);
    // The touch buttons are hidden while the keyboard is up and shown again after it returns.
    setButtonsVisible(false);
    QString typed = TFKeyboard::ask(this, QStringLiteral("Remarks"), RemarkLimit, item->text(2));
    setButtonsVisible(true);
    // Only bar remarks are trimmed before formatting; kitchen remarks keep their spaces.
    if (list == m_bar)
        typed = typed.trimmed();
    item->setText(2, FormatSlipRemark(typed));
}

void TSLinePrinters::setSendTotal(bool on) {
    m_sendTotal = on;
    // The active side is coloured, green for On and red for Off, and the other side is white over
    // light blue.
    button(QStringLiteral("TotalOn"))
        ->setColors(on ? QColor(120, 220, 120) : QColor(255, 255, 255),
                    on ? QColor(0, 150, 0) : QColor(190, 214, 250));
    button(QStringLiteral("TotalOff"))
        ->setColors(!on ? QColor(255, 120, 120) : QColor(255, 255, 255),
                    !on ? QColor(204, 0, 0) : QColor(190, 214, 250));
}

void TSLinePrinters::send() {
    Result r;
    // Starts from the opening lists, so fields other than the two line lists, such as the table,
    // carry over.
    r.lists = m_lists;
    r.lists.kitchen = linesOf(m_kitchen);
    r.lists.bar = linesOf(m_bar);
    r.sendTotal = m_sendTotal;
    // True when the bar's row count differs from the opening one; a line moved over and back again
    // leaves it false.
    r.moved = m_bar->topLevelItemCount() != m_barRowsAtOpen;
    m_answer = r;
    if (m_send) {
        TouchButton* b = button(QStringLiteral("SendBut"));
        b->setText(QStringLiteral("Wait.."));
        b->setEnabled(false);
        // Painted at once because the sender runs synchronously, before the event loop can redraw.
        b->repaint();
        m_send(r);
    }
    accept();
}

} // namespace vantorel
