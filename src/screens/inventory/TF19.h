/*
 * Declares the inventory adjustment screen: the stock item list, the selected item's stock, and
 * the units, reason and add or delete choice passed to BookAdjustment.
 */
#pragma once

#include "inventory/StockMoves.h"
#include "ui/FullScreenForm.h"

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantorel {

class Database;
class Prompter;
class StockItemList;
struct ProgramState;

// Inventory adjustment: stock added or removed for a stated reason.
class TF19 : public FullScreenForm {
    Q_OBJECT
public:
    TF19(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    StockItemList& items() { return *m_list; }
    void saveClick();

private:
    void select(const QString& name);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    StockItemList* m_list = nullptr;
    // Empty until an item is selected, and empty again when SelectStockItem finds nothing.
    std::optional<StockPanel> m_panel;
    QLabel* m_name = nullptr;
    QLabel* m_unitsLabel = nullptr;
    QLabel* m_stock = nullptr;
    QLabel* m_multiples = nullptr;
    QLineEdit* m_units = nullptr;
    QLineEdit* m_reason = nullptr;
    // Never read. Direction is taken from m_remove alone.
    QRadioButton* m_add = nullptr;
    QRadioButton* m_remove = nullptr;
};

} // namespace vantorel
