/*
 * Builds the reprint screen's search. LoadReprintableInvoices adds conditions and their parameters
 * to one query in step, by business days and by invoice number, name or card number; an amount
 * search instead filters the loaded rows in memory. LoadReprintLines then reads a chosen bill's
 * lines.
 */
#include "billing/Reprint.h"

#include "data/BusinessDay.h"
#include "data/Database.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

// Keeps only characters Qt classes as digits, dropping spaces, dashes and other separators.
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// Stored card numbers keep six and four digits: ten in all.
constexpr int StoredCardDigits = 10;

} // namespace

CardSearch CardSearchPattern(const QString& typed) {
    CardSearch s;
    const QString digits = digitsOf(typed);
    // A number longer than the stored digits cannot match whole, so its first six and last four
    // digits are searched: "4111 1111 1111 1111" gives "411111%1111" with shortened set, while
    // "1234" gives "%1234%".
    if (digits.size() > StoredCardDigits) {
        s.shortened = true;
        s.first = digits.left(6);
        s.last = digits.right(4);
        s.pattern = s.first + QLatin1Char('%') + s.last;
    } else {
        s.pattern = QLatin1Char('%') + digits + QLatin1Char('%');
    }
    return s;
}

bool LoadsAllBills(const ReprintFilter& filter) {
    // No day range, together with no search field or a blank text, means the whole table would
    // load.
    return !filter.days && (filter.by == ReprintSearch::None || filter.text.trimmed().isEmpty());
}

int CountReprintableInvoices(Database& db) {
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM BillA WHERE (PayMode = ? OR PayMode = ?) AND Void = ?"),
                {QStringLiteral("Cash"), QStringLiteral("Card"), false})
        .toInt();
}

std::vector<ReprintableInvoice> LoadReprintableInvoices(Database& db, const ReprintFilter& filter) {
    QString sql =
        QStringLiteral("SELECT BillABillA, BillDate, NetPayment, StackerBill, CustomerName, "
                       "CreditCard, CreditNo FROM BillA WHERE (PayMode = ? OR PayMode = ?) AND Void = ?");
    QVariantList params{QStringLiteral("Cash"), QStringLiteral("Card"), false};
    // Each day is taken at noon to find its business day bounds; the start bound is inclusive and
    // the end bound exclusive.
    if (filter.days) {
        sql += QStringLiteral(" AND BillDate >= ? AND BillDate < ?");
        params << BusinessDayStartAt(QDateTime(filter.days->first, QTime(12, 0)))
               << BusinessDayEndAt(QDateTime(filter.days->second, QTime(12, 0)));
    }
    const QString text = filter.text.trimmed();
    QString amountPart;
    // Each case appends its placeholders and values in the same order, because parameters are
    // bound by position.
    if (!text.isEmpty()) {
        switch (filter.by) {
        case ReprintSearch::InvoiceNumber:
            sql += QStringLiteral(" AND BillABillA LIKE ?");
            // Only the digits of the typed text are searched, so "INV-0042" searches "%0042%".
            params << QLatin1Char('%') + digitsOf(text) + QLatin1Char('%');
            break;
        case ReprintSearch::CustomerName:
            sql += QStringLiteral(" AND (StackerBill LIKE ? OR CustomerName LIKE ?)");
            params << QLatin1Char('%') + text + QLatin1Char('%')
                   << QLatin1Char('%') + text + QLatin1Char('%');
            break;
        case ReprintSearch::CardNumber:
            sql += QStringLiteral(" AND CreditNo LIKE ?");
            params << CardSearchPattern(text).pattern;
            break;
        case ReprintSearch::InvoiceAmount:
            // The amount is not part of the SQL: commas are removed, and each row's amount written
            // with two decimals must contain the text, so "1,250" keeps both 1250.00 and 11250.00.
            amountPart = QString(text).remove(QLatin1Char(','));
            break;
        case ReprintSearch::None:
            break;
        }
    }
    sql += QStringLiteral(" ORDER BY BillABillA DESC");
    std::vector<ReprintableInvoice> out;
    for (const Row& r : db.query(sql, params)) {
        ReprintableInvoice i;
        i.number = r.text(QStringLiteral("BillABillA"));
        i.date = r.dateTime(QStringLiteral("BillDate"));
        i.amount = r.money(QStringLiteral("NetPayment"));
        if (!amountPart.isEmpty() && !i.amount.toPlainString(2).contains(amountPart))
            continue;
        const QString account = r.text(QStringLiteral("StackerBill")).trimmed();
        // The customer account is shown when set, otherwise the alias in CustomerName.
        i.name = account.isEmpty() ? r.text(QStringLiteral("CustomerName")) : account;
        // Trimming the joined text avoids a stray space when the company or the number is missing.
        i.card = (r.text(QStringLiteral("CreditCard")).trimmed() + QLatin1Char(' ') +
                  r.text(QStringLiteral("CreditNo")).trimmed())
                     .trimmed();
        out.push_back(i);
    }
    return out;
}

std::vector<ReprintLine> LoadReprintLines(Database& db, const QString& bill) {
    std::vector<ReprintLine> out;
    for (const Row& r : db.query(
             QStringLiteral("SELECT %1 AS ItemName, SalesPrice, Quantity, SumItem, ItemsPayment FROM BillB "
                            "WHERE BillBBillA = ? ORDER BY BillNoItem")
                 .arg(SqlName(QStringLiteral("Item"))),
             {bill})) {
        ReprintLine l;
        l.item = r.text(QStringLiteral("ItemName"));
        l.price = r.money(QStringLiteral("SalesPrice"));
        l.quantity = r.number(QStringLiteral("Quantity"));
        l.amount = r.money(QStringLiteral("SumItem"));
        l.total = r.money(QStringLiteral("ItemsPayment"));
        // The item discount is derived from the two sums, e.g. SumItem 20.00 and ItemsPayment
        // 18.00 give 2.00.
        l.itemDiscount = l.amount - l.total;
        out.push_back(l);
    }
    return out;
}

} // namespace vantorel
