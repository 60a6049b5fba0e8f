#pragma once

#include "data/Money.h"

#include <QString>

namespace vantorel {

// A four-function desk calculator on decimal values (four decimals kept, two shown), so 0.1 + 0.2 shows
// 0.30. Division by zero gives 0; a result beyond 100,000,000,000,000 shows "Error" until "C". "%" after "+"
// or "-" takes that percentage of the running value, after "x" or "/" (or alone) it divides the entry by 100.
class DecimalCalculator {
public:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    // What the display shows: the entry as typed, or the last result with two decimals.
    QString display() const;

    void digit(QChar digit);
    void point();
    void operation(Op op);
    void equals();
    void percent();
    void negate();
    void clearEntry();
    void clear();

    // One key by its caption or its keyboard character ("0".."9", ".", "+", "-", "x", "*", "/", "=", "%",
    // "+/-", "CE", "C"); false for an unknown key.
    bool press(const QString& key);

private:
    Money entryValue() const;
    Money apply(Money left, Op op, Money right);
    void setResult(Money value);

    Money m_accumulator;
    Op m_pending = Op::None;
    QString m_entry; // digits typed since the last operator; empty shows the result
    Money m_shown;   // the value shown when no entry is being typed
    bool m_negativeEntry = false;
    bool m_overflow = false; // a result too large to hold; shows "Error" until "C"
};

} // namespace vantorel
