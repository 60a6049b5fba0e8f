#pragma once

#include "data/Money.h"
#include "data/Row.h"
#include "reports/InvoiceList.h"
#include "reports/ItemSales.h"
#include "reports/SalesFilter.h"

#include <array>

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace vantorel {

class Database;

// Figures of the bills a sales filter selects.
struct SalesTotals {
    int bills = 0;
    Money net;           // NetPayment
    Money voided;        // NetPayment of void bills among them
    Money items;         // ItemsPaymentB of the non-void ones
    Money taxes;         // SalesTax + GovTax of bills with the tax on the bill
    Money serviceCharge; // ServCharge of bills with the charge on the bill
    Money card;          // NetPayment of card bills
};

// One business day of the daily summary.
struct SalesDay {
    Money itemDiscounts, billDiscounts, items, serviceCharge, taxes, net, cardNet, otherNet, voided;
    qint64 guests = 0;
};

// One day of the tax report.
struct TaxDay {
    Money items, billDiscount, salesTax, govTax, serviceCharge, net;
};

// The SQL of the reports: what they read from the bill tables and what they write into the scratch tables
// (Report, ReportB, ReportC). The scratch tables are private to this workstation's connection on a server
// and are filled and emptied inside one transaction, so that no other workstation ever sees their rows.
class ReportStore {
public:
    explicit ReportStore(Database& db) : m_db(db) {}

    void clearScratch();
    int scratchRowCount();

    // First and last opening time of any bill; nothing when there is no bill.
    std::optional<std::pair<QDateTime, QDateTime>> businessSpan();
    // The settlement time of the newest settled bill.
    std::optional<QDateTime> lastBillDate();

    // NetPayment of the cash and card bills settled in the window, void ones left out.
    Money paidSales(const QDateTime& from, const QDateTime& to);
    // Bills settled in the window.
    int billCount(const QDateTime& from, const QDateTime& to);

    // Sales performance.
    SalesTotals salesTotals(const SalesFilter& filter);
    // Distinct card names and settling users of the selection, in capitals, sorted.
    QStringList salesCards(const SalesFilter& filter);
    QStringList salesUsers(const SalesFilter& filter);
    SalesDay salesDay(const SalesFilter& filter, const QDate& day);
    // The selected bills, each joined with the one Report row, in the order chosen.
    Rows salesRows(const SalesFilter& filter, SalesOrder order);

    // Sales by item: the bills settled in the period (Val1 net, Val2 void, Val3 items of non-void bills, Val4
    // cash, Val5 card, Val6 bill discounts when a summary asks for them), and the written rows in order.
    std::array<Money, 6> itemSalesHeader(const ReportPeriod& period, bool withBillDiscounts);
    Rows itemSalesRows(ItemSort sort);

    // Invoices: the bills of a kind, with the Report row in front when asked; one bill in full; the figures
    // of the bills settled in a period (net, void, items, taxes, charge).
    Rows invoiceRows(const InvoiceQuery& query, bool withReport);
    InvoiceDetail invoiceDetail(const QString& number);
    std::array<Money, 5> invoiceHeader(const ReportPeriod& period);

    // Tax and service charge: the settled, non-void bills with a payment in the window.
    TaxDay taxDay(const QDateTime& from, const QDateTime& to);
    // Whether a settled, non-void bill with a positive payment lies in the window; unless any bill will do,
    // one with tax or charge on the bill.
    bool taxBillsExist(const QDateTime& from, const QDateTime& to, bool anyBill = false);
    // The sum shown for one charge over the period: "SalesTax", "GovTax" or "ServCharge".
    Money chargeTotal(const QString& column, const QDateTime& from, const QDateTime& to);

    // Scratch rows.
    struct ReportRow {
        QString item;
        QString string2, string3;
        QDateTime from, to;
        Money val[7];
    };
    void insertReport(const ReportRow& row);
    struct ReportBRow {
        QString str[6];
        Money cur[14];
        qint64 int1 = 0;
    };
    void insertReportB(const ReportBRow& row);
    // The header row crossed with the day rows of the daily summary, in the order of the days.
    Rows dailySummaryRows();
    // The day rows of the tax report crossed with its header, the taxes and the settings row.
    Rows taxReportRows();

private:
    Database& m_db;
};

} // namespace vantorel
