#pragma once

#include <QString>

namespace vantorel {

// A text of length 0 or 1 is returned unchanged; otherwise all lower case with the first character upper.
QString CapitalizeName(const QString& text);

// The first character and every character after a blank in upper case, every other letter in lower case;
// only the letters a to z are changed ("hello WORLD" -> "Hello World").
QString TitleCaseWords(const QString& text);

// At most maxUnits UTF-16 units (the unit input fields count) of text, cut where a character ends: a
// letter with its accents or an emoji is kept whole or left out whole, never split.
QString LeftCharacters(const QString& text, qsizetype maxUnits);

// Holds a control character (NUL, tab, line breaks and the like), which typed names must not.
bool HasControlCharacters(const QString& text);

// Why typed text cannot be stored in a field of at most maxUnits UTF-16 units (the unit input fields
// count): longer than that, or holding a control character. The text names the field and its limit and
// says that nothing was saved; empty when the text can be stored. Typed text is refused, never cut: only
// texts the program composes itself are shortened (with LeftCharacters).
QString TypedTextRefusal(const QString& text, const QString& field, qsizetype maxUnits);

} // namespace vantorel
