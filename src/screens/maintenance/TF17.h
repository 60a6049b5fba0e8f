#pragma once

#include "billing/Reprint.h"
#include "ui/FullScreenForm.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vantorel {

class Database;
class PrintSink;
class Prompter;
struct ProgramState;

// "Reprint Invoice": finds a settled invoice by date, number, name, amount or card and prints it again with
// its first-bill template. A reprint acknowledges no payment and never changes the bill.
class TF17 : public FullScreenForm {
    Q_OBJECT
public:
    TF17(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    void setPrintSink(PrintSink& sink) { m_sink = &sink; }

    QStringList invoiceTexts() const; // "number|date|amount|name|card"
    QStringList detailTexts() const;
    void selectInvoice(int row);
    void setDateFilter(bool on);
    void last14Days();
    void search(ReprintSearch by, const QString& text);
    bool printClick();

private:
    void buildControls();
    void load();
    void showLines();
    void last14DaysTo(const QDate& lastDay);
    ReprintFilter currentFilter() const;

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    PrintSink* m_sink = nullptr;
    std::vector<ReprintableInvoice> m_rows;
    QTableWidget* m_invoices = nullptr;
    QTableWidget* m_lines = nullptr;
    QCheckBox* m_dateFilter = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QPushButton* m_last14 = nullptr;
    QRadioButton* m_by[4] = {};
    QLineEdit* m_searchText = nullptr;
};

} // namespace vantorel
