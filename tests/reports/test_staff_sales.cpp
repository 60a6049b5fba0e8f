/*
 * Tests the staff sales and daily incentive reports against rows written straight into a temporary
 * data folder. Each test builds its own database and, where the business day matters, a
 * FixedClock. It then calls StaffSales, DailyIncentiveDetail or DailyIncentiveSummary and checks
 * the totals, the row order or the row count. The incentive checks store deliberately wrong
 * incentive figures in the records (9.99, 99.00), so they only pass if the reports recompute each
 * amount from the item's Incentive, the unit count and the discount.
 */
#include "SalesFixture.h"
#include "data/Clock.h"
#include "reports/DailyIncentiveReport.h"
#include "reports/StaffSales.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::Amount;

class TestStaffSales : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Open bills that are not customer-account bills add their incentive (as the records recompute it) and,
    // when opened today, their items.
    void countersAndOpenBills() {
        test::TempDataFolder folder;
        auto db = folder.open();
        // At 02:00 on 20 March the business day is still 19 March, so bills opened on the 19th
        // count as opened today and the bill from the 18th does not.
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(2, 0))); // business day 19 March
        test::AddUser(*db, QStringLiteral("Lea"), QStringLiteral("4567"));
        // Month sales and last month's incentive are stored on the user's Pswd row, and the report
        // is expected to pass them through unchanged (120.00 and 3.50).
        db->exec(
            QStringLiteral("UPDATE Pswd SET SalesThisMonth = ?, IncentiveLastMonth = ? WHERE UserName = ?"),
            {QVariant::fromValue(Amount("120.00")), QVariant::fromValue(Amount("3.50")),
             QStringLiteral("Lea")});
        // The one item carries an incentive of 0.25 per unit, so every record below is worth 2 x
        // 0.25 = 0.50.
        test::InsertRow(*db, QStringLiteral("Items"),
                        {{QStringLiteral("Desc1"), QStringLiteral("Soup")},
                         {QStringLiteral("Incentive"), QStringLiteral("0.25")}});
        // Writes a bill header, one 10.00 item line and one two-unit incentive record for Lea. The
        // record's InPendingBill of 9.99 never shows up in the expected totals, so a report that
        // read it instead of recomputing would fail.
        const auto bill = [&](const char* number, const char* opened, const char* payMode, bool vip) {
            // The bill names the waiter "lea" while the user is "Lea", so the expected sales only
            // add up if the report matches waiters without regard to case.
            test::InsertRow(*db, QStringLiteral("BillA"),
                            {{QStringLiteral("BillABillA"), QString::fromLatin1(number)},
                             {QStringLiteral("Waiter"), QStringLiteral("lea")},
                             {QStringLiteral("InDate"), QString::fromLatin1(opened)},
                             {QStringLiteral("PayMode"), QString::fromLatin1(payMode)},
                             {QStringLiteral("VIP"), vip}});
            test::InsertRow(*db, QStringLiteral("BillB"),
                            {{QStringLiteral("BillBBillA"), QString::fromLatin1(number)},
                             {QStringLiteral("Item"), QStringLiteral("Soup")},
                             {QStringLiteral("ItemsPayment"), QStringLiteral("10.00")}});
            test::InsertRow(*db, QStringLiteral("DailyIncentive"),
                            {{QStringLiteral("Waiter"), QStringLiteral("Lea")},
                             {QStringLiteral("UserID"), QStringLiteral("4567")},
                             {QStringLiteral("BillNumber"), QString::fromLatin1(number)},
                             {QStringLiteral("Item"), QStringLiteral("Soup")},
                             {QStringLiteral("ItemNumber"), 2},
                             {QStringLiteral("Discount"), QStringLiteral("0")},
                             {QStringLiteral("InPendingBill"), QStringLiteral("9.99")}});
        };
        bill("1", "2026-03-19 20:00", "Pend", false);
        bill("2", "2026-03-19 21:00", "Pend", true);  // a customer account: neither
        bill("3", "2026-03-19 22:00", "Cash", false); // settled: neither
        bill("4", "2026-03-18 22:00", "Pend", false); // an earlier day: incentive yes, sales no
        const auto rows = StaffSales(*db, clock);
        const auto lea =
            std::find_if(rows.begin(), rows.end(), [](const StaffSalesRow& r) { return r.user == "Lea"; });
        QVERIFY(lea != rows.end());
        QCOMPARE(lea->salesThisMonth, Amount("120.00"));
        QCOMPARE(lea->incentiveLastMonth, Amount("3.50"));
        // Only bills 1 and 4 are pending and not VIP, giving 0.50 + 0.50 = 1.00; bill 2 is a
        // customer account and bill 3 was paid in cash.
        QCOMPARE(lea->pendingIncentive, Amount("1.00"));
        // Only bill 1 is both counted and opened on the business day, so the result is its single
        // 10.00 item; bill 4's item is left out.
        QCOMPARE(lea->pendingSales, Amount("10.00"));
        // The printable dataset keeps one row per staff row but must not carry the Password
        // column.
        const ReportDataset d = StaffSalesDataset(rows);
        QCOMPARE(d.rowCount(), int(rows.size()));
        QVERIFY(!d.hasColumn(QStringLiteral("Password"))); // the IDs users check in with stay out of prints
    }
    // The closing's incentive panel: records recomputed from the items' incentive and the discount, ordered
    // and narrowed as each choice asks.
    void dailyIncentiveChoices_data() {
        // The order is passed as an int so that IncentiveDetail values can go through the test
        // data table.
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("only");
        QTest::addColumn<QStringList>("rows"); // Waiter/Item/Incentive
        // With no name to narrow by, both orders list Ben before Lea and Lea's Soup before her
        // Wine.
        QTest::newRow("by waiter, all") << int(IncentiveDetail::ByWaiter) << QString()
                                        << QStringList{"Ben/Soup/0.50", "Lea/Soup/0.45", "Lea/Wine/2.00"};
        // Narrowed to one waiter, the rows come highest incentive first, so Wine (2.00) precedes
        // Soup (0.45).
        QTest::newRow("one waiter, highest first") << int(IncentiveDetail::ByWaiter) << QStringLiteral("Lea")
                                                   << QStringList{"Lea/Wine/2.00", "Lea/Soup/0.45"};
        QTest::newRow("by item, all") << int(IncentiveDetail::ByItem) << QString()
                                      << QStringList{"Ben/Soup/0.50", "Lea/Soup/0.45", "Lea/Wine/2.00"};
        QTest::newRow("one item") << int(IncentiveDetail::ByItem) << QStringLiteral("Soup")
                                  << QStringList{"Ben/Soup/0.50", "Lea/Soup/0.45"};
        // Naming a waiter who has no records gives an empty dataset, not an error.
        QTest::newRow("nobody's") << int(IncentiveDetail::ByWaiter) << QStringLiteral("Tom") << QStringList{};
    }
    void dailyIncentiveChoices() {
        QFETCH(int, order);
        QFETCH(QString, only);
        QFETCH(QStringList, rows);
        test::TempDataFolder folder;
        auto db = folder.open();
        const auto item = [&](const char* name, const char* incentive) {
            test::InsertRow(*db, QStringLiteral("Items"),
                            {{QStringLiteral("Desc1"), QString::fromLatin1(name)},
                             {QStringLiteral("Incentive"), QString::fromLatin1(incentive)}});
        };
        item("Soup", "0.25");
        item("Wine", "1.00");
        // Each record stores an Incentive of 99.00. None of the expected rows shows that figure,
        // so the detail is recomputed as units x item incentive less the discount percentage.
        const auto record = [&](const char* waiter, const char* bill, const char* name, int units,
                                const char* discount) {
            test::InsertRow(*db, QStringLiteral("DailyIncentive"),
                            {{QStringLiteral("Waiter"), QString::fromLatin1(waiter)},
                             {QStringLiteral("UserID"), QString::fromLatin1(waiter) + "-id"},
                             {QStringLiteral("BillNumber"), QString::fromLatin1(bill)},
                             {QStringLiteral("Item"), QString::fromLatin1(name)},
                             {QStringLiteral("ItemNumber"), units},
                             {QStringLiteral("Discount"), QString::fromLatin1(discount)},
                             {QStringLiteral("Incentive"), QStringLiteral("99.00")}});
        };
        // 2 x 0.25 = 0.50, less 10 % = 0.45, which is the value the expected rows give for Lea's
        // soup.
        record("Lea", "1", "Soup", 2, "10"); // 2 x 0.25 less 10 %
        record("Lea", "1", "Wine", 2, "0");
        record("Ben", "2", "Soup", 2, "0");
        const ReportDataset d = DailyIncentiveDetail(*db, IncentiveDetail(order), only);
        QStringList got;
        // Flattens each row to Waiter/Item/Incentive, with two decimals, so the whole ordered
        // result compares as one string list.
        for (int r = 0; r < d.rowCount(); ++r)
            got << d.value(r, QStringLiteral("Waiter")).toString() + "/" +
                       d.value(r, QStringLiteral("Item")).toString() + "/" +
                       d.value(r, QStringLiteral("Incentive")).value<Money>().toPlainString(2);
        QCOMPARE(got, rows);
    }

    void dailyIncentiveSummaryOfOneUser() {
        test::TempDataFolder folder;
        auto db = folder.open();
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(2, 0)));
        test::AddUser(*db, QStringLiteral("Lea"), QStringLiteral("4567"));
        test::AddUser(*db, QStringLiteral("Ben"), QStringLiteral("5678"));
        // With no user named, the summary covers both users added here, so it has at least two
        // rows; the check is >= so that any further rows in the folder do not fail it.
        QVERIFY(DailyIncentiveSummary(*db, clock, QString()).rowCount() >= 2);
        // Naming a user narrows the summary to exactly that user's single row.
        const ReportDataset one = DailyIncentiveSummary(*db, clock, QStringLiteral("Ben"));
        QCOMPARE(one.rowCount(), 1);
        QCOMPARE(one.value(0, QStringLiteral("UserName")).toString(), QStringLiteral("Ben"));
        // Lea appears in the waiter list even though this database holds no incentive records.
        QVERIFY(IncentiveWaiters(*db).contains(QStringLiteral("Lea")));
    }
};

QTEST_GUILESS_MAIN(TestStaffSales)
#include "test_staff_sales.moc"
