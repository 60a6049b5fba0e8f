/*
 * Produces the invoice list's texts, page estimate and rows. InvoiceRows and InvoiceDetailOf hand
 * straight to ReportStore. InvoiceReportRows first writes a Report header row with the heading,
 * the period and five totals from the store, all inside FillAndRead with the heading as the event.
 * It then returns the store's invoice rows.
 */
#include "reports/InvoiceList.h"

#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

#include <QLocale>

namespace vantorel {

namespace {

constexpr int RowsPerPage = 53;
constexpr int AskAbovePages = 10;

} // namespace

QString InvoiceKindText(InvoiceKind kind) {
    switch (kind) {
    case InvoiceKind::All:
        return QStringLiteral("All invoices");
    case InvoiceKind::General:
        return QStringLiteral("General invoices");
    case InvoiceKind::Vip:
        return QStringLiteral("VIP accounts");
    case InvoiceKind::Cash:
        return QStringLiteral("Cash payment");
    case InvoiceKind::Card:
        return QStringLiteral("Credit Card");
    case InvoiceKind::Void:
        return QStringLiteral("Void invoices");
    case InvoiceKind::Pending:
        return QStringLiteral("Pending sales");
    }
    // This is reached only for a value outside the enum's listed cases.
    return QString();
}

QString InvoiceOrderText(InvoiceOrder order) {
    switch (order) {
    case InvoiceOrder::Date:
        return QStringLiteral(", sorted by date");
    case InvoiceOrder::Number:
        return QStringLiteral(", sorted by invoice number");
    case InvoiceOrder::ItemsTotal:
        return QStringLiteral(", sorted by total of items on bill");
    case InvoiceOrder::InvoiceTotal:
        return QStringLiteral(", sorted by invoice total");
    }
    return QString();
}

QString InvoiceHeading(const InvoiceQuery& q) {
    // Month names are in English whatever the system locale. The end date is the last day plus
    // one, because the text states that the period runs to 6:00 AM of the following morning.
    const QLocale english(QLocale::English);
    const QString f = QStringLiteral("dd MMMM yyyy");
    return InvoiceKindText(q.kind) + InvoiceOrderText(q.order) + QStringLiteral(", from 6:00 AM on ") +
           english.toString(q.period.firstDay(), f) + QStringLiteral(" to 6:00 AM on ") +
           english.toString(q.period.lastDay().addDays(1), f);
}

Rows InvoiceRows(Database& db, const InvoiceQuery& q) {
    return ReportStore(db).invoiceRows(q, false);
}

InvoiceDetail InvoiceDetailOf(Database& db, const QString& number) {
    return ReportStore(db).invoiceDetail(number);
}

int InvoicePages(int rows) {
    // Integer division drops a partial page: 52 rows give 0 pages and 106 give 2.
    return rows / RowsPerPage;
}

bool InvoicePagesWorthAsking(int rows) {
    // Asks only above 10 whole pages, that is from 583 rows (11 × 53) upwards; 582 rows give 10
    // pages and no question.
    return InvoicePages(rows) > AskAbovePages;
}

QString InvoicePagesQuestion(int rows) {
    return QStringLiteral("The report will consist of ~ %1 pages.     \r\rAre you ready to proceed?")
        .arg(InvoicePages(rows));
}

Rows InvoiceReportRows(Database& db, const ProgramState& state, const Clock& clock, const InvoiceQuery& q) {
    const QString heading = InvoiceHeading(q);
    return FillAndRead(db, state, clock, ReportText::EventPrefix + heading, [&](ReportStore& store) {
        const auto v = store.invoiceHeader(q.period);
        ReportStore::ReportRow h;
        h.item = heading;
        h.from = q.period.from;
        h.to = q.period.to;
        // The first five header totals go into Val1 to Val5.
        for (int i = 0; i < 5; ++i)
            h.val[i] = v[static_cast<size_t>(i)];
        store.insertReport(h);
        return store.invoiceRows(q, true);
    });
}

} // namespace vantorel
