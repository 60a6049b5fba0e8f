#include "SalesFixture.h"
#include "data/Clock.h"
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
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(2, 0))); // business day 19 March
        test::AddUser(*db, QStringLiteral("Lea"), QStringLiteral("4567"));
        db->exec(
            QStringLiteral("UPDATE Pswd SET SalesThisMonth = ?, IncentiveLastMonth = ? WHERE UserName = ?"),
            {QVariant::fromValue(Amount("120.00")), QVariant::fromValue(Amount("3.50")),
             QStringLiteral("Lea")});
        test::InsertRow(*db, QStringLiteral("Items"),
                        {{QStringLiteral("Desc1"), QStringLiteral("Soup")},
                         {QStringLiteral("Incentive"), QStringLiteral("0.25")}});
        const auto bill = [&](const char* number, const char* opened, const char* payMode, bool vip) {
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
        QCOMPARE(lea->pendingIncentive, Amount("1.00"));
        QCOMPARE(lea->pendingSales, Amount("10.00"));
        const ReportDataset d = StaffSalesDataset(rows);
        QCOMPARE(d.rowCount(), int(rows.size()));
        QVERIFY(!d.hasColumn(QStringLiteral("Password"))); // the IDs users check in with stay out of prints
    }
};

QTEST_GUILESS_MAIN(TestStaffSales)
#include "test_staff_sales.moc"
