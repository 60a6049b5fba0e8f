/*
 * Tests the TF30 void screen on the shared settings-screen fixture over two bills settled tonight.
 * The form keeps two lists, chosen by a bool: false for active invoices and true for voided ones.
 * ReasonEdit both takes the typed reason and briefly shows refusal texts before restoring it. A
 * program-end callback is counted instead of quitting, so a wrong password can be observed. Each
 * void or unvoid is checked in BillA, VoidBill and the event log.
 */
#include "../settings/SettingsScreenFixture.h"
#include "screens/maintenance/TF30.h"

#include <QLabel>

using namespace vantorel;

namespace {

// Two bills settled tonight, and the void screen over them.
struct Screen : test::SettingsScreen<TF30> {
    // Counts calls to the program-end callback installed in the constructor.
    int ended = 0;

    Screen() {
        // 2 × 13.50 gives a net of 27.00 for 26000101, and 3 × 4.50 gives 13.50 for 26000102; the
        // value search relies on the first.
        settled(QStringLiteral("26000101"), QStringLiteral("Fish and Chips"), 2, 1350);
        settled(QStringLiteral("26000102"), QStringLiteral("Draught Lager"), 3, 450);
        open();
        form->setProgramEnd([this] { ++ended; });
    }

    void settled(const QString& number, const QString& item, int quantity, qint64 cents) {
        const Money price = Money::fromCents(cents);
        db->exec(QStringLiteral("INSERT INTO BillA (BillABillA, %1, Waiter, InDate, BillDate, PayMode, Void, "
                                "NetPayment) VALUES (?, '4', 'Tom', ?, ?, 'Cash', ?, ?)")
                     .arg(SqlName(QStringLiteral("Table"))),
                 {number, clock.now().addSecs(-3600), clock.now().addSecs(-600), false,
                  QVariant::fromValue(price.times(quantity))});
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
                           "ItemsPayment) VALUES (?, '01', ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {number, item, quantity, QVariant::fromValue(price), QVariant::fromValue(price.times(quantity)),
             QVariant::fromValue(price.times(quantity))});
    }

    // Also shows the screen's transient messages, such as VoidText::Select, while they are
    // displayed.
    QString reason() { return edit(QStringLiteral("ReasonEdit"))->text(); }
    bool voided(const QString& number) {
        return db->scalar(QStringLiteral("SELECT Void FROM BillA WHERE BillABillA = ?"), {number}).toBool();
    }
};

const QString Reason = QStringLiteral("Guest disputed the bill, manager agreed");

} // namespace

class TestTF30 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Walks one user through refusals, two voids, a review of a voided bill and an unvoid,
    // checking the prompter's question count along the way.
    void voidAndUnvoidAsAUserDoes() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Void Invoice"));
        QCOMPARE(s.form->invoiceNumbers(false), (QStringList{"26000102", "26000101"}));
        QVERIFY(s.form->invoiceNumbers(true).isEmpty());

        // Nothing chosen: the reason field says so for a moment and the typed reason comes back.
        s.retype(QStringLiteral("ReasonEdit"), QStringLiteral("too short"));
        s.click(QStringLiteral("VoidBut"));
        QCOMPARE(s.reason(), VoidText::Select);
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
        QTRY_COMPARE(s.reason(), QStringLiteral("too short"));
        // Active invoices list 26000102 then 26000101, so index 1 is 26000101. The reason is still
        // too short, so MoreDetail shows, again without any question.
        s.form->selectInvoice(false, 1);
        s.click(QStringLiteral("VoidBut"));
        QCOMPARE(s.reason(), VoidText::MoreDetail);
        QTRY_COMPARE(s.reason(), QStringLiteral("too short"));
        QVERIFY(s.prompter.questions.empty());

        // The first void asks the password once; the check-in ID is it.
        s.retype(QStringLiteral("ReasonEdit"), Reason);
        // Maria's password for the one expected question; a valid reason then voids 26000101 and
        // clears the field.
        s.prompter.texts.push_back(QStringLiteral("1234"));
        s.click(QStringLiteral("VoidBut"));
        QVERIFY(s.voided(QStringLiteral("26000101")));
        QCOMPARE(s.form->invoiceNumbers(true), QStringList{"26000101"});
        QVERIFY(s.reason().isEmpty());
        s.form->selectInvoice(false, 0);
        s.retype(QStringLiteral("ReasonEdit"), Reason);
        // No text is scripted, so a second password question would find none; exactly one question
        // must have been asked.
        s.click(QStringLiteral("VoidBut")); // no second password question (none scripted)
        QVERIFY(s.voided(QStringLiteral("26000102")));
        QCOMPARE(s.prompter.questions.size(), size_t(1));

        // A void invoice shows who voided it, when and why.
        s.form->selectInvoice(true, 1);
        QCOMPARE(s.form->voidRecordTexts(), (QStringList{"Maria", "14/03/2026 21:30", Reason}));

        s.prompter.answers = {Prompter::Answer::Yes};
        s.click(QStringLiteral("UnVoidBut"));
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral("Please confirm that you want to unvoid the invoice number 26000101  "));
        QVERIFY(!s.voided(QStringLiteral("26000101")));
        // Unvoiding also deletes the bill's VoidBill record.
        QCOMPARE(s.db->scalar(QStringLiteral("SELECT count(*) FROM VoidBill WHERE VoidBillA = '26000101'"))
                     .toInt(),
                 0);
        QCOMPARE(s.form->invoiceNumbers(false), QStringList{"26000101"});
        QVERIFY(s.prompter.messages.empty());
        const QStringList events = s.events();
        // Two voids and one unvoid, each logged under Maria.
        QCOMPARE(events.count(QStringLiteral("Void - Account voided|Maria")), 2);
        QCOMPARE(events.count(QStringLiteral("Void - Reactivated Account|Maria")), 1);
    }

    // The number part "102" matches only 26000102, and the value part "27" matches only 26000101,
    // whose net is 27.00; Reset restores both.
    void searchNarrowsBothLists() {
        Screen s;
        s.retype(QStringLiteral("NumberPartEdit"), QStringLiteral("102"));
        s.click(QStringLiteral("SearchBut"));
        QCOMPARE(s.form->invoiceNumbers(false), QStringList{"26000102"});
        s.click(QStringLiteral("ResetBut"));
        s.retype(QStringLiteral("ValuePartEdit"), QStringLiteral("27"));
        s.click(QStringLiteral("SearchBut"));
        QCOMPARE(s.form->invoiceNumbers(false), QStringList{"26000101"});
        s.click(QStringLiteral("ResetBut"));
        QCOMPARE(s.form->invoiceNumbers(false).size(), 2);
    }

    // A password that is not Maria's shows WrongPassword, calls the end callback once and leaves
    // the bill active.
    void wrongPasswordEndsTheProgram() {
        Screen s;
        s.form->selectInvoice(false, 0);
        s.retype(QStringLiteral("ReasonEdit"), Reason);
        s.prompter.texts.push_back(QStringLiteral("2345")); // Tom's, not Maria's
        s.click(QStringLiteral("VoidBut"));
        QCOMPARE(s.prompter.lastMessage(), VoidText::WrongPassword);
        QCOMPARE(s.ended, 1);
        QVERIFY(!s.voided(QStringLiteral("26000102")));
    }

    // With the voided list empty, UnVoid puts NoData in the reason field and asks nothing.
    void unvoidWithNothingVoidSaysNoData() {
        Screen s;
        s.click(QStringLiteral("UnVoidBut"));
        QCOMPARE(s.reason(), VoidText::NoData);
        QVERIFY(s.prompter.questions.empty());
    }
};

QTEST_MAIN(TestTF30)
#include "test_tf30.moc"
