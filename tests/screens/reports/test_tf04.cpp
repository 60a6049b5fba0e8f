/*
 * Tests TF04, the report of bills that carry a remark. The Comments fixture seeds five BillA rows
 * at 10.00 each: two settled March bills with remarks, one March bill with an empty remark, one
 * pending bill, and one February bill. The tests check that a sort order is required before a
 * period is accepted, and that "this month" previews only the two settled and commented March
 * bills in each order and logs an event. They also check the message for an empty period and when
 * CommentPagesQuestion asks before a long report.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "print/ReportLayout.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TF04.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// Members are initialised in declaration order, so folder has to stay above db, which is opened
// from it.
struct Comments {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    // On 20 March, ThisMonth covers the four March bills and Today covers none of them.
    FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(12, 0))};

    Comments() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        bill("26000001", "Cash", "2026-03-18 21:00", "Tom", "Birthday, cake on the house");
        bill("26000002", "Card", "2026-03-19 21:00", "Anna", "Customer's complaint: cold soup");
        bill("26000003", "Cash", "2026-03-19 22:00", "Anna", "");
        bill("26000004", "Pend", "2026-03-19 23:00", "Tom", "Still open");
        bill("26000005", "Cash", "2026-02-10 21:00", "Tom", "Last month");
    }
    // The same time goes into both InDate and BillDate, written as "yyyy-MM-dd hh:mm" text;
    // NetPayment is always 10.00.
    void bill(const char* number, const char* payMode, const char* settled, const char* waiter,
              const char* remark) {
        test::InsertRow(*db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QString::fromLatin1(number)},
                         {QStringLiteral("InDate"), QString::fromLatin1(settled)},
                         {QStringLiteral("BillDate"), QString::fromLatin1(settled)},
                         {QStringLiteral("PayMode"), QString::fromLatin1(payMode)},
                         {QStringLiteral("Waiter"), QString::fromLatin1(waiter)},
                         {QStringLiteral("BillRemark"), QString::fromLatin1(remark)},
                         {QStringLiteral("NetPayment"), QStringLiteral("10.00")}});
    }
};

// Joins the lines of every page in page order, so the test can check order across page breaks.
QStringList previewLines(PreviewWindow* w) {
    QStringList out;
    for (int p = 0; p < w->pageCount(); ++p)
        for (const LaidLine& l : w->pages().pageLines(p))
            out << l.text;
    return out;
}

} // namespace

class TestTF04 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSortOrderComesFirst() {
        Comments s;
        TF04 form(*s.db, s.state, s.prompter, s.clock);
        // With no order chosen, periodClick refuses and prompts, and no query result is needed.
        QVERIFY(!form.periodClick(PeriodButton::ThisMonth));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Select Sorting Mode  "));
    }

    void thePeriodPrintsTheCommentedBills_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("first");
        QTest::newRow("date") << int(CommentOrder::Date) << QStringLiteral("26000002");
        QTest::newRow("waiter") << int(CommentOrder::Waiter) << QStringLiteral("26000002");
        // Every order is expected to put 26000002 first. In date and bill-number order that is the
        // later of the two bills, and by waiter "Anna" comes before "Tom".
        QTest::newRow("bill number") << int(CommentOrder::BillNumber) << QStringLiteral("26000002");
    }
    void thePeriodPrintsTheCommentedBills() {
        QFETCH(int, order);
        QFETCH(QString, first);
        Comments s;
        TF04 form(*s.db, s.state, s.prompter, s.clock);
        form.setOrder(static_cast<CommentOrder>(order));
        test::ModalDriver driver;
        QStringList lines;
        // The driver runs this callback when the PreviewWindow opens as a modal dialog. reject()
        // closes the dialog so that periodClick can return, and driver.ran() counts the calls.
        driver.whenOpen<PreviewWindow>([&lines](PreviewWindow* w) {
            lines = previewLines(w);
            w->reject();
        });
        QVERIFY(form.periodClick(PeriodButton::ThisMonth));
        QCOMPARE(driver.ran(), 1);
        QStringList bills;
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String("2600")))
                bills << l.left(8);
        QCOMPARE(bills.size(), 2); // no open bill, no bill without a comment, nothing of February
        QCOMPARE(bills.first(), first);
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("Customer's complaint: cold soup")));
        // A finished report adds an event whose text names the report.
        QVERIFY(test::EventTexts(*s.db).last().startsWith(QStringLiteral("Report - Comment on Invoice")));
    }

    void anEmptyPeriodSaysSo() {
        Comments s;
        TF04 form(*s.db, s.state, s.prompter, s.clock);
        form.setOrder(CommentOrder::Date);
        // periodClick still returns true for an empty period; the emptiness is reported through
        // the prompter instead.
        QVERIFY(form.periodClick(PeriodButton::Today));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No records available in the selected period.   "));
    }

    void longReportsAskFirst() {
        // 200 rows over 1 January to 1 February give a question estimating about 6 pages. 155 rows
        // over the same span give none, and neither do 500 rows over 1 to 31 January, so both the
        // row count and the length of the period decide. The question uses "\r" as its line break.
        QCOMPARE(CommentPagesQuestion(200, ReportPeriod::ofDays(QDate(2026, 1, 1), QDate(2026, 2, 1))),
                 QStringLiteral("The report will consist of ~6 pages.     \rAre you ready to proceed?"));
        QVERIFY(
            CommentPagesQuestion(155, ReportPeriod::ofDays(QDate(2026, 1, 1), QDate(2026, 2, 1))).isEmpty());
        QVERIFY(
            CommentPagesQuestion(500, ReportPeriod::ofDays(QDate(2026, 1, 1), QDate(2026, 1, 31))).isEmpty());
    }
};

QTEST_MAIN(TestTF04)
#include "test_tf04.moc"
