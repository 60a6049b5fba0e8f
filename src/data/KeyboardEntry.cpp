/*
 * Keeps two strings for an on-screen keyboard: m_buffer holds only what was typed, and m_field
 * holds what is shown. Each accepted key rebuilds the buffer and copies it into the field.
 */
#include "data/KeyboardEntry.h"

namespace vantorel {

KeyboardEntry::KeyboardEntry(int limit, const QString& prefill) : m_limit(limit), m_field(prefill) {}

bool KeyboardEntry::letter(QChar letter) {
    if (m_buffer.isEmpty()) {
        m_buffer = QString(letter.toUpper());
        m_field = m_buffer;
        return true;
    }
    // Checked on the whole text, so a long pre-filled text never grows beyond the limit.
    if (m_field.size() >= m_limit)
        return false;
    m_buffer = m_field + (m_caps ? letter.toUpper() : letter.toLower());
    m_field = m_buffer;
    return true;
}

bool KeyboardEntry::character(QChar c) {
    if (m_field.size() >= m_limit)
        return false;
    m_buffer = m_field + c;
    m_field = m_buffer;
    return true;
}

// Backspace on untouched pre-filled text empties the display, since the buffer is still empty.
// Reaching empty turns Caps on, while clear turns it off.
void KeyboardEntry::backspace() {
    m_buffer.chop(1);
    if (m_buffer.isEmpty())
        m_caps = true;
    m_field = m_buffer;
}

void KeyboardEntry::clear() {
    m_buffer.clear();
    m_field.clear();
    m_caps = false;
}

} // namespace vantorel
