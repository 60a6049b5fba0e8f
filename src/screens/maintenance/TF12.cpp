/*
 * Shows the recorded events and the check-in time sheet read from the database. It lets the user
 * sort the events by column, delete one event by double-click or many through a delete panel, and
 * print either list or the help through report templates shown in a preview. m_shownEvents holds
 * the events in the same order as the rows of the event list. loadList, deleteRow and columnClick
 * all keep it that way, and deleteClick and deleteRow depend on it to map a row to its event.
 * After any column sort, double-click deletion is refused for the life of the screen. The time
 * sheet panel covers the event controls until its Done restores them.
 */
#include "screens/maintenance/TF12.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "print/ReportPrinting.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

namespace vantorel {

namespace {

const QString EventsTitle = QStringLiteral("Recorded Events");
const QString SheetTitle = QStringLiteral("Time In / Time Out");
const QString SortedNotice =
    QStringLiteral("After events have been sorted the double click option to delete  \nevents has been "
                   "disabled. Leave and re-enter Events!");
// Used with SortedNotice when a double-click arrives after the list has been sorted.
const QString SortedNoticeCaption = QStringLiteral("   Delete Event");
const QString MonthHint =
    QStringLiteral("Please note that events older than 31 days will be automatically "
                   "deleted in the Maintenance Utility (on the first working day of the "
                   "new month).");
const QString AfpHint =
    QStringLiteral("AFP = After First Printout  (if you see too many of these, you may have a problem !)");

// The list's top-left corner. The hint labels and the time sheet share ListLeft, so they line up
// with it.
constexpr int ListLeft = 10;
constexpr int ListTop = 44;

// A flat, read-only list that selects only whole rows, one at a time, in the 12-point design font.
QTreeWidget* makeList(QWidget* parent, const QString& name, const QStringList& headers, const QRect& at) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFont(FullScreenForm::designFont(12));
    list->setHeaderLabels(headers);
    list->setGeometry(at);
    return list;
}

// Returns -1, 0 or 1 to match the event list's columns. Column 0 compares the time stamps
// themselves, because the day-first text would otherwise sort by day number. Columns 1 to 3
// compare the shown time, text and user ignoring case, in locale order. Any other column compares
// the account.
int compareShown(const EventEntry& a, const EventEntry& b, int column) {
    auto text = [](const QString& x, const QString& y) {
        return QString::localeAwareCompare(x.toLower(), y.toLower());
    };
    switch (column) {
    case 0: // by the time stamp, not by the day-first text
        return a.at < b.at ? -1 : (b.at < a.at ? 1 : 0);
    case 1:
        return text(a.at.toString(QStringLiteral("hh:mm")), b.at.toString(QStringLiteral("hh:mm")));
    case 2:
        return text(a.text, b.text);
    case 3:
        return text(a.user, b.user);
    default:
        return text(a.account, b.account);
    }
}

} // namespace

// Loads both lists and then activate() sets the starting selection and button states, so activate
// must come after loadList.
TF12::TF12(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF12"));
    setWindowTitle(QStringLiteral("Events"));
    setTitle(EventsTitle);
    setBackgroundColors(SchemeColor(2), SchemeColor(4));
    buildControls();
    RunGuarded(m_prompter, [this] { loadList(); });
    activate();
}

void TF12::buildControls() {
    QWidget* c = canvas();
    m_events = makeList(c, QStringLiteral("EventList"),
                        {QStringLiteral("Date"), QStringLiteral("Time"),
                         QStringLiteral("Event                                       Click to sort"),
                         QStringLiteral("User Name"), QStringLiteral("Account")},
                        QRect(ListLeft, ListTop, 640, 430));
    m_events->setColumnWidth(0, 120);
    m_events->setColumnWidth(1, 44);
    m_events->setColumnWidth(2, 300);
    m_events->setColumnWidth(3, 80);
    m_events->header()->setSectionsClickable(true);
    connect(m_events->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { columnClick(column); });
    // A double-click deletes the event at that item's row index, which matches the event's
    // position in m_shownEvents.
    connect(m_events, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { deleteRow(m_events->indexOfTopLevelItem(item)); });

    m_doubleClickHint = MakeLabel(QStringLiteral("Double Click an event to delete it"), c,
                                  QRect(ListLeft, 478, 640, 18), 12, true);
    m_doubleClickHint->setObjectName(QStringLiteral("DoubleClickHint"));
    m_monthHint = MakeLabel(MonthHint, c, QRect(ListLeft, 496, 640, 30), 11);
    m_monthHint->setObjectName(QStringLiteral("MonthHint"));
    m_monthHint->setWordWrap(true);
    m_afpHint = MakeLabel(AfpHint, c, QRect(ListLeft, 526, 640, 18), 11, true);
    m_afpHint->setObjectName(QStringLiteral("AfpHint"));
    m_afpHint->hide();

    const int right = 664;
    m_clearBut =
        MakeButton(QStringLiteral("Clear"), QStringLiteral("ClearBut"), c, QRect(right, 60, 120, 36));
    connect(m_clearBut, &QPushButton::clicked, this, &TF12::clearClick);
    m_printBut =
        MakeButton(QStringLiteral("Print"), QStringLiteral("PrintBut"), c, QRect(right, 104, 120, 36));
    connect(m_printBut, &QPushButton::clicked, this, &TF12::printClick);
    m_timeBut =
        MakeButton(QStringLiteral("Time In/Out"), QStringLiteral("TimeBut"), c, QRect(right, 148, 120, 36));
    connect(m_timeBut, &QPushButton::clicked, this, &TF12::timeInOutClick);
    m_helpBut = MakeButton(QStringLiteral("?"), QStringLiteral("HelpBut"), c, QRect(right, 192, 120, 36));
    connect(m_helpBut, &QPushButton::clicked, this, [this] { helpClick(); });
    m_doneBut = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(right, 500, 120, 36));
    connect(m_doneBut, &QPushButton::clicked, this, [this] { done(0); });

    // Delete selection, beside the list.
    m_deletePanel = new GradientPanel(c);
    m_deletePanel->setObjectName(QStringLiteral("DeletePanel"));
    m_deletePanel->setColors(SchemeColor(2), SchemeColor(4));
    m_deletePanel->setGeometry(right - 12, 60, 144, 280);
    const char* names[] = {"OlderThanRadio", "CursorRadio", "AllRadio"};
    const char* captions[] = {"Older than", "Older than cursor date", "All"};
    const int tops[] = {8, 80, 130};
    for (int i = 0; i < 3; ++i) {
        m_choices[i] = MakeRadioButton(QString::fromLatin1(captions[i]), QString::fromLatin1(names[i]),
                                       m_deletePanel, QRect(8, tops[i], 132, 40));
        m_choices[i]->setFont(designFont(12));
    }
    m_olderThan = new QDateEdit(m_deletePanel);
    m_olderThan->setObjectName(QStringLiteral("OlderThanDate"));
    m_olderThan->setCalendarPopup(true);
    m_olderThan->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_olderThan->setGeometry(8, 46, 128, 28);
    m_olderThan->installEventFilter(this);
    // A date later than today on the clock is reset to today, so "Older than" never points into
    // the future.
    connect(m_olderThan, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d > m_clock.now().date())
            m_olderThan->setDate(m_clock.now().date());
    });
    auto* del = MakeButton(QStringLiteral("Delete"), QStringLiteral("DeleteBut"), m_deletePanel,
                           QRect(8, 186, 128, 36));
    connect(del, &QPushButton::clicked, this, [this] {
        // "All" wins when checked, then "Older than cursor date", and anything else counts as
        // "Older than" the chosen date.
        const DeleteChoice choice = m_choices[2]->isChecked()   ? DeleteChoice::All
                                    : m_choices[1]->isChecked() ? DeleteChoice::OlderThanCursor
                                                                : DeleteChoice::OlderThanDate;
        deleteClick(choice);
    });
    auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBut"), m_deletePanel,
                              QRect(8, 230, 128, 36));
    connect(cancel, &QPushButton::clicked, this, &TF12::cancelClick);
    m_deletePanel->hide();

    m_noDataPanel = new GradientPanel(c);
    m_noDataPanel->setObjectName(QStringLiteral("NoDataPanel"));
    static_cast<GradientPanel*>(m_noDataPanel)->setColors(SchemeColor(4), SchemeColor(2));
    m_noDataPanel->setGeometry(170, 200, 320, 80);
    auto* noData =
        MakeLabel(QStringLiteral("No events in the database"), m_noDataPanel, QRect(0, 0, 320, 80), 18, true);
    noData->setAlignment(Qt::AlignCenter);
    RoundCorners(m_noDataPanel);
    m_noDataPanel->hide();

    m_printPanel = new GradientPanel(c);
    m_printPanel->setObjectName(QStringLiteral("PrintOrderPanel"));
    static_cast<GradientPanel*>(m_printPanel)->setColors(SchemeColor(2), SchemeColor(4));
    m_printPanel->setGeometry(200, 150, 260, 220);
    const char* orderNames[] = {"SortDateRadio", "SortEventRadio", "SortUserRadio", "SortAccountRadio"};
    const char* orderCaptions[] = {"Sort by Date", "Sort by Event", "Sort by User Name", "Sort by Account"};
    for (int i = 0; i < 4; ++i)
        m_orders[i] =
            MakeRadioButton(QString::fromLatin1(orderCaptions[i]), QString::fromLatin1(orderNames[i]),
                            m_printPanel, QRect(20, 12 + i * 36, 220, 30));
    auto* ok =
        MakeButton(QStringLiteral("OK"), QStringLiteral("PrintOkBut"), m_printPanel, QRect(80, 168, 100, 36));
    // The index of the checked radio, 0 to 3, becomes the EventPrintOrder directly, so reordering
    // the radios changes which order gets printed. If none is checked, index 0 is used.
    connect(ok, &QPushButton::clicked, this, [this] {
        int chosen = 0;
        for (int i = 0; i < 4; ++i)
            if (m_orders[i]->isChecked())
                chosen = i;
        printOkClick(static_cast<EventPrintOrder>(chosen));
    });
    RoundCorners(m_printPanel);
    m_printPanel->hide();

    // The time sheet covers the work area when shown.
    m_sheetPanel = new QWidget(c);
    m_sheetPanel->setObjectName(QStringLiteral("TimeSheetPanel"));
    m_sheetPanel->setGeometry(0, TitleBarHeight, DesignWidth, MarqueeTop - TitleBarHeight);
    MakeLabel(QStringLiteral("In"), m_sheetPanel, QRect(ListLeft + 40, 4, 100, 20), 14, true);
    MakeLabel(QStringLiteral("Out"), m_sheetPanel, QRect(ListLeft + 190, 4, 100, 20), 14, true);
    MakeLabel(QStringLiteral("hh:mm:ss"), m_sheetPanel, QRect(ListLeft + 330, 4, 100, 20), 14, true);
    m_sheet = makeList(m_sheetPanel, QStringLiteral("TimeSheet"),
                       {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Date"),
                        QStringLiteral("Time"), QStringLiteral("Running"), QStringLiteral("User-In")},
                       QRect(ListLeft, 26, 640, 420));
    m_sheet->header()->setSectionsClickable(false);
    // chopped(1) drops the final full stop of the month hint.
    MakeLabel(MonthHint.chopped(1), m_sheetPanel, QRect(ListLeft, 452, 640, 30), 11)->setWordWrap(true);
    m_sheetPrintBut = MakeButton(QStringLiteral("Print"), QStringLiteral("SheetPrintBut"), m_sheetPanel,
                                 QRect(664, 24, 120, 36));
    connect(m_sheetPrintBut, &QPushButton::clicked, this, [this] { sheetPrintClick(); });
    auto* sheetClear = MakeButton(QStringLiteral("Clear"), QStringLiteral("SheetClearBut"), m_sheetPanel,
                                  QRect(664, 68, 120, 36));
    connect(sheetClear, &QPushButton::clicked, this, &TF12::sheetClearClick);
    auto* sheetDone = MakeButton(QStringLiteral("Done"), QStringLiteral("SheetDoneBut"), m_sheetPanel,
                                 QRect(664, 464, 120, 36));
    connect(sheetDone, &QPushButton::clicked, this, &TF12::sheetDoneClick);
    m_sheetPanel->hide();
}

// One string per top-level row, with its cells joined by '|'. A row of "a", "b" and "c" becomes
// "a|b|c".
QStringList TF12::rows(const QTreeWidget* list) {
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(r)->text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Rebuilds both lists from the database. Each tree row is appended in the same order as
// m_shownEvents, which keeps the row-to-event mapping. The AFP hint shows only when at least one
// loaded event counts as after the first printout.
void TF12::loadList() {
    m_shownEvents = LoadEvents(m_db);
    m_events->clear();
    for (const EventEntry& e : m_shownEvents)
        new QTreeWidgetItem(m_events, {e.at.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                       e.at.toString(QStringLiteral("hh:mm")), e.text, e.user, e.account});
    m_afpHint->setVisible(AnyAfterFirstPrintout(m_shownEvents));

    m_shownSheet = LoadTimeSheet(m_db);
    m_sheet->clear();
    const QDateTime now = m_clock.now();
    // An open check-in has no out time, so both out columns read "Pending". The running time is
    // computed against one "now", taken once for the whole sheet.
    for (const CheckInEntry& e : m_shownSheet) {
        const QString pending = QStringLiteral("Pending");
        new QTreeWidgetItem(m_sheet, {e.in.toString(QStringLiteral("dd/MM/yy")),
                                      e.in.toString(QStringLiteral("hh:mm")),
                                      e.out ? e.out->toString(QStringLiteral("dd/MM/yy")) : pending,
                                      e.out ? e.out->toString(QStringLiteral("hh:mm")) : pending,
                                      RunningTime(e, now), e.user});
    }
}

// Resets the delete panel to today's date and to "Older than". With no events, the no-data panel
// shows; otherwise the first row is selected. The time sheet needs more than one entry to be
// opened, and Clear needs at least one event.
void TF12::activate() {
    m_olderThan->setDate(m_clock.now().date());
    m_choices[0]->setChecked(true);
    if (m_shownEvents.empty())
        showNoData();
    else
        m_events->setCurrentItem(m_events->topLevelItem(0));
    m_timeBut->setEnabled(m_shownSheet.size() > 1);
    m_clearBut->setEnabled(!m_shownEvents.empty());
}

// Also disables Clear and Print, so the user can only leave, view the help or open the time sheet.
void TF12::showNoData() {
    m_deletePanel->hide();
    m_noDataPanel->show();
    m_noDataPanel->raise();
    m_clearBut->setEnabled(false);
    m_printBut->setEnabled(false);
    m_helpBut->show();
}

void TF12::setMainButtonsVisible(bool visible) {
    for (QPushButton* b : {m_helpBut, m_clearBut, m_doneBut, m_timeBut, m_printBut})
        b->setVisible(visible);
}

// Acts as a toggle: a second press while the delete panel is open cancels it.
void TF12::clearClick() {
    if (m_deletePanel->isVisible()) {
        cancelClick();
        return;
    }
    setMainButtonsVisible(false);
    m_deletePanel->show();
    m_deletePanel->raise();
}

void TF12::cancelClick() {
    m_deletePanel->hide();
    setMainButtonsVisible(true);
    m_monthHint->show();
    m_events->setFocus();
}

// The cursor date is taken from the current row's event, but only if that row is within
// m_shownEvents. DeleteLimit turns the choice, the date, the cursor and the current time into a
// cut-off. Without a cut-off nothing is deleted, but the panel still closes.
void TF12::deleteClick(DeleteChoice choice) {
    std::optional<QDateTime> cursor;
    if (QTreeWidgetItem* item = m_events->currentItem()) {
        const int row = m_events->indexOfTopLevelItem(item);
        if (row >= 0 && row < static_cast<int>(m_shownEvents.size()))
            cursor = m_shownEvents[static_cast<size_t>(row)].at;
    }
    const auto limit = DeleteLimit(choice, m_olderThan->date(), cursor, m_clock.now());
    if (limit)
        RunGuarded(m_prompter, [&] {
            DeleteEventsBefore(m_db, *limit);
            loadList();
        });
    // m_shownEvents now reflects the reload, or stays as it was if nothing was deleted, and it
    // decides between the no-data panel and selecting the first row.
    if (m_shownEvents.empty()) {
        showNoData();
    } else {
        m_events->setCurrentItem(m_events->topLevelItem(0));
        m_events->setFocus();
    }
    m_deletePanel->hide();
    setMainButtonsVisible(true);
    m_clearBut->setEnabled(!m_shownEvents.empty());
}

// Rows outside m_shownEvents are ignored. After a sort, deletion is refused with a notice.
void TF12::deleteRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_shownEvents.size()))
        return;
    if (m_sorted) {
        m_prompter.showMessage(SortedNotice, SortedNoticeCaption, Prompter::Icon::Information);
        return;
    }
    // A copy, because the vector entry is erased below.
    const EventEntry e = m_shownEvents[static_cast<size_t>(row)];
    bool deleted = false;
    // If RunGuarded reports a failure, both the list and m_shownEvents stay untouched.
    if (!RunGuarded(m_prompter, [&] { deleted = DeleteOneEvent(m_db, e); }))
        return;
    // Gone already (another workstation) or gone now: either way it leaves the list.
    Q_UNUSED(deleted);
    // The same index is removed from m_shownEvents and from the tree, so the two stay aligned.
    m_shownEvents.erase(m_shownEvents.begin() + row);
    delete m_events->takeTopLevelItem(row);
    if (m_shownEvents.empty())
        showNoData();
}

// The sort state comes from ProgramRunEventSort(). Its click(column) updates the column and the
// direction used below. Sorting sets m_sorted, which disables double-click deletion and hides its
// hint.
void TF12::columnClick(int column) {
    m_sorted = true;
    m_doubleClickHint->hide();
    EventSort& sort = ProgramRunEventSort();
    sort.click(column);
    std::vector<size_t> order(m_shownEvents.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts a list of indexes rather than the events, so the tree items can be moved by the same
    // order without rebuilding their text. The sort is stable, so equal keys keep their current
    // order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = compareShown(m_shownEvents[a], m_shownEvents[b], sort.column);
        return sort.ascending ? c < 0 : c > 0;
    });
    std::vector<EventEntry> sorted;
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> taken = m_events->invisibleRootItem()->takeChildren();
    // With an order of [2, 0, 1], the new m_shownEvents is old[2], old[0], old[1], and the taken
    // tree items are put back in that same order.
    for (size_t i : order) {
        sorted.push_back(m_shownEvents[i]);
        items << taken[static_cast<qsizetype>(i)];
    }
    m_shownEvents = std::move(sorted);
    m_events->addTopLevelItems(items);
}

// Hides every event control, including the delete panel, so only the time sheet panel and its own
// buttons remain.
void TF12::timeInOutClick() {
    m_afpHint->hide();
    m_helpBut->hide();
    m_printBut->hide();
    m_events->hide();
    m_doubleClickHint->hide();
    setTitle(SheetTitle);
    m_sheetPanel->show();
    m_sheetPanel->raise();
    m_timeBut->hide();
    m_doneBut->hide();
    m_clearBut->hide();
    m_deletePanel->hide();
    m_monthHint->hide();
}

// With an empty sheet nothing happens. Otherwise the closed check-ins are cleared and both lists
// are reloaded.
void TF12::sheetClearClick() {
    if (m_shownSheet.empty())
        return;
    RunGuarded(m_prompter, [&] {
        ClearClosedCheckIns(m_db);
        loadList();
    });
}

// Restores the event view. The double-click hint comes back only if the list was never sorted, and
// the Time In/Out button needs more than one sheet entry, as in activate.
void TF12::sheetDoneClick() {
    m_helpBut->show();
    m_printBut->show();
    setTitle(EventsTitle);
    m_events->show();
    if (!m_sorted)
        m_doubleClickHint->show();
    m_afpHint->setVisible(AnyAfterFirstPrintout(m_shownEvents));
    if (m_events->topLevelItemCount() > 0)
        m_events->setCurrentItem(m_events->topLevelItem(0));
    m_sheetPanel->hide();
    m_timeBut->show();
    m_timeBut->setEnabled(m_shownSheet.size() > 1);
    m_sheetPrintBut->setEnabled(m_shownSheet.size() != 1);
    m_doneBut->show();
    m_clearBut->show();
    m_monthHint->show();
    m_events->setFocus();
}

// Opens the order choice with "Sort by Date" preselected. Printing itself starts from the panel's
// OK.
void TF12::printClick() {
    m_orders[0]->setChecked(true);
    m_printPanel->show();
    m_printPanel->raise();
}

// Returns false when the template cannot be loaded or the rows cannot be built. The rows come from
// the events currently shown, in the chosen order, and are handed to the preview as a dataset
// named ReportB.
bool TF12::printOkClick(EventPrintOrder order) {
    m_printPanel->hide();
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, EventsTemplate, m_prompter);
    if (!tmpl)
        return false;
    Rows rows;
    if (!RunGuarded(m_prompter, [&] { rows = EventPrintRows(m_db, m_state, m_clock, m_shownEvents, order); }))
        return false;
    PreviewWindow preview(*tmpl, ReportDataset::fromRows(rows, {QStringLiteral("ReportB")}), m_clock.now(),
                          this);
    preview.setObjectName(QStringLiteral("EventsPreview"));
    preview.exec();
    return true;
}

// Prints the loaded time sheet in the same way as the events. Returns false on a missing template
// or a failed row build.
bool TF12::sheetPrintClick() {
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, TimeSheetTemplate, m_prompter);
    if (!tmpl)
        return false;
    Rows rows;
    if (!RunGuarded(m_prompter, [&] { rows = TimeSheetPrintRows(m_db, m_state, m_clock, m_shownSheet); }))
        return false;
    PreviewWindow preview(*tmpl, ReportDataset::fromRows(rows, {QStringLiteral("ReportB")}), m_clock.now(),
                          this);
    preview.setObjectName(QStringLiteral("TimeSheetPreview"));
    preview.exec();
    return true;
}

// The help is a report template shown with an empty dataset.
bool TF12::helpClick() {
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, EventsHelpTemplate, m_prompter);
    if (!tmpl)
        return false;
    PreviewWindow preview(*tmpl, ReportDataset(), m_clock.now(), this);
    preview.setObjectName(QStringLiteral("EventsHelp"));
    preview.exec();
    return true;
}

bool TF12::eventFilter(QObject* watched, QEvent* event) {
    // The date is only picked from the calendar: typed characters and Delete do nothing.
    if (watched == m_olderThan && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool opensCalendar =
            key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
        const bool moves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Returning true swallows the key. Only F4, Alt+Down and Tab/Backtab reach the date edit,
        // so the calendar can still open and focus can still move.
        return !opensCalendar && !moves;
    }
    return FullScreenForm::eventFilter(watched, event);
}

} // namespace vantorel
