/*
 * Keeps the end-of-day announcement: a program-wide flag, the per-screen check that fires the
 * notice, and the notice and clock texts. due() fires at most once per calendar date and sets the
 * flag as it does, so close-down can tell the day was announced.
 */
#include "billing/EndOfDayNotice.h"

#include "data/Formats.h"

namespace vantorel {

namespace {
const QTime NoticeTime(5, 45);
const QTime DayStart(6, 0);
bool g_businessDayEnded = false;
} // namespace

void MarkBusinessDayEnded() {
    g_businessDayEnded = true;
}

bool BusinessDayEndedFlag() {
    return g_businessDayEnded;
}

bool EndOfDayNotice::due(const QDateTime& now) {
    // Only between 05:45 and the new business day at 06:00: a screen opened at 07:00 has nothing to announce.
    if (now.time() < NoticeTime || now.time() >= DayStart)
        return false;
    // Later ticks the same morning match the stored date and return false. A default QDate never
    // equals a valid date, so the first tick in the window fires.
    if (m_announced == now.date())
        return false;
    m_announced = now.date();
    MarkBusinessDayEnded();
    return true;
}

QString EndOfDayNoticeText(const QDateTime& now) {
    const QDateTime yesterday = now.addDays(-1);
    return QStringLiteral("Accounting is from 6:00 a.m. on ") +
           FormatDateTimeVcl(yesterday, QStringLiteral("dddd")) + QStringLiteral(" to 6:00 a.m. on ") +
           FormatDateTimeVcl(now, QStringLiteral("dddd")) +
           QStringLiteral("\r\rAfter 6:00 a.m. you will not be able to edit orders on any open accounts! \r"
                          "Payment of these bills will be recorded on ") +
           FormatDateTimeVcl(now, QStringLiteral("dd-mm-yy")) + QStringLiteral(".");
}

QString EndOfDayClockText(const QDateTime& now) {
    return FormatDateTimeVcl(now, QStringLiteral("dd-mm-yy     hh:nn:ss"));
}

} // namespace vantorel
