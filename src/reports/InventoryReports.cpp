/*
 * Serves the inventory report screens. It provides the supplier, item and group choice lists, the
 * addition and adjustment listings, the stock valuation by item and by group, and the sales of
 * controlled menu items in inventory units. The listing functions build a WHERE and ORDER BY from
 * their query, read the rows, and record the report's event through logReport only when rows came
 * back. BookCurrentInventory books the day's consumption and writes each priced item's Cost.
 * StockValueByGroup, StockGroupOf and CurrentInventoryRows read that column, so they show the
 * values it last wrote.
 */
#include "reports/InventoryReports.h"

#include "data/Database.h"
#include "data/EventLog.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "inventory/DailyClosing.h"
#include "inventory/InventoryStore.h"
#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

namespace vantorel {

namespace {

// Blank means every choice, as does AllChoice matched exactly with its leading space. "All"
// without the space is taken as a real name.
bool all(const QString& choice) {
    return choice.trimmed().isEmpty() || choice == AllChoice;
}

// AllChoice is always the first entry. Values are trimmed, blanks are dropped, and duplicates are
// removed without regard to case, keeping the first spelling the query returned.
QStringList distinct(Database& db, const QString& sql, const QString& column) {
    QStringList out{AllChoice};
    for (const Row& r : db.query(sql)) {
        const QString v = r.text(column).trimmed();
        if (!v.isEmpty() && !out.contains(v, Qt::CaseInsensitive))
            out << v;
    }
    return out;
}

// Priced: a purchase price date other than the empty date.
const QDateTime PricedAfter(QDate(1899, 12, 31), QTime(0, 0));

// Every row gets a "Period" column holding the period's text. An empty result still gains the
// column but has no rows.
ReportDataset withPeriod(const Rows& rows, const QString& table, const ReportPeriod& period) {
    ReportDataset data = ReportDataset::fromRows(rows, {table});
    const int column = data.addColumn(QStringLiteral("Period"));
    for (int r = 0; r < data.rowCount(); ++r)
        data.setValue(r, data.columns().at(column), PeriodText(period));
    return data;
}

// The event is written and committed in its own unit of work. Its text is the prefix, the title
// and, when given, a space and the period.
void logReport(Database& db, const ProgramState& state, const Clock& clock, const QString& title,
               const QString& period = QString()) {
    UnitOfWork work(db);
    RecordEvent(db, state, clock,
                ReportText::EventPrefix + title + (period.isEmpty() ? QString() : QLatin1Char(' ') + period));
    work.commit();
}

} // namespace

QStringList AdditionSuppliers(Database& db) {
    return distinct(db, QStringLiteral("SELECT DISTINCT Supplier FROM InventoryAdd ORDER BY Supplier"),
                    QStringLiteral("Supplier"));
}

QStringList AdditionItems(Database& db) {
    return distinct(db,
                    QStringLiteral("SELECT DISTINCT InventoryItem FROM InventoryAdd ORDER BY InventoryItem"),
                    QStringLiteral("InventoryItem"));
}

ReportDataset AdditionRows(Database& db, const ProgramState& state, const Clock& clock,
                           const AdditionQuery& q) {
    // The period is half-open: a row stamped exactly at `to` belongs to the next period.
    QString where = QStringLiteral("InputDateTime >= ? AND InputDateTime < ?");
    QVariantList params{q.period.from, q.period.to};
    QString order;
    switch (q.order) {
    case AdditionOrder::Supplier:
        order = QStringLiteral("Supplier ASC, InputDateTime DESC");
        break;
    case AdditionOrder::Item:
        order = QStringLiteral("InventoryItem ASC, InvoiceDate ASC");
        break;
    case AdditionOrder::InvoiceDate:
        order = QStringLiteral("InvoiceDate DESC");
        break;
    case AdditionOrder::InputTime:
        order = QStringLiteral("InputDateTime DESC");
        break;
    case AdditionOrder::User:
        order = QStringLiteral("UserName ASC, InputDateTime DESC");
        break;
    case AdditionOrder::Value:
        order = QStringLiteral("InvoiceVal DESC");
        break;
    }
    // Each filter appends both its clause and its parameter, so the placeholders and params stay
    // in the same order.
    if (!all(q.supplier)) {
        where += QStringLiteral(" AND Supplier = ?");
        params << q.supplier;
    }
    if (!all(q.item)) {
        where += QStringLiteral(" AND InventoryItem = ?");
        params << q.item;
    }
    // AutoNum DESC is the last tie-breaker, so rows equal on the chosen keys still print in a
    // fixed order.
    const Rows rows = db.query(
        QStringLiteral("SELECT * FROM InventoryAdd WHERE %1 ORDER BY %2, AutoNum DESC").arg(where, order),
        params);
    // The event is recorded only when there is something to report.
    if (!rows.empty())
        logReport(db, state, clock, QStringLiteral("Inventory Addition"), PeriodText(q.period));
    return withPeriod(rows, QStringLiteral("InventoryAdd"), q.period);
}

ReportDataset AdjustmentRows(Database& db, const ProgramState& state, const Clock& clock,
                             const AdjustmentQuery& q) {
    QString where = QStringLiteral("InputDateTime >= ? AND InputDateTime < ?");
    QVariantList params{q.period.from, q.period.to};
    QString order;
    switch (q.order) {
    case AdjustmentOrder::Item:
        order = QStringLiteral("InventoryItem ASC, InputDateTime DESC");
        break;
    case AdjustmentOrder::Kind:
        order = QStringLiteral("Deleted ASC, InputDateTime DESC");
        break;
    case AdjustmentOrder::InputTime:
        order = QStringLiteral("InputDateTime DESC");
        break;
    case AdjustmentOrder::User:
        order = QStringLiteral("UserName ASC, InputDateTime DESC");
        break;
    }
    // With one item chosen, the chosen order is replaced by newest first.
    if (!all(q.item)) {
        where += QStringLiteral(" AND InventoryItem = ?");
        params << q.item;
        order = QStringLiteral("InputDateTime DESC");
    }
    const Rows rows =
        db.query(QStringLiteral("SELECT * FROM InventoryAdj WHERE %1 ORDER BY %2").arg(where, order), params);
    if (!rows.empty())
        logReport(db, state, clock, QStringLiteral("Inventory Adjustment"), PeriodText(q.period));
    return withPeriod(rows, QStringLiteral("InventoryAdj"), q.period);
}

Money BookCurrentInventory(Database& db) {
    // A single unit of work spans the booking and every Cost update below, and it is committed
    // only after the loop.
    UnitOfWork work(db);
    // Every inventory item is booked, priced or not, so that no sale's consumption is dropped.
    BookDayConsumption(db);
    Money total;
    InventoryStore store(db);
    for (const IngredientRow& i : store.ingredients()) {
        // Skips items not under inventory control and items with no valid price date or one before
        // PricedAfter.
        if (!i.invCtrl || !i.lastPriceChange.isValid() || i.lastPriceChange < PricedAfter)
            continue;
        // Value is the price per purchase unit times stock, divided by Convert, rounded to cents:
        // 12.00 × 30 / 6 = 60.00. A Convert of zero or less values the item at zero.
        const Money value =
            i.convert > 0
                ? Money::fromDouble(i.pricePerUop.toDouble() * i.stock.toDouble() / i.convert).roundTo(2)
                : Money();
        db.exec(QStringLiteral("UPDATE Ingredients SET Cost = ? WHERE %1 = ?")
                    .arg(SqlName(QStringLiteral("Item"))),
                {QVariant::fromValue(value), i.name});
        // The total adds the same rounded values written to Cost, so it matches their sum.
        total += value;
    }
    work.commit();
    return total;
}

QStringList StockGroups(Database& db) {
    QStringList out;
    // Group names are trimmed. Blank names and "MIS" in any case are dropped, and duplicates are
    // removed without regard to case, in the query's order.
    for (const Row& g : db.query(QStringLiteral("SELECT DISTINCT MainGroup FROM Items ORDER BY MainGroup"))) {
        const QString group = g.text(QStringLiteral("MainGroup")).trimmed();
        if (!group.isEmpty() && group.compare(QLatin1String("MIS"), Qt::CaseInsensitive) != 0 &&
            !out.contains(group, Qt::CaseInsensitive))
            out << group;
    }
    return out;
}

std::pair<QString, Money> StockGroupOf(Database& db, const QString& item) {
    const auto r = db.queryOne(QStringLiteral("SELECT MainGroup, Cost FROM Ingredients WHERE %1 = ?")
                                   .arg(SqlName(QStringLiteral("Item"))),
                               {item});
    // An unknown item yields an empty group name and a default Money.
    if (!r)
        return {};
    return {r->text(QStringLiteral("MainGroup")), r->money(QStringLiteral("Cost"))};
}

std::vector<std::pair<QString, Money>> StockValueByGroup(Database& db) {
    std::vector<std::pair<QString, Money>> out;
    for (const QString& group : StockGroups(db)) {
        // The aggregate with COALESCE always returns one row, which the dereference below relies
        // on. Items whose MainGroup is not among StockGroups are not counted in any group.
        const Money value =
            db.queryOne(
                  QStringLiteral("SELECT COALESCE(SUM(Cost), 0) AS V FROM Ingredients WHERE InvCtrl = ? AND "
                                 "MainGroup = ? AND LastPriceChange > ?"),
                  {true, group, PricedAfter})
                ->money(QStringLiteral("V"));
        if (!value.isZero())
            out.emplace_back(group, value);
    }
    return out;
}

void AssignStockGroup(Database& db, const QString& item, const QString& group) {
    UnitOfWork work(db);
    // The update matches on the item column, so an unknown item changes no row and the commit
    // still succeeds.
    db.exec(QStringLiteral("UPDATE Ingredients SET MainGroup = ? WHERE %1 = ?")
                .arg(SqlName(QStringLiteral("Item"))),
            {group, item});
    work.commit();
}

ReportDataset CurrentInventoryRows(Database& db, const ProgramState& state, const Clock& clock,
                                   const QString& group, StockOrder order) {
    const QString item = SqlName(QStringLiteral("Item"));
    // Items without a re-order level sort as the best stocked rather than dividing by zero.
    const QString relative =
        QStringLiteral("CASE WHEN ReorderUOM > 0 THEN InventoryUOM * 1.0 / ReorderUOM ELSE 1000000000.0 END");
    QString by;
    switch (order) {
    case StockOrder::RelativeRising:
        by = relative + QStringLiteral(" ASC");
        break;
    case StockOrder::RelativeFalling:
        by = relative + QStringLiteral(" DESC");
        break;
    case StockOrder::Name:
        by = item + QStringLiteral(" ASC");
        break;
    case StockOrder::PriceDate:
        by = QStringLiteral("LastPriceChange DESC");
        break;
    case StockOrder::Value:
        by = QStringLiteral("Cost DESC");
        break;
    }
    QString where = QStringLiteral("InvCtrl = ? AND LastPriceChange > ?");
    QVariantList params{true, PricedAfter};
    if (!all(group)) {
        where += QStringLiteral(" AND MainGroup = ?");
        params << group;
    }
    // The item name is appended as the final tie-breaker after the chosen order.
    const Rows rows = db.query(
        QStringLiteral("SELECT * FROM Ingredients WHERE %1 ORDER BY %2, %3").arg(where, by, item), params);
    if (!rows.empty())
        logReport(db, state, clock, QStringLiteral("Current Inventory"));
    return ReportDataset::fromRows(rows, {QStringLiteral("Ingredients")});
}

ReportDataset ControlledSalesRows(Database& db, const ProgramState& state, const Clock& clock,
                                  const ReportPeriod& period, ControlledSalesOrder order) {
    const QString item = SqlName(QStringLiteral("Item"));
    QString by;
    switch (order) {
    case ControlledSalesOrder::Units:
        by = QStringLiteral("Val2 DESC, Report.RItem");
        break;
    case ControlledSalesOrder::Name:
        by = QStringLiteral("Report.RItem");
        break;
    case ControlledSalesOrder::Value:
        by = QStringLiteral("Val3 DESC, Report.RItem");
        break;
    }
    ReportDataset data;
    FillAndRead(
        db, state, clock, ReportText::EventPrefix + QStringLiteral("Sales by Item ") + PeriodText(period),
        [&](ReportStore& store) {
            // Units are line quantity × the association's UnitNo, summed per ingredient. Paid
            // amounts of void bills go to Voided and all others to Sales. Pending bills and
            // uncontrolled or unpriced ingredients are excluded, and the period is half-open. The
            // first two parameters are the Void flags for the two CASEs.
            const Rows sums = db.query(
                QStringLiteral(
                    "SELECT i.%1 AS Ingredient, i.UOM, i.UOP, i.%2 AS Conv, SUM(b.Quantity * a.UnitNo) AS "
                    "Units, SUM(CASE WHEN h.Void = ? THEN 0 ELSE b.ItemsPayment END) AS Sales, "
                    "SUM(CASE WHEN h.Void = ? THEN b.ItemsPayment ELSE 0 END) AS Voided FROM BillB b "
                    "JOIN BillA h ON h.BillABillA = b.BillBBillA JOIN Association a ON a.MenuItem = b.%1 "
                    "JOIN Ingredients i ON i.%1 = a.IngredientItem WHERE h.PayMode <> ? AND h.BillDate >= "
                    "? AND h.BillDate < ? AND i.InvCtrl = ? AND i.LastPriceChange > ? GROUP BY i.%1, "
                    "i.UOM, i.UOP, i.%2")
                    .arg(item, SqlName(QStringLiteral("Convert"))),
                {true, true, QStringLiteral("Pend"), period.from, period.to, true, PricedAfter});
            for (const Row& r : sums) {
                const double units = r.number(QStringLiteral("Units"));
                // Ingredients whose units sum to zero get no row.
                if (units == 0)
                    continue;
                ReportStore::ReportRow row;
                row.item = r.text(QStringLiteral("Ingredient"));
                row.string2 = r.text(QStringLiteral("UOM"));
                row.string3 = r.text(QStringLiteral("UOP"));
                // Val1 holds Convert, Val2 units, Val3 sales and Val4 voided, which are the
                // columns the `by` orders and UnitsInUop use.
                row.val[0] = Money::fromDouble(r.number(QStringLiteral("Conv")));
                row.val[1] = Money::fromDouble(units);
                row.val[2] = r.money(QStringLiteral("Sales"));
                row.val[3] = r.money(QStringLiteral("Voided"));
                store.insertReport(row);
            }
            // One ReportB row carries the period's text. The cross join repeats it on every Report
            // row.
            ReportStore::ReportBRow b;
            b.str[0] = period.from.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
            b.str[1] = period.to.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
            store.insertReportB(b);
            data = ReportDataset::fromRows(
                db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY %1").arg(by)),
                {QStringLiteral("Report"), QStringLiteral("ReportB")});
            return Rows();
        });
    // UnitsInUop is Val2 / Val1, so 24 units with Convert 6 give 4. A Convert of zero or less
    // leaves the cell null.
    const int column = data.addColumn(QStringLiteral("UnitsInUop"));
    for (int r = 0; r < data.rowCount(); ++r) {
        const double convert = data.value(r, QStringLiteral("Val1")).toDouble();
        const double units = data.value(r, QStringLiteral("Val2")).toDouble();
        data.setValue(r, data.columns().at(column), convert > 0 ? QVariant(units / convert) : QVariant());
    }
    return data;
}

} // namespace vantorel
