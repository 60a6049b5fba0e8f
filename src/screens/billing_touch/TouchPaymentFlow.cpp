/*
 * Runs the touch screen's closing of a bill on two panels built over `canvas`: first print, then
 * payment. settle() is the entry point. It either opens the first-print panel, where m_panel takes
 * bill discount and service charge changes, or goes straight to payment when the bill is already
 * first-printed. From first print the user either prints the first bill and goes back, or commits
 * with direct payment. Payment runs through payCash or payCard into settleAndPrint. m_bill,
 * m_invoice, m_direct, m_directLines, m_firstPrinted and m_printBill carry the state between these
 * steps. Every exit goes through leave(), which emits finished.
 */
#include "screens/billing_touch/TouchPaymentFlow.h"

#include "billing/Bills.h"
#include "billing/CashDrawer.h"
#include "billing/TouchPayment.h"
#include "data/AmountText.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "platform/CupsPrintSink.h"
#include "print/PrintServices.h"
#include "print/ReceiptPrinting.h"
#include "print/ReceiptTemplatePath.h"
#include "screens/billing_touch/TFCreditCard.h"
#include "screens/billing_touch/TFPayConfirm.h"
#include "screens/billing_touch/TFPrintConfirm.h"
#include "screens/billing_touch/TouchFirstPrintPanel.h"
#include "screens/billing_touch/TouchPaymentPanel.h"
#include "ui/RunGuarded.h"
#include "ui/TFEditAccountNum1.h"
#include "ui/TFFinalBillNum.h"
#include "ui/TFModNumScr2.h"
#include "ui/WindowHelpers.h"

namespace vantorel {

namespace {

// Shown on the payment panel's prompt line and used as the captions of the matching pads.
const QString CashPrompt = QStringLiteral("Input Cash Received");
const QString CardPrompt = QStringLiteral("Select Credit Card");
const QString CardNumberPrompt = QStringLiteral("Input Credit Card Number");

} // namespace

// Builds both panels at `panelArea`, routes their signals to the private handlers and loads the
// customer devices. It hides everything, so nothing shows until settle() opens a panel.
TouchPaymentFlow::TouchPaymentFlow(QWidget* form, QWidget* canvas, const QRect& panelArea, Database& db,
                                   ProgramState& state, Prompter& prompter, const Clock& clock,
                                   InputGate& gate)
    : QObject(form), m_form(form), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(gate), m_devices(prompter) {
    m_first = new TouchFirstPrintPanel(canvas);
    m_first->setGeometry(panelArea);
    m_pay = new TouchPaymentPanel(canvas);
    m_pay->setGeometry(panelArea);
    connect(m_first, &TouchFirstPrintPanel::billDiscount, this, &TouchPaymentFlow::billDiscount);
    connect(m_first, &TouchFirstPrintPanel::reset, this, &TouchPaymentFlow::resetDiscount);
    connect(m_first, &TouchFirstPrintPanel::serviceChargeSwitch, this,
            &TouchPaymentFlow::switchServiceCharge);
    connect(m_first, &TouchFirstPrintPanel::printFirstBill, this, &TouchPaymentFlow::printFirstBill);
    connect(m_first, &TouchFirstPrintPanel::directPayment, this, &TouchPaymentFlow::directPayment);
    connect(m_first, &TouchFirstPrintPanel::back, this, &TouchPaymentFlow::firstPrintBack);
    connect(m_pay, &TouchPaymentPanel::cash, this, &TouchPaymentFlow::payCash);
    connect(m_pay, &TouchPaymentPanel::card, this, &TouchPaymentFlow::payCard);
    connect(m_pay, &TouchPaymentPanel::back, this, &TouchPaymentFlow::paymentBack);
    // The device loading runs without the input gate, and its result is not checked: construction
    // goes on either way.
    RunGuarded(m_prompter, [this] { m_devices.load(m_db); });
    hideAll();
}

// Uses the sink given by setPrintSink when there is one, else the CUPS sink's instance. The cast
// gives both branches of the conditional the same PrintSink& type.
PrintServices TouchPaymentFlow::services() {
    return PrintServices{m_db, m_state, m_clock, m_prompter,
                         m_sink ? *m_sink : static_cast<PrintSink&>(CupsPrintSink::instance())};
}

void TouchPaymentFlow::hideAll() {
    m_first->hide();
    m_pay->hide();
}

bool TouchPaymentFlow::panelShown() const {
    return m_first->isVisible() || m_pay->isVisible();
}

// Only a settlement clears the pole display here; the back paths clear it themselves before
// calling. The direct-payment state is reset so that the next settle() starts afresh.
void TouchPaymentFlow::leave(const QString& bill, bool settled) {
    hideAll();
    if (settled)
        m_devices.clearPole();
    m_direct = false;
    m_directLines.reset();
    emit finished(bill, settled);
}

// --- First print ----------------------------------------------------------------------------------------

void TouchPaymentFlow::settle(const BillView& view) {
    // A bill with no header or no lines cannot be settled: the flow beeps and opens nothing.
    if (!view.header || view.lines.empty()) {
        BeepKind(0);
        return;
    }
    m_bill = view.header->number;
    m_direct = false;
    m_directLines.reset();
    // A bill whose first print is done and which is not void skips the first-print panel and pays
    // its stored net payment. m_firstPrinted later decides which paper message the receipt
    // question shows.
    if (view.header->firstPrint && !view.header->isVoid) {
        m_firstPrinted = true;
        m_printBill = view.header->printBill;
        openPayment(view.header->netPayment);
        return;
    }
    FirstPrintOpen opened;
    // A failed guarded call leaves the panels as they were. An outcome other than Done leaves with
    // no bill selected.
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            opened = OpenTouchFirstPrint(m_db, m_state, m_prompter, m_bill, ReadUtility(m_db).billRounding);
        }))
        return;
    if (opened.outcome != BillingOutcome::Done) {
        leave(QString(), false);
        return;
    }
    m_panel = opened.panel;
    showFirstPrint();
}

// The direct-payment button is shown again here because billDiscount hides it while its pad is
// open. Emitting shown() lets the screen hide its own panel before the values are drawn.
void TouchPaymentFlow::showFirstPrint() {
    m_pay->hide();
    m_first->show();
    m_first->raise();
    m_first->setDirectPaymentVisible(true);
    emit shown();
    refreshFirstPrint();
}

// Redraws the panel from m_panel, then clears the pole display and puts the new final amount on
// it.
void TouchPaymentFlow::refreshFirstPrint() {
    m_first->showValues(m_panel);
    m_devices.clearPole();
    m_devices.showAmount(m_panel.finalAmount);
}

// Bill discounts apply only while the panel allows editing. When item discounts exist (itemDisc is
// not zero), the user must confirm first.
void TouchPaymentFlow::billDiscount() {
    if (!m_panel.discountEditable)
        return;
    if (m_panel.itemDisc != Money() &&
        m_prompter.ask(TouchPaymentMessage::BillDiscountCancelsItems,
                       TouchPaymentMessage::BillDiscountCaption, Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    // The direct-payment button stays hidden while the percent pad is open, and is restored
    // whether or not a value was typed.
    m_first->setDirectPaymentVisible(false);
    const auto typed = TFEditAccountNum1::ask(m_form, QStringLiteral("Bill Discount %"), 2);
    m_first->setDirectPaymentVisible(true);
    if (!typed)
        return;
    // An empty entry means 0 percent. Text that toInt cannot read also gives 0, so "15" becomes 15
    // and "abc" becomes 0. A refused percent beeps and leaves the panel unchanged.
    const int percent = typed->trimmed().isEmpty() ? 0 : typed->trimmed().toInt();
    if (!SetTouchBillDiscount(m_panel, m_state.settings, percent)) {
        BeepKind(0);
        return;
    }
    refreshFirstPrint();
}

void TouchPaymentFlow::resetDiscount() {
    ResetTouchBillDiscount(m_panel, m_state.settings);
    refreshFirstPrint();
}

// Flips the service charge by passing the opposite of its current state. If the engine closes the
// bill meanwhile, the flow leaves as settled so that the list is reloaded; any other outcome just
// redraws.
void TouchPaymentFlow::switchServiceCharge() {
    BillingOutcome outcome = BillingOutcome::Refused;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            outcome =
                SetTouchServiceCharge(m_db, m_state, m_prompter, m_panel, !m_panel.serviceChargeApplies);
        }))
        return;
    if (outcome == BillingOutcome::BillClosed) {
        leave(QString(), true);
        return;
    }
    refreshFirstPrint();
}

void TouchPaymentFlow::firstPrintBack() {
    m_devices.clearPole();
    leave(m_bill, false);
}

// Commits the first print without direct payment. On failure the bill stays selected, unless the
// engine reports it closed. On success the first receipt prints only when the commit asks for it.
// The bill then goes back to the accounts panel unsettled.
void TouchPaymentFlow::printFirstBill() {
    TouchFirstPrintCommit commit;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            commit = CommitTouchFirstPrint(m_db, m_state, m_prompter, m_clock, m_panel, false);
        }))
        return;
    if (commit.outcome != BillingOutcome::Done) {
        leave(commit.outcome == BillingOutcome::BillClosed ? QString() : m_bill, false);
        return;
    }
    hideAll();
    if (commit.printFirstReceipt) {
        RunGuarded(m_prompter, &m_gate, [&] {
            PrintServices s = services();
            PrintBill1(s, m_bill);
        });
    }
    m_devices.clearPole();
    leave(m_bill, false);
}

// Commits the first print as direct payment. The stored line sums travel with the settlement
// request. m_firstPrinted is false because this bill's first print was not done earlier, and the
// commit decides whether a receipt is printed at all.
void TouchPaymentFlow::directPayment() {
    TouchFirstPrintCommit commit;
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            commit = CommitTouchFirstPrint(m_db, m_state, m_prompter, m_clock, m_panel, true);
        }))
        return;
    if (commit.outcome != BillingOutcome::Done) {
        leave(commit.outcome == BillingOutcome::BillClosed ? QString() : m_bill, false);
        return;
    }
    m_direct = true;
    m_directLines = commit.storedLines;
    m_firstPrinted = false;
    m_printBill = commit.printFirstReceipt;
    openPayment(commit.netPayment);
}

// --- Payment --------------------------------------------------------------------------------------------

void TouchPaymentFlow::openPayment(Money invoiceValue) {
    m_invoice = invoiceValue;
    m_first->hide();
    m_pay->showInvoice(invoiceValue, m_state.settings.cardChargeOn);
    m_pay->show();
    m_pay->raise();
    emit shown();
    m_devices.showAmount(invoiceValue);
    if (!m_state.settings.cardChargeOn)
        payCash();
}

void TouchPaymentFlow::paymentBack() {
    m_devices.clearPole();
    leave(m_bill, false);
}

// Loops until a cash amount is confirmed or the pad is cancelled. With cards offered, a cancel
// stays on the payment panel so that the user can pick a card. Without them there is nothing else
// to do, so the flow leaves unsettled.
void TouchPaymentFlow::payCash() {
    for (;;) {
        m_pay->setPrompt(CashPrompt);
        // The last argument is true only when the invoice value is zero.
        const auto typed = TFFinalBillNum::ask(m_form, CashPrompt, 10, m_invoice == Money());
        if (!typed || typed->trimmed().isEmpty()) {
            m_pay->setPrompt(QString());
            m_devices.clearPole();
            if (!m_state.settings.cardChargeOn)
                leave(m_bill, false);
            return;
        }
        bool tooLow = false;
        const auto cash = CheckTouchCash(m_prompter, *typed, m_invoice, &tooLow);
        // A refused amount asks again. It beeps only when the amount is not flagged as too low.
        if (!cash) {
            if (tooLow)
                continue;
            BeepKind(0);
            continue;
        }
        m_devices.clearPole();
        m_devices.showCash(cash->cash, cash->change);
        // Redo puts the invoice amount back on the pole display and asks for the cash again.
        if (TFPayConfirm::ask(m_form, FormatAmount(m_invoice), FormatAmount(cash->cash),
                              FormatAmount(cash->change)) == TFPayConfirm::Choice::Redo) {
            m_devices.clearPole();
            m_devices.showAmount(m_invoice);
            continue;
        }
        settleAndPrint(cash->cash, QString(), QString(), QStringLiteral("Cash return"),
                       QStringLiteral("Change  ") + FormatAmount(cash->change));
        return;
    }
}

// Offers only the card codes UnusedCardCodes returns. A cancelled or empty choice clears the
// prompt and stays on the payment panel.
void TouchPaymentFlow::payCard() {
    m_pay->setPrompt(CardPrompt);
    QStringList unused;
    if (!RunGuarded(m_prompter, &m_gate, [&] { unused = UnusedCardCodes(m_db); }))
        return;
    const auto company = TFCreditCard::ask(m_form, unused);
    if (!company || company->isEmpty()) {
        m_pay->setPrompt(QString());
        return;
    }
    QString number;
    if (m_state.settings.cardNumberRequired) {
        m_pay->setPrompt(CardNumberPrompt);
        // Asks for the number until CheckTouchCardNumber accepts it or the pad is cancelled. From
        // the second try on, `attempt > 0` tells the check this is a retry.
        for (int attempt = 0;; ++attempt) {
            const auto typed = TFFinalBillNum::ask(m_form, CardNumberPrompt, 16);
            if (!typed || typed->trimmed().isEmpty()) {
                m_pay->setPrompt(QString());
                return;
            }
            if (CheckTouchCardNumber(m_prompter, *typed, attempt > 0)) {
                number = typed->trimmed();
                break;
            }
        }
    }
    m_devices.clearPole();
    m_devices.showCard(m_invoice);
    // A missing cash value marks a card settlement, so the drawer stays shut. The confirmation
    // shows the card number when one was required, else the invoice amount.
    settleAndPrint(std::nullopt, *company, number, *company,
                   m_state.settings.cardNumberRequired ? number : FormatAmount(m_invoice));
}

bool TouchPaymentFlow::settleAndPrint(const std::optional<Money>& cash, const QString& card,
                                      const QString& number, const QString& confirmTitle,
                                      const QString& confirmLine) {
    // The direct line sums go into the request only for a direct payment. Every other settlement
    // sends none.
    TouchSettlementRequest request;
    request.billNumber = m_bill;
    request.invoiceValue = m_invoice;
    request.cash = cash;
    request.cardCaption = card;
    request.cardNumber = number;
    if (m_direct)
        request.directPayment = m_directLines;
    SettlementResult result;
    UtilityRecord utility;
    // The utility record is read in the same guarded call as the settlement, so the receipt
    // choices below match its paper settings.
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            utility = ReadUtility(m_db);
            result = SettleTouchBill(m_db, m_state, m_prompter, m_clock, request);
        }))
        return false;
    // A settlement the engine refuses still leaves as settled, with no bill selected, so that the
    // accounts list is reloaded.
    if (result.outcome != BillingOutcome::Done) {
        m_devices.clearPole();
        leave(QString(), true);
        return false;
    }
    // Cash only: the drawer opens once the payment is stored, never for a card.
    if (cash)
        m_devices.openCashDrawer();
    bool print = false;
    // The receipt question comes up only when this bill prints receipts. Its paper message asks
    // the user to reinsert the first print when TouchReinsertRequested says so, else to insert
    // paper; "\r\r" puts the message below the confirmation line.
    if (m_printBill) {
        const QString paper = TouchReinsertRequested(m_firstPrinted, utility.paperSize, utility.printFullBill)
                                  ? TouchPaymentMessage::InsertFirstPrint
                                  : TouchPaymentMessage::InsertPaper;
        print = TFPrintConfirm::ask(m_form, confirmTitle, confirmLine + QStringLiteral("\r\r") + paper);
    }
    ReceiptStage stage = ReceiptStage::Final;
    // FinalReceiptStage may refuse, and then nothing prints even after a yes. When it agrees, it
    // chooses the stage in place of Final.
    if (print && FinalReceiptStage(m_direct, utility.paperSize, utility.printReinsert, utility.printFullBill,
                                   &stage)) {
        RunGuarded(m_prompter, &m_gate, [&] {
            PrintServices s = services();
            PrintBill(s, m_bill, stage);
        });
    }
    leave(QString(), true);
    return true;
}

// --- Customer statement and drawer ----------------------------------------------------------------------

void TouchPaymentFlow::printCustomerStatement(const BillView& view) {
    // Same guard as settle(): a bill with no header or no lines only beeps.
    if (!view.header || view.lines.empty()) {
        BeepKind(0);
        return;
    }
    RunGuarded(m_prompter, &m_gate, [&] {
        PrintServices s = services();
        PrintCustomerStatement(s, view.header->number, true);
    });
}

// A cancelled or empty ID does nothing. The drawer opens only when MayOpenCashDrawer allows it,
// and a failed check leaves it shut.
void TouchPaymentFlow::cashDrawer() {
    const auto typed = TFModNumScr2::ask(m_form, QStringLiteral("Input your User ID"), 4);
    if (!typed || typed->isEmpty())
        return;
    bool allowed = false;
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { allowed = MayOpenCashDrawer(m_db, m_state, m_clock, *typed); }))
        return;
    if (allowed)
        m_devices.openCashDrawer();
}

} // namespace vantorel
