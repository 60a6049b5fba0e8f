/*
 * Shows the yearly database split as a single read-only report that grows line by line, with one
 * button that first runs the split and then closes the screen. The constructor reads size,
 * date-range and record counts from the current database and writes the introduction. okClick()
 * locks the screen, calls SplitIntoArchive with a callback that appends each progress step, then
 * appends the summary from the returned result. m_running blocks a second run while one is under
 * way, and m_finished turns the next click into a plain close. A DatabaseError ends the run early
 * with m_finished still false, so the next click tries the split again.
 */
#include "screens/maintenance/TF40.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Formats.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "maintenance/ArchiveSplit.h"
#include "screens/settings/SettingsControls.h"
#include "startup/ConnectionHolder.h"
#include "ui/RunGuarded.h"
#include "ui/WindowHelpers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantorel {

namespace {
const QString Header = QStringLiteral("Database Trimming");

// Formats a bill time for the statistics lines, with "-" for an invalid time so an empty database
// still gets a readable row.
QString longDate(const QDateTime& at) {
    return at.isValid() ? FormatDateTimeVcl(at, QStringLiteral("dd mmmm, yyyy")) : QStringLiteral("-");
}
} // namespace

TF40::TF40(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF40"));
    setWindowTitle(Header);
    setTitle(Header);
    QWidget* c = canvas();
    m_text = new QPlainTextEdit(c);
    m_text->setObjectName(QStringLiteral("TextBox"));
    m_text->setGeometry(100, 60, 600, 420);
    m_text->setReadOnly(true);
    m_text->setTabStopDistance(60);
    QFont f = m_text->font();
    f.setPixelSize(14);
    m_text->setFont(f);
    m_ok = MakeButton(QStringLiteral("OK"), QStringLiteral("OKBut"), c, QRect(600, 500, 100, 40));
    connect(m_ok, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { okClick(); }); });

    // Works on a copy with archivePath cleared, so the statistics come from the current database
    // and m_state itself is left as it was.
    ProgramState live = m_state;
    live.archivePath.clear();
    ArchiveFolder(m_state.dataFolder);
    ArchiveStatistics s;
    {
        // The braces limit the connection's lifetime, so it is released as soon as the statistics
        // have been read and before the screen is shown.
        ConnectionHolder connection(live);
        s = ReadArchiveStatistics(connection.db(), live);
    }
    // The current year from the clock fills the %1 in the start-of-database date given in the
    // introduction.
    const QString year = m_clock.now().toString(QStringLiteral("yyyy"));
    // The last row adds the two counts: 120 bills with 900 items give a sum of 1020 records. Tab
    // stops of 60 pixels keep the labels and values in columns.
    QStringList lines;
    lines << QString()
          << QStringLiteral(
                 "In February of each year, after the regular program maintenance, Vantorel will split "
                 "the Database in order to maintain program speed. This will only take a few minutes... ")
          << QString()
          << QStringLiteral(
                 "Vantorel will set the start of your current Database to 01/01/%1 and save the old data "
                 "in an archive file which can be viewed and analyzed in Utilities/Database.")
                 .arg(year)
          << QString() << QStringLiteral("     Size of Database\t%1 Kb").arg(s.sizeKb)
          << QStringLiteral("     First record\t\t%1").arg(longDate(s.firstBill))
          << QStringLiteral("     Last record\t\t%1").arg(longDate(s.lastBill))
          << QStringLiteral("     Bills\t\t\t%1").arg(s.bills)
          << QStringLiteral("     Items on Bills\t\t%1").arg(s.lines)
          << QStringLiteral("     Sum of records\t\t%1").arg(s.bills + s.lines);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    // Focus on OK lets a single Enter start the split.
    m_ok->setFocus();
}

QString TF40::text() const {
    return m_text->toPlainText();
}

void TF40::append(const QString& line) {
    m_text->appendPlainText(line);
}

// A click while a split runs is ignored, and a click after a successful split closes the screen
// with result 0.
void TF40::okClick() {
    if (m_running)
        return;
    if (m_finished) {
        done(0);
        return;
    }
    m_running = true;
    // No input reaches the program while the split runs; the screen itself shows its progress.
    canvas()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The destructor of this local runs on every exit from okClick, the error return included, so
    // the cursor, the enabled canvas and m_running are always put back.
    struct Release {
        TF40* screen;
        ~Release() {
            QApplication::restoreOverrideCursor();
            screen->canvas()->setEnabled(true);
            screen->m_running = false;
        }
    } release{this};
    append(QString());
    ArchiveSplitResult result;
    try {
        // Each step the split reports is appended at once, and WaitWithMessages(1) gives the
        // screen a moment to repaint before the split continues.
        result = SplitIntoArchive(m_state, m_clock, [this](const QString& step) {
            append(step);
            WaitWithMessages(1);
        });
    } catch (const DatabaseError& e) {
        // The error goes both into the report and into a message box, and m_finished stays false
        // so OK can start the split again.
        append(QString());
        append(e.message());
        m_prompter.showMessage(e.message(), QStringLiteral("  ") + Header, Prompter::Icon::Error);
        return;
    }
    // From here on the summary uses the result's percentages and counts, followed by any warnings
    // the split returned.
    append(QString());
    append(QStringLiteral("1. Copying database to the Archive directory - Done"));
    append(QStringLiteral("2. Trimming Bills in the current Database - Reduced by %1%")
               .arg(result.billsReduction));
    append(QStringLiteral("3. Trimming Bill Items in the current Database - Reduced by %1%")
               .arg(result.linesReduction));
    append(QStringLiteral("5. Trimming Bills in the archive Database - %1 Bills removed")
               .arg(result.archiveBillsRemoved));
    append(QStringLiteral("6. Trimming Bill Items in the archive Database - %1 Items removed")
               .arg(result.archiveLinesRemoved));
    for (const QString& w : result.warnings)
        append(w);
    append(QStringLiteral(" "));
    append(QStringLiteral("Your Database has been successfully trimmed."));
    append(
        QStringLiteral("To view and analyze the archive Database, in Utilities go to Utilities\\Database."));
    append(QStringLiteral("Click [Archive] and select the required archive file."));
    // From now on OK closes the screen instead of running the split again.
    m_finished = true;
    m_ok->setFocus();
}

} // namespace vantorel
