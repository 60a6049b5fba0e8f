/*
 * Runs a calculator's key sequence on Money values. press maps each key text to an action: digits
 * build a text entry, and operators fold that entry into an accumulator with the pending
 * operation, strictly in key order, without precedence. m_entry holds what is being typed and
 * m_shown what is displayed when nothing is typed. After an overflow every key but C is locked
 * until clear resets the flag.
 */
#include "data/DecimalCalculator.h"

#include <cmath>

namespace vantorel {

namespace {
// Digits one entry may have, so every product stays far inside the 64-bit range.
constexpr int MaxEntryDigits = 10;

int digitCount(const QString& entry) {
    int n = 0;
    for (QChar c : entry)
        n += c.isDigit() ? 1 : 0;
    return n;
}
} // namespace

QString DecimalCalculator::display() const {
    if (m_overflow)
        return QStringLiteral("Error");
    if (!m_entry.isEmpty())
        return (m_negativeEntry ? QStringLiteral("-") : QString()) + m_entry;
    return m_shown.toPlainString(2);
}

Money DecimalCalculator::entryValue() const {
    if (m_entry.isEmpty())
        return m_shown;
    const Money value = Money::parse(m_entry).value_or(Money());
    return m_negativeEntry ? -value : value;
}

Money DecimalCalculator::apply(Money left, Op op, Money right) {
    constexpr double Limit = 1e14;
    // Each operation is first estimated in double. If the estimate or the difference of the
    // operands reaches 1e14, the overflow flag is set instead of computing: 2e7 × 1e7 = 2e14
    // overflows.
    const double estimate = op == Op::Multiply                    ? left.toDouble() * right.toDouble()
                            : op == Op::Divide && !right.isZero() ? left.toDouble() / right.toDouble()
                                                                  : left.toDouble() + right.toDouble();
    if (std::abs(estimate) >= Limit || std::abs(left.toDouble() - right.toDouble()) >= Limit) {
        m_overflow = true;
        return Money();
    }
    switch (op) {
    case Op::None:
        return right;
    case Op::Add:
        return left + right;
    case Op::Subtract:
        return left - right;
    case Op::Multiply:
        // Dividing by Scale removes the extra scale carried by a product of two scaled values.
        return left.mulDiv(right.units(), Money::Scale);
    case Op::Divide:
        if (right.isZero())
            return Money();
        return left.mulDiv(Money::Scale, right.units());
    }
    return right;
}

void DecimalCalculator::setResult(Money value) {
    m_shown = value;
    m_entry.clear();
    m_negativeEntry = false;
}

void DecimalCalculator::digit(QChar digit) {
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return;
    // Counts up to ten digits anywhere in the entry; the point does not count.
    if (digitCount(m_entry) >= MaxEntryDigits)
        return;
    const int point = m_entry.indexOf(QLatin1Char('.'));
    // At most four decimals may be typed: after "1.2345" any further digit is ignored.
    if (point >= 0 && m_entry.size() - point - 1 >= 4)
        return;
    // A lone "0" is replaced, so typing "0" then "7" gives "7".
    if (m_entry == QLatin1String("0"))
        m_entry.clear();
    m_entry += digit;
}

void DecimalCalculator::point() {
    if (m_entry.contains(QLatin1Char('.')))
        return;
    m_entry += m_entry.isEmpty() ? QStringLiteral("0.") : QStringLiteral(".");
}

void DecimalCalculator::operation(Op op) {
    const bool typed = !m_entry.isEmpty();
    // For 5 + 3 +, the second + applies the pending add, giving 8, and shows it. Pressing an
    // operator again without typing only changes the pending operation.
    if (m_pending != Op::None && typed)
        m_accumulator = apply(m_accumulator, m_pending, entryValue());
    else if (m_pending == Op::None || typed)
        m_accumulator = entryValue();
    m_pending = op;
    setResult(m_accumulator);
}

void DecimalCalculator::equals() {
    if (m_pending == Op::None) {
        setResult(entryValue());
        return;
    }
    const Money result = apply(m_accumulator, m_pending, entryValue());
    m_pending = Op::None;
    m_accumulator = result;
    setResult(result);
}

void DecimalCalculator::percent() {
    const Money entry = entryValue();
    Money value = entry.mulDiv(1, 100);
    // After + or −, % takes that percent of the accumulator: 200 + 10 % gives an entry of 20, so =
    // then gives 220. Otherwise the entry is divided by 100.
    if (m_pending == Op::Add || m_pending == Op::Subtract)
        value = m_accumulator.mulDiv(entry.units(), 100 * Money::Scale);
    // The percentage becomes the entry, so "=" finishes the pending operation with it.
    m_entry = value.toPlainString(4);
    m_negativeEntry = m_entry.startsWith(QLatin1Char('-'));
    if (m_negativeEntry)
        m_entry.remove(0, 1);
}

void DecimalCalculator::negate() {
    if (m_entry.isEmpty()) {
        // With nothing typed, ± flips the shown result, which also becomes the accumulator when no
        // operation is pending.
        m_shown = -m_shown;
        if (m_pending == Op::None)
            m_accumulator = m_shown;
        return;
    }
    m_negativeEntry = !m_negativeEntry;
}

void DecimalCalculator::clearEntry() {
    m_entry.clear();
    m_negativeEntry = false;
    m_shown = Money();
}

void DecimalCalculator::clear() {
    m_overflow = false;
    clearEntry();
    m_accumulator = Money();
    m_pending = Op::None;
}

bool DecimalCalculator::press(const QString& key) {
    // After an overflow every key except C is swallowed but still reported as handled.
    if (m_overflow && key != QLatin1String("C"))
        return true;
    if (key.size() == 1 && key[0].isDigit()) {
        digit(key[0]);
        return true;
    }
    // Any key not in this list makes press return false; all others return true.
    if (key == QLatin1String("."))
        point();
    else if (key == QLatin1String("+"))
        operation(Op::Add);
    else if (key == QLatin1String("-"))
        operation(Op::Subtract);
    else if (key == QLatin1String("x") || key == QLatin1String("*"))
        operation(Op::Multiply);
    else if (key == QLatin1String("/"))
        operation(Op::Divide);
    else if (key == QLatin1String("="))
        equals();
    else if (key == QLatin1String("%"))
        percent();
    else if (key == QLatin1String("+/-"))
        negate();
    else if (key == QLatin1String("CE"))
        clearEntry();
    else if (key == QLatin1String("C"))
        clear();
    else
        return false;
    return true;
}

} // namespace vantorel
