/*
 * Tests the TR04 invoice-list form and the TRB01 list built from an InvoiceQuery. The Invoices
 * fixture holds two 9.00 cash bills from the evening of 18 March 2026. The second bill is void,
 * has a VoidBill record by Tom and carries one Soup line. TR04 is checked through a list-opener
 * callback that records each query passed to it. TRB01 is built directly from a query and checked
 * for rows, labels, detail lines and printing, with a ModalDriver closing the preview. The last
 * test checks the page-count question on its own.
 */
#include "../../reports/SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TR04.h"
#include "screens/reports/TRB01.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QDateEdit>
#include <QLabel>
#include <QTest>

using namespace vantorel;

namespace {

// Members initialise in declaration order, so folder exists before db is opened from it. state,
// prompter and clock are then passed by reference to every form built in the tests.
struct Invoices {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    // Noon on 20 March 2026 is the today that period buttons and the future-date check measure
    // against.
    FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(12, 0))};

    Invoices() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        // Both bills are 9.00 net, and only the second is marked void, so a Void query sees one
        // bill totalling 9.00.
        bill("26000001", "2026-03-18 21:00", "Cash", false);
        bill("26000002", "2026-03-18 22:00", "Cash", true);
        // Ties the void to bill 26000002 by its number and supplies the user, time and reason that
        // TRB01's detail lines show.
        test::InsertRow(*db, QStringLiteral("VoidBill"),
                        {{QStringLiteral("VoidBillA"), QStringLiteral("26000002")},
                         {QStringLiteral("VoidDate"), QStringLiteral("2026-03-18 22:30")},
                         {QStringLiteral("VoidUser"), QStringLiteral("Tom")},
                         {QStringLiteral("VoidReason"), QStringLiteral("Wrong table")}});
        // The void bill's single item line is 2 x 4.50 = 9.00, which becomes the first detail
        // line.
        test::InsertRow(*db, QStringLiteral("BillB"),
                        {{QStringLiteral("BillBBillA"), QStringLiteral("26000002")},
                         {QStringLiteral("Item"), QStringLiteral("Soup")},
                         {QStringLiteral("Quantity"), 2.0},
                         {QStringLiteral("SalesPrice"), QStringLiteral("4.50")},
                         {QStringLiteral("ItemsPayment"), QStringLiteral("9.00")}});
    }
    // Writes one BillA row with InDate and BillDate both set to the settled time and a fixed 9.00
    // net payment.
    void bill(const char* number, const char* settled, const char* payMode, bool isVoid) {
        test::InsertRow(*db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QString::fromLatin1(number)},
                         {QStringLiteral("InDate"), QString::fromLatin1(settled)},
                         {QStringLiteral("BillDate"), QString::fromLatin1(settled)},
                         {QStringLiteral("PayMode"), QString::fromLatin1(payMode)},
                         {QStringLiteral("Void"), isVoid},
                         {QStringLiteral("NetPayment"), QStringLiteral("9.00")}});
    }
};

} // namespace

class TestTR04 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Kind and order set on the form reach the query unchanged. With the clock fixed on 20 March,
    // ThisMonth becomes 1 to 20 March and opens exactly one list.
    void aPeriodListsTheKindChosen() {
        Invoices s;
        TR04 form(*s.db, s.state, s.prompter, s.clock);
        std::vector<InvoiceQuery> asked;
        form.setListOpener([&](const InvoiceQuery& q) { asked.push_back(q); });
        form.setKind(InvoiceKind::Void);
        form.setOrder(InvoiceOrder::Number);
        QVERIFY(form.periodClick(PeriodButton::ThisMonth));
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0].kind, InvoiceKind::Void);
        QCOMPARE(asked[0].order, InvoiceOrder::Number);
        QCOMPARE(asked[0].period, ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20)));
    }

    // A typed period that starts in an earlier month needs the long-period right.
    void earlierMonthsNeedTheLongPeriodRight() {
        Invoices s;
        // Lea's list holds only TR04, so the long-period check that follows fails for her.
        test::AddUser(*s.db, QStringLiteral("Lea"), QStringLiteral("4567"), {QStringLiteral("TR04")});
        s.state.currentUserName = QStringLiteral("Lea");
        TR04 form(*s.db, s.state, s.prompter, s.clock);
        int lists = 0;
        form.setListOpener([&](const InvoiceQuery&) { ++lists; });
        form.control<QDateEdit>(QStringLiteral("FromDate"))->setDate(QDate(2026, 2, 20));
        form.control<QDateEdit>(QStringLiteral("ToDate"))->setDate(QDate(2026, 3, 10));
        // 20 February to 10 March starts in an earlier month, so okClick refuses, shows Access
        // denied and opens no list.
        QVERIFY(!form.okClick());
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("   Access denied"));
        // 2 to 10 March stays in the current month, so the same user gets one list.
        form.control<QDateEdit>(QStringLiteral("FromDate"))->setDate(QDate(2026, 3, 2));
        QVERIFY(form.okClick());
        QCOMPARE(lists, 1);
        // 21 March is after the fixed date, so this refusal comes from the future-sales check
        // instead.
        form.control<QDateEdit>(QStringLiteral("ToDate"))->setDate(QDate(2026, 3, 21));
        QVERIFY(!form.okClick());
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("Future Sales"));
    }

    void theListShowsBillsTotalsAndAVoidBillsRecord() {
        Invoices s;
        InvoiceQuery q;
        q.kind = InvoiceKind::Void;
        q.period = ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20));
        TRB01 list(*s.db, s.state, s.prompter, s.clock, q);
        QVERIFY(list.hasRows());
        // Only 26000002 is void, giving one row and a 9.00 total.
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.control<QLabel>(QStringLiteral("TotalLab"))->text(),
                 QStringLiteral("Total value: 9.00"));
        QCOMPARE(list.control<QLabel>(QStringLiteral("CountLab"))->text(), QStringLiteral("Invoices: 1"));
        // The user, date and time shown come from the VoidBill record (22:30), not from the bill's
        // own 22:00.
        list.showBill(0);
        const QStringList lines = list.detailLines();
        QCOMPARE(lines.first(), QStringLiteral("Soup  2 x 4.50 = 9.00"));
        QVERIFY(lines.contains(QStringLiteral("Customer: No record of name")));
        QVERIFY(lines.contains(QStringLiteral("User: Tom")));
        QVERIFY(lines.contains(QStringLiteral("Date: 18/03/2026")));
        QVERIFY(lines.contains(QStringLiteral("Time: 22:30")));
        QCOMPARE(lines.last(), QStringLiteral("Wrong table"));
        // Rejects the preview as soon as it opens so printClick can return; ran() counts the
        // previews handled.
        test::ModalDriver driver;
        driver.whenOpen<PreviewWindow>([](PreviewWindow* w) { w->reject(); });
        QVERIFY(list.printClick());
        QCOMPARE(driver.ran(), 1);
        QVERIFY(s.prompter.questions.empty()); // one page: nothing to ask
    }

    void anEmptySelectionSaysSo() {
        Invoices s;
        InvoiceQuery q;
        q.kind = InvoiceKind::Pending;
        q.period = ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20));
        TRB01 list(*s.db, s.state, s.prompter, s.clock, q);
        // No bill in the fixture is pending, so the period is empty and the prompter records the
        // message.
        QVERIFY(!list.hasRows());
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No records available in the selected period.   "));
    }

    void longListsAskFirst() {
        // 582 is the largest count that prints without asking and 583 is the first that asks; 600
        // is reported as about 11 pages.
        QVERIFY(!InvoicePagesWorthAsking(582));
        QVERIFY(InvoicePagesWorthAsking(583));
        QCOMPARE(InvoicePagesQuestion(600),
                 QStringLiteral("The report will consist of ~ 11 pages.     \r\rAre you ready to proceed?"));
    }
};

QTEST_MAIN(TestTR04)
#include "test_tr04.moc"
