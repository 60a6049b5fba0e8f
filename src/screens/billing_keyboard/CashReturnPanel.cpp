/*
 * Shows the change or the card amount after a settlement and, when invoice printing is enabled,
 * asks whether to print the final receipt. openFor reads the print settings once into members and
 * sets up labels, visibility and initial focus. The Yes, No and OK buttons and the Y and N keys
 * all rely on those stored settings, so openFor has to run before any of them. Each path ends in
 * finish, which may print, then clears the pole display, closes the panel and emits finished.
 */
#include "screens/billing_keyboard/CashReturnPanel.h"

#include "data/Settings.h"
#include "print/PrintServices.h"
#include "print/ReceiptPrinting.h"
#include "screens/billing_keyboard/CustomerDevices.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/RunGuarded.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {

// Every label width derives from this; for example, Width - 40 gives 320 px for the title, hint
// and question.
constexpr int Width = 360;
constexpr int Height = 250;

} // namespace

CashReturnPanel::CashReturnPanel(BillingContext& context, QWidget* parent)
    : KeyboardPanel(QStringLiteral("CashReturnPanel"), QStringLiteral("Cash Return"), QSize(Width, Height),
                    parent),
      m_context(context) {
    m_title =
        MakeLabel(this, QString(), QRect(20, 40, Width - 40, 26), 16, true, QStringLiteral("ReturnTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_amount =
        MakeLabel(this, QString(), QRect(60, 70, Width - 120, 40), 24, true, QStringLiteral("ReturnAmount"));
    m_amount->setAlignment(Qt::AlignCenter);
    m_amount->setStyleSheet(QStringLiteral("background: white; color: darkred;"));
    m_hint =
        MakeLabel(this, QString(), QRect(20, 118, Width - 40, 24), 13, false, QStringLiteral("ReceiptHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_question = MakeLabel(this, QStringLiteral("Print final bill?"), QRect(20, 148, Width - 40, 24), 15,
                           true, QStringLiteral("FinalBillQuestion"));
    m_question->setAlignment(Qt::AlignCenter);
    m_yes =
        MakeButton(this, QStringLiteral("Yes"), QStringLiteral("FinalYesBut"), QRect(60, 176, 110, 30), 14);
    m_no = MakeButton(this, QStringLiteral("No"), QStringLiteral("FinalNoBut"), QRect(190, 176, 110, 30), 14);
    m_ok =
        MakeButton(this, QStringLiteral("OK"), QStringLiteral("ReturnOkBut"), QRect(125, 212, 110, 32), 15);
    connect(m_yes, &QPushButton::clicked, this, &CashReturnPanel::yesClick);
    connect(m_no, &QPushButton::clicked, this, &CashReturnPanel::noClick);
    connect(m_ok, &QPushButton::clicked, this, &CashReturnPanel::okClick);
    for (QWidget* w : std::initializer_list<QWidget*>{m_yes, m_no, m_ok})
        watch(w);
}

// settings starts default-constructed, and if the guarded read does not complete it keeps those
// defaults, so receipts then follow the default printInvoice.
void CashReturnPanel::openFor(const SettlementResult& result, const QString& bill, bool afterDirectPayment) {
    m_bill = bill;
    m_direct = afterDirectPayment;
    UtilityRecord settings;
    RunGuarded(m_context.prompter, &m_context.gate, [&] { settings = ReadUtility(m_context.db); });
    m_receipts = settings.printInvoice;
    m_paperSize = settings.paperSize;
    // Anything other than roll paper counts as sheet paper, which changes the hint and makes Yes a
    // two-step action.
    m_sheetPaper = !IsRollPaper(settings.paperSize);
    m_fullBill = settings.printFullBill;
    m_reinsert = settings.printReinsert;

    setCaption(result.card ? QStringLiteral("Credit Card") : QStringLiteral("Cash Return"));
    m_title->setText(result.card ? QStringLiteral("Card Sales") : QStringLiteral("Change"));
    m_amount->setText(result.card ? AmountField(result.amountDue) : AmountField(result.change));
    QString hint =
        m_sheetPaper ? QStringLiteral("Place paper in the printer") : QStringLiteral("Receipt printer");
    // When reinserting without a full bill, this hint replaces the paper hint.
    if (m_receipts && m_reinsert && !m_fullBill)
        hint = QStringLiteral("Place first printout in printer");
    m_hint->setText(hint);
    // With invoice printing off, the whole receipt question is hidden and only OK remains.
    m_hint->setVisible(m_receipts);
    m_question->setVisible(m_receipts);
    m_yes->setVisible(m_receipts);
    m_no->setVisible(m_receipts);
    open();
    // Focus goes to OK when there is no question, after a direct payment, or when a full bill is
    // printed; otherwise it goes to Yes.
    if (!m_receipts || m_direct || m_fullBill)
        m_ok->setFocus();
    else
        m_yes->setFocus();
}

// The isOpen check makes a second click or key press after closing do nothing. The result of the
// guarded call is not checked, so the pole is cleared and finished is emitted whether or not
// printing ran.
void CashReturnPanel::finish(bool print) {
    if (!isOpen())
        return;
    RunGuarded(m_context.prompter, &m_context.gate, [&] {
        // FinalReceiptStage may overwrite this through the pointer; printing happens only when it
        // returns true.
        ReceiptStage stage = ReceiptStage::Final;
        if (print && m_receipts && FinalReceiptStage(m_direct, m_paperSize, m_reinsert, m_fullBill, &stage)) {
            PrintServices services{m_context.db, m_context.state, m_context.clock, m_context.prompter,
                                   m_context.printSink()};
            PrintBill(services, m_bill, stage);
        }
    });
    m_context.devices.clearPole();
    close();
    emit finished();
}

// OK also asks for a print, but finish still needs m_receipts and FinalReceiptStage to agree.
void CashReturnPanel::okClick() {
    finish(true);
}

void CashReturnPanel::yesClick() {
    // On sheet paper the user puts the paper in first, then confirms with OK.
    if (m_sheetPaper && !m_direct && !m_fullBill) {
        m_ok->setFocus();
        return;
    }
    finish(true);
}

// The decline is recorded in the database before closing. The isOpen check keeps it from being
// recorded for a panel that is already closed.
void CashReturnPanel::noClick() {
    if (!isOpen())
        return;
    RunGuarded(m_context.prompter, &m_context.gate, [&] { DeclineFinalReceipt(m_context.db, m_bill); });
    finish(false);
}

// Y and N only count while the receipt question is shown; every other key is passed on by
// returning false.
bool CashReturnPanel::handleKey(QObject*, QKeyEvent* key) {
    const QChar letter = TypedLetter(key);
    if (m_receipts && letter == QLatin1Char('Y')) {
        yesClick();
        return true;
    }
    if (m_receipts && letter == QLatin1Char('N')) {
        noClick();
        return true;
    }
    return false;
}

} // namespace vantorel
