#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vantorel {

// When the keyboard billing screen announces the end of the day: at its first clock tick from 05:45 to
// 06:00, once per business day. A tick that came late (the screen was busy, a modal dialog was open) still
// announces, where waiting for a tick at exactly 05:45:00 would miss the day.
class EndOfDayNotice {
public:
    // True when the notice is due at this tick; it is then counted as shown.
    bool due(const QDateTime& now);

private:
    QDate m_announced; // the calendar day whose 05:45 was announced
};

// Whether this program announced the end of the business day: close-down then clears the day's incentives.
void MarkBusinessDayEnded();
bool BusinessDayEndedFlag();

// The notice's text for the business day ending at the next 06:00.
QString EndOfDayNoticeText(const QDateTime& now);

// The notice's running clock: the date, then the time to the second.
QString EndOfDayClockText(const QDateTime& now);

} // namespace vantorel
