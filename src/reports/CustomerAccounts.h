#pragma once

#include "data/Money.h"
#include "data/Row.h"
#include "reports/ReportPeriod.h"

#include <QStringList>
#include <vector>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString AccountDetailTemplate = QStringLiteral("PRINT/REPORTS/TR05A.frf");
inline const QString AccountBillsTemplate = QStringLiteral("PRINT/REPORTS/TR05B.FRF");
inline const QString AccountsReportTitle = QStringLiteral("VIP Accounts");
inline const QString AllCustomers = QStringLiteral("All Customers");
inline const QString NoAccounts =
    QStringLiteral("Vantorel could not find any VIP customers in your Database.    ");
inline const QString NoAccountsCaption = QStringLiteral("No VIP accounts");

// What the customer-account screen lists: what each account has consumed since it was last settled, its
// credit, or the items on its open bill (printed).
enum class AccountListing { OpenAccounts, OutstandingCredit, Detailed };

struct AccountLine {
    QString customer;
    Money consumption, maxCredit, availableCredit;
    bool blocked = false;
};

// Every account, by name.
QStringList AccountCustomers(Database& db);
std::vector<AccountLine> AccountList(Database& db);

// NetPayment of the customer-account bills settled in the period; void ones do not count.
Money SettledAccountSales(Database& db, const ReportPeriod& period);

// The items on the open bill of one account (every account when the name is empty or "All Customers"):
// Report rows (RItem item, String2 account, Val1 quantity, Val2 value), each crossed with its StackedBill
// row, by account and then by quantity, largest first. Empty when no open bill holds a line.
Rows AccountDetailRows(Database& db, const ProgramState& state, const Clock& clock, const QString& customer);

// One account's bills: those settled in the period and the one still open, each with its StackedBill row, in
// the order they were opened.
Rows AccountBillRows(Database& db, const ProgramState& state, const Clock& clock, const QString& customer,
                     const ReportPeriod& period);

} // namespace vantorel
