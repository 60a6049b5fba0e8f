/*
 * Builds the daily incentive panel's detail and summary datasets and the names for its two pick
 * lists. DailyIncentiveDetail recomputes the DailyIncentive table and then reads it back, filtered
 * on one waiter or one item and ordered by the chosen mode. DailyIncentiveSummary reuses the
 * StaffSales rows rather than that table. IncentiveItems reads DailyIncentive without recomputing
 * it, so its names are as of the last recompute.
 */
#include "reports/DailyIncentiveReport.h"

#include "billing/Incentive.h"
#include "data/Database.h"
#include "data/SqlNames.h"
#include "reports/StaffSales.h"

namespace vantorel {

ReportDataset DailyIncentiveDetail(Database& db, IncentiveDetail order, const QString& only) {
    // This must run before the SELECT below, because the rows read next come from the table it
    // recomputes.
    RefreshDailyIncentive(db);
    const QString item = SqlName(QStringLiteral("Item"));
    QString sql =
        QStringLiteral("SELECT Waiter, %1 AS ItemName, ItemNumber, Discount, Incentive, InPendingBill, "
                       "BillNumber FROM DailyIncentive")
            .arg(item);
    QVariantList params;
    // The mode also picks the filter column: ByWaiter matches Waiter and ByItem matches the item
    // column. For example, ByItem with only = "Tea" becomes WHERE item = ? ORDER BY item, Waiter,
    // BillNumber.
    const bool byWaiter = order == IncentiveDetail::ByWaiter;
    if (!only.isEmpty()) {
        sql += byWaiter ? QStringLiteral(" WHERE Waiter = ?") : QStringLiteral(" WHERE %1 = ?").arg(item);
        params << only;
    }
    // The tie-breakers keep the printed order the same on every engine.
    if (byWaiter)
        sql += only.isEmpty() ? QStringLiteral(" ORDER BY Waiter, %1, BillNumber").arg(item)
                              : QStringLiteral(" ORDER BY Incentive DESC, %1, BillNumber").arg(item);
    else
        sql += QStringLiteral(" ORDER BY %1, Waiter, BillNumber").arg(item);

    // These names are the dataset's column headers. The item column is selected under the alias
    // ItemName, so it is read by that alias and stored under "Item".
    const QStringList columns{QStringLiteral("Waiter"),     QStringLiteral("Item"),
                              QStringLiteral("ItemNumber"), QStringLiteral("Discount"),
                              QStringLiteral("Incentive"),  QStringLiteral("InPendingBill"),
                              QStringLiteral("BillNumber")};
    ReportDataset data(columns);
    // Incentive and InPendingBill are wrapped as Money variants, while Discount and BillNumber are
    // carried as text.
    for (const Row& r : db.query(sql, params))
        data.appendRow({r.text(columns[0]), r.text(QStringLiteral("ItemName")), r.integer(columns[2]),
                        r.text(columns[3]), QVariant::fromValue(r.money(columns[4])),
                        QVariant::fromValue(r.money(columns[5])), r.text(columns[6])});
    return data;
}

ReportDataset DailyIncentiveSummary(Database& db, const Clock& clock, const QString& onlyUser) {
    std::vector<StaffSalesRow> rows = StaffSales(db, clock);
    // The filter runs in memory after StaffSales has computed every user's row. An empty name
    // keeps them all.
    if (!onlyUser.isEmpty())
        std::erase_if(rows, [&onlyUser](const StaffSalesRow& r) { return r.user != onlyUser; });
    return StaffSalesDataset(rows);
}

QStringList IncentiveWaiters(Database& db) {
    QStringList out;
    // Every user in Pswd is offered, whether or not they have records today.
    for (const Row& r : db.query(QStringLiteral("SELECT UserName FROM Pswd ORDER BY UserName")))
        out << r.text(QStringLiteral("UserName"));
    return out;
}

QStringList IncentiveItems(Database& db) {
    QStringList out;
    // The item is aliased so the read below does not depend on how SqlName spells the column.
    for (const Row& r :
         db.query(QStringLiteral("SELECT DISTINCT %1 AS ItemName FROM DailyIncentive ORDER BY ItemName")
                      .arg(SqlName(QStringLiteral("Item")))))
        out << r.text(QStringLiteral("ItemName"));
    return out;
}

} // namespace vantorel
