#pragma once

#include <QString>
#include <vector>

namespace vantorel {

// The card companies a new database starts with, in the card screen's order, with the charge (percent,
// in hundredths) each company usually takes. The payment letters find them by these names.
struct CardCompanyDefault {
    QString code;
    QString label;
    int percentCents;
};

inline std::vector<CardCompanyDefault> CardCompanyDefaults() {
    return {
        {QStringLiteral("AMEX"), QStringLiteral("American Express"), 340},
        {QStringLiteral("DINERS"), QStringLiteral("DinersClub"), 350},
        {QStringLiteral("MASTERS"), QStringLiteral("MastersCard"), 250},
        {QStringLiteral("VISA"), QStringLiteral("Visa Credit Card"), 250},
        {QStringLiteral("DEBIT"), QStringLiteral("Debit Card"), 250},
    };
}

} // namespace vantorel
