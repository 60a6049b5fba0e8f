#pragma once

#include "reports/ReportPeriod.h"
#include "ui/FullScreenForm.h"

#include <QStringList>
#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace vantorel {

class CollectionBlock;
class Database;
class Prompter;
class ReportDataset;
struct ProgramState;

// The frame every report screen shares: the heading with the span of recorded business ("(ARCHIVE)" in red
// on an archive), the period buttons and pickers, the period check, the input block of long collections,
// and the preview of a template over the report's rows.
class ReportScreen : public FullScreenForm {
    Q_OBJECT
public:
    enum class Pickers { DatesOnly, DatesAndTimes };

    ReportScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                 const QString& heading, Pickers pickers, QWidget* parent = nullptr);
    ~ReportScreen() override;

    // A period button; false when refused or the collection did not run through.
    bool periodClick(PeriodButton button);
    // "OK" under the pickers.
    bool okClick();
    std::optional<ReportPeriod> period() const { return m_period; }
    bool collecting() const { return m_collecting; }

    void setPickers(const QDateTime& from, const QDateTime& to);
    bool isArchive() const;

protected:
    // Collects the figures of the chosen period and shows them; runs guarded, inside the input block.
    virtual void collect(const ReportPeriod& period, CollectionBlock& block) = 0;
    // Runs once a collection went through and the block is lifted: a screen that prints at once does it here.
    virtual void afterCollection(const ReportPeriod& period) { Q_UNUSED(period); }
    // Whether a period may be chosen now (a screen that needs a choice first says so and answers false).
    virtual bool readyForPeriod() { return true; }
    // Whether a typed period starting before the 1st of this month needs the long-period right.
    virtual bool earlyManualStartNeedsRight() const { return false; }
    // The right a long period needs ("TR00" unless the screen has its own).
    virtual QString longPeriodCode() const { return LongPeriodCode; }

    // Runs a collection over the period: once at a time, with the input block when the period is long.
    bool runCollection(const ReportPeriod& period, const std::function<void(CollectionBlock&)>& work);
    // Loads the template (missing: the message, and false before anything is collected), then builds the
    // rows and shows them in the preview. Rows that are not there (nothing qualifies) show nothing.
    bool showReport(const QString& templatePath, const std::function<std::optional<ReportDataset>()>& rows);
    // The report's own access check ("   Access denied" when the user holds no row of the code).
    bool hasRight(const QString& code);

    Database& db() { return m_db; }
    ProgramState& state() { return m_state; }
    Prompter& prompter() { return m_prompter; }
    const Clock& clock() const { return m_clock; }
    QPushButton* doneButton() const { return m_done; }
    QLabel* periodLabel() const { return m_periodLab; }

private:
    void buildFrame(const QString& heading);
    void showSpan();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    Pickers m_pickers;
    std::optional<ReportPeriod> m_period;
    bool m_collecting = false;

    QLabel* m_heading = nullptr;
    QLabel* m_span = nullptr;
    QLabel* m_periodLab = nullptr;
    QDateEdit* m_fromDate = nullptr;
    QDateEdit* m_toDate = nullptr;
    QTimeEdit* m_fromTime = nullptr;
    QTimeEdit* m_toTime = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_done = nullptr;
};

} // namespace vantorel
