#include "billing/EndOfDayNotice.h"

namespace vantorel {

namespace {
const QTime NoticeTime(5, 45);
const QTime DayStart(6, 0);
} // namespace

bool EndOfDayNotice::due(const QDateTime& now) {
    // Only between 05:45 and the new business day at 06:00: a screen opened at 07:00 has nothing to announce.
    if (now.time() < NoticeTime || now.time() >= DayStart)
        return false;
    if (m_announced == now.date())
        return false;
    m_announced = now.date();
    return true;
}

} // namespace vantorel
