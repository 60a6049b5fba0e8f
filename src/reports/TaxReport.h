#pragma once

#include "data/Money.h"
#include "data/Row.h"
#include "reports/ReportPeriod.h"

#include <functional>
#include <optional>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

inline const QString TaxReportTemplate = QStringLiteral("PRINT/REPORTS/TR06.FRF");
inline const QString MalaysianTaxFormTemplate = QStringLiteral("PRINT/REPORTS/TaxFormMal.frf");
inline const QString TaxReportTitle = QStringLiteral("Tax & Service Charge");

enum class ChargeType { SalesTax, GovTax, ServiceCharge };

// The total shown for a charge: over the settled, non-void bills of the period that carry it on the bill.
Money ChargeTotal(Database& db, ChargeType charge, const ReportPeriod& period);

// The rates a retroactive report splits each day's payments by (percent).
struct RetroRates {
    Money salesTax, govTax, serviceCharge;
};

// The English form lists the days with payments; the Malaysian government form has a line for every day
// of at least a month, numbered "01 hb", "02 hb", ...
enum class TaxForm { English, Malaysian };

// What the form's header prints besides the period. An empty telephone prints the company's own.
struct TaxFormHeader {
    QString licence;
    QString signer;
    QString telephone;
};

// The Malaysian form prints only digits, "-" and "/" in the telephone box; anything else has to be retyped.
bool IsFormTelephone(const QString& telephone);

// The tax report: one Report row per day (RItem empty or the form's day number, FromDate the day's 06:00,
// Val1 items, Val2 bill discounts, Val3 sales tax, Val4 government tax, Val5 service charge, Val6 net) and
// the ReportB header (Str1 "<first day> - <last day>", Str2 month, Str3 year, Str4 licence number, Str5
// signer, Str6 telephone), crossed with the Taxes and Utility rows. Normal mode counts the charges on the
// bills; retro mode splits each day's net at the given rates. Nothing when no bill qualifies.
std::optional<Rows> TaxReportRows(Database& db, const ProgramState& state, const Clock& clock,
                                  const ReportPeriod& period, const std::optional<RetroRates>& retro,
                                  TaxForm form, const TaxFormHeader& header,
                                  const std::function<void(int, int)>& progress = {});

// Whether any bill of the period goes into the report (all paid bills for a retroactive one).
bool TaxReportHasBills(Database& db, const ReportPeriod& period, bool retro);

// How many bills were settled in the period (the estimate before a long retroactive report).
int BillsInPeriod(Database& db, const ReportPeriod& period);

// The retroactive split of one day: taxes and charge out of the net at the rates, the items the rest.
struct RetroSplit {
    Money items, salesTax, govTax, serviceCharge;
};
RetroSplit SplitRetro(Money net, Money billDiscount, const RetroRates& rates);

} // namespace vantorel
