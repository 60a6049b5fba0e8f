/*
 * The payment panel of the keyboard billing screen. openBill loads a PaymentView through
 * OpenPayment, shows the amount due, the card companies and the card-number field, and opens the
 * panel. okClick builds a SettlementRequest from what is on screen and passes it to SettleBill. A
 * refusal sends focus back to the field at fault; a settlement closes the panel and emits settled.
 * Cash and card shut each other out on screen: focusing the cash field clears the company and the
 * number, and choosing a company clears cash and change. m_filling marks selection changes the
 * code makes itself, so they are not taken as the waiter's choice.
 */
#include "screens/billing_keyboard/PaymentPanel.h"

#include "billing/BillingMessages.h"
#include "data/Prompter.h"
#include "screens/billing_keyboard/CustomerDevices.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/FullScreenForm.h"
#include "ui/RunGuarded.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {

// Design size of the panel; Width also sizes the "No Credit Cards" cover laid over the card rows.
constexpr int Width = 440;
constexpr int Height = 330;

} // namespace

// Every control sits at fixed design coordinates inside the panel's Width by Height area.
PaymentPanel::PaymentPanel(BillingContext& context, QWidget* parent)
    : KeyboardPanel(QStringLiteral("PaymentPanel"), QStringLiteral("Print  Final  Invoice"),
                    QSize(Width, Height), parent),
      m_context(context) {
    MakeLabel(this, QStringLiteral("Amount due"), QRect(20, 44, 150, 30), 16, true);
    m_amountDue =
        MakeLabel(this, QString(), QRect(180, 44, 150, 30), 18, true, QStringLiteral("AmountDueValue"));
    m_amountDue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amountDue->setStyleSheet(QStringLiteral("background: white; color: darkred; padding-right: 4px;"));

    MakeLabel(this, QStringLiteral("Cash paid"), QRect(20, 86, 150, 28), 15, true);
    m_cash = MakeEdit(this, QStringLiteral("CashEdit"), QRect(180, 86, 150, 28), 12, 16);
    m_cash->setAlignment(Qt::AlignRight);
    MakeLabel(this, QStringLiteral("Change"), QRect(20, 120, 150, 28), 15, true);
    m_change = MakeEdit(this, QStringLiteral("ChangeEdit"), QRect(180, 120, 150, 28), 16, 16);
    m_change->setAlignment(Qt::AlignRight);
    // The change field only shows what cashEntered computes, so it can be neither typed in nor
    // focused.
    m_change->setReadOnly(true);
    m_change->setFocusPolicy(Qt::NoFocus);

    m_companyLabel = MakeLabel(this, QStringLiteral("Credit Card"), QRect(20, 160, 150, 24), 15, true);
    m_companies = new QListWidget(this);
    m_companies->setObjectName(QStringLiteral("CompanyList"));
    m_companies->setFont(FullScreenForm::designFont(14));
    m_companies->setGeometry(180, 160, 240, 84);
    m_numberLabel = MakeLabel(this, QStringLiteral("Number"), QRect(20, 250, 150, 28), 15, true,
                              QStringLiteral("CardNumberLabel"));
    m_number = MakeEdit(this, QStringLiteral("CardNumberEdit"), QRect(180, 250, 240, 28), 16, 16);
    // The cover runs from y 156 for 126 units, down to 282. It hides the company list (160 to 244)
    // and the number row (250 to 278). openBill shows it when the bill takes no cards.
    m_noCards = MakeLabel(this, QStringLiteral("No Credit Cards"), QRect(10, 156, Width - 20, 126), 20, true,
                          QStringLiteral("NoCreditCards"));
    m_noCards->setAlignment(Qt::AlignCenter);
    // Without a filled background the list and number field beneath would show through the label.
    m_noCards->setAutoFillBackground(true);

    m_ok = MakeButton(this, QStringLiteral("OK"), QStringLiteral("PayOkBut"), QRect(180, 288, 110, 34), 15);
    m_back =
        MakeButton(this, QStringLiteral("&Back"), QStringLiteral("PayBackBut"), QRect(310, 288, 110, 34), 15);
    connect(m_ok, &QPushButton::clicked, this, &PaymentPanel::okClick);
    connect(m_back, &QPushButton::clicked, this, &PaymentPanel::backClick);
    // Choosing a company (not merely entering the list) starts a card payment: the cash part is cleared.
    connect(m_companies, &QListWidget::itemSelectionChanged, this, [this] {
        // m_filling is true while fillCompanies rebuilds the list and while eventFilter clears it,
        // so those changes do not wipe cash the waiter has entered; an emptied selection is
        // ignored as well.
        if (!m_filling && !m_companies->selectedItems().isEmpty()) {
            m_cash->clear();
            m_change->clear();
        }
    });
    // handleKey and eventFilter tell these widgets apart by comparing the watched object with
    // these pointers.
    for (QWidget* w : std::initializer_list<QWidget*>{m_cash, m_companies, m_number, m_ok, m_back})
        watch(w);
    // Tab runs cash, companies, number, OK, Back; handleKey lets Tab and Backtab through in the
    // cash and number fields so this order is used.
    setTabOrder(m_cash, m_companies);
    setTabOrder(m_companies, m_number);
    setTabOrder(m_number, m_ok);
    setTabOrder(m_ok, m_back);
}

// OpenPayment runs under RunGuarded; if the guarded call fails, the caller is told Refused. The
// outcome is written before the early return, so TF02::openPayment can react to BillChanged by
// offering the first print instead.
bool PaymentPanel::openBill(const QString& bill, bool afterDirectPayment, BillingOutcome* outcome) {
    PaymentView view;
    const bool ran = RunGuarded(m_context.prompter, &m_context.gate, [&] {
        view = OpenPayment(m_context.db, m_context.state, m_context.prompter, bill);
    });
    if (outcome)
        *outcome = ran ? view.outcome : BillingOutcome::Refused;
    // On any failure the panel stays closed and keeps the previous view and field contents.
    if (!ran || view.outcome != BillingOutcome::Done)
        return false;
    m_view = view;
    m_direct = afterDirectPayment;
    // A new bill starts without the card-number re-check flag that a previous mismatch may have
    // set.
    m_numberRechecked = false;
    m_amountDue->setText(AmountField(view.amountDue));
    m_cash->clear();
    m_change->clear();
    m_number->clear();
    fillCompanies();
    const bool cards = view.cardsAccepted;
    m_noCards->setVisible(!cards);
    m_companies->setEnabled(cards);
    // The number field is enabled only when cards are accepted and the view asks for a number.
    // Otherwise its label reads "Disabled" after a direct payment, or "Number disabled".
    const bool numbers = cards && view.numberRequired;
    m_number->setEnabled(numbers);
    m_numberLabel->setText(numbers              ? QStringLiteral("Number")
                           : afterDirectPayment ? QStringLiteral("Disabled")
                                                : QStringLiteral("Number disabled"));
    // The customer devices are cleared first, so only this bill's amount due is on the pole.
    m_context.devices.clearPole();
    m_context.devices.showAmount(view.amountDue);
    open();
    // setFocus raises a FocusIn that is neither a window-activation nor a popup focus, so
    // eventFilter also clears the card part here.
    m_cash->setFocus();
    return true;
}

// Rebuilds the list from m_view.companies with no current row and no selection. okClick then sends
// an empty company until the waiter picks one.
void PaymentPanel::fillCompanies() {
    m_filling = true;
    m_companies->clear();
    for (const CardCompanyChoice& c : m_view.companies)
        m_companies->addItem(c.description);
    m_companies->setCurrentRow(-1);
    m_companies->clearSelection();
    m_filling = false;
}

// Looks the description up by exact text; if no item matches, nothing changes.
void PaymentPanel::chooseCompany(const QString& description) {
    const auto found = m_companies->findItems(description, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    m_companies->setCurrentItem(found.first());
    // Focus moves to the list so that Enter there marks the item selected and moves on to the
    // number or OK.
    m_companies->setFocus();
}

// Empties cash, change, number and the company selection; used when SettleBill finds both cash and
// a card entered.
void PaymentPanel::clearAll() {
    m_cash->clear();
    m_change->clear();
    m_number->clear();
    fillCompanies();
}

// CheckCashPaid reads the cash text against the amount due and is given the prompter to report a
// problem. Each problem leaves focus in the cash field.
void PaymentPanel::cashEntered() {
    const CashEntry entry = CheckCashPaid(m_context.prompter, m_cash->text(), m_view.amountDue);
    switch (entry.problem) {
    case CashEntry::Problem::Empty:
        m_cash->setFocus();
        return;
    case CashEntry::Problem::NotANumber:
        m_cash->setFocus();
        // Unreadable text stays selected, so the next digit typed replaces it.
        m_cash->selectAll();
        return;
    case CashEntry::Problem::BelowAmountDue:
        // An amount below the amount due is dropped with any change shown for it.
        m_cash->clear();
        m_change->clear();
        m_cash->setFocus();
        return;
    case CashEntry::Problem::None:
        break;
    }
    // On success the cash is rewritten in the amount format beside the computed change, and focus
    // goes to OK so Enter settles.
    m_cash->setText(AmountField(entry.cash));
    m_change->setText(AmountField(entry.change));
    m_ok->setFocus();
}

void PaymentPanel::okClick() {
    // The panel may be closed when the click arrives; nothing is sent then.
    if (!isOpen())
        return;
    SettlementRequest request;
    request.billNumber = m_view.billNumber;
    request.amountDue = m_view.amountDue;
    request.cash = m_cash->text();
    // A company counts only if the current row is also selected; a current row without a selection
    // is sent as no company.
    request.cardCompany = m_companies->currentItem() && m_companies->currentItem()->isSelected()
                              ? m_companies->currentItem()->text()
                              : QString();
    request.cardNumber = m_number->text();
    // True after one CardNumberMismatch, so the second OK tells SettleBill that the number has
    // been looked at again.
    request.cardNumberRechecked = m_numberRechecked;
    SettlementResult result;
    // If the guarded settlement fails, the panel stays open as it was.
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            result = SettleBill(m_context.db, m_context.state, m_context.prompter, m_context.clock, request);
        }))
        return;
    using Stop = SettlementResult::Stop;
    // Each stop other than BillClosed and BillChanged keeps the panel open and puts focus where
    // the waiter must act. Those two close the panel and pass SettleBill's outcome to
    // closedWithout, where TF02 reloads the open bills.
    switch (result.stop) {
    case Stop::None:
        break;
    case Stop::NothingEntered:
        m_cash->setFocus();
        return;
    case Stop::CashAndCard:
        clearAll();
        m_cash->setFocus();
        return;
    case Stop::InvalidCash:
    case Stop::CashBelowAmountDue:
        m_cash->clear();
        m_change->clear();
        m_cash->setFocus();
        return;
    case Stop::NoCompany:
        // Resets the list so that no stale current row is taken as a choice next time.
        fillCompanies();
        m_companies->setFocus();
        return;
    case Stop::CardNumberMismatch:
        // The next OK carries the re-check flag; it is cleared again when the cash field is
        // entered or another bill is opened.
        m_numberRechecked = true;
        m_number->setFocus();
        return;
    case Stop::BillClosed:
    case Stop::BillChanged:
        close();
        emit closedWithout(result.outcome);
        return;
    }
    // The typed card number is not kept on the screen once the payment is stored.
    m_number->clear();
    // Closed before the devices are driven, so a second OK on the same panel is ignored by the
    // isOpen guard.
    close();
    // A card payment shows the amount on the customer display; a cash payment shows cash and
    // change and opens the drawer.
    if (result.card) {
        m_context.devices.showCard(result.amountDue);
    } else {
        m_context.devices.clearPole();
        m_context.devices.showCash(result.cashPaid, result.change);
        m_context.devices.openCashDrawer();
    }
    // Bill number and direct-payment flag travel with the result, so TF02 can open the cash-return
    // panel without asking this panel again.
    emit settled(result, m_view.billNumber, m_direct);
}

void PaymentPanel::backClick() {
    // Ignores the call when the panel is already closed, so a second Back or "B" emits nothing.
    if (!isOpen())
        return;
    // The card number is not kept once the panel is left, as after a settlement.
    m_number->clear();
    close();
    emit closedWithout(BillingOutcome::Cancelled);
}

bool PaymentPanel::eventFilter(QObject* watched, QEvent* event) {
    // Entering "Cash paid" starts a cash payment: the card part is cleared.
    if (event->type() == QEvent::FocusIn && watched == m_cash && isOpen()) {
        // Focus that returns with the window or after a popup is not the waiter entering the
        // field, so it keeps the card choice.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The list is cleared under m_filling so the selection handler treats the change as
            // the code's own.
            m_filling = true;
            m_companies->setCurrentRow(-1);
            m_companies->clearSelection();
            m_filling = false;
            m_number->clear();
            m_change->clear();
            // Going back to cash starts the card number over, so any earlier mismatch no longer
            // counts.
            m_numberRechecked = false;
        }
    }
    // Leaving "Cash paid" with text that is no amount is pointed out at once.
    if (event->type() == QEvent::FocusOut && watched == m_cash && isOpen()) {
        // ReadCashPaid checks without a prompt. The message is raised from a zero-delay timer,
        // after the focus change is done. The timer checks again that the panel is open and the
        // text is still not a number.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            ReadCashPaid(m_cash->text(), m_view.amountDue).problem == CashEntry::Problem::NotANumber) {
            QTimer::singleShot(0, this, [this] {
                if (isOpen() &&
                    ReadCashPaid(m_cash->text(), m_view.amountDue).problem == CashEntry::Problem::NotANumber)
                    CheckCashPaid(m_context.prompter, m_cash->text(), m_view.amountDue);
            });
        }
    }
    // Every event still reaches the base class; this filter only adds the cash and card clearing
    // and the deferred prompt.
    return KeyboardPanel::eventFilter(watched, event);
}

// Returning true swallows the key; false lets the focused widget have it.
bool PaymentPanel::handleKey(QObject* watched, QKeyEvent* key) {
    const QChar letter = TypedLetter(key);
    // "B" means Back from any watched widget, the cash field included.
    if (letter == QLatin1Char('B')) {
        backClick();
        return true;
    }
    // In the cash field and the company list a letter is never typed. It picks the company
    // CompanyForLetter gives for it when cards are accepted, and is otherwise dropped.
    if (watched == m_cash || watched == m_companies) {
        if (!letter.isNull()) {
            if (m_view.cardsAccepted) {
                const QString company = CompanyForLetter(m_view.companies, letter);
                if (!company.isEmpty())
                    chooseCompany(company);
            }
            return true;
        }
    }
    if (watched == m_cash) {
        if (IsEnter(key)) {
            cashEntered();
            return true;
        }
        // Escape in the cash field empties cash and change and does not close the panel.
        if (key->key() == Qt::Key_Escape) {
            m_cash->clear();
            m_change->clear();
            return true;
        }
        // The cash field takes digits, one kind of decimal point, editing keys and Tab or Backtab;
        // every other key is swallowed.
        if (IsDigitKey(key) || key->text() == QStringLiteral(".") || IsEditingKey(key) ||
            key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        return true;
    }
    if (watched == m_companies) {
        // Enter marks the current company selected, so okClick sees it. Focus moves on to the
        // number when that is enabled, else to OK.
        if (IsEnter(key) && m_companies->currentItem()) {
            m_companies->currentItem()->setSelected(true);
            if (m_number->isEnabled())
                m_number->setFocus();
            else
                m_ok->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            backClick();
            return true;
        }
        // Arrows and other keys are left to the list itself.
        return false;
    }
    if (watched == m_number) {
        if (IsEnter(key)) {
            m_ok->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_number->clear();
            return true;
        }
        // Card numbers take no decimal point; a "." is refused with a message and not typed.
        if (key->text() == QStringLiteral(".")) {
            const auto m = BillingMessage::NoDecimals();
            m_context.prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
            return true;
        }
        // Only digits, editing keys and Tab or Backtab reach the number field.
        if (IsDigitKey(key) || IsEditingKey(key) || key->key() == Qt::Key_Tab ||
            key->key() == Qt::Key_Backtab)
            return false;
        return true;
    }
    // Escape on OK or Back closes the panel as Back does.
    if (key->key() == Qt::Key_Escape) {
        backClick();
        return true;
    }
    return false;
}

} // namespace vantorel
