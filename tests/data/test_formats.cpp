/*
 * Tests the program's text and date helpers with Qt data-driven tests. Each _data slot fills a
 * table of rows, and the slot of the same name without _data fetches the columns and checks one
 * helper call per row. The helpers covered are typed-text refusal and cutting, pinning of the
 * local time zone, translation of the program's date patterns into Qt patterns, English date text
 * under a foreign default locale, and the program-wide number, currency and date formats. Several
 * slots change the default locale, and cleanup restores it after each test function.
 */
#include "data/Formats.h"
#include "data/LocalTimeZone.h"
#include "data/TextHelpers.h"

#include <QTest>

using namespace vantorel;

class TestFormats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Length counts UTF-16 units, so an emoji takes two of the five places: abc plus an emoji is
    // exactly five and passes, while abcd plus one is six and is refused. A control character is
    // refused even within the limit, and for DEL past the limit the control message wins over the
    // length message.
    void typedTextIsRefusedNeverCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");     // empty: stored as it is
        QTest::addColumn<QString>("composedCut"); // what LeftCharacters keeps of a composed text
        const QString tooLong =
            QStringLiteral("The name may hold at most 5 characters (an emoji counts as two). "
                           "  \n\nNothing was saved. Please shorten it and try again.");
        const QString control = QStringLiteral("The name may hold letters, digits, blanks and signs only.   "
                                               "\n\nNothing was saved. Please try again.");
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("ASCII at the limit") << "abcde" << QString() << "abcde";
        QTest::newRow("ASCII one over") << "abcdef" << tooLong << "abcde";
        QTest::newRow("emoji at the limit")
            << QStringLiteral("abc\U0001F35C") << QString() << QStringLiteral("abc\U0001F35C");
        // LeftCharacters never splits a character. The emoji's two units do not both fit, so only
        // abcd is kept, and an e carrying a combining accent is dropped whole rather than cut from
        // its accent.
        QTest::newRow("emoji across the limit") << QStringLiteral("abcd\U0001F35C") << tooLong << "abcd";
        QTest::newRow("accent across the limit") << QStringLiteral("abcde\u0301") << tooLong << "abcd";
        // LeftCharacters keeps control characters; only TypedTextRefusal objects to them.
        QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) << control << QStringLiteral("ab") + QChar(0);
        QTest::newRow("tab") << "a\tb" << control << "a\tb";
        QTest::newRow("DEL over the limit") << QStringLiteral("abcde") + QChar(0x7f) << control << "abcde";
    }
    void typedTextIsRefusedNeverCut() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, composedCut);
        QCOMPARE(TypedTextRefusal(text, QStringLiteral("The name"), 5), refusal);
        QCOMPARE(LeftCharacters(text, 5), composedCut);
    }

    // The rows cover both halves of the year and a moment far in the past. Each must give the same
    // epoch seconds before and after PinLocalTimeZone.
    void localTimeIsTheSameOnceTheZoneIsPinned() {
        const bool userZone = qEnvironmentVariableIsSet("TZ");
        const QList<QDateTime> moments{QDateTime(QDate(2026, 1, 15), QTime(12, 0)),
                                       QDateTime(QDate(2026, 7, 15), QTime(3, 30)),
                                       QDateTime(QDate(1899, 12, 30), QTime(0, 0))};
        QList<qint64> before;
        for (const QDateTime& m : moments)
            before << m.toSecsSinceEpoch();
        PinLocalTimeZone();
        // A TZ the user already set is left as it is, so the exact value is checked only when none
        // was set.
        if (!userZone)
            QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QList<qint64> after;
        for (const QDateTime& m : moments)
            after << QDateTime(m.date(), m.time()).toSecsSinceEpoch();
        QCOMPARE(after, before);
        QVERIFY(!RefreshLocalTimeZone()); // the system's zone did not change meanwhile
    }

    // Runs after every test function and undoes the German default that some slots set.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // n is minutes, while m or mm is months except directly after an hour, where mm stays minutes.
    // One y gives two digits and three give four. Literal text, whether double-quoted,
    // single-quoted or bare letters, comes out as one single-quoted run together with its
    // adjoining blanks, and blanks alone need no quotes. ddddd, dddddd, c and tt expand to fixed
    // patterns, am/pm becomes ap, and specifier letters match in either case.
    void vclPatternToQt_data() {
        QTest::addColumn<QString>("vcl");
        QTest::addColumn<QString>("qt");
        QTest::newRow("marquee") << "dddd, dd mmmm  hh:nn:ss"
                                 << "dddd, dd MMMM  hh:mm:ss";
        QTest::newRow("business day text") << "dd/mm/yy hh:nn:ss"
                                           << "dd/MM/yy hh:mm:ss";
        QTest::newRow("mm after hh is minutes") << "hh:mm"
                                                << "hh:mm";
        QTest::newRow("mm after hh, then a month") << "hh:mm dd/mm"
                                                   << "hh:mm dd/MM";
        QTest::newRow("m after h") << "h:m"
                                   << "h:m";
        QTest::newRow("month names") << "dd mmm yyyy"
                                     << "dd MMM yyyy";
        QTest::newRow("three y are four digits") << "dd/mm/yyy"
                                                 << "dd/MM/yyyy";
        QTest::newRow("one y is two digits") << "d/m/y"
                                             << "d/M/yy";
        QTest::newRow("double-quoted blanks") << "dd\" \"mmm\" \"yyyy"
                                              << "dd MMM yyyy";
        QTest::newRow("quoted letters stay literal") << "dd 'at' hh:nn"
                                                     << "dd' at 'hh:mm";
        QTest::newRow("bare literal letters are quoted") << "dd x"
                                                         << "dd' x'";
        // The apostrophe is doubled because it sits inside a Qt quoted run.
        QTest::newRow("apostrophe in double quotes") << "\"it's\" yy"
                                                     << "'it''s 'yy";
        QTest::newRow("short date") << "ddddd"
                                    << "dd/MM/yyyy";
        QTest::newRow("long date") << "dddddd"
                                   << "dddd, dd/MMMM/yyyy";
        QTest::newRow("c") << "c"
                           << "dd/MM/yyyy HH:mm:ss";
        QTest::newRow("long time") << "tt"
                                   << "HH:mm:ss";
        QTest::newRow("am/pm") << "h:nn am/pm"
                               << "h:mm ap";
        QTest::newRow("AM/PM") << "hh:nn AM/PM"
                               << "hh:mm AP";
        QTest::newRow("upper case specifiers") << "DD/MM/YYYY HH:NN"
                                               << "dd/MM/yyyy hh:mm";
        QTest::newRow("milliseconds") << "ss.zzz"
                                      << "ss.zzz";
        QTest::newRow("iso day") << "yyyy-mm-dd"
                                 << "yyyy-MM-dd";
    }
    void vclPatternToQt() {
        QFETCH(QString, vcl);
        QFETCH(QString, qt);
        QCOMPARE(VclToQtDateTimeFormat(vcl), qt);
    }

    // The German default shows that day and month names and the pm marker stay English. With
    // am/pm, h turns hour 18 into 6, and yyy gives four digits.
    void formatsInEnglishWhateverTheLocale_data() {
        QTest::addColumn<QString>("vcl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marquee") << "dddd, dd mmmm  hh:nn:ss"
                                 << "Saturday, 14 March  18:05:09";
        QTest::newRow("short names") << "ddd dd mmm yyy"
                                     << "Sat 14 Mar 2026";
        QTest::newRow("business day") << "dd/mm/yy hh:nn:ss"
                                      << "14/03/26 18:05:09";
        QTest::newRow("12-hour clock") << "h:nn am/pm"
                                       << "6:05 pm";
        QTest::newRow("apostrophe and letters as text") << "\"it's\" yy 'at' hh"
                                                        << "it's 26 at 18";
        QTest::newRow("quoted blank before a day name") << "dd/mm/yy\" \"ddd"
                                                        << "14/03/26 Sat";
    }
    void formatsInEnglishWhateverTheLocale() {
        QFETCH(QString, vcl);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QDateTime at(QDate(2026, 3, 14), QTime(18, 5, 9));
        QCOMPARE(FormatDateTimeVcl(at, vcl), expected);
    }

    void dateOnly() {
        QCOMPARE(FormatDateVcl(QDate(2026, 1, 5), QStringLiteral("dd mmmm yyyy")),
                 QStringLiteral("05 January 2026"));
    }

    // ApplyFormatSettings overrides the German separators, so 1234.5 comes out with a point for
    // decimals and commas for thousands. The currency text puts the sign and a blank before the
    // amount.
    void programFormats() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ApplyFormatSettings();
        const QLocale now;
        QCOMPARE(now.decimalPoint(), QStringLiteral("."));
        QCOMPARE(now.groupSeparator(), QStringLiteral(","));
        QCOMPARE(now.toString(1234.5, 'f', 2), QStringLiteral("1,234.50"));
        QCOMPARE(FormatCurrency(*Money::parse(u"1234.5")), QStringLiteral("$ 1,234.50"));
        QCOMPARE(QDate(2026, 3, 4).toString(ProgramFormat::ShortDateFormat), QStringLiteral("04/03/2026"));
    }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "test_formats.moc"
