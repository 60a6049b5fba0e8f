/*
 * Declares the inventory control set-up form, which creates inventory items and links them to the
 * menu items that use them, holding references to the database, program state, prompter and clock
 * it is given.
 */
#pragma once

#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace vantorel {

class Database;
class PopupPanel;
class Prompter;
struct ProgramState;

// Inventory control set-up: new inventory items (purchased articles under stock control) and the menu
// items whose sales take from their stock.
class TF13 : public FullScreenForm {
    Q_OBJECT
public:
    TF13(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QString selectedInventoryItem() const;
    QString selectedMenuItem() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void showUses();
    void openNewItem(const QString& name);
    void nameFinished();
    void unitsChanged();
    void saveNewItem();
    void associateClick();
    void deleteClick();
    void doneClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    // Set only by a successful Done; until then closeEvent turns a close into a Done attempt.
    bool m_finished = false;
    // Full menu item list from the last load; the search field filters it into the menu list.
    QStringList m_menuItems;
    QListWidget* m_inventoryList = nullptr;
    QListWidget* m_usesList = nullptr;
    QListWidget* m_menuList = nullptr;
    QLineEdit* m_menuSearch = nullptr;
    QListWidget* m_examples = nullptr;
    // Popup for creating an item, hidden with park and shown with showAt.
    PopupPanel* m_newPanel = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_uop = nullptr;
    QComboBox* m_uom = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_convertLabel = nullptr;
    QLineEdit* m_convert = nullptr;
    QLabel* m_reorderLabel = nullptr;
    QLineEdit* m_reorder = nullptr;
};

} // namespace vantorel
