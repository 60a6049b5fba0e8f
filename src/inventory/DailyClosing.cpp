/*
 * Reads the business day's sales figures for the closing screen and books the sales since the last
 * closing against the stock of controlled ingredients. ReadDaySummary only reads, over the window
 * BusinessDayStartAt/EndAt give around the clock's current time. BookDayConsumption does all its
 * work in one unit of work: it loads the controlled ingredients and totals the item consumption
 * counters. It spreads those totals through the compositions and writes the new stock. It gathers
 * the lines below re-order level and finally subtracts what it booked from the counters.
 */
#include "inventory/DailyClosing.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "inventory/InventoryStore.h"

#include <QHash>

namespace vantorel {

namespace {

// The query must name its sum S; when no row comes back the sum is zero.
Money sumOf(Database& db, const QString& sql, const QVariantList& params) {
    const auto r = db.queryOne(sql, params);
    return r ? r->money(QStringLiteral("S")) : Money();
}

// Trimmed and case-folded, so hash lookups agree with the case-insensitive name matching used
// elsewhere.
QString key(const QString& name) {
    return name.trimmed().toCaseFolded();
}

} // namespace

DaySummary ReadDaySummary(Database& db, const ProgramState& state, const Clock& clock) {
    const QDateTime now = clock.now();
    const QDateTime from = BusinessDayStartAt(now);
    const QDateTime to = BusinessDayEndAt(now);
    DaySummary s;
    // Pax is each non-void bill's Sec5 text read as an integer; text that does not parse adds 0.
    for (const Row& r :
         db.query(QStringLiteral("SELECT Sec5 FROM BillA WHERE Void = ? AND InDate >= ? AND InDate <= ?"),
                  {false, from, to}))
        s.pax += r.text(QStringLiteral("Sec5")).trimmed().toLongLong();
    // The payment kind is tested inside the sum so that the planner keeps to the index on BillDate.
    const QString paid =
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN PayMode = ? THEN NetPayment ELSE 0 END), "
                       "0) AS S FROM BillA WHERE Void = ? AND BillDate >= ? AND BillDate <= ?");
    // One statement serves both payment kinds; only the first parameter changes.
    s.card = sumOf(db, paid, {QStringLiteral("Card"), false, from, to});
    s.cash = sumOf(db, paid, {QStringLiteral("Cash"), false, from, to});
    s.cashAndCard = s.card + s.cash;
    s.billsToday =
        db.queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE InDate >= ? AND InDate <= ? LIMIT 1"),
                    {from, to})
            .has_value();

    // Customer accounts: the lines ordered today with the customer's discount, taxes and charge.
    const Money taxRate = state.settings.salesTaxRate + state.settings.govTaxRate;
    const Money chargeRate = state.settings.serviceChargeRate;
    // For each pending VIP bill, the day's lines are discounted by the customer's DiscPerc, which
    // is 0 when no StackedBill row exists. Tax and charge are then added, each rounded to cents.
    // For example, lines of 200 at 10 % discount give a net of 180; tax at 16 % and charge at 10 %
    // add 28.80 and 18.00, for 226.80.
    for (const Row& r : db.query(
             QStringLiteral("SELECT a.BillABillA, a.StackerBill, SUM(b.ItemsPayment) AS Lines FROM BillA a "
                            "JOIN BillB b ON b.BillBBillA = a.BillABillA WHERE a.PayMode = ? AND a.VIP = ? "
                            "AND a.Void = ? AND b.OrderDate >= ? AND b.OrderDate <= ? GROUP BY "
                            "a.BillABillA, a.StackerBill"),
             {QStringLiteral("Pend"), true, false, from, to})) {
        const Money lines = r.money(QStringLiteral("Lines"));
        const auto customer =
            db.queryOne(QStringLiteral("SELECT DiscPerc FROM StackedBill WHERE Customer = ?"),
                        {r.text(QStringLiteral("StackerBill"))});
        const double disc = customer ? customer->number(QStringLiteral("DiscPerc")) : 0.0;
        const Money net = Money::fromDouble(lines.toDouble() * (100.0 - disc) / 100.0);
        s.vipConsumption += net + net.percentOf(taxRate).roundTo(2) + net.percentOf(chargeRate).roundTo(2);
    }
    s.salesPerformance = s.cashAndCard + s.vipConsumption;

    // Lines of open non-VIP bills opened in the window, summed across all their bills.
    s.pendingSales =
        sumOf(db,
              QStringLiteral(
                  "SELECT COALESCE(SUM(b.ItemsPayment), 0) AS S FROM BillA a JOIN BillB b ON b.BillBBillA = "
                  "a.BillABillA WHERE a.PayMode = ? AND a.VIP = ? AND a.InDate >= ? AND "
                  "a.InDate <= ?"),
              {QStringLiteral("Pend"), false, from, to});
    // Only whether one such bill exists matters, hence LIMIT 1.
    s.unsettled =
        db.queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE PayMode = ? AND VIP = ? AND InDate >= ? "
                                   "AND InDate <= ? LIMIT 1"),
                    {QStringLiteral("Pend"), false, from, to})
            .has_value();
    return s;
}

QString ConsumptionBooking::caption() const {
    return QStringLiteral("%1 items").arg(belowReorder.size());
}

// Shown only with more than 20 controlled items and either more than 5 out of stock or more than
// 10 below. Counts of 25, 3 and 12 show it; 25, 3 and 8 do not.
QString ConsumptionBooking::warning(const QString& user) const {
    if (controlled <= 20 || (outOfStock <= 5 && below <= 10))
        return QString();
    return QStringLiteral(
               "%1, for your eyes only...\r\rOf %2 items under Inventory Control, %3 are below re-order "
               "level and %4 are out of stock.\rYou may have good reason to do this, but please keep "
               "in mind that Inventory Control slows down billing and reporting!")
        .arg(user)
        .arg(controlled)
        .arg(below)
        .arg(outOfStock);
}

ConsumptionBooking BookDayConsumption(Database& db) {
    ConsumptionBooking b;
    InventoryStore store(db);
    UnitOfWork work(db);
    std::vector<IngredientRow> controlled;
    for (IngredientRow& i : store.ingredients()) {
        if (i.invCtrl)
            controlled.push_back(std::move(i));
    }
    b.controlOn = !controlled.empty();
    b.controlled = static_cast<int>(controlled.size());
    // Without controlled ingredients nothing is booked and the counters stay as they are.
    if (!b.controlOn) {
        work.commit();
        return b;
    }
    // Every sold item's counter and every composition read once: a busy day is booked in a few statements.
    const Rows soldRows =
        db.query(QStringLiteral("SELECT Desc1, Consumption FROM Items WHERE Consumption <> ?"),
                 {QVariant::fromValue(Money())});
    // Summed per key, because names that differ only in case or surrounding spaces fold into one
    // entry.
    QHash<QString, double> sold;
    for (const Row& r : soldRows)
        sold[key(r.text(QStringLiteral("Desc1")))] += r.money(QStringLiteral("Consumption")).toDouble();
    QHash<QString, double> used;
    // Each composition line adds units sold times units per serving: 4 sold at 3 units adds 12 to
    // that ingredient.
    for (const AssociationRow& a : store.associations()) {
        const auto it = sold.constFind(key(a.menuItem));
        if (it != sold.constEnd())
            used[key(a.ingredient)] += *it * a.unitNo;
    }
    for (IngredientRow& i : controlled) {
        // The pending consumption already moved off item counters by BringStockUpToDate joins the
        // day's share.
        const Money consumption = i.consumption + Money::fromDouble(used.value(key(i.name)));
        Money stock = i.stock + i.additions - consumption;
        if (stock < Money())
            stock = Money();
        // Rows whose stock, additions and consumption would all stay the same are not written.
        if (stock != i.stock || !i.additions.isZero() || !i.consumption.isZero()) {
            i.stock = stock;
            i.additions = Money();
            i.consumption = Money();
            store.updateIngredient(i);
        }
        if (i.stock < i.reorderLevel) {
            // Out of stock means stock not above zero. priced needs a valid price-change time
            // later than the code's fixed cut-off date.
            ReorderLine line{i.name,
                             i.uom,
                             i.uop,
                             i.convert,
                             i.stock,
                             i.reorderLevel,
                             !(Money() < i.stock),
                             i.lastPriceChange.isValid() && i.lastPriceChange.date() > QDate(1899, 12, 30)};
            (line.outOfStock ? b.outOfStock : b.below) += 1;
            b.belowReorder.push_back(line);
        }
    }
    // What was booked is taken off each counter (rather than the counter zeroed), so that a sale another
    // workstation books meanwhile stays for the next closing.
    for (const Row& r : soldRows)
        db.exec(
            QStringLiteral("UPDATE Items SET Consumption = Consumption - ? WHERE Desc1 = ?"),
            {QVariant::fromValue(r.money(QStringLiteral("Consumption"))), r.text(QStringLiteral("Desc1"))});
    work.commit();
    return b;
}

} // namespace vantorel
