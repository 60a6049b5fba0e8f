/*
 * Judges one key press against the amount text typed so far, without changing that text.
 */
#include "data/AmountEntry.h"

namespace vantorel {

KeyVerdict AmountKeyVerdict(const QString& entry, QChar key, int limit, bool pointOnEmptyBeeps) {
    const int point = entry.indexOf(QLatin1Char('.'));
    if (key == QLatin1Char('.')) {
        if (entry.isEmpty())
            return pointOnEmptyBeeps ? KeyVerdict::Refused : KeyVerdict::Ignored;
        if (point >= 0 || entry.size() >= limit)
            return KeyVerdict::Refused;
        return KeyVerdict::Accepted;
    }
    if (key < QLatin1Char('0') || key > QLatin1Char('9'))
        return KeyVerdict::Ignored;
    // Two decimals already follow the point: in "12.34" the point is at 2 and the size is 5, so 5
    // - 2 - 1 = 2 and a third decimal is refused.
    if (point >= 0 && entry.size() - point - 1 >= 2)
        return KeyVerdict::Refused;
    if (entry.size() >= limit)
        return KeyVerdict::Refused;
    return KeyVerdict::Accepted;
}

} // namespace vantorel
