/*
 * Builds the frame every report screen shares and runs the path from a chosen period to a
 * collection. A period button or the OK button checks the period and any long-period right, then
 * runCollection calls the subclass's collect inside a CollectionBlock, guarded against errors.
 * m_collecting is the shared flag that refuses a second period, a report or Done while a
 * collection runs. On an archive the period buttons are hidden and the pickers start on the
 * archive's last month of business. showReport loads a template, builds rows under the same flag
 * and shows them in a modal preview.
 */
#include "screens/reports/ReportScreen.h"

#include "access/Rights.h"
#include "access/UserLookup.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "print/ReportPrinting.h"
#include "reports/ReportStore.h"
#include "reports/ReportTexts.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <algorithm>

namespace vantorel {

namespace {

// Ties each period button to its object name and caption; the table's order is the order the
// buttons are laid out from the top.
struct PeriodButtonInfo {
    PeriodButton button;
    const char* name;
    const char* caption;
};

const PeriodButtonInfo PeriodButtons[] = {
    {PeriodButton::Today, "TodayBut", "Today"},
    {PeriodButton::Yesterday, "YesterdayBut", "Yesterday"},
    {PeriodButton::ThisMonth, "ThisMonthBut", "This Month"},
    {PeriodButton::LastMonth, "LastMonthBut", "Last Month"},
    {PeriodButton::ThisYear, "ThisYearBut", "This Year"},
    {PeriodButton::LastYear, "LastYearBut", "Last Year"},
};

constexpr int PeriodLeft = 600;
constexpr int PeriodTop = 90;

} // namespace

ReportScreen::ReportScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                           const QString& heading, Pickers pickers, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_pickers(pickers) {
    buildFrame(heading);
    // Guarded, so an error reading the span leaves the span label empty but still builds the
    // screen.
    RunGuarded(m_prompter, [this] { showSpan(); });
}

ReportScreen::~ReportScreen() = default;

bool ReportScreen::isArchive() const {
    return !m_state.archivePath.isEmpty();
}

void ReportScreen::buildFrame(const QString& heading) {
    // The window title keeps the plain heading; only the title bar text and the heading label
    // carry the archive mark.
    const QString shown = isArchive() ? heading + ReportText::ArchiveMark : heading;
    setWindowTitle(heading);
    setTitle(shown);
    QWidget* c = canvas();
    m_heading = MakeLabel(shown, c, QRect(24, 44, 560, 30), 20, true);
    m_heading->setObjectName(QStringLiteral("HeadingLab"));
    if (isArchive())
        m_heading->setStyleSheet(QStringLiteral("color: red;"));
    m_span = MakeLabel(QString(), c, QRect(24, 74, 560, 20), 13);
    m_span->setObjectName(QStringLiteral("SpanLab"));

    MakeLabel(QStringLiteral("2. Select Period"), c, QRect(PeriodLeft, PeriodTop - 30, 180, 24), 15, true);
    int y = PeriodTop;
    for (const PeriodButtonInfo& p : PeriodButtons) {
        QPushButton* b = MakeButton(QString::fromLatin1(p.caption), QString::fromLatin1(p.name), c,
                                    QRect(PeriodLeft, y, 170, 34));
        const PeriodButton which = p.button;
        connect(b, &QPushButton::clicked, this, [this, which] { periodClick(which); });
        y += 40;
        // An archive holds earlier years: "today" or "this month" would find nothing in it, so the period
        // is always typed, with the pickers where the buttons were.
        if (isArchive())
            b->hide();
    }
    if (isArchive())
        y = PeriodTop;
    const bool times = m_pickers == Pickers::DatesAndTimes;
    MakeLabel(QStringLiteral("FROM"), c, QRect(PeriodLeft, y + 6, 60, 24), 13, true);
    m_fromDate = new QDateEdit(c);
    m_fromDate->setObjectName(QStringLiteral("FromDate"));
    m_fromDate->setCalendarPopup(true);
    m_fromDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // With time pickers the date field narrows to 110 pixels so a time field fits beside it at
    // PeriodLeft + 114.
    m_fromDate->setGeometry(PeriodLeft, y + 30, times ? 110 : 170, 28);
    MakeLabel(QStringLiteral("TO"), c, QRect(PeriodLeft, y + 62, 60, 24), 13, true);
    m_toDate = new QDateEdit(c);
    m_toDate->setObjectName(QStringLiteral("ToDate"));
    m_toDate->setCalendarPopup(true);
    m_toDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_toDate->setGeometry(PeriodLeft, y + 86, times ? 110 : 170, 28);
    if (times) {
        m_fromTime = new QTimeEdit(QTime(6, 0), c);
        m_fromTime->setObjectName(QStringLiteral("FromTime"));
        m_fromTime->setDisplayFormat(QStringLiteral("hh:mm"));
        m_fromTime->setGeometry(PeriodLeft + 114, y + 30, 56, 28);
        m_toTime = new QTimeEdit(QTime(6, 0), c);
        m_toTime->setObjectName(QStringLiteral("ToTime"));
        m_toTime->setDisplayFormat(QStringLiteral("hh:mm"));
        m_toTime->setGeometry(PeriodLeft + 114, y + 86, 56, 28);
    }
    const QDate today = BusinessDate(m_clock.now());
    // The default period starts on the business date at 06:00; the dates-only end is that same
    // day, the timed end is 06:00 the next day, so a business date of 5 March gives 05/03 06:00 to
    // 06/03 06:00.
    setPickers(QDateTime(today, QTime(6, 0)), QDateTime(today.addDays(times ? 1 : 0), QTime(6, 0)));
    m_ok = MakeButton(QStringLiteral("OK"), QStringLiteral("OkBut"), c, QRect(PeriodLeft, y + 122, 170, 34));
    connect(m_ok, &QPushButton::clicked, this, [this] { okClick(); });
    m_periodLab = MakeLabel(QString(), c, QRect(24, 500, 400, 22), 14, true);
    m_periodLab->setObjectName(QStringLiteral("PeriodLab"));

    m_done = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(684, 530, 96, 36));
    connect(m_done, &QPushButton::clicked, this, [this] {
        // Done is ignored while a collection runs.
        if (!m_collecting)
            done(0);
    });
}

void ReportScreen::showSpan() {
    const auto span = ReportStore(m_db).businessSpan();
    // With no span the label stays empty and an archive keeps the default pickers.
    if (!span)
        return;
    const QString f = QStringLiteral("dd MMM yyyy");
    m_span->setText(QLocale(QLocale::English).toString(span->first, f) + QStringLiteral(" - ") +
                    QLocale(QLocale::English).toString(span->second, f));
    if (!isArchive())
        return;
    // The archive's last month of business, rather than a today the archive cannot hold.
    const QDate last = BusinessDate(span->second);
    // The start is the 1st of the last month unless business began later; a span from 2 Jan 2017
    // to 14 Mar 2019 gives 1 Mar 2019 to 14 Mar 2019, or 15 Mar at 06:00 with time pickers.
    const QDate first = std::max(BusinessDate(span->first), QDate(last.year(), last.month(), 1));
    setPickers(QDateTime(first, QTime(6, 0)), QDateTime(m_fromTime ? last.addDays(1) : last, QTime(6, 0)));
}

void ReportScreen::setPickers(const QDateTime& from, const QDateTime& to) {
    m_fromDate->setDate(from.date());
    m_toDate->setDate(to.date());
    if (m_fromTime) {
        m_fromTime->setTime(from.time());
        m_toTime->setTime(to.time());
    }
}

bool ReportScreen::hasRight(const QString& code) {
    bool granted = false;
    RunGuarded(m_prompter, [&] {
        const auto user = FindUserByName(m_db, m_state.currentUserName);
        // A user name with no match and any error caught by RunGuarded both leave granted false,
        // so both get the access-denied message.
        granted = user && CountRightRows(m_db, user->number, code) > 0;
    });
    if (!granted)
        m_prompter.showMessage(ReportText::AccessDenied, ReportText::AccessDeniedCaption,
                               Prompter::Icon::Exclamation);
    return granted;
}

bool ReportScreen::periodClick(PeriodButton button) {
    // An archive has no period buttons, so this refuses calls that still reach it.
    if (isArchive() || m_collecting || !readyForPeriod())
        return false;
    if (NeedsLongPeriodRight(button) && !hasRight(longPeriodCode()))
        return false;
    const ReportPeriod p = PeriodOf(button, m_clock.now());
    if (m_fromTime)
        setPickers(p.from, p.to);
    else
        setPickers(p.from, QDateTime(p.lastDay(), QTime(6, 0)));
    return runCollection(p, [&](CollectionBlock& block) { collect(p, block); });
}

bool ReportScreen::okClick() {
    if (m_collecting || !readyForPeriod())
        return false;
    // A failed check can carry a suggested end that replaces the end the user typed.
    PeriodCheck check;
    if (m_fromTime) {
        check = CheckTimedPeriod(QDateTime(m_fromDate->date(), m_fromTime->time()),
                                 QDateTime(m_toDate->date(), m_toTime->time()), m_clock.now());
    } else {
        check = CheckDayPeriod(m_fromDate->date(), m_toDate->date(), m_clock.now());
    }
    if (!check.period) {
        m_prompter.showMessage(check.message, check.caption, Prompter::Icon::Exclamation);
        if (check.resetEnd) {
            m_toDate->setDate(check.resetEnd->date());
            m_toTime->setTime(check.resetEnd->time());
        }
        return false;
    }
    const ReportPeriod p = *check.period;
    const QDate today = BusinessDate(m_clock.now());
    // With today at 10 April, a typed start of 28 March falls before 1 April and needs the
    // long-period right on screens that ask for it.
    if (earlyManualStartNeedsRight() && p.firstDay() < QDate(today.year(), today.month(), 1) &&
        !hasRight(longPeriodCode()))
        return false;
    return runCollection(p, [&](CollectionBlock& block) { collect(p, block); });
}

bool ReportScreen::runCollection(const ReportPeriod& period,
                                 const std::function<void(CollectionBlock&)>& work) {
    // Refuses a second collection, such as one started from inside collect.
    if (m_collecting)
        return false;
    m_collecting = true;
    bool ran = false;
    {
        // The block lives only inside this scope, so the dialog and cursor are gone before
        // afterCollection runs.
        CollectionBlock block(this, marquee(), BlocksInput(period));
        ran = RunGuarded(m_prompter, [&] { work(block); });
    }
    m_collecting = false;
    // A failed collection keeps the previous period and its label.
    if (ran) {
        m_period = period;
        m_periodLab->setText(ReportText::SelectedPeriod + QStringLiteral(": ") + PeriodText(period));
        afterCollection(period);
    }
    return ran;
}

bool ReportScreen::showReport(const QString& templatePath,
                              const std::function<std::optional<ReportDataset>()>& rows) {
    // The template is loaded first, so a missing one shows its message before any rows are built.
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, templatePath, m_prompter);
    if (!tmpl)
        return false;
    std::optional<ReportDataset> data;
    bool built = false;
    if (!m_collecting) {
        m_collecting = true;
        // The block follows the last collected period; with no period yet it does not block.
        CollectionBlock block(this, marquee(), m_period && BlocksInput(*m_period));
        built = RunGuarded(m_prompter, [&] { data = rows(); });
        m_collecting = false;
    }
    // A collection already running, an error or rows that are not there all return false without a
    // preview.
    if (!built || !data)
        return false;
    PreviewWindow preview(*tmpl, *data, m_clock.now(), this);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.exec();
    return true;
}

} // namespace vantorel
