#pragma once

#include "reports/InvoiceList.h"
#include "ui/FullScreenForm.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// The invoice list: one row per bill of the query, its totals, a bill's lines on a click, and the printed
// list of invoice numbers.
class TRB01 : public FullScreenForm {
    Q_OBJECT
public:
    TRB01(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
          const InvoiceQuery& query, QWidget* parent = nullptr);

    int rowCount() const;
    // Whether there was anything to list (otherwise the message was shown and the screen is not opened).
    bool hasRows() const { return !m_rows.empty(); }
    void showBill(int row);
    QStringList detailLines() const;
    bool printClick();

private:
    void buildControls();
    void fillTable();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InvoiceQuery m_query;
    Rows m_rows;
    QTableWidget* m_table = nullptr;
    QLabel* m_totalLab = nullptr;
    QLabel* m_countLab = nullptr;
    QListWidget* m_detail = nullptr;
};

} // namespace vantorel
