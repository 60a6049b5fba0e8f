#pragma once

#include "data/AmountEntry.h"

#include <QString>
#include <optional>

namespace vantorel {

// The members of the digit and amount pad family; each has its own rules for a first "0", its extra key
// and what "OK" accepts.
enum class PadKind {
    UserId,        // digits, never a leading "0"; "." does nothing; "OK" also when empty
    TableNumber,   // as UserId, never more than 3 digits
    AccountNumber, // never a leading "0"; "FOC" sets "100"; "OK" refuses an empty entry
    Discount,      // a leading "0" gives way to the next digit; "FOC" sets "100"; "OK" refuses empty
    MergeQuantity, // never a leading "0"; "All" and any larger entry give the maximum; "OK" refuses empty and
                   // 0
    FinalBillAmount, // an amount; "." on an empty entry beeps; "0" first only on a bill of 0.00
    MiscAmount,      // an amount; "0" first allowed; "." on an empty entry does nothing
};

// The entry of one pad while it is open.
class PadEntry {
public:
    PadEntry(PadKind kind, int limit, const QString& prefill = QString());

    PadKind kind() const { return m_kind; }
    QString text() const { return m_text; }
    int limit() const { return m_limit; }

    // The merge pad's largest quantity; the final-bill pad's bill of 0.00.
    void setMaximum(int maximum) { m_maximum = maximum; }
    int maximum() const { return m_maximum; }
    void setZeroBill(bool zeroBill) { m_zeroBill = zeroBill; }
    // True from the key that capped the merge quantity until the next key.
    bool maximumShown() const { return m_maximumShown; }

    KeyVerdict pressDigit(QChar digit);
    KeyVerdict pressPoint();
    // "FOC" (sets "100") or "All" (sets the maximum); ignored by the pads without that key.
    KeyVerdict pressExtra();
    void clear();
    // The answer "OK" gives, or nullopt when the pad refuses it (beep, stays open).
    std::optional<QString> confirm() const;

    bool hasPoint() const;
    bool isAmount() const { return m_kind == PadKind::FinalBillAmount || m_kind == PadKind::MiscAmount; }

private:
    PadKind m_kind;
    int m_limit;
    QString m_text;
    bool m_prefilled = false;
    int m_maximum = 0;
    bool m_zeroBill = false;
    bool m_maximumShown = false;
};

} // namespace vantorel
