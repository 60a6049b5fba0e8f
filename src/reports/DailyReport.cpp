/*
 * Builds the data behind the daily closing report. It also picks the report's template and checks
 * whether a typed password belongs to a user who holds a right. DailyReportData fills the ReportB,
 * Report and ReportC scratch tables inside one FillAndRead call. It then reads Report cross-joined
 * with ReportC and with ReportB, so that the single header row's columns appear on every detail
 * row. The two result sets are merged column by column into one dataset.
 */
#include "reports/DailyReport.h"

#include "access/Rights.h"
#include "data/BusinessDay.h"
#include "data/SqlNames.h"
#include "reports/ScratchWork.h"

#include <QRegularExpression>

namespace vantorel {

namespace {

// Formats with a fixed number of decimals, then strips trailing zeros and a bare trailing point:
// 2.5 gives "2.5000" then "2.5", and 3 gives "3.0000" then "3".
QString plain(double v, int decimals = 4) {
    return QString::number(v, 'f', decimals).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Appends every row of `part` to `into`, columns matched by name (missing ones stay empty).
void append(ReportDataset& into, const ReportDataset& part) {
    // Widens `into` with the part's columns first, so every value below has a column index to land
    // in.
    for (const QString& c : part.columns())
        into.addColumn(c);
    for (int r = 0; r < part.rowCount(); ++r) {
        // Each row is sized to the full merged width, so columns that this part lacks stay as
        // empty QVariants.
        std::vector<QVariant> values(static_cast<size_t>(into.columns().size()));
        for (int c = 0; c < part.columns().size(); ++c)
            values[static_cast<size_t>(into.columnIndex(part.columns().at(c)))] = part.value(r, c);
        into.appendRow(std::move(values));
    }
}

} // namespace

QString DailyReportTemplate(const QString& paperSize, bool printerChosen) {
    // The paper name is normalised first, so " rpt " selects "PRINT/REPORTS/RPT.FRF". A chosen
    // printer, or any other paper, falls back to TF20.
    const QString paper = paperSize.trimmed().toUpper();
    if (!printerChosen &&
        (paper == QLatin1String("RPI") || paper == QLatin1String("RPT") || paper == QLatin1String("MIN")))
        return QStringLiteral("PRINT/REPORTS/%1.FRF").arg(paper);
    return QStringLiteral("PRINT/REPORTS/TF20.FRF");
}

bool PasswordHoldsRight(Database& db, const QString& password, const QString& code) {
    // A blank password is refused before any query, so it can never match a user.
    if (password.trimmed().isEmpty())
        return false;
    // Several users may share a password; if any one of them holds the right, the check passes.
    for (const Row& r : db.query(
             QStringLiteral("SELECT AutoNum FROM Pswd WHERE %1 = ?").arg(SqlName(QStringLiteral("Password"))),
             {password})) {
        if (CountRightRows(db, r.integer(QStringLiteral("AutoNum")), code) > 0)
            return true;
    }
    return false;
}

ReportDataset DailyReportData(Database& db, const ProgramState& state, const Clock& clock,
                              const DaySummary& summary, Money carriedIntoToday) {
    // The time is read once, so the header's from/to and the ReportC business-day range agree.
    const QDateTime now = clock.now();
    ReportDataset data;
    // The dataset leaves through the captured `data`, and the callback returns empty Rows.
    FillAndRead(db, state, clock, DailyReportEvent, [&](ReportStore& store) {
        // Selects controlled items with a real price date whose stock is below their re-order
        // level, in item order.
        for (const Row& r :
             db.query(QStringLiteral("SELECT * FROM Ingredients WHERE InvCtrl = ? AND "
                                     "LastPriceChange > ? AND ReorderUOM > InventoryUOM ORDER BY %1")
                          .arg(SqlName(QStringLiteral("Item"))),
                      {true, QDateTime(QDate(1899, 12, 31), QTime(0, 0))})) {
            ReportStore::ReportBRow b;
            const double reorder = r.money(QStringLiteral("ReorderUOM")).toDouble();
            const double stock = r.money(QStringLiteral("InventoryUOM")).toDouble();
            const double convert = r.number(QStringLiteral("Convert"));
            b.str[0] = r.text(QStringLiteral("Item"));
            b.str[1] = r.text(QStringLiteral("UOM"));
            b.str[2] = plain(reorder);
            b.str[3] = plain(stock);
            // The quantity to order is in purchase units: re-order level 12, stock 4 and Convert 4
            // give (12 - 4) / 4 = "2". A Convert of zero or less prints "n/a" instead of dividing.
            b.str[4] = convert > 0 ? plain((reorder - stock) / convert, 2) : QStringLiteral("n/a");
            b.str[5] = r.text(QStringLiteral("UOP"));
            store.insertReportB(b);
        }
        ReportStore::ReportRow h;
        h.item = QString::number(summary.pax);
        h.string2 = h.string3 = QStringLiteral("NoUse");
        h.from = h.to = now;
        h.val[0] = summary.salesPerformance;
        h.val[1] = summary.vipConsumption;
        h.val[2] = summary.cashAndCard;
        h.val[3] = summary.cash;
        h.val[4] = summary.card;
        h.val[5] = summary.pendingSales;
        h.val[6] = carriedIntoToday;
        store.insertReport(h);
        // ReportC is filled only when there were cash-and-card or card takings. Otherwise its
        // cross join with Report yields no group rows.
        if (!summary.cashAndCard.isZero() || !summary.card.isZero()) {
            // Sums each menu group's non-pending, non-void sales over the business day that
            // contains `now`, skipping deleted items. ItemDiscount is the list price minus the
            // amount paid.
            db.exec(
                QStringLiteral("INSERT INTO ReportC (%1, Sales, ItemDiscount) SELECT i.SCName, "
                               "SUM(b.ItemsPayment), SUM(b.SumItem - b.ItemsPayment) FROM BillB b JOIN BillA "
                               "a ON a.BillABillA = b.BillBBillA JOIN Items i ON i.Desc1 = b.%2 WHERE "
                               "a.PayMode <> ? AND a.Void = ? AND a.BillDate >= ? AND a.BillDate <= ? AND "
                               "i.Deleted = ? GROUP BY i.SCName")
                    .arg(SqlName(QStringLiteral("Group")), SqlName(QStringLiteral("Item"))),
                {QStringLiteral("Pend"), false, BusinessDayStartAt(now), BusinessDayEndAt(now), false});
        }
        const QString group = SqlName(QStringLiteral("Group"));
        append(data,
               ReportDataset::fromRows(
                   db.query(QStringLiteral("SELECT * FROM Report, ReportC ORDER BY ReportC.%1").arg(group)),
                   {QStringLiteral("Report"), QStringLiteral("ReportC")}));
        append(data, ReportDataset::fromRows(db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY "
                                                                     "ReportB.Str1")),
                                             {QStringLiteral("Report"), QStringLiteral("ReportB")}));
        // When ReportC and ReportB are both empty, both cross joins are empty too. The header is
        // then read alone, so the report still has its one row.
        if (data.isEmpty())
            append(data, ReportDataset::fromRows(db.query(QStringLiteral("SELECT * FROM Report")),
                                                 {QStringLiteral("Report")}));
        return Rows();
    });
    return data;
}

} // namespace vantorel
