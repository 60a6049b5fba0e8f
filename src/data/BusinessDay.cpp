/*
 * Treats a business day as running from 06:00 to 06:00 the next day, so times after midnight and
 * before six belong to the previous day.
 */
#include "data/BusinessDay.h"

#include "data/Clock.h"

namespace vantorel {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yy HH:mm:ss");
}

QDateTime BusinessDayStartAt(const QDateTime& now) {
    // For example, 03:15 on the 9th gives 06:00 on the 8th.
    const QDate day = now.time().hour() < 6 ? now.date().addDays(-1) : now.date();
    return QDateTime(day, QTime(6, 0));
}

QDateTime BusinessDayEndAt(const QDateTime& now) {
    return BusinessDayStartAt(now).addDays(1);
}

QString BusinessDayStart(const Clock& clock) {
    return BusinessDayStartAt(clock.now()).toString(kFormat);
}
QString BusinessDayEnd(const Clock& clock) {
    return BusinessDayEndAt(clock.now()).toString(kFormat);
}

} // namespace vantorel
