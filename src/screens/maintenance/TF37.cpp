/*
 * Shows a connection screen in one of two modes, chosen once from the connection string. On a
 * Postgres server it only shows a note with the host and connection settings. Otherwise the user
 * picks the local or LAN database, and the location field is filled from the data folder or the
 * saved LAN value. "OK" checks the typed folder and keeps the database it finds in m_lanFile.
 * "Copy" then stages that file into the data folder and offers a restart through m_restart.
 * Editing the field, choosing a radio button or a failed check hides Copy and Work again, so only
 * a location checked by "OK" can be copied or worked on.
 */
#include "screens/maintenance/TF37.h"

#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/RegistryValues.h"
#include "print/ReportDataset.h"
#include "print/ReportPrinting.h"
#include "screens/maintenance/TFMYN.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "startup/StagedDatabase.h"
#include "ui/ProgramRestart.h"
#include "ui/RunGuarded.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>

namespace vantorel {

namespace {

const QString Header = QStringLiteral("Database Connection");
const QString Caption = QStringLiteral("Vantorel should use: ");
const QString HelpTemplate = QStringLiteral("PRINT/REPORTS/LanSetup.FRF");
const QString Restarted = QStringLiteral(
    "The database has been copied to this computer. Vantorel puts it in place when it starts again.     \n"
    "Press [Yes] to restart Vantorel now or [No] to restart it later.");

// Changes only the WindowText role on a copy of the label's palette, so the other colours of the
// label stay as they were.
void setColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

TF37::TF37(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_state(state), m_prompter(prompter), m_clock(clock),
      m_restart(RestartVantorel) {
    setObjectName(QStringLiteral("TF37"));
    setWindowTitle(Header);
    setTitle(Header);
    // The engine is read once here: a connection change made later does not rebuild the screen.
    if (BuildConnectionString(m_state).engine == ConnectionString::Engine::Postgres)
        buildServerNote();
    else
        buildFileControls();
    // The Back button is made in both modes and is the only control shared by them.
    QPushButton* back =
        MakeButton(QStringLiteral("Back"), QStringLiteral("BackBut"), canvas(), QRect(684, 520, 84, 40));
    connect(back, &QPushButton::clicked, this, [this] { done(0); });
}

void TF37::buildServerNote() {
    const ConnectionString where = BuildConnectionString(m_state);
    auto* note = MakeLabel(
        QStringLiteral("This computer works on the shared database on the server \"%1\". Every workstation "
                       "connected to it sees the same data at once: there is nothing to copy.\n\n"
                       "To move the database of a single computer onto the server, use the copy tool on that "
                       "computer:\n    vantorel-admin copy --switch <data folder> postgresql:\"%2\"")
            .arg(where.server.host.isEmpty() ? QStringLiteral("localhost") : where.server.host,
                 where.server.conninfo()),
        canvas(), QRect(40, 80, 720, 240), 15);
    note->setObjectName(QStringLiteral("ServerNoteLab"));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TF37::buildFileControls() {
    QWidget* c = canvas();
    MakeLabel(Caption, c, QRect(40, 56, 400, 28), 18, true);
    auto* intro = MakeLabel(
        QStringLiteral("Connect to the active Database on the LAN or to the local Database on your computer"),
        c, QRect(40, 90, 720, 26), 14);
    intro->setWordWrap(true);
    auto* group = new QButtonGroup(this);
    m_local = MakeRadioButton(QStringLiteral("Local Database"), QStringLiteral("LocalRadio"), c,
                              QRect(40, 128, 300, 30));
    m_lan = MakeRadioButton(QStringLiteral("Active Database on LAN"), QStringLiteral("LanRadio"), c,
                            QRect(40, 164, 300, 30));
    group->addButton(m_local);
    group->addButton(m_lan);
    m_locationLab = MakeLabel(QStringLiteral("Database location:"), c, QRect(40, 212, 400, 26), 14, true);
    m_locationLab->setObjectName(QStringLiteral("LocationLab"));
    m_location = MakeTextField(QStringLiteral("LocationEdit"), c, QRect(40, 242, 600, 32), 255);
    m_okBut = MakeButton(QStringLiteral("OK"), QStringLiteral("OkBut"), c, QRect(652, 238, 84, 40));
    m_copyBut = MakeButton(QStringLiteral("Copy database to my computer"), QStringLiteral("CopyBut"), c,
                           QRect(40, 300, 300, 44));
    m_workBut = MakeButton(QStringLiteral("Work on selected Database"), QStringLiteral("WorkBut"), c,
                           QRect(352, 300, 300, 44));
    auto* restartNote = MakeLabel(
        QStringLiteral(
            "When you restart Vantorel, Vantorel will connect to the local database on your computer."),
        c, QRect(40, 364, 720, 26), 13);
    restartNote->setWordWrap(true);
    QPushButton* help = MakeButton(QStringLiteral("?"), QStringLiteral("HelpBut"), c, QRect(40, 520, 44, 40));

    connect(m_local, &QRadioButton::clicked, this, [this] { localChosen(); });
    connect(m_lan, &QRadioButton::clicked, this, [this] { lanChosen(); });
    connect(m_okBut, &QPushButton::clicked, this, [this] { okClick(); });
    connect(m_copyBut, &QPushButton::clicked, this, [this] { copyClick(); });
    connect(m_workBut, &QPushButton::clicked, this, [this] { done(0); });
    connect(help, &QPushButton::clicked, this, [this] { helpClick(); });
    // textEdited fires only for typing, not for setText, so the programmatic fills in localChosen,
    // lanChosen and okClick do not reset the buttons. Any keystroke means the location must be
    // checked again before Copy or Work appear.
    connect(m_location, &QLineEdit::textEdited, this, [this] {
        m_locationLab->setText(QStringLiteral("Edit Connection:"));
        setColor(m_locationLab, QColor(0, 0, 128));
        m_okBut->show();
        m_copyBut->hide();
        m_workBut->hide();
    });

    const QString host = QSysInfo::machineHostName();
    // Without a host name the LAN choice is disabled and the label turns red. localChosen checks
    // m_lan->isEnabled() so that it does not overwrite this warning.
    if (host.isEmpty()) {
        m_locationLab->setText(QStringLiteral("You must first install a network"));
        setColor(m_locationLab, Qt::red);
        m_lan->setEnabled(false);
    }
    // setChecked does not emit clicked, so localChosen is called directly to fill the field for
    // the starting choice.
    m_local->setChecked(true);
    localChosen();
}

void TF37::localChosen() {
    // With LAN disabled the red "install a network" text is kept; only the field below it changes.
    if (m_lan->isEnabled()) {
        m_locationLab->setText(QStringLiteral("Database location:"));
        setColor(m_locationLab, Qt::black);
    }
    m_location->setText(m_state.dataFolder);
    m_okBut->show();
    m_copyBut->hide();
    m_workBut->hide();
}

void TF37::lanChosen() {
    // Whatever the read gives, only OK is offered, so a remembered LAN location must still be
    // checked before it can be copied.
    RunGuarded(m_prompter, [this] { m_location->setText(ReadRegistryValue(RegistryValue::Lan)); });
    m_okBut->show();
    m_copyBut->hide();
    m_workBut->hide();
}

QString TF37::locationText() const {
    return m_location ? m_location->text() : QString();
}

void TF37::okClick() {
    const QString typed = m_location->text();
    // The typed text is kept in typed before the field shows the wait message. processEvents lets
    // that message paint before the check, which may take a while.
    m_location->setText(QStringLiteral("Checking, please wait..."));
    QApplication::processEvents();
    std::optional<LanFolder> found;
    RunGuarded(m_prompter, [&] { found = CheckLanFolder(typed); });
    // found stays empty both when the check finds nothing and when the guarded call fails; both
    // end at "Not connected!".
    if (!found) {
        m_prompter.beep(0);
        m_location->setText(QStringLiteral("Not connected!"));
        m_copyBut->hide();
        m_workBut->hide();
        return;
    }
    m_location->setText(typed);
    m_locationLab->setText(QStringLiteral("Database location:"));
    setColor(m_locationLab, QColor(0, 0, 128));
    // m_lanFile keeps the last successful result. A failed check leaves it as it was but hides
    // Copy, so it can only be copied after a new success.
    m_lanFile = found->databaseFile;
    m_workBut->show();
    // Short-circuit: the LAN location is saved to the registry only for a network folder. Copy
    // appears only if that save succeeded.
    if (found->network && RunGuarded(m_prompter, [&] { WriteRegistryValue(RegistryValue::Lan, typed); }))
        m_copyBut->show();
}

void TF37::copyClick() {
    // No successful "OK" yet, so there is nothing to copy.
    if (m_lanFile.isEmpty())
        return;
    const QString live = LiveDatabasePath(m_state.dataFolder);
    // The user chooses between the found file, the live database and a backup under Backup/. Quit
    // stops here; Backup makes the staging keep a backup.
    const auto choice =
        TFMYN::ask(this, m_lanFile, live, m_state.dataFolder + QStringLiteral("Backup/Vantorel.vtd"));
    if (choice == TFMYN::Choice::Quit)
        return;
    if (!RunGuarded(m_prompter, [&] {
            StageDatabaseCopy(m_lanFile, m_state.dataFolder, choice == TFMYN::Choice::Backup);
        }))
        return;
    // After staging the screen switches back to local, matching the note that the next start uses
    // the local database.
    m_local->setChecked(true);
    localChosen();
    if (m_prompter.ask(Restarted, Header, Prompter::Buttons::YesNo, Prompter::Icon::Question) ==
        Prompter::Answer::Yes) {
        // The dialog is closed before m_restart runs; with the default restart the program starts
        // again and puts the staged copy in place.
        done(0);
        m_restart();
    }
}

void TF37::helpClick() {
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, HelpTemplate, m_prompter);
    // Nothing is shown if the template could not be loaded.
    if (!tmpl)
        return;
    // The template gets a one-column dataset with a single empty row, so the preview has one
    // record to render.
    ReportDataset data(QStringList{QStringLiteral("Line")});
    data.appendRow({QString()});
    PreviewWindow preview(*tmpl, data, m_clock.now(), this);
    preview.exec();
}

} // namespace vantorel
