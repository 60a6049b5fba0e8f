/*
 * Builds the event texts for miscellaneous bookings and changes, bill discounts and item transfers
 * by joining fixed prefixes with the values passed in.
 */
#pragma once

#include "data/EventTexts.h"

#include <QString>

// Event texts only the billing engine records; the shared ones are in EventTexts.h.
namespace vantorel::EventText {

inline QString MiscellaneousBooked(const QString& comment) {
    return QStringLiteral("Billing/Misc - ") + comment + QStringLiteral(" Inventory?? ");
}
inline QString MiscellaneousChanged(const QString& values) {
    return QStringLiteral("Billing - Changed Misc. to ") + values;
}
// percent is written with QString::number, and from and to arrive already formatted. Example: 10,
// "50.00" and "45.00" give "Billing - Bill discount: 10%. Item value from 50.00 to 45.00".
inline QString BillDiscountGiven(int percent, const QString& from, const QString& to) {
    return QStringLiteral("Billing - Bill discount: ") + QString::number(percent) +
           QStringLiteral("%. Item value from ") + from + QStringLiteral(" to ") + to;
}
inline QString ItemTransferred(int quantity, const QString& item, const QString& fromBill,
                               const QString& toBill, const QString& amount) {
    // The amount is placed in parentheses after the destination bill.
    return QStringLiteral("Billing - Transfer ") + QString::number(quantity) + QLatin1Char(' ') + item +
           QStringLiteral(" from ") + fromBill + QStringLiteral(" to ") + toBill + QStringLiteral(" (") +
           amount + QLatin1Char(')');
}

} // namespace vantorel::EventText
