/*
 * Runs the report queries on the bill tables (BillA bill heads, BillB lines, VoidBill) and writes
 * and reads the scratch tables Report, ReportB and ReportC. Most sales queries start from
 * salesWhere, which turns a filter into a WHERE clause with bound values. Totals come from SUM
 * over CASE expressions whose own placeholders sit before the WHERE clause, so their values lead
 * the list and the filter's values follow; the order of the ? marks and of the values must match.
 * The readers cross-join Report with ReportB, so with one Report row each ReportB row comes back
 * once carrying the header's columns.
 */
#include "reports/ReportStore.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"

namespace vantorel {

namespace {

// The PayMode of an open bill; settled-bill totals leave these out with PayMode <> Pend.
const QString Pending = QStringLiteral("Pend");
const QString Cash = QStringLiteral("Cash");
const QString Card = QStringLiteral("Card");

// The WHERE clause of a sales filter and its values. Void bills are left out unless asked for.
struct Where {
    QString sql;
    QVariantList params;
};

// Total takes every mode but Pend, Cash and Card one mode each. Example: a Cash filter with no
// card and a user gives "PayMode = ? AND Void = ? AND BillDate >= ? AND BillDate < ? AND
// BillSettledBy = ?" with five values in that order.
Where salesWhere(const SalesFilter& f, bool withVoid = false) {
    Where w;
    switch (f.type) {
    case SalesType::Total:
        w.sql = QStringLiteral("PayMode <> ?");
        w.params << Pending;
        break;
    case SalesType::Cash:
        w.sql = QStringLiteral("PayMode = ?");
        w.params << Cash;
        break;
    case SalesType::Card:
        w.sql = QStringLiteral("PayMode = ?");
        w.params << Card;
        break;
    }
    // Callers passing withVoid true split void bills themselves in their CASE sums.
    if (!withVoid) {
        w.sql += QStringLiteral(" AND Void = ?");
        w.params << false;
    }
    w.sql += QStringLiteral(" AND BillDate >= ? AND BillDate < ?");
    w.params << f.period.from << f.period.to;
    // An empty card or user puts no restriction on that column.
    if (!f.card.isEmpty()) {
        w.sql += QStringLiteral(" AND CreditCard = ?");
        w.params << f.card;
    }
    if (!f.user.isEmpty()) {
        w.sql += QStringLiteral(" AND BillSettledBy = ?");
        w.params << f.user;
    }
    return w;
}

// The trailing empty string binds to "%1 <> ?", so empty columns are skipped in SQL. Trimming and
// upper-casing after the query merge values the SQL DISTINCT keeps apart: "ab " and "AB" become
// one "AB"; values of blanks only are dropped.
QStringList distinctUpper(Database& db, const QString& column, const SalesFilter& f) {
    const Where w = salesWhere(f);
    QStringList out;
    for (const Row& r : db.query(
             QStringLiteral("SELECT DISTINCT %1 AS Name FROM BillA WHERE %2 AND %1 <> ?").arg(column, w.sql),
             w.params + QVariantList{QString()})) {
        const QString name = r.text(QStringLiteral("Name")).trimmed().toUpper();
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    out.sort();
    return out;
}

// Bill number breaks ties in every order so equal keys come out in a fixed order; only the Vip
// order lists bill numbers descending.
QString orderClause(SalesOrder order) {
    switch (order) {
    case SalesOrder::InvoiceNumber:
        return QStringLiteral("BillABillA ASC");
    case SalesOrder::InvoiceAmount:
        return QStringLiteral("NetPayment DESC, BillABillA ASC");
    case SalesOrder::InvoiceDate:
        return QStringLiteral("BillDate DESC, BillABillA ASC");
    case SalesOrder::Vip:
        return QStringLiteral("VIP ASC, BillDate ASC, BillABillA DESC");
    case SalesOrder::SettledBy:
        return QStringLiteral("BillSettledBy ASC, BillABillA ASC");
    }
    return QStringLiteral("BillABillA ASC");
}

} // namespace

// The readers join Report with ReportB, so rows left from an earlier report would repeat or mix
// into the next one.
void ReportStore::clearScratch() {
    m_db.exec(QStringLiteral("DELETE FROM Report"));
    m_db.exec(QStringLiteral("DELETE FROM ReportB"));
    m_db.exec(QStringLiteral("DELETE FROM ReportC"));
}

// The row counts of the three scratch tables added; zero means all three are empty.
int ReportStore::scratchRowCount() {
    int n = 0;
    for (const char* table : {"Report", "ReportB", "ReportC"})
        n += m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    return n;
}

// MIN over no rows is null, so a null First means BillA is empty. InDate is when a bill was
// opened, so open bills count too.
std::optional<std::pair<QDateTime, QDateTime>> ReportStore::businessSpan() {
    const auto r =
        m_db.queryOne(QStringLiteral("SELECT MIN(InDate) AS First, MAX(InDate) AS Last FROM BillA"));
    if (!r || r->isNull(QStringLiteral("First")))
        return std::nullopt;
    return std::make_pair(r->dateTime(QStringLiteral("First")), r->dateTime(QStringLiteral("Last")));
}

std::optional<QDateTime> ReportStore::lastBillDate() {
    // Open bills are left out; the latest settlement time of any other bill, void ones included.
    const auto r = m_db.queryOne(QStringLiteral("SELECT MAX(BillDate) AS Last FROM BillA WHERE PayMode <> ?"),
                                 {Pending});
    if (!r || r->isNull(QStringLiteral("Last")))
        return std::nullopt;
    return r->dateTime(QStringLiteral("Last"));
}

Money ReportStore::paidSales(const QDateTime& from, const QDateTime& to) {
    // The payment kinds are tested inside the sum, not in the WHERE clause: a condition of equalities there
    // leads the planner to the index on PayMode, which reads every settled bill of the year for one day.
    return m_db
        .queryOne(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN PayMode IN (?, ?) THEN NetPayment ELSE 0 END), 0) "
                           "AS Net FROM BillA WHERE Void = ? AND BillDate >= ? AND BillDate < ?"),
            {Cash, Card, false, from, to})
        ->money(QStringLiteral("Net"));
}

// No Void or PayMode test: every bill whose BillDate falls in the span is counted.
int ReportStore::billCount(const QDateTime& from, const QDateTime& to) {
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM BillA WHERE BillDate >= ? AND BillDate < ?"), {from, to})
        .toInt();
}

// The five leading values bind to the CASE tests in order (Voided, Items, Taxes, Charge, CardNet),
// then come the filter's values. Taxes and service charge count only on bills that carry them on
// the bill.
SalesTotals ReportStore::salesTotals(const SalesFilter& filter) {
    const Where w = salesWhere(filter);
    const auto r = m_db.queryOne(
        QStringLiteral(
            "SELECT COUNT(*) AS Bills, COALESCE(SUM(NetPayment), 0) AS Net, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN NetPayment ELSE 0 END), 0) AS Voided, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN ItemsPaymentB ELSE 0 END), 0) AS Items, "
            "COALESCE(SUM(CASE WHEN TaxOnBill = ? THEN SalesTax + GovTax ELSE 0 END), 0) AS Taxes, "
            "COALESCE(SUM(CASE WHEN ServChargeOnBill = ? THEN ServCharge ELSE 0 END), 0) AS Charge, "
            "COALESCE(SUM(CASE WHEN PayMode = ? THEN NetPayment ELSE 0 END), 0) AS CardNet "
            "FROM BillA WHERE %1")
            .arg(w.sql),
        QVariantList{true, false, true, true, Card} + w.params);
    SalesTotals t;
    t.bills = static_cast<int>(r->integer(QStringLiteral("Bills")));
    t.net = r->money(QStringLiteral("Net"));
    t.voided = r->money(QStringLiteral("Voided"));
    t.items = r->money(QStringLiteral("Items"));
    t.taxes = r->money(QStringLiteral("Taxes"));
    t.serviceCharge = r->money(QStringLiteral("Charge"));
    t.card = r->money(QStringLiteral("CardNet"));
    return t;
}

QStringList ReportStore::salesCards(const SalesFilter& filter) {
    return distinctUpper(m_db, QStringLiteral("CreditCard"), filter);
}

QStringList ReportStore::salesUsers(const SalesFilter& filter) {
    return distinctUpper(m_db, QStringLiteral("BillSettledBy"), filter);
}

SalesDay ReportStore::salesDay(const SalesFilter& filter, const QDate& day) {
    SalesFilter f = filter;
    // The day becomes one business day, 06:00 to 06:00.
    f.period = ReportPeriod::ofDays(day, day);
    // Void bills are counted apart: they are in no other column.
    const Where w = salesWhere(f, true);
    // With no Void test in the WHERE, each sum chooses its bills: the first seven take non-void
    // bills, Voided the void ones. The nine leading values match the nine CASE marks, the empty
    // string being the CreditCard test, so CardNet is non-void bills with any card name and
    // otherNet the rest of Net.
    const auto r = m_db.queryOne(
        QStringLiteral(
            "SELECT COALESCE(SUM(CASE WHEN Void = ? THEN ItemDiscB ELSE 0 END), 0) AS ItemDisc, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN BillDisc ELSE 0 END), 0) AS BillDisc, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN ItemsPaymentB ELSE 0 END), 0) AS Items, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN ServCharge ELSE 0 END), 0) AS Charge, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN SalesTax + GovTax ELSE 0 END), 0) AS Taxes, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN NetPayment ELSE 0 END), 0) AS Net, "
            "COALESCE(SUM(CASE WHEN Void = ? AND CreditCard <> ? THEN NetPayment ELSE 0 END), 0) AS CardNet, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN NetPayment ELSE 0 END), 0) AS Voided "
            "FROM BillA WHERE %1")
            .arg(w.sql),
        QVariantList{false, false, false, false, false, false, false, QString(), true} + w.params);
    SalesDay d;
    d.itemDiscounts = r->money(QStringLiteral("ItemDisc"));
    d.billDiscounts = r->money(QStringLiteral("BillDisc"));
    d.items = r->money(QStringLiteral("Items"));
    d.serviceCharge = r->money(QStringLiteral("Charge"));
    d.taxes = r->money(QStringLiteral("Taxes"));
    d.net = r->money(QStringLiteral("Net"));
    d.cardNet = r->money(QStringLiteral("CardNet"));
    d.otherNet = d.net - d.cardNet;
    d.voided = r->money(QStringLiteral("Voided"));
    // Guests are kept as text: counted per distinct value, so that text that is no number counts as none.
    const Where nv = salesWhere(f);
    for (const Row& g : m_db.query(
             QStringLiteral("SELECT Sec5, COUNT(*) AS Bills FROM BillA WHERE %1 GROUP BY Sec5").arg(nv.sql),
             nv.params)) {
        bool ok = false;
        const qint64 guests = g.text(QStringLiteral("Sec5")).trimmed().toLongLong(&ok);
        if (ok && guests > 0)
            d.guests += guests * g.integer(QStringLiteral("Bills"));
    }
    return d;
}

Rows ReportStore::salesRows(const SalesFilter& filter, SalesOrder order) {
    const Where w = salesWhere(filter);
    // The order text goes straight into the SQL from orderClause; only the filter's values are
    // bound.
    return m_db.query(
        QStringLiteral("SELECT * FROM BillA, Report WHERE %1 ORDER BY %2").arg(w.sql, orderClause(order)),
        w.params);
}

// The array holds, in order: net of all settled bills in the period, void ones included; void net;
// items of non-void bills; cash net; card net; and positive bill discounts, left as a default
// Money when withBillDiscounts is false. The leading values pair with the CASE tests, then Pend
// and the period's ends feed the WHERE.
std::array<Money, 6> ReportStore::itemSalesHeader(const ReportPeriod& period, bool withBillDiscounts) {
    const auto r = m_db.queryOne(
        QStringLiteral(
            "SELECT COALESCE(SUM(NetPayment), 0) AS Net, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN NetPayment ELSE 0 END), 0) AS Voided, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN ItemsPaymentB ELSE 0 END), 0) AS Items, "
            "COALESCE(SUM(CASE WHEN Void = ? AND PayMode = ? THEN NetPayment ELSE 0 END), 0) AS CashNet, "
            "COALESCE(SUM(CASE WHEN Void = ? AND PayMode = ? THEN NetPayment ELSE 0 END), 0) AS CardNet, "
            "COALESCE(SUM(CASE WHEN BillDisc > 0 THEN BillDisc ELSE 0 END), 0) AS Disc "
            "FROM BillA WHERE PayMode <> ? AND BillDate >= ? AND BillDate < ?"),
        {true, false, false, Cash, false, Card, Pending, period.from, period.to});
    return {
        r->money(QStringLiteral("Net")),     r->money(QStringLiteral("Voided")),
        r->money(QStringLiteral("Items")),   r->money(QStringLiteral("CashNet")),
        r->money(QStringLiteral("CardNet")), withBillDiscounts ? r->money(QStringLiteral("Disc")) : Money()};
}

// Cur7, Cur1 and Cur14 are quantity, gross and margin as the item rows fill them; each order ties
// on the name in Str1. Name, and any other value, sorts by name alone.
Rows ReportStore::itemSalesRows(ItemSort sort) {
    switch (sort) {
    case ItemSort::Quantity:
        return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY Cur7 DESC, Str1 ASC"));
    case ItemSort::Value:
        return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY Cur1 DESC, Str1 ASC"));
    case ItemSort::Margin:
        return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY Cur14 DESC, Str1 ASC"));
    case ItemSort::Name:
        break;
    }
    return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY Str1 ASC"));
}

Rows ReportStore::invoiceRows(const InvoiceQuery& q, bool withReport) {
    QString where;
    QVariantList params;
    // All, General and Vip take non-void bills paid in cash or by card, General and Vip then split
    // on the VIP flag; Void takes void bills of every mode; Pending takes open non-void bills.
    switch (q.kind) {
    case InvoiceKind::All:
    case InvoiceKind::General:
    case InvoiceKind::Vip:
        where = QStringLiteral("PayMode IN (?, ?) AND Void = ?");
        params << Card << Cash << false;
        if (q.kind != InvoiceKind::All) {
            where += QStringLiteral(" AND VIP = ?");
            params << (q.kind == InvoiceKind::Vip);
        }
        break;
    case InvoiceKind::Cash:
    case InvoiceKind::Card:
        where = QStringLiteral("PayMode = ? AND Void = ?");
        params << (q.kind == InvoiceKind::Cash ? Cash : Card) << false;
        break;
    case InvoiceKind::Void:
        where = QStringLiteral("Void = ?");
        params << true;
        break;
    case InvoiceKind::Pending:
        where = QStringLiteral("PayMode = ? AND Void = ?");
        params << Pending << false;
        break;
    }
    // Open bills have no settlement time yet: they are found by when they were opened.
    const QString date =
        q.kind == InvoiceKind::Pending ? QStringLiteral("InDate") : QStringLiteral("BillDate");
    where += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(date);
    params << q.period.from << q.period.to;
    QString order;
    switch (q.order) {
    case InvoiceOrder::Date:
        order = date + QStringLiteral(" DESC, BillABillA ASC");
        break;
    case InvoiceOrder::Number:
        order = QStringLiteral("BillABillA ASC");
        break;
    case InvoiceOrder::ItemsTotal:
        order = QStringLiteral("ItemsPaymentB DESC, BillABillA ASC");
        break;
    case InvoiceOrder::InvoiceTotal:
        order = QStringLiteral("NetPayment DESC, BillABillA ASC");
        break;
    }
    // withReport adds Report to the FROM, giving a cross join that puts the header's columns on
    // every bill row.
    return m_db.query(QStringLiteral("SELECT * FROM %1BillA WHERE %2 ORDER BY %3")
                          .arg(withReport ? QStringLiteral("Report, ") : QString(), where, order),
                      params);
}

InvoiceDetail ReportStore::invoiceDetail(const QString& number) {
    InvoiceDetail d;
    // The head and the void record come back empty when no row matches; lines sort by item number,
    // then order time.
    d.bill = m_db.queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {number});
    d.lines = m_db.query(
        QStringLiteral("SELECT * FROM BillB WHERE BillBBillA = ? ORDER BY BillNoItem, OrderDate"), {number});
    d.voidRecord = m_db.queryOne(QStringLiteral("SELECT * FROM VoidBill WHERE VoidBillA = ?"), {number});
    return d;
}

std::array<Money, 5> ReportStore::invoiceHeader(const ReportPeriod& period) {
    // Net covers every settled bill, void included; items, taxes and charge cover non-void bills,
    // taxes and charge only where the bill carries them. Values pair with the CASE marks in order,
    // then Pend and the period.
    const auto r = m_db.queryOne(
        QStringLiteral(
            "SELECT COALESCE(SUM(NetPayment), 0) AS Net, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN NetPayment ELSE 0 END), 0) AS Voided, "
            "COALESCE(SUM(CASE WHEN Void = ? THEN ItemsPaymentB ELSE 0 END), 0) AS Items, "
            "COALESCE(SUM(CASE WHEN Void = ? AND TaxOnBill = ? THEN SalesTax + GovTax ELSE 0 END), 0) "
            "AS Taxes, "
            "COALESCE(SUM(CASE WHEN Void = ? AND ServChargeOnBill = ? THEN ServCharge ELSE 0 END), 0) "
            "AS Charge FROM BillA WHERE PayMode <> ? AND BillDate >= ? AND BillDate < ?"),
        {true, false, false, true, false, true, Pending, period.from, period.to});
    return {r->money(QStringLiteral("Net")), r->money(QStringLiteral("Voided")),
            r->money(QStringLiteral("Items")), r->money(QStringLiteral("Taxes")),
            r->money(QStringLiteral("Charge"))};
}

TaxDay ReportStore::taxDay(const QDateTime& from, const QDateTime& to) {
    // Only non-void, settled bills whose NetPayment differs from a default Money. The three
    // leading trues serve the CASE tests; items and bill discount are summed over every bill that
    // passes the WHERE.
    const auto r = m_db.queryOne(
        QStringLiteral(
            "SELECT COALESCE(SUM(ItemsPaymentB), 0) AS Items, COALESCE(SUM(BillDisc), 0) AS Disc, "
            "COALESCE(SUM(CASE WHEN TaxOnBill = ? THEN SalesTax ELSE 0 END), 0) AS SalesTax, "
            "COALESCE(SUM(CASE WHEN TaxOnBill = ? THEN GovTax ELSE 0 END), 0) AS GovTax, "
            "COALESCE(SUM(CASE WHEN ServChargeOnBill = ? THEN ServCharge ELSE 0 END), 0) AS Charge, "
            "COALESCE(SUM(NetPayment), 0) AS Net FROM BillA "
            "WHERE Void = ? AND NetPayment <> ? AND PayMode <> ? AND BillDate >= ? AND BillDate < ?"),
        {true, true, true, false, QVariant::fromValue(Money()), Pending, from, to});
    TaxDay d;
    d.items = r->money(QStringLiteral("Items"));
    d.billDiscount = r->money(QStringLiteral("Disc"));
    d.salesTax = r->money(QStringLiteral("SalesTax"));
    d.govTax = r->money(QStringLiteral("GovTax"));
    d.serviceCharge = r->money(QStringLiteral("Charge"));
    d.net = r->money(QStringLiteral("Net"));
    return d;
}

// LIMIT 1 makes this an existence test. With anyBill false the bill must also carry a tax or a
// service charge.
bool ReportStore::taxBillsExist(const QDateTime& from, const QDateTime& to, bool anyBill) {
    QString sql =
        QStringLiteral("SELECT BillABillA FROM BillA WHERE Void = ? AND NetPayment > ? AND PayMode <> ? "
                       "AND BillDate >= ? AND BillDate < ?");
    QVariantList params{false, QVariant::fromValue(Money()), Pending, from, to};
    if (!anyBill) {
        sql += QStringLiteral(" AND (TaxOnBill = ? OR ServChargeOnBill = ?)");
        params << true << true;
    }
    return m_db.queryOne(sql + QStringLiteral(" LIMIT 1"), params).has_value();
}

Money ReportStore::chargeTotal(const QString& column, const QDateTime& from, const QDateTime& to) {
    // The name is matched without case against fixed names, and only those names reach the SQL:
    // "govtax" picks GovTax, any name other than ServCharge or GovTax picks SalesTax. Service
    // charge is counted where ServChargeOnBill is set, both taxes where TaxOnBill is.
    const bool charge = column.compare(QLatin1String("ServCharge"), Qt::CaseInsensitive) == 0;
    const QString sum = charge ? QStringLiteral("ServCharge")
                        : column.compare(QLatin1String("GovTax"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("GovTax")
                            : QStringLiteral("SalesTax");
    const QString onBill = charge ? QStringLiteral("ServChargeOnBill") : QStringLiteral("TaxOnBill");
    const auto r =
        m_db.queryOne(QStringLiteral("SELECT COALESCE(SUM(%1), 0) AS Total FROM BillA WHERE %2 = ? AND "
                                     "Void = ? AND PayMode <> ? AND BillDate >= ? AND BillDate < ?")
                          .arg(sum, onBill),
                      {true, false, Pending, from, to});
    return r->money(QStringLiteral("Total"));
}

void ReportStore::insertReport(const ReportRow& row) {
    // Invalid dates are written as EmptyDate() rather than left invalid. The statement has twelve
    // marks, five fields then Val1 to Val7, so the values of row.val fill the last seven in order,
    // as doubles.
    QVariantList p{row.item, row.string2, row.string3, row.from.isValid() ? row.from : EmptyDate(),
                   row.to.isValid() ? row.to : EmptyDate()};
    for (const Money& v : row.val)
        p << v.toDouble();
    m_db.exec(
        QStringLiteral("INSERT INTO Report (RItem, String2, String3, FromDate, ToDate, Val1, Val2, Val3, "
                       "Val4, Val5, Val6, Val7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        p);
}

void ReportStore::insertReportB(const ReportBRow& row) {
    // Columns and marks are built together so names and values stay paired: Str1 to Str6, Cur1 to
    // Cur14 and Int1, 21 in all. Unlike insertReport, the currency values are bound as Money
    // variants.
    QStringList columns;
    QVariantList p;
    for (int i = 0; i < 6; ++i) {
        columns << QStringLiteral("Str%1").arg(i + 1);
        p << row.str[i];
    }
    for (int i = 0; i < 14; ++i) {
        columns << QStringLiteral("Cur%1").arg(i + 1);
        p << QVariant::fromValue(row.cur[i]);
    }
    columns << QStringLiteral("Int1");
    p << row.int1;
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    m_db.exec(QStringLiteral("INSERT INTO ReportB (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
              p);
}

Rows ReportStore::dailySummaryRows() {
    // Str2 holds the day as yyyy-MM-dd: days sort by date across months and years.
    return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB ORDER BY Str2 ASC"));
}

Rows ReportStore::taxReportRows() {
    // A cross join of four tables: each ReportB row comes back once for every combination of rows
    // in Report, Taxes and Utility.
    return m_db.query(QStringLiteral("SELECT * FROM Report, ReportB, Taxes, Utility ORDER BY FromDate ASC"));
}

} // namespace vantorel
