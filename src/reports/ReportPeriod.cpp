/*
 * Turns business days into report periods and checks periods typed into the pickers. Every day
 * boundary is 06:00: ofDays and the timed check build their ends with at6, and BusinessDate maps a
 * moment back to its day, so PeriodOf, the checks and the day accessors agree on which day a
 * moment belongs to. Each check returns either a period or a message with its caption.
 */
#include "reports/ReportPeriod.h"

#include "reports/ReportTexts.h"

namespace vantorel {

namespace {

// The one boundary shared by at6 and BusinessDate; changing it moves every period and every day
// check.
const QTime DayStart(6, 0);

QDateTime at6(const QDate& day) {
    return QDateTime(day, DayStart);
}

} // namespace

ReportPeriod ReportPeriod::ofDays(const QDate& first, const QDate& last) {
    // The end is exclusive and one day on, so the last business day is covered whole: ofDays(1
    // March, 1 March) gives 1 March 06:00 to 2 March 06:00.
    return ReportPeriod{at6(first), at6(last.addDays(1))};
}

QDate ReportPeriod::firstDay() const {
    return BusinessDate(from);
}

QDate ReportPeriod::lastDay() const {
    // One second back from the exclusive end lands inside the last business day: a "to" of 2 March
    // 06:00 gives 05:59:59, business date 1 March.
    return BusinessDate(to.addSecs(-1));
}

int ReportPeriod::dayCount() const {
    return static_cast<int>(from.date().daysTo(to.date()));
}

QDate BusinessDate(const QDateTime& at) {
    // 06:00 itself starts the new day; 05:59 on 2 March belongs to 1 March.
    return at.time() < DayStart ? at.date().addDays(-1) : at.date();
}

ReportPeriod PeriodOf(PeriodButton button, const QDateTime& now) {
    const QDate today = BusinessDate(now);
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (button) {
    case PeriodButton::Today:
        return ReportPeriod::ofDays(today, today);
    case PeriodButton::Yesterday:
        return ReportPeriod::ofDays(today.addDays(-1), today.addDays(-1));
    case PeriodButton::ThisMonth:
        return ReportPeriod::ofDays(firstOfMonth, today);
    case PeriodButton::LastMonth:
        // The day before this month's first is the last day of the previous month, whatever its
        // length.
        return ReportPeriod::ofDays(firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1));
    case PeriodButton::ThisYear:
        return ReportPeriod::ofDays(QDate(today.year(), 1, 1), today);
    case PeriodButton::LastYear:
        return ReportPeriod::ofDays(QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31));
    }
    return ReportPeriod::ofDays(today, today);
}

bool NeedsLongPeriodRight(PeriodButton button) {
    return button == PeriodButton::ThisYear || button == PeriodButton::LastYear;
}

PeriodCheck CheckDayPeriod(const QDate& first, const QDate& last, const QDateTime& now) {
    PeriodCheck c;
    if (!first.isValid() || !last.isValid() || first > last) {
        c.message = ReportText::FromDayAfterTo;
        c.caption = ReportText::IncorrectInputCaption;
        return c;
    }
    // Compared with the business date, so at 03:00 on 2 March the last allowed day is still 1
    // March.
    if (last > BusinessDate(now)) {
        c.message = ReportText::FutureSales;
        c.caption = ReportText::FutureSalesCaption;
        return c;
    }
    c.period = ReportPeriod::ofDays(first, last);
    return c;
}

PeriodCheck CheckTimedPeriod(const QDateTime& from, const QDateTime& to, const QDateTime& now) {
    PeriodCheck c;
    // Set for every failure below and cleared only on success.
    c.caption = ReportText::IncorrectInputCaption;
    if (!from.isValid() || !to.isValid() || from.date() > to.date()) {
        c.message = ReportText::FromDateAfterTo;
        return c;
    }
    // Equal moments are refused as well: the period would be empty.
    if (from >= to) {
        c.message = ReportText::FromTimeAfterTo;
        return c;
    }
    // At 03:00 on 2 March the business day is 1 March, so the latest end is 2 March 06:00.
    const QDateTime latest = at6(BusinessDate(now).addDays(1));
    if (to > latest) {
        c.message = ReportText::EndBeyondBusinessDay;
        c.resetEnd = latest;
        return c;
    }
    c.caption.clear();
    c.period = ReportPeriod{from, to};
    return c;
}

QString PeriodText(const ReportPeriod& period) {
    const QString f = QStringLiteral("dd/MM/yyyy hh:mm");
    return period.from.toString(f) + QStringLiteral(" - ") + period.to.toString(f);
}

} // namespace vantorel
