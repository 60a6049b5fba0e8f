#pragma once

#include "menu/MenuGroups.h"
#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantorel {

class Database;
class PopupPanel;
class Prompter;
struct ProgramState;

// The menu-group screen: items of each main group are put into menu groups (dragged, or moved with the
// arrow buttons), in memory until the screen is left.
class TF26 : public FullScreenForm {
    Q_OBJECT
public:
    TF26(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // Opened from the item screen: "Done" writes at once and closes.
    void setOpenedFromItemScreen(bool fromItemScreen) { m_fromItemScreen = fromItemScreen; }
    const MenuGroupTable& table() const { return m_table; }

    void selectMainGroup(const QString& group);
    void selectMenuGroup(const QString& group);
    // The selected items of one list moved into the selected menu group, out of it, or to a main group.
    void allocateSelected();
    void unallocateSelected();
    void moveSelectedToMainGroup(const QString& mainGroup);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void formActivate();
    void refresh();
    void fillMenuGroup();
    void newGroupClick();
    void suggestionChosen(int index);
    void undoGroupsClick();
    void doneClick();
    void showWarning();
    void speedcodeClick();
    void exitClick();
    void writeAndClose();
    QStringList selectedNames(QListWidget* list) const;

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    MenuGroupTable m_table;
    bool m_fromItemScreen = false;
    bool m_activated = false;
    bool m_brandMode = false;
    QString m_mainGroup;
    QString m_menuGroup;
    QString m_justCreated;

    QListWidget* m_mainList = nullptr;
    QListWidget* m_unallocatedList = nullptr;
    QLabel* m_unallocatedLabel = nullptr;
    QListWidget* m_groupList = nullptr;
    QListWidget* m_allocatedList = nullptr;
    QLineEdit* m_newGroup = nullptr;
    QComboBox* m_suggestions = nullptr;
    QPushButton* m_newGroupBut = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_inputPanel = nullptr;
    PopupPanel* m_warningPanel = nullptr;
    QLabel* m_warningText = nullptr;
    QLabel* m_warningHint = nullptr;
    QPushButton* m_speedcodeBut = nullptr;
};

} // namespace vantorel
