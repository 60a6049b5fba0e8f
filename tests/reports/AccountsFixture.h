/*
 * Supplies a test database with customer accounts and their bills for the account reports. Each
 * Accounts object opens its own temporary data folder and fills StackedBill, BillA and BillB
 * through InsertRow, so values can be written as text and typed by the schema. It also carries the
 * ProgramState and the fixed clock that the reports take. Members are initialised in declaration
 * order, so the folder exists before db opens it.
 */
#pragma once

#include "SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "support/TempDataFolder.h"

namespace vantorel::test {

// Two customer accounts (one with an apostrophe in its name) with open bills, settled account bills in and
// out of March 2026, a void account bill and an ordinary bill.
struct Accounts {
    TempDataFolder folder;
    // Must stay declared after folder, because it is opened from it.
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    // Noon on 20 March 2026, inside the March periods the tests ask for.
    FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(12, 0))};

    Accounts() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        account("Smith", "100.00", "20.00", "41.50", false);
        // O'Brien is blocked and over the limit, with -5.00 available.
        account("O'Brien", "50.00", "-5.00", "55.00", true);
        bill("26000001", "Pend", "2026-03-19 19:00", "", "Smith");
        line("26000001", "Lager", 2, "6.00");
        line("26000001", "Steak", 1, "12.00");
        line("26000001", "lager", 1, "3.00"); // the same item, however it was typed
        // The customer is written in lower case, unlike the account, so the reports have to match
        // names regardless of case.
        bill("26000002", "Pend", "2026-03-19 20:00", "", "o'brien");
        line("26000002", "Wine", 5, "30.00");
        // 26000003 is the only settled, non-void March bill on an account (50.00): 26000004 is
        // void, 26000005 falls in February and 26000006 has no customer.
        bill("26000003", "Cash", "2026-03-05 19:00", "2026-03-05 22:00", "Smith", "50.00");
        bill("26000004", "Cash", "2026-03-06 19:00", "2026-03-06 22:00", "Smith", "20.00", true);
        bill("26000005", "Card", "2026-02-20 19:00", "2026-02-20 22:00", "Smith", "70.00");
        bill("26000006", "Cash", "2026-03-07 19:00", "2026-03-07 22:00", "", "15.00");
        bill("26000007", "Pend", "2026-03-19 19:30", "", "Smith", "0.00", true); // voided open bill
        line("26000007", "Lager", 9, "27.00");
    }
    // The credit amount fills both MaxCredit and TotalCredit.
    void account(const char* name, const char* credit, const char* available, const char* consumption,
                 bool blocked) {
        InsertRow(*db, QStringLiteral("StackedBill"),
                  {{QStringLiteral("Customer"), QString::fromLatin1(name)},
                   {QStringLiteral("MaxCredit"), QString::fromLatin1(credit)},
                   {QStringLiteral("TotalCredit"), QString::fromLatin1(credit)},
                   {QStringLiteral("AvailableCredit"), QString::fromLatin1(available)},
                   {QStringLiteral("Consumption"), QString::fromLatin1(consumption)},
                   {QStringLiteral("Blocked"), blocked}});
    }
    // An empty customer makes an ordinary bill with VIP false, and an empty settled time leaves
    // BillDate unset for the open bills; ItemsPaymentB always mirrors the net.
    void bill(const char* number, const char* payMode, const char* opened, const char* settled,
              const char* customer, const char* net = "0.00", bool isVoid = false) {
        QVariantMap row{{QStringLiteral("BillABillA"), QString::fromLatin1(number)},
                        {QStringLiteral("InDate"), QString::fromLatin1(opened)},
                        {QStringLiteral("PayMode"), QString::fromLatin1(payMode)},
                        {QStringLiteral("NetPayment"), QString::fromLatin1(net)},
                        {QStringLiteral("ItemsPaymentB"), QString::fromLatin1(net)},
                        {QStringLiteral("Void"), isVoid},
                        {QStringLiteral("VIP"), *customer != 0},
                        {QStringLiteral("StackerBill"), QString::fromLatin1(customer)}};
        if (*settled)
            row.insert(QStringLiteral("BillDate"), QString::fromLatin1(settled));
        InsertRow(*db, QStringLiteral("BillA"), row);
    }
    // SumItem and ItemsPayment both take the value, so these lines carry no discount, and every
    // line has the same order time.
    void line(const char* bill, const char* item, double quantity, const char* value) {
        InsertRow(*db, QStringLiteral("BillB"),
                  {{QStringLiteral("BillBBillA"), QString::fromLatin1(bill)},
                   {QStringLiteral("Item"), QString::fromLatin1(item)},
                   {QStringLiteral("Quantity"), quantity},
                   {QStringLiteral("SumItem"), QString::fromLatin1(value)},
                   {QStringLiteral("ItemsPayment"), QString::fromLatin1(value)},
                   {QStringLiteral("OrderDate"), QStringLiteral("2026-03-19 19:30")}});
    }
};

} // namespace vantorel::test
