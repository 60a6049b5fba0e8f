#pragma once

#include "reports/StaffSales.h"
#include "ui/FullScreenForm.h"

class QTableWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// The users' sales and incentives in a table, printed from a template over the same rows. The item sales by
// user (TR14) and the incentive report (TINC) differ only in their columns and template.
class StaffSalesScreen : public FullScreenForm {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        std::function<QString(const StaffSalesRow&)> text;
    };

    StaffSalesScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                     const QString& heading, const QString& templatePath, std::vector<Column> columns,
                     QWidget* parent = nullptr);

    QStringList rowTexts() const;
    bool reportClick();

private:
    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    QString m_template;
    std::vector<Column> m_columns;
    std::vector<StaffSalesRow> m_rows;
    QTableWidget* m_table = nullptr;
};

// Item sales by user: this and last month's sales and incentives.
class TR14 : public StaffSalesScreen {
    Q_OBJECT
public:
    TR14(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);
};

// Incentives: today (with what is on open bills), this and last month, and the sales beside them.
class TINC : public StaffSalesScreen {
    Q_OBJECT
public:
    TINC(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);
};

} // namespace vantorel
