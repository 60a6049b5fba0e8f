/*
 * Applies one pad's key presses to its entry text under the per-kind rules of PadKind; the digit,
 * point and extra keys each return a KeyVerdict telling whether the key was taken, refused or
 * ignored. The constructor clips the limit and the prefill, and the prefilled flag makes the first
 * digit or point replace a pre-filled answer. Amount pads defer their length and decimal rules to
 * AmountKeyVerdict, and confirm decides what "OK" yields.
 */
#include "data/PadEntry.h"

namespace vantorel {

// The table-number limit is capped at 3 before the prefill is cut to it, so a longer prefill is
// cut as well; m_prefilled only holds when some text remains.
PadEntry::PadEntry(PadKind kind, int limit, const QString& prefill)
    : m_kind(kind), m_limit(kind == PadKind::TableNumber ? qMin(limit, 3) : limit),
      m_text(prefill.left(m_limit)), m_prefilled(!m_text.isEmpty()) {}

bool PadEntry::hasPoint() const {
    return m_text.contains(QLatin1Char('.'));
}

KeyVerdict PadEntry::pressDigit(QChar digit) {
    // Every key clears the flag first, so it lasts only until the next key.
    m_maximumShown = false;
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return KeyVerdict::Ignored;
    // A pre-filled answer ("1" guest) is kept by "OK" and replaced by the first key.
    if (m_prefilled) {
        m_prefilled = false;
        m_text.clear();
    }
    // Computed after a prefill was dropped, so "0" typed over a pre-filled "1" counts as a first
    // "0".
    const bool zeroFirst = digit == QLatin1Char('0') && m_text.isEmpty();
    switch (m_kind) {
    case PadKind::FinalBillAmount:
        if (zeroFirst) {
            if (!m_zeroBill)
                return KeyVerdict::Ignored;
            // On a bill of 0.00 a first "0" fills in the whole answer at once.
            m_text = QStringLiteral("0.00");
            return KeyVerdict::Accepted;
        }
        // Any other first key of the final bill follows the misc-amount rules.
        [[fallthrough]];
    case PadKind::MiscAmount: {
        const KeyVerdict v = AmountKeyVerdict(m_text, digit, m_limit);
        if (v == KeyVerdict::Accepted)
            m_text += digit;
        return v;
    }
    case PadKind::Discount:
        if (m_text.size() >= m_limit)
            return KeyVerdict::Refused;
        // A lone "0" is replaced, so "0" then "5" gives "5"; the limit check above runs first, so
        // a full entry refuses even then.
        if (m_text == QLatin1String("0"))
            m_text.clear();
        m_text += digit;
        return KeyVerdict::Accepted;
    case PadKind::MergeQuantity:
        if (zeroFirst)
            return KeyVerdict::Ignored;
        if (m_text.size() >= m_limit)
            return KeyVerdict::Refused;
        m_text += digit;
        // Example: maximum 12, entry "1" then "5" gives 15 > 12, so the text becomes "12", the
        // flag is set and the key is refused.
        if (m_text.toLongLong() > m_maximum) {
            m_text = QString::number(m_maximum);
            m_maximumShown = true;
            return KeyVerdict::Refused;
        }
        return KeyVerdict::Accepted;
    case PadKind::UserId:
    case PadKind::TableNumber:
    case PadKind::AccountNumber:
        if (zeroFirst)
            return KeyVerdict::Ignored;
        if (m_text.size() >= m_limit)
            return KeyVerdict::Refused;
        m_text += digit;
        return KeyVerdict::Accepted;
    }
    // Reached only by a value outside PadKind.
    return KeyVerdict::Ignored;
}

KeyVerdict PadEntry::pressPoint() {
    m_maximumShown = false;
    if (!isAmount())
        return KeyVerdict::Ignored;
    if (m_prefilled) {
        m_prefilled = false;
        m_text.clear();
    }
    const KeyVerdict v =
        AmountKeyVerdict(m_text, QLatin1Char('.'), m_limit, m_kind == PadKind::FinalBillAmount);
    if (v == KeyVerdict::Accepted)
        m_text += QLatin1Char('.');
    return v;
}

KeyVerdict PadEntry::pressExtra() {
    m_maximumShown = false;
    // The extra key replaces the whole text, so a prefill no longer needs replacing.
    m_prefilled = false;
    switch (m_kind) {
    case PadKind::AccountNumber:
    case PadKind::Discount:
        m_text = QStringLiteral("100");
        return KeyVerdict::Accepted;
    case PadKind::MergeQuantity:
        m_text = QString::number(m_maximum);
        return KeyVerdict::Accepted;
    default:
        return KeyVerdict::Ignored;
    }
}

void PadEntry::clear() {
    m_maximumShown = false;
    m_prefilled = false;
    m_text.clear();
}

std::optional<QString> PadEntry::confirm() const {
    switch (m_kind) {
    case PadKind::AccountNumber:
    case PadKind::Discount:
        if (m_text.isEmpty())
            return std::nullopt;
        break;
    case PadKind::MergeQuantity:
        // A first "0" is never accepted here, so a 0 can only come from the "All" key with a
        // maximum of 0 or from a prefill.
        if (m_text.isEmpty() || m_text.toLongLong() == 0)
            return std::nullopt;
        break;
    default:
        break;
    }
    // The other kinds give the text as typed, an empty entry included.
    return m_text;
}

} // namespace vantorel
