/*
 * Tax and service-charge report. The small helpers map a charge to its bill column, check whether
 * the period has qualifying bills, count bills and vet the form's telephone. TaxReportRows returns
 * nothing when no bill qualifies; otherwise, inside FillAndRead, it writes one Report row per day,
 * taken from the bills or split at retro rates, then the ReportB form header, and reads them back
 * crossed with the tax and settings rows.
 */
#include "reports/TaxReport.h"

#include "data/Rounding.h"
#include "data/Settings.h"
#include "reports/ReportTexts.h"
#include "reports/ScratchWork.h"

#include <QLocale>
#include <algorithm>

namespace vantorel {

// Anything other than SalesTax or GovTax maps to the ServCharge column.
Money ChargeTotal(Database& db, ChargeType charge, const ReportPeriod& period) {
    const QString column = charge == ChargeType::SalesTax ? QStringLiteral("SalesTax")
                           : charge == ChargeType::GovTax ? QStringLiteral("GovTax")
                                                          : QStringLiteral("ServCharge");
    return ReportStore(db).chargeTotal(column, period.from, period.to);
}

// The retro flag is passed as anyBill, so a retroactive report accepts any paid bill, not only
// those with tax or charge on the bill.
bool TaxReportHasBills(Database& db, const ReportPeriod& period, bool retro) {
    return ReportStore(db).taxBillsExist(period.from, period.to, retro);
}

int BillsInPeriod(Database& db, const ReportPeriod& period) {
    return ReportStore(db).billCount(period.from, period.to);
}

// True for an empty string, since all_of holds on no characters.
bool IsFormTelephone(const QString& telephone) {
    return std::all_of(telephone.begin(), telephone.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
               c == QLatin1Char('/');
    });
}

// Each share is net × rate / (100 + sum of rates). Example: net 116.00 with sales tax 6,
// government tax 0 and charge 10 gives d of 116 in units, 6.00 sales tax, 0.00 government tax,
// 10.00 charge and items of the bill discount plus 100.00.
RetroSplit SplitRetro(Money net, Money billDiscount, const RetroRates& rates) {
    const std::int64_t d =
        100 * Money::Scale + rates.salesTax.units() + rates.govTax.units() + rates.serviceCharge.units();
    RetroSplit s;
    s.salesTax = RoundToDigits(net.mulDiv(rates.salesTax.units(), d), 2);
    s.govTax = RoundToDigits(net.mulDiv(rates.govTax.units(), d), 2);
    s.serviceCharge = RoundToDigits(net.mulDiv(rates.serviceCharge.units(), d), 2);
    // Items are the rest of the net after the three rounded shares, with the day's bill discount
    // added back.
    s.items = billDiscount + (net - s.salesTax - s.govTax - s.serviceCharge);
    return s;
}

std::optional<Rows> TaxReportRows(Database& db, const ProgramState& state, const Clock& clock,
                                  const ReportPeriod& period, const std::optional<RetroRates>& retro,
                                  TaxForm form, const TaxFormHeader& header,
                                  const std::function<void(int, int)>& progress) {
    const bool malaysian = form == TaxForm::Malaysian;
    if (!TaxReportHasBills(db, period, retro.has_value()))
        return std::nullopt;
    const QString event = ReportText::EventPrefix + TaxReportTitle +
                          (retro ? QStringLiteral(" (Retro) ") : QStringLiteral(" ")) + PeriodText(period) +
                          QStringLiteral(" generated");
    return FillAndRead(db, state, clock, event, [&](ReportStore& store) {
        // The Malaysian form always has at least 31 lines; the English one at least one.
        const int days = std::max(malaysian ? 31 : 1, period.dayCount());
        for (int i = 0; i < days; ++i) {
            const QDateTime from = period.from.addDays(i);
            // The last window is clipped to period.to; for form lines past the period's end, to
            // falls before from.
            const QDateTime to = std::min(period.to, period.from.addDays(i + 1));
            const TaxDay d = store.taxDay(from, to);
            if (progress)
                progress(i + 1, days);
            // The English form skips days without a positive net; the Malaysian form keeps every
            // line.
            if (!malaysian && d.net <= Money())
                continue;
            ReportStore::ReportRow r;
            if (malaysian)
                r.item = QStringLiteral("%1 hb").arg(i + 1, 2, 10, QLatin1Char('0'));
            r.from = from;
            r.to = to;
            r.val[0] = d.items;
            r.val[1] = d.billDiscount;
            r.val[2] = d.salesTax;
            r.val[3] = d.govTax;
            r.val[4] = d.serviceCharge;
            r.val[5] = d.net;
            // Retro mode replaces items and the three charges; bill discount and net stay as
            // taxDay returned them.
            if (retro) {
                const RetroSplit split = SplitRetro(d.net, d.billDiscount, *retro);
                r.val[0] = split.items;
                r.val[2] = split.salesTax;
                r.val[3] = split.govTax;
                r.val[4] = split.serviceCharge;
            }
            store.insertReport(r);
        }
        const QString f = QStringLiteral("dd/MM/yy");
        const QLocale english(QLocale::English);
        ReportStore::ReportBRow h;
        h.str[0] =
            period.from.date().toString(f) + QStringLiteral(" - ") + period.to.date().addDays(-1).toString(f);
        h.str[1] = english.toString(period.from.date(), QStringLiteral("MMM"));
        h.str[2] = period.from.date().toString(QStringLiteral("yyyy"));
        h.str[3] = header.licence;
        h.str[4] = header.signer;
        // An empty telephone falls back to the one in the Utility settings.
        h.str[5] = header.telephone.isEmpty() ? ReadUtility(db).tel : header.telephone;
        store.insertReportB(h);
        return store.taxReportRows();
    });
}

} // namespace vantorel
