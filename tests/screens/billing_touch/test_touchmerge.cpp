/*
 * Exercises the touch billing screen beyond order entry: merging and splitting bills, closing an
 * empty bill, changing table and guest count on the pad, the bill comment, the idle return and
 * screen lock, today's sales summary, and the exit that parks seated accounts. Bills are opened
 * and booked through the billing engine (OpenTouchBill, BookItem) inside the TouchScreen setup
 * callback, as another till would. The Tables helper then moves the screen to the accounts panel
 * and presses buttons with the mouse. Dialogs raised by a click are answered by a DialogScript
 * queued beforehand with the expected choice, pad keys or keyboard text, and the test checks its
 * errors and finished() afterwards; plain yes/no questions and messages go through s.prompter.
 */
#include "TouchScreen.h"
#include "billing/BillLines.h"
#include "billing/TouchTransfers.h"
#include "data/Money.h"
#include "data/RegistryValues.h"
#include "screens/billing_touch/TTSBoss.h"
#include "screens/billing_touch/TouchChangeTablePanel.h"
#include "screens/billing_touch/TouchMergePanel.h"
#include "support/AccessRows.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace vantorel;
using vantorel::test::DialogScript;
using vantorel::test::TouchScreen;

namespace {

// Money::parse yields an optional; every literal passed here parses, so it is dereferenced without
// a check.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// The touch screen with bills opened and booked through the engine, as another till would.
struct Tables {
    // A borrowed reference to the fixture; each Tables value here is a local made during or after
    // setup and does not outlive the screen.
    TouchScreen& s;

    QString open(const QString& table, const QString& alias = QString()) {
        // The request's fields are table, guest count "1", alias and an empty customer; that guest
        // count of 1 is what changeTableAndPaxOnThePad finds as the old pax value.
        const BillOpenResult r =
            OpenTouchBill(*s.db, s.state, s.prompter, s.clock,
                          TouchBillRequest{table, QStringLiteral("1"), alias, QString()});
        return r.billNumber;
    }
    void book(const QString& bill, const QString& item, int quantity, Money price) {
        // BookItemRequest takes the quantity as text; a failed booking fails the calling test
        // through QCOMPARE, which returns only from this helper.
        BookItemRequest r;
        r.billNumber = bill;
        r.item = item;
        r.quantity = QString::number(quantity);
        r.price = price;
        QCOMPARE(BookItem(*s.db, s.state, s.prompter, s.clock, r).outcome, BillingOutcome::Done);
    }
    // "quantity item" of the bill's lines.
    QStringList lines(const QString& bill) {
        QStringList rows;
        // Each line renders as "lineNumber quantity item" with the bill's two-digit line number,
        // e.g. "01 3 Draught Lager".
        for (const BillLine& l : LoadBill(*s.db, s.clock, bill, true).lines)
            rows << QStringLiteral("%1 %2 %3").arg(l.lineNumber).arg(l.quantity).arg(l.item);
        return rows;
    }
    // From the start panel to the accounts panel with the bill selected.
    void showAccounts(const QString& bill) {
        // Only the start panel needs PendingAccounts to reach the list; on the accounts panel the
        // helper goes straight to the row.
        if (s.form->panel() == TFBillingB::Panel::Start)
            s.click(QStringLiteral("PendingAccounts"));
        QTreeWidget* list = s.form->openBillList();
        // The row whose column 1 holds the bill number is clicked at its centre; if none matches,
        // nothing is clicked and the selectedBill comparison fails.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(1) == bill) {
                const QRect r = list->visualItemRect(list->topLevelItem(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            }
        }
        s.settle();
        QCOMPARE(s.form->selectedBill(), bill);
    }
    static void clickRow(QTreeWidget* list, int row) {
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    void press(TouchButton* b) {
        // A button lookup can return null, and this check stops a missing button from being
        // clicked; settle lets the panel finish reacting before the caller looks.
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        s.settle();
    }
    QString remark(const QString& bill) {
        // Reads BillRemark straight from BillA, so the comparison sees what was stored, not what a
        // panel shows.
        return s.db->scalar(QStringLiteral("SELECT BillRemark FROM BillA WHERE BillABillA = ?"), {bill})
            .toString();
    }
};

} // namespace

class TestTouchMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitAndMergeWithTheMouse() {
        QString a, b;
        TouchScreen s([&](TouchScreen& f) {
            // Bill a on table 3 holds 5 lagers at 5.20 and a soup at 6.50; bill b on table 4 holds
            // 1 lager at 5.20.
            Tables t{f};
            a = t.open(QStringLiteral("3"));
            b = t.open(QStringLiteral("4"));
            t.book(a, QStringLiteral("Draught Lager"), 5, M("5.20"));
            t.book(a, QStringLiteral("Tomato Soup"), 1, M("6.50"));
            t.book(b, QStringLiteral("Draught Lager"), 1, M("5.20"));
        });
        Tables t{s};
        t.showAccounts(a);

        DialogScript script;
        script.choice(QStringLiteral("Merge / Split"));
        // EditAccount raises the edit dialog, which the script answers with Merge / Split.
        s.click(QStringLiteral("EditAccount"));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Merge);
        TouchMergePanel* m = s.form->mergePanel();
        QVERIFY(m->chooser()->isVisible());
        // The partner list offers only the other open bill, b, not a itself.
        QCOMPARE(m->partnerList()->topLevelItemCount(), 1);
        QCOMPARE(m->partnerList()->topLevelItem(0)->text(1), b);
        t.press(m->button(QStringLiteral("SelectTable")));
        QVERIFY(!m->chooser()->isVisible());
        QCOMPARE(m->secondBill(), b);
        // After a partner is chosen, the default direction is Down, from the first bill to the
        // second.
        QCOMPARE(m->direction(), TouchMergePanel::Direction::Down);

        // 2 of the 5 lagers go down onto the other bill's lager line.
        script.pad({"2", "OK"});
        t.press(m->button(QStringLiteral("TransferItem")));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QCOMPARE(t.lines(a), (QStringList{"01 3 Draught Lager", "02 1 Tomato Soup"}));
        QCOMPARE(t.lines(b), QStringList{"01 3 Draught Lager"});
        QCOMPARE(m->secondList()->currentItem()->text(3), QStringLiteral("Draught Lager"));

        // The soup alone goes without a pad; touching the second list first sends items upward.
        Tables::clickRow(m->secondList(), 0);
        QCOMPARE(m->direction(), TouchMergePanel::Direction::Up);
        Tables::clickRow(m->firstList(), 1);
        QCOMPARE(m->direction(), TouchMergePanel::Direction::Down);
        t.press(m->button(QStringLiteral("TransferItem")));
        QCOMPARE(t.lines(a), QStringList{"01 3 Draught Lager"});

        // "Total Account" empties the first bill; the arrow turns to point back.
        s.prompter.answers = {Prompter::Answer::Yes};
        t.press(m->button(QStringLiteral("TotalAccount")));
        QCOMPARE(t.lines(a), QStringList{});
        QCOMPARE(t.lines(b), (QStringList{"01 6 Draught Lager", "02 1 Tomato Soup"}));
        QCOMPARE(m->direction(), TouchMergePanel::Direction::Up);
        QCOMPARE(m->firstList()->topLevelItemCount(), 0);

        // Back on the accounts panel the emptied bill offers to be closed.
        t.press(m->button(QStringLiteral("MergeBack")));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QCOMPARE(s.form->selectedBill(), a);
        QVERIFY(s.form->button(QStringLiteral("EmptyAccount"))->isVisible());
        // finished() shows no scripted dialog was left unused, and the empty message list shows no
        // error was reported along the way.
        QVERIFY(script.finished());
        QVERIFY(s.prompter.messages.empty());
    }

    void anEmptyBillClosesAndTheStartPanelReturns() {
        QString a;
        TouchScreen s([&](TouchScreen& f) { a = Tables{f}.open(QStringLiteral("5")); });
        Tables t{s};
        t.showAccounts(a);
        // Yes answers the "Empty Account" question; closing then writes the bill as void, paid in
        // cash, with a zero net payment and a VoidBill reason.
        s.prompter.answers = {Prompter::Answer::Yes};
        s.click(QStringLiteral("EmptyAccount"));
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("Empty Account"));
        const auto row = s.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {a});
        QVERIFY(row->boolean(QStringLiteral("Void")));
        QCOMPARE(row->text(QStringLiteral("PayMode")), QStringLiteral("Cash"));
        QCOMPARE(row->money(QStringLiteral("NetPayment")), Money());
        QCOMPARE(s.db->scalar(QStringLiteral("SELECT VoidReason FROM VoidBill WHERE VoidBillA = ?"), {a})
                     .toString(),
                 QStringLiteral("Billing - Empty Account Closed"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
    }

    void changeTableAndPaxOnThePad() {
        QString a, b;
        TouchScreen s([&](TouchScreen& f) {
            a = Tables{f}.open(QStringLiteral("3"));
            b = Tables{f}.open(QStringLiteral("4"));
        });
        Tables t{s};
        t.showAccounts(a);
        s.click(QStringLiteral("TN"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::ChangeTable);
        TouchChangeTablePanel* p = s.form->changeTablePanel();
        t.press(p->button(QStringLiteral("ChangePax")));
        QCOMPARE(p->oldValue(), QStringLiteral("1"));
        // The same guest count beeps and clears; another one is stored as typed.
        const size_t beeps = s.prompter.beeps.size();
        // Pax was 1; typing 1 again and OK counts as no change, so the pad beeps and clears
        // instead of storing it.
        t.press(p->button(QStringLiteral("Key1")));
        t.press(p->button(QStringLiteral("PadOK")));
        QCOMPARE(s.prompter.beeps.size(), beeps + 1);
        QCOMPARE(p->newValue(), QString());
        t.press(p->button(QStringLiteral("Key4")));
        t.press(p->button(QStringLiteral("PadOK")));
        QCOMPARE(p->oldValue(), QStringLiteral("4"));

        // Table 4 holds a bill: a separate account there letters the two a and b.
        t.press(p->button(QStringLiteral("ChangeTable")));
        // The old table shows as "03" and typing 4 gives "04": table numbers on this pad are shown
        // padded to two digits.
        QCOMPARE(p->oldValue(), QStringLiteral("03"));
        t.press(p->button(QStringLiteral("Key4")));
        QCOMPARE(p->newValue(), QStringLiteral("04"));
        DialogScript script;
        // The first scripted Yes gives the separate account on the occupied table; the second
        // dialog is answered No.
        script.choice(QStringLiteral("Yes")).choice(QStringLiteral("No"));
        t.press(p->button(QStringLiteral("PadOK")));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QVERIFY(script.finished());
        // b, already on table 4, becomes 04a, and the moved bill a becomes 04b.
        QCOMPARE(s.labelOf(b), QStringLiteral("04a"));
        QCOMPARE(s.labelOf(a), QStringLiteral("04b"));
        t.press(p->button(QStringLiteral("ChangeBack")));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        // The last field of each listed row follows the guest count: 1 for b, and 4 for a after
        // the change above.
        QCOMPARE(s.listed(), (QStringList{"04a|||1", "04b|||4"}));
        QCOMPARE(s.selectedLabel(), QStringLiteral("04b"));
    }

    void theCommentKeepsTheSystemRemark() {
        QString a;
        TouchScreen s([&](TouchScreen& f) {
            a = Tables{f}.open(QStringLiteral("3"));
            // The stored remark starts with a double-parenthesised part followed by free text.
            f.db->exec(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"),
                       {QStringLiteral("((P5.00/C1.00/Q1 - Cake)) Window"), a});
        });
        Tables t{s};
        t.showAccounts(a);
        s.click(QStringLiteral("TN"));
        DialogScript script;
        script.keyboard(QStringLiteral("Birthday"));
        t.press(s.form->changeTablePanel()->button(QStringLiteral("BillComment")));
        QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
        QCOMPARE(script.titles, QStringList{"Please enter Bill Comment (max 27 char)"});
        // Entering "Birthday" keeps the double-parenthesised part and replaces the free text after
        // it; the comparison ignores case, so only the content is checked.
        QCOMPARE(t.remark(a).toLower(), QStringLiteral("((p5.00/c1.00/q1 - cake)) birthday"));
        QVERIFY(!t.remark(a).contains(QStringLiteral("Window")));
    }

    void idleReturnsOnceAndTheLockStopsIt() {
        TouchScreen s([](TouchScreen& f) {
            // User-ID mode is switched on with a time-out of 30000, which idleTimeout reports
            // back; the clock steps below show that it acts as 30 seconds.
            SetUserIdMode(*f.db, true, 30000);
            Tables{f}.open(QStringLiteral("3"));
        });
        // As the program shows it: the billing screen itself runs modally.
        s.form->hide();
        s.form->setWindowModality(Qt::ApplicationModal);
        s.form->showOnScreen();
        s.settle();
        // Each call answers the user-ID pad with 1234 and expects the accounts panel; QVERIFY and
        // QCOMPARE inside the lambda return only from the lambda.
        const auto pending = [&] {
            DialogScript script;
            script.pad({"1", "2", "3", "4", "OK"}, QStringLiteral("User ID"));
            s.click(QStringLiteral("PendingAccounts"));
            QVERIFY(script.finished());
            QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        };
        pending();
        QCOMPARE(s.form->idleTimeout(), 30000);
        s.clock.advanceSeconds(30);
        // idleTick is called by hand, so the fixed clock alone decides: at exactly 30 seconds the
        // screen stays, and at 31 it returns to start, so the time-out must be exceeded, not just
        // reached.
        s.form->idleTick();
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        s.clock.advanceSeconds(1);
        s.form->idleTick();
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);
        QVERIFY(s.form->button(QStringLiteral("PendingAccounts"))->isEnabled());

        // New input starts a new idle spell, which returns again.
        pending();
        // 31 seconds after the new input, the screen returns to start again.
        s.clock.advanceSeconds(31);
        s.form->idleTick();
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Start);

        pending();
        // Locking hides the lock button and stops the idle return, even after 120 seconds.
        s.click(QStringLiteral("LockScreen"));
        QVERIFY(!s.form->button(QStringLiteral("LockScreen"))->isVisible());
        s.clock.advanceSeconds(120);
        s.form->idleTick();
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        // The next user-ID prompt reads the time-out again.
        s.click(QStringLiteral("Done"));
        pending();
        QCOMPARE(s.form->idleTimeout(), 30000);
    }

    void todaysSalesShowTheDrawer() {
        TouchScreen s([](TouchScreen& f) {
            // Startup cash of 50.00 and one cash bill of 100.00, dated now and not void, give the
            // summary its figures.
            f.db->exec(QStringLiteral("UPDATE Utility SET CashForward = ?"),
                       {QVariant::fromValue(M("50.00"))});
            f.db->exec(
                QStringLiteral("INSERT INTO BillA (BillABillA, %1, PayMode, NetPayment, BillDate, InDate, "
                               "Sec5, %2) VALUES ('26000900', '09', 'Cash', ?, ?, ?, '2', ?)")
                    .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Void"))),
                {QVariant::fromValue(M("100.00")), f.clock.now(), f.clock.now(), false});
        });
        QString drawer;
        {
            DialogScript script;
            script.pad({"1", "2", "3", "4", "OK"}, QStringLiteral("Input your User ID"));
            // The custom step receives the opened summary dialog, which must be a TTSBoss named
            // TTSBoss2; its drawer figure is read here and compared after the script ends.
            script.custom(QStringLiteral("summary"), [&](QWidget* w) {
                auto* boss = qobject_cast<TTSBoss*>(w);
                QVERIFY(boss);
                QCOMPARE(boss->objectName(), QStringLiteral("TTSBoss2"));
                drawer = boss->figure(QStringLiteral("Cash in drawer"));
                QCOMPARE(boss->figure(QStringLiteral("Cash")), QStringLiteral("100.00"));
                QCOMPARE(boss->figure(QStringLiteral("Startup Cash")), QStringLiteral("50.00"));
                boss->accept();
            });
            // BossBut2 asks for a user ID first; 1234 is let through to the summary.
            s.click(QStringLiteral("BossBut2"));
            QVERIFY2(script.errors.isEmpty(), qPrintable(script.errors.join('\n')));
            QVERIFY(script.finished());
        }
        // Cash in drawer is startup cash plus cash taken: 50.00 + 100.00 = 150.00.
        QCOMPARE(drawer, QStringLiteral("150.00"));

        // A user without the right is refused and logged; the summary does not open.
        test::AddUser(*s.db, QStringLiteral("Kim"), QStringLiteral("4567"), {QStringLiteral("TF02")});
        DialogScript refused;
        refused.pad({"4", "5", "6", "7", "OK"}, QStringLiteral("Input your User ID"));
        s.click(QStringLiteral("BossBut2"));
        QVERIFY2(refused.errors.isEmpty(), qPrintable(refused.errors.join('\n')));
        QVERIFY(!s.prompter.messages.empty());
        QCOMPARE(s.prompter.messages.back().text,
                 QStringLiteral("You have insufficient authorization to access Today's Sales."));
        // The event log names both the refused user and the owner, 1234.
        QVERIFY(test::EventTexts(*s.db).contains(
            QStringLiteral("Billing - Attempt by 4567 to open daily sales by Owner (1234)")));
    }

    void exitParksTheSeatedAccountsAndChecksOut() {
        QTemporaryDir config;
        // XDG_CONFIG_HOME points at a temporary directory for the screen's lifetime and is
        // restored after its block ends, so settings written under the config home during the test
        // land in that directory.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        {
            TouchScreen s;
            // Before the exit, customer Miller is unblocked, with 100.00 credit and an available
            // credit of -5.00.
            s.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, TotalCredit, "
                                      "AvailableCredit, Blocked) VALUES ('Miller', 0, ?, ?, ?, ?)"),
                       {QVariant::fromValue(M("100.00")), QVariant::fromValue(M("100.00")),
                        QVariant::fromValue(M("-5.00")), false});
            const BillOpenResult seated =
                OpenTouchBill(*s.db, s.state, s.prompter, s.clock,
                              TouchBillRequest{QStringLiteral("8"), QStringLiteral("2"), QString(),
                                               QStringLiteral("Miller")});
            // Exit closes the form with result 0, relabels Miller's seated bill "SB", sets
            // Miller's Blocked flag and stores the bill number under RegistryValue::Bill.
            s.click(QStringLiteral("Exit"));
            QCOMPARE(s.form->result(), 0);
            QVERIFY(!s.form->isVisible());
            QCOMPARE(s.labelOf(seated.billNumber), QStringLiteral("SB"));
            QVERIFY(s.db->scalar(QStringLiteral("SELECT Blocked FROM StackedBill WHERE Customer = 'Miller'"))
                        .toBool());
            QCOMPARE(RegistryStore::standard().read(RegistryValue::Bill), seated.billNumber);
        }
        qputenv("XDG_CONFIG_HOME", saved);
    }
};

QTEST_MAIN(TestTouchMerge)
#include "test_touchmerge.moc"
