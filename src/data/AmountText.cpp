/*
 * Converts between amount texts as shown, with thousands separators and two decimals, and plain
 * numbers. FormatAmount drops the commas, checks the rest with IsNumberText, parses it as Money
 * and lets Money produce the display form. StripAmount removes the commas and one trailing ".00".
 */
#include "data/AmountText.h"

namespace vantorel {

QString FormatAmount(const QString& text) {
    if (text.isEmpty())
        return text;
    QString plain = text;
    plain.remove(QLatin1Char(','));
    // IsNumberText runs first, so Money::parse only sees a plain decimal; a parse that still fails
    // gives nullopt and the same error.
    const auto value = IsNumberText(plain) ? Money::parse(plain) : std::nullopt;
    if (!value)
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value->toDisplayString();
}

QString FormatAmount(Money amount) {
    return amount.toDisplayString();
}

QString StripAmount(const QString& text) {
    if (text.isEmpty())
        return text;
    QString plain = text;
    plain.remove(QLatin1Char(','));
    // Only a ".00" that ends the number: "12.005" must not become "12005".
    qsizetype at = plain.indexOf(QLatin1String(".00"));
    // A ".00" followed by a digit is passed over and the search goes on: in "12.005" the match at
    // 2 is followed by "5", no other match exists, and the text stays "12.005".
    while (at >= 0) {
        const qsizetype after = at + 3;
        if (after >= plain.size() || !plain.at(after).isDigit()) {
            plain.remove(at, 3);
            break;
        }
        at = plain.indexOf(QLatin1String(".00"), at + 1);
    }
    return plain;
}

bool IsNumberText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))
        i = 1;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A sign or a point on its own leaves digit false, so "-", "+" and "." are rejected.
    return digit;
}

} // namespace vantorel
