#pragma once

#include "billing/BillingTypes.h"
#include "billing/Bills.h"
#include "billing/TableLabels.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// Tables and accounts as the touch billing screen keeps them. A table holding several open bills letters
// them "a" to "x"; letters, labels and nicknames are chosen inside the action that writes them, against the
// stored open bills, so two workstations opening the same table at once get two different labels.

namespace TouchTableMessage {
inline const QString NoFreeLetterCaption = QStringLiteral("  Table full");
inline QString NoFreeLetter(const QString& table) {
    return QStringLiteral("Table ") + table +
           QStringLiteral(" already has 24 accounts (a to x).\r\rPlease select another table.");
}
inline const QString NameTakenCaption = QStringLiteral("Nickname");
inline const QString NameTaken = QStringLiteral("That name already exists!\r\rPlease try again");
inline const QString MissingGroupsCaption = QStringLiteral("Menu Item Groups");
inline const QString MissingGroups =
    QStringLiteral("Please set Menu Item Groups in\r\rUtilities\\Menu\\Menuitems\\Speedcode");
} // namespace TouchTableMessage

// A typed table number as stored: one digit gets a leading "0" ("7" -> "07"); empty when it is no number
// from 1 to 99.
QString TouchTableNumber(const QString& typed);

// The label a new bill on `table` gets among the open labels: the plain table when no bill is there, else
// the first free letter "a" to "x", after a bill holding the plain label was lettered "a" (renamePlainTo).
// An empty label: no free letter.
TablePlacement TouchPlaceOnTable(const QStringList& openLabels, const QString& table);

// True when an open bill at a table has that table number (stored state, read now).
bool TableOccupied(Database& db, const QString& table);
// True when no open bill has that nickname (without regard to case).
bool UniqueAlias(Database& db, const QString& name);

struct TouchBillRequest {
    QString table;   // as typed on the pad
    QString pax;     // empty or 0 means 1
    QString alias;   // nickname, at most 12 characters
    QString account; // a customer account to seat, or empty
};

// Opens a bill at a table ("New Account"), or seats a customer account: its parked bill comes to the table
// when it has exactly one, else a new customer-account bill is opened. Refuses, before writing anything, a
// table without a free letter and a nickname taken meanwhile.
BillOpenResult OpenTouchBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                             const TouchBillRequest& request);

// The open bill a customer account already has at a table, or empty.
QString SeatedBillOfAccount(Database& db, const QString& account);

// Every table's letters made tidy: a table left with one lettered bill loses the letter, a table with several
// bills is lettered "a", "b", "c"... in label order. Joins the caller's unit of work when there is one.
void CheckTableNumbers(Database& db);

// Changing the guest count and moving a bill to another table, each with its relettering in the same action.
// A bill that moves to an occupied table may get a nickname on the way (not a customer-account bill); a
// nickname taken meanwhile refuses the move before anything is written.
BillingOutcome ChangeTouchPax(Database& db, Prompter& prompter, const QString& bill, const QString& pax);
BillOpenResult MoveTouchBill(Database& db, Prompter& prompter, const QString& bill, const QString& table,
                             const QString& alias = QString());

// All customer accounts (StackedBill.Customer), sorted.
QStringList CustomerAccountNames(Database& db);

// Active menu items without a menu group; deactivated items are not counted.
int ItemsWithoutGroup(Database& db);

} // namespace vantorel
