#pragma once

#include "maintenance/EventViewer.h"
#include "ui/FullScreenForm.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vantorel {

class Database;
class GradientPanel;
class Prompter;
struct ProgramState;

// The event viewer: every recorded event, newest first, deleted by date or one at a time, sorted by any
// column and printed; and the time sheet of check-ins and check-outs.
class TF12 : public FullScreenForm {
    Q_OBJECT
public:
    TF12(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QTreeWidget* eventList() const { return m_events; }
    QTreeWidget* timeSheet() const { return m_sheet; }
    QDateEdit* olderThanDate() const { return m_olderThan; }
    // The rows of a list as shown, columns joined by "|".
    static QStringList rows(const QTreeWidget* list);

    void clearClick();
    void deleteClick(DeleteChoice choice);
    void cancelClick();
    // Double-click on a row of the event list.
    void deleteRow(int row);
    void columnClick(int column);
    void timeInOutClick();
    void sheetClearClick();
    void sheetDoneClick();
    // Printing: the order panel, then its "OK"; the time sheet's "Print"; "?".
    void printClick();
    bool printOkClick(EventPrintOrder order);
    bool sheetPrintClick();
    bool helpClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadList();
    void activate();
    void showNoData();
    void setMainButtonsVisible(bool visible);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::vector<EventEntry> m_shownEvents; // in display order
    std::vector<CheckInEntry> m_shownSheet;
    bool m_sorted = false;

    QTreeWidget* m_events = nullptr;
    QTreeWidget* m_sheet = nullptr;
    QLabel* m_doubleClickHint = nullptr;
    QLabel* m_monthHint = nullptr;
    QLabel* m_afpHint = nullptr;
    GradientPanel* m_deletePanel = nullptr;
    QRadioButton* m_choices[3] = {};
    QDateEdit* m_olderThan = nullptr;
    QWidget* m_noDataPanel = nullptr;
    QWidget* m_printPanel = nullptr;
    QRadioButton* m_orders[4] = {};
    QWidget* m_sheetPanel = nullptr;
    QPushButton* m_clearBut = nullptr;
    QPushButton* m_printBut = nullptr;
    QPushButton* m_timeBut = nullptr;
    QPushButton* m_helpBut = nullptr;
    QPushButton* m_doneBut = nullptr;
    QPushButton* m_sheetPrintBut = nullptr;
};

} // namespace vantorel
