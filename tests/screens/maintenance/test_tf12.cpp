/*
 * Exercises the TF12 event-log viewer through a Viewer fixture that owns a temporary data folder,
 * its database, program state, a scripted prompter and a clock fixed at 14 March 2026 21:30. Each
 * Viewer empties Events and TimeInTimeOut, each test inserts its own rows, and then open() builds
 * and shows the form. Rows must therefore exist before open(), and a later open() rebuilds the
 * screen from the tables as they are then. Assertions read the lists through TF12::rows as
 * pipe-separated cells, and they read the prompter's recorded messages rather than real dialogs.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "print/ReportLayout.h"
#include "screens/maintenance/TF12.h"
#include "screens/preview/PreviewWindow.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace vantorel;

namespace {

struct Viewer {
    test::TempDataFolder folder;
    // Initialised from folder in its default member initialiser, so it must stay declared after
    // folder, since members are built in declaration order.
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    // Every expected time and duration below is counted from this instant. For example, a check-in
    // at 09:00 that is still open shows 12:30:00.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30))};
    std::unique_ptr<TF12> form;

    Viewer() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
        db->exec(QStringLiteral("DELETE FROM Events"));
        db->exec(QStringLiteral("DELETE FROM TimeInTimeOut"));
        // The event sort outlives a single form for the whole run, as sortingDirections shows, so
        // each fixture resets it to a default EventSort to keep tests independent of each other.
        ProgramRunEventSort() = EventSort();
    }
    // UserID defaults to Maria, the current user set in the constructor; typicalDay passes Tom for
    // one row.
    void event(const char* at, const char* text, const char* user = "Maria") {
        test::InsertRow(*db, QStringLiteral("Events"),
                        {{QStringLiteral("DateTime"), QString::fromLatin1(at)},
                         {QStringLiteral("Event"), QString::fromLatin1(text)},
                         {QStringLiteral("UserID"), QString::fromLatin1(user)}});
    }
    // An empty out argument is written as the fixed value shown rather than an empty string; the
    // tests read such rows as still open, displayed as Pending.
    void checkIn(const char* in, const char* out, const char* user) {
        test::InsertRow(*db, QStringLiteral("TimeInTimeOut"),
                        {{QStringLiteral("DateIn"), QString::fromLatin1(in)},
                         {QStringLiteral("DateOut"),
                          *out ? QString::fromLatin1(out) : QStringLiteral("1899-12-30 00:00")},
                         {QStringLiteral("UserName"), QString::fromLatin1(user)}});
    }
    // Each call makes a new TF12 and drops any earlier one, which is how tests re-enter the
    // screen. processEvents lets queued show work finish before visibility is checked.
    void open() {
        form = std::make_unique<TF12>(*db, state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        QCoreApplication::processEvents();
    }
    template <typename T> T* child(const char* name) { return form->control<T>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    // Takes field 2, counting from 0, of each row in current display order; for example
    // "14/03/2026 12:00:00|12:00|Cash - Noon|Tom|" gives "Cash - Noon".
    QStringList eventTexts() {
        QStringList out;
        for (const QString& r : TF12::rows(form->eventList()))
            out << r.section(QLatin1Char('|'), 2, 2);
        return out;
    }
    // One event on the day before the clock and two on its day, one by Tom; the lower-case
    // "billing" lets the sort tests check that case is ignored.
    void typicalDay() {
        event("2026-03-13 09:00", "Yesterday");
        event("2026-03-14 09:15", "billing - Morning");
        event("2026-03-14 12:00", "Cash - Noon", "Tom");
    }
};

} // namespace

class TestTF12 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The newest event, Tom's at 12:00, heads the list and is the current item, and the older-than
    // picker starts on the clock's date.
    void listsEventsNewestFirst() {
        Viewer v;
        v.typicalDay();
        // The name is lower case while the current user is "Maria", yet TimeBut stays disabled, so
        // the own-check-in match ignores case.
        v.checkIn("2026-03-14 08:00", "", "maria");
        v.open();
        QCOMPARE(v.form->title(), QStringLiteral("Recorded Events"));
        QCOMPARE(TF12::rows(v.form->eventList()).first(),
                 QStringLiteral("14/03/2026 12:00:00|12:00|Cash - Noon|Tom|"));
        QCOMPARE(v.form->eventList()->headerItem()->text(2),
                 QStringLiteral("Event                                       Click to sort"));
        QCOMPARE(v.form->eventList()->currentItem(), v.form->eventList()->topLevelItem(0));
        QVERIFY(v.button("ClearBut")->isEnabled());
        QVERIFY(!v.child<QWidget>("NoDataPanel")->isVisible());
        // Only the user's own open check-in: nothing else to look at.
        QVERIFY(!v.button("TimeBut")->isEnabled());
        QCOMPARE(v.form->olderThanDate()->date(), QDate(2026, 3, 14));
    }

    // With no rows at all, the NoDataPanel text replaces the list, Clear and Print are disabled,
    // and Help still works.
    void anEmptyLogSaysSo() {
        Viewer v;
        v.open();
        QVERIFY(v.child<QWidget>("NoDataPanel")->isVisible());
        QVERIFY(v.child<QWidget>("NoDataPanel")->findChild<QLabel*>()->text() ==
                QStringLiteral("No events in the database"));
        QVERIFY(!v.button("ClearBut")->isEnabled());
        QVERIFY(!v.button("PrintBut")->isEnabled());
        QVERIFY(v.button("HelpBut")->isVisible());
        QVERIFY(v.button("HelpBut")->isEnabled());
    }

    // Each row names a DeleteChoice and the event texts left afterwards, newest first. With the
    // clock on 14/03 and the cursor on the 09:15 row, both cutoffs remove only yesterday's event,
    // while All empties the log.
    void clearOpensTheChoiceAndDeleteCuts_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("older than today")
            << int(DeleteChoice::OlderThanDate)
            << QStringList{QStringLiteral("Cash - Noon"), QStringLiteral("billing - Morning")};
        QTest::newRow("older than the selected event")
            << int(DeleteChoice::OlderThanCursor)
            << QStringList{QStringLiteral("Cash - Noon"), QStringLiteral("billing - Morning")};
        QTest::newRow("all") << int(DeleteChoice::All) << QStringList{};
    }
    void clearOpensTheChoiceAndDeleteCuts() {
        QFETCH(int, choice);
        QFETCH(QStringList, kept);
        Viewer v;
        v.typicalDay();
        v.open();
        // Index 1 in the newest-first list is the 09:15 billing event, which is the cutoff for
        // OlderThanCursor.
        v.form->eventList()->setCurrentItem(v.form->eventList()->topLevelItem(1)); // "billing - Morning"
        v.button("ClearBut")->click();
        QVERIFY(v.child<QWidget>("DeletePanel")->isVisible());
        QVERIFY(!v.button("DoneBut")->isVisible());
        // Called directly with the choice instead of clicking inside DeletePanel; the panel must
        // close and DoneBut reappear afterwards.
        v.form->deleteClick(static_cast<DeleteChoice>(choice));
        QCOMPARE(v.eventTexts(), kept);
        QVERIFY(!v.child<QWidget>("DeletePanel")->isVisible());
        QVERIFY(v.button("DoneBut")->isVisible());
        // The NoDataPanel shows only when nothing is left, which is the All row.
        QCOMPARE(v.child<QWidget>("NoDataPanel")->isVisible(), kept.isEmpty());
    }

    // A date after the clock's today snaps back to 14/03, while an earlier date such as 01/03 is
    // accepted, and the following keystrokes must leave it unchanged.
    void aFutureDateIsSetBackToToday() {
        Viewer v;
        v.typicalDay();
        v.open();
        v.form->olderThanDate()->setDate(QDate(2026, 5, 1));
        QCOMPARE(v.form->olderThanDate()->date(), QDate(2026, 3, 14));
        v.form->olderThanDate()->setDate(QDate(2026, 3, 1));
        QTest::keyClicks(v.form->olderThanDate(), QStringLiteral("12"));
        QTest::keyClick(v.form->olderThanDate(), Qt::Key_Delete);
        QCOMPARE(v.form->olderThanDate()->date(), QDate(2026, 3, 1));
    }

    // The two rows match in every column. Deleting row 0 must remove exactly one from both the
    // table and the list, with no message. The text also carries apostrophes.
    void doubleClickDeletesOneOfTwoEqualRows() {
        Viewer v;
        v.event("2026-03-14 10:00", "Billing - Printed O'Brien's bill");
        v.event("2026-03-14 10:00", "Billing - Printed O'Brien's bill");
        v.open();
        v.form->deleteRow(0);
        QCOMPARE(v.form->eventList()->topLevelItemCount(), 1);
        QCOMPARE(test::CountRows(*v.db, QStringLiteral("Events")), 1);
        QVERIFY(v.prompter.messages.empty());
    }

    // After a column click double-click only says why it does nothing, until the viewer is opened again.
    void sortingStopsDoubleClickDeletes() {
        Viewer v;
        v.typicalDay();
        v.open();
        // Column 2 is the event column; after any column click the double-click hint is hidden and
        // deleteRow only explains itself.
        v.form->columnClick(2);
        QVERIFY(!v.child<QLabel>("DoubleClickHint")->isVisible());
        v.form->deleteRow(0);
        QCOMPARE(
            v.prompter.lastMessage(),
            QStringLiteral("After events have been sorted the double click option to delete  \nevents has "
                           "been disabled. Leave and re-enter Events!"));
        QCOMPARE(v.prompter.messages.back().caption, QStringLiteral("   Delete Event"));
        // All three rows are still there, because the refused delete touched nothing.
        QCOMPARE(test::CountRows(*v.db, QStringLiteral("Events")), 3);
        // Re-entering builds a new form, on which double-click deletion works again and removes
        // one row.
        v.open();
        v.form->deleteRow(0);
        QCOMPARE(test::CountRows(*v.db, QStringLiteral("Events")), 2);
    }

    // A first click on a column other than the current one sorts descending, and a second click
    // reverses the order. The event column compares text without regard to case, so "billing"
    // falls between "Cash" and "A February event".
    void sortingDirections() {
        Viewer v;
        v.typicalDay();
        // As text, "28/02" sorts after "13/03" and "14/03", but by time it is the oldest, so this
        // row shows whether column 0 sorts by the real timestamp.
        v.event("2026-02-28 09:00", "A February event");
        v.open();
        // Another column first: descending, as left at start, without regard to case.
        v.form->columnClick(2);
        QCOMPARE(v.eventTexts(),
                 (QStringList{QStringLiteral("Yesterday"), QStringLiteral("Cash - Noon"),
                              QStringLiteral("billing - Morning"), QStringLiteral("A February event")}));
        v.form->columnClick(2);
        QCOMPARE(v.eventTexts().first(), QStringLiteral("A February event"));
        // The date column sorts by time, not by its day-first text (28/02 before 13/03).
        v.form->columnClick(0);
        QCOMPARE(v.eventTexts(),
                 (QStringList{QStringLiteral("A February event"), QStringLiteral("Yesterday"),
                              QStringLiteral("billing - Morning"), QStringLiteral("Cash - Noon")}));
        // The direction is kept for the program run.
        v.open();
        v.form->columnClick(0);
        QCOMPARE(v.eventTexts().first(), QStringLiteral("Cash - Noon"));
    }

    // Tom's open row makes TimeBut usable. The sheet lists newest first: Tom's 09:00 check-in is
    // Pending at 12:30:00 (21:30 minus 09:00), and Lea's closed shift from 12/03 08:00 to 13/03
    // 09:00 is 25:00:00.
    void timeSheetClearKeepsOpenCheckIns() {
        Viewer v;
        v.typicalDay();
        v.checkIn("2026-03-14 08:00", "", "maria");
        v.checkIn("2026-03-14 09:00", "", "tom");
        v.checkIn("2026-03-12 08:00", "2026-03-13 09:00", "lea");
        v.open();
        QVERIFY(v.button("TimeBut")->isEnabled());
        v.button("TimeBut")->click();
        QCOMPARE(v.form->title(), QStringLiteral("Time In / Time Out"));
        QVERIFY(v.child<QWidget>("TimeSheetPanel")->isVisible());
        QCOMPARE(TF12::rows(v.form->timeSheet()).last(),
                 QStringLiteral("12/03/26|08:00|13/03/26|09:00|25:00:00|Lea"));
        QCOMPARE(TF12::rows(v.form->timeSheet()).first(),
                 QStringLiteral("14/03/26|09:00|Pending|Pending|12:30:00|Tom"));
        // Clear followed by Done removes Lea's closed row only; the two open check-ins remain, and
        // Tom's keeps TimeBut enabled.
        v.button("SheetClearBut")->click();
        v.button("SheetDoneBut")->click();
        QCOMPARE(v.form->title(), QStringLiteral("Recorded Events"));
        QCOMPARE(TF12::rows(v.form->timeSheet()).size(), 2);
        QVERIFY(v.button("TimeBut")->isEnabled());
    }

    // Both rows are Maria's. The closed one goes, and the open one stays with 13:30:00 (21:30
    // minus 08:00). That leaves only her own open check-in, so TimeBut is disabled again.
    void clearAndDoneLeaveTheOwnOpenCheckIn() {
        Viewer v;
        v.typicalDay();
        v.checkIn("2026-03-14 08:00", "", "maria");
        v.checkIn("2026-03-13 08:00", "2026-03-13 16:00", "maria");
        v.open();
        v.button("TimeBut")->click();
        v.button("SheetClearBut")->click();
        v.button("SheetDoneBut")->click();
        QCOMPARE(test::CountRows(*v.db, QStringLiteral("TimeInTimeOut")), 1);
        QCOMPARE(TF12::rows(v.form->timeSheet()),
                 QStringList{QStringLiteral("14/03/26|08:00|Pending|Pending|13:30:00|Maria")});
        QVERIFY(!v.button("TimeBut")->isEnabled());
    }

    // ModalDriver catches the PreviewWindow, collects the text of every laid line on every page,
    // and rejects it. With User order, Maria's Morning event comes before Tom's Noon event, and
    // dates print day first as "14/03  12:00".
    void printsTheEventsInTheOrderChosen() {
        Viewer v;
        v.typicalDay();
        v.open();
        v.button("PrintBut")->click();
        QVERIFY(v.child<QWidget>("PrintOrderPanel")->isVisible());
        test::ModalDriver driver;
        QStringList lines;
        driver.whenOpen<PreviewWindow>([&lines](PreviewWindow* w) {
            for (int p = 0; p < w->pageCount(); ++p)
                for (const LaidLine& l : w->pages().pageLines(p))
                    lines << l.text;
            w->reject();
        });
        // Returns true once the preview has been shown; the driver confirms that it ran exactly
        // once.
        QVERIFY(v.form->printOkClick(EventPrintOrder::User));
        QCOMPARE(driver.ran(), 1);
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY(text.indexOf(QLatin1String("Morning")) < text.indexOf(QLatin1String("Noon")));
        QVERIFY(text.contains(QLatin1String("14/03  12:00")));
    }

    // Removing the report template from PRINT/REPORTS makes printOkClick return false, with a
    // "Printing stopped" message, and the viewer stays open.
    void missingTemplateStopsThePrint() {
        Viewer v;
        v.typicalDay();
        QVERIFY(QFile::remove(QDir(v.folder.path()).filePath(QStringLiteral("PRINT/REPORTS/TF12b.FRF"))));
        v.open();
        QVERIFY(!v.form->printOkClick(EventPrintOrder::Date));
        QCOMPARE(v.prompter.messages.back().caption, QStringLiteral("  Printing stopped"));
        QVERIFY(v.form->isVisible());
    }

    // Help opens one PreviewWindow, closed here by reject, and helpClick reports success.
    void helpShowsItsPage() {
        Viewer v;
        v.open();
        test::ModalDriver driver;
        driver.whenOpen<PreviewWindow>([](PreviewWindow* w) { w->reject(); });
        QVERIFY(v.form->helpClick());
        QCOMPARE(driver.ran(), 1);
    }
};

QTEST_MAIN(TestTF12)
#include "test_tf12.moc"
