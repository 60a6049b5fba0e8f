/*
 * Reads the customer (VIP) accounts in StackedBill and their bills and bill lines in BillA and
 * BillB for the account screens and reports. The listing functions skip blank names and sort
 * case-insensitively. AccountDetailRows fills the scratch Report table through FillAndRead,
 * passing it the event text, and reads the table back joined to StackedBill. AccountBillRows
 * queries directly and records its event only when bills were found.
 */
#include "reports/CustomerAccounts.h"

#include "data/Database.h"
#include "data/EventLog.h"
#include "data/UnitOfWork.h"
#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

#include <algorithm>

namespace vantorel {

namespace {

const QString Pending = QStringLiteral("Pend");

// An empty name, or "All Customers" in any case, selects every account.
bool everyAccount(const QString& customer) {
    return customer.trimmed().isEmpty() || customer.compare(AllCustomers, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList AccountCustomers(Database& db) {
    QStringList out;
    for (const Row& r : db.query(QStringLiteral("SELECT Customer FROM StackedBill ORDER BY Customer")))
        if (!r.text(QStringLiteral("Customer")).trimmed().isEmpty())
            out << r.text(QStringLiteral("Customer"));
    // Re-sorted case-insensitively, so "bob" and "Bob" sit together whatever order the query
    // returned.
    out.sort(Qt::CaseInsensitive);
    return out;
}

std::vector<AccountLine> AccountList(Database& db) {
    std::vector<AccountLine> out;
    for (const Row& r : db.query(QStringLiteral(
             "SELECT Customer, Consumption, MaxCredit, AvailableCredit, Blocked FROM StackedBill"))) {
        AccountLine l;
        l.customer = r.text(QStringLiteral("Customer"));
        if (l.customer.trimmed().isEmpty())
            continue;
        l.consumption = r.money(QStringLiteral("Consumption"));
        l.maxCredit = r.money(QStringLiteral("MaxCredit"));
        l.availableCredit = r.money(QStringLiteral("AvailableCredit"));
        l.blocked = r.boolean(QStringLiteral("Blocked"));
        out.push_back(l);
    }
    std::sort(out.begin(), out.end(), [](const AccountLine& a, const AccountLine& b) {
        return a.customer.compare(b.customer, Qt::CaseInsensitive) < 0;
    });
    return out;
}

Money SettledAccountSales(Database& db, const ReportPeriod& period) {
    // Counts VIP bills that are not void and not pending, dated within the half-open period.
    // COALESCE makes the total 0 when no bill matches.
    return db
        .queryOne(QStringLiteral("SELECT COALESCE(SUM(NetPayment), 0) AS Net FROM BillA WHERE VIP = ? AND "
                                 "Void = ? AND PayMode <> ? AND BillDate >= ? AND BillDate < ?"),
                  {true, false, Pending, period.from, period.to})
        ->money(QStringLiteral("Net"));
}

Rows AccountDetailRows(Database& db, const ProgramState& state, const Clock& clock, const QString& customer) {
    const bool all = everyAccount(customer);
    const QString event = ReportText::EventPrefix + AccountsReportTitle + QStringLiteral(" - ") +
                          (all ? AllCustomers : customer);
    return FillAndRead(db, state, clock, event, [&](ReportStore& store) {
        // Only open bills (PayMode "Pend") that are VIP and not void. Lines join their bill by
        // BillBBillA, and the bill joins its account through StackerBill = Customer. Quantity and
        // value are summed per account and item.
        QString sql = QStringLiteral(
            "SELECT s.Customer AS Customer, b.Item AS Item, SUM(b.Quantity) AS Qty, "
            "SUM(b.ItemsPayment) AS ItemValue FROM BillA a, BillB b, StackedBill s "
            "WHERE a.BillABillA = b.BillBBillA AND a.StackerBill = s.Customer AND a.PayMode = ? "
            "AND a.Void = ? AND a.VIP = ?");
        QVariantList params{Pending, false, true};
        if (!all) {
            sql += QStringLiteral(" AND s.Customer = ?");
            params << customer;
        }
        sql += QStringLiteral(" GROUP BY s.Customer, b.Item");
        for (const Row& r : db.query(sql, params)) {
            ReportStore::ReportRow row;
            row.item = r.text(QStringLiteral("Item"));
            // The summed quantity is stored through Money::fromDouble in val[0], which is read
            // back as Val1 and sorted largest first.
            row.val[0] = Money::fromDouble(r.number(QStringLiteral("Qty")));
            row.val[1] = r.money(QStringLiteral("ItemValue"));
            row.string2 = r.text(QStringLiteral("Customer"));
            store.insertReport(row);
        }
        // Report rows are matched to their account by String2 = Customer.
        return db.query(QStringLiteral("SELECT * FROM Report, StackedBill WHERE String2 = Customer "
                                       "ORDER BY Customer ASC, Val1 DESC, RItem ASC"));
    });
}

Rows AccountBillRows(Database& db, const ProgramState& state, const Clock& clock, const QString& customer,
                     const ReportPeriod& period) {
    UnitOfWork work(db);
    // The parentheses matter: the open bill is listed whatever its date, while settled bills must
    // fall in the period. Both are ordered by InDate and then bill number.
    Rows rows = db.query(QStringLiteral("SELECT * FROM BillA, StackedBill WHERE StackerBill = Customer AND "
                                        "Customer = ? AND VIP = ? AND (PayMode = ? OR (BillDate >= ? AND "
                                        "BillDate < ?)) ORDER BY InDate ASC, BillABillA ASC"),
                         {customer, true, Pending, period.from, period.to});
    if (!rows.empty())
        RecordEvent(db, state, clock,
                    ReportText::EventPrefix + AccountsReportTitle + QStringLiteral(" - Bills of ") +
                        customer);
    work.commit();
    return rows;
}

} // namespace vantorel
