/*
 * Tests the bill approval dialogs (keyboard TFAuthorize and touch TTSFAuthorize) and the TFuserID
 * check-in prompt. Each case is driven through test::ModalDriver, which runs a callback while the
 * modal dialog is open so it can type keys or press buttons. Afterwards the test checks the answer
 * the dialog returned, the logged-in user in ProgramState and the rows written to the Events
 * table. Approval is tied to a right: only a TF36 holder can approve from the keyboard and only a
 * TF33 holder from the touch pad, and a failed attempt is logged while a cancelled one is not.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "screens/access/BillApprovalHandler.h"
#include "screens/access/TFAuthorize.h"
#include "screens/access/TFuserID.h"
#include "screens/access/TTSFAuthorize.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// Tom 2345 holds TF36 (keyboard approvals), Lea 4567 holds TF33 (touch approvals); Anna 3456 is checked in.
struct Fixture {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    test::ScriptedPrompter prompter;
    // The dialogs are opened over this full-screen form, which shares the fixture's fixed clock
    // and is shown before any dialog opens.
    FullScreenForm screen{clock};
    Fixture() {
        state.dataFolder = folder.path();
        test::AddUser(*db, QStringLiteral("Tom"), QStringLiteral("2345"), {QStringLiteral("TF36")});
        test::AddUser(*db, QStringLiteral("Lea"), QStringLiteral("4567"), {QStringLiteral("TF33")});
        test::AddUser(*db, QStringLiteral("Anna"), QStringLiteral("3456"), {QStringLiteral("TF02")});
        // Anna is the checked-in user; the approvals run on her behalf, and a failed user ID
        // prompt leaves her logged in.
        state.currentUserName = QStringLiteral("Anna");
        state.currentUserId = QStringLiteral("3456");
        screen.showOnScreen();
    }
    // Returns each event as "text|bill number" so that a whole expected list can be compared in
    // one step.
    QStringList events() {
        QStringList out;
        for (const Row& r : db->query(
                 QStringLiteral("SELECT %1, BillNumber FROM Events").arg(SqlName(QStringLiteral("Event")))))
            out << r.text(QStringLiteral("Event")) + QLatin1Char('|') + r.text(QStringLiteral("BillNumber"));
        return out;
    }
};

} // namespace

class TestAuthorize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyboardDialog_data() {
        QTest::addColumn<QString>("typed");
        // A key of 0 makes the driver press the All items button instead of a key.
        QTest::addColumn<int>("key"); // the key that confirms: Enter, "O", or 0 for the "All items" button
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QStringList>("events");
        const int one = int(Prompter::Approval::OneItem);
        const int all = int(Prompter::Approval::AllItems);
        const int refused = int(Prompter::Approval::Refused);
        // The approval is logged under the approver's name with the comment and the bill number.
        QTest::newRow("Enter") << "2345" << int(Qt::Key_Return) << one << "Authorized !"
                               << QStringList{"Authori - Tom: Void Fish and Chips|26000042"};
        // The keyboard dialog reads the last four typed digits, so "92345" approves as Tom (2345).
        QTest::newRow("five digits are checked by the last four")
            << "92345" << int(Qt::Key_Return) << one << "Authorized !"
            << QStringList{"Authori - Tom: Void Fish and Chips|26000042"};
        QTest::newRow("O for one item") << "2345" << int(Qt::Key_O) << one << "Authorized !"
                                        << QStringList{"Authori - Tom: Void Fish and Chips|26000042"};
        QTest::newRow("all items") << "2345" << 0 << all << "Authorized !"
                                   << QStringList{"Authori - Tom: Void Fish and Chips|26000042"};
        // Lea exists but lacks TF36, so she is refused. The log records the typed ID, not her
        // name.
        QTest::newRow("approver without TF36")
            << "4567" << int(Qt::Key_Return) << refused << "Incorrect Authorization ID !"
            << QStringList{"Authori - 4567: Incorrect Code|26000042"};
        // Fewer than four digits is not checked at all: nothing is logged and the title keeps its
        // first text.
        QTest::newRow("three digits")
            << "234" << int(Qt::Key_Return) << refused << "Authorization Required" << QStringList();
        // Letters are not entered into the field, so "2x3y45" arrives as 2345.
        QTest::newRow("letters are not typed") << "2x3y45" << int(Qt::Key_Return) << one << "Authorized !"
                                               << QStringList{"Authori - Tom: Void Fish and Chips|26000042"};
    }
    void keyboardDialog() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(QString, titleLine);
        QFETCH(QStringList, events);
        Fixture f;
        TFAuthorize dialog(&f.screen, f.state, f.clock, f.prompter);
        dialog.setBill(QStringLiteral("26000042"));
        dialog.setComments(QStringLiteral("Void Fish and Chips"));
        QCOMPARE(dialog.billTitle()->text(),
                 QStringLiteral("Account 26000042 has been printed once.\n\nPlease authorize:"));
        QString shownTitle;
        test::ModalDriver driver;
        driver.whenOpen<TFAuthorize>([&](TFAuthorize* d) {
            QTest::keyClicks(d->idField(), typed);
            if (key)
                QTest::keyClick(d->idField(), Qt::Key(key));
            else
                d->allButton()->click();
            // The title line is read inside the callback because it is changed to show the outcome
            // while the dialog is still open.
            shownTitle = d->titleLine()->text();
        });
        // exec returns once the callback's key or button closes the dialog.
        dialog.exec();
        QCOMPARE(int(dialog.answer()), answer);
        QCOMPARE(shownTitle, titleLine);
        QCOMPARE(f.events(), events);
    }

    void keyboardDialogCancels_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("B") << int(Qt::Key_B);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void keyboardDialogCancels() {
        QFETCH(int, key);
        Fixture f;
        test::ModalDriver driver;
        // B and Esc cancel even with a valid ID already typed, so the result is Refused and no
        // event is logged.
        driver.whenOpen<TFAuthorize>([&](TFAuthorize* d) {
            QTest::keyClicks(d->idField(), QStringLiteral("2345"));
            QTest::keyClick(d->idField(), Qt::Key(key));
        });
        QCOMPARE(TFAuthorize::ask(&f.screen, f.state, f.clock, f.prompter, QStringLiteral("26000042"),
                                  QStringLiteral("Void")),
                 Prompter::Approval::Refused);
        QCOMPARE(f.events(), QStringList());
    }

    void touchDialog_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("events");
        // The touch pad logs the comment with the name passed as the bill, here "Smith".
        QTest::newRow("one item") << QStringList{"4", "5", "6", "7", "One item"}
                                  << int(Prompter::Approval::OneItem)
                                  << QStringList{"Authori - Lea: Discount 10%|Smith"};
        // A leading 0 is dropped before the ID is checked.
        QTest::newRow("leading 0 ignored, all items")
            << QStringList{"0", "4", "5", "6", "7", "All items"} << int(Prompter::Approval::AllItems)
            << QStringList{"Authori - Lea: Discount 10%|Smith"};
        // Tom's ID is refused on the touch pad because he holds TF36, not TF33.
        QTest::newRow("keyboard approver")
            << QStringList{"2", "3", "4", "5", "One item"} << int(Prompter::Approval::Refused)
            << QStringList{"Authori - 2345: Incorrect Code|Smith"};
        // Unlike the keyboard dialog, a short touch entry is checked and logged as typed.
        QTest::newRow("short ID is checked as typed")
            << QStringList{"4", "5", "One item"} << int(Prompter::Approval::Refused)
            << QStringList{"Authori - 45: Incorrect Code|Smith"};
        // Approving with nothing typed is refused without a log entry.
        QTest::newRow("nothing typed")
            << QStringList{"One item"} << int(Prompter::Approval::Refused) << QStringList();
        QTest::newRow("cancel") << QStringList{"4", "5", "6", "7", "Cancel"}
                                << int(Prompter::Approval::Refused) << QStringList();
        QTest::newRow("clear") << QStringList{"9", "Clear", "4", "5", "6", "7", "One item"}
                               << int(Prompter::Approval::OneItem)
                               << QStringList{"Authori - Lea: Discount 10%|Smith"};
    }
    void touchDialog() {
        QFETCH(QStringList, keys);
        QFETCH(int, answer);
        QFETCH(QStringList, events);
        Fixture f;
        test::ModalDriver driver;
        bool questionHidden = false;
        driver.whenOpen<TTSFAuthorize>([&](TTSFAuthorize* d) {
            for (const QString& k : keys)
                d->key(k)->click();
            // The question label is hidden after every key sequence except Cancel, including
            // refusals.
            questionHidden = !d->canvas()->findChild<QLabel*>(QStringLiteral("question"))->isVisible();
        });
        QCOMPARE(int(TTSFAuthorize::ask(&f.screen, f.state, f.clock, f.prompter, QStringLiteral("Smith"),
                                        QStringLiteral("Discount 10%"))),
                 answer);
        QCOMPARE(f.events(), events);
        QCOMPARE(questionHidden, keys.last() != QLatin1String("Cancel"));
    }

    void approvalRequestsOpenTheDialogOfTheInputMode() {
        Fixture f;
        WidgetPrompter prompter(&f.screen);
        // The handler gets the fixture's scripted prompter, while requests go through a
        // WidgetPrompter over the screen.
        prompter.setApprovalHandler(MakeBillApprovalHandler(&f.screen, f.state, f.clock, f.prompter));
        test::ModalDriver driver;
        // With touchMode still off, the request must open the keyboard dialog; ran() counts how
        // many dialogs the driver has handled.
        driver.whenOpen<TFAuthorize>([](TFAuthorize* d) {
            QTest::keyClicks(d->idField(), QStringLiteral("2345"));
            d->allButton()->click();
        });
        QCOMPARE(prompter.requestApproval(QStringLiteral("26000042"), QStringLiteral("Void")),
                 Prompter::Approval::AllItems);
        QCOMPARE(driver.ran(), 1);

        // Switching to touch mode makes the next request open the touch pad instead.
        f.state.settings.touchMode = true;
        driver.whenOpen<TTSFAuthorize>([](TTSFAuthorize* d) {
            for (const char* k : {"4", "5", "6", "7", "One item"})
                d->key(QString::fromLatin1(k))->click();
        });
        QCOMPARE(prompter.requestApproval(QStringLiteral("Smith"), QStringLiteral("Discount")),
                 Prompter::Approval::OneItem);
        QCOMPARE(driver.ran(), 2);
    }

    void userIdPrompt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key"); // Enter, "B", "E" or F10
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("events");
        const int toBilling = int(DialogOutcome::ToBilling);
        const int closeBilling = int(DialogOutcome::CloseBilling);
        QTest::newRow("to billing") << "2345" << int(Qt::Key_Return) << toBilling << "Tom" << QStringList();
        // The prompt stops taking digits once a valid ID is typed, so "234567" signs in Tom with
        // 2345. The keyboard approval dialog instead reads the last four.
        QTest::newRow("six typed, first four valid")
            << "234567" << int(Qt::Key_Return) << toBilling << "Tom" << QStringList();
        QTest::newRow("B with a valid ID") << "4567" << int(Qt::Key_B) << toBilling << "Lea" << QStringList();
        // E and F10 close billing for the user, while Enter and B go on to billing.
        QTest::newRow("E with a valid ID")
            << "4567" << int(Qt::Key_E) << closeBilling << "Lea" << QStringList();
        QTest::newRow("F10") << "4567" << int(Qt::Key_F10) << closeBilling << "Lea" << QStringList();
        // A wrong ID leaves Anna logged in and logs the attempt with an empty bill number.
        QTest::newRow("wrong ID") << "1111" << int(Qt::Key_Return) << int(DialogOutcome::Cancelled) << "Anna"
                                  << QStringList{"Billing - Invalid User ID used: 1111|"};
    }
    void userIdPrompt() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(QString, user);
        QFETCH(QStringList, events);
        Fixture f;
        TFuserID prompt(&f.screen, f.state, f.clock, f.prompter);
        test::ModalDriver driver;
        QString users;
        QString fieldAfter = QStringLiteral("-");
        driver.whenOpen<TFuserID>([&](TFuserID* d) {
            users = d->usersLabel()->text();
            QTest::keyClicks(d->idField(), typed);
            QTest::keyClick(d->idField(), Qt::Key(key));
            // Only a wrong ID keeps the prompt open. The callback reads the cleared field and
            // closes the prompt with done(0) so that exec returns.
            if (d->isVisible()) {
                fieldAfter = d->idField()->text();
                d->done(0);
            }
        });
        prompt.exec();
        // The label reports four users although only three are added here.
        QCOMPARE(users, QStringLiteral("4 Users"));
        QCOMPARE(int(prompt.answer()), answer);
        QCOMPARE(f.state.currentUserName, user);
        QCOMPARE(f.events(), events);
        if (answer == int(DialogOutcome::Cancelled)) {
            QCOMPARE(f.prompter.lastMessage(),
                     QStringLiteral("The code you entered is invalid. A record has been saved."));
            QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("Incorrect Input"));
            QCOMPARE(fieldAfter, QString());
        }
    }

    // With a complete valid ID typed, keys other than B, E and backspace are swallowed.
    void userIdPromptSwallowsKeysAfterAValidId() {
        Fixture f;
        TFuserID prompt(&f.screen, f.state, f.clock, f.prompter);
        test::ModalDriver driver;
        QString after;
        driver.whenOpen<TFuserID>([&](TFuserID* d) {
            // The 9 after the valid 4567 is swallowed.
            QTest::keyClicks(d->idField(), QStringLiteral("45679"));
            after = d->idField()->text();
            // Backspace still works and leaves 456, which is no longer a complete valid ID, so the
            // next digit is taken: 4561.
            QTest::keyClick(d->idField(), Qt::Key_Backspace);
            QTest::keyClicks(d->idField(), QStringLiteral("1"));
            after += QLatin1Char('|') + d->idField()->text();
            d->done(0);
        });
        prompt.exec();
        QCOMPARE(after, QStringLiteral("4567|4561"));
    }
};

QTEST_MAIN(TestAuthorize)
#include "test_authorize.moc"
