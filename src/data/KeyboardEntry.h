#pragma once

#include <QString>

namespace vantorel {

// The text of an on-screen keyboard while it is open. The field may start with the caller's text (a
// nickname, a comment); the first letter typed replaces it, the first digit, punctuation or space is added
// to it. A letter on an empty entry is always upper case; later letters follow the Caps key.
class KeyboardEntry {
public:
    explicit KeyboardEntry(int limit, const QString& prefill = QString());

    QString text() const { return m_field; }
    bool capsOn() const { return m_caps; }
    int limit() const { return m_limit; }

    // Each returns false when the key was refused (the entry is full).
    bool letter(QChar letter);
    bool character(QChar c); // digit, "-", ",", ".", space
    void backspace();
    void clear();
    void toggleCaps() { m_caps = !m_caps; }

private:
    int m_limit;
    QString m_field;  // what the display shows
    QString m_buffer; // what has been typed; empty while the caller's text is untouched
    bool m_caps = false;
};

} // namespace vantorel
