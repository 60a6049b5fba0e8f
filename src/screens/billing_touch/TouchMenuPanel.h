#pragma once

#include "billing/MenuItems.h"
#include "ui/GradientPanel.h"

#include <QStringList>
#include <vector>

class QLabel;
class QListWidget;

namespace vantorel {

class TouchButton;

// "PanMenuSelect": main groups, the groups of the chosen one and the items of the chosen group, side by
// side, one page at a time. It only shows and pages; the screen books what is chosen.
class TouchMenuPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchMenuPanel(QWidget* parent);

    // A fresh start: the menu as read now, the first main group chosen.
    void start(std::vector<MenuEntry> menu, bool setMenuPricesActive);
    // Back from the item panel: the lists as they were, the chosen group re-selected.
    void resume();

    void chooseMainGroup(int row);
    void chooseGroup(int row);
    void chooseItem(int row);
    void groupsForward();
    void groupsBack();
    void itemsForward();
    void itemsBack();
    void toggleSetMenu();

    QListWidget* mainGroupList() const { return m_mainList; }
    QListWidget* groupList() const { return m_groupList; }
    QListWidget* itemList() const { return m_itemList; }
    QString mainGroup() const { return m_mainGroup; }
    QString group() const { return m_group; }
    int groupPageStart() const { return m_groupStart; }
    int itemPageStart() const { return m_itemStart; }
    bool setMenuMode() const { return m_setMenuMode; }
    // The items of the chosen group in the current mode (all pages).
    QStringList allItems() const { return m_items; }

signals:
    void itemChosen(const QString& name);
    void miscellaneousChosen();

private:
    void showGroupPage(bool openFirst, bool openMiscellaneous);
    void openGroup(const QString& group);
    void showItemPage();
    void refreshToggle();

    std::vector<MenuEntry> m_menu;
    bool m_setMenuActive = false;
    bool m_setMenuMode = false;
    bool m_setMenuSeen = false;
    QStringList m_mainGroups;
    QString m_mainGroup;
    QStringList m_groups;
    int m_groupStart = 0;
    QString m_group;
    QStringList m_items;
    int m_itemStart = 0;

    QListWidget* m_mainList = nullptr;
    QListWidget* m_groupList = nullptr;
    QListWidget* m_itemList = nullptr;
    QLabel* m_groupCount = nullptr;
    QLabel* m_itemCount = nullptr;
    TouchButton* m_groupsBack = nullptr;
    TouchButton* m_groupsForward = nullptr;
    TouchButton* m_itemsBack = nullptr;
    TouchButton* m_itemsForward = nullptr;
    TouchButton* m_toggle = nullptr;
};

} // namespace vantorel
