/*
 * Tests two touch pads: TFTSCheckin, which takes a check-in ID, and TStartCash, which takes the
 * cash left in the drawer. Both are driven through test::ModalDriver, either by clicking their
 * keys by caption or by typing into the amount field. The tests then read what the pad answers,
 * what the field showed and what the scripted prompter was asked or told. A pad left without an
 * answer yields an empty optional, which the helpers report as Cancelled.
 */
#include "data/Clock.h"
#include "screens/access/TFTSCheckin.h"
#include "screens/access/TStartCash.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// What the tables write for a pad left without an answer ("Exit", "Back").
const QString Cancelled = QStringLiteral("(cancelled)");

// Opens the pad over a screen, presses the keys (captions) and returns what it answered.
template <typename Pad> QString press(Pad& pad, const QStringList& keys, QString* entry = nullptr) {
    // "?" is not a key but a request to read the pad's entry at that moment. This is only compiled
    // for pads that have entry(), which the requires-expression checks.
    test::ModalDriver driver;
    driver.whenOpen<Pad>([&](Pad* p) {
        for (const QString& k : keys) {
            if (k == QLatin1String("?")) {
                if constexpr (requires { p->entry(); }) {
                    if (entry)
                        *entry = p->entry();
                }
                continue;
            }
            QPushButton* b = p->key(k);
            // A missing caption stops the test at once instead of dereferencing a null button.
            if (!b)
                qFatal("no key %s", qPrintable(k));
            b->click();
        }
        // Closes a pad the keys left open so that exec returns, which yields no answer.
        if (p->isVisible())
            static_cast<QDialog*>(p)->reject();
    });
    pad.exec();
    return pad.answer().value_or(Cancelled);
}

// Clicks the keys, reads the field before rejecting the pad, and returns that text rather than any
// answer.
QString typedAmount(TStartCash& pad, const QStringList& keys) {
    QString shown;
    test::ModalDriver driver;
    driver.whenOpen<TStartCash>([&](TStartCash* p) {
        for (const QString& k : keys)
            p->key(k)->click();
        shown = p->field()->text();
        static_cast<QDialog*>(p)->reject();
    });
    pad.exec();
    return shown;
}

} // namespace

class TestPads : public QObject {
    Q_OBJECT
    FixedClock m_clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0))};

private Q_SLOTS:
    void checkInPad_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("answer");
        QTest::newRow("four digits") << 4 << QStringList{"3", "4", "5", "6", "OK"} << "3456";
        // Only a leading 0 is dropped; later zeros stay, so 0,3,0,5 gives "305".
        QTest::newRow("a leading 0 is ignored") << 4 << QStringList{"0", "3", "0", "5", "OK"} << "305";
        QTest::newRow("a fifth digit is ignored")
            << 4 << QStringList{"1", "2", "3", "4", "5", "OK"} << "1234";
        QTest::newRow("clear") << 4 << QStringList{"1", "2", "Clear", "7", "OK"} << "7";
        // OK with nothing typed answers an empty ID, which differs from Exit's no answer.
        QTest::newRow("nothing typed") << 4 << QStringList{"OK"} << "";
        QTest::newRow("exit") << 4 << QStringList{"1", "Exit"} << Cancelled;
        // The limit passed to the pad caps the digits taken: with 2, the 3 is ignored.
        QTest::newRow("limit 2") << 2 << QStringList{"1", "2", "3", "OK"} << "12";
    }
    void checkInPad() {
        QFETCH(int, limit);
        QFETCH(QStringList, keys);
        QFETCH(QString, answer);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        TFTSCheckin pad(&screen, limit);
        QCOMPARE(press(pad, keys), answer);
    }

    void checkInPadHidesTheDigits() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        TFTSCheckin pad(&screen, 4);
        QString typed;
        // The entry holds "23" while every line edit on the canvas stays hidden, so the digits are
        // never displayed.
        QCOMPARE(press(pad, {"2", "3", "?", "Exit"}, &typed), Cancelled);
        QCOMPARE(typed, QStringLiteral("23"));
        for (QLineEdit* field : pad.canvas()->findChildren<QLineEdit*>())
            QVERIFY(!field->isVisible());
        // The pad is expected at a fixed size.
        QCOMPARE(pad.size(), QSize(288, 299));
    }

    void amountPadKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        // Input stops at two decimals, and the limit of 7 caps the characters, so 8 key presses
        // show "1234567".
        QTest::newRow("two decimals at most") << QStringList{"1", "2", ".", "5", "0", "7"} << "12.50";
        QTest::newRow("one point") << QStringList{"1", ".", ".", "5"} << "1.5";
        // A point typed first gets a leading 0.
        QTest::newRow("a point first") << QStringList{".", "5"} << "0.5";
        QTest::newRow("seven characters") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << "1234567";
        QTest::newRow("clear") << QStringList{"9", "Clear", "4"} << "4";
    }
    void amountPadKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ScriptedPrompter prompter;
        TStartCash pad(&screen, prompter, 7);
        QCOMPARE(typedAmount(pad, keys), shown);
    }

    void amountPadConfirms_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("answerToQuestion"); // -1: no question expected
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        // The typed 1250 is formatted with a thousands separator and two decimals. That text
        // appears in the question, in its caption after two spaces, and in the answer.
        QTest::newRow("amount, yes") << QStringList{"1", "2", "5", "0", "Done"} << int(Prompter::Answer::Yes)
                                     << "1,250.00"
                                     << "Leave 1,250.00 in the cash drawer for today's business?  ";
        // Done with nothing typed answers 0.00 without asking.
        QTest::newRow("nothing typed") << QStringList{"Done"} << -1 << "0.00"
                                       << "";
        QTest::newRow("back") << QStringList{"5", "Back"} << -1 << Cancelled << "";
    }
    void amountPadConfirms() {
        QFETCH(QStringList, keys);
        QFETCH(int, answerToQuestion);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ScriptedPrompter prompter;
        // -1 queues no answer, since no question is expected.
        if (answerToQuestion >= 0)
            prompter.answers.push_back(Prompter::Answer(answerToQuestion));
        TStartCash pad(&screen, prompter, 7);
        pad.setConfirmCaption(QStringLiteral("Done"));
        QCOMPARE(press(pad, keys), answer);
        QCOMPARE(prompter.questions.size(), size_t(question.isEmpty() ? 0 : 1));
        if (!question.isEmpty()) {
            QCOMPARE(prompter.questions.back().text, question);
            QCOMPARE(prompter.questions.back().caption, QStringLiteral("  ") + answer);
        }
    }

    // Answering No to the question keeps the pad open with an empty field, and leaving it with
    // Back then gives no answer.
    void amountPadNoKeepsItOpenAndEmpty() {
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ScriptedPrompter prompter;
        prompter.answers.push_back(Prompter::Answer::No);
        TStartCash pad(&screen, prompter, 7);
        pad.setConfirmCaption(QStringLiteral("Done"));
        test::ModalDriver driver;
        QString afterNo;
        bool stillOpen = false;
        driver.whenOpen<TStartCash>([&](TStartCash* p) {
            p->key(QStringLiteral("8"))->click();
            p->key(QStringLiteral("Done"))->click();
            stillOpen = p->isVisible();
            afterNo = p->field()->text();
            p->key(QStringLiteral("Back"))->click();
        });
        pad.exec();
        QVERIFY(stillOpen);
        QCOMPARE(afterNo, QString());
        QVERIFY(!pad.answer());
    }

    void amountFieldTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refusal");
        // Typing into the field drops a third decimal and letters without a message. A leading
        // point or a second point is refused with the "Not a proper number" message.
        QTest::newRow("digits and a point") << "45.25"
                                            << "45.25" << false;
        QTest::newRow("third decimal") << "1.234"
                                       << "1.23" << false;
        QTest::newRow("letters") << "4a5"
                                 << "45" << false;
        QTest::newRow("point first is not a number") << "."
                                                     << "" << true;
        QTest::newRow("second point") << "1.2."
                                      << "1.2" << true;
    }
    void amountFieldTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, refusal);
        FullScreenForm screen(m_clock);
        screen.showOnScreen();
        test::ScriptedPrompter prompter;
        TStartCash pad(&screen, prompter, 7);
        test::ModalDriver driver;
        QString seen;
        driver.whenOpen<TStartCash>([&](TStartCash* p) {
            QTest::keyClicks(p->field(), typed);
            seen = p->field()->text();
            // Escape clears the field while the pad stays open; the pad is then rejected so that
            // exec returns.
            QTest::keyClick(p->field(), Qt::Key_Escape);
            QCOMPARE(p->field()->text(), QString());
            static_cast<QDialog*>(p)->reject();
        });
        pad.exec();
        QCOMPARE(seen, shown);
        QCOMPARE(prompter.messages.size(), size_t(refusal ? 1 : 0));
        if (refusal)
            QCOMPARE(prompter.lastMessage(),
                     QStringLiteral("Not a proper number!     \n\nPlease try again."));
    }
};

QTEST_MAIN(TestPads)
#include "test_pads.moc"
