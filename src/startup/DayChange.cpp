/*
 * Decides whether the business day has had its first sale and, before it, runs the first-start
 * work: carried cash, incentive and order-slip resets in user-ID mode, item clean-up and the
 * bill-counter check. Most database steps open their own UnitOfWork and commit only at their end,
 * so each step's changes are committed together. Close-down reuses IncentiveDeductOpenBill and
 * InsentiveClear in the same deduct-then-clear order. A sale recorded today makes later starts
 * skip all of this.
 */
#include "startup/DayChange.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "startup/CarriedCash.h"

namespace vantorel {

bool IsFirstStartOfBusinessDay(Database& db, const Clock& clock) {
    const QDateTime now = clock.now();
    // Both look-ups use the same window, inclusive at both ends.
    const QVariantList day = {BusinessDayStartAt(now), BusinessDayEndAt(now)};
    // Indexed range look-ups that stop at the first row: instant on a year of bills.
    return !db.queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE InDate >= ? AND InDate <= ? LIMIT 1"),
                        day) &&
           !db.queryOne(QStringLiteral("SELECT 1 FROM BillB WHERE OrderDate >= ? AND OrderDate <= ? LIMIT 1"),
                        day);
}

void IncentiveDeductOpenBill(Database& db, const ProgramState& state, const Clock& clock) {
    UnitOfWork work(db);
    const Rows rows = db.query(
        QStringLiteral("SELECT d.UserID, d.ItemNumber, d.Item, d.Discount FROM DailyIncentive d "
                       "JOIN BillA a ON a.BillABillA = d.BillNumber WHERE a.PayMode = ? AND a.VIP = ?"),
        {QStringLiteral("Pend"), false});
    for (const Row& r : rows) {
        const auto item = db.queryOne(QStringLiteral("SELECT Incentive FROM Items WHERE Desc1 = ?"),
                                      {r.text(QStringLiteral("Item"))});
        // An item no longer found in Items by this name gives no rate, so the row is skipped.
        if (!item)
            continue;
        const QString userId = r.text(QStringLiteral("UserID"));
        // An ID shared by several users, or by none, says nothing about whose incentive it was.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pswd WHERE Password = ?"), {userId})
                .toLongLong() != 1)
            continue;
        bool ok = false;
        // Discount is stored as text, and an unreadable value counts as no discount.
        double discount = r.text(QStringLiteral("Discount")).trimmed().toDouble(&ok);
        if (!ok)
            discount = 0;
        // For example, 3 items at an incentive of 0.50 with discount "20" give 3 × 0.50 × 80 / 100
        // = 1.20 to take off.
        const Money amount = Money::fromDouble(static_cast<double>(r.integer(QStringLiteral("ItemNumber"))) *
                                               item->money(QStringLiteral("Incentive")).toDouble() *
                                               (100.0 - discount) / 100.0);
        // A zero amount, for example from a 100 percent discount, leaves the user's total
        // untouched.
        if (amount.isZero())
            continue;
        const auto user =
            db.queryOne(QStringLiteral("SELECT IncentiveThisMonth FROM Pswd WHERE Password = ?"), {userId});
        // The total is re-read on every row, so two rows for one user each subtract from the
        // already reduced value.
        db.exec(QStringLiteral("UPDATE Pswd SET IncentiveThisMonth = ? WHERE Password = ?"),
                {QVariant::fromValue(user->money(QStringLiteral("IncentiveThisMonth")) - amount), userId});
    }
    // The event is recorded inside the same unit of work, so it commits together with the
    // deductions.
    RecordEvent(db, state, clock, EventText::IncentiveMonthlyReset(), EventText::IncentiveResetSubject());
    work.commit();
}

void InsentiveClear(Database& db) {
    UnitOfWork work(db);
    // The delete and the zeroing commit together, so day totals never disagree with the remaining
    // records.
    db.exec(QStringLiteral("DELETE FROM DailyIncentive"));
    db.exec(QStringLiteral("UPDATE Pswd SET IncentiveToday = ?, SalesToday = ?"),
            {QVariant::fromValue(Money()), QVariant::fromValue(Money())});
    work.commit();
}

void BarSlipClear(Database& db) {
    db.exec(QStringLiteral("DELETE FROM BarSlip"));
}

namespace {

// " Beer *" becomes "Beer*", while " * " becomes just "*". Cleaning only removes characters, so a
// changed name is always shorter.
QString cleanName(const QString& name) {
    QString n = name.trimmed();
    if (n.endsWith(QLatin1String(" *")))
        n = n.left(n.size() - 2).trimmed() + QLatin1Char('*');
    return n;
}

// Rows are linked to an item by its name: a renamed item takes its links along.
void renameItem(Database& db, const QString& from, const QString& to) {
    // All five updates run inside the caller's unit of work, so the name changes everywhere or
    // nowhere.
    db.exec(QStringLiteral("UPDATE Items SET Desc1 = ? WHERE Desc1 = ?"), {to, from});
    db.exec(QStringLiteral("UPDATE BillB SET Item = ? WHERE Item = ?"), {to, from});
    db.exec(QStringLiteral("UPDATE Association SET MenuItem = ? WHERE MenuItem = ?"), {to, from});
    db.exec(QStringLiteral("UPDATE DailyIncentive SET Item = ? WHERE Item = ?"), {to, from});
    db.exec(QStringLiteral("UPDATE BarSlip SET Item = ? WHERE Item = ?"), {to, from});
}

} // namespace

int CleanUpItems(Database& db) {
    UnitOfWork work(db);
    int changed = 0;
    const Rows items =
        db.query(QStringLiteral("SELECT Item, Desc1, MenuPrice, MenuAddToSellPrice, Reorder FROM Items"));
    for (const Row& r : items) {
        bool rowChanged = false;
        const QString name = r.text(QStringLiteral("Desc1"));
        const QString code = r.text(QStringLiteral("Item"));
        // The update still matches on the old name, so it must run before renameItem. For example,
        // "/12" becomes "12".
        if (code.startsWith(QLatin1Char('/'))) {
            db.exec(QStringLiteral("UPDATE Items SET Item = ? WHERE Desc1 = ? AND Item = ?"),
                    {code.mid(1), name, code});
            rowChanged = true;
        }
        QString current = name;
        const QString clean = cleanName(name);
        // A clean name another item already carries would merge two items: that one keeps its name.
        if (clean.size() != name.size() && !clean.isEmpty() &&
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Desc1 = ?"), {clean}).toLongLong() ==
                0) {
            renameItem(db, name, clean);
            current = clean;
            rowChanged = true;
        }
        const Money regular = r.money(QStringLiteral("Reorder"));
        // While a promotion runs, Reorder holds the regular price. Each update below zeroes it and
        // matches on its old value.
        if (Money() < regular) {
            const QVariant zero = QVariant::fromValue(Money());
            const QVariant reorder = QVariant::fromValue(regular);
            // Names without '*' get SellPrice back. Names with '*' get MenuPrice back when it is
            // positive, or otherwise SellPrice = regular − MenuAddToSellPrice (for example 10.00 −
            // 2.00 = 8.00).
            if (!current.endsWith(QLatin1Char('*')))
                db.exec(QStringLiteral(
                            "UPDATE Items SET SellPrice = ?, Reorder = ? WHERE Desc1 = ? AND Reorder = ?"),
                        {reorder, zero, current, reorder});
            else if (Money() < r.money(QStringLiteral("MenuPrice")))
                db.exec(QStringLiteral(
                            "UPDATE Items SET MenuPrice = ?, Reorder = ? WHERE Desc1 = ? AND Reorder = ?"),
                        {reorder, zero, current, reorder});
            else
                db.exec(QStringLiteral(
                            "UPDATE Items SET SellPrice = ?, Reorder = ? WHERE Desc1 = ? AND Reorder = ?"),
                        {QVariant::fromValue(regular - r.money(QStringLiteral("MenuAddToSellPrice"))), zero,
                         current, reorder});
            rowChanged = true;
        }
        // A row counts once however many of the three changes it had.
        if (rowChanged)
            ++changed;
    }
    work.commit();
    return changed;
}

bool CheckInvoiceCounter(Database& db, const ProgramState& state, const Clock& clock,
                         const QString& registryBill) {
    const QString stored = ReadUtility(db).billA.trimmed();
    const QString mine = registryBill.trimmed();
    // Without a number stored on this computer there is nothing to compare, and no event is
    // recorded.
    if (mine.isEmpty())
        return false;
    // Bill numbers are fixed-width digits: a text comparison orders them.
    const bool lower = stored.size() == mine.size() ? stored < mine : stored.size() < mine.size();
    if (!lower)
        return false;
    RecordEvent(db, state, clock, EventText::InvoiceNumberMismatch(stored, mine));
    return true;
}

FirstStartOutcome ActionOnFirstStartUp(Database& db, ProgramState& state, const Clock& clock) {
    return ActionOnFirstStartUp(db, state, clock, ReadRegistryValue(RegistryValue::Bill));
}

FirstStartOutcome ActionOnFirstStartUp(Database& db, ProgramState& state, const Clock& clock,
                                       const QString& registryBill) {
    FirstStartOutcome outcome;
    // Any bill or booked line in today's window leaves firstStart false and changes nothing.
    if (!IsFirstStartOfBusinessDay(db, clock))
        return outcome;
    outcome.firstStart = true;
    outcome.startupCash = TakeCarriedCash(db, state, clock);
    // Zero or negative carried cash counts as unknown, which leaves the startup cash button
    // offered.
    outcome.startupCashKnown = Money() < outcome.startupCash;
    if (state.settings.userIdMode) {
        if (state.settings.incentivesInUse)
            IncentiveDeductOpenBill(db, state, clock);
        InsentiveClear(db);
        BarSlipClear(db);
    }
    // Item clean-up runs on every first start, with or without user identification.
    CleanUpItems(db);
    outcome.invoiceNumbersMismatch = CheckInvoiceCounter(db, state, clock, registryBill);
    return outcome;
}

} // namespace vantorel
