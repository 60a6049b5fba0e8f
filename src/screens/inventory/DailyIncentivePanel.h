#pragma once

#include "reports/DailyIncentiveReport.h"
#include "ui/ScaledDialog.h"

class QComboBox;

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The closing's "Daily Incentive" panel: the waiters' incentive of the day as a summary per waiter, the
// records per waiter or per menu item, each for everyone or the one chosen in the lists, shown in the
// preview.
class DailyIncentivePanel : public ScaledDialog {
    Q_OBJECT
public:
    static constexpr int Width = 420;
    static constexpr int Height = 330;

    DailyIncentivePanel(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                        QWidget* parent);

    void summaryClick();
    void detailClick(IncentiveDetail order);

private:
    // The list's choice; empty while it shows its "Select ..." line.
    static QString chosen(const QComboBox* list);
    void preview(const QString& templatePath, const ReportDataset& data);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    QComboBox* m_waiters = nullptr;
    QComboBox* m_items = nullptr;
};

} // namespace vantorel
