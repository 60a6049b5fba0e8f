/*
 * Tests the TR05 accounts form over the Accounts fixture, plus one bare data folder that has no
 * accounts. The tests check that the form refuses to open without accounts, and the row text of
 * two listings and the period total. The Detailed report and the per-account bills report must
 * each reach a preview, whose page lines previewText collects for searching. A ModalDriver closes
 * each preview so the click returns. The last test removes the report template file and checks
 * that printing stops and no report event is logged.
 */
#include "../../reports/AccountsFixture.h"
#include "print/ReportLayout.h"
#include "reports/ReportStore.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TR05.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// Joins every laid line of every page, one per text line, so tests can search the whole preview
// with contains and indexOf.
QString previewText(PreviewWindow* w) {
    QString text;
    for (int p = 0; p < w->pageCount(); ++p)
        for (const LaidLine& l : w->pages().pageLines(p))
            text += l.text + QLatin1Char('\n');
    return text;
}

} // namespace

class TestTR05 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutAccountsTheScreenDoesNotOpen() {
        test::TempDataFolder folder;
        auto db = folder.open();
        ProgramState state;
        state.dataFolder = folder.path();
        test::ScriptedPrompter prompter;
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(12, 0)));
        TR05 form(*db, state, prompter, clock);
        test::ModalDriver driver;
        // The handler would close a TR05 dialog if one opened; ran() staying 0 shows that run()
        // only raised the message.
        driver.whenOpen<TR05>([](TR05* f) { f->done(0); }, 5);
        form.run();
        QCOMPARE(driver.ran(), 0);
        QCOMPARE(prompter.lastMessage(),
                 QStringLiteral("Vantorel could not find any VIP customers in your Database.    "));
        QCOMPARE(prompter.messages.back().caption, QStringLiteral("No VIP accounts"));
    }

    void listingsShowConsumptionAndCredit() {
        test::Accounts a;
        test::ScriptedPrompter prompter;
        TR05 form(*a.db, a.state, prompter, a.clock);
        QCOMPARE(form.title(), QStringLiteral("VIP Accounts"));
        // The default listing gives each account's name and one amount, separated by a tab.
        QCOMPARE(form.listRows(),
                 (QStringList{QStringLiteral("O'Brien\t55.00"), QStringLiteral("Smith\t41.50")}));
        // OutstandingCredit widens each row to two amounts and a Yes/No column.
        form.setListing(AccountListing::OutstandingCredit);
        QCOMPARE(form.listRows(), (QStringList{QStringLiteral("O'Brien\t50.00\t-5.00\tYes"),
                                               QStringLiteral("Smith\t100.00\t20.00\tNo")}));
        // ThisMonth fills the total label without raising any message.
        QVERIFY(form.periodClick(PeriodButton::ThisMonth));
        QCOMPARE(form.totalText(), QStringLiteral("Settled: 50.00"));
        QVERIFY(prompter.messages.empty());
    }

    void detailPreviewsTheOpenItems() {
        test::Accounts a;
        test::ScriptedPrompter prompter;
        TR05 form(*a.db, a.state, prompter, a.clock);
        form.setListing(AccountListing::Detailed);
        form.setCustomer(QStringLiteral("Smith"));
        test::ModalDriver driver;
        QString text;
        driver.whenOpen<PreviewWindow>([&text](PreviewWindow* w) {
            text = previewText(w);
            w->reject();
        });
        // Only Smith's open items are printed: Wine is absent, and Lager comes before Steak.
        QVERIFY(form.reportClick());
        QCOMPARE(driver.ran(), 1);
        QVERIFY(text.contains(QLatin1String("Smith")));
        QVERIFY(text.contains(QLatin1String("Steak")));
        QVERIFY(!text.contains(QLatin1String("Wine")));
        QVERIFY(text.indexOf(QLatin1String("Lager")) < text.indexOf(QLatin1String("Steak")));
        // The report's scratch rows are gone once the preview closes.
        QCOMPARE(ReportStore(*a.db).scratchRowCount(), 0);
    }

    void billsOfOneAccountNeedTheAccountAndAPeriod() {
        test::Accounts a;
        test::ScriptedPrompter prompter;
        TR05 form(*a.db, a.state, prompter, a.clock);
        // With no customer chosen, billsClick refuses and shows exactly one message.
        QVERIFY(!form.billsClick());
        QCOMPARE(prompter.messages.size(), size_t(1));
        form.setCustomer(QStringLiteral("Smith"));
        QVERIFY(form.periodClick(PeriodButton::ThisMonth));
        test::ModalDriver driver;
        QString text;
        driver.whenOpen<PreviewWindow>([&text](PreviewWindow* w) {
            text = previewText(w);
            w->reject();
        });
        QVERIFY(form.billsClick());
        QVERIFY(text.contains(QLatin1String("26000003")));
        QVERIFY(!text.contains(QLatin1String("26000005"))); // settled in February
        QVERIFY(text.contains(QLatin1String("26000001")));  // still open
    }

    void missingTemplateStopsThePrint() {
        test::Accounts a;
        // Deleting TR05A.frf from the fixture's PRINT/REPORTS folder makes the Detailed report
        // fail before printing.
        QVERIFY(QFile::remove(QDir(a.folder.path()).filePath(QStringLiteral("PRINT/REPORTS/TR05A.frf"))));
        test::ScriptedPrompter prompter;
        TR05 form(*a.db, a.state, prompter, a.clock);
        form.setListing(AccountListing::Detailed);
        QVERIFY(!form.reportClick());
        QCOMPARE(prompter.messages.back().caption, QStringLiteral("  Printing stopped"));
        // The failed print leaves no "Report - " event in the log.
        QVERIFY(!test::EventTexts(*a.db).join(QLatin1Char('|')).contains(QLatin1String("Report - ")));
    }
};

QTEST_MAIN(TestTR05)
#include "test_tr05.moc"
