/*
 * Case-changing, cutting and checking of text for typed names: capitalizing, title-casing ASCII
 * words, cutting to a UTF-16 length at a grapheme boundary, and building refusal messages that
 * explain why typed text cannot be stored.
 */
#include "data/TextHelpers.h"

#include <QTextBoundaryFinder>

namespace vantorel {

QString CapitalizeName(const QString& text) {
    if (text.size() <= 1)
        return text;
    // toUpper and toLower reach letters beyond ASCII: "élan" becomes "Élan".
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString TitleCaseWords(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        // Only a blank starts a word, so "o'neil-smith" becomes "O'neil-smith".
        const bool wordStart = i == 0 || out.at(i - 1) == QLatin1Char(' ');
        if (wordStart && c >= u'a' && c <= u'z')
            out[i] = QChar(c - u'a' + u'A');
        else if (!wordStart && c >= u'A' && c <= u'Z')
            out[i] = QChar(c - u'A' + u'a');
    }
    return out;
}

QString LeftCharacters(const QString& text, qsizetype maxUnits) {
    if (text.size() <= maxUnits)
        return text;
    if (maxUnits <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(maxUnits);
    // A limit that falls inside a grapheme is moved back to where it starts. For "ab" plus a
    // two-unit emoji with maxUnits 3, position 3 lies inside the emoji, so the cut is 2 and gives
    // "ab"; a result of -1, meaning no earlier boundary, is clamped to 0.
    const qsizetype cut = finder.isAtBoundary() ? maxUnits : finder.toPreviousBoundary();
    return text.left(cut < 0 ? 0 : cut);
}

bool HasControlCharacters(const QString& text) {
    for (const QChar c : text) {
        // Other_Control covers the C0 and C1 controls, such as NUL, tab and newline.
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString TypedTextRefusal(const QString& text, const QString& field, qsizetype maxUnits) {
    // Control characters are checked first, so a text that is both too long and holds a tab gets
    // this message.
    if (HasControlCharacters(text))
        return QStringLiteral("%1 may hold letters, digits, blanks and signs only.   \n\nNothing was saved. "
                              "Please try again.")
            .arg(field);
    // The length is in UTF-16 units, which is why the message counts an emoji as two.
    if (text.size() > maxUnits)
        return QStringLiteral("%1 may hold at most %2 characters (an emoji counts as two).   \n\nNothing was "
                              "saved. Please shorten it and try again.")
            .arg(field)
            .arg(maxUnits);
    return QString();
}

} // namespace vantorel
