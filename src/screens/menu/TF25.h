#pragma once

#include "menu/ItemActions.h"
#include "ui/FullScreenForm.h"

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Database;
class ItemEntryPanel;
class PopupPanel;
class Prompter;
struct ProgramState;

// The menu-item screen: adding, changing, deleting, deactivating and reactivating items, "Done" with its
// checks and the warning panel that leads to the menu-group and speed-code screens, and the item list.
class TF25 : public FullScreenForm {
    Q_OBJECT
public:
    TF25(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // The name selected in the current list, empty when none.
    QString selectedItem() const;
    void selectItem(const QString& name);
    // Import mode: the imported items waiting for a main group are listed on their own.
    bool importMode() const { return m_importMode; }
    // What the import screen's "Done" leads to when items were added.
    void enterImportMode();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Action {
        QString name;
        QString caption;
        QRect at;
        bool needsBrowsing; // not while a panel is open
        std::function<void()> handler;
    };

    void buildControls();
    void formActivate();
    void loadLists();
    void fillCurrentList();
    bool browsing() const;
    void updateButtons();

    void addClick();
    void editClick();
    void deleteClick();
    void activateClick();
    void doneClick();
    void itemListClick();
    void helpClick();
    void importClick();
    void undoClick();

    void leaveImportMode();
    void fillGroupBox();
    void groupChosen();
    bool groupIsChosen() const;
    void importedItemPressed();
    void allocateClick();
    void updateSteps();

    void openEdit(const QString& name);
    void openReactivation(const QString& name);
    void entrySave();
    void entryActivate();
    void closeEntry();
    void handleOutcome(const SaveResult& result);
    void newGroupRequested();
    void priceEntered(const QString& name);

    void showWarning(const MissingCounts& counts);
    void warningNextClick();
    void warningExitClick();
    void printLoop();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    bool m_activated = false;
    bool m_groupSort = false;
    ItemLists m_lists;
    QString m_savedSelection;
    std::vector<Action> m_actions;
    bool m_importMode = false;
    std::vector<ItemRow> m_imported;

    QLabel* m_currentLabel = nullptr;
    QLabel* m_marginLabel = nullptr;
    QLabel* m_deletedLabel = nullptr;
    QLabel* m_sortLabel = nullptr;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_currentList = nullptr;
    QListWidget* m_deletedList = nullptr;
    ItemEntryPanel* m_entry = nullptr;
    PopupPanel* m_introPanel = nullptr;
    PopupPanel* m_helpPanel = nullptr;
    PopupPanel* m_warningPanel = nullptr;
    QLabel* m_warningText = nullptr;
    QLabel* m_warningHint = nullptr;
    QPushButton* m_warningNext = nullptr;
    PopupPanel* m_allocatePanel = nullptr;
    QComboBox* m_groupBox = nullptr;
    QLabel* m_steps[3] = {nullptr, nullptr, nullptr};
};

} // namespace vantorel
