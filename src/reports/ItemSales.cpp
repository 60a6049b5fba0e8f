/*
 * Computes sales figures per menu item, menu group or main group over a period, and builds the
 * printed sales-by-item report. ItemChoices supplies the names to pick from at each level.
 * ItemSalesFigures runs one grouped query over bill lines joined to their bills and the menu.
 * ItemSalesReportRows writes a header row and one ReportB row per figure inside FillAndRead, then
 * reads them back in the chosen sort.
 */
#include "reports/ItemSales.h"

#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

namespace vantorel {

namespace {

// Bills whose PayMode is this value feed the "open" columns and are excluded from cost and
// settled-line checks.
const QString Pending = QStringLiteral("Pend");

// The expression that names a line's entry: the item, or its group as the menu keeps it.
QString keyOf(ItemLevel level) {
    switch (level) {
    case ItemLevel::Items:
        return QStringLiteral("b.Item");
    case ItemLevel::MenuGroups:
        return QStringLiteral("i.SCName");
    case ItemLevel::MainGroups:
        return QStringLiteral("i.MainGroup");
    }
    // This is reached only for a value outside ItemLevel's listed cases.
    return QStringLiteral("b.Item");
}

// Names compare without regard to case, also where they come out of a grouped sub-select.
QString marks(qsizetype n) {
    // One placeholder per entry, for example n = 3 gives "LOWER(?),LOWER(?),LOWER(?)". It is
    // called only with a non-empty selection.
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("LOWER(?)");
    return m.join(QLatin1Char(','));
}

Money units(const Row& r, const char* column) {
    return r.money(QString::fromLatin1(column));
}

} // namespace

QStringList ItemChoices(Database& db, ItemLevel level, bool withDiscontinued) {
    QString sql;
    QVariantList params;
    // Items hide discontinued entries unless asked. Main groups leave out "X". Blank names are
    // dropped below, and the list is sorted without regard to case in memory.
    switch (level) {
    case ItemLevel::Items:
        sql = QStringLiteral("SELECT DISTINCT Desc1 AS Name FROM Items");
        if (!withDiscontinued) {
            sql += QStringLiteral(" WHERE Deleted = ?");
            params << false;
        }
        break;
    case ItemLevel::MenuGroups:
        sql = QStringLiteral("SELECT DISTINCT SCName AS Name FROM Items");
        break;
    case ItemLevel::MainGroups:
        sql = QStringLiteral("SELECT DISTINCT MainGroup AS Name FROM Items WHERE MainGroup <> ?");
        params << QStringLiteral("X");
        break;
    }
    QStringList out;
    for (const Row& r : db.query(sql, params)) {
        const QString name = r.text(QStringLiteral("Name"));
        if (!name.trimmed().isEmpty())
            out << name;
    }
    out.sort(Qt::CaseInsensitive);
    return out;
}

bool SettledLinesExist(Database& db, const ReportPeriod& period) {
    // Checks for any line of a non-pending bill ordered within the half-open period, and stops at
    // the first one found.
    return db
        .queryOne(QStringLiteral("SELECT b.Item FROM BillB b, BillA a WHERE a.BillABillA = b.BillBBillA AND "
                                 "a.PayMode <> ? AND b.OrderDate >= ? AND b.OrderDate < ? LIMIT 1"),
                  {Pending, period.from, period.to})
        .has_value();
}

std::vector<ItemSalesRow> ItemSalesFigures(Database& db, const ItemSelection& selection,
                                           const ReportPeriod& period) {
    // A detail of a group lists its items; everything else one row per entry.
    const bool perItem = selection.level == ItemLevel::Items || selection.detail;
    // The filter uses the level's key, while rows group by the item when perItem is set. A detail
    // of menu group "Drinks" filters on LOWER(i.SCName) IN (LOWER(?)) but yields one row per drink
    // item.
    const QString key = keyOf(selection.level);
    const QString rowKey = perItem ? QStringLiteral("b.Item") : key;
    QString where = QStringLiteral("b.OrderDate >= ? AND b.OrderDate < ?");
    QVariantList params{period.from, period.to};
    if (!selection.entries.isEmpty()) {
        where += QStringLiteral(" AND LOWER(%1) IN (%2)").arg(key, marks(selection.entries.size()));
        for (const QString& e : selection.entries)
            params << e;
    }
    // Amounts are summed in stored units: each line rounded to cents first, as the bill showed it.
    const QString sql = QStringLiteral(
        "SELECT MAX(%1) AS Name, "
        "CAST(COALESCE(SUM(ROUND(b.SumItem / 100.0) * 100), 0) AS BIGINT) AS Gross, "
        "CAST(COALESCE(SUM(CASE WHEN a.PayMode = ? AND a.VIP = ? THEN b.SumItem ELSE 0 END), 0) AS BIGINT) "
        "AS OpenVipGross, "
        "CAST(COALESCE(SUM(CASE WHEN a.Void = ? THEN b.ItemsPayment ELSE 0 END), 0) AS BIGINT) AS Voided, "
        "CAST(COALESCE(SUM(CASE WHEN a.PayMode = ? AND a.Void = ? THEN b.ItemsPayment ELSE 0 END), 0) AS "
        "BIGINT) "
        "AS OpenValue, "
        "CAST(COALESCE(SUM(ROUND((b.SumItem - b.ItemsPayment) / 100.0) * 100), 0) AS BIGINT) AS ItemDisc, "
        "CAST(COALESCE(SUM(CASE WHEN a.PayMode = ? AND a.VIP = ? THEN ROUND(b.SumItem * (100 - COALESCE("
        "(SELECT MAX(s.DiscPerc) FROM StackedBill s WHERE s.Customer = a.StackerBill), 0)) / 10000.0) * 100 "
        "ELSE 0 END), 0) AS BIGINT) AS OpenVipNet, "
        "COALESCE(SUM(b.Quantity), 0) AS Qty, "
        "COALESCE(SUM(CASE WHEN a.PayMode = ? AND a.VIP = ? THEN b.Quantity ELSE 0 END), 0) AS OpenVipQty, "
        "COALESCE(SUM(CASE WHEN b.ItemDiscPerc = 100 THEN b.Quantity ELSE 0 END), 0) AS FreeQty, "
        "COALESCE(SUM(CASE WHEN a.Void = ? THEN b.Quantity ELSE 0 END), 0) AS VoidQty, "
        "COALESCE(SUM(CASE WHEN a.PayMode = ? AND a.Void = ? THEN b.Quantity ELSE 0 END), 0) AS OpenQty, "
        "CAST(COALESCE(SUM(CASE WHEN a.PayMode <> ? AND a.Void = ? THEN ROUND(b.ItemCost * b.Quantity / "
        "100.0) * "
        "100 ELSE 0 END), 0) AS BIGINT) AS Cost "
        "FROM BillB b JOIN BillA a ON a.BillABillA = b.BillBBillA "
        "LEFT JOIN (SELECT Desc1, MAX(SCName) AS SCName, MAX(MainGroup) AS MainGroup FROM Items GROUP BY "
        "Desc1) i "
        "ON i.Desc1 = b.Item WHERE %2 GROUP BY LOWER(%1) ORDER BY LOWER(%1)");
    // These values follow the SELECT's placeholders in order: OpenVipGross (Pend, true), Voided
    // (true), OpenValue (Pend, false), OpenVipNet, OpenVipQty, VoidQty, OpenQty and Cost. The
    // WHERE params come after them, because the WHERE follows the SELECT list.
    const QVariantList flags{Pending, true, true, Pending, false, Pending, true,
                             Pending, true, true, Pending, false, Pending, false};
    std::vector<ItemSalesRow> out;
    for (const Row& r : db.query(sql.arg(rowKey, where), flags + params)) {
        ItemSalesRow row;
        row.name = r.text(QStringLiteral("Name"));
        row.gross = units(r, "Gross");
        row.openVipGross = units(r, "OpenVipGross");
        row.voided = units(r, "Voided");
        row.open = units(r, "OpenValue");
        row.itemDiscount = units(r, "ItemDisc");
        row.openVipNet = units(r, "OpenVipNet");
        row.quantity = r.number(QStringLiteral("Qty"));
        row.openVipQuantity = r.number(QStringLiteral("OpenVipQty"));
        row.freeQuantity = r.number(QStringLiteral("FreeQty"));
        row.voidQuantity = r.number(QStringLiteral("VoidQty"));
        row.openQuantity = r.number(QStringLiteral("OpenQty"));
        row.cost = units(r, "Cost");
        // Entries with neither quantity nor gross amount are left out.
        if (row.quantity == 0 && row.gross.isZero())
            continue;
        out.push_back(row);
    }
    return out;
}

QString ItemSalesHeading(const ItemSelection& s) {
    // Both arrays are indexed by the level's enum value, so their order must follow ItemLevel's.
    static const char* summaries[] = {"Menu Items", "Menu Groups", "Main Groups"};
    static const char* details[] = {"Item: ", "Menu Group: ", "Main Group: "};
    const int i = static_cast<int>(s.level);
    // A detail names its first entry; everything else prints the level's title.
    if (s.detail && !s.entries.isEmpty())
        return QString::fromLatin1(details[i]) + s.entries.first();
    return QString::fromLatin1(summaries[i]);
}

Rows ItemSalesReportRows(Database& db, const ProgramState& state, const Clock& clock,
                         const ItemSelection& selection, const ReportPeriod& period, ItemSort sort) {
    const QString event = ReportText::EventPrefix + QStringLiteral("Sales by Menu Item - ") +
                          (selection.detail ? ItemSalesHeading(selection) : QStringLiteral("All Items"));
    return FillAndRead(db, state, clock, event, [&](ReportStore& store) {
        // The store's header is asked for with the summary flag, the inverse of detail.
        const auto header = store.itemSalesHeader(period, !selection.detail);
        ReportStore::ReportRow h;
        h.item = ItemSalesHeading(selection);
        h.from = period.from;
        h.to = period.to;
        for (int i = 0; i < 6; ++i)
            h.val[i] = header[i];
        store.insertReport(h);
        for (const ItemSalesRow& f : ItemSalesFigures(db, selection, period)) {
            ReportStore::ReportBRow r;
            r.str[0] = f.name;
            r.cur[0] = f.gross;
            r.cur[1] = f.openVipGross;
            r.cur[2] = f.voided;
            r.cur[3] = f.open;
            r.cur[4] = f.itemDiscount;
            r.cur[5] = f.openVipNet;
            // The quantities travel in the Money cells of ReportB alongside the amounts.
            r.cur[6] = Money::fromDouble(f.quantity);
            r.cur[7] = Money::fromDouble(f.openVipQuantity);
            r.cur[8] = Money::fromDouble(f.freeQuantity);
            r.cur[9] = Money::fromDouble(f.voidQuantity);
            r.cur[10] = Money::fromDouble(f.openQuantity);
            r.cur[11] = f.cost;
            r.cur[12] = f.net();
            r.cur[13] = f.margin();
            store.insertReportB(r);
        }
        // A detail is always printed in name order, whatever sort was asked for.
        const ItemSort order = selection.detail ? ItemSort::Name : sort;
        return store.itemSalesRows(order);
    });
}

} // namespace vantorel
