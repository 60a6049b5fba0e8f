#pragma once

#include "maintenance/MonthMaintenance.h"
#include "maintenance/UsbBackup.h"
#include "ui/FullScreenForm.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vantorel {

class PrintSink;
class Prompter;
struct ProgramState;

// "System Maintenance": the eight maintenance steps with their progress, then the missing bill numbers, the
// setup gaps and the offer of a backup to a USB drive, and the results. Every connection to the database
// must be closed while it runs.
class TF01 : public FullScreenForm {
    Q_OBJECT
public:
    TF01(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr);

    // The drives looked at by "Yes" on the USB panel (the removable drives of the machine by default).
    void setDriveFinder(std::function<std::vector<RemovableDrive>()> finder) {
        m_findDrives = std::move(finder);
    }

    // Where the setup gaps are printed (the system's printers by default).
    void setPrintSink(PrintSink& sink) { m_sink = &sink; }

    void runSteps(); // on the first activation; "Done" is ignored while it runs
    void nextClick();
    void printClick();
    void usbYesClick();
    void usbNoClick();
    void backupClick();
    void doneClick();

    const MaintenanceRun& result() const { return m_run; }
    bool busy() const { return m_busy; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Panel { Missing, Service, Usb, Results };
    void showPanel(Panel panel);
    void fillResults();

    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::function<std::vector<RemovableDrive>()> m_findDrives;
    PrintSink* m_sink = nullptr;
    MaintenanceRun m_run;
    std::optional<RemovableDrive> m_drive;
    Panel m_panel = Panel::Missing;
    bool m_started = false;
    bool m_busy = false;

    QLabel* m_intro = nullptr;
    QLabel* m_stepName = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_total = nullptr;
    QProgressBar* m_stepBar = nullptr;
    QWidget* m_listPanel = nullptr;
    QLabel* m_listTitle = nullptr;
    QLabel* m_listText = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_print = nullptr;
    QWidget* m_usbPanel = nullptr;
    QPushButton* m_backup = nullptr;
    QWidget* m_results = nullptr;
    QLabel* m_resultText = nullptr;
    QPushButton* m_done = nullptr;
};

} // namespace vantorel
