/*
 * Tests the customer account reports against the Accounts fixture: the list of accounts, settled
 * account sales over a period, the item detail of open bills per account, and the bill list of one
 * account. The detail and bill reports take the program state and clock and write an Events entry.
 * The tests also check that these reports leave no scratch rows in the ReportStore.
 */
#include "AccountsFixture.h"
#include "reports/CustomerAccounts.h"
#include "reports/ReportStore.h"
#include "support/AccessRows.h"

#include <QTest>

using namespace vantorel;
using test::Amount;

namespace {

// Reduces each row to a Customer|RItem|Val1|Val2 string so one comparison covers both order and
// values; quantities print in shortest form (3) and amounts with two decimals (9.00).
QStringList summary(const Rows& rows) {
    QStringList out;
    for (const Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(r.text(QStringLiteral("Customer")), r.text(QStringLiteral("RItem")))
                   .arg(r.number(QStringLiteral("Val1")))
                   .arg(r.number(QStringLiteral("Val2")), 0, 'f', 2);
    return out;
}

} // namespace

class TestCustomerAccounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accountsAreListedByName() {
        test::Accounts a;
        // Sorted by name, so O'Brien comes before Smith.
        QCOMPARE(AccountCustomers(*a.db), (QStringList{QStringLiteral("O'Brien"), QStringLiteral("Smith")}));
        const std::vector<AccountLine> list = AccountList(*a.db);
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].customer, QStringLiteral("O'Brien"));
        QCOMPARE(list[0].availableCredit, Amount("-5.00"));
        QVERIFY(list[0].blocked);
        QCOMPARE(list[1].consumption, Amount("41.50"));
        QCOMPARE(list[1].maxCredit, Amount("100.00"));
    }

    // Settled account bills of the period only: void bills, ordinary bills and other months do not count.
    void settledAccountSalesOfThePeriod() {
        test::Accounts a;
        // March holds only 26000003 at 50.00: 26000004 is void, 26000006 has no customer and the
        // open bills are not settled.
        QCOMPARE(SettledAccountSales(*a.db, ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20))),
                 Amount("50.00"));
        // February has only 26000005 at 70.00, and January has nothing, which gives zero rather
        // than an error.
        QCOMPARE(SettledAccountSales(*a.db, ReportPeriod::ofDays(QDate(2026, 2, 1), QDate(2026, 2, 28))),
                 Amount("70.00"));
        QCOMPARE(SettledAccountSales(*a.db, ReportPeriod::ofDays(QDate(2026, 1, 1), QDate(2026, 1, 31))),
                 Amount("0.00"));
    }

    // The open bill's items per account, added up whatever the case of the names, largest quantity first;
    // a voided open bill counts for nothing.
    void detailSumsTheOpenBillsItems() {
        test::Accounts a;
        // Lower-case smith still finds the account; Lager (2 for 6.00) and lager (1 for 3.00)
        // merge into 3 for 9.00, and the 9 Lager on the voided open bill stay out.
        const Rows one = AccountDetailRows(*a.db, a.state, a.clock, QStringLiteral("smith"));
        QCOMPARE(summary(one),
                 (QStringList{QStringLiteral("Smith|Lager|3|9.00"), QStringLiteral("Smith|Steak|1|12.00")}));
        // Account columns such as MaxCredit come along on each detail row.
        QCOMPARE(one[0].money(QStringLiteral("MaxCredit")), Amount("100.00"));
        QCOMPARE(ReportStore(*a.db).scratchRowCount(), 0);
        // The logged event keeps the name as it was typed.
        QCOMPARE(test::EventTexts(*a.db).last(), QStringLiteral("Report - VIP Accounts - smith"));

        // Bill 26000002 was stored under o'brien, yet it lands on the O'Brien account.
        const Rows all = AccountDetailRows(*a.db, a.state, a.clock, AllCustomers);
        QCOMPARE(summary(all),
                 (QStringList{QStringLiteral("O'Brien|Wine|5|30.00"), QStringLiteral("Smith|Lager|3|9.00"),
                              QStringLiteral("Smith|Steak|1|12.00")}));
        QCOMPARE(test::EventTexts(*a.db).last(), QStringLiteral("Report - VIP Accounts - All Customers"));
    }

    void anAccountWithoutOpenLinesGivesNothing() {
        test::Accounts a;
        test::InsertRow(*a.db, QStringLiteral("StackedBill"),
                        {{QStringLiteral("Customer"), QStringLiteral("New")}});
        // An account with no open lines gives no rows, and it still leaves no scratch rows behind.
        QVERIFY(AccountDetailRows(*a.db, a.state, a.clock, QStringLiteral("New")).empty());
        QCOMPARE(ReportStore(*a.db).scratchRowCount(), 0);
    }

    // One account's bills: settled in the period (void ones marked by the template) and the open one.
    void billsOfOneAccount() {
        test::Accounts a;
        // Expected order: the settled March bills 26000003 and void 26000004 first, then the open
        // bills 26000001 and void 26000007; February's 26000005 and the customer-less 26000006 are
        // absent.
        const Rows rows = AccountBillRows(*a.db, a.state, a.clock, QStringLiteral("Smith"),
                                          ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20)));
        QStringList numbers;
        for (const Row& r : rows)
            numbers << r.text(QStringLiteral("BillABillA"));
        QCOMPARE(numbers, (QStringList{QStringLiteral("26000003"), QStringLiteral("26000004"),
                                       QStringLiteral("26000001"), QStringLiteral("26000007")}));
        QCOMPARE(rows[0].text(QStringLiteral("Customer")), QStringLiteral("Smith"));
        QVERIFY(test::EventTexts(*a.db).last().startsWith(
            QStringLiteral("Report - VIP Accounts - Bills of Smith")));
        // In this period O'Brien has only the open bill 26000002.
        QCOMPARE(AccountBillRows(*a.db, a.state, a.clock, QStringLiteral("O'Brien"),
                                 ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 20)))
                     .size(),
                 size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestCustomerAccounts)
#include "test_customer_accounts.moc"
