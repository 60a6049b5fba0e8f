#pragma once

#include "data/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vantorel {

class Database;

namespace ReprintText {
inline const QString Caption = QStringLiteral("  Reprint Invoice");
inline const QString NoAcknowledgement =
    QStringLiteral("As this is a reprint, there will be no acknowledgement of payment!    ");
inline QString LoadAllQuestion(int count) {
    return QStringLiteral("Are you certain that you want to load all (") + QString::number(count) +
           QStringLiteral(") bills?\nThis may take some time...");
}
inline QString CardDigitsKept(const QString& first, const QString& last) {
    return QStringLiteral("Only the first six and the last four digits of a card number are kept.\n\nThe "
                          "invoices are searched for a card number beginning with ") +
           first + QStringLiteral(" and ending with ") + last + QStringLiteral(".   ");
}
} // namespace ReprintText

// What the reprint screen searches by ("any part" of it).
enum class ReprintSearch { None, InvoiceNumber, CustomerName, InvoiceAmount, CardNumber };

struct ReprintFilter {
    std::optional<std::pair<QDate, QDate>> days; // first and last business day; none: every day
    ReprintSearch by = ReprintSearch::None;
    QString text;
};

// A card number as the search uses it. Bills keep only the first six and last four digits of a card, so a
// longer typed number is searched by those (shortened) and the user is told.
struct CardSearch {
    QString pattern; // for LIKE
    bool shortened = false;
    QString first, last;
};
CardSearch CardSearchPattern(const QString& typed);

// Whether the filter loads every bill there is (the user is asked first).
bool LoadsAllBills(const ReprintFilter& filter);
int CountReprintableInvoices(Database& db);

struct ReprintableInvoice {
    QString number;
    QDateTime date;
    Money amount;
    QString name; // customer account, else alias
    QString card; // company and stored number
};
// Settled invoices that are not void, newest number first.
std::vector<ReprintableInvoice> LoadReprintableInvoices(Database& db, const ReprintFilter& filter);

struct ReprintLine {
    QString item;
    Money price;
    double quantity = 0;
    Money amount;       // SumItem
    Money itemDiscount; // SumItem - ItemsPayment
    Money total;        // ItemsPayment
};
std::vector<ReprintLine> LoadReprintLines(Database& db, const QString& bill);

} // namespace vantorel
