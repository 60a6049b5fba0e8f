/*
 * Gives the report tests two ways to write rows. AddBill writes a whole BillA header from a
 * BillSpec with fixed column binding. InsertRow writes any schema table from a map of column names
 * to text, converting each value to its column's type. Amount turns text into Money for fixtures
 * and expected values alike.
 */
#pragma once

#include "data/Database.h"
#include "data/Money.h"
#include "data/Schema.h"
#include "data/SqlNames.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vantorel::test {

inline Money Amount(const char* text) {
    // The parse result is dereferenced, so only well-formed amount text may be passed.
    return *Money::parse(QString::fromLatin1(text));
}

// One bill header as the reports read it.
struct BillSpec {
    // Defaults describe a cash bill for two guests with no discounts, taxes or charges, so a test
    // sets only what it checks.
    QString number{};
    QDateTime settled{};
    QString payMode = QStringLiteral("Cash");
    Money net{};
    Money items{}; // ItemsPaymentB; the net when left 0
    bool isVoid = false;
    QString card{};
    QString settledBy = QStringLiteral("Maria");
    // Written to the Sec5 column.
    QString guests = QStringLiteral("2");
    Money itemDisc{}, billDisc{}, salesTax{}, govTax{}, serviceCharge{};
    bool taxOnBill = false;
    bool chargeOnBill = false;
    bool vip = false;
};

inline void AddBill(Database& db, const BillSpec& b) {
    // The bill is taken to have opened one hour before it settled, and ItemsPaymentB falls back to
    // the net while items is zero; values are bound in the statement's column order.
    db.exec(
        QStringLiteral(
            "INSERT INTO BillA (BillABillA, InDate, BillDate, PayMode, NetPayment, ItemsPaymentB, Void, "
            "CreditCard, BillSettledBy, Sec5, ItemDiscB, BillDisc, SalesTax, GovTax, ServCharge, TaxOnBill, "
            "ServChargeOnBill, VIP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {b.number, b.settled.addSecs(-3600), b.settled, b.payMode, QVariant::fromValue(b.net),
         QVariant::fromValue(b.items.isZero() ? b.net : b.items), b.isVoid, b.card, b.settledBy, b.guests,
         QVariant::fromValue(b.itemDisc), QVariant::fromValue(b.billDisc), QVariant::fromValue(b.salesTax),
         QVariant::fromValue(b.govTax), QVariant::fromValue(b.serviceCharge), b.taxOnBill, b.chargeOnBill,
         b.vip});
}

// A row given as column name and value (amounts as text, date-times as "yyyy-MM-dd hh:mm"), typed by the
// schema, so that fixtures read as the table does.
inline void InsertRow(Database& db, const QString& table, const QVariantMap& values) {
    // Finds the schema table by name, ignoring case; the table passed must be one of SchemaTables.
    const TableDef* def = nullptr;
    for (const TableDef& t : SchemaTables())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            def = &t;
    QStringList names, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Keys not found among the table's columns are bound as text.
        ColumnType type = ColumnType::Text;
        for (const ColumnDef& c : def->columns)
            if (c.name.compare(it.key(), Qt::CaseInsensitive) == 0)
                type = c.type;
        // Names, placeholders and parameters grow in the same pass, so each value lines up with
        // its column; a QVariantMap gives its keys in sorted order.
        names << SqlName(it.key());
        marks << QStringLiteral("?");
        switch (type) {
        case ColumnType::Money:
            // Amount text must parse, because the result is dereferenced.
            params << QVariant::fromValue(*Money::parse(it.value().toString()));
            break;
        case ColumnType::DateTime:
            // Text must follow exactly this format; anything else gives an invalid QDateTime.
            params << QDateTime::fromString(it.value().toString(), QStringLiteral("yyyy-MM-dd hh:mm"));
            break;
        case ColumnType::Boolean:
            params << it.value().toBool();
            break;
        case ColumnType::Number:
            params << it.value().toDouble();
            break;
        case ColumnType::Integer:
        case ColumnType::AutoNumber:
            params << it.value().toLongLong();
            break;
        case ColumnType::Text:
            params << it.value().toString();
            break;
        }
    }
    // Only names reach the statement text, through SqlName; every value is bound as a parameter.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(SqlName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            params);
}

} // namespace vantorel::test
