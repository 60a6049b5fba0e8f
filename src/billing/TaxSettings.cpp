/*
 * Loads and saves the billing settings: taxes, card companies, bill rounding and the price list.
 * Each save runs in a UnitOfWork. SaveTaxSettings and SaveCardSettings log an event and copy the
 * new values into state.settings only after the commit. So a save that throws leaves those copies
 * as they were.
 */
#include "billing/TaxSettings.h"

#include "billing/BillAmounts.h"
#include "billing/BillingEventTexts.h"
#include "data/CardCompanyDefaults.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

namespace vantorel {

TaxSettings LoadTaxSettings(Database& db) {
    TaxSettings t;
    const auto row = db.queryOne(QStringLiteral("SELECT * FROM Taxes"));
    // Without a Taxes row every field keeps its default.
    if (!row)
        return t;
    t.salesTax = row->money(QStringLiteral("TSalesTax"));
    t.govTax = row->money(QStringLiteral("TGovTax"));
    t.serviceCharge = row->money(QStringLiteral("TServCharge"));
    t.taxOnBill = row->boolean(QStringLiteral("TTaxOnBill"));
    t.serviceChargeOnBill = row->boolean(QStringLiteral("TSCOnBill"));
    return t;
}

void ApplyTaxSettingsAtStart(const TaxSettings& t, SettingsCopies& c) {
    c.taxOnBillOn = t.taxOnBill;
    c.serviceChargeOnBillOn = t.serviceChargeOnBill;
    // At start a rate whose bill flag is off is kept as 0. SaveTaxSettings instead copies the
    // rates as given, whatever the flags.
    c.salesTaxRate = t.taxOnBill ? t.salesTax : Money();
    c.govTaxRate = t.taxOnBill ? t.govTax : Money();
    c.serviceChargeRate = t.serviceChargeOnBill ? t.serviceCharge : Money();
}

void SaveTaxSettings(Database& db, ProgramState& state, const Clock& clock, const TaxSettings& t) {
    UnitOfWork work(db);
    const QVariantList values{QVariant::fromValue(t.salesTax), QVariant::fromValue(t.govTax),
                              QVariant::fromValue(t.serviceCharge), t.taxOnBill, t.serviceChargeOnBill};
    // Update first, and insert only when no row was changed, which keeps a single Taxes row.
    if (db.exec(
            QStringLiteral("UPDATE Taxes SET TSalesTax = ?, TGovTax = ?, TServCharge = ?, TTaxOnBill = ?, "
                           "TSCOnBill = ?"),
            values) == 0)
        db.exec(QStringLiteral(
                    "INSERT INTO Taxes (TSalesTax, TGovTax, TServCharge, TTaxOnBill, TSCOnBill) VALUES "
                    "(?, ?, ?, ?, ?)"),
                values);
    RecordEvent(db, state, clock, EventText::TaxesSaved());
    work.commit();
    SettingsCopies& c = state.settings;
    c.taxOnBillOn = t.taxOnBill;
    c.serviceChargeOnBillOn = t.serviceChargeOnBill;
    c.salesTaxRate = t.salesTax;
    c.govTaxRate = t.govTax;
    c.serviceChargeRate = t.serviceCharge;
}

std::optional<Money> ParsePercentField(const QString& typed) {
    const QString text = typed.trimmed();
    // Empty or a lone "." counts as 0 rather than as an error.
    if (text.isEmpty() || text == QLatin1String("."))
        return Money();
    int dots = 0;
    // Only digits and at most one dot pass, so signs, commas and exponents are refused.
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            ++dots;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    if (dots > 1)
        return std::nullopt;
    return Money::parse(text);
}

std::vector<CardCompany> DefaultCardCompanies() {
    std::vector<CardCompany> companies;
    // Each default company starts unused, its charge taken from the default cents.
    for (const CardCompanyDefault& d : CardCompanyDefaults())
        companies.push_back({d.code, d.label, false, Money::fromCents(d.percentCents)});
    return companies;
}

CardSettings LoadCardSettings(Database& db) {
    CardSettings s;
    s.companies = DefaultCardCompanies();
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM CreditCard"))) {
        const QString code = r.text(QStringLiteral("Code"));
        // Codes match case-insensitively. A stored row whose code has no default company is
        // ignored.
        for (CardCompany& c : s.companies) {
            if (c.code.compare(code, Qt::CaseInsensitive) != 0)
                continue;
            c.used = r.boolean(QStringLiteral("Used"));
            // A stored row is the owner's choice, a charge of 0 included; the default only fills a
            // company the table has no row for.
            c.percent = Money::fromDouble(r.number(QStringLiteral("percent")));
        }
    }
    // Without a Utility row, noCards and numberRequired keep their defaults.
    if (const auto u = db.queryOne(QStringLiteral("SELECT CardChargeYN, CardNumberInput FROM Utility"))) {
        s.noCards = !u->boolean(QStringLiteral("CardChargeYN"));
        s.numberRequired = u->boolean(QStringLiteral("CardNumberInput"));
    }
    return s;
}

CardSettings SaveCardSettings(Database& db, ProgramState& state, const Clock& clock, CardSettings s) {
    bool anyUsed = false;
    for (const CardCompany& c : s.companies)
        anyUsed = anyUsed || c.used;
    // With no company in use cards are switched off, whatever the caller asked.
    if (!anyUsed) {
        s.noCards = true;
        s.numberRequired = false;
    }
    UnitOfWork work(db);
    // Switching cards off writes only the flag. The CreditCard rows and CardNumberInput stay as
    // they were for a later switch back on.
    if (s.noCards) {
        db.exec(QStringLiteral("UPDATE Utility SET CardChargeYN = ?"), {false});
    } else {
        db.exec(QStringLiteral("UPDATE Utility SET CardChargeYN = ?, CardNumberInput = ?"),
                {true, s.numberRequired});
        // All rows are replaced, so the table ends up holding exactly the companies passed in.
        db.exec(QStringLiteral("DELETE FROM CreditCard"));
        for (const CardCompany& c : s.companies) {
            db.exec(QStringLiteral("INSERT INTO CreditCard (%1, Desc1, Used, %2) VALUES (?, ?, ?, ?)")
                        .arg(SqlName(QStringLiteral("Code")), SqlName(QStringLiteral("percent"))),
                    {c.code, c.label, c.used, c.percent.toDouble()});
        }
    }
    RecordEvent(db, state, clock, EventText::CreditCardsSaved());
    work.commit();
    state.settings.cardChargeOn = !s.noCards;
    // While cards are off the stored number requirement is left alone, and so is its copy.
    if (!s.noCards)
        state.settings.cardNumberRequired = s.numberRequired;
    return s;
}

int LoadBillRounding(Database& db) {
    const int r = db.scalar(QStringLiteral("SELECT BillRounding FROM Utility")).toInt();
    // Any stored value other than 5 or 10, a null included, means no rounding.
    return (r == 5 || r == 10) ? r : 0;
}

RoundingSettings LoadRoundingSettings(Database& db) {
    RoundingSettings s;
    s.rounding = LoadBillRounding(db);
    s.lastLine = db.scalar(QStringLiteral("SELECT BillRemark2 FROM Utility")).toString();
    // Whether the last line is on the bill is not stored: it follows from the text being
    // non-empty.
    s.lastLineOnBill = !s.lastLine.isEmpty();
    return s;
}

bool SaveRoundingSettings(Database& db, const RoundingSettings& s) {
    // Rejected values write nothing and return false.
    if (s.rounding != 0 && s.rounding != 5 && s.rounding != 10)
        return false;
    UnitOfWork work(db);
    db.exec(QStringLiteral("UPDATE Utility SET BillRounding = ?"), {s.rounding});
    // With the flag off the stored line stays as it was. When on, only its first line is kept:
    // "Thanks\r\nBye" is stored as "Thanks".
    if (s.lastLineOnBill)
        db.exec(QStringLiteral("UPDATE Utility SET BillRemark2 = ?"),
                {s.lastLine.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0)});
    work.commit();
    return true;
}

void WritePriceList(Database& db, const ProgramState& state, const TaxSettings& t) {
    UnitOfWork work(db);
    // The Report table is rebuilt from scratch each time, inside the same unit of work as the
    // inserts.
    db.exec(QStringLiteral("DELETE FROM Report"));
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM Items ORDER BY Desc1"))) {
        const QString name = r.text(QStringLiteral("Desc1"));
        Money price = r.money(QStringLiteral("SellPrice"));
        // With set-menu prices active, a name ending in "*" takes its MenuPrice when above 0.
        // Otherwise MenuAddToSellPrice is added to the sell price when above 0.
        if (state.settings.setMenuPricesActive && name.endsWith(QLatin1Char('*'))) {
            const Money menuPrice = r.money(QStringLiteral("MenuPrice"));
            const Money added = r.money(QStringLiteral("MenuAddToSellPrice"));
            if (menuPrice > Money())
                price = menuPrice;
            else if (added > Money())
                price = price + added;
        }
        // Sales and government tax are applied together as one percentage of the price. Each part
        // is 0 when its bill flag is off, and Val4 holds the total.
        const Money tax = t.taxOnBill ? PercentOfToCents(price, t.salesTax + t.govTax) : Money();
        const Money charge = t.serviceChargeOnBill ? PercentOfToCents(price, t.serviceCharge) : Money();
        db.exec(
            QStringLiteral("INSERT INTO Report (RItem, Val1, Val2, Val3, Val4) VALUES (?, ?, ?, ?, ?)"),
            {name, price.toDouble(), tax.toDouble(), charge.toDouble(), (price + tax + charge).toDouble()});
    }
    work.commit();
}

} // namespace vantorel
