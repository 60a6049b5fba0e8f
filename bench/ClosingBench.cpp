/*
 * Finds the business day with the most non-void bills that carry a BillDate, and times its daily
 * closing (day summary, consumption booking, report data) against three hand-written aggregates
 * over the same range. Before each timed closing, an untimed step writes that day's sold
 * quantities back into the items' consumption counters, so every repetition starts from the same
 * figures. The closing's median and spread, the reference median and their ratio go to standard
 * output.
 */
#include "ClosingBench.h"

#include "BenchTimer.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "inventory/DailyClosing.h"
#include "reports/DailyReport.h"

#include <QTextStream>

namespace vantorel::bench {

namespace {

// One stream for all of this file's output, created on first use.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// The business day with the most bills settled in it.
QDate busiestDay(Database& db) {
    // Bills are counted by the date of their business-day start, not by the calendar date of
    // BillDate.
    QHash<QDate, int> bills;
    // Open bills carry the empty date.
    for (const Row& r : db.query(QStringLiteral("SELECT BillDate FROM BillA WHERE Void = ? AND BillDate > ?"),
                                 {false, QDateTime(QDate(1900, 1, 1), QTime(0, 0))}))
        ++bills[BusinessDayStartAt(r.dateTime(QStringLiteral("BillDate"))).date()];
    QDate best;
    int most = -1;
    for (auto it = bills.cbegin(); it != bills.cend(); ++it) {
        // Ties go to the later date, so the result does not depend on the hash's order: two days
        // of 120 bills each give the later one.
        if (it.value() > most || (it.value() == most && it.key() > best)) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

} // namespace

void RunClosingBench(Database& db, const ProgramState& state, int repetitions) {
    const QDate day = busiestDay(db);
    // With no such bill, best stays a null date and nothing is measured or printed.
    if (!day.isValid())
        return;
    // Pinning the clock at 23:55 of that date gives every closing the same now, and from and to
    // are both derived from it.
    const FixedClock clock(QDateTime(day, QTime(23, 55)));
    const QDateTime from = BusinessDayStartAt(clock.now());
    const QDateTime to = BusinessDayEndAt(clock.now());
    const int dayBills =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM BillA WHERE BillDate >= ? AND BillDate <= ?"),
                  {from, to})
            .toInt();
    // The day's sales as the billing counters hold them before the closing, restored before each repetition.
    const QString item = SqlName(QStringLiteral("Item"));
    // Read once, before any closing runs, so every reset restores the same quantities.
    const Rows sold = db.query(QStringLiteral("SELECT b.%1 AS Sold, SUM(b.Quantity) AS Q FROM BillB b WHERE "
                                              "b.OrderDate >= ? AND b.OrderDate <= ? GROUP BY b.%1")
                                   .arg(item),
                               {from, to});
    // All counter updates share one transaction; items are matched on Desc1.
    const auto setCounters = [&] {
        UnitOfWork work(db);
        for (const Row& r : sold)
            db.exec(QStringLiteral("UPDATE Items SET Consumption = ? WHERE Desc1 = ?"),
                    {QVariant::fromValue(Money::fromDouble(r.number(QStringLiteral("Q")))),
                     r.text(QStringLiteral("Sold"))});
        work.commit();
    };
    const Timing closing = Measure(
        repetitions,
        [&] {
            const DaySummary summary = ReadDaySummary(db, state, clock);
            BookDayConsumption(db);
            DailyReportData(db, state, clock, summary, Money());
        },
        setCounters);
    // The limit: the same figures by hand-written aggregates (payments, lines per menu group, the items'
    // shares per ingredient).
    const Timing limit = Measure(repetitions, [&] {
        db.query(
            QStringLiteral("SELECT PayMode, SUM(NetPayment) FROM BillA WHERE Void = ? AND BillDate >= ? AND "
                           "BillDate <= ? GROUP BY PayMode"),
            {false, from, to});
        db.query(
            QStringLiteral("SELECT i.SCName, SUM(b.ItemsPayment) FROM BillB b JOIN BillA a ON a.BillABillA "
                           "= b.BillBBillA JOIN Items i ON i.Desc1 = b.%1 WHERE a.BillDate >= ? AND "
                           "a.BillDate <= ? GROUP BY i.SCName")
                .arg(item),
            {from, to});
        db.query(
            QStringLiteral("SELECT a.IngredientItem, SUM(i.Consumption * a.UnitNo) FROM Association a JOIN "
                           "Items i ON i.Desc1 = a.MenuItem GROUP BY a.IngredientItem"));
    });
    // A zero reference median gives a ratio of 0 instead of a division by zero.
    out() << QStringLiteral("\ndaily closing of the busiest day (%1, %2 bills): %3 ms (p99 %4, max %5)   "
                            "hand-written aggregates %6 ms   ratio %7   target 1000 ms\n")
                 .arg(day.toString(QStringLiteral("dd/MM/yyyy")))
                 .arg(dayBills)
                 .arg(closing.median, 0, 'f', 1)
                 .arg(closing.p99, 0, 'f', 1)
                 .arg(closing.max, 0, 'f', 1)
                 .arg(limit.median, 0, 'f', 1)
                 .arg(limit.median > 0 ? closing.median / limit.median : 0.0, 0, 'f', 2);
    out().flush();
}

} // namespace vantorel::bench
