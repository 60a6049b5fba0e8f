/*
 * Tests for the touch billing screen's payment steps. Covered are the first-print panel figures,
 * discounts, the service charge switch, cash and card payment, and direct payment copies. Also
 * covered are the order slip queue, line printer routing, customer statement templates and the
 * cash drawer right. Each test builds a PaymentScreen, which seeds the database inside the
 * TouchScreen setup callback, opens the accounts panel and records print jobs in a
 * RecordingPrintSink. Pseudo-terminals stand in for the pole display and drawer ports so the bytes
 * written to them can be compared. A DialogScript or queued prompter answer must exist before the
 * click that opens the dialogs it answers.
 */
#include "TouchScreen.h"
#include "billing/BillLines.h"
#include "billing/Bills.h"
#include "billing/TouchPayment.h"
#include "data/AmountText.h"
#include "data/WorkstationIni.h"
#include "print/RecordingPrintSink.h"
#include "screens/billing_touch/TFCreditCard.h"
#include "screens/billing_touch/TSLinePrinters.h"
#include "screens/billing_touch/TouchFirstPrintPanel.h"
#include "screens/billing_touch/TouchItemPanel.h"
#include "screens/billing_touch/TouchMenuPanel.h"
#include "screens/billing_touch/TouchOrderFlow.h"
#include "screens/billing_touch/TouchPaymentFlow.h"
#include "screens/billing_touch/TouchPaymentPanel.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

using namespace vantorel;
using vantorel::test::DialogScript;
using vantorel::test::RecordingPrintSink;
using vantorel::test::TouchScreen;

namespace {

// Parses a literal amount and dereferences the result unchecked, so callers must pass text that
// Money::parse accepts.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// A pseudo-terminal pair: the program writes to the device path, the test reads what arrived.
class PtyPair {
public:
    // openpty fills both descriptors and writes the slave's device path into name; that path is
    // what the program under test is told to open, while the test reads from the master.
    PtyPair() {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            qFatal("openpty failed");
        m_path = QString::fromLocal8Bit(name);
        // The master is made non-blocking so that read returns at once rather than waiting once
        // the available bytes are drained.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        ::close(m_master);
        ::close(m_slave);
    }
    const QString& path() const { return m_path; }
    // Waits up to firstWait milliseconds for the first bytes, then only 200 ms for each further
    // chunk, so a burst of writes is gathered whole; with no data at all, readAll(300) returns an
    // empty array after about 300 ms.
    QByteArray readAll(int firstWait = 2000) {
        QByteArray data;
        pollfd p{m_master, POLLIN, 0};
        while (::poll(&p, 1, data.isEmpty() ? firstWait : 200) > 0) {
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            // A read of zero or an error (including EAGAIN on the non-blocking master) ends the
            // collection with what has arrived so far.
            if (n <= 0)
                break;
            data.append(buffer, n);
        }
        return data;
    }

private:
    // Both descriptors stay -1 until openpty succeeds; a failure aborts through qFatal before the
    // object is used.
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

// The bytes the pole display receives when it is cleared, compared verbatim in the pole tests.
const QByteArray Clear("\x1b@");
// The pole text for an amount: the amount, a line break and a padded second line; for "27.60" it
// is "27.60\r\n           Thank you".
QByteArray amountBytes(const QString& amount) {
    return amount.toLatin1() + "\r\n           Thank you";
}

// Sets the column in every row of Utility; the column name goes through SqlName and the value is
// bound as a parameter.
void utility(Database& db, const QString& column, const QVariant& value) {
    db.exec(QStringLiteral("UPDATE Utility SET %1 = ?").arg(SqlName(column)), {value});
}

// Adds a test item under main group "Zz Test" and group "Drinks" with cost 1; slip is stored as
// RptQty, which the line-printer test shows routing 1 to the kitchen list, 2 to the bar list and 0
// to neither.
void addItem(Database& db, const QString& code, const QString& name, Money price, int slip) {
    db.exec(
        QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, RptQty, Incentive, "
                       "MarketPrice, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("Item"))),
        {code, name, QStringLiteral("Zz Test"), QStringLiteral("Drinks"), QVariant::fromValue(price),
         QVariant::fromValue(M("1")), slip, QVariant::fromValue(Money()), false, false});
}

// Receipts on sheet paper to the printer "Receipts"; no serial devices; cards off.
void printing(TouchScreen& t) {
    utility(*t.db, QStringLiteral("Printer"), QStringLiteral("Receipts"));
    utility(*t.db, QStringLiteral("PaperSize"), QStringLiteral("A5"));
    utility(*t.db, QStringLiteral("PrintInvoice"), true);
    utility(*t.db, QStringLiteral("PrintReinsert"), false);
    utility(*t.db, QStringLiteral("PrintFullBill"), false);
    utility(*t.db, QStringLiteral("PrintHeader"), true);
    utility(*t.db, QStringLiteral("PrintCopies"), 1);
    utility(*t.db, QStringLiteral("CardChargeYN"), false);
    utility(*t.db, QStringLiteral("A300"), QStringLiteral("None"));
    utility(*t.db, QStringLiteral("Comport"), QStringLiteral("None"));
    // Zpasta goes to the kitchen, Zbeer to the bar and Znapkin to no line printer, matching the
    // RptQty values the order slip tests rely on.
    addItem(*t.db, QStringLiteral("ZP1"), QStringLiteral("Zpasta"), M("9.00"), 1);
    addItem(*t.db, QStringLiteral("ZB1"), QStringLiteral("Zbeer"), M("5.00"), 2);
    addItem(*t.db, QStringLiteral("ZN1"), QStringLiteral("Znapkin"), M("1.00"), 0);
}

// A bill on table 12 with two Zpasta and a Zbeer (23.00 before tax and charge), booked before the screen
// opens; the screen shows it selected on the accounts panel.
struct PaymentScreen {
    // Collects every print job and can refuse named printers; it is attached to the form only
    // after the screen exists.
    RecordingPrintSink sink;
    std::unique_ptr<TouchScreen> s;
    // Filled inside the setup callback, which captures this, so it holds the table 12 bill number
    // once construction returns.
    QString bill;

    // The setup callback runs printing first, then the caller's extra setup so it can override
    // those settings, then creates and books the table 12 bill; the sink is attached and the
    // accounts panel opened only after the screen is built.
    explicit PaymentScreen(const std::function<void(TouchScreen&)>& more = {}) {
        s = std::make_unique<TouchScreen>([this, more](TouchScreen& t) {
            printing(t);
            if (more)
                more(t);
            bill = CreateBill(*t.db, t.state, t.prompter, t.clock,
                              NewBillRequest{QStringLiteral("12"), QStringLiteral("3"), QString()})
                       .billNumber;
            // 2 × 9.00 + 1 × 5.00 gives the 23.00 item sum the tests expect on the first-print
            // panel.
            book(t, QStringLiteral("Zpasta"), 2, M("9.00"));
            book(t, QStringLiteral("Zbeer"), 1, M("5.00"));
        });
        // The printer names the sink reports as known; receipts, kitchen and bar jobs are checked
        // against these names.
        sink.printers = {QStringLiteral("Receipts"), QStringLiteral("Kitchen"), QStringLiteral("Bar")};
        s->form->setPrintSink(sink);
        s->click(QStringLiteral("PendingAccounts"));
    }
    // Books on the newest open bill, or on the one given.
    static void book(TouchScreen& t, const QString& item, int n, Money price,
                     const QString& bill = QString()) {
        BookItemRequest r;
        r.item = item;
        r.quantity = QString::number(n);
        r.price = price;
        // With no bill given, the booking goes to the bill with the highest BillABillA value.
        r.billNumber = bill.isEmpty()
                           ? t.db->scalar(QStringLiteral("SELECT max(BillABillA) FROM BillA")).toString()
                           : bill;
        BookItem(*t.db, t.state, t.prompter, t.clock, r);
    }
    // Reads one column of the fixture's bill from BillA as a QVariant, for flags and text such as
    // FirstPrint or PayMode.
    QVariant column(const char* name) {
        return s->db->scalar(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?")
                                 .arg(SqlName(QString::fromLatin1(name))),
                             {bill});
    }
    // Reads one column of the fixture's bill as Money; the row returned by queryOne is
    // dereferenced directly, so the bill must exist.
    Money money(const char* name) {
        const QString c = QString::fromLatin1(name);
        return s->db
            ->queryOne(QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName(c)), {bill})
            ->money(c);
    }
    TouchFirstPrintPanel* first() { return s->form->payment()->firstPrintPanel(); }
    TouchPaymentPanel* pay() { return s->form->payment()->paymentPanel(); }
};

// Strips every /CreationDate (...) entry from PDF bytes, so two receipts made at different moments
// compare equal when nothing else differs.
QByteArray withoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate ?\\([^)]*\\)"));
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// Turns an amount into keypad presses followed by OK: "27.60" becomes 2, 7, ., 6, 0, OK.
QStringList digits(const QString& amount) {
    QStringList keys;
    for (QChar c : amount)
        keys << QString(c);
    return keys << QStringLiteral("OK");
}

// Counts the queued order slip lines in BarSlip.
qint64 slipRows(TouchScreen& s) {
    return s.db->scalar(QStringLiteral("SELECT count(*) FROM BarSlip")).toLongLong();
}

} // namespace

// Each test builds its own PaymentScreen and its own pseudo-terminals rather than sharing fixture
// state between slots.
class TestTouchPaymentFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstPrintShowsTheEnginesFiguresAndPrintsTheFirstBill() {
        PaymentScreen p;
        TouchScreen& s = *p.s;
        QCOMPARE(s.form->button(QStringLiteral("SettleAccount"))->text(), QStringLiteral("Settle Account"));
        s.click(QStringLiteral("SettleAccount"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Payment);
        QVERIFY(p.first()->isVisible());
        // The expected figures come from the same calculation the screen uses, run on the freshly
        // loaded bill, so tax, charge and final amount are checked without fixing any rate in the
        // test.
        FirstPrintPanel expected;
        expected.sums = SumLines(LoadBill(*s.db, s.clock, p.bill, true).lines);
        ComputeTouchFirstPrint(expected, s.state.settings);
        QCOMPARE(p.first()->value(QStringLiteral("SumItemsValue")), QStringLiteral("23.00"));
        QCOMPARE(p.first()->value(QStringLiteral("TableNumberValue")), QStringLiteral("12"));
        QCOMPARE(p.first()->value(QStringLiteral("TaxValue")), FormatAmount(expected.tax));
        QCOMPARE(p.first()->value(QStringLiteral("ServiceChargeValue")), FormatAmount(expected.charge));
        QCOMPARE(p.first()->value(QStringLiteral("FinalValue")), FormatAmount(expected.finalAmount));
        // The reset button stays hidden until a discount has been changed on the panel.
        QVERIFY(!p.first()->button(QStringLiteral("ResetBut"))->isVisible());

        // Printing the first bill sets FirstPrint and stores the final amount as NetPayment. It
        // sends exactly one job to Receipts and turns the settle button into "Payment".
        s.click(QStringLiteral("PrintFirstBillBut"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        QVERIFY(p.column("FirstPrint").toBool());
        QCOMPARE(p.money("NetPayment"), expected.finalAmount);
        QCOMPARE(p.sink.jobs.size(), size_t(1));
        QCOMPARE(p.sink.jobs.front().printer, QStringLiteral("Receipts"));
        QCOMPARE(s.form->button(QStringLiteral("SettleAccount"))->text(), QStringLiteral("Payment"));
    }

    void aBillDiscountOverItemDiscountsIsAskedFirst() {
        PaymentScreen p([](TouchScreen& t) { utility(*t.db, QStringLiteral("CardChargeYN"), false); });
        TouchScreen& s = *p.s;
        // A 10 percent item discount on Zpasta: 2 × 9.00 = 18.00 less 1.80 leaves 16.20, which is
        // why the panel then shows an item discount of 1.80.
        s.db->exec(QStringLiteral("UPDATE BillB SET ItemDiscPerc = ?, ItemsPayment = ? WHERE %1 = ?")
                       .arg(SqlName(QStringLiteral("Item"))),
                   {10, QVariant::fromValue(M("16.20")), QStringLiteral("Zpasta")});
        s.click(QStringLiteral("SettleAccount"));
        QCOMPARE(p.first()->value(QStringLiteral("ItemDiscValue")), QStringLiteral("1.80"));
        // The answer is queued before the click so that the question about cancelling item
        // discounts is answered Yes when it comes.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        DialogScript script;
        // Typing 10 on the pad gives a bill discount of 2.30, that is 10 percent of the 23.00 item
        // sum, after the item discount has been dropped.
        script.pad({"1", "0", "OK"});
        s.click(QStringLiteral("BillDiscountBut"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        QCOMPARE(s.prompter.questions.back().text, TouchPaymentMessage::BillDiscountCancelsItems);
        QCOMPARE(p.first()->value(QStringLiteral("ItemDiscValue")), QStringLiteral("0.00"));
        QCOMPARE(p.first()->value(QStringLiteral("BillDiscValue")), QStringLiteral("2.30"));
        QVERIFY(p.first()->button(QStringLiteral("ResetBut"))->isVisible());
        // Reset restores the item discount of 1.80 and hides the reset button again.
        s.click(QStringLiteral("ResetBut"));
        QCOMPARE(p.first()->value(QStringLiteral("ItemDiscValue")), QStringLiteral("1.80"));
        QVERIFY(!p.first()->button(QStringLiteral("ResetBut"))->isVisible());
    }

    void theServiceChargeIsAppliedEachTimeThePanelOpens() {
        PaymentScreen p;
        TouchScreen& s = *p.s;
        // The test only applies when the settings put a service charge on the bill; otherwise it
        // is skipped.
        if (!s.state.settings.serviceChargeOnBillOn)
            QSKIP("the demo business has no service charge on the bill");
        s.click(QStringLiteral("SettleAccount"));
        const QString withCharge = p.first()->value(QStringLiteral("FinalValue"));
        // Switching the charge off sets Sec2 on the bill and zeroes the charge, changing the final
        // amount.
        s.click(QStringLiteral("ServiceChargeSwitch"));
        QCOMPARE(p.first()->button(QStringLiteral("ServiceChargeSwitch"))->text(), QStringLiteral("No"));
        QVERIFY(p.column("Sec2").toBool());
        QCOMPARE(p.first()->value(QStringLiteral("ServiceChargeValue")), QStringLiteral("0.00"));
        QVERIFY(p.first()->value(QStringLiteral("FinalValue")) != withCharge);
        // Leaving the panel and opening it again turns the switch back to Yes, clears Sec2 and
        // restores the original final amount.
        s.click(QStringLiteral("PrintPan1Back"));
        s.click(QStringLiteral("SettleAccount"));
        QCOMPARE(p.first()->button(QStringLiteral("ServiceChargeSwitch"))->text(), QStringLiteral("Yes"));
        QVERIFY(!p.column("Sec2").toBool());
        QCOMPARE(p.first()->value(QStringLiteral("FinalValue")), withCharge);
    }

    // Exact cash: change 0, the drawer opens; the pole display clears after the first print, shows the cash
    // and change before the confirmation and clears on return. No final receipt on sheets without reinsert.
    void exactCashOpensTheDrawerAndDrivesThePole() {
        // The pole display path goes into A300 and the drawer path into Comport; the drawer is
        // expected to receive exactly the 39 bytes stored in Command.
        PtyPair pole, drawer;
        PaymentScreen p([&](TouchScreen& t) {
            utility(*t.db, QStringLiteral("A300"), pole.path());
            utility(*t.db, QStringLiteral("Comport"), drawer.path());
            utility(*t.db, QStringLiteral("Command"), QString(39, QLatin1Char('0')));
        });
        TouchScreen& s = *p.s;
        s.click(QStringLiteral("SettleAccount"));
        const QString final = p.first()->value(QStringLiteral("FinalValue"));
        s.click(QStringLiteral("PrintFirstBillBut"));
        // The first print clears the pole, shows the final amount with the thank-you line and
        // clears it again.
        QCOMPARE(pole.readAll(), Clear + amountBytes(final) + Clear);
        QCOMPARE(p.sink.jobs.size(), size_t(1));

        DialogScript script;
        QStringList confirmed;
        // Typing the final amount exactly leaves a change of 0.00.
        script.pad(digits(final), QStringLiteral("Input Cash Received"))
            .custom(QStringLiteral("pay confirm"),
                    [&](QWidget* w) {
                        // The pole is read while the payment confirmation is still open, so this
                        // captures what was shown before the user confirms.
                        confirmed << QString::fromLatin1(pole.readAll());
                        QTest::mouseClick(static_cast<TouchChoiceDialog*>(w)->button(QStringLiteral("OK")),
                                          Qt::LeftButton);
                    })
            .custom(QStringLiteral("print confirm"), [&](QWidget* w) {
                auto* d = static_cast<TouchChoiceDialog*>(w);
                confirmed << d->title();
                QTest::mouseClick(d->button(QStringLiteral("Print Bill")), Qt::LeftButton);
            });
        s.click(QStringLiteral("SettleAccount")); // "Payment": cards are off, so the cash pad opens at once
        QVERIFY(script.finished() && script.errors.isEmpty());
        // The change figure is padded to line up under the cash amount. For "27.60", "Cash
        // 27.60" is 12 characters, and "Change " plus 5 − 4 = 1 space plus "0.00" is also 12.
        QCOMPARE(confirmed.value(0).toLatin1(), amountBytes(final) + Clear + "Cash   " + final.toLatin1() +
                                                    "\r\nChange " + QByteArray(final.size() - 4, ' ') +
                                                    "0.00");
        QCOMPARE(confirmed.value(1), QStringLiteral("Cash return"));
        // The drawer receives the Command bytes on a cash payment.
        QCOMPARE(drawer.readAll(), QByteArray(39, '0'));
        QCOMPARE(pole.readAll(), Clear);
        QCOMPARE(p.column("PayMode").toString(), QStringLiteral("Cash"));
        QCOMPARE(p.money("Change"), Money());
        QCOMPARE(p.sink.jobs.size(), size_t(1)); // sheets, no reinsert, no full bill: no final receipt
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts);
        // After payment the bill leaves the open list, the current table resets to "00" and the
        // button reads "Settle Account" again.
        QVERIFY(s.listed().isEmpty());
        QCOMPARE(s.form->currentTable(), QStringLiteral("00"));
        QCOMPARE(s.form->button(QStringLiteral("SettleAccount"))->text(), QStringLiteral("Settle Account"));
    }

    void aCardNeverOpensTheDrawer() {
        PtyPair drawer;
        PaymentScreen p([&](TouchScreen& t) {
            // Card charges on make the payment panel offer a card button. Card number input is
            // off, and marking every card as used makes them all available in the chooser.
            utility(*t.db, QStringLiteral("CardChargeYN"), true);
            utility(*t.db, QStringLiteral("CardNumberInput"), false);
            utility(*t.db, QStringLiteral("Comport"), drawer.path());
            utility(*t.db, QStringLiteral("Command"), QString(39, QLatin1Char('0')));
            t.db->exec(QStringLiteral("UPDATE CreditCard SET Used = ?"), {true});
        });
        TouchScreen& s = *p.s;
        s.click(QStringLiteral("SettleAccount"));
        s.click(QStringLiteral("PrintFirstBillBut"));
        s.click(QStringLiteral("SettleAccount"));
        QVERIFY(p.pay()->isVisible());
        QVERIFY(p.pay()->button(QStringLiteral("CardBut"))->isVisible());
        QCOMPARE(p.pay()->invoiceText(), FormatAmount(p.money("NetPayment")));
        DialogScript script;
        script
            .custom(QStringLiteral("card chooser"),
                    [](QWidget* w) {
                        auto* c = static_cast<TFCreditCard*>(w);
                        QTest::mouseClick(c->button(QStringLiteral("Visa Card")), Qt::LeftButton);
                        QTest::mouseClick(c->button(QStringLiteral("OK")), Qt::LeftButton);
                    })
            .choice(QStringLiteral("No Print"));
        s.click(QStringLiteral("CardBut"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        // The second scripted dialog is the "No Print" choice, and its title carries the chosen
        // card's name.
        QCOMPARE(script.titles.value(1), QStringLiteral("Visa Card"));
        QCOMPARE(p.column("PayMode").toString(), QStringLiteral("Card"));
        QCOMPARE(p.column("CreditNoDummy").toString(), QStringLiteral("XP"));
        // A short wait is enough here because no bytes are expected on the drawer.
        QCOMPARE(drawer.readAll(300), QByteArray());
    }

    // Sheets without reinsert or full bill: after "Direct Payment" the complete receipt, twice with two
    // copies.
    void directPaymentPrintsTheDirectReceiptTwice() {
        PaymentScreen p([](TouchScreen& t) { utility(*t.db, QStringLiteral("PrintCopies"), 2); });
        TouchScreen& s = *p.s;
        s.click(QStringLiteral("SettleAccount"));
        const QString final = p.first()->value(QStringLiteral("FinalValue"));
        DialogScript script;
        // Fifty in cash from the first-print panel, without printing the first bill beforehand.
        script.pad(digits(QStringLiteral("50")))
            .choice(QStringLiteral("OK"))
            .custom(QStringLiteral("print confirm"), [](QWidget* w) {
                auto* d = static_cast<TouchChoiceDialog*>(w);
                QTest::mouseClick(d->button(QStringLiteral("Print Bill")), Qt::LeftButton);
            });
        s.click(QStringLiteral("DirectPaymentBut"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        QVERIFY(!p.column("FirstPrint").toBool());
        QCOMPARE(p.column("PayMode").toString(), QStringLiteral("Cash"));
        QCOMPARE(FormatAmount(p.money("NetPayment")), final);
        // The change is 50 less the stored NetPayment, and NetPayment equals the final amount the
        // panel showed.
        QCOMPARE(p.money("Change"), M("50") - p.money("NetPayment"));
        // With PrintCopies 2 the complete receipt is printed twice.
        QCOMPARE(p.sink.jobs.size(), size_t(2));
        // The same receipt twice; only the moment each was made may differ.
        QCOMPARE(withoutCreationDate(p.sink.jobs[0].document), withoutCreationDate(p.sink.jobs[1].document));
    }

    void cashBelowTheInvoiceIsAskedAgain() {
        PaymentScreen p;
        TouchScreen& s = *p.s;
        s.click(QStringLiteral("SettleAccount"));
        s.click(QStringLiteral("PrintFirstBillBut"));
        DialogScript script;
        // One unit is below the invoice, so the cash-too-low message appears and the pad opens
        // again; Back then abandons the payment.
        script.pad(digits(QStringLiteral("1"))).pad({"Back"});
        s.click(QStringLiteral("SettleAccount"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        QCOMPARE(s.prompter.lastMessage(), TouchPaymentMessage::CashTooLow);
        // The abandoned payment leaves the bill's pay mode as "Pend".
        QCOMPARE(p.column("PayMode").toString(), QStringLiteral("Pend"));
        QCOMPARE(s.form->panel(), TFBillingB::Panel::Accounts); // cards off: back to the account
    }

    // Booking 3 of a kitchen item and 2 of a bar item with "Last Item": three kitchen rows of 1, one bar row
    // of 2, and "Print Order Slip" offered; choosing another bill drops them.
    void theQueueFillsOnBookingAndEmptiesOnAnotherBill() {
        // The table 14 bill is created before the fixture's table 12 bill, so the fixture's
        // bookings still go to the table 12 bill.
        PaymentScreen p([](TouchScreen& t) {
            CreateBill(*t.db, t.state, t.prompter, t.clock,
                       NewBillRequest{QStringLiteral("14"), QStringLiteral("2"), {}});
        });
        TouchScreen& s = *p.s;
        // Empties the slip queue so only lines booked in this test are counted.
        s.db->exec(QStringLiteral("DELETE FROM BarSlip"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("12"));
        s.click(QStringLiteral("AddOrder"));
        TouchOrderFlow* orders = s.form->orders();
        // Selects the main group, the group and the item in turn by clicking each list's row,
        // letting events settle after each click. It then presses the Qty button for the quantity
        // and the given follow-up button.
        const auto pick = [&](const QString& item, const QString& qty, const QString& then) {
            for (QListWidget* list : {orders->menuPanel()->mainGroupList(), orders->menuPanel()->groupList(),
                                      orders->menuPanel()->itemList()}) {
                const QString wanted = list == orders->menuPanel()->mainGroupList()
                                           ? QStringLiteral("Zz Test")
                                       : list == orders->menuPanel()->groupList() ? QStringLiteral("Drinks")
                                                                                  : item;
                const auto found = list->findItems(wanted, Qt::MatchFixedString);
                QVERIFY2(!found.isEmpty(), qPrintable(wanted));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(found.front()).center());
                s.settle();
            }
            s.click(QStringLiteral("Qty") + qty);
            s.click(then);
        };
        pick(QStringLiteral("Zpasta"), QStringLiteral("3"), QStringLiteral("MoreItems"));
        pick(QStringLiteral("Zbeer"), QStringLiteral("2"), QStringLiteral("LastItem"));
        QStringList queued;
        // Ordering by number and then item fixes the row order, so the list can be compared
        // directly.
        for (const Row& r :
             s.db->query(QStringLiteral("SELECT %1, %2 FROM BarSlip ORDER BY %2, %1")
                             .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number")))))
            queued << r.text(QStringLiteral("Item")) + QLatin1Char('x') +
                          QString::number(r.integer(QStringLiteral("Number")));
        // Three Zpasta become three kitchen rows of one each, while two Zbeer stay one bar row of
        // two.
        QCOMPARE(queued, (QStringList{"Zpastax1", "Zpastax1", "Zpastax1", "Zbeerx2"}));
        QVERIFY(s.form->button(QStringLiteral("OrderSlip"))->isVisible());

        // Moving the selection to the table 14 bill empties the queue and hides the order slip
        // button.
        s.click(QStringLiteral("ListDown"));
        QCOMPARE(s.selectedLabel(), QStringLiteral("14"));
        QCOMPARE(slipRows(s), 0);
        QVERIFY(!s.form->button(QStringLiteral("OrderSlip"))->isVisible());
    }

    void aSlipThatCannotBePrintedKeepsItsLines() {
        PaymentScreen p;
        TouchScreen& s = *p.s;
        // One queued Zbeer line for the owner at table 12, inserted directly rather than booked.
        s.db->exec(QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                       .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number"))),
                   {QStringLiteral("Owner"), QStringLiteral("12"), QStringLiteral("Zbeer"), 2});
        // Receipts refuses jobs, so the slip cannot print; here the slip goes to the Receipts
        // printer because no line printers are configured.
        p.sink.refusing.insert(QStringLiteral("Receipts"));
        // Emits clicked directly instead of sending a mouse event to the button.
        QMetaObject::invokeMethod(s.form->button(QStringLiteral("OrderSlip")), "clicked");
        s.settle();
        // The refused slip keeps its line, shows a message and leaves the button visible; once the
        // printer accepts, one job prints and the queue empties.
        QCOMPARE(slipRows(s), 1);
        QVERIFY(!s.prompter.messages.empty());
        QVERIFY(s.form->button(QStringLiteral("OrderSlip"))->isVisible());
        p.sink.refusing.clear();
        s.click(QStringLiteral("OrderSlip"));
        QCOMPARE(slipRows(s), 0);
        QCOMPARE(p.sink.jobs.size(), size_t(1));
    }

    // Line printers: RptQty 0 is queued but not listed; a line moved from the bar to the kitchen by a user
    // with ten or more rights becomes the item's destination when the user says so.
    void theLinePrinterDialogAndAPermanentMove() {
        PaymentScreen p([](TouchScreen& t) {
            // The kitchen and bar line printers are written to the workstation settings, which
            // makes the order slip go through the line printer dialog.
            const WorkstationIni ini(t.state.dataFolder);
            ini.setKitchenPrinter(QStringLiteral("Kitchen"));
            ini.setBarPrinter(QStringLiteral("Bar"));
            ini.setKitchenPrinterType(QStringLiteral("Thermal (Thermal)"));
            ini.setBarPrinterType(QStringLiteral("Thermal (Thermal)"));
        });
        TouchScreen& s = *p.s;
        for (const auto& [item, n] : {std::pair{"Zpasta", 1}, std::pair{"Zbeer", 2}, std::pair{"Znapkin", 1}})
            s.db->exec(QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                           .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number"))),
                       {QStringLiteral("Owner"), QStringLiteral("12"), QString::fromLatin1(item), n});
        // Another waiter's order at this table and this waiter's at another table are neither listed nor
        // sent.
        for (const auto& [waiter, table] : {std::pair{"Tom", "12"}, std::pair{"Owner", "15"}})
            s.db->exec(
                QStringLiteral("INSERT INTO BarSlip (Waiter, TableNum, %1, %2) VALUES (?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Number"))),
                {QString::fromLatin1(waiter), QString::fromLatin1(table), QStringLiteral("Zpasta"), 5});
        QStringList kitchen, bar;
        DialogScript script;
        // Columns 1 of both lists are collected. The first bar line is then moved to the kitchen
        // before sending.
        script.custom(QStringLiteral("line printers"), [&](QWidget* w) {
            auto* d = static_cast<TSLinePrinters*>(w);
            for (int i = 0; i < d->kitchenList()->topLevelItemCount(); ++i)
                kitchen << d->kitchenList()->topLevelItem(i)->text(1);
            for (int i = 0; i < d->barList()->topLevelItemCount(); ++i)
                bar << d->barList()->topLevelItem(i)->text(1);
            d->barList()->setCurrentItem(d->barList()->topLevelItem(0));
            QTest::mouseClick(d->button(QStringLiteral("ToKitchen")), Qt::LeftButton);
            QTest::mouseClick(d->button(QStringLiteral("SendBut")), Qt::LeftButton);
        });
        // Answers Yes to making the move permanent.
        s.prompter.answers.push_back(Prompter::Answer::Yes);
        QMetaObject::invokeMethod(s.form->button(QStringLiteral("OrderSlip")), "clicked");
        s.settle();
        QVERIFY(script.finished() && script.errors.isEmpty());
        QCOMPARE(kitchen, QStringList{QStringLiteral("Zpasta")});
        QCOMPARE(bar, QStringList{QStringLiteral("Zbeer")});
        QCOMPARE(s.prompter.questions.back().text,
                 QStringLiteral("Would you like to make these changes permanent?"));
        QCOMPARE(s.prompter.questions.back().caption, QStringLiteral("You have moved some items."));
        // The permanent move sets Zbeer's RptQty from 2 to the kitchen value 1.
        QCOMPARE(s.db->scalar(QStringLiteral("SELECT RptQty FROM Items WHERE Desc1 = 'Zbeer'")).toInt(), 1);
        // Five rows were queued and two remain after sending.
        QCOMPARE(slipRows(s), 2);
        QCOMPARE(p.sink.jobs.size(), size_t(1));
        // The Zpasta line and the moved Zbeer line go out as a single job on the kitchen printer.
        QCOMPARE(p.sink.jobs.front().printer, QStringLiteral("Kitchen"));
    }

    // Each row gives the PrintHeader setting, the template file removed before the screen opens
    // and whether the statement should print. With the header on, removing the letterhead template
    // does not matter. With it off, the letterhead template is required.
    void theCustomerStatementTakesTheLetterheadTemplate_data() {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("printed");
        QTest::newRow("header: VIPDaily") << true << "VIPDailyNoHeader.FRF" << true;
        QTest::newRow("letterhead: VIPDailyNoHeader") << false << "VIPDaily.FRF" << true;
        QTest::newRow("letterhead template missing") << false << "VIPDailyNoHeader.FRF" << false;
    }
    void theCustomerStatementTakesTheLetterheadTemplate() {
        QFETCH(bool, header);
        QFETCH(QString, missing);
        QFETCH(bool, printed);
        QString bill;
        PaymentScreen p([&](TouchScreen& t) {
            utility(*t.db, QStringLiteral("PrintHeader"), header);
            // The template folder is A5, matching the paper size set in printing().
            QFile::remove(t.state.dataFolder + QStringLiteral("PRINT/A5/") + missing);
            // An unblocked customer with a credit of 100, so a customer bill can be allocated.
            t.db->exec(
                QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, DepositAmount, "
                               "TotalCredit, AvailableCredit, Consumption, Cost, AccumPay, Blocked) VALUES "
                               "(?, 0, 100, 0, 100, 100, 0, 0, 0, ?)"),
                {QStringLiteral("SMITH"), false});
            bill = AllocateCustomerBill(*t.db, t.prompter, t.clock, QStringLiteral("SMITH"),
                                        QStringLiteral("5"), {})
                       .billNumber;
            PaymentScreen::book(t, QStringLiteral("Zbeer"), 1, M("5.00"), bill);
        });
        TouchScreen& s = *p.s;
        // Steps through the open bill list at most three times until the customer's bill is
        // selected, moving down from the top row and up otherwise.
        for (int i = 0; i < 3 && s.form->selectedBill() != bill; ++i)
            s.click(s.form->openBillList()->indexOfTopLevelItem(s.form->openBillList()->currentItem()) == 0
                        ? QStringLiteral("ListDown")
                        : QStringLiteral("ListUp"));
        QCOMPARE(s.form->selectedBill(), bill);
        QVERIFY(s.form->button(QStringLiteral("PrintVIPBill"))->isVisible());
        s.click(QStringLiteral("PrintVIPBill"));
        // A printed statement gives one job and no message; a missing template gives no job and a
        // message.
        QCOMPARE(p.sink.jobs.size(), size_t(printed ? 1 : 0));
        QCOMPARE(s.prompter.messages.empty(), printed);
    }

    // "Cash Drawer": a user ID holding the drawer right opens it; any other is refused silently and logged.
    void theCashDrawerOpensForItsRightOnly_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("opens");
        // Each row gives the user ID typed on the pad and whether the drawer should open.
        QTest::newRow("Anna holds TF34") << "3456" << true;
        QTest::newRow("no such user") << "9876" << false;
    }
    void theCashDrawerOpensForItsRightOnly() {
        QFETCH(QString, id);
        QFETCH(bool, opens);
        PtyPair drawer;
        PaymentScreen p([&](TouchScreen& t) {
            utility(*t.db, QStringLiteral("Comport"), drawer.path());
            utility(*t.db, QStringLiteral("Command"), QString(39, QLatin1Char('0')));
        });
        TouchScreen& s = *p.s;
        DialogScript script;
        script.pad(digits(id), QStringLiteral("Input your User ID"));
        s.click(QStringLiteral("CashDrawer"));
        QVERIFY(script.finished() && script.errors.isEmpty());
        // The wait is shortened when no drawer bytes are expected.
        QCOMPARE(drawer.readAll(opens ? 2000 : 300), opens ? QByteArray(39, '0') : QByteArray());
        // No message is shown in either case, so a refusal is silent to the user.
        QVERIFY(s.prompter.messages.empty());
        // The refusal is logged as an event naming the typed ID and the current user; a permitted
        // opening logs no such event.
        const qint64 logged =
            s.db->scalar(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?")
                             .arg(SqlName(QStringLiteral("Event"))),
                         {QStringLiteral(
                              "Billing - Attempt by %1 to open cash drawer during operation by Owner (1234)")
                              .arg(id)})
                .toLongLong();
        QCOMPARE(logged, opens ? 0 : 1);
    }
};

// Generates main() for the test class; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestTouchPaymentFlow)
#include "test_touchpaymentflow.moc"
