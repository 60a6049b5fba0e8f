/*
 * Tests TR02, the item sales screen, against one bill on 18 March with a single line of two Fish
 * and Chips. The tests check that an item choice is needed before a period is accepted, and that
 * the search box narrows the item list and updates the count. They also check that an all-items
 * summary previews the item with its margin and clears its scratch rows, and that an empty period
 * is reported and hides the report button.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "reports/ReportStore.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TR02.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

struct Screen {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(12, 0))};
    std::unique_ptr<TR02> form;

    Screen() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        test::InsertRow(*db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QStringLiteral("26000001")},
                         {QStringLiteral("InDate"), QStringLiteral("2026-03-18 19:00")},
                         {QStringLiteral("BillDate"), QStringLiteral("2026-03-18 21:00")},
                         {QStringLiteral("PayMode"), QStringLiteral("Cash")},
                         {QStringLiteral("NetPayment"), QStringLiteral("21.00")}});
        // The item line is linked to its bill by bill number in BillBBillA. Two units at a cost of
        // 3.00 against 21.00 of sales leave a margin of 15.00.
        test::InsertRow(*db, QStringLiteral("BillB"),
                        {{QStringLiteral("BillBBillA"), QStringLiteral("26000001")},
                         {QStringLiteral("Item"), QStringLiteral("Fish and Chips")},
                         {QStringLiteral("Quantity"), 2.0},
                         {QStringLiteral("SumItem"), QStringLiteral("21.00")},
                         {QStringLiteral("ItemsPayment"), QStringLiteral("21.00")},
                         {QStringLiteral("ItemCost"), QStringLiteral("3.00")},
                         {QStringLiteral("OrderDate"), QStringLiteral("2026-03-18 20:00")}});
    }
    // The form is built here, so the seeded rows above are already present when it loads its item
    // list.
    void open() {
        form = std::make_unique<TR02>(*db, state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        QCoreApplication::processEvents();
    }
};

// Joins every page's lines, each ended by a newline, so that substring checks can cross line and
// page boundaries.
QString previewText(PreviewWindow* w) {
    QString text;
    for (int p = 0; p < w->pageCount(); ++p)
        for (const LaidLine& l : w->pages().pageLines(p))
            text += l.text + QLatin1Char('\n');
    return text;
}

} // namespace

class TestTR02 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPeriodNeedsAChoiceFirst() {
        Screen s;
        s.open();
        // The item list is filled when the form opens, before any period is chosen.
        QVERIFY(s.form->listed().contains(QStringLiteral("Fish and Chips")));
        QVERIFY(!s.form->periodClick(PeriodButton::ThisMonth));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("Double Click one Item, Highlight or [Select All]...  "));
        // The refusal leaves no period set.
        QVERIFY(!s.form->period());
    }

    void searchNarrowsTheItemList() {
        Screen s;
        s.open();
        QLineEdit* search = s.form->control<QLineEdit>(QStringLiteral("SearchEdit"));
        // Typing "chip" matches "Fish and Chips" regardless of case, and the count label follows
        // the narrowed list.
        QTest::keyClicks(search, QStringLiteral("chip"));
        QCOMPARE(s.form->listed(), QStringList{QStringLiteral("Fish and Chips")});
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("CountLab"))->text(), QStringLiteral("Items: 1"));
    }

    void summaryOfAllItemsPreviews() {
        Screen s;
        s.open();
        s.form->selectAllClick();
        // Select All changes the heading to "All Menu Items".
        QCOMPARE(s.form->headingText(), QStringLiteral("All Menu Items"));
        QVERIFY(s.form->periodClick(PeriodButton::ThisMonth));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("TotalLab"))->text(), QStringLiteral("21.00"));
        test::ModalDriver driver;
        QString text;
        driver.whenOpen<PreviewWindow>([&text](PreviewWindow* w) {
            text = previewText(w);
            w->reject();
        });
        QVERIFY(s.form->reportClick());
        QCOMPARE(driver.ran(), 1);
        // On failure, QVERIFY2 prints the whole preview text.
        QVERIFY2(text.contains(QLatin1String("Fish and Chips")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("15.00"))); // margin: 21.00 - 2 x 3.00
        QCOMPARE(ReportStore(*s.db).scratchRowCount(), 0);
    }

    void emptyPeriodSaysSo() {
        Screen s;
        s.open();
        // Choosing one item satisfies the choice rule, so the Today period is accepted; because it
        // holds no bills, the form reports that and keeps the report button hidden.
        s.form->chooseDetail(QStringLiteral("Fish and Chips"));
        QVERIFY(s.form->periodClick(PeriodButton::Today));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No records available in the selected period.   "));
        QVERIFY(!s.form->control<QPushButton>(QStringLiteral("ReportBut"))->isVisibleTo(s.form.get()));
    }
};

QTEST_MAIN(TestTR02)
#include "test_tr02.moc"
