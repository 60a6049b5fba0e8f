/*
 * Tests the end-of-day notice against a fixed clock: the text and clock label it builds, the timer
 * that keeps the label running, the digits-only field, and the key or button that closes it with
 * an accept or reject result.
 */
#include "data/Clock.h"
#include "screens/billing_keyboard/TEOD.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vantorel;
using namespace vantorel::test;

// The end-of-day notice as a waiter meets it: its texts, its running clock, its keys.
class TestTEOD : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsAndRunningClock() {
        FixedClock clock(QDateTime(QDate(2026, 6, 2), QTime(5, 45, 7)));
        TEOD notice(nullptr, clock);
        QCOMPARE(
            notice.text()->text(),
            QStringLiteral("Accounting is from 6:00 a.m. on Monday to 6:00 a.m. on Tuesday\n\nAfter 6:00 "
                           "a.m. you will not be able to edit orders on any open accounts! \nPayment of "
                           "these bills will be recorded on 02-06-26."));
        QCOMPARE(notice.clockLabel()->text(), QStringLiteral("02-06-26     05:45:07"));
        notice.show();
        QVERIFY(notice.clockTimer()->isActive());
        // Advancing the fixed clock by 62 seconds moves 05:45:07 to 05:46:09. The label changes
        // only after the timer fires, so the compare retries for up to 3000 ms.
        clock.advanceSeconds(62);
        QTRY_COMPARE_WITH_TIMEOUT(notice.clockLabel()->text(), QStringLiteral("02-06-26     05:46:09"), 3000);
        notice.close();
    }

    void fieldTakesDigitsOnly() {
        FixedClock clock(QDateTime(QDate(2026, 6, 2), QTime(5, 45)));
        TEOD notice(nullptr, clock);
        notice.show();
        // Of "1a2 b3-", the letters, the space and the minus are dropped, which leaves "123".
        QTest::keyClicks(notice.field(), QStringLiteral("1a2 b3-"));
        QCOMPARE(notice.field()->text(), QStringLiteral("123"));
        QTest::keyClick(notice.field(), Qt::Key_Backspace);
        QCOMPARE(notice.field()->text(), QStringLiteral("12"));
        // F4 is not a closing key, so the dialog stays up.
        QTest::keyClick(notice.field(), Qt::Key_F4);
        QVERIFY(notice.isVisible());
        notice.close();
    }

    void closesWith_data() {
        QTest::addColumn<int>("key"); // 0: the button
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << 0 << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void closesWith() {
        QFETCH(int, key);
        QFETCH(int, result);
        FixedClock clock(QDateTime(QDate(2026, 6, 2), QTime(5, 45)));
        TEOD notice(nullptr, clock);
        ModalDriver driver;
        // Key 0 stands for clicking OK. Every other row sends its key to the field after one digit
        // has been typed. exec() must return the row's result, and the handler must have run
        // exactly once.
        driver.whenOpen<TEOD>([key](TEOD* open) {
            QVERIFY(open->field()->hasFocus());
            QTest::keyClicks(open->field(), QStringLiteral("7"));
            if (key == 0)
                QTest::mouseClick(open->okButton(), Qt::LeftButton);
            else
                QTest::keyClick(open->field(), static_cast<Qt::Key>(key));
        });
        QCOMPARE(notice.exec(), result);
        QCOMPARE(driver.ran(), 1);
    }
};

QTEST_MAIN(TestTEOD)
#include "test_teod.moc"
