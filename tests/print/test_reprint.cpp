/*
 * Tests invoice reprinting over a ReceiptFixture database. A settled bill is stored with addBill,
 * then ReprintChoice and ReceiptTemplatePath pick the receipt template from the switches kept on
 * that bill, not from today's settings. ReprintInvoice prints through the fixture's services,
 * shows its prompt and logs an event. The remaining tests cover searching with
 * LoadReprintableInvoices and CountReprintableInvoices, shortening card numbers with
 * CardSearchPattern, and reading lines back with LoadReprintLines. Each test builds its own
 * fixture, so no state carries from one test to the next.
 */
#include "ReceiptFixture.h"
#include "billing/Reprint.h"
#include "print/InvoiceReprint.h"

#include <QTest>

using namespace vantorel;

namespace {

// A settled card bill header keyed by BillA column names; callers override single keys with insert
// before addBill, so each test changes only what it is about.
QVariantMap settledBill(const QString& number) {
    return {{QStringLiteral("BillABillA"), number},
            {QStringLiteral("Table"), QStringLiteral("7")},
            {QStringLiteral("Waiter"), QStringLiteral("Anna")},
            {QStringLiteral("PayMode"), QStringLiteral("Card")},
            {QStringLiteral("NetPayment"), QStringLiteral("7.15")},
            {QStringLiteral("TaxOnBill"), true},
            {QStringLiteral("SalesTax"), QStringLiteral("0.65")},
            {QStringLiteral("CreditCard"), QStringLiteral("Visa")},
            {QStringLiteral("CreditNo"), QStringLiteral("411111xxxxxx1111")},
            {QStringLiteral("CreditNoDummy"), QStringLiteral("xxxx xxxx xxxx 1111")}};
}

// One fully paid line of 1 Tomato Soup at 6.50, in the same six-field form the discount test fills
// with its own numbers.
QJsonArray soupLine() {
    return QJsonArray{QJsonArray{"Tomato Soup", 1, "6.50", "6.50", 0, "6.50"}};
}

} // namespace

class TestReprint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row turns on one kind of amount on the stored bill, and the expected name differs from
    // -ID-BD-SC-TA only in the marks that row sets: +TA for tax on the bill, +BD and +SC for a
    // 0.65 bill discount with the charge on, and +ID for a line worth 6.50 paid 5.00.
    void templateFollowsTheStoredBill_data() {
        QTest::addColumn<bool>("taxOnBill");
        QTest::addColumn<bool>("chargeOnBill");
        QTest::addColumn<QString>("billDisc");
        QTest::addColumn<QString>("linePaid");
        QTest::addColumn<QString>("name");
        QTest::newRow("tax on the bill") << true << false << "0"
                                         << "6.50"
                                         << "-ID-BD-SC+TA.FRF";
        QTest::newRow("charge, bill discount") << false << true << "0.65"
                                               << "6.50"
                                               << "-ID+BD+SC-TA.FRF";
        QTest::newRow("a line paid below its value") << false << false << "0"
                                                     << "5.00"
                                                     << "+ID-BD-SC-TA.FRF";
    }
    void templateFollowsTheStoredBill() {
        QFETCH(bool, taxOnBill);
        QFETCH(bool, chargeOnBill);
        QFETCH(QString, billDisc);
        QFETCH(QString, linePaid);
        QFETCH(QString, name);
        test::ReceiptFixture f;
        // A5 paper with PrintHeader gives the PRINT/A5/HEADER/FIRST/ prefix compared below.
        f.setUtility(
            {{QStringLiteral("PaperSize"), QStringLiteral("A5")}, {QStringLiteral("PrintHeader"), true}});
        // Today's switches are the opposite of the bill's: the bill's own decide.
        f.setTaxes(!chargeOnBill, !taxOnBill);
        QVariantMap bill = settledBill(QStringLiteral("26000010"));
        bill.insert(QStringLiteral("TaxOnBill"), taxOnBill);
        bill.insert(QStringLiteral("ServChargeOnBill"), chargeOnBill);
        bill.insert(QStringLiteral("BillDisc"), billDisc);
        // The paid amount comes from the row, so only the third row pays less than the 6.50 value.
        f.addBill(bill, QJsonArray{QJsonArray{"Tomato Soup", 1, "6.50", "6.50", 0, linePaid}});
        QCOMPARE(ReceiptTemplatePath(ReprintChoice(*f.db, QStringLiteral("26000010"))),
                 QStringLiteral("PRINT/A5/HEADER/FIRST/") + name);
    }

    void reprintPrintsOneCopyAndLogs() {
        test::ReceiptFixture f;
        // PrintCopies is 2, yet exactly one job is expected below, so a reprint does not follow
        // the copies setting.
        f.setUtility(
            {{QStringLiteral("PaperSize"), QStringLiteral("RPT")}, {QStringLiteral("PrintCopies"), 2}});
        f.setTaxes(false, false); // switched off since the bill was settled with tax
        f.addBill(settledBill(QStringLiteral("26000011")), soupLine());
        auto s = f.services();
        // The stored bill still says TaxOnBill, so the choice keeps tax even though today's switch
        // is off.
        QCOMPARE(ReprintChoice(*f.db, QStringLiteral("26000011")).tax, true);
        // The net payment is read before printing so that the last check can show a reprint leaves
        // the bill's amounts as they were.
        const QString before = f.db->scalar(QStringLiteral("SELECT NetPayment FROM BillA")).toString();
        QCOMPARE(ReprintInvoice(s, QStringLiteral("26000011")), PrintOutcome::Printed);
        // Exactly one prompt is shown: the no-acknowledgement notice under the reprint caption.
        QCOMPARE(f.prompter.messages.size(), size_t(1));
        QCOMPARE(f.prompter.messages[0].text, ReprintText::NoAcknowledgement);
        QCOMPARE(f.prompter.messages[0].caption, ReprintText::Caption);
        QCOMPARE(f.sink.jobs.size(), size_t(1));
        QVERIFY(test::JobText(f.sink.jobs[0].document).contains(QStringLiteral("Tomato Soup")));
        // The reprint is logged as an Events row naming the invoice number.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT Event FROM Events")).toString(),
                 QStringLiteral("Reprint - Invoice 26000011"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT NetPayment FROM BillA")).toString(), before);
    }

    void missingTemplateTellsAndLogsNothing() {
        test::ReceiptFixture f;
        f.setUtility({{QStringLiteral("PaperSize"), QStringLiteral("RPT")}});
        f.addBill(settledBill(QStringLiteral("26000012")), soupLine());
        // Removes the file the default settled bill selects on RPT paper without PrintHeader
        // (PLAIN, tax on the bill, nothing else); QVERIFY also proves the fixture had copied it
        // in.
        QVERIFY(QFile::remove(f.folder.path() + QStringLiteral("PRINT/RPT/PLAIN/-ID-BD-SC+TA.FRF")));
        auto s = f.services();
        // With the template gone the outcome is MissingTemplate, no job is sent and no Events row
        // is written, so logging happens only once a template is found.
        QCOMPARE(ReprintInvoice(s, QStringLiteral("26000012")), PrintOutcome::MissingTemplate);
        QVERIFY(f.sink.jobs.empty());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT count(*) FROM Events")).toInt(), 0);
    }

    // Search kinds are stored as int so that they fit a data column, and are cast back in
    // search().
    void search_data() {
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // "0021" is part of 26000021 but not of 26000022.
        QTest::newRow("number part") << int(ReprintSearch::InvoiceNumber) << "0021"
                                     << QStringList{"26000021"};
        // Lower-case "mill" finds Miller, so the name search is expected to be partial and to
        // ignore case.
        QTest::newRow("name") << int(ReprintSearch::CustomerName) << "mill" << QStringList{"26000022"};
        // Both reprintable bills carry 7.15, so "7.1" finds both, expected with the higher number
        // first.
        QTest::newRow("amount part") << int(ReprintSearch::InvoiceAmount) << "7.1"
                                     << QStringList{"26000022", "26000021"};
        // The cash bill's card number is empty, so only the card bill matches the last four
        // digits.
        QTest::newRow("card digits") << int(ReprintSearch::CardNumber) << "1111" << QStringList{"26000021"};
        // A full number is cut to its first six and last four digits and so matches the stored
        // masked number; the row below with a different ending finds nothing.
        QTest::newRow("whole card number")
            << int(ReprintSearch::CardNumber) << "4111 1111 1111 1111" << QStringList{"26000021"};
        QTest::newRow("another card")
            << int(ReprintSearch::CardNumber) << "4111 1111 1111 2222" << QStringList{};
    }
    void search() {
        QFETCH(int, by);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        test::ReceiptFixture f;
        // Of the four bills, the open one (PayMode Pend) and the voided one must never be listed,
        // which leaves the two counted at the end.
        f.addBill(settledBill(QStringLiteral("26000021")), soupLine());
        QVariantMap cash = settledBill(QStringLiteral("26000022"));
        cash.insert(QStringLiteral("PayMode"), QStringLiteral("Cash"));
        cash.insert(QStringLiteral("CreditNo"), QString());
        cash.insert(QStringLiteral("StackerBill"), QStringLiteral("Miller"));
        f.addBill(cash, soupLine());
        QVariantMap open = settledBill(QStringLiteral("26000023"));
        open.insert(QStringLiteral("PayMode"), QStringLiteral("Pend"));
        f.addBill(open, soupLine());
        QVariantMap voided = settledBill(QStringLiteral("26000024"));
        f.addBill(voided, soupLine());
        // Void is set by an update after the insert because settledBill has no Void key.
        f.db->exec(QStringLiteral("UPDATE BillA SET Void = ? WHERE BillABillA = '26000024'"), {true});
        QStringList numbers;
        for (const auto& i : LoadReprintableInvoices(
                 *f.db, ReprintFilter{std::nullopt, static_cast<ReprintSearch>(by), text}))
            numbers << i.number;
        QCOMPARE(numbers, found);
        QCOMPARE(CountReprintableInvoices(*f.db), 2);
    }

    void longCardNumberIsShortened() {
        // Spaces are dropped and the middle digits are replaced by %, the wildcard between the six
        // digits kept in front and the four kept at the end; CardDigitsKept tells the user which
        // digits were used.
        const CardSearch s = CardSearchPattern(QStringLiteral("4111 1111 1111 1111"));
        QVERIFY(s.shortened);
        QCOMPARE(s.pattern, QStringLiteral("411111%1111"));
        QCOMPARE(
            ReprintText::CardDigitsKept(s.first, s.last),
            QStringLiteral("Only the first six and the last four digits of a card number are kept.\n\nThe "
                           "invoices are searched for a card number beginning with 411111 and ending with "
                           "1111.   "));
        // Six digits are short enough to search as they are.
        QVERIFY(!CardSearchPattern(QStringLiteral("411111")).shortened);
    }

    void linesShowDiscounts() {
        test::ReceiptFixture f;
        // Two Cola at 3.00 make 6.00 and 3.00 is paid, so the expected item discount is 300 cents
        // and the line total is 300 cents.
        f.addBill(settledBill(QStringLiteral("26000030")),
                  QJsonArray{QJsonArray{"Cola", 2, "3.00", "6.00", 50, "3.00"}});
        const auto lines = LoadReprintLines(*f.db, QStringLiteral("26000030"));
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(lines[0].itemDiscount, Money::fromCents(300));
        QCOMPARE(lines[0].total, Money::fromCents(300));
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReprint)
#include "test_reprint.moc"
