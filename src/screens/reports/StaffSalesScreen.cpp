/*
 * Shows a table of per-user sales and incentive figures and prints them through a template. Each
 * column is a caption plus a function that turns a StaffSalesRow into text, so TR14 and TINC
 * differ only by heading, template and column list. The constructor loads the rows once, guarded,
 * and fills every cell; reportClick records the report, then previews the same rows.
 */
#include "screens/reports/StaffSalesScreen.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportPrinting.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace vantorel {

namespace {

// Uses a pointer to a Money member, so one helper serves every money column of StaffSalesRow.
StaffSalesScreen::Column money(const char* caption, Money StaffSalesRow::*field) {
    return {QString::fromLatin1(caption),
            [field](const StaffSalesRow& r) { return (r.*field).toDisplayString(); }};
}

StaffSalesScreen::Column user() {
    return {QStringLiteral("User"), [](const StaffSalesRow& r) { return r.user; }};
}

} // namespace

StaffSalesScreen::StaffSalesScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                                   const QString& heading, const QString& templatePath,
                                   std::vector<Column> columns, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_template(templatePath), m_columns(std::move(columns)) {
    setWindowTitle(heading);
    setTitle(heading);
    QWidget* c = canvas();
    m_table = new QTableWidget(c);
    m_table->setObjectName(QStringLiteral("UserTable"));
    m_table->setGeometry(24, 50, 752, 460);
    m_table->setColumnCount(static_cast<int>(m_columns.size()));
    QStringList captions;
    for (const Column& col : m_columns)
        captions << col.caption;
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QPushButton* report =
        MakeButton(QStringLiteral("Report"), QStringLiteral("ReportBut"), c, QRect(24, 526, 120, 36));
    connect(report, &QPushButton::clicked, this, [this] { reportClick(); });
    QPushButton* done =
        MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(676, 526, 100, 36));
    connect(done, &QPushButton::clicked, this, [this] { this->done(0); });

    // If loading fails, RunGuarded reports it and the table is shown with the rows held so far.
    RunGuarded(m_prompter, [this] { m_rows = StaffSales(m_db, m_clock); });
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        for (int j = 0; j < static_cast<int>(m_columns.size()); ++j) {
            auto* item =
                new QTableWidgetItem(m_columns[static_cast<size_t>(j)].text(m_rows[static_cast<size_t>(i)]));
            // Every column but the first is right-aligned; both screens put the user column first
            // and the money columns after it.
            if (j > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(i, j, item);
        }
}

QStringList StaffSalesScreen::rowTexts() const {
    QStringList out;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        QStringList cells;
        for (int j = 0; j < m_table->columnCount(); ++j)
            cells << m_table->item(i, j)->text();
        // Each row is its cells joined with "|", in column order.
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

bool StaffSalesScreen::reportClick() {
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, m_template, m_prompter);
    if (!tmpl)
        return false;
    // The template is checked before the report is recorded, and a failed recording shows no
    // preview.
    if (!RunGuarded(m_prompter, [this] { RecordStaffSalesReport(m_db, m_state, m_clock, windowTitle()); }))
        return false;
    // The preview uses the rows loaded when the screen opened, not a fresh query.
    PreviewWindow preview(*tmpl, StaffSalesDataset(m_rows), m_clock.now(), this);
    preview.exec();
    return true;
}

TR14::TR14(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : StaffSalesScreen(db, state, prompter, clock, QStringLiteral("Item Sales By User"), UserSalesTemplate,
                       {user(), money("Sales this month", &StaffSalesRow::salesThisMonth),
                        money("Sales last month", &StaffSalesRow::salesLastMonth),
                        money("Incentive this month", &StaffSalesRow::incentiveThisMonth),
                        money("Incentive last month", &StaffSalesRow::incentiveLastMonth)},
                       parent) {
    setObjectName(QStringLiteral("TR14"));
}

TINC::TINC(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : StaffSalesScreen(db, state, prompter, clock, QStringLiteral("Incentives"), IncentiveTemplate,
                       {user(), money("Incentive today", &StaffSalesRow::incentiveToday),
                        money("On open bills", &StaffSalesRow::pendingIncentive),
                        money("This month", &StaffSalesRow::incentiveThisMonth),
                        money("Last month", &StaffSalesRow::incentiveLastMonth),
                        money("Sales today", &StaffSalesRow::salesToday),
                        money("Open bills", &StaffSalesRow::pendingSales),
                        money("Sales this month", &StaffSalesRow::salesThisMonth),
                        money("Sales last month", &StaffSalesRow::salesLastMonth)},
                       parent) {
    setObjectName(QStringLiteral("TINC"));
}

} // namespace vantorel
