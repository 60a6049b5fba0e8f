/*
 * Checks how report periods are chosen and validated. A business day runs from 06:00 to 06:00 the
 * next day, so PeriodOf treats a time before 06:00 as the previous day when it resolves the period
 * buttons. The tests also cover which buttons need the long-period right, the length at which a
 * period blocks input, date counting across a daylight-saving change, and the messages
 * CheckDayPeriod and CheckTimedPeriod give for bad input.
 */
#include "reports/ReportPeriod.h"
#include "reports/ReportTexts.h"

#include <QTest>

using namespace vantorel;

// Lets PeriodButton be stored as a QTest data column.
Q_DECLARE_METATYPE(PeriodButton)

namespace {

// Builds a local date-time, at noon unless an hour is given.
QDateTime at(int y, int m, int d, int h = 12, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

} // namespace

class TestReportPeriod : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsSelectBusinessDays_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<PeriodButton>("button");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("today at noon")
            << at(2026, 3, 14) << PeriodButton::Today << QDate(2026, 3, 14) << QDate(2026, 3, 14);
        // 03:00 is before the 06:00 boundary, so "today" is still the 13th.
        QTest::newRow("today at 03:00 is the previous business day")
            << at(2026, 3, 14, 3) << PeriodButton::Today << QDate(2026, 3, 13) << QDate(2026, 3, 13);
        QTest::newRow("today at 06:00 is the new day")
            << at(2026, 3, 14, 6) << PeriodButton::Today << QDate(2026, 3, 14) << QDate(2026, 3, 14);
        QTest::newRow("yesterday on the 1st")
            << at(2026, 3, 1) << PeriodButton::Yesterday << QDate(2026, 2, 28) << QDate(2026, 2, 28);
        QTest::newRow("yesterday on the 1st of a leap March")
            << at(2028, 3, 1) << PeriodButton::Yesterday << QDate(2028, 2, 29) << QDate(2028, 2, 29);
        // At 02:00 on 1 March the business day is 28 February, so "yesterday" is the 27th.
        QTest::newRow("yesterday at 02:00 on the 1st")
            << at(2026, 3, 1, 2) << PeriodButton::Yesterday << QDate(2026, 2, 27) << QDate(2026, 2, 27);
        // This month runs from the 1st to the current business day, not to the month's end.
        QTest::newRow("this month") << at(2026, 3, 14) << PeriodButton::ThisMonth << QDate(2026, 3, 1)
                                    << QDate(2026, 3, 14);
        // The business day is 28 February, so "this month" is all of February.
        QTest::newRow("this month at 03:00 on the 1st is last month")
            << at(2026, 3, 1, 3) << PeriodButton::ThisMonth << QDate(2026, 2, 1) << QDate(2026, 2, 28);
        QTest::newRow("last month in January")
            << at(2026, 1, 20) << PeriodButton::LastMonth << QDate(2025, 12, 1) << QDate(2025, 12, 31);
        QTest::newRow("last month in March of a leap year")
            << at(2028, 3, 10) << PeriodButton::LastMonth << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::newRow("this year") << at(2026, 3, 14) << PeriodButton::ThisYear << QDate(2026, 1, 1)
                                   << QDate(2026, 3, 14);
        QTest::newRow("last year") << at(2026, 3, 14) << PeriodButton::LastYear << QDate(2025, 1, 1)
                                   << QDate(2025, 12, 31);
    }
    void buttonsSelectBusinessDays() {
        QFETCH(QDateTime, now);
        QFETCH(PeriodButton, button);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const ReportPeriod p = PeriodOf(button, now);
        // The period runs from 06:00 on the first day to 06:00 the day after the last. For
        // example, 14 March gives 14 March 06:00 to 15 March 06:00.
        QCOMPARE(p.from, QDateTime(first, QTime(6, 0)));
        QCOMPARE(p.to, QDateTime(last.addDays(1), QTime(6, 0)));
        QCOMPARE(p.firstDay(), first);
        QCOMPARE(p.lastDay(), last);
    }

    // Only ThisYear and LastYear need the right whose code is TR00.
    void onlyTheYearButtonsNeedTheLongPeriodRight() {
        QVERIFY(NeedsLongPeriodRight(PeriodButton::ThisYear));
        QVERIFY(NeedsLongPeriodRight(PeriodButton::LastYear));
        QVERIFY(!NeedsLongPeriodRight(PeriodButton::LastMonth));
        QCOMPARE(LongPeriodCode, QStringLiteral("TR00"));
    }

    void longPeriodsBlockInput_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("10 days") << 10 << false;
        QTest::newRow("31 days") << 31 << false;
        QTest::newRow("32 days") << 32 << true;
        QTest::newRow("40 days") << 40 << true;
    }
    void longPeriodsBlockInput() {
        QFETCH(int, days);
        QFETCH(bool, blocks);
        const QDate first(2026, 2, 1);
        // Starting from 1 February, the period spans exactly the given number of days. Up to 31
        // days is allowed; 32 days, ending on 4 March, blocks input.
        QCOMPARE(BlocksInput(ReportPeriod::ofDays(first, first.addDays(days - 1))), blocks);
    }

    // Days are counted on dates: the night the clocks change is still one day.
    void daylightSavingChangeIsOneDay() {
        // Clocks change in this zone on the night of 28 to 29 March 2026. The count still gives
        // two days, and the period still ends at 06:00.
        qputenv("TZ", "Europe/Berlin");
        const ReportPeriod p = ReportPeriod::ofDays(QDate(2026, 3, 28), QDate(2026, 3, 29));
        QCOMPARE(p.dayCount(), 2);
        QCOMPARE(p.to.time(), QTime(6, 0));
        // 03:30 during that night is still business day 28 March.
        QCOMPARE(PeriodOf(PeriodButton::Today, QDateTime(QDate(2026, 3, 29), QTime(3, 30))).firstDay(),
                 QDate(2026, 3, 28));
        qunsetenv("TZ");
    }

    void dayPeriodsAreChecked() {
        // At 03:00 on the 14th the current business day is the 13th. A range up to the 13th
        // passes, while one that reaches the 14th is rejected as future sales.
        const QDateTime now = at(2026, 3, 14, 3); // business day 13 March
        QVERIFY(CheckDayPeriod(QDate(2026, 3, 1), QDate(2026, 3, 13), now).period);
        const PeriodCheck reversed = CheckDayPeriod(QDate(2026, 3, 5), QDate(2026, 3, 1), now);
        QVERIFY(!reversed.period);
        // The expected messages include their trailing spaces.
        QCOMPARE(reversed.message, QStringLiteral("The 'From' Date must be younger than the 'To' Date   "));
        QCOMPARE(reversed.caption, QStringLiteral("Incorrect Input"));
        const PeriodCheck future = CheckDayPeriod(QDate(2026, 3, 1), QDate(2026, 3, 14), now);
        QVERIFY(!future.period);
        QCOMPARE(future.caption, QStringLiteral("Future Sales"));
    }

    void timedPeriodsAreChecked() {
        const QDateTime now = at(2026, 3, 14, 21);
        // 06:00 to 06:00 the next day is one business day.
        const PeriodCheck ok = CheckTimedPeriod(at(2026, 3, 14, 6), at(2026, 3, 15, 6), now);
        QVERIFY(ok.period);
        QCOMPARE(ok.period->dayCount(), 1);
        QCOMPARE(CheckTimedPeriod(at(2026, 3, 15, 6), at(2026, 3, 14, 6), now).message,
                 QStringLiteral("The 'From Date' must be earlier than the 'To Date'!   "));
        // The dates are the same day, so the later start time gets the time message rather than
        // the date message.
        QCOMPARE(CheckTimedPeriod(at(2026, 3, 14, 12), at(2026, 3, 14, 8), now).message,
                 QStringLiteral("The 'From Time' must be earlier than the 'To Time'!   "));
        // An end at 07:00 runs past the 06:00 boundary, so the check rejects the period and
        // proposes 06:00 on the 15th as the new end.
        const PeriodCheck late = CheckTimedPeriod(at(2026, 3, 14, 6), at(2026, 3, 15, 7), now);
        QVERIFY(!late.period);
        QVERIFY(late.message.startsWith(QStringLiteral("Vantorel calculates a working day")));
        QCOMPARE(late.resetEnd, std::optional(at(2026, 3, 15, 6)));
    }
};

QTEST_GUILESS_MAIN(TestReportPeriod)
#include "test_report_period.moc"
