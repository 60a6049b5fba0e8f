#pragma once

#include "billing/VoidBills.h"
#include "ui/FullScreenForm.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// "Void Invoice": settled invoices made void with a reason, and void ones reactivated. Inventory is never
// adjusted here; the user is told which lines would need it.
class TF30 : public FullScreenForm {
    Q_OBJECT
public:
    TF30(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // What ends the program after a wrong password (tests replace it).
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }

    QStringList invoiceNumbers(bool voided) const;
    void selectInvoice(bool voided, int row);
    QStringList voidRecordTexts() const;

    void voidClick();
    void unvoidClick();
    void searchClick();
    void resetClick();

private:
    void buildControls();
    void reload();
    void fill(QTableWidget* table, const std::vector<SettledInvoice>& rows);
    void showVoidRecord();
    QString selected(bool voided) const;
    // A refusal shown in the reason field for a moment, with a beep.
    void flash(const QString& text);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::function<void()> m_endProgram;
    bool m_passwordConfirmed = false;
    std::vector<SettledInvoice> m_valid, m_void;
    QTableWidget* m_validTable = nullptr;
    QTableWidget* m_voidTable = nullptr;
    QCheckBox* m_byDate = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_numberPart = nullptr;
    QLineEdit* m_valuePart = nullptr;
    QLineEdit* m_reason = nullptr;
    QLabel* m_recordUser = nullptr;
    QLabel* m_recordDate = nullptr;
    QLabel* m_recordReason = nullptr;
};

} // namespace vantorel
