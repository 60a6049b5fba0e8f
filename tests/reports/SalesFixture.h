#pragma once

#include "data/Database.h"
#include "data/Money.h"

#include <QDateTime>
#include <QString>

namespace vantorel::test {

inline Money Amount(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// One bill header as the reports read it.
struct BillSpec {
    QString number{};
    QDateTime settled{};
    QString payMode = QStringLiteral("Cash");
    Money net{};
    Money items{}; // ItemsPaymentB; the net when left 0
    bool isVoid = false;
    QString card{};
    QString settledBy = QStringLiteral("Maria");
    QString guests = QStringLiteral("2");
    Money itemDisc{}, billDisc{}, salesTax{}, govTax{}, serviceCharge{};
    bool taxOnBill = false;
    bool chargeOnBill = false;
    bool vip = false;
};

inline void AddBill(Database& db, const BillSpec& b) {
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

} // namespace vantorel::test
