/*
 * Checks the touch billing screen end to end. Each test builds a TouchScreen, queues answers in a
 * DialogScript, clicks buttons, and then compares the open-bill list, the stored bills and the
 * prompter's recorded messages. newAccount opens a bill through the start panel's table, occupied
 * and pax questions. The other helpers mark a bill paid straight in the database or read the list
 * again, so that labels changed elsewhere show. Most tests cover how bills that share a table get
 * letters and lose them again.
 */
#include "TouchScreen.h"
#include "billing/BillLines.h"
#include "data/Money.h"

#include <QLabel>

using namespace vantorel;
using vantorel::test::DialogScript;
using vantorel::test::TouchScreen;

namespace {
// Compared exactly, including both carriage returns, with the message shown when a user ID is
// refused.
const QString InvalidUserId = QStringLiteral("That is not a vaild User ID.\r\rPlease try again");
}

class TestTFBillingB : public QObject {
    Q_OBJECT

    // Opens a bill on the table from the start panel; `occupied` answers the occupied-table questions.
    void newAccount(TouchScreen& s, const QString& table, const QString& pax = QStringLiteral("OK"),
                    const QString& nickname = QString(), bool occupied = false) {
        // The script is filled before any click, because the dialogs open inside the click. Table
        // keys go one digit at a time, so "12" becomes "1", "2", "OK".
        DialogScript script;
        QStringList tableKeys;
        for (QChar c : table)
            tableKeys << QString(c);
        tableKeys << QStringLiteral("OK");
        script.pad(tableKeys, QStringLiteral("Table Number ?"));
        // On an occupied table the first Yes keeps this table. The second question decides on a
        // nickname: No, or Yes followed by the name on the keyboard.
        if (occupied) {
            script.choice(QStringLiteral("Yes"));
            if (nickname.isEmpty()) {
                script.choice(QStringLiteral("No"));
            } else {
                script.choice(QStringLiteral("Yes"));
                script.keyboard(nickname);
            }
        }
        // "OK" alone accepts the pad's starting pax, which the lists show as 1.
        script.pad(pax == QLatin1String("OK") ? QStringList{"OK"} : QStringList{pax, "OK"},
                   QStringLiteral("PAX Number"));
        // The start panel is reached from the Accounts panel only through Done.
        if (s.form->panel() == TFBillingB::Panel::Accounts)
            s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("NewAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
    }

private Q_SLOTS:
    void startPanel() {
        TouchScreen s;
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
        for (const char* name : {"NewAccount", "VIPAccount", "PendingAccounts", "Exit"})
            QVERIFY(s.form->button(QString::fromLatin1(name))->isVisible());
        // No open bill yet.
        QVERIFY(!s.form->button(QStringLiteral("PendingAccounts"))->isEnabled());
        QVERIFY(s.prompter.messages.empty());
    }

    void tableSevenIsLetteredAsBillsJoinIt() {
        TouchScreen s;
        newAccount(s, QStringLiteral("7"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(s.listed(), QStringList{"07|||1"});
        QCOMPARE(s.selectedLabel(), QStringLiteral("07"));
        const QString first = s.form->selectedBill();

        // A second bill on table 7 letters both bills: the first becomes 07a in the list and in
        // its stored row, and the new bill becomes 07b and is selected.
        newAccount(s, QStringLiteral("7"), QStringLiteral("3"), QString(), true);
        QCOMPARE(s.listed(), (QStringList{"07a|||1", "07b|||3"}));
        QCOMPARE(s.selectedLabel(), QStringLiteral("07b"));
        QCOMPARE(s.labelOf(first), QStringLiteral("07a"));

        newAccount(s, QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("bob"), true);
        // The nickname typed as "bob" is listed in uppercase in the alias column.
        QCOMPARE(s.listed(), (QStringList{"07a|||1", "07b|||3", "07c||BOB|2"}));
        QCOMPARE(s.selectedLabel(), QStringLiteral("07c"));
        QVERIFY(s.prompter.messages.empty());
    }

    // What the open-bill list shows after the stored bills changed elsewhere (another till, or the table
    // change of this screen): the list is read again from the start panel.
    QStringList reloaded(TouchScreen& s) {
        s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("PendingAccounts"));
        return s.listed();
    }
    void pay(TouchScreen& s, const QString& bill) {
        // Marks the bill paid without going through the screen, so the list changes only when it
        // is read again.
        s.db->exec(
            QStringLiteral("UPDATE BillA SET PayMode = 'Cash', FirstPrint = true WHERE BillABillA = ?"),
            {bill});
    }
    // Table 7 with three bills: 07a, 07b, 07c; their bill numbers.
    QStringList threeOnSeven(TouchScreen& s) {
        QStringList bills;
        newAccount(s, QStringLiteral("7"));
        bills << s.form->selectedBill();
        newAccount(s, QStringLiteral("7"), QStringLiteral("OK"), QString(), true);
        bills << s.form->selectedBill();
        newAccount(s, QStringLiteral("7"), QStringLiteral("OK"), QString(), true);
        bills << s.form->selectedBill();
        return bills;
    }

    void afterPaymentAndAPaxChangeTheLettersClose() {
        TouchScreen s;
        const QStringList b = threeOnSeven(s);
        QCOMPARE(s.listed(), (QStringList{"07a|||1", "07b|||1", "07c|||1"}));
        pay(s, b[1]);
        // With 07b paid, the pax change on 07c relabels table 7: the two open bills close up to
        // 07a and 07b, and the former 07c now has pax 3.
        QCOMPARE(ChangeTouchPax(*s.db, s.prompter, b[2], QStringLiteral("3")), BillingOutcome::Done);
        QCOMPARE(reloaded(s), (QStringList{"07a|||1", "07b|||3"}));
        QCOMPARE(s.labelOf(b[0]), QStringLiteral("07a"));
        QCOMPARE(s.labelOf(b[2]), QStringLiteral("07b"));
    }

    void aBillMovingAwayLeavesTheOtherAlone() {
        TouchScreen s;
        const QStringList b = threeOnSeven(s);
        pay(s, b[1]);
        // With 07b paid, moving 07c to table 12 leaves one open bill on table 7, which drops its
        // letter and becomes 07. The moved bill takes table 12 with no letter.
        QCOMPARE(MoveTouchBill(*s.db, s.prompter, b[2], QStringLiteral("12")).tableLabel,
                 QStringLiteral("12"));
        QCOMPARE(reloaded(s), (QStringList{"07|||1", "12|||1"}));
        QCOMPARE(s.labelOf(b[0]), QStringLiteral("07"));
    }

    void theLastTableLosesALoneLetterToo() {
        TouchScreen s;
        newAccount(s, QStringLiteral("3"));
        const QString three = s.form->selectedBill();
        newAccount(s, QStringLiteral("9"));
        const QString first = s.form->selectedBill();
        newAccount(s, QStringLiteral("9"), QStringLiteral("OK"), QString(), true);
        const QString second = s.form->selectedBill();
        QCOMPARE(s.listed(), (QStringList{"03|||1", "09a|||1", "09b|||1"}));
        pay(s, first);
        // The pax change is on table 3, yet table 9 is relabelled as well: with 09a paid, 09b
        // becomes 09.
        QCOMPARE(ChangeTouchPax(*s.db, s.prompter, three, QStringLiteral("2")), BillingOutcome::Done);
        QCOMPARE(reloaded(s), (QStringList{"03|||2", "09|||1"}));
        QCOMPARE(s.labelOf(second), QStringLiteral("09"));
    }

    void theOccupiedDialogsNameTheTable() {
        TouchScreen s;
        newAccount(s, QStringLiteral("12"));
        DialogScript script;
        // Same table again, then Yes, No (no nickname) and the pax; the dialog titles name the
        // table and the letter the new bill would get.
        script.pad({"1", "2", "OK"}).choice(QStringLiteral("Yes")).choice(QStringLiteral("No")).pad({"OK"});
        s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("NewAccount"));
        QVERIFY(script.finished());
        QCOMPARE(script.titles,
                 (QStringList{"Table Number ?", "Table 12 occupied", "Table 12b (allocated)", "PAX Number"}));
    }

    void anotherTableAsksTheTableAgain() {
        TouchScreen s;
        newAccount(s, QStringLiteral("7"));
        DialogScript script;
        // No at the occupied question asks for the table again instead of going on; table 9 then
        // opens a bill with the default pax.
        script.pad({"7", "OK"}).choice(QStringLiteral("No")).pad({"9", "OK"}).pad({"OK"});
        s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("NewAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.listed(), (QStringList{"07|||1", "09|||1"}));
    }

    void aTakenNicknameIsAskedAgain() {
        TouchScreen s;
        newAccount(s, QStringLiteral("5"), QStringLiteral("OK"));
        newAccount(s, QStringLiteral("5"), QStringLiteral("OK"), QStringLiteral("Bob"), true);
        DialogScript script;
        // "bob" matches the existing BOB, so one NameTaken message shows and the keyboard opens
        // again. "Tim" is accepted, and the bill becomes 05c.
        script.pad({"5", "OK"})
            .choice(QStringLiteral("Yes"))
            .choice(QStringLiteral("Yes"))
            .keyboard(QStringLiteral("bob"))
            .keyboard(QStringLiteral("Tim"))
            .pad({"OK"});
        s.click(QStringLiteral("Done"));
        s.click(QStringLiteral("NewAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.lastMessage(), TouchTableMessage::NameTaken);
        QCOMPARE(s.listed(), (QStringList{"05a|||1", "05b||BOB|1", "05c||TIM|1"}));
    }

    void cancellingTheTableOrThePaxWritesNothing() {
        TouchScreen s;
        const qint64 before = s.bills();
        DialogScript script;
        // Quit on the table pad returns to Start. Quit on the pax pad after a valid table does the
        // same, and the bill count stays unchanged.
        script.pad({"4", "Quit"});
        s.click(QStringLiteral("NewAccount"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
        script.pad({"4", "OK"}).pad({"Quit"});
        s.click(QStringLiteral("NewAccount"));
        QVERIFY(script.finished());
        QVERIFY(script.errors.isEmpty());
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
        QCOMPARE(s.bills(), before);
    }

    void userIdPrompt() {
        // User-ID mode is switched on in before, so it is part of the settings copied for the
        // form.
        TouchScreen s([](TouchScreen& t) { SetUserIdMode(*t.db, true, 60000); });
        DialogScript script;
        // A three-digit ID is refused and the prompt repeats; then Tom's ID opens his bill.
        script.pad({"2", "3", "4", "OK"}, QStringLiteral("User ID"))
            .pad({"2", "3", "4", "5", "OK"}, QStringLiteral("User ID"))
            .pad({"8", "OK"})
            .pad({"OK"});
        // After the two ID pads come the table pad (8) and the pax pad.
        s.click(QStringLiteral("NewAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.messages.front().text, InvalidUserId);
        QCOMPARE(s.prompter.messages.front().caption, QStringLiteral("User ID"));
        // A valid ID replaces the user set by TouchScreen, and the new bill stores that user as
        // its waiter.
        QCOMPARE(s.state.currentUserName, QStringLiteral("Tom"));
        QCOMPARE(s.state.currentUserId, QStringLiteral("2345"));
        QCOMPARE(s.db->scalar(QStringLiteral("SELECT Waiter FROM BillA WHERE BillABillA = ?"),
                              {s.form->selectedBill()})
                     .toString(),
                 QStringLiteral("Tom"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("WaiterName"))->text(), QStringLiteral("Tom"));
        // An unknown ID of four digits is refused too; Quit goes back to the start panel.
        s.click(QStringLiteral("Done"));
        // PendingAccounts asks for the ID as well: 9999 adds a second refusal message, and Quit on
        // the repeated prompt returns to Start.
        script.pad({"9", "9", "9", "9", "OK"}).pad({"Quit"});
        s.click(QStringLiteral("PendingAccounts"));
        QVERIFY(script.finished());
        QCOMPARE(s.prompter.messages.size(), size_t(2));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
    }

    void aSeatedCustomerAccountIsSelectedAgainWithoutATableQuestion() {
        TouchScreen s([](TouchScreen& t) {
            // Adds a customer account with 500.00 available out of 1000.00 before the form reads
            // the data.
            t.db->exec(
                QStringLiteral("INSERT INTO StackedBill (Customer, AvailableCredit, TotalCredit) VALUES "
                               "(?, ?, ?)"),
                {QStringLiteral("Adams"), QVariant::fromValue(Money::fromCents(50000)),
                 QVariant::fromValue(Money::fromCents(100000))});
        });
        QVERIFY(s.form->button(QStringLiteral("VIPAccount"))->isEnabled());
        DialogScript script;
        // The chooser step picks Adams, followed by table 4 and pax 2. The account shows in
        // uppercase in the list's account column.
        script.account(QStringLiteral("Adams")).pad({"4", "OK"}).pad({"2", "OK"});
        s.click(QStringLiteral("VIPAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QCOMPARE(s.listed(), QStringList{"04|ADAMS||2"});
        const QString bill = s.form->selectedBill();
        QCOMPARE(s.form->currentAccount(), QStringLiteral("Adams"));
        auto* credit = s.form->control<QLabel>(QStringLiteral("Credit"));
        QVERIFY(credit->isVisible());
        // The label shows the available credit, 50000 cents as 500.00, not the total credit.
        QCOMPARE(credit->text(), QStringLiteral("Credit 500.00"));

        s.click(QStringLiteral("Done"));
        // Only the chooser step is queued: the existing bill is selected again without table or
        // pax pads, and no second bill is stored.
        script.account(QStringLiteral("Adams"));
        s.click(QStringLiteral("VIPAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(s.form->selectedBill(), bill);
        QCOMPARE(s.bills(), qint64(1));
    }

    void pendingAccountsShowsTheBillAndItsLines() {
        TouchScreen s;
        newAccount(s, QStringLiteral("3"));
        const QString bill = s.form->selectedBill();
        BookItemRequest r;
        r.billNumber = bill;
        // Takes the first item by description that is neither deleted nor market-priced.
        r.item = s.db->scalar(QStringLiteral(
                                  "SELECT Desc1 FROM Items WHERE Deleted = false AND MarketPrice = false "
                                  "ORDER BY Desc1"))
                     .toString();
        r.price = Money::fromCents(450);
        r.quantity = QStringLiteral("2");
        // Two at 4.50 books one line worth 9.00, which shows in column 9 and in NetItemValue.
        QCOMPARE(BookItem(*s.db, s.state, s.prompter, s.clock, r).outcome, BillingOutcome::Done);
        s.click(QStringLiteral("Done"));
        QVERIFY(s.form->button(QStringLiteral("PendingAccounts"))->isEnabled());
        s.click(QStringLiteral("PendingAccounts"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(s.form->selectedBill(), bill);
        QTreeWidget* lines = s.form->billDetails();
        QCOMPARE(lines->topLevelItemCount(), 1);
        QCOMPARE(lines->topLevelItem(0)->text(3), r.item);
        QCOMPARE(lines->topLevelItem(0)->text(5), QStringLiteral("2"));
        QCOMPARE(lines->topLevelItem(0)->text(9), QStringLiteral("9.00"));
        QCOMPARE(s.form->control<QLabel>(QStringLiteral("NetItemValue"))->text(), QStringLiteral("9.00"));
        QCOMPARE(s.form->button(QStringLiteral("SettleAccount"))->text(), QStringLiteral("Settle Account"));
        // A bill with lines cannot be closed as empty.
        QVERIFY(!s.form->button(QStringLiteral("CloseBut"))->isVisible());
    }

    void theTableButtonSelectsOrOpens() {
        TouchScreen s;
        newAccount(s, QStringLiteral("3"));
        newAccount(s, QStringLiteral("8"));
        DialogScript script;
        // The Table button's pad has its own title. A table with an open bill is simply selected;
        // table 11 has none, so a bill is opened after a pax pad that is also titled differently.
        script.pad({"3", "OK"}, QStringLiteral("Table Number"));
        s.click(QStringLiteral("TableBut"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("03"));
        script.pad({"1", "1", "OK"}).pad({"4", "OK"}, QStringLiteral("PAX Number ?"));
        s.click(QStringLiteral("TableBut"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        QCOMPARE(s.selectedLabel(), QStringLiteral("11"));
        QCOMPARE(s.listed(), (QStringList{"03|||1", "08|||1", "11|||4"}));
    }

    void upAndDownMoveTheSelection() {
        TouchScreen s;
        newAccount(s, QStringLiteral("1"));
        newAccount(s, QStringLiteral("2"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("02"));
        s.click(QStringLiteral("ListUp"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("01"));
        // Up at the first row keeps the selection; Down moves back, and currentTable follows the
        // selected row.
        s.click(QStringLiteral("ListUp"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("01"));
        s.click(QStringLiteral("ListDown"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("02"));
        QCOMPARE(s.form->currentTable(), QStringLiteral("02"));
    }

    void tableAndNicknameOpenTheirPanel() {
        TouchScreen s;
        newAccount(s, QStringLiteral("6"));
        s.click(QStringLiteral("TN"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::ChangeTable);
        QVERIFY(s.prompter.messages.empty());
    }

    void calculatorFromTheBottomBar() {
        TouchScreen s;
        QString shown;
        DialogScript script;
        // .1 + .2 is shown as "0.30", with two decimals.
        script.calculator({".", "1", "+", ".", "2", "="}, &shown);
        s.click(QStringLiteral("Calculator"));
        QVERIFY(script.finished());
        QCOMPARE(shown, QStringLiteral("0.30"));
    }

    void itemsWithoutGroupEndTheProgram() {
        TouchScreen s([](TouchScreen& t) {
            // An undeleted item with an empty SCName, written before the form starts, makes the
            // screen report MissingGroups and end with EndProgram while it is being built.
            t.db->exec(
                QStringLiteral("INSERT INTO Items (Desc1, SCName, Deleted) VALUES ('Loose', '', false)"));
        });
        QCOMPARE(s.prompter.lastMessage(), TouchTableMessage::MissingGroups);
        QCOMPARE(s.prompter.messages.back().caption, TouchTableMessage::MissingGroupsCaption);
        QCOMPARE(s.form->result(), TFBillingB::EndProgram);
    }

    void aDeactivatedItemWithoutGroupIsNoReasonToEnd() {
        TouchScreen s([](TouchScreen& t) {
            // The same kind of item marked deleted is ignored: no message appears, and the screen
            // stays shown.
            t.db->exec(QStringLiteral("INSERT INTO Items (Desc1, SCName, Deleted) VALUES ('Old', '', true)"));
        });
        QVERIFY(s.prompter.messages.empty());
        QVERIFY(s.form->isVisible());
    }

    void everyButtonFitsAFinger() {
        TouchScreen s;
        // At the 800x600 geometry set by TouchScreen, each button on the canvas must be at least
        // 48 pixels tall and lie inside its parent.
        for (TouchButton* b : s.form->canvas()->findChildren<TouchButton*>()) {
            QVERIFY2(b->height() >= 48, qPrintable(b->objectName()));
            QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->objectName()));
        }
        // The bill lines fit their list without a sideways scroll.
        QTreeWidget* lines = s.form->billDetails();
        int width = 0;
        // Sums the column widths to compare them with the viewport.
        for (int c = 0; c < lines->columnCount(); ++c)
            width += lines->columnWidth(c);
        QVERIFY(width <= lines->viewport()->width());
    }
};

// The moc output is included at the end because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTFBillingB)
#include "test_tfbillingb.moc"
