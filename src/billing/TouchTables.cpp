/*
 * Seats touch-screen bills on numbered tables and keeps their letter suffixes in order. A table's
 * open bills are labelled with the two-digit table alone, or with a letter from a to x added.
 * TouchPlaceOnTable picks the next free label and, when a plain label must gain a letter, asks for
 * it to be renamed. OpenTouchBill and MoveTouchBill do placement, renaming and writing inside one
 * unit of work and show prompts after it ends. CheckTableNumbers then re-letters each table's
 * bills so gaps close. Rows whose table column is "SB" are left out of the seating queries;
 * OpenTouchBill can reseat one such VIP bill of the account.
 */
#include "billing/TouchTables.h"

#include "billing/BillNumbers.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "billing/TableLabels.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

#include <algorithm>

namespace vantorel {

using namespace billingdetail;

namespace {

// The PayMode value with which every query here selects bills.
const QString Pending = QStringLiteral("Pend");
// Letters run from a to x, so one table holds at most 24 lettered bills.
constexpr char LastLetter = 'x';

QString tableColumn() {
    return SqlName(QStringLiteral("Table"));
}
QString voidColumn() {
    return SqlName(QStringLiteral("Void"));
}

// Compares the label's table part without regard to case; an empty table never matches.
bool sameTable(const QString& label, const QString& table) {
    return TableOfLabel(label).compare(table, Qt::CaseInsensitive) == 0 && !table.isEmpty();
}

// Reads at most three characters, and anything not positive gives 1: " 0" or "abc" give "1", and
// "12345" gives "123".
QString touchPax(const QString& typed) {
    const QString pax = typed.trimmed().left(3);
    bool ok = false;
    const int n = pax.toInt(&ok);
    return ok && n > 0 ? QString::number(n) : QStringLiteral("1");
}

struct OpenBillRow {
    QString number;
    QString label;
};

// Sorting by label, then bill number as text, keeps each table's bills adjacent, which
// CheckTableNumbers relies on. Within a table, the existing label order decides which bill gets
// which letter.
std::vector<OpenBillRow> openBillsAtTables(Database& db) {
    std::vector<OpenBillRow> rows;
    for (const Row& r :
         db.query(QStringLiteral("SELECT BillABillA, %1 FROM BillA WHERE PayMode = ? AND %1 <> ? "
                                 "AND %2 = ?")
                      .arg(tableColumn(), voidColumn()),
                  {Pending, QStringLiteral("SB"), false}))
        rows.push_back({r.text(QStringLiteral("BillABillA")), r.text(QStringLiteral("Table"))});
    std::sort(rows.begin(), rows.end(), [](const OpenBillRow& a, const OpenBillRow& b) {
        const int c = a.label.compare(b.label, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.number < b.number;
    });
    return rows;
}

void setLabel(Database& db, const QString& bill, const QString& label) {
    db.exec(QStringLiteral("UPDATE BillA SET %1 = ? WHERE BillABillA = ?").arg(tableColumn()), {label, bill});
}

// Renames only open, non-void bills whose label equals the plain table, so lettered bills are
// untouched.
void relabelPlain(Database& db, const QString& table, const QString& to) {
    db.exec(QStringLiteral("UPDATE BillA SET %1 = ? WHERE %1 = ? AND PayMode = ? AND %2 = ?")
                .arg(tableColumn(), voidColumn()),
            {to, table, Pending, false});
}

// A missing Utility row gives false.
bool printInvoice(Database& db) {
    const auto row = db.queryOne(QStringLiteral("SELECT PrintInvoice FROM Utility"));
    return row && row->boolean(QStringLiteral("PrintInvoice"));
}

} // namespace

// Accepts 1..99 from the first four characters and pads to two digits: "7" gives "07", while "100"
// or "0" give empty, which callers treat as no table.
QString TouchTableNumber(const QString& typed) {
    const QString t = typed.trimmed().left(4);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1 || n > 99)
        return {};
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

TablePlacement TouchPlaceOnTable(const QStringList& openLabels, const QString& table) {
    TablePlacement placement;
    QStringList labels;
    // Labels are lowered so that lettered labels compare in whatever case they were stored.
    for (const QString& l : openLabels) {
        if (sameTable(l, table))
            labels << l.toLower();
    }
    if (labels.isEmpty()) {
        placement.label = table;
        return placement;
    }
    // Examples: open ["07"] renames the plain bill to "07a" and gives the new one "07b". Open
    // ["07a", "07b"] gives "07c". A lone "07a" needs no rename, and the new bill gets "07b".
    const QString firstLettered = table + QLatin1Char('a');
    if (!labels.contains(firstLettered) && labels.contains(table.toLower())) {
        placement.renamePlainTo = firstLettered;
        labels.removeAll(table.toLower());
        labels << firstLettered;
    }
    for (char c = 'a'; c <= LastLetter; ++c) {
        const QString candidate = table + QLatin1Char(c);
        if (!labels.contains(candidate)) {
            placement.label = candidate;
            return placement;
        }
    }
    // With all 24 letters taken the label stays empty and the rename is dropped, so callers change
    // nothing.
    placement.renamePlainTo.clear();
    return placement;
}

bool TableOccupied(Database& db, const QString& table) {
    for (const QString& label : OpenTableLabels(db)) {
        if (sameTable(label, table))
            return true;
    }
    return false;
}

// A blank alias is always unique; otherwise no open, non-void bill may already carry the trimmed
// name.
bool UniqueAlias(Database& db, const QString& name) {
    if (name.trimmed().isEmpty())
        return true;
    return db.scalar(QStringLiteral(
                         "SELECT count(*) FROM BillA WHERE CustomerName = ? AND PayMode = ? AND %1 = ?")
                         .arg(voidColumn()),
                     {name.trimmed(), Pending, false})
               .toLongLong() == 0;
}

BillOpenResult OpenTouchBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                             const TouchBillRequest& request) {
    BillOpenResult result;
    // An invalid table returns the default result without a prompt; an alias refusal is prompted
    // before any database work.
    const QString table = TouchTableNumber(request.table);
    if (table.isEmpty())
        return result;
    const QString pax = touchPax(request.pax);
    if (const QString why = BillingMessage::AliasRefusal(request.alias); !why.isEmpty()) {
        result.outcome = Refuse(prompter, BillingMessage::TextRefused(why));
        return result;
    }
    const QString alias = request.alias.trimmed();
    enum class Stop { None, Full, NameTaken } stop = Stop::None;
    {
        UnitOfWork work(db);
        // Placement is computed inside the unit of work, so the labels read and the rename written
        // belong to the same transaction.
        const TablePlacement place = TouchPlaceOnTable(OpenTableLabels(db), table);
        const QString seated =
            request.account.isEmpty() ? QString() : SeatedBillOfAccount(db, request.account);
        if (!seated.isEmpty()) {
            // Seated meanwhile at another workstation: that bill is the account's.
            result.billNumber = seated;
            if (const auto header = ReadOpenBill(db, seated))
                result.tableLabel = header->table;
            result.outcome = BillingOutcome::Done;
            // Nothing has been written on this path, so returning without commit loses no change.
            return result;
        } else if (place.label.isEmpty()) {
            stop = Stop::Full;
        } else if (!UniqueAlias(db, alias)) {
            stop = Stop::NameTaken;
        } else {
            if (!place.renamePlainTo.isEmpty())
                relabelPlain(db, table, place.renamePlainTo);
            QString parked;
            if (!request.account.isEmpty()) {
                const Rows rows =
                    db.query(QStringLiteral("SELECT BillABillA FROM BillA WHERE StackerBill = ? AND "
                                            "PayMode = ? AND VIP = ? AND %1 = ? AND %2 = ?")
                                 .arg(tableColumn(), voidColumn()),
                             {request.account, Pending, true, QStringLiteral("SB"), false});
                // A parked bill is reused only when exactly one matches; none or several lead to a
                // new bill.
                if (rows.size() == 1)
                    parked = rows.front().text(QStringLiteral("BillABillA"));
            }
            if (!parked.isEmpty()) {
                db.exec(QStringLiteral("UPDATE BillA SET %1 = ?, Sec5 = ? WHERE BillABillA = ?")
                            .arg(tableColumn()),
                        {place.label, pax, parked});
                result.billNumber = parked;
            } else {
                // A new bill starts non-void and not first-printed, takes PrintBill from Utility,
                // and is flagged VIP when an account is given.
                result.billNumber = ReserveBillNumber(db, clock);
                db.exec(
                    QStringLiteral("INSERT INTO BillA (BillABillA, Waiter, %1, CustomerName, StackerBill, "
                                   "Sec5, VIP, InDate, PayMode, FirstPrint, PrintBill, %2) VALUES (?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(tableColumn(), voidColumn()),
                    {result.billNumber, CapitalizeName(state.currentUserName), place.label, alias,
                     request.account, pax, !request.account.isEmpty(), clock.now(), Pending, false,
                     printInvoice(db), false});
            }
            result.tableLabel = place.label;
            work.commit();
        }
    }
    // Each refusal prompts and returns a result that names no bill.
    switch (stop) {
    case Stop::Full:
        result.billNumber.clear();
        prompter.showMessage(TouchTableMessage::NoFreeLetter(table), TouchTableMessage::NoFreeLetterCaption,
                             Prompter::Icon::Exclamation);
        return result;
    case Stop::NameTaken:
        result.billNumber.clear();
        prompter.showMessage(TouchTableMessage::NameTaken, TouchTableMessage::NameTakenCaption,
                             Prompter::Icon::Exclamation);
        return result;
    case Stop::None:
        break;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

// Picks the lowest bill number among the account's open, non-void bills seated at a table; empty
// when there is none.
QString SeatedBillOfAccount(Database& db, const QString& account) {
    const auto row =
        db.queryOne(QStringLiteral("SELECT BillABillA FROM BillA WHERE StackerBill = ? AND PayMode = ? "
                                   "AND %1 <> ? AND %2 = ? ORDER BY BillABillA")
                        .arg(tableColumn(), voidColumn()),
                    {account, Pending, QStringLiteral("SB"), false});
    return row ? row->text(QStringLiteral("BillABillA")) : QString();
}

// Walks the sorted rows in runs that share a table. A lone bill goes back to the plain number, so
// "07b" alone becomes "07". A run is lettered a, b, c in sorted order, so "07a" and "07c" become
// "07a" and "07b". Only labels that differ are written.
void CheckTableNumbers(Database& db) {
    UnitOfWork work(db);
    const std::vector<OpenBillRow> rows = openBillsAtTables(db);
    for (size_t first = 0; first < rows.size();) {
        const QString table = TableOfLabel(rows[first].label);
        size_t end = first + 1;
        while (end < rows.size() && TableOfLabel(rows[end].label).compare(table, Qt::CaseInsensitive) == 0)
            ++end;
        // Rows whose label yields no table part are left as they are.
        if (!table.isEmpty()) {
            if (end - first == 1) {
                if (rows[first].label != table)
                    setLabel(db, rows[first].number, table);
            } else {
                for (size_t i = first; i < end; ++i) {
                    const int letter = int(i - first);
                    // Beyond "x" (only from data written elsewhere) a bill keeps its label.
                    if (letter > LastLetter - 'a')
                        break;
                    const QString label = table + QLatin1Char(char('a' + letter));
                    if (rows[i].label != label)
                        setLabel(db, rows[i].number, label);
                }
            }
        }
        first = end;
    }
    work.commit();
}

BillingOutcome ChangeTouchPax(Database& db, Prompter& prompter, const QString& bill, const QString& pax) {
    bool closed = false;
    {
        UnitOfWork work(db);
        if (!ReadOpenBill(db, bill)) {
            closed = true;
        } else {
            // The pax is stored, then all tables are re-lettered in the same call before the
            // commit.
            db.exec(QStringLiteral("UPDATE BillA SET Sec5 = ? WHERE BillABillA = ?"), {touchPax(pax), bill});
            CheckTableNumbers(db);
            work.commit();
        }
    }
    return closed ? ReportClosed(prompter) : BillingOutcome::Done;
}

BillOpenResult MoveTouchBill(Database& db, Prompter& prompter, const QString& bill, const QString& typedTable,
                             const QString& typedAlias) {
    BillOpenResult result;
    // Set up front so every return, refused or not, still names the bill.
    result.billNumber = bill;
    const QString table = TouchTableNumber(typedTable);
    if (table.isEmpty())
        return result;
    if (const QString why = BillingMessage::AliasRefusal(typedAlias); !why.isEmpty()) {
        result.outcome = Refuse(prompter, BillingMessage::TextRefused(why));
        return result;
    }
    const QString alias = typedAlias.trimmed();
    enum class Stop { None, Closed, Full, NameTaken } stop = Stop::None;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            stop = Stop::Closed;
        } else if (sameTable(header->table, table)) {
            result.tableLabel = header->table;
        } else {
            QStringList labels = OpenTableLabels(db);
            // The bill's own label is dropped from the list so its old seat neither blocks nor
            // letters the new one.
            labels.removeOne(header->table);
            const TablePlacement place = TouchPlaceOnTable(labels, table);
            // A customer-account bill keeps its name; an alias is checked and written only for
            // other bills.
            const bool named = !alias.isEmpty() && !header->isCustomerBill();
            if (place.label.isEmpty()) {
                stop = Stop::Full;
            } else if (named && !UniqueAlias(db, alias)) {
                stop = Stop::NameTaken;
            } else {
                if (!place.renamePlainTo.isEmpty())
                    relabelPlain(db, table, place.renamePlainTo);
                setLabel(db, bill, place.label);
                if (named)
                    db.exec(QStringLiteral("UPDATE BillA SET CustomerName = ? WHERE BillABillA = ?"),
                            {alias, bill});
                CheckTableNumbers(db);
                // The label is read back because CheckTableNumbers may have rewritten it; the
                // placed label is used only if the re-read fails.
                const auto moved = ReadOpenBill(db, bill);
                result.tableLabel = moved ? moved->table : place.label;
                work.commit();
            }
        }
    }
    switch (stop) {
    case Stop::Closed:
        result.outcome = ReportClosed(prompter);
        return result;
    case Stop::Full:
        prompter.showMessage(TouchTableMessage::NoFreeLetter(table), TouchTableMessage::NoFreeLetterCaption,
                             Prompter::Icon::Exclamation);
        return result;
    case Stop::NameTaken:
        prompter.showMessage(TouchTableMessage::NameTaken, TouchTableMessage::NameTakenCaption,
                             Prompter::Icon::Exclamation);
        return result;
    case Stop::None:
        break;
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

QStringList CustomerAccountNames(Database& db) {
    QStringList names;
    for (const Row& r : db.query(QStringLiteral("SELECT Customer FROM StackedBill ORDER BY Customer")))
        names << r.text(QStringLiteral("Customer"));
    return names;
}

// Counts items without an SCName group that are not marked deleted, where a null Deleted counts as
// not deleted.
int ItemsWithoutGroup(Database& db) {
    return int(db.scalar(QStringLiteral("SELECT count(*) FROM Items WHERE (SCName IS NULL OR SCName = ?) AND "
                                        "(Deleted = ? OR Deleted IS NULL)"),
                         {QString(), false})
                   .toLongLong());
}

} // namespace vantorel
