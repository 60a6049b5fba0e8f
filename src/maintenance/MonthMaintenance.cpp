/*
 * Runs the monthly maintenance in eight numbered steps and supplies each step's work. The steps
 * are the backup, a setup summary, compaction, recovery of an interrupted archive split, pruning
 * of old events and check-ins, the search for missing bill numbers, the year's sold quantity and
 * the roll of the monthly counters. RunMaintenanceSteps reports each step to the callback before
 * starting it, collects file failures and logs them as events at the end.
 */
#include "maintenance/MonthMaintenance.h"

#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "maintenance/ArchiveSplit.h"
#include "maintenance/DatabaseFiles.h"

#include <QDate>
#include <QFileInfo>

namespace vantorel {

namespace {

// Two-digit year, e.g. 2024 gives "24", the prefix of this year's bill numbers.
QString yearPrefix(const QDateTime& now) {
    return now.toString(QStringLiteral("yy"));
}

QDateTime yearStart(const QDateTime& now) {
    // 1 January of the current year at 06:00.
    return QDateTime(QDate(now.date().year(), 1, 1), QTime(6, 0));
}

} // namespace

MissingBills FindMissingBills(Database& db, const Clock& clock) {
    MissingBills result;
    const QString year = yearPrefix(clock.now());
    // Fixed-width numbers: the year's numbers lie between "yy000000" and "yy:" in the index.
    const Rows rows = db.query(QStringLiteral("SELECT BillABillA FROM BillA WHERE BillABillA >= ? AND "
                                              "BillABillA < ? ORDER BY BillABillA"),
                               {year + QStringLiteral("000000"), year + QStringLiteral(":")});
    // Counts every bill of the year, including those whose number is not numeric after the prefix.
    result.billCount = static_cast<int>(rows.size());
    qint64 expected = 1;
    for (const Row& r : rows) {
        const QString number = r.text(QStringLiteral("BillABillA"));
        bool ok = false;
        // The part of the number after the two-digit year.
        const qint64 sequence = number.mid(2).toLongLong(&ok);
        if (!ok)
            continue;
        if (sequence == 1)
            expected = 1;
        // Example: bills 24000003 and 24000006 give missing 24000001, 24000002, 24000004 and
        // 24000005. Gaps before the first bill count too, since expected starts at 1.
        for (qint64 n = expected; n < sequence; ++n)
            result.numbers << number.left(2) + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        expected = sequence + 1;
    }
    return result;
}

int PruneOldRecords(Database& db, const Clock& clock) {
    // Everything stamped more than 31 days before now goes, events and check-ins alike, in one
    // unit of work; the return is the total deleted.
    const QDateTime limit = clock.now().addDays(-31);
    UnitOfWork work(db);
    const qint64 events = db.exec(
        QStringLiteral("DELETE FROM Events WHERE %1 < ?").arg(SqlName(QStringLiteral("DateTime"))), {limit});
    const qint64 sheets = db.exec(QStringLiteral("DELETE FROM TimeInTimeOut WHERE DateIn < ?"), {limit});
    work.commit();
    return static_cast<int>(events + sheets);
}

bool RollMonthlyCounters(Database& db, const ProgramState& state, const Clock& clock) {
    const QDate today = clock.now().date();
    UnitOfWork work(db);
    // One conditional update claims the month: a second run, or another workstation's run at the same
    // moment, waits for the row and then finds the month already set.
    const bool newMonth =
        db.exec(QStringLiteral("UPDATE Utility SET %1 = ?, %2 = ? WHERE %1 <> ? OR %1 IS NULL")
                    .arg(SqlName(QStringLiteral("Month")), SqlName(QStringLiteral("Year"))),
                {today.month(), today.year(), today.month()}) > 0;
    // Shifts this month's sales and incentive into last month's columns and zeroes this month's,
    // for every user row.
    if (newMonth) {
        db.exec(QStringLiteral("UPDATE Pswd SET SalesLastMonth = SalesThisMonth, SalesThisMonth = ?, "
                               "IncentiveLastMonth = IncentiveThisMonth, IncentiveThisMonth = ?"),
                {QVariant::fromValue(Money()), QVariant::fromValue(Money())});
    } else {
        // The month was already claimed: the maintenance month is set and this run is recorded
        // with the MaintenanceRunByUser event.
        SetMaintenanceMonth(db, today.month(), today.year());
        RecordEvent(db, state, clock, EventText::MaintenanceRunByUser());
    }
    work.commit();
    return newMonth;
}

QStringList SetupCheckLines(Database& db) {
    QStringList lines;
    const qint64 items = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toLongLong();
    // A table of exactly one item yields only this line and no summary.
    if (items == 1)
        return {QStringLiteral("ENTER MENU ITEMS!")};
    // Each count leaves out items described "Miscellaneous", which is prepended as the first
    // parameter.
    const auto count = [&db](const QString& condition, const QVariantList& params) {
        QVariantList all = params;
        all.prepend(QStringLiteral("Miscellaneous"));
        return db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Desc1 <> ? AND (%1)").arg(condition),
                    all)
            .toLongLong();
    };
    const QVariant zero = QVariant::fromValue(Money());
    if (const qint64 n = count(QStringLiteral("SellPrice = ?"), {zero}))
        lines << QStringLiteral("Price for %1 Menu Items").arg(n);
    if (const qint64 n = count(QStringLiteral("Cost = ?"), {zero}))
        lines << QStringLiteral("Cost for %1 Menu Items").arg(n);
    if (const qint64 n = count(QStringLiteral("Item = ?"), {QStringLiteral("TM")}))
        lines << QStringLiteral("Speedcode for %1 Menu Items").arg(n);
    if (const qint64 n = count(QStringLiteral("MainGroup = ?"), {QStringLiteral("X")}))
        lines << QStringLiteral("%1 Main Groups (for reporting)").arg(n);
    if (const qint64 n = count(QStringLiteral("SCName IS NULL OR SCName = ?"), {QString()}))
        lines << QStringLiteral("%1 Menu Groups (for touchscreen input)").arg(n);
    // When no setup gap is found, the list stays empty and no tax, card or user summary is added.
    if (lines.isEmpty())
        return lines;
    const TaxesRecord taxes = ReadTaxes(db);
    const auto yesNo = [](bool b) { return b ? QStringLiteral("Yes") : QStringLiteral("No"); };
    // Sales tax is rounded to a whole percent; the service charge is shown as its double value.
    lines << QStringLiteral("Tax set to %1%").arg(qRound64(taxes.salesTax.toDouble()))
          << QStringLiteral("Service Charge set to %1%").arg(taxes.serviceCharge.toDouble())
          << QStringLiteral("Tax printed on bill: ") + yesNo(taxes.taxOnBill)
          << QStringLiteral("Service Charge printed on bill: ") + yesNo(taxes.serviceChargeOnBill);
    const Rows cards =
        db.query(QStringLiteral("SELECT Desc1 FROM CreditCard WHERE Used = ? ORDER BY Desc1"), {true});
    if (cards.empty()) {
        lines << QStringLiteral("Credit cards accepted: No");
    } else {
        lines << QStringLiteral("Credit cards accepted: Yes");
        for (const Row& c : cards)
            lines << QStringLiteral("     ") + c.text(QStringLiteral("Desc1"));
    }
    const Rows users = db.query(QStringLiteral("SELECT DISTINCT UserID FROM FunctionAccess ORDER BY UserID"));
    // The count covers every distinct ID in FunctionAccess, while names are listed only for
    // numeric IDs found in Pswd.
    lines << QStringLiteral("Number of Users: %1").arg(users.size());
    for (const Row& u : users) {
        bool ok = false;
        const qint64 id = u.text(QStringLiteral("UserID")).toLongLong(&ok);
        if (!ok)
            continue;
        if (const auto user =
                db.queryOne(QStringLiteral("SELECT UserName FROM Pswd WHERE AutoNum = ?"), {id}))
            lines << QStringLiteral("     ") + user->text(QStringLiteral("UserName"));
    }
    return lines;
}

double ItemsSoldThisYear(Database& db, const Clock& clock) {
    const QVariant sum = db.scalar(QStringLiteral("SELECT SUM(Quantity) FROM BillB WHERE OrderDate > ?"),
                                   {yearStart(clock.now())});
    // When no BillB row lies after the year start, the sum is null and 100.0 is returned.
    return sum.isNull() ? 100.0 : sum.toDouble();
}

QString MaintenanceStepName(int step) {
    static const QStringList names = {
        QStringLiteral("Backing up Database"),  QStringLiteral("Cleaning Database"),
        QStringLiteral("Compressing Database"), QStringLiteral("Checking System Files"),
        QStringLiteral("Checking Registry"),    QStringLiteral("Checking File Integrity"),
        QStringLiteral("Checking Utilities"),   QStringLiteral("Deleting Working Files")};
    // Steps run from 1 to 8; any other number gives an empty text.
    return names.value(step - 1);
}

MaintenanceRun RunMaintenanceSteps(const ProgramState& state, const Clock& clock,
                                   const std::function<void(int)>& stepStarted) {
    ProgramState live = state;
    live.archivePath.clear();
    const ConnectionString where = BuildConnectionString(live);
    const auto step = [&stepStarted](int n) {
        if (stepStarted)
            stepStarted(n);
    };
    MaintenanceRun run;
    // The backup runs first, while this function holds no open connection.
    step(1);
    if (const QString failed = BackUpLiveDatabase(live); !failed.isEmpty())
        run.failures << failed;
    step(2);
    {
        auto db = Database::open(where);
        run.setupLines = SetupCheckLines(*db);
    }
    step(3);
    run.failures << CompactLiveDatabase(live);
    step(4);
    RecoverInterruptedSplit(live);
    // Opened again after recovery; all remaining steps share this one connection.
    auto db = Database::open(where);
    step(5);
    PruneOldRecords(*db, clock);
    step(6);
    run.missing = FindMissingBills(*db, clock);
    step(7);
    run.itemsSold = ItemsSoldThisYear(*db, clock);
    step(8);
    // Gets the caller's state, not the copy with the archive path cleared, for the event it may
    // record.
    run.rolled = RollMonthlyCounters(*db, state, clock);
    // File failures from steps 1 and 3 are logged on the open connection, only after the counters
    // are rolled.
    if (!run.failures.isEmpty())
        LogFileFailures(*db, state, clock, run.failures);
    // Only a file database has a size to report; for a server database, databaseBytes keeps its
    // default.
    if (where.engine == ConnectionString::Engine::SqlCipher)
        run.databaseBytes = QFileInfo(where.filePath).size();
    return run;
}

} // namespace vantorel
