#pragma once

#include "reports/InventoryReports.h"
#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// Current inventory: opening books the pending consumption and values the stock; the stock value by main
// group (an inventory item is moved to a group by choosing both); the report of one group or all, in the
// order chosen. Not offered on an archive.
class TR09 : public FullScreenForm {
    Q_OBJECT
public:
    TR09(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // False on an archive: the screen said so and is not to be shown.
    bool usable() const { return m_usable; }
    Money totalValue() const { return m_total; }
    void reportClick(StockOrder order);
    void moveClick();

private:
    void showGroups();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    bool m_usable = true;
    Money m_total;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_lastMove = nullptr;
    QListWidget* m_groups = nullptr;
    QComboBox* m_groupBox = nullptr;
    QComboBox* m_itemBox = nullptr;
    QComboBox* m_targetBox = nullptr;
};

} // namespace vantorel
