/*
 * Provides bill arithmetic on Money with each result rounded once. Products and percentages are
 * rounded to cents, and the final bill to 0.05 or 0.10.
 */
#include "billing/BillAmounts.h"

namespace vantorel {

Money MulDivToCents(Money value, qint64 numerator, qint64 denominator) {
    // mulDiv rounds once; asking for hundredths of the denominator gives the result in cents.
    return Money::fromCents(value.mulDiv(numerator, denominator * 100).units());
}

Money PercentOf(Money value, Money percent) {
    // percent is itself a Money, so its units carry Money::Scale; dividing by 100 × Scale turns
    // 15% into a factor of 0.15.
    return value.mulDiv(percent.units(), 100 * Money::Scale);
}

Money PercentOfToCents(Money value, Money percent) {
    return MulDivToCents(value, percent.units(), 100 * Money::Scale);
}

Money LineAmount(Money price, int quantity, int discountPercent) {
    // A discount of 100 or more gives 0; otherwise 2.50 × 3 at 10% gives 7.50 × 90 / 100 = 6.75.
    if (discountPercent >= 100)
        return Money();
    return MulDivToCents(price.times(quantity), 100 - discountPercent, 100);
}

Money ToFiveCents(Money value) {
    const Money cents = ToCents(value);
    const bool negative = cents.units() < 0;
    // Works on the cent count without sign and restores the sign at the end. For example, 12.37
    // gives c 1237 and last 7, so 1230 + 5 → 12.35; 12.38 → 12.40, and -0.13 → -0.15.
    qint64 c = (negative ? -cents.units() : cents.units()) / 100;
    const qint64 last = c % 10;
    if (last != 0 && last != 5) {
        c -= last;
        if (last == 3 || last == 4 || last == 6 || last == 7)
            c += 5;
        else if (last == 8 || last == 9)
            c += 10;
    }
    return Money::fromCents(negative ? -c : c);
}

Money RoundBill(Money value, int rounding) {
    switch (rounding) {
    case 5:
        return ToFiveCents(value);
    case 10:
        // Rounding 10 keeps one decimal; any other value leaves the amount as it is.
        return value.roundTo(1);
    default:
        return value;
    }
}

} // namespace vantorel
