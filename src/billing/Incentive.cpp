/*
 * Keeps users' sales and incentive counters in Pswd, and a per-user, per-bill record of incentive
 * item units in DailyIncentive. A record is keyed by user ID, bill, item and the discount as text,
 * and every lookup, update and delete of one record goes through the key built by recordWhere.
 * UpdateDailyIncentive books units on a record and then credits the counters through
 * IncentiveToPassword. IncentiveMessage reads the same records to decide how many units a user may
 * delete or edit. TransferDailyIncentive moves units between bills, and RefreshDailyIncentive
 * recomputes the stored amounts from the units and the items' current incentives.
 */
#include "billing/Incentive.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// The Discount column is stored and compared as this decimal text, so every record key must be
// built the same way; for example, 10 becomes "10".
QString discountText(int percent) {
    return QString::number(percent);
}

// Keeps 100 - percent within 0..100. A discount above 100 then yields no negative sales or
// incentive, and one below 0 yields no more than the full amount.
int clampedDiscount(int percent) {
    return std::clamp(percent, 0, 100);
}

// The key of one user's record of an item at a discount on a bill.
QString recordWhere() {
    // The placeholders take user ID, bill, item and discount text in this order. Statements that
    // set a value pass that value ahead of the four key values.
    return QStringLiteral(" WHERE UserID = ? AND BillNumber = ? AND %1 = ? AND Discount = ?")
        .arg(SqlName(QStringLiteral("Item")));
}

// The lines of an incentive conflict: who entered how many of the item on the bill.
QString incentiveAuthors(Database& db, const QString& bill, const QString& item, int discountPercent) {
    QString list;
    for (const Row& r :
         db.query(QStringLiteral("SELECT ItemNumber, Waiter FROM DailyIncentive WHERE BillNumber = ? "
                                 "AND %1 = ? AND Discount = ? ORDER BY %2")
                      .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("DateTime"))),
                  {bill, item, discountText(discountPercent)})) {
        const qint64 n = r.integer(QStringLiteral("ItemNumber"));
        // Counts of 0 to 9 get two leading spaces so the names line up; for example, 3 units by
        // waiter W give "  3  W" and a carriage return. Records come oldest first.
        list += (n >= 0 && n < 10 ? QStringLiteral("  ") : QString()) + QString::number(n) +
                QStringLiteral("  ") + r.text(QStringLiteral("Waiter")) + QLatin1Char('\r');
    }
    return list;
}

} // namespace

void SalesToPassword(Database& db, const ProgramState& state, int n, int discountPercent, Money price) {
    if (state.currentUserId.isEmpty() || n == 0)
        return;
    // Sales are price x n scaled by (100 - discount) / 100. For example, 12.50 x 2 at 10 % gives
    // 25.00 x 90 / 100 = 22.50. A negative n gives a negative sum that lowers both counters.
    const Money sales = price.times(n).mulDiv(100 - clampedDiscount(discountPercent), 100);
    // The Pswd row is found by its Password column holding the current user ID.
    db.execLater(
        QStringLiteral("UPDATE Pswd SET SalesToday = SalesToday + ?, SalesThisMonth = SalesThisMonth + ? "
                       "WHERE %1 = ?")
            .arg(SqlName(QStringLiteral("Password"))),
        {QVariant::fromValue(sales), QVariant::fromValue(sales), state.currentUserId});
}

bool IsIncentiveItem(Database& db, const ProgramState& state, const QString& item) {
    if (!state.settings.incentivesInUse)
        return false;
    const auto row = db.queryOne(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = ?"), {item});
    // An item not found, or whose incentive is zero or less, is not an incentive item.
    return row && row->money(QStringLiteral("Incentive")) > Money();
}

void IncentiveToPassword(Database& db, const ProgramState& state, const QString& item, int n,
                         int discountPercent) {
    if (state.currentUserId.isEmpty() || n == 0)
        return;
    const auto row = db.queryOne(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = ?"), {item});
    // An item missing from Items credits nothing.
    if (!row)
        return;
    // The incentive for n units is rounded to cents after the discount. For example, 1.50 x 3 at
    // 20 % gives 4.50 x 80 / 100 = 3.60. A negative n gives a negative amount that takes the
    // incentive back.
    const Money incentive = MulDivToCents(row->money(QStringLiteral("Incentive")).times(n),
                                          100 - clampedDiscount(discountPercent), 100);
    // A zero amount skips the write; this happens when the item has no incentive or the discount
    // is 100 %.
    if (incentive.isZero())
        return;
    db.exec(QStringLiteral("UPDATE Pswd SET IncentiveToday = IncentiveToday + ?, IncentiveThisMonth = "
                           "IncentiveThisMonth + ? WHERE %1 = ?")
                .arg(SqlName(QStringLiteral("Password"))),
            {QVariant::fromValue(incentive), QVariant::fromValue(incentive), state.currentUserId});
}

int UpdateDailyIncentive(Database& db, const ProgramState& state, const Clock& clock, const QString& bill,
                         const QString& item, int n, int discountPercent) {
    if (state.currentUserId.isEmpty() || n == 0)
        return 0;
    const QString where = recordWhere();
    const QVariantList key{state.currentUserId, bill, item, discountText(discountPercent)};
    int recorded = n;
    if (n < 0) {
        // Only what this user entered can be taken back from this user.
        const auto own = db.queryOne(QStringLiteral("SELECT ItemNumber FROM DailyIncentive") + where, key);
        const int entered = own ? static_cast<int>(own->integer(QStringLiteral("ItemNumber"))) : 0;
        // The take-back is capped at the units this user holds on the record. For example, n = -5
        // with 3 entered gives -3; with none entered, nothing is booked and 0 is returned.
        recorded = -std::min(-n, std::max(entered, 0));
        if (recorded == 0)
            return 0;
    }
    // Added in place, so that another till adding to the same record at the same moment loses nothing.
    const qint64 changed =
        db.exec(QStringLiteral("UPDATE DailyIncentive SET ItemNumber = ItemNumber + ?") + where,
                QVariantList{recorded} + key);
    // No record under this key was changed, so one is created with the user's name, the current
    // time and the signed units.
    if (changed == 0) {
        db.exec(QStringLiteral(
                    "INSERT INTO DailyIncentive (%1, Waiter, UserID, BillNumber, %2, ItemNumber, Discount) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Item"))),
                {clock.now(), UserName(state), state.currentUserId, bill, item, recorded,
                 discountText(discountPercent)});
    } else if (recorded < 0) {
        // A record that drops to nothing goes; found by its key, no other record can be at nothing.
        db.exec(QStringLiteral("DELETE FROM DailyIncentive") + where + QStringLiteral(" AND ItemNumber <= 0"),
                key);
    }
    // The counters are credited with the units actually booked, not the n asked for. A capped
    // take-back therefore removes only the incentive of those units.
    IncentiveToPassword(db, state, item, recorded, discountPercent);
    return recorded;
}

int IncentiveMessage(Database& db, const ProgramState& state, Prompter& prompter, const QString& bill,
                     const QString& action, const QString& item, int discountPercent, int n) {
    // Returns -1 when the table holds no record at all, for any bill or user. This is distinct
    // from 0, which refuses the action.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM DailyIncentive")).toLongLong() == 0)
        return -1;
    const auto own = db.queryOne(QStringLiteral("SELECT ItemNumber FROM DailyIncentive") + recordWhere(),
                                 {state.currentUserId, bill, item, discountText(discountPercent)});
    // k is the units this user holds under the exact key; a missing record counts as 0.
    const int k = own ? static_cast<int>(own->integer(QStringLiteral("ItemNumber"))) : 0;
    // The list covers every user's units of this item at this discount on the bill, so each
    // message shows who entered what.
    const QString authors = incentiveAuthors(db, bill, item, discountPercent);
    // `action` carries its own surrounding spaces, so it is joined to the message text without
    // extra ones.
    if (k <= 0) {
        prompter.showMessage(
            QStringLiteral("Under the current incentive plan, all input was made by colleagues.  "
                           "\r\r") +
                authors + QStringLiteral("\nYou cannot") + action + QStringLiteral("this item!"),
            BillingMessage::IncentiveConflictCaption(), Prompter::Icon::Exclamation);
        return 0;
    }
    // The user holds fewer units than asked, so the user may act on just k. For example, k = 2 and
    // n = 5 asks whether to act on 2 items; No returns 0.
    if (k < n) {
        const QString text =
            QStringLiteral("Under the current incentive plan, you entered only ") + QString::number(k) +
            (k == 1 ? QStringLiteral(" item.  ") : QStringLiteral(" items.  ")) + QStringLiteral("\r\r") +
            authors + QStringLiteral("\rDo you want to") + action + QString::number(k) +
            (k == 1 ? QStringLiteral(" item?") : QStringLiteral(" items?"));
        if (prompter.ask(text, BillingMessage::IncentiveConflictCaption(), Prompter::Buttons::YesNo,
                         Prompter::Icon::Question) != Prompter::Answer::Yes)
            return 0;
        return k;
    }
    // k >= n: the user entered at least what the action asks for, so all n may go. (Refusing k > n would
    // stop a user from deleting part of the own line.)
    if (action == QLatin1String(" delete ") &&
        !AskYesNo(prompter, BillingMessage::IncentiveDeleteQuestion(item)))
        return 0;
    return n;
}

void TransferDailyIncentive(Database& db, const QString& fromBill, const QString& toBill, const QString& item,
                            int discountPercent, int n) {
    const QString itemColumn = SqlName(QStringLiteral("Item"));
    const QString dateColumn = SqlName(QStringLiteral("DateTime"));
    const QString discount = discountText(discountPercent);
    int remaining = n;
    const Rows rows =
        db.query(QStringLiteral("SELECT * FROM DailyIncentive WHERE BillNumber = ? AND %1 = ? AND "
                                "Discount = ? AND ItemNumber > 0 ORDER BY %2")
                     .arg(itemColumn, dateColumn),
                 {fromBill, item, discount});
    const QString where = recordWhere();
    // Walks the source bill's records that hold units, oldest first, until n units have moved. For
    // example, n = 5 over records of 3 and 4 units moves 3 and then 2. Each user's units go to
    // that same user's record on the target bill, so the incentive stays with whoever entered it.
    for (const Row& r : rows) {
        if (remaining <= 0)
            break;
        const QString user = r.text(QStringLiteral("UserID"));
        // A record never gives more than it holds, so no source record goes below zero here.
        const int moved = std::min(remaining, static_cast<int>(r.integer(QStringLiteral("ItemNumber"))));
        remaining -= moved;
        db.exec(QStringLiteral("UPDATE DailyIncentive SET ItemNumber = ItemNumber - ?") + where,
                {moved, user, fromBill, item, discount});
        // If the user has no record on the target bill yet, one is created carrying the source
        // record's time and waiter name.
        if (db.exec(QStringLiteral("UPDATE DailyIncentive SET ItemNumber = ItemNumber + ?") + where,
                    {moved, user, toBill, item, discount}) == 0) {
            db.exec(
                QStringLiteral("INSERT INTO DailyIncentive (%1, Waiter, UserID, BillNumber, %2, ItemNumber, "
                               "Discount) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(dateColumn, itemColumn),
                {r.dateTime(QStringLiteral("DateTime")), r.text(QStringLiteral("Waiter")), user, toBill, item,
                 moved, discount});
        }
    }
    // Clears every emptied record in the whole table, not only those of these two bills, so
    // drained source records do not remain.
    db.exec(QStringLiteral("DELETE FROM DailyIncentive WHERE ItemNumber <= 0"));
}

void RefreshDailyIncentive(Database& db) {
    UnitOfWork work(db);
    const QString item = SqlName(QStringLiteral("Item"));
    // PerUnit is the largest incentive among items of the record's name. OpenBills counts the
    // bill's BillA rows with PayMode "Pend" and VIP false.
    const Rows rows = db.query(
        QStringLiteral("SELECT d.UserID, d.BillNumber, d.%1 AS ItemName, d.Discount, d.ItemNumber, "
                       "d.Incentive, d.InPendingBill, "
                       "(SELECT MAX(i.Incentive) FROM Items i WHERE i.Desc1 = d.%1) AS PerUnit, "
                       "(SELECT COUNT(*) FROM BillA a WHERE a.BillABillA = d.BillNumber AND a.PayMode = ? "
                       "AND a.VIP = ?) AS OpenBills "
                       "FROM DailyIncentive d")
            .arg(item),
        {QStringLiteral("Pend"), false});
    const QString where = recordWhere();
    for (const Row& r : rows) {
        // The text is trimmed and read as a number; text that is not a number reads as 0, which
        // counts as no discount.
        const int discount = clampedDiscount(r.text(QStringLiteral("Discount")).trimmed().toInt());
        // For example, PerUnit 2.00 x 4 units at 25 % gives 8.00 x 75 / 100 = 6.00.
        const Money earned = r.money(QStringLiteral("PerUnit"))
                                 .times(r.integer(QStringLiteral("ItemNumber")))
                                 .mulDiv(100 - discount, 100);
        // The earned amount counts as pending only while at least one such open bill exists;
        // otherwise pending is 0.
        const Money pending = r.integer(QStringLiteral("OpenBills")) > 0 ? earned : Money();
        // Rows whose stored values already match are skipped, so a refresh writes only what
        // changed.
        if (earned == r.money(QStringLiteral("Incentive")) &&
            pending == r.money(QStringLiteral("InPendingBill")))
            continue;
        // The key uses the Discount text as read, not the parsed number, so it matches the stored
        // record even when the text carries spaces.
        db.exec(QStringLiteral("UPDATE DailyIncentive SET Incentive = ?, InPendingBill = ?") + where,
                {QVariant::fromValue(earned), QVariant::fromValue(pending), r.text(QStringLiteral("UserID")),
                 r.text(QStringLiteral("BillNumber")), r.text(QStringLiteral("ItemName")),
                 r.text(QStringLiteral("Discount"))});
    }
    work.commit();
}

IncentiveFigures LoadIncentiveFigures(Database& db, const ProgramState& state) {
    IncentiveFigures f;
    f.user = state.currentUserName;
    // Without a checked-in user, the figures carry only the program's user name and default
    // amounts.
    if (state.currentUserId.isEmpty())
        return f;
    const auto row =
        db.queryOne(QStringLiteral("SELECT UserName, SalesToday, SalesThisMonth, IncentiveToday, "
                                   "IncentiveThisMonth FROM Pswd WHERE %1 = ?")
                        .arg(SqlName(QStringLiteral("Password"))),
                    {state.currentUserId});
    // A user ID with no Pswd row gives the same default figures.
    if (!row)
        return f;
    // The name stored in Pswd replaces the program's copy.
    f.user = row->text(QStringLiteral("UserName"));
    f.salesToday = row->money(QStringLiteral("SalesToday"));
    f.salesThisMonth = row->money(QStringLiteral("SalesThisMonth"));
    f.incentiveToday = row->money(QStringLiteral("IncentiveToday"));
    f.incentiveThisMonth = row->money(QStringLiteral("IncentiveThisMonth"));
    return f;
}

} // namespace vantorel
