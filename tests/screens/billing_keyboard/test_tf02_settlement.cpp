/*
 * Qt Test cases for settling a bill on the keyboard billing screen, from the first print through
 * payment and the final receipt question. The first F4 opens the first-print panel, whose figures
 * come from the billing engine. Its "Print First Bill" stores the totals, prints, and turns the
 * Settle button into Payment, so the next F4 opens the payment panel. A cash or card payment there
 * leads to the cash return panel, and its buttons decide whether the full bill is printed. Several
 * cases change the Utility settings first and reload them with LoadSettingsCopies so the screen
 * runs with the new settings.
 */
#include "KeyboardScreen.h"
#include "billing/Bills.h"
#include "billing/FirstPrint.h"
#include "data/AmountText.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Table 12 with two Fish and Chips (16.50) and a Draught Lager (5.20): 38.20 before tax (7 %) and service
// charge (10 %) of the demo business.
QString orderedBill(KeyboardScreen& s) {
    // Two FM1 at 16.50 and one DB1 at 5.20 make 38.20 in items. The bill's id is returned so
    // stored columns can be read back.
    const QString bill = s.openTable(QStringLiteral("12"), QStringLiteral("3"));
    s.book(QStringLiteral("FM1"), QStringLiteral("2"));
    s.book(QStringLiteral("DB1"));
    return bill;
}

// Settle Account, then "Print First Bill": the amount due.
QString printFirstBill(KeyboardScreen& s) {
    // The amount due is read before the click because printing closes the panel.
    s.key(Qt::Key_F4);
    const QString due = s.text("FinalValue");
    s.click("PrintFirstBillBut");
    return due;
}

// Turns every column of every row in the five bill, event, void and stacked tables into text, so a
// test can check that a value appears nowhere among them.
QStringList everyValue(KeyboardScreen& s) {
    QStringList values;
    for (const char* table : {"BillA", "BillB", "Events", "VoidBill", "StackedBill"}) {
        for (const Row& r : s.db->query(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(table)))) {
            for (int i = 0; i < r.columnCount(); ++i)
                values << r.value(i).toString();
        }
    }
    return values;
}

} // namespace

class TestTF02Settlement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settleOpensTheFirstPrintWithTheEnginesValues() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        QCOMPARE(s.child<QPushButton>("SettleBut")->text(), QStringLiteral("Settle Account"));
        s.key(Qt::Key_F4);
        QVERIFY(s.panelOpen("FirstPrintPanel"));
        QCOMPARE(s.text("FirstPrintPanelCaption"), QStringLiteral("Print  First  Invoice"));

        // The expected figures come from the same engine calls on the stored bill and the same
        // settings, so each label must equal what the engine computes.
        FirstPrintPanel expected;
        expected.sums = SumLines(LoadBill(*s.db, s.clock, bill, true).lines);
        ComputeFirstPrint(expected, s.state.settings);
        QCOMPARE(s.text("SumItemsValue"), FormatAmount(expected.sumItems));
        QCOMPARE(s.text("FocValue"), FormatAmount(expected.foc));
        QCOMPARE(s.text("ItemDiscValue"), FormatAmount(expected.itemDisc));
        QCOMPARE(s.text("BillTotalValue"), FormatAmount(expected.billTotal));
        QCOMPARE(s.text("BillDiscValue"), FormatAmount(expected.billDiscount));
        QCOMPARE(s.text("TaxValue"), FormatAmount(expected.tax));
        QCOMPARE(s.text("ServiceChargeValue"), FormatAmount(expected.charge));
        QCOMPARE(s.text("FinalValue"), FormatAmount(expected.finalAmount));
        // 38.20 + 7 % tax (2.674, rounded to 2.67) + 10 % service charge (3.82) = 44.69.
        QCOMPARE(s.text("FinalValue"), QStringLiteral("44.69"));
        QCOMPARE(s.text("BillDiscPercEdit"), QStringLiteral("0"));
        // Opening already stores the taxes; the totals wait for the print.
        QCOMPARE(s.billMoney(bill, "SalesTax"), Money::fromCents(267));
        QCOMPARE(s.billMoney(bill, "NetPayment"), Money());
    }

    void billDiscountAndServiceCharge() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        s.key(Qt::Key_F4);
        s.child<QLineEdit>("BillDiscPercEdit")->setFocus();
        s.child<QLineEdit>("BillDiscPercEdit")->selectAll();
        // The '.' is refused with a message, so "1.0" becomes 10, a 10 % bill discount.
        s.type(QStringLiteral("1.0"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No decimals allowed!     "));
        QCOMPARE(s.text("BillDiscPercEdit"), QStringLiteral("10"));
        s.enter();
        // 10 % of 38.20 is 3.82, and the reset button appears once a discount is set.
        QCOMPARE(s.text("BillDiscValue"), QStringLiteral("3.82"));
        QVERIFY(s.child<QPushButton>("ResetBut")->isVisible());
        QTest::mouseClick(s.child<QCheckBox>("ServiceChargeBox"), Qt::LeftButton);
        s.settle();
        QCOMPARE(s.text("ServiceChargeValue"), QStringLiteral("0.00"));
        // 34.38 + 7 % tax
        QCOMPARE(s.text("FinalValue"), QStringLiteral("36.79"));
        s.click("PrintFirstBillBut");
        QCOMPARE(s.billMoney(bill, "NetPayment"), Money::fromCents(3679));
        // The Sec2 column of the bill is set by the first print once the discount has been
        // applied.
        QVERIFY(s.value(QStringLiteral("SELECT Sec2 FROM BillA WHERE BillABillA = ?"), {bill}).toBool());
    }

    void printFirstBillPrintsAndTurnsSettleIntoPayment() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        printFirstBill(s);
        QVERIFY(!s.panelOpen("FirstPrintPanel"));
        QCOMPARE(s.prints.titles.size(), 1);
        QVERIFY(
            s.value(QStringLiteral("SELECT FirstPrint FROM BillA WHERE BillABillA = ?"), {bill}).toBool());
        // After the first print, F4 goes to payment instead of reopening the first-print panel.
        QCOMPARE(s.child<QPushButton>("SettleBut")->text(), QStringLiteral("Payment"));
        QVERIFY(s.focused("CodeEdit"));
        // Back out of the payment: nothing is stored.
        s.key(Qt::Key_F4);
        QVERIFY(s.panelOpen("PaymentPanel"));
        s.type(QStringLiteral("b"));
        QVERIFY(!s.panelOpen("PaymentPanel"));
        // "b" backs out of the payment panel, and the bill is still pending.
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Pend"));
    }

    void cashEqualToTheAmountDueSettlesWithChange0() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        const QString due = printFirstBill(s);
        s.key(Qt::Key_F4);
        QVERIFY(s.panelOpen("PaymentPanel"));
        QCOMPARE(s.text("AmountDueValue"), due);
        QVERIFY(s.focused("CashEdit"));
        // The cash field already has the focus, so typing the amount due fills it.
        s.type(due);
        s.enter();
        QCOMPARE(s.text("ChangeEdit"), QStringLiteral("0.00"));
        QVERIFY(s.focused("PayOkBut"));
        s.enter();
        QVERIFY(!s.panelOpen("PaymentPanel"));
        QVERIFY(s.panelOpen("CashReturnPanel"));
        QCOMPARE(s.text("CashReturnPanelCaption"), QStringLiteral("Cash Return"));
        QCOMPARE(s.text("ReturnAmount"), QStringLiteral("0.00"));
        QCOMPARE(s.text("ReceiptHint"), QStringLiteral("Receipt printer"));
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Cash"));
        // The cash paid is stored as the amount typed, and the change is stored as zero.
        QCOMPARE(s.billMoney(bill, "PayAmount"), *Money::parse(due));
        QCOMPARE(s.billMoney(bill, "Change"), Money());
        QCOMPARE(s.billText(bill, "BillSettledBy"), QStringLiteral("Owner"));
        // A settled bill leaves the bill and line lists.
        QVERIFY(s.listed("BillList").isEmpty());
        QVERIFY(s.listed("LineList").isEmpty());
        // The demo business prints the full bill: the focus starts on OK, which prints it.
        QVERIFY(s.focused("ReturnOkBut"));
        s.enter();
        QVERIFY(!s.panelOpen("CashReturnPanel"));
        QCOMPARE(s.prints.titles.size(), 2);
        // With no bill left, the screen opens the table box and the button reads Settle Account
        // again.
        QVERIFY(s.panelOpen("TableBox")); // no bill left
        QCOMPARE(s.child<QPushButton>("SettleBut")->text(), QStringLiteral("Settle Account"));
    }

    void cashGivesChangeAndNoDeclinesTheReceipt() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        // A second bill on table 3 becomes the selected one.
        s.openTable(QStringLiteral("3"));
        s.book(QStringLiteral("DB1"));
        // Ctrl+Up goes to the bill list, and Down with Enter selects table 12's bill again before
        // settling it.
        s.key(Qt::Key_Up, Qt::ControlModifier);
        s.key(Qt::Key_Down);
        s.enter();
        QCOMPARE(s.form->selectedBill(), bill);
        printFirstBill(s);
        s.key(Qt::Key_F4);
        s.type(QStringLiteral("40"));
        s.enter();
        // 40 is less than the 44.69 due, so it is refused and the field is cleared.
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("The invoice value is higher than the cash input    \n\nPlease re-check!"));
        QCOMPARE(s.text("CashEdit"), QString());
        s.type(QStringLiteral("1000"));
        s.enter();
        QCOMPARE(s.text("CashEdit"), QStringLiteral("1,000.00"));
        // The amount is shown with thousands separators, and the change is 1,000.00 − 44.69 =
        // 955.31.
        QCOMPARE(s.text("ChangeEdit"), QStringLiteral("955.31"));
        s.enter();
        QCOMPARE(s.text("ReturnAmount"), QStringLiteral("955.31"));
        // "n" closes the cash return panel without printing the full bill, so PrintBill stays
        // false.
        s.type(QStringLiteral("n"));
        QVERIFY(!s.panelOpen("CashReturnPanel"));
        QCOMPARE(s.prints.titles.size(), 1); // only the first bill
        QVERIFY(
            !s.value(QStringLiteral("SELECT PrintBill FROM BillA WHERE BillABillA = ?"), {bill}).toBool());
        QCOMPARE(s.billMoney(bill, "Change"), Money::fromCents(95531));
        // The other bill stays; none is selected now.
        QCOMPARE(s.listed("BillList"), QStringList{QStringLiteral("3")});
        // With table 12 settled, only table 3's bill is listed and the focus is on the bill list.
        // "F" in the code field then asks for an account.
        QVERIFY(s.focused("BillList"));
        s.child<QLineEdit>("CodeEdit")->setFocus();
        s.type(QStringLiteral("F"));
        QCOMPARE(s.text("AddToAccountHeader"), QStringLiteral("Select an Account"));
    }

    void cashPlusCardIsRefused() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        printFirstBill(s);
        s.key(Qt::Key_F4);
        // "v" in the cash field picks Visa in the company list.
        s.type(QStringLiteral("v")); // Visa from the cash field
        QVERIFY(s.focused("CompanyList"));
        QCOMPARE(s.child<QListWidget>("CompanyList")->currentItem()->text(),
                 QStringLiteral("Visa Credit Card"));
        // Cash is also entered, so OK has both a cash amount and a card company.
        s.child<QLineEdit>("CashEdit")->setText(QStringLiteral("50"));
        s.click("PayOkBut");
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("It's  either CASH or CREDIT CARD. Not both!    "));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  Invalid Input"));
        // Both choices are cleared and the panel stays open for a new entry.
        QCOMPARE(s.text("CashEdit"), QString());
        QVERIFY(s.child<QListWidget>("CompanyList")->selectedItems().isEmpty());
        QVERIFY(s.panelOpen("PaymentPanel"));
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Pend"));
    }

    void aFailingCardNumberIsRefusedOnceAndNeverStoredWhole() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // Turning card acceptance on also sets cardNumberRequired once the settings are
            // reloaded.
            SetCardsAccepted(*k.db, true);
            LoadSettingsCopies(*k.db, k.state.settings);
        });
        QVERIFY(s.state.settings.cardNumberRequired);
        const QString bill = orderedBill(s);
        const QString due = printFirstBill(s);
        s.key(Qt::Key_F4);
        QCOMPARE(s.text("CardNumberLabel"), QStringLiteral("Number"));
        s.type(QStringLiteral("v"));
        s.enter();
        QVERIFY(s.focused("CardNumberEdit"));
        // The '.' is refused with a message, so the 16-digit number is kept without it.
        s.type(QStringLiteral("4111.111111111112"));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No decimals allowed!     "));
        QCOMPARE(s.text("CardNumberEdit"), QStringLiteral("4111111111111112"));
        s.enter();
        QVERIFY(s.focused("PayOkBut"));
        // The first OK refuses this number, puts the focus back on the number field and keeps the
        // bill pending.
        s.enter();
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("The credit card Number does not match the credit card Company.   \n\n"
                                "Please re-enter the number..."));
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Pend"));
        QVERIFY(s.focused("CardNumberEdit"));
        // A second OK with the same number accepts it and stores the card payment.
        s.click("PayOkBut");
        QVERIFY(s.panelOpen("CashReturnPanel"));
        QCOMPARE(s.text("CashReturnPanelCaption"), QStringLiteral("Credit Card"));
        QCOMPARE(s.text("ReturnTitle"), QStringLiteral("Card Sales"));
        QCOMPARE(s.text("ReturnAmount"), due);
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Card"));
        QCOMPARE(s.billText(bill, "CreditCard"), QStringLiteral("Visa Credit Card"));
        // Only masked forms of the number are stored: the last four digits in CreditNoDummy, and
        // the first six and last four in CreditNo.
        QCOMPARE(s.billText(bill, "CreditNoDummy"), QStringLiteral("xxxx xxxx xxxx 1112"));
        QCOMPARE(s.billText(bill, "CreditNo"), QStringLiteral("411111xxxxxx1112"));
        // No column in the five tables holds the full number.
        for (const QString& value : everyValue(s))
            QVERIFY2(!value.contains(QStringLiteral("4111111111111112")), qPrintable(value));
    }

    void directPaymentGoesStraightToPayment() {
        KeyboardScreen s([](KeyboardScreen& k) {
            // A6 paper, which this case pairs with a disabled card-number field and the "Place
            // paper in the printer" hint.
            k.db->exec(QStringLiteral("UPDATE Utility SET PaperSize = ?"), {QStringLiteral("A6")});
        });
        const QString bill = orderedBill(s);
        s.key(Qt::Key_F4);
        // Direct payment skips the first print, so nothing has been printed before the payment
        // panel.
        s.click("DirectPaymentBut");
        QVERIFY(!s.panelOpen("FirstPrintPanel"));
        QVERIFY(s.panelOpen("PaymentPanel"));
        QVERIFY(s.prints.titles.isEmpty());
        QCOMPARE(s.text("CardNumberLabel"), QStringLiteral("Disabled"));
        QVERIFY(!s.child<QLineEdit>("CardNumberEdit")->isEnabled());
        // 50 cash, then two Enters confirm the amount and OK.
        s.type(QStringLiteral("50"));
        s.enter();
        s.enter();
        QCOMPARE(s.text("ReceiptHint"), QStringLiteral("Place paper in the printer"));
        // After a direct payment the focus starts on OK, which prints the complete bill.
        QVERIFY(s.focused("ReturnOkBut"));
        s.enter();
        // The only print is the complete bill printed by OK on the return panel.
        QCOMPARE(s.prints.titles.size(), 1);
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Cash"));
    }

    void theFinalReceiptQuestion_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("receipts");
        QTest::addColumn<bool>("reinsert");
        QTest::addColumn<bool>("fullBill");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("startFocus");
        QTest::addColumn<int>("printsAfterYes"); // -1: Yes only moves to OK
        QTest::addColumn<int>("printsAfterOk");
        // Each row sets paper size, receipts, reinsert and full bill, and gives the expected hint,
        // the starting focus and print counts. "sheet, reinsert" shows that Yes only moves to OK,
        // and "receipts off" shows that nothing is printed at all.
        QTest::newRow("roll: thank-you receipt") << "RPT" << true << false << false << "Receipt printer"
                                                 << "FinalYesBut" << 2 << 2;
        QTest::newRow("sheet, reinsert") << "A5" << true << true << false << "Place first printout in printer"
                                         << "FinalYesBut" << -1 << 2;
        QTest::newRow("sheet, nothing to print")
            << "A6" << true << false << false << "Place paper in the printer"
            << "FinalYesBut" << -1 << 1;
        QTest::newRow("sheet, full bill") << "A5" << true << true << true << "Place paper in the printer"
                                          << "ReturnOkBut" << 2 << 2;
        QTest::newRow("receipts off") << "RPT" << false << false << false << ""
                                      << "ReturnOkBut" << 0 << 0;
    }
    void theFinalReceiptQuestion() {
        QFETCH(QString, paper);
        QFETCH(bool, receipts);
        QFETCH(bool, reinsert);
        QFETCH(bool, fullBill);
        QFETCH(QString, hint);
        QFETCH(QString, startFocus);
        QFETCH(int, printsAfterYes);
        QFETCH(int, printsAfterOk);
        KeyboardScreen s([&](KeyboardScreen& k) {
            // Writes the row's four printing settings, then reloads them so the screen uses them.
            k.db->exec(QStringLiteral("UPDATE Utility SET PaperSize = ?, PrintInvoice = ?, PrintReinsert = "
                                      "?, PrintFullBill = ?"),
                       {paper, receipts, reinsert, fullBill});
            LoadSettingsCopies(*k.db, k.state.settings);
        });
        const QString bill = orderedBill(s);
        printFirstBill(s);
        // The first bill is only printed when receipts are on.
        QCOMPARE(s.prints.titles.size(), receipts ? 1 : 0);
        s.key(Qt::Key_F4);
        s.type(QStringLiteral("100"));
        s.enter();
        s.enter();
        QVERIFY(s.panelOpen("CashReturnPanel"));
        // The hint and the Yes button are shown only when receipts are on.
        QCOMPARE(s.child<QLabel>("ReceiptHint")->isVisible(), receipts);
        QCOMPARE(s.child<QPushButton>("FinalYesBut")->isVisible(), receipts);
        if (receipts)
            QCOMPARE(s.text("ReceiptHint"), hint);
        QVERIFY(s.focused(qPrintable(startFocus)));
        // With receipts on, Yes either prints at once or, where printsAfterYes is -1, moves the
        // focus to OK, which then closes the panel. With receipts off, Enter on the focused OK
        // closes it.
        if (receipts) {
            s.click("FinalYesBut");
            if (printsAfterYes < 0) {
                QVERIFY(s.panelOpen("CashReturnPanel"));
                QVERIFY(s.focused("ReturnOkBut"));
                s.enter();
            } else {
                QCOMPARE(s.prints.titles.size(), printsAfterYes);
            }
        } else {
            s.enter();
        }
        QVERIFY(!s.panelOpen("CashReturnPanel"));
        QCOMPARE(s.prints.titles.size(), printsAfterOk);
        // PrintBill is set in every row, even when no receipt was printed.
        QVERIFY(s.value(QStringLiteral("SELECT PrintBill FROM BillA WHERE BillABillA = ?"), {bill}).toBool());
    }

    void cashFieldTakesOnlyAnAmount() {
        KeyboardScreen s;
        orderedBill(s);
        printFirstBill(s);
        s.key(Qt::Key_F4);
        // Only digits and '.' are taken, so "1x.2-3." becomes "1.23.", which is then refused as a
        // number.
        s.type(QStringLiteral("1x.2-3."));
        QCOMPARE(s.text("CashEdit"), QStringLiteral("1.23.")); // other letters and signs are refused
        s.enter();
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Invalid numeric input. Please try again!   "));
        QVERIFY(s.focused("CashEdit"));
        // Escape clears the field and leaves the payment panel open.
        s.key(Qt::Key_Escape);
        QCOMPARE(s.text("CashEdit"), QString());
        QVERIFY(s.panelOpen("PaymentPanel"));
    }

    void aBillChangedAfterItsFirstPrintIsPrintedAgain() {
        KeyboardScreen s;
        const QString bill = orderedBill(s);
        printFirstBill(s);
        // Booking another DB1 after the first print turns the button back into Settle Account, so
        // F4 opens the first-print panel again.
        s.book(QStringLiteral("DB1"));
        QCOMPARE(s.child<QPushButton>("SettleBut")->text(), QStringLiteral("Settle Account"));
        s.key(Qt::Key_F4);
        QVERIFY(s.panelOpen("FirstPrintPanel"));
        // 38.20 + 5.20 for the added DB1 = 43.40.
        QCOMPARE(s.text("SumItemsValue"), QStringLiteral("43.40"));
        s.click("FirstPrintBackBut");
        QVERIFY(s.focused("CodeEdit"));
        QCOMPARE(s.billText(bill, "PayMode"), QStringLiteral("Pend"));
    }
};

// Builds the test executable's main(), which runs each private slot as a test case.
QTEST_MAIN(TestTF02Settlement)
#include "test_tf02_settlement.moc"
