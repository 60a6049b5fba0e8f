/*
 * Tests the input rules behind the keypads. AmountKeyVerdict decides whether one key may extend an
 * amount entry, and PadEntry applies per-kind rules for table, user, account, discount, amount and
 * merge-quantity pads. KeyboardEntry handles typed text with automatic capitals, and
 * DecimalCalculator evaluates key sequences. The pad tests feed space-separated key names through
 * pressKeys, count refused keys as beeps, then compare the shown text and the result of confirm.
 * In the data tables an answer of ! marks a refused confirm.
 */
#include "data/DecimalCalculator.h"
#include "data/KeyboardEntry.h"
#include "data/PadEntry.h"

#include <QTest>

using namespace vantorel;

// Registers PadKind with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(vantorel::PadKind)

namespace {

// Presses space-separated keys: digits, ".", "X" (the pad's extra key: FOC or All), "Clear".
// Returns the number of beeps.
int pressKeys(PadEntry& pad, const QString& keys) {
    int beeps = 0;
    // Splitting skips empty parts, so an empty key string presses nothing. Any token other than .,
    // X and Clear is passed to pressDigit as its first character.
    for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Starts as Accepted so that Clear, which yields no verdict, adds no beep.
        KeyVerdict v = KeyVerdict::Accepted;
        if (k == QLatin1String("."))
            v = pad.pressPoint();
        else if (k == QLatin1String("X"))
            v = pad.pressExtra();
        else if (k == QLatin1String("Clear"))
            pad.clear();
        else
            v = pad.pressDigit(k[0]);
        // Only Refused counts as a beep; Ignored keys stay silent.
        beeps += v == KeyVerdict::Refused ? 1 : 0;
    }
    return beeps;
}

} // namespace

class TestPadEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Verdicts are compared as ints. A point needs a digit before it and may appear only once, at
    // most two decimals may follow it, and an entry already holding six digits at limit 6 refuses
    // both a digit and a point. A key that is neither a digit nor a point is ignored rather than
    // refused.
    void amountRule_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("verdict");
        const int ok = int(KeyVerdict::Accepted), beep = int(KeyVerdict::Refused),
                  none = int(KeyVerdict::Ignored);
        QTest::newRow("digit") << "12"
                               << "3" << 6 << ok;
        QTest::newRow("point") << "12"
                               << "." << 6 << ok;
        QTest::newRow("second point") << "12."
                                      << "." << 6 << beep;
        QTest::newRow("point first") << ""
                                     << "." << 6 << beep;
        QTest::newRow("one decimal more") << "12.5"
                                          << "0" << 6 << ok;
        // The limit is 9 here so that only the two-decimal rule can refuse the key, not the length
        // limit.
        QTest::newRow("third decimal") << "12.50"
                                       << "1" << 9 << beep;
        QTest::newRow("digit at the limit") << "123456"
                                            << "7" << 6 << beep;
        QTest::newRow("point at the limit") << "123456"
                                            << "." << 6 << beep;
        QTest::newRow("a letter") << "12"
                                  << "a" << 6 << none;
    }
    void amountRule() {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(int, limit);
        QFETCH(int, verdict);
        QCOMPARE(int(AmountKeyVerdict(entry, key[0], limit)), verdict);
    }
    // With the fourth argument false, a point on an empty entry becomes Ignored instead of
    // Refused. The three-argument call refuses it, as the point first row shows.
    void pointOnEmptyMayBeIgnored() {
        QCOMPARE(AmountKeyVerdict(QString(), QLatin1Char('.'), 6, false), KeyVerdict::Ignored);
    }

    // TableNumber ignores a leading 0 and the point. AccountNumber drops a leading 0 without a
    // beep. Discount keeps a lone 0 but drops it once another digit follows, so 05 becomes 5. For
    // both AccountNumber and Discount, the extra key X fills in 100, and an empty confirm is
    // refused. UserId and FinalBillAmount confirm an empty entry as empty text.
    void pads_data() {
        QTest::addColumn<PadKind>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("answer"); // "!" when OK is refused
        using K = PadKind;
        QTest::newRow("table 1") << K::TableNumber << 2 << "1"
                                 << "1" << 0 << "1";
        QTest::newRow("table 12") << K::TableNumber << 2 << "1 2"
                                  << "12" << 0 << "12";
        QTest::newRow("table refuses a third digit") << K::TableNumber << 2 << "1 2 3"
                                                     << "12" << 1 << "12";
        QTest::newRow("table ignores 0 first") << K::TableNumber << 2 << "0"
                                               << "" << 0 << "";
        QTest::newRow("table 0 inside") << K::TableNumber << 2 << "0 1 0"
                                        << "10" << 0 << "10";
        QTest::newRow("table: . does nothing") << K::TableNumber << 2 << "1 ."
                                               << "1" << 0 << "1";
        // Limit 6 is passed, yet the table pad stops at three digits and beeps on the fourth.
        QTest::newRow("table never above 3") << K::TableNumber << 6 << "1 2 3 4"
                                             << "123" << 1 << "123";
        QTest::newRow("table after clear") << K::TableNumber << 2 << "4 Clear 5"
                                           << "5" << 0 << "5";
        QTest::newRow("user ID 4") << K::UserId << 4 << "2 3 4 5 6"
                                   << "2345" << 1 << "2345";
        QTest::newRow("user ID empty is answered") << K::UserId << 4 << ""
                                                   << "" << 0 << "";
        QTest::newRow("account FOC") << K::AccountNumber << 3 << "X"
                                     << "100" << 0 << "100";
        QTest::newRow("account refuses empty") << K::AccountNumber << 3 << ""
                                               << "" << 0 << "!";
        QTest::newRow("account refuses 0 first") << K::AccountNumber << 3 << "0 5"
                                                 << "5" << 0 << "5";
        QTest::newRow("discount 05 is 5") << K::Discount << 2 << "0 5"
                                          << "5" << 0 << "5";
        QTest::newRow("discount 0 alone") << K::Discount << 2 << "0"
                                          << "0" << 0 << "0";
        QTest::newRow("discount FOC") << K::Discount << 2 << "1 X"
                                      << "100" << 0 << "100";
        QTest::newRow("discount refuses empty") << K::Discount << 2 << ""
                                                << "" << 0 << "!";
        QTest::newRow("discount limit") << K::Discount << 2 << "1 2 3"
                                        << "12" << 1 << "12";
        QTest::newRow("final 12.50") << K::FinalBillAmount << 6 << "1 2 . 5 0"
                                     << "12.50" << 0 << "12.50";
        QTest::newRow("final refuses a third decimal") << K::FinalBillAmount << 6 << "1 2 . 5 0 1"
                                                       << "12.50" << 1 << "12.50";
        QTest::newRow("final refuses a second point") << K::FinalBillAmount << 6 << "1 2 . 5 0 ."
                                                      << "12.50" << 1 << "12.50";
        QTest::newRow("final beeps on . first") << K::FinalBillAmount << 6 << ". 5"
                                                << "5" << 1 << "5";
        QTest::newRow("final ignores 0 first") << K::FinalBillAmount << 6 << "0 7"
                                               << "7" << 0 << "7";
        // With limit 3, both the fourth digit and the point after it are refused, giving two
        // beeps: the point counts against the same limit.
        QTest::newRow("final digit limit") << K::FinalBillAmount << 3 << "1 2 3 4 ."
                                           << "123" << 2 << "123";
        QTest::newRow("final empty is answered") << K::FinalBillAmount << 6 << ""
                                                 << "" << 0 << "";
        // MiscAmount keeps a leading 0 so that 0.5 can be typed, and ignores a leading point
        // silently. FinalBillAmount does the opposite: it drops the 0 and beeps on the point.
        QTest::newRow("misc 0 first") << K::MiscAmount << 6 << "0 . 5"
                                      << "0.5" << 0 << "0.5";
        QTest::newRow("misc ignores . first") << K::MiscAmount << 6 << ". 5"
                                              << "5" << 0 << "5";
        QTest::newRow("misc two decimals") << K::MiscAmount << 6 << "3 . 9 9 9"
                                           << "3.99" << 1 << "3.99";
    }
    void pads() {
        QFETCH(PadKind, kind);
        QFETCH(int, limit);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(QString, answer);
        // Each row gets a fresh pad, and confirm is called once, after all keys have been pressed.
        PadEntry pad(kind, limit);
        QCOMPARE(pressKeys(pad, keys), beeps);
        QCOMPARE(pad.text(), shown);
        const auto confirmed = pad.confirm();
        // confirm returns no value only in the rows marked !. Otherwise its text must equal
        // answer, which may be empty.
        QCOMPARE(confirmed.has_value(), answer != QLatin1String("!"));
        if (confirmed)
            QCOMPARE(*confirmed, answer);
    }

    // With a zero bill set, the keys 0 then 1 cause exactly one beep and the display ends as 0.00,
    // so no typed digit changes the amount.
    void finalBillOfZeroTakesZero() {
        PadEntry pad(PadKind::FinalBillAmount, 6);
        pad.setZeroBill(true);
        QCOMPARE(pressKeys(pad, QStringLiteral("0 1")), 1);
        QCOMPARE(pad.text(), QStringLiteral("0.00"));
    }

    // MergeQuantity with maximum 3: a digit above the maximum becomes the maximum, beeps once and
    // raises maximumShown. The next key hides the flag again; here that key is Clear, which also
    // empties the text. The extra key fills in the maximum without raising the flag, and a leading
    // 0 is ignored.
    void mergeCapsAtTheMaximum_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("maximumShown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("answer");
        QTest::newRow("5 above 3") << "5"
                                   << "3" << true << 1 << "3";
        QTest::newRow("label hides on the next key") << "5 Clear"
                                                     << "" << false << 1 << "!";
        QTest::newRow("All") << "X"
                             << "3" << false << 0 << "3";
        QTest::newRow("2 fits") << "2"
                                << "2" << false << 0 << "2";
        QTest::newRow("0 first is ignored") << "0"
                                            << "" << false << 0 << "!";
        QTest::newRow("OK refuses empty") << ""
                                          << "" << false << 0 << "!";
    }
    void mergeCapsAtTheMaximum() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, maximumShown);
        QFETCH(int, beeps);
        QFETCH(QString, answer);
        PadEntry pad(PadKind::MergeQuantity, 3);
        pad.setMaximum(3);
        QCOMPARE(pressKeys(pad, keys), beeps);
        QCOMPARE(pad.text(), shown);
        QCOMPARE(pad.maximumShown(), maximumShown);
        const auto confirmed = pad.confirm();
        // value_or maps a refused confirm to !, so a single compare covers both outcomes.
        QCOMPARE(confirmed.value_or(QStringLiteral("!")), answer);
    }

    // A prefilled value is confirmed as it stands when no key is pressed. The first digit replaces
    // it rather than appending, so 4 is shown, not 14.
    void prefillIsKeptOrReplaced() {
        PadEntry kept(PadKind::TableNumber, 3, QStringLiteral("1"));
        QCOMPARE(kept.confirm().value(), QStringLiteral("1"));
        PadEntry replaced(PadKind::TableNumber, 3, QStringLiteral("1"));
        pressKeys(replaced, QStringLiteral("4"));
        QCOMPARE(replaced.text(), QStringLiteral("4"));
    }

    // Only the first letter is upper case unless Caps is toggled, and the limit counts digits and
    // spaces as well as letters. A letter typed first replaces the prefill, while digits and
    // spaces append to it. a<<bc gives BC: after backspacing to empty, every following letter is
    // upper case. Clear turns Caps off, but the next first letter is still upper case.
    void keyboard_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("prefill");
        QTest::addColumn<QString>("keys"); // one character a key; ^ Caps, < Backspace, # Clear
        QTest::addColumn<QString>("shown");
        QTest::newRow("first letter upper case") << 12 << ""
                                                 << "bob"
                                                 << "Bob";
        QTest::newRow("caps on") << 12 << ""
                                 << "b^ob"
                                 << "BOB";
        QTest::newRow("caps off again") << 12 << ""
                                        << "b^o^b"
                                        << "BOb";
        QTest::newRow("stops at 12") << 12 << ""
                                     << "abcdefghijklmnop"
                                     << "Abcdefghijkl";
        QTest::newRow("digits count too") << 3 << ""
                                          << "a1234"
                                          << "A12";
        QTest::newRow("a letter replaces the caller's text") << 12 << "Anna"
                                                             << "t"
                                                             << "T";
        QTest::newRow("a digit is added to it") << 12 << "Anna"
                                                << "2"
                                                << "Anna2";
        QTest::newRow("a space is added to it") << 12 << "Anna"
                                                << " b"
                                                << "Anna b";
        QTest::newRow("backspace") << 12 << ""
                                   << "abc<"
                                   << "Ab";
        QTest::newRow("backspace to empty turns caps on") << 12 << ""
                                                          << "a<<bc"
                                                          << "BC";
        QTest::newRow("clear turns caps off") << 12 << ""
                                              << "^ab#xy"
                                              << "Xy";
        QTest::newRow("a full caller's text takes nothing more") << 4 << "Anna"
                                                                 << "1"
                                                                 << "Anna";
    }
    void keyboard() {
        QFETCH(int, limit);
        QFETCH(QString, prefill);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        KeyboardEntry entry(limit, prefill);
        // Each character is one press. ^, < and # are control keys, letters go to letter, which
        // applies the case rules, and everything else (digits, space) goes to character.
        for (QChar k : keys) {
            if (k == QLatin1Char('^'))
                entry.toggleCaps();
            else if (k == QLatin1Char('<'))
                entry.backspace();
            else if (k == QLatin1Char('#'))
                entry.clear();
            else if (k.isLetter())
                entry.letter(k);
            else
                entry.character(k);
        }
        QCOMPARE(entry.text(), shown);
    }

    // A number being typed is shown as typed, while running values and results show two decimals.
    // Operators apply left to right with no precedence, so 2 + 3 x 4 gives 20. After +, % takes
    // that percent of the running value (200 + 10 % gives 220); after x, it acts as a fraction (80
    // x 25 % gives 20).
    void calculator_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.1 + 0.2") << ". 1 + . 2 ="
                                   << "0.30";
        QTest::newRow("typed entry as typed") << "1 2 . 5"
                                              << "12.5";
        QTest::newRow("chain") << "2 + 3 x 4 ="
                               << "20.00";
        QTest::newRow("operator shows the running value") << "2 + 3 x"
                                                          << "5.00";
        QTest::newRow("1 / 3") << "1 / 3 ="
                               << "0.33";
        // 10 / 3 x 3 shows 10.00, so the intermediate third is not cut to two decimals, which
        // would give 9.99.
        QTest::newRow("10 / 3 x 3") << "1 0 / 3 x 3 ="
                                    << "10.00";
        // Division by zero shows 0.00 instead of an error.
        QTest::newRow("division by zero") << "5 / 0 ="
                                          << "0.00";
        QTest::newRow("subtract below zero") << "2 - 5 ="
                                             << "-3.00";
        QTest::newRow("negate") << "5 +/- + 2 ="
                                << "-3.00";
        QTest::newRow("percent of a sum") << "2 0 0 + 1 0 % ="
                                          << "220.00";
        QTest::newRow("percent alone") << "5 0 % ="
                                       << "0.50";
        QTest::newRow("percent times") << "8 0 x 2 5 % ="
                                       << "20.00";
        // CE discards only the 5 being typed, so 7 + 2 gives 9. C also discards the pending 7 +,
        // which leaves just 2.
        QTest::newRow("CE keeps the operation") << "7 + 5 CE 2 ="
                                                << "9.00";
        QTest::newRow("C clears all") << "7 + 5 C 2 ="
                                      << "2.00";
        // Pressing - right after + replaces the operator instead of applying it, so the result is
        // 9 - 4 = 5.
        QTest::newRow("a changed operator") << "9 + - 4 ="
                                            << "5.00";
        // The product of two ten-digit numbers is too large and shows Error. The next row shows
        // that C leaves that state.
        QTest::newRow("too large") << "9 9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 9 9 ="
                                   << "Error";
        QTest::newRow("C after an error") << "9 9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 9 9 = C 1 + 1 ="
                                          << "2.00";
        // Typed entry is capped at ten digits: the eleventh and twelfth are dropped, yet press
        // still returns true for them.
        QTest::newRow("entry digits are limited") << "1 2 3 4 5 6 7 8 9 0 1 2"
                                                  << "1234567890";
    }
    void calculator() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        DecimalCalculator calc;
        for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY(calc.press(k));
        QCOMPARE(calc.display(), shown);
    }
};

QTEST_GUILESS_MAIN(TestPadEntry)
#include "test_padentry.moc"
