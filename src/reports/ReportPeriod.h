#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vantorel {

// The period buttons every report screen offers.
enum class PeriodButton { Today, Yesterday, ThisMonth, LastMonth, ThisYear, LastYear };

// A report period: from one business day to another, both included. A business day runs from 06:00 to
// 06:00 of the next calendar day, so the period covers [first 06:00, day after last 06:00).
struct ReportPeriod {
    QDateTime from;
    QDateTime to; // not included

    static ReportPeriod ofDays(const QDate& first, const QDate& last);
    // The calendar days whose business days the period touches (a period with times may start late).
    QDate firstDay() const;
    QDate lastDay() const;
    // Whole days covered, counted on dates (a change to or from daylight saving time counts as one day).
    int dayCount() const;
    bool operator==(const ReportPeriod&) const = default;
};

// The business day of a moment: before 06:00 it is the previous calendar day's.
QDate BusinessDate(const QDateTime& at);

// The days a period button selects at that moment.
ReportPeriod PeriodOf(PeriodButton button, const QDateTime& now);
// "This Year" and "Last Year" need the right to see long periods.
bool NeedsLongPeriodRight(PeriodButton button);
inline const QString LongPeriodCode = QStringLiteral("TR00");

// Collections over more than this many days hold the user's input while they run.
constexpr int BlockingPeriodDays = 31;
inline bool BlocksInput(const ReportPeriod& period) {
    return period.dayCount() > BlockingPeriodDays;
}

// A period typed into the pickers, checked; the message (and its caption) when it cannot be used.
struct PeriodCheck {
    std::optional<ReportPeriod> period;
    QString message;
    QString caption;
    // When the end lay beyond the business day now: the end the pickers are reset to.
    std::optional<QDateTime> resetEnd;
};
// Pickers with dates only: from the first day to the last, both included; no day beyond today.
PeriodCheck CheckDayPeriod(const QDate& first, const QDate& last, const QDateTime& now);
// Pickers with dates and times: from one moment to another, the end no later than 06:00 after today.
PeriodCheck CheckTimedPeriod(const QDateTime& from, const QDateTime& to, const QDateTime& now);

// The period as the report headings write it: "dd/mm/yyyy hh:mm - dd/mm/yyyy hh:mm".
QString PeriodText(const ReportPeriod& period);

} // namespace vantorel
