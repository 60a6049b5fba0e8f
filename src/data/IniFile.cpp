/*
 * Reads and writes single key=value entries in the INI file at m_path, loading the whole file
 * again on every call instead of caching it. Section and key lookups ignore case, and the first
 * matching line wins. A write keeps comments and other entries as they are. It replaces the key's
 * line, inserts the key at the end of its section, or appends a new section, then swaps in the
 * whole text through ReplaceFileContents.
 */
#include "data/IniFile.h"

#include "data/FileHelpers.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace vantorel {

namespace {

// A missing or unreadable file yields no lines, so read returns an empty string and write creates
// a file holding only the new section.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte order mark would otherwise stick to the first header and keep it from
    // matching.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final newline would leave an empty last element, and dropping it keeps each rewrite from
    // adding a blank line. Chopping '\r' lets CRLF files match.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return lines;
}

// Spaces inside the brackets are allowed: "[ Main ]" names Main, and "[]" passes with an empty
// name.
bool isSectionLine(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool isKeyLine(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // An eq of -1 means there is no '=', and 0 means an empty key; neither line is an entry.
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    if (value)
        *value = t.mid(eq + 1).trimmed();
    return true;
}

} // namespace

QString IniFile::read(const QString& section, const QString& key) const {
    QString current;
    bool inSection = false;
    for (const QString& line : readLines(m_path)) {
        QString name, k, v;
        if (isSectionLine(line, &name)) {
            // Every header resets the flag, so a section that appears twice is searched in both
            // places.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKeyLine(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    // An absent key and a key with an empty value both give an empty string.
    return {};
}

void IniFile::write(const QString& section, const QString& key, const QString& value) const {
    QStringList lines = readLines(m_path);
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionStart = -1; // line after the header
    qsizetype sectionEnd = -1;   // first line of the next section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSectionLine(lines[i], &name)) {
            if (sectionStart >= 0 && sectionEnd < 0)
                sectionEnd = i;
            // Only the first header of the section counts; a later repeat of it is neither
            // searched nor changed.
            if (sectionStart < 0 && name.compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = i + 1;
        }
    }
    bool done = false;
    if (sectionStart >= 0) {
        if (sectionEnd < 0)
            sectionEnd = lines.size();
        for (qsizetype i = sectionStart; i < sectionEnd; ++i) {
            QString k;
            if (isKeyLine(lines[i], &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = entry;
                done = true;
                break;
            }
        }
        if (!done) {
            qsizetype at = sectionEnd;
            // The entry goes above trailing blank lines so the gap before the next header stays.
            // With "[A]", "x=1", "", "[B]", sectionStart 1 and sectionEnd 3 give at 2, so y=2
            // lands right after x=1.
            while (at > sectionStart && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, entry);
            done = true;
        }
    }
    if (!done) {
        // A blank line separates an appended section from existing text, unless the file is empty
        // or already ends blank.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }
    QString error;
    // The text always ends with one newline, which readLines drops again. A failed replacement
    // throws std::runtime_error with its message.
    if (!ReplaceFileContents(m_path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error))
        throw std::runtime_error(error.toStdString());
}

} // namespace vantorel
