/*
 * Runs the database maintenance once, the first time the screen is shown, with a bar for the
 * overall step count and a bar that fills within each step. Then it walks through panels that
 * share one region of the canvas: the missing bill numbers, the setup gaps, the offer of a backup
 * to a USB drive and finally the results. Every panel reads the one MaintenanceRun kept in m_run.
 * m_busy is set when the run starts and cleared only when the results panel appears, and "Done"
 * does nothing until then.
 */
#include "screens/maintenance/TF01.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "platform/CupsPrintSink.h"
#include "print/PlainLinesPrint.h"
#include "print/ReportDataset.h"
#include "print/ReportPrinting.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"
#include "ui/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

namespace vantorel {

namespace {

// Serves as the window title, the screen title and, with two leading spaces, the caption of the
// failure message in runSteps.
const QString Header = QStringLiteral("System Maintenance");
const QString Intro = QStringLiteral("For security reasons this utility will make a backup of the Database "
                                     "that carries the vital data of your "
                                     "restaurant business. Then, the original file will be cleaned and "
                                     "compressed for faster performance.\n\nThis "
                                     "utility will further check any inconsistencies and/or maintenance that "
                                     "needs to be performed and - in case "
                                     "of required input - warn you.\n\nThis utility reads and writes the "
                                     "program's settings on this computer. If "
                                     "you have software on your computer that prevents such activity, please "
                                     "temporarily disable it.\n\nIf for "
                                     "any reason there would be an unforeseen problem you may need to copy "
                                     "back the original Database from the "
                                     "Backup folder or contact your vendor.");
const QString MissingText = QStringLiteral(
    "Vantorel is designed in such way that even if bills are being deleted, Bill Numbers allways are "
    "sequential. If numbers are missing you can be certain that the Database has been tempered with! ");
const QString UsbOffer =
    QStringLiteral("It is strongly recommended to make a backup of your database file to "
                   "an external device. The exit page of "
                   "Vantorel provides a possibility to do this on a daily basis. In your "
                   "own interest, do so!  For now, please "
                   "insert a USB drive in any of the available ports. ");

// Panels start hidden with a light filled background, and showPanel decides which one is visible.
// Several are placed at the same origin (40, 60), so only one may show at a time.
QWidget* makePanel(QWidget* parent, const QString& name, const QRect& at) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(at);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(236, 240, 244));
    panel->setPalette(p);
    panel->hide();
    return panel;
}

} // namespace

// Builds every control up front. The list, USB and results panels overlap the intro text, which
// runSteps hides once the run ends. Unless setDriveFinder replaces it, the drive finder is
// RemovableDrives.
TF01::TF01(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_state(state), m_prompter(prompter), m_clock(clock),
      m_findDrives(RemovableDrives) {
    setObjectName(QStringLiteral("TF01"));
    setWindowTitle(Header);
    setTitle(Header);
    QWidget* c = canvas();
    m_intro = MakeLabel(Intro, c, QRect(40, 60, 720, 250), 14);
    m_intro->setObjectName(QStringLiteral("IntroLab"));
    m_intro->setWordWrap(true);
    m_intro->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_stepName = MakeLabel(QString(), c, QRect(40, 330, 500, 26), 16, true);
    m_stepName->setObjectName(QStringLiteral("StepLab"));
    m_percent = MakeLabel(QStringLiteral("0%"), c, QRect(680, 330, 80, 26), 16, true);
    m_percent->setObjectName(QStringLiteral("PercentLab"));
    m_total = new QProgressBar(c);
    m_total->setObjectName(QStringLiteral("TotalBar"));
    m_total->setGeometry(40, 362, 720, 22);
    // The range is 0..MaintenanceSteps, so the step number reported by RunMaintenanceSteps can be
    // written straight into the bar.
    m_total->setRange(0, MaintenanceSteps);
    m_total->setTextVisible(false);
    m_stepBar = new QProgressBar(c);
    m_stepBar->setObjectName(QStringLiteral("StepBar"));
    m_stepBar->setGeometry(40, 392, 720, 12);
    m_stepBar->setRange(0, 100);
    m_stepBar->setTextVisible(false);

    // One list panel serves the missing bills and the setup gaps.
    m_listPanel = makePanel(c, QStringLiteral("ListPan"), QRect(40, 60, 720, 440));
    m_listTitle = MakeLabel(QString(), m_listPanel, QRect(16, 10, 680, 28), 18, true);
    m_listTitle->setObjectName(QStringLiteral("ListTitle"));
    m_listText = MakeLabel(QString(), m_listPanel, QRect(16, 44, 680, 60), 14);
    m_listText->setObjectName(QStringLiteral("ListText"));
    m_listText->setWordWrap(true);
    m_list = new QListWidget(m_listPanel);
    m_list->setObjectName(QStringLiteral("ListBox"));
    m_list->setGeometry(16, 110, 680, 260);
    m_next =
        MakeButton(QStringLiteral("Next"), QStringLiteral("NextBut"), m_listPanel, QRect(596, 384, 100, 40));
    m_print = MakeButton(QStringLiteral("Print"), QStringLiteral("PrintBut"), m_listPanel,
                         QRect(480, 384, 100, 40));
    // Each button action goes through RunGuarded with the screen's prompter, the same way runSteps
    // is started.
    connect(m_next, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { nextClick(); }); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { printClick(); }); });

    m_usbPanel = makePanel(c, QStringLiteral("UsbPan"), QRect(40, 60, 720, 300));
    MakeLabel(QStringLiteral("Backup to USB"), m_usbPanel, QRect(16, 10, 680, 28), 18, true);
    auto* usbText = MakeLabel(UsbOffer, m_usbPanel, QRect(16, 44, 680, 100), 14);
    usbText->setWordWrap(true);
    QPushButton* yes =
        MakeButton(QStringLiteral("Yes"), QStringLiteral("UsbYesBut"), m_usbPanel, QRect(480, 240, 100, 40));
    QPushButton* no =
        MakeButton(QStringLiteral("No"), QStringLiteral("UsbNoBut"), m_usbPanel, QRect(596, 240, 100, 40));
    connect(yes, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { usbYesClick(); }); });
    connect(no, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { usbNoClick(); }); });

    // Stays hidden until "Yes" on the USB panel. Its text then doubles as the status line for the
    // backup.
    m_backup = MakeButton(QStringLiteral("Make external backup to USB memory stick"),
                          QStringLiteral("BackupBut"), c, QRect(40, 380, 460, 60));
    m_backup->hide();
    connect(m_backup, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { backupClick(); }); });

    m_results = makePanel(c, QStringLiteral("ResultsPan"), QRect(40, 60, 720, 300));
    m_resultText = MakeLabel(QString(), m_results, QRect(16, 10, 680, 280), 15);
    m_resultText->setObjectName(QStringLiteral("ResultsLab"));
    m_resultText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_resultText->setTextFormat(Qt::RichText);
    m_resultText->setWordWrap(true);

    m_done = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(660, 520, 100, 40));
    m_done->hide();
    // Unlike the other buttons this one is not wrapped in RunGuarded. doneClick itself refuses to
    // close while m_busy is set.
    connect(m_done, &QPushButton::clicked, this, [this] { doneClick(); });
}

// m_started keeps the steps from running again when the screen is shown a second time. The
// zero-delay timer lets the show event return first, so the window is painted before the long run
// begins.
void TF01::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, [this] { RunGuarded(m_prompter, [this] { runSteps(); }); });
}

void TF01::runSteps() {
    m_busy = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The destructor runs on a normal return and also when RunMaintenanceSteps throws. Either way
    // the busy cursor is restored and the four progress widgets are hidden, so the panels that
    // follow are not covered by them.
    struct Restore {
        TF01* screen;
        ~Restore() {
            QApplication::restoreOverrideCursor();
            screen->m_stepName->hide();
            screen->m_stepBar->hide();
            screen->m_total->hide();
            screen->m_percent->hide();
        }
    } restore{this};
    // Called once per step. The percent label uses integer division: with MaintenanceSteps at 8,
    // step 3 shows 3 * 100 / 8 = 37%.
    m_run = RunMaintenanceSteps(m_state, m_clock, [this](int step) {
        m_stepName->setText(MaintenanceStepName(step));
        m_total->setValue(step);
        m_percent->setText(QStringLiteral("%1%").arg(step * 100 / MaintenanceSteps));
        m_stepBar->setValue(0);
        // The step bar is set to 1, 21, 41, 61 and 81 with a WaitWithMessages(1) after each, then
        // to 100. Each step is therefore shown for at least five waits while messages keep being
        // processed.
        for (int tick = 1; tick <= 100; tick += 20) {
            m_stepBar->setValue(tick);
            WaitWithMessages(1);
        }
        m_stepBar->setValue(100);
    });
    // All failures are joined, separated by blank lines, into a single message. fillResults lists
    // them again in red on the results panel.
    if (!m_run.failures.isEmpty())
        m_prompter.showMessage(m_run.failures.join(QStringLiteral("\n\n")), QStringLiteral("  ") + Header,
                               Prompter::Icon::Exclamation);
    m_intro->hide();
    // Decides the first panel: missing bills if there are any, otherwise the setup gaps, otherwise
    // straight to the USB offer.
    if (!m_run.missing.numbers.isEmpty())
        showPanel(Panel::Missing);
    else if (!m_run.setupLines.isEmpty())
        showPanel(Panel::Service);
    else
        showPanel(Panel::Usb);
}

// m_panel records the panel being shown, and nextClick and printClick branch on it. The list panel
// and the Print button serve both Missing and Service. For Usb and Results the list widgets are
// hidden but keep their contents.
void TF01::showPanel(Panel panel) {
    m_panel = panel;
    m_listPanel->setVisible(panel == Panel::Missing || panel == Panel::Service);
    m_usbPanel->setVisible(panel == Panel::Usb);
    m_results->setVisible(panel == Panel::Results);
    m_print->setVisible(panel == Panel::Missing || panel == Panel::Service);
    if (panel == Panel::Missing) {
        m_listTitle->setText(
            QStringLiteral("Missing Bills (%1)").arg(m_clock.now().toString(QStringLiteral("yyyy"))));
        m_listText->setText(MissingText);
        m_list->clear();
        m_list->addItems(m_run.missing.numbers);
    } else if (panel == Panel::Service) {
        m_listTitle->setText(QStringLiteral("Maintenance required..."));
        m_listText->clear();
        m_list->clear();
        m_list->addItems(m_run.setupLines);
    }
}

// From Missing the next panel is Service, but only if the run found setup lines. From Service, or
// from Missing when there are no setup lines, it goes on to the USB offer.
void TF01::nextClick() {
    if (m_panel == Panel::Missing && !m_run.setupLines.isEmpty())
        showPanel(Panel::Service);
    else
        showPanel(Panel::Usb);
}

// For the setup gaps, plain lines are printed to the sink set by setPrintSink, or otherwise to the
// CUPS instance. For missing bills, a report template is previewed instead.
void TF01::printClick() {
    if (m_panel == Panel::Service) {
        // The cast gives both branches of the conditional the same type, PrintSink&.
        PrintSink& sink = m_sink ? *m_sink : static_cast<PrintSink&>(CupsPrintSink::instance());
        PrintPlainLines(QStringLiteral("Maintenance required..."), m_run.setupLines, sink, m_prompter);
        return;
    }
    const QStringList& rows = m_run.missing.numbers;
    // If the template cannot be loaded, the method returns without printing. The template is
    // loaded with the prompter.
    const auto tmpl =
        LoadReportTemplate(m_state.dataFolder, QStringLiteral("PRINT/REPORTS/MissingBills.frf"), m_prompter);
    if (!tmpl)
        return;
    // The dataset has one column, named String2, and one row per missing bill number, in the order
    // the run returned them.
    ReportDataset data(QStringList{QStringLiteral("String2")});
    for (const QString& r : rows)
        data.appendRow({r});
    PreviewWindow preview(*tmpl, data, m_clock.now(), this);
    preview.exec();
}

void TF01::usbYesClick() {
    // With no finder set, the list of drives is empty. Otherwise the last drive in the finder's
    // list is chosen. With no drives, m_drive stays empty and backupClick later reports that none
    // was found.
    const std::vector<RemovableDrive> drives = m_findDrives ? m_findDrives() : std::vector<RemovableDrive>{};
    m_drive.reset();
    if (!drives.empty())
        m_drive = drives.back();
    m_backup->setText(QStringLiteral("Make external backup to USB memory stick"));
    m_backup->show();
    // Accepting the offer only reveals the backup button. Like "No", it then moves on to the
    // results.
    usbNoClick();
}

// The only place where m_busy becomes false, so "Done" starts working once the results are
// visible.
void TF01::usbNoClick() {
    fillResults();
    showPanel(Panel::Results);
    m_done->show();
    m_busy = false;
}

// Without a drive, only the button text changes. Otherwise the waiting text is set before
// WaitWithMessages(20) so it can be painted before the copy starts. On failure the original
// caption returns, so the button can be pressed again.
void TF01::backupClick() {
    if (!m_drive) {
        m_backup->setText(QStringLiteral("No USB drive found!"));
        return;
    }
    m_backup->setText(QStringLiteral("Backing up to drive %1. Please wait...").arg(m_drive->root));
    WaitWithMessages(20);
    if (CopyDatabaseToDrive(m_state, *m_drive, m_prompter))
        m_backup->setText(
            QStringLiteral("Backup of Vantorel.vtd to drive %1\nsuccessfully completed").arg(m_drive->root));
    else
        m_backup->setText(QStringLiteral("Make external backup to USB memory stick"));
}

// Builds a rich-text table of label and value rows, each HTML-escaped. The database size is shown
// in megabytes with one decimal: 5242880 bytes gives 5242880 / 1048576.0 = 5.0, shown as "5.0 Mb".
// A size of zero or less is shown as "on the server".
void TF01::fillResults() {
    const QString year = m_clock.now().toString(QStringLiteral("yyyy"));
    QList<QPair<QString, QString>> rows;
    rows << qMakePair(QStringLiteral("System"), QSysInfo::prettyProductName());
    rows << qMakePair(QStringLiteral("Data folder"), m_state.dataFolder);
    rows << qMakePair(QStringLiteral("Database"),
                      m_run.databaseBytes > 0
                          ? QString::number(m_run.databaseBytes / 1048576.0, 'f', 1) + QStringLiteral(" Mb")
                          : QStringLiteral("on the server"));
    rows << qMakePair(QStringLiteral("Number of Bills (%1)").arg(year),
                      m_run.missing.billCount > 0 ? QString::number(m_run.missing.billCount)
                                                  : QStringLiteral("No Bills"));
    rows << qMakePair(QStringLiteral("Missing Bills (%1)").arg(year),
                      QString::number(m_run.missing.numbers.size()));
    // When billCount is zero, the items-per-bill ratio is replaced by "n.a.", so no division by
    // zero takes place.
    rows << qMakePair(QStringLiteral("Items sold"),
                      QStringLiteral("%1 [%2]")
                          .arg(m_run.itemsSold)
                          .arg(m_run.missing.billCount > 0
                                   ? QString::number(m_run.itemsSold / m_run.missing.billCount, 'f', 1) +
                                         QStringLiteral(":1")
                                   : QStringLiteral("n.a.")));
    // m_run.rolled chooses between the two texts on whether the monthly counters were carried over
    // during this run.
    rows << qMakePair(QStringLiteral("Monthly counters"),
                      m_run.rolled ? QStringLiteral("carried into last month")
                                   : QStringLiteral("already carried over this month"));
    QString html = QStringLiteral("<table cellspacing=4>");
    for (const auto& r : rows)
        html += QStringLiteral("<tr><td>%1:</td><td width=20></td><td>%2</td></tr>")
                    .arg(r.first.toHtmlEscaped(), r.second.toHtmlEscaped());
    html += QStringLiteral("</table>");
    // The failures follow the table as separate red paragraphs. They are escaped like the table
    // cells.
    for (const QString& f : m_run.failures)
        html += QStringLiteral("<p style='color:#a00000'>%1</p>").arg(f.toHtmlEscaped());
    m_resultText->setText(html);
}

// Ignored while the steps or the panels before the results are still running. Otherwise the dialog
// closes with result 0.
void TF01::doneClick() {
    if (m_busy)
        return;
    done(0);
}

} // namespace vantorel
