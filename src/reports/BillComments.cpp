/*
 * Finds bills that carry a remark, are not pending and fall in a report period, and counts or
 * lists them for the comments report. Where and params() are shared by both queries, so the count
 * and the rows select the same bills. CommentPagesQuestion uses that count to decide whether to
 * ask before printing.
 */
#include "reports/BillComments.h"

#include "data/Database.h"
#include "data/EventLog.h"
#include "data/UnitOfWork.h"
#include "reports/ReportTexts.h"

namespace vantorel {

namespace {

// The period is half-open: from <= BillDate < to. Bills still marked "Pend" and bills with an
// empty remark are left out.
const QString Where = QStringLiteral("PayMode <> ? AND BillRemark <> ? AND BillDate >= ? AND BillDate < ?");

// The order must match the four placeholders of Where.
QVariantList params(const ReportPeriod& p) {
    return {QStringLiteral("Pend"), QString(), p.from, p.to};
}

} // namespace

int BillCommentCount(Database& db, const ReportPeriod& period) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM BillA WHERE ") + Where, params(period)).toInt();
}

Rows BillCommentRows(Database& db, const ProgramState& state, const Clock& clock, const ReportPeriod& period,
                     CommentOrder order) {
    QString by;
    switch (order) {
    case CommentOrder::Date:
        by = QStringLiteral("BillDate DESC, BillABillA DESC");
        break;
    case CommentOrder::BillNumber:
        by = QStringLiteral("BillABillA DESC");
        break;
    case CommentOrder::Waiter:
        by = QStringLiteral("Waiter ASC, BillDate DESC");
        break;
    }
    // The event is recorded only when rows were found, inside the same unit of work as the read.
    UnitOfWork work(db);
    Rows rows =
        db.query(QStringLiteral("SELECT * FROM BillA WHERE ") + Where + QStringLiteral(" ORDER BY ") + by,
                 params(period));
    if (!rows.empty())
        RecordEvent(db, state, clock,
                    ReportText::EventPrefix + BillCommentsTitle + QLatin1Char(' ') + PeriodText(period));
    work.commit();
    return rows;
}

QString CommentPagesQuestion(int bills, const ReportPeriod& period) {
    // Asks only for periods of 32 days or more with over 155 bills. For example, 40 days with 400
    // bills gives "~12 pages", since 400 / 31 in integer division is 12.
    if (period.dayCount() < 32 || bills <= 155)
        return QString();
    return QStringLiteral("The report will consist of ~%1 pages.     \rAre you ready to proceed?")
        .arg(bills / 31);
}

} // namespace vantorel
