#pragma once

#include "inventory/DailyClosing.h"
#include "ui/FullScreenForm.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vantorel {

class ConnectionHolder;
class Database;
class PrintSink;
class Prompter;
struct ProgramState;

// The daily closing, run when the program is closed: the day's sales summary, the day's consumption booked
// against stock with the re-order list, the daily report, the waiters' daily incentive, a copy of the
// database to a removable drive, and the cash carried into the next business day ("Done"). "Back" returns to
// the main screen.
class TF20 : public FullScreenForm {
    Q_OBJECT
public:
    enum Outcome { ReturnToMain = 1, CloseProgram = 2 };

    TF20(ConnectionHolder& connection, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // Tests print into a recording sink; the program prints through CUPS.
    void setPrintSink(PrintSink* sink) { m_sink = sink; }
    // The closing's pads; tests replace them with scripted answers.
    using Pad = std::function<std::optional<QString>(bool password, std::optional<Money> carried)>;
    void setPad(Pad pad) { m_pad = std::move(pad); }

    const DaySummary& summary() const { return m_summary; }
    const ConsumptionBooking& booking() const { return m_booking; }

    void dailyReportClick();
    void doneClick();
    void backClick();
    void usbClick();
    void incentiveClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void open();
    void showSummary();
    void showReorderList();

    Database& db();
    ConnectionHolder& m_connection;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    PrintSink* m_sink = nullptr;
    Pad m_pad;
    DaySummary m_summary;
    ConsumptionBooking m_booking;
    bool m_printing = false;
    QLabel* m_figures = nullptr;
    QLabel* m_unsettled = nullptr;
    QLabel* m_listCaption = nullptr;
    QListWidget* m_reorder = nullptr;
    QLabel* m_warning = nullptr;
    QComboBox* m_printers = nullptr;
    QPushButton* m_incentive = nullptr;
};

} // namespace vantorel
