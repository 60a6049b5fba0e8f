/*
 * Builds the dataset a receipt template reads: the bill's lines joined with its header and the
 * settings record, typed by table, then adjusted in memory by prepare. The receipt and the
 * customer statement share that step, so the pax label, set-menu note and LineDiscount behave
 * alike in both.
 */
#include "print/ReceiptDataset.h"

#include "data/Database.h"
#include "data/Money.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

// The first pass decides for the whole bill: if any line's item name ends in '*' after trimming,
// every row gets the set-menu note, not only that line.
void prepare(ReportDataset& data, const ReceiptOptions& options) {
    bool setMenu = false;
    for (int r = 0; r < data.rowCount(); ++r) {
        if (data.value(r, QStringLiteral("Item")).toString().trimmed().endsWith(QLatin1Char('*')))
            setMenu = true;
    }
    for (int r = 0; r < data.rowCount(); ++r) {
        if (options.paxOnReceipt) {
            data.setValue(r, QStringLiteral("Table"),
                          PaxLabel(data.value(r, QStringLiteral("Table")).toString(),
                                   data.value(r, QStringLiteral("Sec5")).toString()));
        }
        if (options.setMenusInUse)
            data.setValue(r, QStringLiteral("AdjNo"), setMenu ? QStringLiteral("* Set Menu") : QString());
        // LineDiscount is written for every row whatever the options. Example: SumItem 10.00 and
        // ItemsPayment 8.50 give 1.50.
        const Money sum = data.value(r, QStringLiteral("SumItem")).value<Money>();
        const Money paid = data.value(r, QStringLiteral("ItemsPayment")).value<Money>();
        data.setValue(r, QStringLiteral("LineDiscount"), QVariant::fromValue(sum - paid));
    }
}

} // namespace

QString PaxLabel(const QString& table, const QString& pax) {
    const QString guests = pax.trimmed();
    // Example: table "12" with pax " 4 " gives "12 / 4"; a blank pax leaves "12".
    return guests.isEmpty() ? table : table + QStringLiteral(" / ") + guests;
}

ReportDataset ReceiptDataset(Database& db, const QString& bill, const ReceiptOptions& options) {
    // The Void column name goes through SqlName and is compared to false, so a void bill returns
    // no rows.
    const Rows rows = db.query(QStringLiteral("SELECT * FROM BillA, BillB, Utility WHERE BillB.BillBBillA = "
                                              "BillA.BillABillA AND BillA.BillABillA = ? AND BillA.%1 = ? "
                                              "ORDER BY BillB.BillNoItem")
                                   .arg(SqlName(QStringLiteral("Void"))),
                               {bill, false});
    ReportDataset data = ReportDataset::fromRows(
        rows, {QStringLiteral("BillA"), QStringLiteral("BillB"), QStringLiteral("Utility")});
    prepare(data, options);
    return data;
}

ReportDataset CustomerStatementDataset(Database& db, const QString& bill, const QDateTime& dayStart,
                                       const QDateTime& dayEnd, const ReceiptOptions& options) {
    // Adds the StackedBill account matched to the bill's StackerBill, and keeps only lines whose
    // OrderDate is at or after dayStart and before dayEnd.
    const Rows rows =
        db.query(QStringLiteral("SELECT * FROM BillA, BillB, Utility, StackedBill WHERE BillB.BillBBillA = "
                                "BillA.BillABillA AND BillA.BillABillA = ? AND StackedBill.Customer = "
                                "BillA.StackerBill AND BillA.%1 = ? AND BillB.OrderDate >= ? AND "
                                "BillB.OrderDate < ? ORDER BY BillB.BillNoItem")
                     .arg(SqlName(QStringLiteral("Void"))),
                 {bill, false, dayStart, dayEnd});
    ReportDataset data =
        ReportDataset::fromRows(rows, {QStringLiteral("BillA"), QStringLiteral("BillB"),
                                       QStringLiteral("Utility"), QStringLiteral("StackedBill")});
    prepare(data, options);
    return data;
}

} // namespace vantorel
