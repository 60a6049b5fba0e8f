/*
 * Tests the TF17 invoice reprint screen on the shared settings-screen fixture. The fixture is
 * seeded with bills settled 0, 10 and 20 days before the fixture clock, and with a
 * RecordingPrintSink whose jobs the tests count. The screen opens filtered to the last fourteen
 * days, so only two bills show until the filter is lifted with the user's consent. Tests act
 * through form methods and named-button clicks, read rows as pipe-separated text, and check
 * outcomes in the prompter, the sink and the event log.
 */
#include "../../print/RecordingPrintSink.h"
#include "../settings/SettingsScreenFixture.h"
#include "screens/maintenance/TF17.h"

using namespace vantorel;

namespace {

// Bills settled tonight and ten days ago, and the reprint screen printing to a recording printer on roll
// paper.
struct Screen : test::SettingsScreen<TF17> {
    test::RecordingPrintSink sink;

    Screen() {
        settled(QStringLiteral("26000201"), 0, QStringLiteral("Miller"), QStringLiteral("411111xxxxxx1111"));
        settled(QStringLiteral("26000202"), -10, QString(), QString());
        settled(QStringLiteral("26000203"), -20, QString(), QString());
        // The sink offers one printer, Receipt, and Utility points at it with roll paper, so a
        // reprint job must go to that printer.
        sink.printers = {QStringLiteral("Receipt")};
        db->exec(QStringLiteral("UPDATE Utility SET PaperSize = 'RPT', Printer = 'Receipt'"));
        open();
        // Attached after open(), because the form exists only once open() has built it.
        form->setPrintSink(sink);
    }

    // Writes a BillA header and one BillB item line for the bill. The net payment is 13.91 against
    // an item sum of 13.00, and an empty card makes the bill Cash with no card type. The Table and
    // Item column names go through SqlName.
    void settled(const QString& number, int daysAgo, const QString& alias, const QString& card) {
        const QDateTime at = clock.now().addDays(daysAgo);
        db->exec(QStringLiteral(
                     "INSERT INTO BillA (BillABillA, %1, Waiter, CustomerName, InDate, BillDate, PayMode, "
                     "Void, NetPayment, TaxOnBill, CreditCard, CreditNo) VALUES (?, '4', 'Tom', ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?)")
                     .arg(SqlName(QStringLiteral("Table"))),
                 {number, alias, at.addSecs(-3600), at,
                  card.isEmpty() ? QStringLiteral("Cash") : QStringLiteral("Card"), false,
                  QVariant::fromValue(Money::fromCents(1391)), true,
                  card.isEmpty() ? QString() : QStringLiteral("Visa"), card});
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
                           "ItemsPayment) VALUES (?, '01', 'Fish and Chips', 1, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {number, QVariant::fromValue(Money::fromCents(1300)), QVariant::fromValue(Money::fromCents(1300)),
             QVariant::fromValue(Money::fromCents(1300))});
    }
};

} // namespace

class TestTF17 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the clock on 14/03/2026, bills from 04/03 (10 days back) and 14/03 fall within fourteen
    // days, while the one 20 days back does not; rows run oldest first.
    void opensOnTheLastFourteenDays() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Reprint Invoice"));
        QCOMPARE(s.form->invoiceTexts(),
                 (QStringList{QStringLiteral("26000202|04/03/2026|13.91||"),
                              QStringLiteral("26000201|14/03/2026|13.91|Miller|Visa 411111xxxxxx1111")}));
        // Index 1 is tonight's bill, and its single item line shows in the detail list.
        s.form->selectInvoice(1);
        QCOMPARE(s.form->detailTexts(),
                 QStringList{QStringLiteral("Fish and Chips|13.00|1|13.00|0.00|13.00")});
    }

    // Lifting the date filter first asks, quoting the count of all bills (3). Answering No leaves
    // the two-row list, and Yes loads all three.
    void loadingEverythingAsksFirst() {
        Screen s;
        s.prompter.answers = {Prompter::Answer::No};
        s.form->setDateFilter(false);
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral(
                     "Are you certain that you want to load all (3) bills?\nThis may take some time..."));
        QCOMPARE(s.form->invoiceTexts().size(), 2); // unchanged
        s.prompter.answers = {Prompter::Answer::Yes};
        s.form->setDateFilter(false);
        QCOMPARE(s.form->invoiceTexts().size(), 3);
    }

    // The stored card is masked, and the message reports the six leading and four trailing digits
    // the search can use. The name search "mil" finds "Miller", so case is ignored.
    void cardSearchSaysWhatIsKept() {
        Screen s;
        s.form->search(ReprintSearch::CardNumber, QStringLiteral("4111 1111 1111 1111"));
        QCOMPARE(s.prompter.lastMessage(),
                 ReprintText::CardDigitsKept(QStringLiteral("411111"), QStringLiteral("1111")));
        QCOMPARE(s.form->invoiceTexts().size(), 1);
        s.form->search(ReprintSearch::CustomerName, QStringLiteral("mil"));
        QCOMPARE(s.form->invoiceTexts().size(), 1);
    }

    // With nothing chosen, printClick returns false and beeps once. After a choice, exactly one
    // job goes to Receipt, and a reprint event is logged under Maria.
    void printsTheChosenInvoiceOnce() {
        Screen s;
        QVERIFY(!s.form->printClick()); // nothing chosen
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
        s.form->selectInvoice(1);
        s.click(QStringLiteral("PrintBut"));
        QCOMPARE(s.prompter.lastMessage(), ReprintText::NoAcknowledgement);
        QCOMPARE(s.sink.jobs.size(), size_t(1));
        QCOMPARE(s.sink.jobs[0].printer, QStringLiteral("Receipt"));
        QVERIFY(s.events().contains(QStringLiteral("Reprint - Invoice 26000201|Maria")));
    }
};

QTEST_MAIN(TestTF17)
#include "test_tf17.moc"
