#pragma once

#include "billing/BillingTypes.h"
#include "data/Money.h"
#include "data/Row.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// Customer accounts: a regular customer runs one bill over many days against a deposit and a credit line.
// Every operation is one unit of work; amounts move by adding to the stored values, so two workstations
// changing one account never lose each other's change.

struct CustomerAccount {
    QString name; // Customer
    QString openedBy;
    Money deposit; // DepositAmount
    int discountPercent = 0;
    Money creditLine; // MaxCredit
    Money totalCredit;
    Money consumption;
    Money availableCredit;
    Money cost;
    Money accumulatedPay;
    bool blocked = false;
    QDateTime lastPayDate;
    QDateTime lastDepositDate;
    QString pendingBill; // the account's open bill, if any
};

// Every account, by name descending (as the account list shows them).
std::vector<CustomerAccount> LoadCustomerAccounts(Database& db);
std::optional<CustomerAccount> LoadCustomerAccount(Database& db, const QString& name);

// The values of a new account as typed.
struct NewCustomerAccountRequest {
    QString name;       // up to 14 characters, required
    QString deposit;    // up to 7 characters
    QString creditLine; // up to 7 characters
    QString discount;   // whole percent, up to 3 digits
};
BillingOutcome CreateCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                     const Clock& clock, const NewCustomerAccountRequest& request);

// Adds a deposit after the user's confirmation; unblocks the account when its credit allows it again.
BillingOutcome AddDeposit(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                          const QString& name, const QString& deposit);

// A new discount and credit line (as typed; an empty field keeps the stored value).
BillingOutcome EditCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                   const Clock& clock, const QString& name, const QString& discount,
                                   const QString& creditLine);

// What the refund panel shows before the user decides.
struct RefundView {
    bool found = false;
    bool blocked = false;
    Money refundable; // AvailableCredit - MaxCredit
    Money availableCredit;
    Money creditLine;
    bool offered = false; // something to refund
    bool pendingBill = false;
};
RefundView PrepareRefund(Database& db, const QString& name);
// Refunds the deposit: asks the user, then `printReceipt` (the receipt for the customer's signature; false
// stops with nothing changed), then closes the pending bill as paid out of the deposit and removes the
// account, in one unit of work.
BillingOutcome RefundCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                     const Clock& clock, const QString& name,
                                     const std::function<bool()>& printReceipt);

// The refund receipt's data: the account's row joined with the restaurant's settings row.
Rows RefundReceiptRows(Database& db, const QString& name);

// The closing panel's statement: debt, nothing owed either way, or credit of the customer.
struct CloseView {
    bool found = false;
    QString statement;
    bool pendingBill = false;
};
CloseView PrepareClose(Database& db, const QString& name);
// Closes the account after the user's confirmation: its pending bill is voided and the account removed,
// in one unit of work.
BillingOutcome CloseCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                    const Clock& clock, const QString& name);

// At program close: open customer bills at tables are parked, and every account whose available credit is
// below 0 is blocked. Returns the accounts blocked now.
QStringList ParkAndBlockCustomerAccounts(Database& db, const ProgramState& state, const Clock& clock);

} // namespace vantorel
