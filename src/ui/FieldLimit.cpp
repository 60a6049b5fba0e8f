/*
 * Caps a line edit at a number of UTF-16 units and wraps its validator in one that removes
 * unpaired surrogates. When setMaxLength cuts a pasted or typed character in half, the leftover
 * half is removed before the previous validator judges the text.
 */
#include "ui/FieldLimit.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace vantorel {

namespace {

// The field's length limit cuts an inserted text by units; what it cut in half is taken out again here.
class WholeCharacterValidator : public QValidator {
public:
    WholeCharacterValidator(const QValidator* inner, QObject* parent) : QValidator(parent), m_inner(inner) {}

    // A high surrogate followed by a low one is kept as a pair. A lone surrogate is removed, and
    // the cursor moves back when it stood after it. For example, "ab" plus a lone high surrogate
    // with pos 3 becomes "ab" with pos 2.
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = 0; i < input.size();) {
            const bool high = input.at(i).isHighSurrogate();
            const bool paired = high && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            if (paired) {
                i += 2;
            } else if (high || input.at(i).isLowSurrogate()) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            } else {
                ++i;
            }
        }
        // Without an inner validator, the cleaned text is always accepted.
        return m_inner ? m_inner->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override {
        if (m_inner)
            m_inner->fixup(input);
    }

private:
    // QPointer turns null if the inner validator is deleted, and validation then falls back to
    // Acceptable.
    QPointer<const QValidator> m_inner;
};

} // namespace

void LimitField(QLineEdit* field, int maxLength) {
    field->setMaxLength(maxLength);
    // A repeated call only changes the length, so wrappers never stack.
    if (dynamic_cast<const WholeCharacterValidator*>(field->validator()))
        return;
    // The wrapper is parented to the field, and the field's earlier validator keeps working as the
    // inner one.
    field->setValidator(new WholeCharacterValidator(field->validator(), field));
}

} // namespace vantorel
