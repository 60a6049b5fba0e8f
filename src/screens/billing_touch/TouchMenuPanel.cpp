/*
 * Shows three lists side by side: main groups, the groups of the chosen main group, and that
 * group's items. Groups and items are shown one page at a time through TouchPage, starting from
 * m_groupStart and m_itemStart. Each row shows TouchCaption of a name and keeps the raw name under
 * Qt::UserRole, and every handler reads the name back from there. Choices flow down the lists:
 * start picks the first main group, chooseMainGroup computes its groups and shows their first
 * page, that page opens its first group, and openGroup fills the items. A miscellaneous group
 * hides the item list and emits miscellaneousChosen, and a clicked item emits itemChosen. Set-menu
 * mode changes which items TouchItemsOf returns and recolours the item list.
 */
#include "screens/billing_touch/TouchMenuPanel.h"

#include "billing/TouchOrderEntry.h"
#include "screens/billing_touch/TouchPanelKit.h"

#include <QLabel>
#include <QListWidget>

namespace vantorel {

namespace {

// Used both as each list's row height and as each row's size hint in fill.
constexpr int RowHeight = 40;
// Rows past this index are never shown.
constexpr int LastShownRow = 255;

// Stops once the list already holds LastShownRow + 1 = 256 rows. Each row keeps the raw name under
// UserRole for the click handlers.
void fill(QListWidget* list, const QStringList& names) {
    list->clear();
    for (const QString& n : names) {
        if (list->count() > LastShownRow)
            break;
        auto* item = new QListWidgetItem(TouchCaption(n), list);
        item->setData(Qt::UserRole, n);
        item->setSizeHint(QSize(0, RowHeight));
    }
}

} // namespace

TouchMenuPanel::TouchMenuPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PanMenuSelect"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(this, QStringLiteral("SelectCaption"), QStringLiteral("Select"), QRect(12, 4, 170, 26), 16);
    label(this, QStringLiteral("GroupsCaption"), QStringLiteral("Groups"), QRect(202, 4, 80, 26), 16);
    label(this, QStringLiteral("ItemsCaption"), QStringLiteral("Items"), QRect(422, 4, 70, 26), 16);
    m_groupCount = label(this, QStringLiteral("GroupCount"), QString(), QRect(290, 4, 120, 26), 13, false);
    m_itemCount = label(this, QStringLiteral("ItemCount"), QString(), QRect(500, 4, 200, 26), 13, false);
    m_mainList = list(this, QStringLiteral("MajorGroupList"), QRect(10, 32, 180, 404), RowHeight, true);
    m_mainList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_groupList = list(this, QStringLiteral("GroupList"), QRect(200, 32, 210, 404), RowHeight, true);
    m_itemList = list(this, QStringLiteral("MenuList"), QRect(420, 32, 280, 444), RowHeight, false);
    m_groupsBack =
        button(this, QStringLiteral("GroupsBack"), QStringLiteral("< Groups"), QRect(200, 442, 102, 50));
    m_groupsForward =
        button(this, QStringLiteral("GroupsForward"), QStringLiteral("Groups >"), QRect(308, 442, 102, 50));
    m_itemsBack =
        button(this, QStringLiteral("ItemsBack"), QStringLiteral("< Items"), QRect(706, 32, 86, 64));
    m_itemsForward =
        button(this, QStringLiteral("ItemsForward"), QStringLiteral("Items >"), QRect(706, 102, 86, 64));
    m_toggle = button(this, QStringLiteral("SetMenuToggle"), QStringLiteral("Set Menu Items"),
                      QRect(706, 300, 86, 90), 11);

    connect(m_mainList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { chooseMainGroup(m_mainList->row(i)); });
    connect(m_groupList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { chooseGroup(m_groupList->row(i)); });
    connect(m_itemList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { chooseItem(m_itemList->row(i)); });
    connect(m_groupsBack, &GradientPanel::clicked, this, &TouchMenuPanel::groupsBack);
    connect(m_groupsForward, &GradientPanel::clicked, this, &TouchMenuPanel::groupsForward);
    connect(m_itemsBack, &GradientPanel::clicked, this, &TouchMenuPanel::itemsBack);
    connect(m_itemsForward, &GradientPanel::clicked, this, &TouchMenuPanel::itemsForward);
    connect(m_toggle, &GradientPanel::clicked, this, &TouchMenuPanel::toggleSetMenu);
}

// The menu is taken by value and moved in. All choices, pages and set-menu mode are reset before
// anything is shown again.
void TouchMenuPanel::start(std::vector<MenuEntry> menu, bool setMenuPricesActive) {
    m_menu = std::move(menu);
    m_setMenuActive = setMenuPricesActive;
    m_setMenuMode = false;
    m_mainGroups = TouchMainGroups(m_menu);
    fill(m_mainList, m_mainGroups);
    m_mainGroup.clear();
    m_group.clear();
    m_groups.clear();
    m_items.clear();
    m_groupList->clear();
    m_itemList->clear();
    m_groupStart = 0;
    m_itemStart = 0;
    refreshToggle();
    // With an empty menu, all three lists stay empty and nothing is chosen.
    if (!m_mainGroups.isEmpty())
        chooseMainGroup(0);
}

// Only re-highlights the group; it does not rebuild any list. The group's index among all groups
// becomes a row on the current page: index 12 with m_groupStart 10 gives row 2. A group that is
// not on this page leaves the selection as it is.
void TouchMenuPanel::resume() {
    if (!m_group.isEmpty()) {
        const int row = int(m_groups.indexOf(m_group)) - m_groupStart;
        if (row >= 0 && row < m_groupList->count())
            m_groupList->setCurrentRow(row);
    }
}

// An out-of-range row is ignored. A valid choice always starts the groups again at their first
// page.
void TouchMenuPanel::chooseMainGroup(int row) {
    if (row < 0 || row >= m_mainGroups.size())
        return;
    m_mainList->setCurrentRow(row);
    m_mainGroup = m_mainGroups[row];
    m_groupStart = 0;
    // Set-menu mode can stay on only while set-menu prices are active.
    if (!m_setMenuActive)
        m_setMenuMode = false;
    m_groups = TouchGroupsOf(m_menu, m_mainGroup);
    m_groupCount->setText(QString::number(m_groups.size()));
    // The group paging buttons appear only when there are more groups than TouchGroupRows.
    const bool paged = m_groups.size() >= TouchGroupRows + 1;
    m_groupsBack->setVisible(paged);
    m_groupsForward->setVisible(paged);
    showGroupPage(true, false);
}

// Clears the chosen group and the items before filling the page. openFirst opens the page's first
// group, and openMiscellaneous lets that first group be the miscellaneous one: groupsBack passes
// true, while chooseMainGroup and groupsForward pass false.
void TouchMenuPanel::showGroupPage(bool openFirst, bool openMiscellaneous) {
    fill(m_groupList, TouchPage(m_groups, m_groupStart, TouchGroupRows));
    m_group.clear();
    m_items.clear();
    m_itemList->clear();
    m_itemCount->clear();
    // A main group named "MIS", in any letter case, never shows the set-menu toggle or the item
    // paging buttons.
    const bool mis = m_mainGroup.compare(QLatin1String("MIS"), Qt::CaseInsensitive) == 0;
    m_itemsBack->setVisible(false);
    m_itemsForward->setVisible(false);
    m_toggle->setVisible(m_setMenuActive && !mis);
    // An empty page, or a call asked not to open anything, leaves the item list empty with no
    // group chosen.
    if (m_groupList->count() == 0 || !openFirst)
        return;
    // The first row's raw name is read from UserRole, not from its caption.
    const QString first = m_groupList->item(0)->data(Qt::UserRole).toString();
    if (IsMiscellaneousGroup(first) && !openMiscellaneous)
        return;
    m_groupList->setCurrentRow(0);
    openGroup(first);
}

void TouchMenuPanel::chooseGroup(int row) {
    if (row < 0 || row >= m_groupList->count())
        return;
    m_groupList->setCurrentRow(row);
    openGroup(m_groupList->item(row)->data(Qt::UserRole).toString());
}

// The group is stored before the branch, so groupsForward and toggleSetMenu know the group even
// when it is the miscellaneous one.
void TouchMenuPanel::openGroup(const QString& group) {
    m_group = group;
    if (IsMiscellaneousGroup(group)) {
        m_itemList->clear();
        m_itemList->hide();
        emit miscellaneousChosen();
        return;
    }
    m_itemList->show();
    m_itemStart = 0;
    // TouchItemsOf can report backToOrdinary, which turns set-menu mode off. Its names replace
    // m_items, and the item pages start again at 0.
    const TouchItemList found = TouchItemsOf(m_menu, m_mainGroup, group, m_setMenuMode);
    if (found.backToOrdinary)
        m_setMenuMode = false;
    m_setMenuSeen = found.setMenuSeen;
    m_items = found.names;
    refreshToggle();
    showItemPage();
}

void TouchMenuPanel::showItemPage() {
    fill(m_itemList, TouchPage(m_items, m_itemStart, TouchItemRows));
    // The item paging buttons depend on TouchPageStep, not TouchItemRows, and stay hidden under
    // the "MIS" main group.
    const bool paged = m_items.size() > TouchPageStep;
    const bool mis = m_mainGroup.compare(QLatin1String("MIS"), Qt::CaseInsensitive) == 0;
    m_itemsBack->setVisible(paged && !mis);
    m_itemsForward->setVisible(paged && !mis);
    m_itemCount->setText(QString::number(m_items.size()));
    // The first item is only highlighted; itemChosen is emitted only on a click.
    if (m_itemList->count() > 0)
        m_itemList->setCurrentRow(0);
}

// The item's raw name comes from UserRole, so the screen gets the menu name and not its displayed
// caption.
void TouchMenuPanel::chooseItem(int row) {
    if (row < 0 || row >= m_itemList->count())
        return;
    emit itemChosen(m_itemList->item(row)->data(Qt::UserRole).toString());
}

// When TouchPageForward returns the same start, there is no further page. The panel then keeps the
// current page and re-selects and reopens the chosen group; a miscellaneous group is not reopened,
// so miscellaneousChosen does not fire again.
void TouchMenuPanel::groupsForward() {
    const int next = TouchPageForward(m_groupStart, int(m_groups.size()));
    if (next == m_groupStart) {
        resume();
        if (!m_group.isEmpty() && !IsMiscellaneousGroup(m_group))
            openGroup(m_group);
        return;
    }
    m_groupStart = next;
    showGroupPage(true, false);
}

// Does nothing while the start is still inside the first step.
void TouchMenuPanel::groupsBack() {
    if (m_groupStart < TouchPageStep)
        return;
    m_groupStart = TouchPageBack(m_groupStart);
    // Paging back may open a miscellaneous first group, which emits miscellaneousChosen.
    showGroupPage(true, true);
}

void TouchMenuPanel::itemsForward() {
    const int next = TouchPageForward(m_itemStart, int(m_items.size()));
    if (next == m_itemStart)
        return;
    m_itemStart = next;
    showItemPage();
}

void TouchMenuPanel::itemsBack() {
    if (m_itemStart < TouchPageStep)
        return;
    m_itemStart = TouchPageBack(m_itemStart);
    showItemPage();
}

// Ignored unless set-menu prices are active. With an ordinary group open, its items are reloaded
// in the new mode; otherwise only the toggle is restyled.
void TouchMenuPanel::toggleSetMenu() {
    if (!m_setMenuActive)
        return;
    m_setMenuMode = !m_setMenuMode;
    if (!m_group.isEmpty() && !IsMiscellaneousGroup(m_group))
        openGroup(m_group);
    else
        refreshToggle();
}

// In set-menu mode the items turn red and the toggle reads "Menu Items" in navy; in ordinary mode
// it is the other way round. The item colour is changed by swapping one colour rule in the list's
// style sheet text. A second call in the same mode finds nothing to replace, and a style sheet
// with neither rule stays unchanged.
void TouchMenuPanel::refreshToggle() {
    m_toggle->setText(m_setMenuMode ? QStringLiteral("Menu Items") : QStringLiteral("Set Menu Items"));
    m_toggle->setTextColor(m_setMenuMode ? QColor(0, 0, 96) : QColor(255, 0, 0));
    m_itemList->setStyleSheet(m_itemList->styleSheet().replace(
        m_setMenuMode ? QStringLiteral("color: navy;") : QStringLiteral("color: red;"),
        m_setMenuMode ? QStringLiteral("color: red;") : QStringLiteral("color: navy;")));
}

} // namespace vantorel
