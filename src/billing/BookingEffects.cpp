/*
 * Carries the side effects of a bill-line change into shared tables: order-slip rows in BarSlip,
 * charges on a customer's StackedBill row, and consumption figures in Items. Counters move by
 * relative SQL (column = column + ?). Most writes are queued with execLater to run with the
 * caller's commit. The first overload's slip increment and UpdateMiscellaneous's guarded update
 * run at once with exec. Kitchen items keep one BarSlip row per portion with Number 1, and other
 * items keep one row holding the count. Products of two Money amounts are taken in 128-bit
 * integers and divided with half-even rounding.
 */
#include "billing/BookingEffects.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// Products of two Money unit counts can exceed qint64, so the weighted averages and percentages
// below are computed in this 128-bit type.
__extension__ typedef __int128 Int128;

// a / b rounded half to even.
qint64 divideRounded(Int128 a, Int128 b) {
    // Flipping both signs keeps the quotient and makes b positive, so the remainder then carries
    // the sign of a under C++ truncating division; b must not be zero, which each caller here
    // checks first.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    Int128 q = a / b;
    const Int128 r = a % b;
    // twice compares |r| with b/2 without a fractional division: 7/2 gives q 3, r 1, twice 2 == b
    // with q odd, so 4; 5/2 is an even tie and stays 2; -7/2 gives q -3, r -1 and moves to -4.
    const Int128 twice = 2 * (r < 0 ? -r : r);
    if (twice > b || (twice == b && (q % 2 != 0)))
        q += (a < 0) ? -1 : 1;
    return static_cast<qint64>(q);
}

// A plain count as Money, 3 becoming 3 * Money::Scale units, so quantities can be added to Money
// columns such as Items.Consumption.
Money quantityAsMoney(int n) {
    return Money::fromUnits(qint64(n) * Money::Scale);
}

} // namespace

// Reads for itself whether the item goes to the kitchen: only an Items row with RptQty 1 counts,
// so an unknown item is handled as a counted row. A change of 0 and the Miscellaneous item write
// nothing.
void UpdateOrderSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n) {
    if (n == 0 || IsMiscellaneous(item))
        return;
    const QString itemColumn = SqlName(QStringLiteral("Item"));
    const QString numberColumn = SqlName(QStringLiteral("Number"));
    const QString user = UserName(state);
    const QString where = QStringLiteral(" WHERE Waiter = ? AND %1 = ? AND TableNum = ?").arg(itemColumn);
    const QVariantList key{user, item, table};
    const auto itemRow = db.queryOne(QStringLiteral("SELECT RptQty FROM Items WHERE Desc1 = ?"), {item});
    const bool kitchen = itemRow && itemRow->integer(QStringLiteral("RptQty")) == 1;
    const QString insert =
        QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
            .arg(itemColumn, numberColumn);
    if (kitchen) {
        // One row per portion, so that each can carry its own remark.
        int keep = n;
        // A deletion drops all of the user's rows of the item at the table and queues the
        // survivors anew: 5 rows present and n = -2 leave 3, while n = -7 is clamped to 0. For a
        // booking keep stays n and nothing is deleted.
        if (n < 0) {
            const int present =
                db.scalar(QStringLiteral("SELECT count(*) FROM BarSlip") + where, key).toInt();
            db.execLater(QStringLiteral("DELETE FROM BarSlip") + where, key);
            keep = std::max(present + n, 0);
        }
        for (int i = 0; i < keep; ++i)
            db.execLater(insert, {user, table, item, 1});
        return;
    }
    const QString update = QStringLiteral("UPDATE BarSlip SET %1 = %1 + ?").arg(numberColumn) + where;
    if (n > 0) {
        // The increment runs at once so its row count shows whether a row exists; with 0 rows
        // changed, a new row holding n is queued instead.
        if (db.exec(update, QVariantList{n} + key) == 0)
            db.execLater(insert, {user, table, item, n});
        return;
    }
    // The decrement must be queued before the delete, which then removes a row whose Number fell
    // below 1: Number 2 with n = -3 reaches -1 and the row goes.
    db.execLater(update, QVariantList{n} + key);
    db.execLater(
        QStringLiteral("DELETE FROM BarSlip") + where + QStringLiteral(" AND %1 < 1").arg(numberColumn), key);
}

// Same outcome as the reading overload but from values the unit of work read already; a booking is
// passed to QueueBookedSlip, any existing slip row counting as queued.
void UpdateOrderSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n, bool kitchen, int slipRows) {
    if (n == 0 || IsMiscellaneous(item))
        return;
    if (n > 0) {
        QueueBookedSlip(db, state, table, item, n, kitchen, slipRows > 0);
        return;
    }
    const QString itemColumn = SqlName(QStringLiteral("Item"));
    const QString numberColumn = SqlName(QStringLiteral("Number"));
    const QString where = QStringLiteral(" WHERE Waiter = ? AND %1 = ? AND TableNum = ?").arg(itemColumn);
    const QVariantList key{UserName(state), item, table};
    if (kitchen) {
        // A kitchen deletion replaces the slipRows rows with slipRows + n rows of Number 1, e.g. 4
        // rows and n = -1 leave 3; a sum of 0 or less queues no insert.
        db.execLater(QStringLiteral("DELETE FROM BarSlip") + where, key);
        const QString insert =
            QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                .arg(itemColumn, numberColumn);
        for (int i = 0; i < slipRows + n; ++i)
            db.execLater(insert, {UserName(state), table, item, 1});
        return;
    }
    db.execLater(QStringLiteral("UPDATE BarSlip SET %1 = %1 + ?").arg(numberColumn) + where,
                 QVariantList{n} + key);
    db.execLater(
        QStringLiteral("DELETE FROM BarSlip") + where + QStringLiteral(" AND %1 < 1").arg(numberColumn), key);
}

// Bookings only: n of 0 or less and Miscellaneous are ignored, and every statement is queued for
// the caller's commit.
void QueueBookedSlip(Database& db, const ProgramState& state, const QString& table, const QString& item,
                     int n, bool kitchen, bool rowQueued) {
    if (n <= 0 || IsMiscellaneous(item))
        return;
    const QString itemColumn = SqlName(QStringLiteral("Item"));
    const QString numberColumn = SqlName(QStringLiteral("Number"));
    const QString user = UserName(state);
    // A kitchen item always gets fresh rows; a counted item gets a new row only when none of it is
    // queued yet, otherwise its Number is raised.
    if (kitchen || !rowQueued) {
        const QString insert =
            QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                .arg(itemColumn, numberColumn);
        // Kitchen: n rows of Number 1, so 3 portions give 3 rows; counted item: one row of Number
        // n.
        for (int i = 0; i < (kitchen ? n : 1); ++i)
            db.execLater(insert, {user, table, item, kitchen ? 1 : n});
        return;
    }
    db.execLater(QStringLiteral("UPDATE BarSlip SET %1 = %1 + ? WHERE Waiter = ? AND %2 = ? AND TableNum = ?")
                     .arg(numberColumn, itemColumn),
                 {n, user, item, table});
}

// Counts every BarSlip row, of all users and tables.
bool OrderSlipPending(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM BarSlip")).toLongLong() > 0;
}

bool IsEntertainmentAccount(const QString& account) {
    return account.compare(QLatin1String("Entertainment"), Qt::CaseInsensitive) == 0;
}

// With no StackedBill row the overload below receives nullopt and charges nothing.
void UpdateVIP(Database& db, const ProgramState& state, const QString& account, int sign, Money cost,
               Money amount) {
    const auto row =
        db.queryOne(QStringLiteral("SELECT DiscPerc FROM StackedBill WHERE Customer = ?"), {account});
    UpdateVIP(db, state, account, sign, cost, amount,
              row ? std::optional<double>(row->number(QStringLiteral("DiscPerc"))) : std::nullopt);
}

void UpdateVIP(Database& db, const ProgramState& state, const QString& account, int sign, Money cost,
               Money amount, std::optional<double> discountPercent) {
    if (!discountPercent)
        return;
    const SettingsCopies& s = state.settings;
    // The discount comes off first; tax and service charge are then taken on the discounted net,
    // not on the line amount, and the sum is rounded to cents once, after all three are added.
    const Money discount = PercentOf(amount, Money::fromDouble(*discountPercent));
    const Money net = amount - discount;
    const Money tax = PercentOf(net, s.salesTaxRate + s.govTaxRate);
    const Money charge = PercentOf(net, s.serviceChargeRate);
    Money value = ToCents(net + tax + charge);
    Money costValue = ToCents(cost);
    // Any sign not below 0 charges; a negative sign reverses both value and cost, crediting the
    // account.
    if (sign < 0) {
        value = -value;
        costValue = -costValue;
    }
    // The same value raises Consumption and lowers AvailableCredit, keeping the two in step.
    db.execLater(
        QStringLiteral(
            "UPDATE StackedBill SET Consumption = Consumption + ?, AvailableCredit = AvailableCredit - ?, "
            "Cost = Cost + ? WHERE Customer = ?"),
        {QVariant::fromValue(value), QVariant::fromValue(value), QVariant::fromValue(costValue), account});
}

std::optional<CustomerAccountStatus> LoadCustomerAccountStatus(Database& db, const QString& account) {
    const auto row = db.queryOne(QStringLiteral("SELECT * FROM StackedBill WHERE Customer = ?"), {account});
    if (!row)
        return std::nullopt;
    return CustomerAccountStatusFromRow(*row);
}

CustomerAccountStatus CustomerAccountStatusFromRow(const Row& row) {
    CustomerAccountStatus s;
    s.name = row.text(QStringLiteral("Customer"));
    s.entertainment = IsEntertainmentAccount(s.name);
    s.blocked = row.boolean(QStringLiteral("Blocked"));
    const Money available = row.money(QStringLiteral("AvailableCredit"));
    // Only the stored figure is rounded to cents; creditLow and creditExhausted use the unrounded
    // available credit.
    s.availableCredit = ToCents(available);
    s.totalCredit = row.money(QStringLiteral("TotalCredit"));
    s.cost = row.money(QStringLiteral("Cost"));
    // Shown red at 15 % of the total credit or less; a total credit of 0 leaves nothing to compare.
    s.creditLow =
        s.totalCredit <= Money() || Int128(available.units()) * 100 <= Int128(s.totalCredit.units()) * 15;
    s.creditExhausted = available <= Money();
    if (s.totalCredit > Money()) {
        // Cost as a percentage of total credit, scaled by Money::Scale so the quotient is itself a
        // Money percent, then rounded to one decimal: cost 30.00 on total credit 200.00 gives
        // 15.0, and the gauge 15. With total credit 0 or less both percentages keep their
        // defaults.
        s.usedPercent = Money::fromUnits(
                            divideRounded(Int128(s.cost.units()) * 100 * Money::Scale, s.totalCredit.units()))
                            .roundTo(1);
        s.gaugePercent = static_cast<int>(s.usedPercent.roundTo(0).units() / Money::Scale);
    }
    return s;
}

// Unlike the other updates here, these writes run at once with exec so their row count can be
// checked.
void UpdateMiscellaneous(Database& db, int n, Money price, Money cost) {
    if (n == 0)
        return;
    // The averages are recomputed from the stored values and written only if nobody changed them since
    // they were read; otherwise they are read again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto row =
            db.queryOne(QStringLiteral("SELECT Consumption, SellPrice, Cost FROM Items WHERE Desc1 = ?"),
                        {MiscellaneousItem});
        // Without a Miscellaneous row in Items nothing is written.
        if (!row)
            return;
        const Money consumption = row->money(QStringLiteral("Consumption"));
        const Money sell = row->money(QStringLiteral("SellPrice"));
        const Money oldCost = row->money(QStringLiteral("Cost"));
        const Money added = quantityAsMoney(n);
        const Money newConsumption = consumption + added;
        Money newSell, newCost, margin, storedConsumption;
        // When consumption would fall below one unit, e.g. after everything sold is taken back,
        // all four columns are written as Money(), zeroing the averages.
        if (newConsumption >= quantityAsMoney(1)) {
            storedConsumption = newConsumption;
            // Weighted average of the stored price over the old consumption and the new price over
            // the added units: 2 sold at 10.00 plus 1 at 16.00 gives 36.00 / 3 = 12.00. The cost
            // is averaged the same way from the stored cost in cents, then rounded to cents.
            newSell = Money::fromUnits(divideRounded(Int128(sell.units()) * consumption.units() +
                                                         Int128(price.units()) * added.units(),
                                                     newConsumption.units()));
            newCost = ToCents(Money::fromUnits(divideRounded(
                Int128(ToCents(oldCost).units()) * consumption.units() + Int128(cost.units()) * added.units(),
                newConsumption.units())));
            // Margin in Money units as (sell - cost) * 100 / sell: sell 12.00 and cost 9.00 give
            // 25; a zero sell price leaves it at Money().
            if (!newSell.isZero())
                margin = Money::fromUnits(divideRounded(
                    Int128((newSell - ToCents(newCost)).units()) * 100 * Money::Scale, newSell.units()));
        }
        // The WHERE clause repeats the three values just read, so the update takes effect only if
        // no other workstation changed them; 0 rows changed sends the loop back to read again.
        const qint64 changed = db.exec(QStringLiteral("UPDATE Items SET Consumption = ?, SellPrice = ?, Cost "
                                                      "= ?, MarginPercent = ? WHERE Desc1 = ? "
                                                      "AND Consumption = ? AND SellPrice = ? AND Cost = ?"),
                                       {QVariant::fromValue(storedConsumption), QVariant::fromValue(newSell),
                                        QVariant::fromValue(newCost), QVariant::fromValue(margin),
                                        MiscellaneousItem, QVariant::fromValue(consumption),
                                        QVariant::fromValue(sell), QVariant::fromValue(oldCost)});
        if (changed > 0)
            return;
    }
    // Reached only after 10 guarded updates in a row found the values changed.
    throw DatabaseError(
        QStringLiteral("The running averages of the item Miscellaneous could not be updated."));
}

// Adds n units in Money's fixed point, negative n taking them back; Miscellaneous is skipped
// because UpdateMiscellaneous keeps its consumption together with its averages.
void UpdateConsumption(Database& db, const QString& item, int n) {
    if (n == 0 || IsMiscellaneous(item))
        return;
    db.execLater(QStringLiteral("UPDATE Items SET Consumption = Consumption + ? WHERE Desc1 = ?"),
                 {QVariant::fromValue(quantityAsMoney(n)), item});
}

} // namespace vantorel
