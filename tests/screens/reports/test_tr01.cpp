/*
 * Tests TR01, the sales performance screen, over two seeded bills: 42.00 on 18 March and 8.00 on
 * 10 February, with the clock on 20 March. The tests cover the default period and its total, the
 * report button hiding for an empty period, and a user without the needed right being refused the
 * year. They also check that long collections block input with a modal dialog and an override
 * cursor, and release both even when the query throws. Finally they cover the print stopping
 * without a template, and the preview and daily summary listings. A failed print is checked to
 * leave no scratch rows and log no event.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "reports/ReportStore.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/reports/TR01.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

using namespace vantorel;
using test::Amount;

namespace {

// Builds 2026-m-d at hour h, on the hour.
QDateTime at(int m, int d, int h) {
    return QDateTime(QDate(2026, m, d), QTime(h, 0));
}

struct Screen {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{at(3, 20, 12)};
    std::unique_ptr<TR01> form;

    // The form is built only in open(), so any change to db or state that should affect the form
    // must be made before open() is called.
    Screen() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        test::AddBill(*db, {.number = "26000001", .settled = at(3, 18, 20), .net = Amount("42.00")});
        test::AddBill(*db, {.number = "26000002", .settled = at(2, 10, 20), .net = Amount("8.00")});
    }
    void open() {
        form = std::make_unique<TR01>(*db, state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        // Runs pending events so that the show work has finished before the form is inspected.
        QCoreApplication::processEvents();
    }
    QPushButton* reportBut() { return form->control<QPushButton>(QStringLiteral("ReportBut")); }
};

// What a collection saw of the input block while it read the bills.
struct BlockSeen {
    // Set only when the block's dialog is the active modal widget, is application-modal, and reads
    // "Mouse disabled".
    bool modal = false;
    bool cursor = false;
};

} // namespace

class TestTR01 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheMonthOfTheLastInvoice() {
        Screen s;
        s.open();
        QCOMPARE(s.form->title(), QStringLiteral("Sales Performance"));
        // The span label runs from the first bill to the last bill.
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("SpanLab"))->text(),
                 QStringLiteral("10 Feb 2026 - 18 Mar 2026"));
        s.form->okClick();
        // The default period runs from the first of the month of the last invoice to the day after
        // that invoice, both at 06:00, so the February bill is left out of the 42.00.
        QCOMPARE(s.form->period()->from, at(3, 1, 6));
        QCOMPARE(s.form->period()->to, at(3, 19, 6));
        QCOMPARE(s.form->totalText(), QStringLiteral("42.00"));
        QVERIFY(s.reportBut()->isVisibleTo(s.form.get()));
        QVERIFY(s.prompter.messages.empty());
    }

    void emptyPeriodOffersNoReport() {
        Screen s;
        s.open();
        // Today is 20 March and has no bills, so the total is 0.00 and the report button stays
        // hidden.
        QVERIFY(s.form->periodClick(PeriodButton::Today));
        QCOMPARE(s.form->totalText(), QStringLiteral("0.00"));
        QVERIFY(!s.reportBut()->isVisibleTo(s.form.get()));
    }

    void theYearNeedsTheLongPeriodRight() {
        Screen s;
        // Lea holds only the TR01 right, which is enough for the month but not for the year.
        test::AddUser(*s.db, QStringLiteral("Lea"), QStringLiteral("4567"), {QStringLiteral("TR01")});
        s.state.currentUserName = QStringLiteral("Lea");
        s.open();
        QVERIFY(!s.form->periodClick(PeriodButton::ThisYear));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("You have insufficient authorization to access this "
                                "utility.     \n\nPlease contact your supervisor."));
        // A refused period leaves no period set at all.
        QVERIFY(!s.form->period());
        QVERIFY(s.form->periodClick(PeriodButton::ThisMonth));
    }

    void longCollectionsHoldInputAndAlwaysReleaseIt_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("blocked");
        // A 40-day span is expected to block input while collecting, both when the collection
        // works and when it fails; a 10-day span is not.
        QTest::newRow("40 days") << 40 << false << true;
        QTest::newRow("40 days, collection fails") << 40 << true << true;
        QTest::newRow("10 days") << 10 << false << false;
    }
    void longCollectionsHoldInputAndAlwaysReleaseIt() {
        QFETCH(int, days);
        QFETCH(bool, fails);
        QFETCH(bool, blocked);
        Screen s;
        s.open();
        BlockSeen seen;
        // The hook runs for each statement, but only the SUM(NetPayment) query, which is the
        // collection, records what input was held. Throwing DatabaseError there stands in for a
        // connection lost in the middle of the collection.
        s.db->setStatementHook([&](const QString& sql) {
            if (!sql.contains(QLatin1String("SUM(NetPayment)")))
                return;
            QProgressDialog* block = CollectionBlock::activeDialog();
            seen.modal = block && QApplication::activeModalWidget() == block &&
                         block->windowModality() == Qt::ApplicationModal &&
                         block->labelText() == QStringLiteral("Mouse disabled");
            seen.cursor = QApplication::overrideCursor() != nullptr;
            if (fails)
                throw DatabaseError(QStringLiteral("connection lost"));
        });
        // The span ends at 06:00 on 20 March and starts the given number of days earlier.
        s.form->setPickers(at(3, 20, 6).addDays(-days), at(3, 20, 6));
        QCOMPARE(s.form->okClick(), !fails);
        // The hook captures seen and fails by reference, and those locals are destroyed before s
        // is. Clearing the hook here stops it from running with dangling references or throwing
        // during later statements.
        s.db->setStatementHook({});
        QCOMPARE(seen.modal, blocked);
        QCOMPARE(seen.cursor, blocked);
        // Whatever happened during the collection, the dialog, the cursor, the modal state and the
        // collecting flag must all be cleared afterwards.
        QVERIFY(!CollectionBlock::activeDialog());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!s.form->collecting());
        // A failed collection shows exactly one message; a successful one shows none.
        QCOMPARE(s.prompter.messages.size(), size_t(fails ? 1 : 0));
    }

    void missingTemplateStopsThePrint() {
        Screen s;
        // The temporary data folder has to contain the template for the remove to succeed.
        QVERIFY(QFile::remove(QDir(s.folder.path()).filePath(QStringLiteral("PRINT/REPORTS/TR01.FRF"))));
        s.open();
        QVERIFY(s.form->periodClick(PeriodButton::ThisMonth));
        QVERIFY(!s.form->reportClick());
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QVERIFY(s.prompter.lastMessage().startsWith(
            QStringLiteral("Essential printing-files have been erased from your diskdrive!")));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  Printing stopped"));
        // A stopped print must leave no scratch rows and log no "Report - " event.
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
        QVERIFY(!test::EventTexts(*s.db).join(QLatin1Char('|')).contains(QLatin1String("Report - ")));
    }

    void reportShowsTheBillsOfThePeriod() {
        Screen s;
        s.open();
        QVERIFY(s.form->periodClick(PeriodButton::ThisMonth));
        test::ModalDriver driver;
        QString text;
        driver.whenOpen<PreviewWindow>([&text](PreviewWindow* w) {
            for (int p = 0; p < w->pageCount(); ++p)
                for (const LaidLine& l : w->pages().pageLines(p))
                    text += l.text + QLatin1Char('\n');
            w->reject();
        });
        QVERIFY(s.form->reportClick());
        QCOMPARE(driver.ran(), 1);
        QVERIFY(text.contains(QLatin1String("26000001")));
        // The February bill falls outside this month and must not appear in the preview.
        QVERIFY(!text.contains(QLatin1String("26000002")));
        QVERIFY(text.contains(QLatin1String("42.00")));
        // The scratch rows used to build the report are gone once the preview closes.
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
        QVERIFY(test::EventTexts(*s.db).last().startsWith(
            QStringLiteral("Report - Sales Performance 01/03/2026")));
    }

    void dailySummaryPreviewsOneLinePerDay() {
        Screen s;
        s.open();
        QVERIFY(s.form->periodClick(PeriodButton::ThisMonth));
        s.form->setListing(TR01::Listing::DailySummary);
        test::ModalDriver driver;
        int dayLines = 0;
        driver.whenOpen<PreviewWindow>([&dayLines](PreviewWindow* w) {
            for (int p = 0; p < w->pageCount(); ++p)
                for (const LaidLine& l : w->pages().pageLines(p))
                    if (l.text.contains(QLatin1String("/03/26")))
                        ++dayLines;
            w->reject();
        });
        QVERIFY(s.form->reportClick());
        // ThisMonth on 20 March covers 1 to 20 March, and every day gets a line even though only
        // 18 March has a sale.
        QCOMPARE(dayLines, 20);
    }
};

QTEST_MAIN(TestTR01)
#include "test_tr01.moc"
