/*
 * Declares the inventory addition screen: the stock item list, the delivery entry fields with the
 * price deviation label, and a hidden panel for correcting past deliveries.
 */
#pragma once

#include "inventory/StockMoves.h"
#include "ui/FullScreenForm.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace vantorel {

class Database;
class Prompter;
class StockItemList;
struct ProgramState;

// Inventory addition: deliveries from a supplier invoice, the purchase price kept as a weighted average;
// past deliveries' invoice dates and numbers can be corrected.
class TF18 : public FullScreenForm {
    Q_OBJECT
public:
    TF18(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // Dereferences m_list, which the constructor always sets.
    StockItemList& items() { return *m_list; }
    // Reachable from outside the form as well as from their buttons.
    void saveClick();
    void showEditList();

private:
    void select(const QString& name);
    void showDeviation();
    void invoiceNrTyped();
    void valueEntered();
    void quantityTyped();
    void editChosen();
    void editSave();
    void clearEntry();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    StockItemList* m_list = nullptr;
    // Empty while no item is selected. saveClick and showDeviation return early then.
    std::optional<StockPanel> m_panel;
    QLabel* m_name = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_deviation = nullptr;
    QLabel* m_note = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_invoiceNr = nullptr;
    QComboBox* m_supplier = nullptr;
    QDateEdit* m_invoiceDate = nullptr;
    // Hidden overlay holding m_deliveries, m_editDate and m_editNr.
    QWidget* m_editPanel = nullptr;
    QTreeWidget* m_deliveries = nullptr;
    QDateEdit* m_editDate = nullptr;
    QLineEdit* m_editNr = nullptr;
};

} // namespace vantorel
