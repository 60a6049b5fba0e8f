#pragma once

#include "inventory/InventoryControl.h"
#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// Inventory control maintenance: units, re-order level, units per serving and the base cost of the
// inventory items; detaching menu items and cancelling inventory items.
class TF14 : public FullScreenForm {
    Q_OBJECT
public:
    TF14(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QString selectedInventoryItem() const;
    QString selectedMenuItem() const;

private:
    void load();
    void showItem();
    void useChosen();
    void saveClick();
    void costClick();
    void detachClick();
    void cancelClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InventoryView m_view;
    QListWidget* m_inventoryList = nullptr;
    QLabel* m_stockLabel = nullptr;
    QLabel* m_unitLabel = nullptr;
    QComboBox* m_uop = nullptr;
    QLineEdit* m_convert = nullptr;
    QLabel* m_reorderLabel = nullptr;
    QLineEdit* m_reorder = nullptr;
    QLabel* m_costLabel = nullptr;
    QLineEdit* m_price = nullptr;
    QTreeWidget* m_uses = nullptr;
    QLabel* m_unitsLabel = nullptr;
    QLineEdit* m_units = nullptr;
};

} // namespace vantorel
