/*
 * Qt Test cases that work the line list, the bill comment panel, the idle user prompt, the line
 * printer slip and the end-of-day notice of the keyboard billing screen, all through the
 * KeyboardScreen fixture. Each case builds its own fixture, sometimes with a setup callback, then
 * sends keys and clicks and checks widgets, database rows, prompter messages and logged events.
 * Answers to prompts are queued in prompter.texts and prompter.answers before the key that asks
 * for them. ModalDriver handlers fill in and close modal dialogs, and ran() counts how many of
 * them fired.
 */
#include "KeyboardScreen.h"
#include "billing/BillComment.h"
#include "billing/BillingMessages.h"
#include "data/WorkstationIni.h"
#include "screens/access/TFuserID.h"
#include "screens/billing_keyboard/BillCommentPanel.h"
#include "screens/billing_keyboard/TEOD.h"
#include "support/ModalDriver.h"

#include <QFile>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Setup callback that creates item TS1, "Test Soup", at 5.00, so the cases can book it by code.
void addSoup(KeyboardScreen& k) {
    k.addItem(QStringLiteral("TS1"), QStringLiteral("Test Soup"), "5.00");
}

// The quantities of the bill's lines by item.
QStringList quantities(KeyboardScreen& s, const QString& bill) {
    // Builds one "name=quantity" entry per BillB row of the bill, sorted by item, so that a whole
    // bill can be checked with one QStringList comparison. The Item column stores the item's name,
    // as in "Test Soup=5".
    QStringList q;
    for (const Row& r :
         s.db->query(QStringLiteral("SELECT %1, Quantity FROM BillB WHERE BillBBillA = ? ORDER BY %1")
                         .arg(SqlName(QStringLiteral("Item"))),
                     {bill}))
        q << r.text(QStringLiteral("Item")) + QLatin1Char('=') +
                 QString::number(r.integer(QStringLiteral("Quantity")));
    return q;
}

} // namespace

// Changing, transferring and commenting the lines of the keyboard billing screen as a waiter does.
class TestTF02Lines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+Down moves the focus into the line list, and "e" opens the selected line for editing
    // with its quantity prefilled. Typing 5 replaces the 2 rather than giving 25, and the new
    // quantity is only stored after the second Enter, on OK. The edit is also logged with the old
    // and new quantity and discount percentage.
    void editALine() {
        KeyboardScreen s(addSoup);
        const QString bill = s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("TS1"), QStringLiteral("2"));
        s.key(Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(s.focused("LineList"));
        s.type(QStringLiteral("e"));
        QVERIFY(s.child<QLabel>("EditingLabel")->isVisible());
        QVERIFY(s.focused("QtyEdit"));
        QCOMPARE(s.text("QtyEdit"), QStringLiteral("2"));
        s.type(QStringLiteral("5"));
        s.enter(); // to OK
        s.enter(); // changed
        QCOMPARE(quantities(s, bill), QStringList{QStringLiteral("Test Soup=5")});
        QVERIFY(!s.child<QLabel>("EditingLabel")->isVisible());
        QVERIFY(s.focused("CodeEdit"));
        QVERIFY(
            s.events().contains(QStringLiteral("Billing - Items Edited Test Soup from 2 (0%) to 5 (0%)")));
    }

    // Table 5 is opened first so it has a bill to receive the units, and opening table 4
    // afterwards leaves table 4's bill selected. The queued texts are the target table and the
    // quantity, and Yes confirms, so 3 − 2 leaves 1 on table 4.
    void transferTwoUnits() {
        KeyboardScreen s(addSoup);
        const QString to = s.openTable(QStringLiteral("5"));
        const QString from = s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("TS1"), QStringLiteral("3"));
        s.key(Qt::Key_Down, Qt::ControlModifier);
        s.prompter.texts = {QStringLiteral("5"), QStringLiteral("2")};
        s.prompter.answers = {Prompter::Answer::Yes};
        s.type(QStringLiteral("m"));
        QCOMPARE(quantities(s, from), QStringList{QStringLiteral("Test Soup=1")});
        QCOMPARE(quantities(s, to), QStringList{QStringLiteral("Test Soup=2")});
        QCOMPARE(s.form->selectedBill(), to);
        // The receiving bill takes the sending bill's FirstPrint flag.
        QCOMPARE(s.billText(from, "FirstPrint"), s.billText(to, "FirstPrint"));

        // To its own table, or to a table without a bill: refused, nothing moves.
        s.key(Qt::Key_Down, Qt::ControlModifier);
        // After the move, table 5's bill is the selected one, so naming table 5 as the target is a
        // move to its own table.
        s.prompter.texts = {QStringLiteral("5")};
        s.type(QStringLiteral("m"));
        QCOMPARE(s.prompter.lastMessage(), BillingMessage::TransferSameTable().text);
        s.key(Qt::Key_Down, Qt::ControlModifier);
        // Table 9 was never opened, so it has no bill to receive the units.
        s.prompter.texts = {QStringLiteral("9")};
        s.type(QStringLiteral("m"));
        QCOMPARE(s.prompter.lastMessage(), BillingMessage::TransferNoTarget().text);
        // More than the line holds.
        s.key(Qt::Key_Down, Qt::ControlModifier);
        // Moving back from table 5 to table 4: 3 is asked for but the line holds 2, so the message
        // carries the limit 2 and table 5 keeps both units.
        s.prompter.texts = {QStringLiteral("4"), QStringLiteral("3")};
        s.type(QStringLiteral("m"));
        QCOMPARE(s.prompter.lastMessage(), BillingMessage::TransferLimit(2).text);
        QCOMPARE(quantities(s, to), QStringList{QStringLiteral("Test Soup=2")});
    }

    void aCommentFitsBesideTheNote() {
        KeyboardScreen s;
        const QString bill = s.openTable(QStringLiteral("4"));
        const QString note = QStringLiteral("((Empty Account closed by Owner))");
        // The remark is written straight into BillA, so F6 has to show it in the note field next
        // to the comment.
        s.db->exec(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"), {note, bill});
        s.key(Qt::Key_F6);
        QVERIFY(s.panelOpen("BillCommentPanel"));
        QCOMPARE(s.text("CommentNote"), note);
        // Typing beyond what fits is not taken.
        s.type(QString(90, QLatin1Char('x')));
        // The stored remark is the note, a space and the comment, 80 characters in all. The note
        // has 33 characters, so only 80 − 33 − 1 = 46 of the 90 typed x's are taken.
        QCOMPARE(s.text("CommentEdit").size(), qsizetype(80 - note.size() - 1));
        s.enter();
        QVERIFY(!s.panelOpen("BillCommentPanel"));
        const QString remark = s.billText(bill, "BillRemark");
        QCOMPARE(remark.size(), 80);
        QVERIFY(remark.startsWith(note + QStringLiteral(" xxx")));
    }

    // Two prompts for a user ID are expected: one when the screen starts, and one after it has
    // been idle. The test shows the second one is not due after 20 seconds but is after 31.
    void idleReturnAndLock() {
        ModalDriver driver;
        KeyboardScreen s([&](KeyboardScreen& k) {
            SetUserIdMode(*k.db, true, 30000);
            // The mode is written to the database, so the in-memory settings are reloaded from it
            // for the screen to use it.
            LoadSettingsCopies(*k.db, k.state.settings);
            driver.whenOpen<TFuserID>([](TFuserID* prompt) {
                prompt->idField()->setText(QStringLiteral("2345"));
                prompt->toBilling();
            });
        });
        // The start-up prompt has already run, logging in with ID 2345.
        QCOMPARE(driver.ran(), 1);
        s.openTable(QStringLiteral("4"));
        s.clock.advanceSeconds(20);
        s.form->tick();
        // Not yet idle long enough.
        s.clock.advanceSeconds(11);
        // A new handler replaces the first one, so the user who logs in after the idle period is
        // the one with ID 3456.
        driver.whenOpen<TFuserID>([](TFuserID* prompt) {
            prompt->idField()->setText(QStringLiteral("3456"));
            prompt->toBilling();
        });
        s.form->tick();
        // Lets the modal prompt and the label update finish before the checks.
        s.settle();
        QCOMPARE(driver.ran(), 2);
        QCOMPARE(s.text("UserNameLabel"), QStringLiteral("Anna"));

        // A locked screen stays with its user.
        s.click("LockScreenBut");
        QCOMPARE(s.child<QPushButton>("LockScreenBut")->text(), QStringLiteral("Screen locked"));
        // An hour of idle time would prompt if the screen were not locked, so ran() stays at 2.
        s.clock.advanceSeconds(3600);
        s.form->tick();
        s.settle();
        QCOMPARE(driver.ran(), 2);
    }

    // Runs the slip case once with the slip template in place and once with it removed.
    void linePrinterSlip_data() {
        QTest::addColumn<bool>("templatePresent");
        QTest::newRow("sent") << true;
        QTest::newRow("template missing: kept") << false;
    }
    void linePrinterSlip() {
        QFETCH(bool, templatePresent);
        // The kitchen and the bar both print on the same thermal "Receipts" printer.
        KeyboardScreen s([](KeyboardScreen& k) {
            addSoup(k); // a kitchen item
            const WorkstationIni ini(k.state.dataFolder);
            ini.setKitchenPrinter(QStringLiteral("Receipts"));
            ini.setKitchenPrinterType(QStringLiteral("(Thermal)"));
            ini.setBarPrinter(QStringLiteral("Receipts"));
            ini.setBarPrinterType(QStringLiteral("(Thermal)"));
        });
        // Removing the template makes the send fail, so the slip is neither printed nor taken off
        // the queue.
        if (!templatePresent)
            QVERIFY(QFile::remove(s.folder.path() + QStringLiteral("/PRINT/RPT/BarslipLP.frf")));
        s.openTable(QStringLiteral("4"));
        s.book(QStringLiteral("TS1"), QStringLiteral("2"));
        // Queued at another till for another table: not on this slip, and not taken off the queue.
        s.db->exec(QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                       .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number"))),
                   {QStringLiteral("Tom"), QStringLiteral("09"), QStringLiteral("Test Soup"), 1});
        s.key(Qt::Key_F9);
        QVERIFY(s.panelOpen("LinePrinterPanel"));
        auto* kitchen = s.child<QTreeWidget>("KitchenList");
        auto* bar = s.child<QTreeWidget>("BarList");
        // Booking 2 soups gives two kitchen rows, one for each portion.
        QCOMPARE(kitchen->topLevelItemCount(), 2);
        // A remark for the first portion, the second moved to the bar list.
        s.prompter.texts = {QStringLiteral("no salt  please ")};
        // Enter asks for the remark of the current row. The stored remark has each word
        // capitalised and the trailing space removed, but the double space inside is kept.
        s.enter();
        QCOMPARE(kitchen->topLevelItem(0)->text(2), QStringLiteral("No Salt  Please"));
        kitchen->setCurrentItem(kitchen->topLevelItem(1));
        // Ctrl+Right moves the current kitchen row to the bar list.
        s.key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(kitchen->topLevelItemCount(), 1);
        QCOMPARE(bar->topLevelItemCount(), 1);
        s.click("SlipSendBut");
        if (templatePresent) {
            // One print per list that still has lines. Only this table's rows leave the BarSlip
            // queue, so table 09's row is all that is left.
            QCOMPARE(s.prints.titles.size(), 2);
            QVERIFY(!s.panelOpen("LinePrinterPanel"));
            QCOMPARE(s.value(QStringLiteral("SELECT TableNum FROM BarSlip")).toString(),
                     QStringLiteral("09"));
        } else {
            // Nothing sent, the lines stay queued, and the waiter may try again or go back.
            QVERIFY(s.prints.titles.isEmpty());
            QVERIFY(s.prompter.lastMessage().startsWith(
                QStringLiteral("Essential printing-files have been erased from your diskdrive!")));
            QVERIFY(s.panelOpen("LinePrinterPanel"));
            QVERIFY(s.child<QPushButton>("SlipSendBut")->isEnabled());
            // The table number is stored with two digits, so table 4's two queued lines are
            // counted under '04'.
            QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '04'")).toInt(),
                     2);
            s.click("SlipBackBut");
            QVERIFY(!s.panelOpen("LinePrinterPanel"));
            QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '04'")).toInt(),
                     2);
            // The slip failed: leaving the bill offers to send it, and "No" keeps it.
            s.prompter.answers = {Prompter::Answer::No};
            // Leaving table 4 by opening table 5 asks whether to send the failed slip, and the
            // queued "No" leaves both lines queued.
            s.openTable(QStringLiteral("5"));
            QCOMPARE(s.prompter.questions.back().text,
                     BillingMessage::OrderSlipNotPrinted(QStringLiteral("4")).text);
            QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM BarSlip WHERE TableNum = '04'")).toInt(),
                     2);
        }
    }

    void endOfDayNoticeOnce() {
        KeyboardScreen s;
        s.openTable(QStringLiteral("4"));
        // The clock is set to 5:45, a quarter of an hour before the 6:00 a.m. boundary that the
        // notice names.
        s.clock.set(QDateTime(QDate(2026, 3, 15), QTime(5, 45, 0)));
        // The notice is a TEOD dialog, not a prompter message, so the prompter's message count
        // must not change.
        const size_t messagesBefore = s.prompter.messages.size();
        QString shown;
        QPoint at;
        ModalDriver driver;
        // Keeps the notice's text and position for the checks, then closes it with Return in its
        // field.
        driver.whenOpen<TEOD>([&](TEOD* notice) {
            shown = notice->text()->text();
            at = notice->designPosition();
            QTest::keyClick(notice->field(), Qt::Key_Return);
        });
        s.form->tick();
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(shown,
                 QStringLiteral("Accounting is from 6:00 a.m. on Saturday to 6:00 a.m. on Sunday\n\nAfter "
                                "6:00 a.m. you will not be able to edit orders on any open accounts! \n"
                                "Payment of these bills will be recorded on 15-03-26."));
        // Below the entry region, over the bill's lines.
        QCOMPARE(at, QPoint(TEOD::Left, 406));
        // Showing the notice also sets the business-day-ended flag.
        QVERIFY(BusinessDayEndedFlag());
        QCOMPARE(s.prompter.messages.size(), messagesBefore);

        // The next tick of the same morning shows nothing more.
        ModalDriver again;
        // This handler would click OK if another notice opened, and ran() == 0 proves that none
        // did.
        again.whenOpen<TEOD>([](TEOD* notice) { notice->okButton()->click(); }, 20);
        s.clock.advanceSeconds(1);
        s.form->tick();
        QCOMPARE(again.ran(), 0);
    }
};

// Builds the test executable's main(), which runs each private slot as a test case.
QTEST_MAIN(TestTF02Lines)
#include "test_tf02_lines.moc"
