/*
 * Drives each touch pad, the on-screen keyboard and the calculator through their static ask calls.
 * Each test registers a handler with a ModalDriver before calling ask. The handler presses keys
 * while the dialog is open, records what the dialog showed and then closes it so that ask returns.
 * The run helper wraps this pattern for pads and gathers the results in a PadRun. Each form is
 * given a fixed clock, so every run sees the same moment.
 */
#include "data/Clock.h"
#include "support/ModalDriver.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/TFEditAccountNum.h"
#include "ui/TFEditAccountNum1.h"
#include "ui/TFFinalBillNum.h"
#include "ui/TFKeyboard.h"
#include "ui/TFMergeNum.h"
#include "ui/TFMisc.h"
#include "ui/TFModNumScr2.h"
#include "ui/TFTSCalc.h"
#include "ui/TFTableNum.h"
#include "ui/TouchChoiceDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// The answer is empty when the pad was cancelled. The maximumShown flag stays true if the maximum
// label was visible after any one key, even if a later key hid it again.
struct PadRun {
    std::optional<QString> answer;
    QString shown;
    QString title;
    int beeps = 0;
    bool stillOpen = false;
    bool maximumShown = false;
};

// Opens the pad over a screen, clicks the keys (captions) and returns what it showed and answered. A pad
// still open after the keys is closed with Quit.
PadRun run(FullScreenForm& screen, std::function<std::optional<QString>(QWidget*)> ask,
           const QStringList& keys) {
    // The handler below must be registered before ask is called, because ask only returns once the
    // pad has closed.
    PadRun r;
    test::ModalDriver driver;
    driver.whenOpen<TouchPad>([&](TouchPad* p) {
        for (const QString& k : keys) {
            QPushButton* b = p->key(k);
            // A missing or hidden caption aborts the whole test binary rather than failing one
            // test, so a wrong key list is never silently skipped.
            if (!b || !b->isVisible())
                qFatal("no key %s", qPrintable(k));
            QTest::mouseClick(b, Qt::LeftButton);
            // The check runs after every click, because the label may be shown by one key and
            // hidden by a later one.
            r.maximumShown = r.maximumShown || p->maximumLabel()->isVisible();
        }
        r.shown = p->shownEntry();
        r.title = p->title();
        r.beeps = p->beeps();
        // This is read before cancel, so a pad that refused to close on OK is reported as still
        // open.
        r.stillOpen = p->isVisible();
        if (r.stillOpen)
            p->cancel();
    });
    // This call blocks until the pad closes, and the handler runs inside it.
    r.answer = ask(&screen);
    return r;
}

} // namespace

// The clock is a member, so every form in every test sees the same fixed moment.
class TestTouchPads : public QObject {
    Q_OBJECT
    FixedClock m_clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0))};

private Q_SLOTS:
    // The button is looked up by its caption as written, with a single "&", while its text holds
    // the doubled form.
    void choiceCaptionsAreShownAsWritten() {
        TouchChoiceDialog d(
            nullptr, QStringLiteral("TFTest"), QSize(300, 200), QStringLiteral("Title"), QString(),
            {{QStringLiteral("Fish & Chips"), 1, {}}, {QStringLiteral("Back"), 0, {}}}, 0, false);
        // "&&" is how a push button shows one "&" instead of underlining the next letter.
        QCOMPARE(d.button(QStringLiteral("Fish & Chips"))->text(), QStringLiteral("Fish && Chips"));
    }

    void tablePad_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        // A null answer from ask is stored as this marker, so one QString column can cover both OK
        // and cancel.
        QTest::addColumn<QString>("answer"); // "XPX": cancelled
        QTest::newRow("1") << 2 << QStringList{"1", "OK"} << "1" << 0 << "1";
        QTest::newRow("12, a third digit refused")
            << 2 << QStringList{"1", "2", "3", "OK"} << "12" << 1 << "12";
        // A leading 0 is dropped without a beep, and OK on the empty entry still answers with an
        // empty string instead of cancelling.
        QTest::newRow("0 first does nothing") << 2 << QStringList{"0", "OK"} << "" << 0 << "";
        // The 4 stays shown but Quit discards it, so ask yields no answer.
        QTest::newRow("quit") << 2 << QStringList{"4", "Quit"} << "4" << 0 << "XPX";
        // A limit of 4 still stops at three digits: the fourth key beeps and the entry stays at
        // "123".
        QTest::newRow("at most 3") << 4 << QStringList{"1", "2", "3", "4", "OK"} << "123" << 1 << "123";
    }
    void tablePad() {
        QFETCH(int, limit);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(QString, answer);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        const PadRun r = run(
            screen, [limit](QWidget* p) { return TFTableNum::ask(p, limit); }, keys);
        QCOMPARE(r.title, QStringLiteral("Table Number ?"));
        QCOMPARE(r.shown, shown);
        QCOMPARE(r.beeps, beeps);
        // The value_or call turns a cancelled run into the marker for the comparison.
        QCOMPARE(r.answer.value_or(QStringLiteral("XPX")), answer);
    }

    void paxPadKeepsItsPrefill() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        auto ask = [](QWidget* p) {
            return TFTableNum::ask(p, 3, QStringLiteral("PAX Number"), QStringLiteral("1"));
        };
        PadRun r = run(screen, ask, {"OK"});
        QCOMPARE(r.title, QStringLiteral("PAX Number"));
        QCOMPARE(r.answer.value(), QStringLiteral("1"));
        // This is a fresh pad with the same prefill. The first digit replaces the prefilled "1"
        // instead of appending to it, so the answer is "4" and not "14".
        r = run(screen, ask, {"4", "OK"});
        QCOMPARE(r.answer.value(), QStringLiteral("4"));
    }

    // The pad drops the leading 0, so the six keys give "2345". The display echoes four
    // characters, none of which is the digit 2, so the digits are masked.
    void userIdPadHidesTheDigits() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        QString echo;
        test::ModalDriver driver;
        driver.whenOpen<TouchPad>([&](TouchPad* p) {
            QCOMPARE(p->objectName(), QStringLiteral("TFModNumScr2"));
            for (const char* k : {"0", "2", "3", "4", "5", "6"})
                p->key(QString::fromLatin1(k))->click();
            // displayText gives what the line edit draws, not its text, so it shows the masking.
            echo = p->canvas()->findChild<QLineEdit*>(QStringLiteral("display"))->displayText();
            p->key(QStringLiteral("OK"))->click();
        });
        QCOMPARE(TFModNumScr2::ask(&screen, QStringLiteral("User ID")).value(), QStringLiteral("2345"));
        QVERIFY(!echo.contains(QLatin1Char('2')));
        QCOMPARE(echo.size(), 4);
    }

    void accountAndDiscountPads() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        PadRun r =
            run(screen, [](QWidget* p) { return TFEditAccountNum1::ask(p, QStringLiteral("Discount %"), 2); },
                {"0", "5", "OK"});
        // The leading 0 is dropped here as well, so "0","5" answers "5".
        QCOMPARE(r.answer.value(), QStringLiteral("5"));
        r = run(screen, [](QWidget* p) { return TFEditAccountNum1::ask(p, QStringLiteral("Discount %"), 2); },
                {"FOC", "OK"});
        // FOC sets the entry to 100.
        QCOMPARE(r.answer.value(), QStringLiteral("100"));
        // An empty OK beeps and keeps the pad open.
        r = run(screen, [](QWidget* p) { return TFEditAccountNum::ask(p, QStringLiteral("Quantity"), 3); },
                {"OK"});
        QVERIFY(r.stillOpen);
        QCOMPARE(r.beeps, 1);
        QVERIFY(!r.answer);
        // The caller may hide FOC.
        test::ModalDriver driver;
        bool focVisible = true;
        driver.whenOpen<TouchPad>([&](TouchPad* p) {
            focVisible = p->key(QStringLiteral("FOC"))->isVisible();
            p->cancel();
        });
        // The fourth argument false hides the FOC key. The handler cancels, so ask must return no
        // value.
        QVERIFY(!TFEditAccountNum::ask(&screen, QStringLiteral("Table"), 2, false));
        QVERIFY(!focVisible);
    }

    // With a maximum of 3, typing 5 is clamped to 3, shows the maximum label and beeps once. The
    // All key sets the entry to the maximum.
    void mergePadCapsAtTheMaximum() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        PadRun r = run(screen, [](QWidget* p) { return TFMergeNum::ask(p, 3); }, {"5"});
        QCOMPARE(r.shown, QStringLiteral("3"));
        QVERIFY(r.maximumShown);
        QCOMPARE(r.beeps, 1);
        r = run(screen, [](QWidget* p) { return TFMergeNum::ask(p, 3); }, {"All", "OK"});
        QCOMPARE(r.answer.value(), QStringLiteral("3"));
    }

    // A final bill pad holds two decimals. After "12.50", any further digit or a second "." beeps
    // and leaves the entry unchanged. A leading "." beeps on the final bill pad but is silently
    // ignored on the misc pad, where a leading 0 is kept before the point.
    void amountPads_data() {
        QTest::addColumn<bool>("finalBill");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("12.50") << true << QStringList{"1", "2", ".", "5", "0"} << "12.50" << 0;
        QTest::newRow("12.50 then a digit")
            << true << QStringList{"1", "2", ".", "5", "0", "7"} << "12.50" << 1;
        QTest::newRow("12.50 then .") << true << QStringList{"1", "2", ".", "5", "0", "."} << "12.50" << 1;
        QTest::newRow(". first beeps") << true << QStringList{"."} << "" << 1;
        QTest::newRow("misc: . first ignored") << false << QStringList{"."} << "" << 0;
        QTest::newRow("misc: 0 first") << false << QStringList{"0", ".", "5"} << "0.5" << 0;
    }
    void amountPads() {
        QFETCH(bool, finalBill);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        const PadRun r = run(
            screen,
            [finalBill](QWidget* p) {
                // The second argument differs per pad (9 against 6), but none of these rows
                // reaches either limit.
                return finalBill ? TFFinalBillNum::ask(p, QStringLiteral("Cash received"), 9)
                                 : TFMisc::ask(p, QStringLiteral("Price"), 6);
            },
            keys);
        QCOMPARE(r.shown, shown);
        QCOMPARE(r.beeps, beeps);
    }

    // Back closes the final bill pad itself with no answer, so run finds it already closed.
    void finalBillPadCancelsWithBack() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        const PadRun r =
            run(screen, [](QWidget* p) { return TFFinalBillNum::ask(p, QStringLiteral("Cash"), 6); },
                {"7", "Back"});
        QVERIFY(!r.answer);
    }

    // The first letter comes out upper case and the rest lower case, so "M","A","R" gives "Mar".
    // Caps makes "I" upper case, and the second Caps turns it off again. With a limit of 12,
    // "MarIa 123456" is already 12 characters, so the 7 is dropped.
    void keyboard() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        QString shown;
        QString caps;
        test::ModalDriver driver;
        driver.whenOpen<TFKeyboard>([&](TFKeyboard* k) {
            for (const char* c :
                 {"M", "A", "R", "Caps", "I", "Caps", "A", "Space", "1", "2", "3", "4", "5", "6", "7"})
                QTest::mouseClick(k->key(QString::fromLatin1(c)), Qt::LeftButton);
            shown = k->shownText();
            caps = k->key(QStringLiteral("Caps"))->text();
            k->key(QStringLiteral("Done"))->click();
        });
        const QString answer = TFKeyboard::ask(&screen, QStringLiteral("Nickname"), 12);
        QCOMPARE(shown, QStringLiteral("MarIa 123456"));
        QCOMPARE(answer, shown);
        // After two presses the Caps caption reads off, on a second line.
        QCOMPARE(caps, QStringLiteral("Caps\noff"));
    }

    // The caller's "Anna" is shown first. The first key press replaces it, a typed O appends a
    // lower-case "o" and Return accepts, giving "Bo".
    void keyboardWithTheCallersText() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ModalDriver driver;
        driver.whenOpen<TFKeyboard>([&](TFKeyboard* k) {
            QCOMPARE(k->shownText(), QStringLiteral("Anna"));
            k->key(QStringLiteral("B"))->click();
            QTest::keyClick(k, Qt::Key_O);
            QTest::keyClick(k, Qt::Key_Return);
        });
        QCOMPARE(TFKeyboard::ask(&screen, QStringLiteral("Nickname"), 12, QStringLiteral("Anna")),
                 QStringLiteral("Bo"));
    }

    // Touch keys ".1 + .2 =" show "0.30". Escape clears, and typed "7*3" with Enter shows "21.00",
    // so results show two decimals. Off closes the calculator.
    void calculator() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        QString byTouch, byKeys;
        bool closed = false;
        test::ModalDriver driver;
        driver.whenOpen<TFTSCalc>([&](TFTSCalc* c) {
            for (const char* k : {".", "1", "+", ".", "2", "="})
                QTest::mouseClick(c->key(QString::fromLatin1(k)), Qt::LeftButton);
            byTouch = c->shown();
            QTest::keyClick(c, Qt::Key_Escape);
            QTest::keyClicks(c, QStringLiteral("7*3"));
            QTest::keyClick(c, Qt::Key_Enter);
            byKeys = c->shown();
            c->key(QStringLiteral("Off"))->click();
            closed = !c->isVisible();
        });
        TFTSCalc::ask(&screen);
        QCOMPARE(byTouch, QStringLiteral("0.30"));
        QCOMPARE(byKeys, QStringLiteral("21.00"));
        QVERIFY(closed);
    }

    // The dialogs are built directly, without ask or showing them. Each push button on the three
    // canvases must be at least 48 pixels high and lie wholly inside its canvas.
    void everyKeyFitsAFingerAndThePad() {
        FullScreenForm screen(m_clock);
        TFTableNum pad(&screen, 2);
        TFKeyboard keyboard(&screen, QStringLiteral("Nickname"), 12);
        TFTSCalc calc(&screen);
        for (QWidget* w : {static_cast<QWidget*>(pad.canvas()), static_cast<QWidget*>(keyboard.canvas()),
                           static_cast<QWidget*>(calc.canvas())}) {
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                QVERIFY2(b->height() >= 48, qPrintable(b->text()));
                QVERIFY2(w->rect().contains(b->geometry()), qPrintable(b->text()));
            }
        }
    }
};

QTEST_MAIN(TestTouchPads)
#include "test_touchpads.moc"
