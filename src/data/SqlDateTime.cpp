#include "data/SqlDateTime.h"

#include <optional>

namespace vantorel {

namespace {
const QString kStorageFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Digits at text[from, from + n), or -1 when any of them is not a digit.
int digitsAt(const QString& text, qsizetype from, int n) {
    int value = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Every line and bill read carries dates in this one shape, so it is read by hand: Qt's general format
// parser costs more than the rest of reading a row.
std::optional<QDateTime> parseStorageShape(const QString& text) {
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime dt(date, time);
    // A local time skipped by a clock change is left to the general parser, whatever it makes of it.
    if (!dt.isValid() || dt.date() != date || dt.time() != time)
        return std::nullopt;
    return dt;
}

void appendDigits(QString& out, int value, int n) {
    char16_t buffer[4];
    for (int i = n - 1; i >= 0; --i) {
        buffer[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
    out.append(QStringView(buffer, n));
}
} // namespace

QDateTime EmptyDate() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool isEmptyDate(const QDateTime& dt) {
    return !dt.isValid() || dt == EmptyDate();
}

QString toStorageText(const QDateTime& dt) {
    if (!dt.isValid())
        return toStorageText(EmptyDate());
    const QDate date = dt.date();
    const QTime time = dt.time();
    if (date.year() < 1 || date.year() > 9999)
        return dt.toString(kStorageFormat);
    QString text;
    text.reserve(19);
    appendDigits(text, date.year(), 4);
    text.append(u'-');
    appendDigits(text, date.month(), 2);
    text.append(u'-');
    appendDigits(text, date.day(), 2);
    text.append(u' ');
    appendDigits(text, time.hour(), 2);
    text.append(u':');
    appendDigits(text, time.minute(), 2);
    text.append(u':');
    appendDigits(text, time.second(), 2);
    return text;
}

QDateTime fromStorageText(const QString& text) {
    if (text.isEmpty())
        return EmptyDate();
    if (auto fast = parseStorageShape(text))
        return *fast;
    QDateTime dt = QDateTime::fromString(text.left(19), kStorageFormat);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    return dt.isValid() ? dt : EmptyDate();
}

} // namespace vantorel
