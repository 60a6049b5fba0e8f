/*
 * The keyboard billing screen: a full-screen form with an open-accounts region at the top, an
 * order-entry region and a bill-lines region, and a set of keyboard panels opened over them.
 * m_bill holds the selected bill number and m_view its loaded BillView. selectBill, refreshBill,
 * reloadOpenBills and clearSelection keep these, the list and the regions in step. A panel is
 * opened after setRegionsEnabled(false); its signals lead back to handlers that re-enable the
 * regions, reload or refresh, and end in backToEntry. Database work runs through RunGuarded with
 * the shared prompter and gate, and a false result ends the step. A one-second ticker drives the
 * end-of-day notice and the return after idle time.
 */
#include "screens/billing_keyboard/TF02.h"

#include "billing/BillComment.h"
#include "billing/BillLines.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "billing/CashDrawer.h"
#include "billing/DailyFigures.h"
#include "billing/Settlement.h"
#include "billing/TableLabels.h"
#include "billing/TaxSettings.h"
#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"
#include "platform/CupsPrintSink.h"
#include "print/OrderSlips.h"
#include "print/PrintServices.h"
#include "print/ReceiptPrinting.h"
#include "screens/access/TFuserID.h"
#include "screens/billing_keyboard/BillCommentPanel.h"
#include "screens/billing_keyboard/BillLinesRegion.h"
#include "screens/billing_keyboard/CashReturnPanel.h"
#include "screens/billing_keyboard/FirstInvoicePanel.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "screens/billing_keyboard/LinePrinterPanel.h"
#include "screens/billing_keyboard/MiscellaneousDialog.h"
#include "screens/billing_keyboard/NewAccountPanel.h"
#include "screens/billing_keyboard/OpenAccountsRegion.h"
#include "screens/billing_keyboard/OrderEntryRegion.h"
#include "screens/billing_keyboard/PaymentPanel.h"
#include "screens/billing_keyboard/StartupCashPanel.h"
#include "screens/billing_keyboard/TEOD.h"
#include "screens/billing_keyboard/TF02A.h"
#include "screens/billing_keyboard/TableBox.h"
#include "screens/billing_keyboard/UserPhoto.h"
#include "screens/billing_keyboard/VipAccountPanel.h"
#include "ui/InputWatch.h"
#include "ui/RunGuarded.h"
#include "ui/TFTSCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace vantorel {

namespace {

// How long the VIP button shows "No VIP Account" when there is no account to allocate.
constexpr int NoVipFlashMilliseconds = 800;

// Shown after a miscellaneous line is booked.
const QString MiscellaneousInventoryNote = QStringLiteral(
    "If the miscellaneous item contains Menu Items that are under     \nInventory Control you MUST adjust "
    "inventory of that item!     \n\nPlease go to Utilities/Inventory/Adjust Inventory.");

// The F-key codes are consecutive in Qt, so Qt::Key_F4 gives 4 - 1 + 1 and the name "F4".
QString functionKeyName(int key) {
    return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
}

} // namespace

// m_context bundles the database, state, prompter, clock, gate, devices and a print-sink getter
// for every panel and guarded call. formCreate runs only after the controls exist and are wired.
TF02::TF02(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(this, canvas()),
      m_devices(prompter), m_context{db, state, prompter, clock, m_gate, m_devices, [this]() -> PrintSink& {
                                         // A sink held in m_sink is used when set; otherwise print
                                         // jobs go to the CUPS sink instance.
                                         return m_sink ? *m_sink
                                                       : static_cast<PrintSink&>(CupsPrintSink::instance());
                                     }} {
    setWindowTitle(QStringLiteral("Billing"));
    setTitle(QStringLiteral("Billing"));
    buildControls();
    wireControls();
    RunGuarded(m_context.prompter, &m_context.gate, [this] { formCreate(); });
}

TF02::~TF02() = default;

// The three regions are stacked: the top from TitleBarHeight + 2 with height 168, entry at 208 for
// 176, lines at 386 for 198. The panels are all children of the canvas.
void TF02::buildControls() {
    QWidget* c = canvas();
    c->setStyleSheet(ButtonStyle());
    m_top = new OpenAccountsRegion(c);
    m_top->setGeometry(0, TitleBarHeight + 2, DesignWidth, 168);
    m_entry = new OrderEntryRegion(m_context, c);
    m_entry->setGeometry(0, 208, DesignWidth, 176);
    m_lines = new BillLinesRegion(c);
    m_lines->setGeometry(0, 386, DesignWidth, 198);

    m_tableBox = new TableBox(m_prompter, c);
    m_newAccount = new NewAccountPanel(m_context, c);
    m_vipAccount = new VipAccountPanel(m_context, c);
    m_firstPrint = new FirstInvoicePanel(m_context, c);
    m_payment = new PaymentPanel(m_context, c);
    m_cashReturn = new CashReturnPanel(m_context, c);
    m_miscellaneous = new MiscellaneousDialog(m_prompter, c);
    m_startupCash = new StartupCashPanel(c);
    m_billComment = new BillCommentPanel(c);
    m_linePrinter = new LinePrinterPanel(m_prompter, c);
    m_ticker = new QTimer(this);
    m_ticker->setInterval(1000);
    connect(m_ticker, &QTimer::timeout, this, &TF02::tick);
    // Seeded here so idle time is counted from construction until the first input.
    m_lastInput = m_clock.now();
    // Any key or click anywhere, dialogs included, counts as input for the idle return.
    new InputWatch(this, [this] { m_lastInput = m_clock.now(); });

    // Key presses in the entry region and in both lists come to eventFilter and from there to
    // globalKey.
    m_entry->installKeyFilter(this);
    m_top->list()->installEventFilter(this);
    m_lines->list()->installEventFilter(this);
}

void TF02::wireControls() {
    // Both signals lead to the same check; comparing with m_bill keeps a click on the bill already
    // shown from reloading it.
    connect(m_top->list(), &QTreeWidget::currentItemChanged, this, [this] {
        const QString number = m_top->currentBill();
        if (!number.isEmpty() && number != m_bill)
            selectBill(number);
    });
    connect(m_top->list(), &QTreeWidget::itemClicked, this, [this] {
        const QString number = m_top->currentBill();
        if (!number.isEmpty() && number != m_bill)
            selectBill(number);
    });
    // Each function-key row names a button on the canvas by object name. The button gets the
    // caption, and a label named after the button plus "Key" shows "F1" to "F10" when it exists. A
    // click goes through functionKey, so it meets the same checks as the key.
    for (const FunctionKey& f : functionKeys()) {
        auto* button = canvas()->findChild<QPushButton*>(f.button);
        button->setText(f.caption);
        if (auto* label = canvas()->findChild<QLabel*>(f.button + QStringLiteral("Key")))
            label->setText(functionKeyName(f.key));
        connect(button, &QPushButton::clicked, this, [this, key = f.key] { functionKey(key); });
    }
    connect(m_top->changeTableButton(), &QPushButton::clicked, this, &TF02::changeTable);
    connect(m_top->changeAliasButton(), &QPushButton::clicked, this, &TF02::changeAlias);
    connect(m_top->changePaxButton(), &QPushButton::clicked, this, &TF02::changePax);

    connect(m_lines->closeAccount(), &QPushButton::clicked, this, &TF02::closeAccount);
    connect(m_lines->totalAccount(), &QPushButton::clicked, this, &TF02::toggleWholeAccount);
    connect(m_lines->printVipBill(), &QPushButton::clicked, this, &TF02::printVipBill);
    // The incentive button toggles: a second press hides the figures; a first press loads them and
    // shows them only if the guarded load succeeded.
    connect(m_lines->incentive(), &QPushButton::clicked, this, [this] {
        if (m_lines->incentiveFiguresShown()) {
            m_lines->showIncentiveFigures(std::nullopt);
            return;
        }
        IncentiveFigures figures;
        if (RunGuarded(m_context.prompter, &m_context.gate,
                       [&] { figures = LoadIncentiveFigures(m_db, m_state); }))
            m_lines->showIncentiveFigures(figures);
    });
    connect(m_lines->lockScreen(), &QPushButton::clicked, this, &TF02::lockScreen);
    connect(m_lines->editLine(), &QPushButton::clicked, this, [this] { lineAction(QLatin1Char('E')); });
    connect(m_lines->deleteLine(), &QPushButton::clicked, this, [this] { lineAction(QLatin1Char('D')); });
    connect(m_lines->transferLine(), &QPushButton::clicked, this, [this] { lineAction(QLatin1Char('M')); });

    connect(m_entry, &OrderEntryRegion::booked, this, &TF02::booked);
    connect(m_entry, &OrderEntryRegion::billGone, this, &TF02::billGone);
    connect(m_entry, &OrderEntryRegion::miscellaneousRequested, this, &TF02::openMiscellaneous);

    connect(m_tableBox, &TableBox::tableEntered, this, &TF02::tableEntered);
    connect(m_tableBox, &TableBox::paxEntered, this, &TF02::tablePaxEntered);
    // An empty entry in the table box beeps when there is no bill to fall back to; Escape closes
    // quietly.
    connect(m_tableBox, &TableBox::emptyEntered, this, [this] { tableBoxClosed(true); });
    connect(m_tableBox, &TableBox::escaped, this, [this] { tableBoxClosed(false); });
    connect(m_newAccount, &NewAccountPanel::opened, this, &TF02::billOpened);
    connect(m_newAccount, &NewAccountPanel::cancelled, this, &TF02::backToEntry);
    connect(m_vipAccount, &VipAccountPanel::opened, this, &TF02::billOpened);
    connect(m_vipAccount, &VipAccountPanel::cancelled, this, &TF02::backToEntry);
    // After the first invoice prints, the list is reloaded with that bill selected.
    connect(m_firstPrint, &FirstInvoicePanel::firstBillPrinted, this, [this](const QString& bill) {
        setRegionsEnabled(true);
        reloadOpenBills(bill);
        backToEntry();
    });
    // A direct payment from the first-invoice panel opens payment with the direct flag, which the
    // payment panel and cash return carry on.
    connect(m_firstPrint, &FirstInvoicePanel::directPaymentChosen, this,
            [this](const QString& bill) { openPayment(bill, true); });
    connect(m_firstPrint, &FirstInvoicePanel::closedWithout, this, &TF02::panelClosed);
    connect(m_payment, &PaymentPanel::settled, this, &TF02::settled);
    connect(m_payment, &PaymentPanel::closedWithout, this, &TF02::panelClosed);
    connect(m_cashReturn, &CashReturnPanel::finished, this, &TF02::cashReturnFinished);
    // A saved miscellaneous entry is booked by the entry region; its booked signal then comes back
    // to booked.
    connect(m_miscellaneous, &MiscellaneousDialog::saved, this, [this](const MiscellaneousEntry& entry) {
        setRegionsEnabled(true);
        m_entry->bookMiscellaneous(entry);
    });
    connect(m_miscellaneous, &MiscellaneousDialog::cancelled, this, [this] {
        setRegionsEnabled(true);
        m_entry->resetEntry();
        m_entry->focusEntry();
    });
    connect(m_startupCash, &StartupCashPanel::answered, this, &TF02::startupCashAnswered);
    connect(m_billComment, &BillCommentPanel::saved, this, &TF02::commentSaved);
    connect(m_linePrinter, &LinePrinterPanel::sendRequested, this, &TF02::sendLinePrinterSlips);
    connect(m_linePrinter, &LinePrinterPanel::back, this, &TF02::leaveLinePrinters);
    connect(m_billComment, &BillCommentPanel::cancelled, this, [this] {
        m_billComment->close();
        backToEntry();
    });
}

void TF02::formCreate() {
    // The devices are loaded and the pole cleared before anything is shown.
    m_devices.load(m_db);
    m_devices.clearPole();
    {
        // Both settings writes are committed together in one unit of work.
        UnitOfWork work(m_db);
        SetSetMenuNote(m_db, QString());
        NormalizeStoredDelay(m_db);
        work.commit();
    }
    CleanOpenBillList(m_db);
    SetPrintBillOnOpenBills(m_db);
    // Bill rounding is read once here and handed to every first-invoice panel opened.
    m_billRounding = LoadBillRounding(m_db);
    // True when bills of the current business day already exist. Otherwise the start-up cash check
    // is run after the first quick bill opened from the table box.
    m_startupCashChecked = BillsOfBusinessDayExist(m_db, m_clock);
    m_entry->loadMenu();
    // The open-bill list is filled before the form is shown; formActivate chooses what to select.
    m_openBills = LoadOpenBillList(m_db);
    m_top->showBills(m_openBills.bills);
}

void TF02::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    // m_activated limits formActivate to the first show of this form.
    m_activated = true;
    // Once the screen is on view, so that the prompts and panels appear over it.
    QTimer::singleShot(0, this, [this] { formActivate(); });
}

void TF02::formActivate() {
    // Barslip cleaning and paid-bill registration run before the user is asked or any bill is
    // shown.
    RunGuarded(m_context.prompter, &m_context.gate, [this] {
        CleanBarslip(m_db, m_state);
        RegisterPaidBills(m_db, m_state, m_clock);
    });
    m_lines->setOrderSlipShown(false);
    int idleTimeout = 0;
    RunGuarded(m_context.prompter, &m_context.gate, [&] { idleTimeout = ReadUtility(m_db).billingTimer; });
    m_lines->incentive()->setVisible(m_state.settings.incentivesInUse);
    // The idle return is used only in user-ID mode; with that mode off, or a billing timer of 0,
    // m_idleTimeout is 0 and tick never idles. The value is compared with milliseconds in tick.
    m_idleTimeout = m_state.settings.userIdMode ? idleTimeout : 0;
    // The lock button appears only when there is an idle timeout to suspend.
    m_lines->lockScreen()->setVisible(m_idleTimeout > 0);
    m_lastInput = m_clock.now();
    m_ticker->start();
    m_entry->setSearchMode(OrderEntryRegion::Mode::SpeedCode);
    m_entry->setSetMenuAvailable(m_state.settings.setMenuPricesActive);
    // In user-ID mode the user is asked before any bill is shown; the answer may close the billing
    // screen.
    if (m_state.settings.userIdMode)
        askUserId(false);
    showUser();
    // With no open bill the table box opens at once; otherwise the first bill is selected and
    // focus goes to entry.
    if (m_top->billCount() == 0) {
        m_entry->setBill(std::nullopt, std::nullopt, false);
        openTableBox();
        return;
    }
    selectBill(m_top->firstBill());
    backToEntry();
}

void TF02::askUserId(bool exitOffered) {
    // The dialog may end billing; done(0) then closes this form.
    if (TFuserID::ask(this, m_state, m_clock, m_prompter, exitOffered) == DialogOutcome::CloseBilling)
        done(0);
}

void TF02::showUser() {
    m_top->showUser(CapitalizeName(m_state.currentUserName),
                    FindUserPhoto(m_state.dataFolder, m_state.currentUserName));
}

// --- Bills ----------------------------------------------------------------------------------------------

void TF02::reloadOpenBills(const QString& select) {
    // Reloads the list and selects the bill named by select, or keeps m_bill when select is empty.
    // If the reload fails, the screen is left as it was.
    if (!RunGuarded(m_context.prompter, &m_context.gate, [this] { m_openBills = LoadOpenBillList(m_db); }))
        return;
    m_top->showBills(m_openBills.bills);
    const QString wanted = select.isEmpty() ? m_bill : select;
    bool listed = false;
    for (const OpenBillEntry& e : m_openBills.bills)
        listed = listed || e.number == wanted;
    // A bill no longer listed, or none at all, leaves nothing selected.
    if (wanted.isEmpty() || !listed) {
        clearSelection();
        return;
    }
    // Keeping the same bill only marks and refreshes it, so the whole-account view stays. A named
    // bill goes through selectBill, which resets that view. For example, select "" with m_bill
    // still open refreshes it, while select naming another bill selects that bill.
    if (wanted == m_bill && select.isEmpty()) {
        m_top->markBill(wanted);
        refreshBill();
        return;
    }
    selectBill(wanted);
}

void TF02::selectBill(const QString& number) {
    // Pending order slips of the bill being left are dealt with before the switch.
    leaveOrderSlip();
    BillView view;
    // Items are renumbered before the bill is loaded, so the lines shown carry the new numbers.
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            RenumberItems(m_db, m_prompter, number);
            view = LoadBill(m_db, m_clock, number, false);
        }))
        return;
    // A bill that is gone or no longer open is dropped. With m_bill empty, reloadOpenBills then
    // clears the selection.
    if (!view.header || !view.header->isOpen()) {
        m_bill.clear();
        reloadOpenBills();
        return;
    }
    m_bill = number;
    m_view = view;
    // A newly selected bill always starts with the whole-account view off.
    m_wholeAccount = false;
    m_top->markBill(number);
    m_top->setSettleCaption(view.header->firstPrint);
    m_lines->showBill(view, false);
    m_lines->setOrderSlipShown(false);
    m_entry->setBill(view.header, view.account, true);
}

// Reloads m_bill in the current whole-account mode and selects lineToSelect if given; with no bill
// it does nothing.
void TF02::refreshBill(const QString& lineToSelect) {
    if (m_bill.isEmpty())
        return;
    BillView view;
    bool pending = false;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
            view = LoadBill(m_db, m_clock, m_bill, m_wholeAccount);
            // With no header an empty table is passed to the pending-slip check.
            pending = UserOrderSlipPending(m_db, m_state, view.header ? view.header->table : QString());
        }))
        return;
    // If the bill closed meanwhile, the selection is dropped and the list reloaded.
    if (!view.header || !view.header->isOpen()) {
        m_bill.clear();
        reloadOpenBills();
        return;
    }
    m_view = view;
    m_top->setSettleCaption(view.header->firstPrint);
    m_lines->showBill(view, m_wholeAccount);
    m_lines->setOrderSlipShown(pending);
    if (!lineToSelect.isEmpty())
        m_lines->selectLine(lineToSelect);
    // Only the account is passed on, so an entry in progress keeps its bill context.
    m_entry->setAccount(view.account);
}

// Empties the bill, view, marks, lines and order-slip flag. The entry region is told whether other
// bills are listed.
void TF02::clearSelection() {
    m_bill.clear();
    m_view = BillView();
    m_top->markBill(QString());
    m_top->setSettleCaption(false);
    m_lines->clear();
    m_lines->setOrderSlipShown(false);
    m_entry->setBill(std::nullopt, std::nullopt, m_top->billCount() > 0);
}

// With no bills the selection is cleared, with a beep if asked; otherwise the first listed bill is
// selected.
void TF02::selectFirstBill(bool beepWhenNone) {
    if (m_top->billCount() == 0) {
        if (beepWhenNone)
            m_prompter.beep(0);
        clearSelection();
        return;
    }
    selectBill(m_top->firstBill());
}

void TF02::setRegionsEnabled(bool enabled) {
    m_top->setEnabled(enabled);
    m_entry->setEnabled(enabled);
    m_lines->setEnabled(enabled);
}

// Re-enables the regions. With no bill chosen but bills listed, focus goes to the top list to
// choose one; otherwise to the entry field.
void TF02::backToEntry() {
    setRegionsEnabled(true);
    if (m_bill.isEmpty() && m_top->billCount() > 0) {
        m_top->list()->setFocus();
        return;
    }
    m_entry->focusEntry();
}

// True while any of the ten panels is open. globalKey, functionKey, settleAccount and tick hold
// back while it is.
bool TF02::anyPanelOpen() const {
    for (const KeyboardPanel* p : std::initializer_list<const KeyboardPanel*>{
             m_tableBox, m_newAccount, m_vipAccount, m_firstPrint, m_payment, m_cashReturn, m_miscellaneous,
             m_startupCash, m_billComment, m_linePrinter}) {
        if (p->isOpen())
            return true;
    }
    return false;
}

// --- Keys -----------------------------------------------------------------------------------------------

bool TF02::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are routed to globalKey; other events go to FullScreenForm.
    if (event->type() != QEvent::KeyPress)
        return FullScreenForm::eventFilter(watched, event);
    return globalKey(watched, static_cast<QKeyEvent*>(event));
}

bool TF02::globalKey(QObject* watched, QKeyEvent* key) {
    // While a panel is open it gets its keys unchanged.
    if (anyPanelOpen())
        return false;
    const int k = key->key();
    // F1 to F10 run their function unless Ctrl or Alt is held; Shift is let through.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F10 &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        functionKey(k);
        return true;
    }
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    // The entry region counts as entered from its code field, its item list, or either group list
    // found by object name.
    const bool inEntry = watched == m_entry->codeField() || watched == m_entry->itemList() ||
                         watched->objectName() == QLatin1String("MainGroupList") ||
                         watched->objectName() == QLatin1String("MenuGroupList");
    if (ctrl) {
        switch (k) {
        case Qt::Key_T:
            changeTable();
            return true;
        case Qt::Key_N:
            changeAlias();
            return true;
        case Qt::Key_P:
            changePax();
            return true;
        // Ctrl+Down moves to the bill lines and makes the first line current if none is.
        case Qt::Key_Down:
            if (m_lines->list()->topLevelItemCount() > 0) {
                m_lines->list()->setFocus();
                if (!m_lines->list()->currentItem())
                    m_lines->list()->setCurrentItem(m_lines->list()->topLevelItem(0));
            }
            return true;
        case Qt::Key_Up:
            m_top->list()->setFocus();
            return true;
        // Ctrl+A switches between name and speed-code search, Ctrl+M to groups. Both reset the
        // entry and act only inside the entry region, but are swallowed anywhere.
        case Qt::Key_A:
            if (inEntry) {
                m_entry->setSearchMode(m_entry->mode() == OrderEntryRegion::Mode::Name
                                           ? OrderEntryRegion::Mode::SpeedCode
                                           : OrderEntryRegion::Mode::Name);
                m_entry->resetEntry();
                m_entry->focusEntry();
            }
            return true;
        case Qt::Key_M:
            if (inEntry) {
                m_entry->setSearchMode(OrderEntryRegion::Mode::Groups);
                m_entry->resetEntry();
                m_entry->focusEntry();
            }
            return true;
        default:
            break;
        }
    }
    // Alt pressed alone in the code field toggles the set menu.
    if (k == Qt::Key_Alt && watched == m_entry->codeField()) {
        m_entry->toggleSetMenu();
        return true;
    }
    // In the top list Enter takes the current bill and goes to entry; Escape goes back without
    // choosing.
    if (watched == m_top->list()) {
        if (IsEnter(key)) {
            const QString number = m_top->currentBill();
            if (!number.isEmpty() && number != m_bill)
                selectBill(number);
            backToEntry();
            return true;
        }
        if (k == Qt::Key_Escape) {
            backToEntry();
            return true;
        }
        return false;
    }
    if (watched == m_lines->list()) {
        // Tab is swallowed in the lines list, so focus leaves it only by Escape or a shortcut.
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
            return true;
        // Enter shows the line buttons only when a line is current.
        if (IsEnter(key)) {
            if (m_lines->currentLine())
                m_lines->showLineButtons(true);
            return true;
        }
        if (k == Qt::Key_Escape) {
            m_lines->showLineButtons(false);
            backToEntry();
            return true;
        }
        // E, D and M act on the current line whatever the case typed.
        const QString text = key->text().toUpper();
        if (text == QLatin1String("E") || text == QLatin1String("D") || text == QLatin1String("M")) {
            lineAction(text.at(0));
            return true;
        }
    }
    return false;
}

// Rows are key, caption, button name, a needs-bill flag, an allowed-on-blocked-account flag and
// the action. F4, F6 and F9 need a bill; F1, F4 and F10 also work on a blocked account. The table
// is built once and shared.
const std::vector<TF02::FunctionKey>& TF02::functionKeys() {
    // A blocked customer account can still be settled and the screen closed.
    static const std::vector<FunctionKey> keys{
        {Qt::Key_F1, QStringLiteral("Table"), QStringLiteral("TableBut"), false, true,
         [](TF02& s) { s.openTableBox(); }},
        {Qt::Key_F2, QStringLiteral("New Account"), QStringLiteral("NewAccountBut"), false, false,
         [](TF02& s) { s.newAccount(); }},
        {Qt::Key_F3, QStringLiteral("VIP Account"), QStringLiteral("VipAccountBut"), false, false,
         [](TF02& s) { s.vipAccount(); }},
        {Qt::Key_F4, QStringLiteral("Settle Account"), QStringLiteral("SettleBut"), true, true,
         [](TF02& s) { s.settleAccount(); }},
        {Qt::Key_F5, QStringLiteral("Sales today"), QStringLiteral("SalesTodayBut"), false, false,
         [](TF02& s) { s.salesToday(); }},
        {Qt::Key_F6, QStringLiteral("Bill comment"), QStringLiteral("BillCommentBut"), true, false,
         [](TF02& s) { s.billComment(); }},
        {Qt::Key_F7, QStringLiteral("Cash drawer"), QStringLiteral("CashDrawerBut"), false, false,
         [](TF02& s) { s.cashDrawer(); }},
        {Qt::Key_F8, QStringLiteral("Calculator"), QStringLiteral("CalculatorBut"), false, false,
         [](TF02& s) { s.calculator(); }},
        {Qt::Key_F9, QStringLiteral("Order Slip"), QStringLiteral("OrderSlipBut"), true, false,
         [](TF02& s) { s.orderSlip(); }},
        {Qt::Key_F10, QStringLiteral("Close"), QStringLiteral("CloseBut"), false, true,
         [](TF02& s) { s.closeScreen(); }},
    };
    return keys;
}

void TF02::functionKey(int key) {
    if (anyPanelOpen())
        return;
    // Incentive figures are hidden before any function runs.
    m_lines->showIncentiveFigures(std::nullopt);
    const auto& keys = functionKeys();
    const auto row =
        std::find_if(keys.begin(), keys.end(), [key](const FunctionKey& f) { return f.key == key; });
    // A key missing from the table does nothing.
    if (row == keys.end())
        return;
    // Refused with a beep: F6 with no bill selected, or F2 on a blocked account.
    if ((row->needsBill && m_bill.isEmpty()) || (!row->onBlockedAccount && m_entry->accountBlocked())) {
        m_prompter.beep(0);
        return;
    }
    row->run(*this);
}

// --- Table box, new bills --------------------------------------------------------------------------------

void TF02::openTableBox() {
    // The regions stay disabled until the table box ends through tableBoxClosed, tableEntered or
    // tablePaxEntered.
    setRegionsEnabled(false);
    m_tableBox->openBox();
}

void TF02::tableBoxClosed(bool beepWhenNone) {
    m_tableBox->close();
    setRegionsEnabled(true);
    reloadOpenBills();
    // The list is reloaded, then the first bill selected, so bills opened elsewhere are seen.
    selectFirstBill(beepWhenNone);
    backToEntry();
}

void TF02::tableEntered(const QString& typed) {
    QString digits = typed;
    QChar letter;
    // A trailing letter is split off and lowercased: "12B" gives digits "12" and letter "b".
    if (!digits.isEmpty() && digits.back().isLetter()) {
        letter = digits.back().toLower();
        digits.chop(1);
    }
    const TableInput input = ParseTableInput(digits);
    // Input that yields no table is ignored and the box stays open.
    if (input.table.isEmpty())
        return;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [this] { m_openBills = LoadOpenBillList(m_db); }))
        return;
    m_top->showBills(m_openBills.bills);
    // The wanted label is the table from ParseTableInput plus the letter, if any.
    const QString wanted = letter.isNull() ? input.table : input.table + letter;
    QString found;
    QStringList atTable;
    // An exact label match wins, case-insensitively; if several match, the last one listed is
    // kept. atTable collects every bill at the same table whatever its letter.
    for (const OpenBillEntry& e : m_openBills.bills) {
        if (e.table.compare(wanted, Qt::CaseInsensitive) == 0)
            found = e.number;
        if (TableOfLabel(e.table) == input.table)
            atTable << e.number;
    }
    // When the table has accounts but none with that exact label, the waiter is told how to add
    // one and the first of them is taken.
    if (found.isEmpty() && !atTable.isEmpty()) {
        m_prompter.showMessage(
            QStringLiteral("To add another account to a table,  \rgoto [New Accounts] --> F2"),
            QStringLiteral("Multiple accounts"), Prompter::Icon::Information);
        found = atTable.front();
    }
    if (!found.isEmpty()) {
        m_tableBox->close();
        setRegionsEnabled(true);
        selectBill(found);
        backToEntry();
        return;
    }
    // No bill at the table: the box asks for pax to open a new one.
    m_tableBox->askPax(input.table);
}

void TF02::tablePaxEntered(const QString& table, const QString& pax) {
    // On any refusal the table box reopens so the waiter can try again.
    BillOpenResult opened;
    if (!RunGuarded(m_context.prompter, &m_context.gate,
                    [&] { opened = CreateQuickBill(m_db, m_state, m_prompter, m_clock, table, pax); }))
        return;
    if (opened.outcome != BillingOutcome::Done) {
        m_tableBox->openBox();
        return;
    }
    m_tableBox->close();
    setRegionsEnabled(true);
    reloadOpenBills(opened.billNumber);
    backToEntry();
    // The start-up cash check comes after the first quick bill only while it has not been
    // answered.
    if (!m_startupCashChecked)
        runStartupCashCheck();
}

void TF02::newAccount() {
    setRegionsEnabled(false);
    m_newAccount->openPanel();
    // openPanel may decline to open; the regions are then given back at once.
    if (!m_newAccount->isOpen())
        backToEntry();
}

void TF02::vipAccount() {
    if (!RunGuarded(m_context.prompter, &m_context.gate, [this] { m_openBills = LoadOpenBillList(m_db); }))
        return;
    // Nothing to allocate: the VIP button flashes the notice and no panel opens.
    if (m_openBills.accountsForAllocation.isEmpty()) {
        m_top->flashVipButton(QStringLiteral("No VIP Account"), NoVipFlashMilliseconds);
        return;
    }
    setRegionsEnabled(false);
    m_vipAccount->openPanel(m_openBills.accountsForAllocation);
}

void TF02::billOpened(const QString& bill) {
    setRegionsEnabled(true);
    reloadOpenBills(bill);
    backToEntry();
}

// --- Settlement -----------------------------------------------------------------------------------------

void TF02::settleAccount() {
    // Settling needs a selected bill with a header and at least one line; otherwise a beep.
    if (anyPanelOpen())
        return;
    if (m_bill.isEmpty() || !m_view.header || m_view.lineCount == 0) {
        m_prompter.beep(0);
        return;
    }
    // Pending slips are handled before settling.
    leaveOrderSlip();
    // An already first-printed bill goes straight to payment; otherwise the first-invoice panel
    // opens.
    if (m_view.header->firstPrint) {
        openPayment(m_bill, false);
        return;
    }
    setRegionsEnabled(false);
    // If the first-invoice panel cannot open the bill, the screen is restored and the list
    // reloaded.
    if (!m_firstPrint->openBill(m_bill, m_billRounding)) {
        setRegionsEnabled(true);
        reloadOpenBills();
        backToEntry();
    }
}

void TF02::openPayment(const QString& bill, bool afterDirectPayment) {
    setRegionsEnabled(false);
    // Refused unless openBill reports otherwise. BillChanged means the bill must be first-printed
    // again, so the first-invoice panel is tried.
    BillingOutcome outcome = BillingOutcome::Refused;
    if (m_payment->openBill(bill, afterDirectPayment, &outcome))
        return;
    if (outcome == BillingOutcome::BillChanged && m_firstPrint->openBill(bill, m_billRounding))
        return;
    setRegionsEnabled(true);
    reloadOpenBills();
    backToEntry();
}

void TF02::panelClosed(BillingOutcome outcome) {
    setRegionsEnabled(true);
    // A closed or changed bill needs the list reloaded; otherwise refreshing the current bill is
    // enough.
    if (outcome == BillingOutcome::BillClosed || outcome == BillingOutcome::BillChanged)
        reloadOpenBills();
    else
        refreshBill();
    backToEntry();
}

void TF02::settled(const SettlementResult& result, const QString& bill, bool afterDirectPayment) {
    // m_bill is cleared first, so the reload does not reselect the settled bill and leaves nothing
    // selected.
    m_bill.clear();
    reloadOpenBills();
    // The regions stay disabled until cash return finishes.
    m_cashReturn->openFor(result, bill, afterDirectPayment);
}

void TF02::cashReturnFinished() {
    setRegionsEnabled(true);
    // After the last bill is settled the table box opens; otherwise focus goes to the list to pick
    // the next bill.
    if (m_top->billCount() == 0) {
        openTableBox();
        return;
    }
    m_top->list()->setFocus();
}

void TF02::runStartupCashCheck() {
    Money amount;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] { amount = StartupCashToCheck(m_db); }))
        return;
    // A zero or negative amount skips the check, and it is not marked done. It runs again after
    // the next quick bill.
    if (amount <= Money())
        return;
    // The drawer is opened before the panel, so the cash can be counted while the amount is on
    // screen.
    m_devices.openCashDrawer();
    setRegionsEnabled(false);
    m_startupCash->openFor(amount);
}

void TF02::startupCashAnswered(bool accepted) {
    RunGuarded(m_context.prompter, &m_context.gate,
               [&] { RecordStartupCashAnswer(m_db, m_state, m_clock, m_startupCash->amount(), accepted); });
    // Marked done whether or not recording the answer succeeded, so the check is not asked again
    // on this screen.
    m_startupCashChecked = true;
    backToEntry();
}

// --- Booking --------------------------------------------------------------------------------------------

void TF02::booked(const LineResult& result, const QString& bill) {
    // A booking for a bill other than the one shown is ignored.
    if (bill != m_bill)
        return;
    // The refresh selects the line just booked before the entry is reset.
    refreshBill(result.lineNumber);
    m_entry->resetEntry();
    m_entry->focusEntry();
    // A miscellaneous booked line brings the inventory note.
    for (const BillLine& l : m_view.lines) {
        if (l.lineNumber == result.lineNumber && billingdetail::IsMiscellaneous(l.item)) {
            m_prompter.showMessage(MiscellaneousInventoryNote, QStringLiteral("  Miscellaneous"),
                                   Prompter::Icon::Information);
            break;
        }
    }
}

void TF02::billGone(BillingOutcome outcome) {
    // If the bill was closed, it is dropped and the list reloaded; otherwise it is only refreshed.
    if (outcome == BillingOutcome::BillClosed) {
        m_bill.clear();
        reloadOpenBills();
    } else {
        refreshBill();
    }
    m_entry->resetEntry();
    backToEntry();
}

void TF02::openMiscellaneous() {
    setRegionsEnabled(false);
    m_miscellaneous->openDialog();
}

// --- Side functions -------------------------------------------------------------------------------------

void TF02::cashDrawer() {
    // Slips are dealt with before the drawer question takes focus.
    leaveOrderSlip();
    const auto code =
        m_prompter.askText(QStringLiteral("Enter User Code"), QStringLiteral("Open Cash Drawer"), 6, true);
    // No code, or an empty one, opens nothing.
    if (!code || code->isEmpty()) {
        backToEntry();
        return;
    }
    // MayOpenCashDrawer decides from the code; a failed guarded check leaves the drawer shut.
    bool allowed = false;
    RunGuarded(m_context.prompter, &m_context.gate,
               [&] { allowed = MayOpenCashDrawer(m_db, m_state, m_clock, *code); });
    if (allowed)
        m_devices.openCashDrawer();
    backToEntry();
}

void TF02::orderSlip() {
    // Needs a loaded bill; nothing happens unless its table has a slip pending for this user.
    if (!m_view.header)
        return;
    const QString table = m_view.header->table;
    bool pending = false;
    if (!RunGuarded(m_context.prompter, &m_context.gate,
                    [&] { pending = UserOrderSlipPending(m_db, m_state, table); }) ||
        !pending)
        return;
    const LinePrinterSettings printers = LinePrinterSettings::read(WorkstationIni(m_state.dataFolder));
    // With line printers in use the slip lists are shown in the line-printer panel for the waiter
    // to send. Otherwise the slip is sent at once.
    if (printers.inUse()) {
        SlipLists lists;
        if (!RunGuarded(m_context.prompter, &m_context.gate, [&] {
                lists =
                    ReadSlipLists(m_db, SlipListing::OthersToBar, billingdetail::UserName(m_state), table);
            }))
            return;
        setRegionsEnabled(false);
        m_linePrinter->openFor(lists, printers.copyToInvoice);
        return;
    }
    pending = sendSlipNow(table, printers);
    m_lines->setOrderSlipShown(pending);
    backToEntry();
}

// Sends the slip of one table without the line-printer dialog (each line to its usual list, no remarks);
// true while it is still queued, so that it is kept and offered again.
bool TF02::sendSlipNow(const QString& table, const LinePrinterSettings& printers) {
    // Starts as pending, so a failed guarded send counts as still queued.
    bool pending = true;
    RunGuarded(m_context.prompter, &m_context.gate, [&] {
        PrintServices services{m_db, m_state, m_clock, m_prompter, m_context.printSink()};
        if (printers.inUse())
            SendLinePrinterSlips(
                services,
                ReadSlipLists(m_db, SlipListing::OthersToBar, billingdetail::UserName(m_state), table),
                printers.copyToInvoice, printers);
        else
            PrintOrderSlip(services, table);
        // Pending is read back from the database after sending, not taken from the print call.
        pending = UserOrderSlipPending(m_db, m_state, table);
    });
    // Each table is kept once in m_unprintedSlips.
    if (pending && !m_unprintedSlips.contains(table))
        m_unprintedSlips << table;
    return pending;
}

void TF02::sendLinePrinterSlips() {
    const LinePrinterSettings printers = LinePrinterSettings::read(WorkstationIni(m_state.dataFolder));
    // Starts as a printer failure, so a failed guarded call keeps the panel open for another try.
    PrintOutcome outcome = PrintOutcome::PrinterFailed;
    RunGuarded(m_context.prompter, &m_context.gate, [&] {
        PrintServices services{m_db, m_state, m_clock, m_prompter, m_context.printSink()};
        outcome =
            SendLinePrinterSlips(services, m_linePrinter->lists(), m_linePrinter->sendTotal(), printers);
    });
    if (outcome != PrintOutcome::Printed && outcome != PrintOutcome::NotWanted) {
        // The slip was not sent: its lines stay queued and the waiter may try again or go back; leaving
        // the bill offers it once more.
        const QString table = m_linePrinter->lists().table;
        if (!m_unprintedSlips.contains(table))
            m_unprintedSlips << table;
        m_linePrinter->sendFailed();
        return;
    }
    // A sent slip, or one not wanted, closes the panel and clears the slip flag on the lines.
    m_linePrinter->close();
    m_lines->setOrderSlipShown(false);
    backToEntry();
}

void TF02::leaveLinePrinters() {
    m_linePrinter->close();
    backToEntry();
}

// Lines the waiter chose not to send are dropped when the bill is left; a slip that failed to print is
// kept, and the waiter is asked to send it, so that an order never silently misses the kitchen.
void TF02::leaveOrderSlip() {
    QStringList kept;
    // Iterates a copy because sendSlipNow may add to m_unprintedSlips during the loop.
    const QStringList unprinted = m_unprintedSlips;
    for (const QString& table : unprinted) {
        bool pending = false;
        RunGuarded(m_context.prompter, &m_context.gate,
                   [&] { pending = UserOrderSlipPending(m_db, m_state, table); });
        // A table with nothing pending is dropped from the list without asking.
        if (!pending)
            continue;
        const BillingMessage::Text question = BillingMessage::OrderSlipNotPrinted(TableDisplayLabel(table));
        // Yes sends the slip at once; No, or a failed send, keeps the table for the next time a
        // bill is left.
        if (m_prompter.ask(question.text, question.caption, Prompter::Buttons::YesNo,
                           Prompter::Icon::Exclamation) == Prompter::Answer::Yes)
            pending = sendSlipNow(table, LinePrinterSettings::read(WorkstationIni(m_state.dataFolder)));
        if (pending)
            kept << table;
    }
    // Only tables still pending survive; CleanBarslip is told to keep their lines.
    m_unprintedSlips = kept;
    RunGuarded(m_context.prompter, &m_context.gate, [&] { CleanBarslip(m_db, m_state, kept); });
    m_lines->setOrderSlipShown(false);
}

void TF02::closeScreen() {
    // Outside user-ID mode F10 closes billing at once.
    if (!m_state.settings.userIdMode) {
        done(0);
        return;
    }
    askUserId(true);
    // The user-ID dialog may have closed the form; if it is still visible, a new user is at the
    // screen.
    if (isVisible()) {
        // The next user: the time-out, photo and name of this user, the incentive and lock buttons afresh.
        int idleTimeout = 0;
        RunGuarded(m_context.prompter, &m_context.gate,
                   [&] { idleTimeout = ReadUtility(m_db).billingTimer; });
        // The timeout is re-read and taken as it is here, which also undoes a screen lock.
        m_idleTimeout = idleTimeout;
        m_lines->lockScreen()->setText(QStringLiteral("Lock Screen"));
        m_lines->lockScreen()->setVisible(m_idleTimeout > 0);
        m_lines->showIncentiveFigures(std::nullopt);
        m_lastInput = m_clock.now();
        showUser();
        backToEntry();
    }
}

void TF02::changeTable() {
    if (m_bill.isEmpty() || !m_view.header)
        return;
    const auto typed =
        m_prompter.askText(QStringLiteral("New Table Number"), QStringLiteral("  Table"), 2, false);
    // Empty text, text that is not a number, or zero keeps the table.
    if (!typed || typed->trimmed().isEmpty() || typed->trimmed().toInt() == 0) {
        backToEntry();
        return;
    }
    BillOpenResult moved;
    // If the move closed the bill, nothing is selected after the reload; otherwise the same bill
    // stays selected.
    if (RunGuarded(m_context.prompter, &m_context.gate,
                   [&] { moved = MoveBillToTable(m_db, m_prompter, m_bill, *typed); }))
        reloadOpenBills(moved.outcome == BillingOutcome::BillClosed ? QString() : m_bill);
    backToEntry();
}

void TF02::changeAlias() {
    if (m_bill.isEmpty() || !m_view.header)
        return;
    const auto typed =
        m_prompter.askText(QStringLiteral("Customer Name"), QStringLiteral("  Customer Alias"), 12, false);
    // Any text returned, empty included, is passed to ChangeAlias; the list is reloaded only if
    // the guarded call succeeds.
    if (typed && RunGuarded(m_context.prompter, &m_context.gate,
                            [&] { ChangeAlias(m_db, m_prompter, m_bill, *typed); }))
        reloadOpenBills(m_bill);
    backToEntry();
}

void TF02::changePax() {
    if (m_bill.isEmpty() || !m_view.header)
        return;
    const auto typed = m_prompter.askText(QStringLiteral("Number of Pax"), QStringLiteral("  Pax"), 3, false);
    if (typed &&
        RunGuarded(m_context.prompter, &m_context.gate, [&] { ChangePax(m_db, m_prompter, m_bill, *typed); }))
        reloadOpenBills(m_bill);
    backToEntry();
}

// CloseEmptyBill decides whether the bill may close.
void TF02::closeAccount() {
    if (m_bill.isEmpty())
        return;
    BillingOutcome outcome = BillingOutcome::Refused;
    if (!RunGuarded(m_context.prompter, &m_context.gate,
                    [&] { outcome = CloseEmptyBill(m_db, m_state, m_prompter, m_clock, m_bill); }))
        return;
    // Once closed, the bill is dropped; with no bill left the table box opens.
    if (outcome == BillingOutcome::Done || outcome == BillingOutcome::BillClosed) {
        m_bill.clear();
        reloadOpenBills();
        if (m_top->billCount() == 0) {
            openTableBox();
            return;
        }
    }
    backToEntry();
}

void TF02::toggleWholeAccount() {
    if (m_bill.isEmpty())
        return;
    // Switches the lines between the bill and the whole account; selecting another bill turns it
    // off.
    m_wholeAccount = !m_wholeAccount;
    refreshBill();
    backToEntry();
}

// Only a customer bill prints a statement.
void TF02::printVipBill() {
    if (m_bill.isEmpty() || !m_view.header || !m_view.header->isCustomerBill())
        return;
    RunGuarded(m_context.prompter, &m_context.gate, [this] {
        PrintServices services{m_db, m_state, m_clock, m_prompter, m_context.printSink()};
        PrintCustomerStatement(services, m_bill);
    });
    backToEntry();
}

void TF02::lineAction(QChar action) {
    m_lines->showIncentiveFigures(std::nullopt);
    const auto line = m_lines->currentLine();
    if (!line) {
        m_prompter.showMessage(QStringLiteral("Please select an item from the bill!  "), QString(),
                               Prompter::Icon::Exclamation);
        return;
    }
    const bool customer = m_view.header && m_view.header->isCustomerBill();
    // Only today's lines may be changed. For an older line the view switches to the whole account
    // so the waiter sees its date.
    if (!IsTodaysLine(*line, m_clock)) {
        const auto m = BillingMessage::OnlyTodaysOrders(customer, line->orderDate);
        m_prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        m_wholeAccount = true;
        refreshBill();
        return;
    }
    if (action == QLatin1Char('D')) {
        DeleteRequest request;
        // Delete removes the whole quantity of the line.
        request.line = BillLineRef{line->billNumber, line->lineNumber,      line->item,
                                   line->price,      line->discountPercent, line->quantity};
        request.quantity = line->quantity;
        LineResult result;
        if (!RunGuarded(m_context.prompter, &m_context.gate,
                        [&] { result = DeleteItemFromBill(m_db, m_state, m_prompter, m_clock, request); }))
            return;
        // If deleting the last line closed the bill, it is dropped and nothing is selected after
        // the reload.
        if (result.outcome == BillingOutcome::BillClosed)
            m_bill.clear();
        reloadOpenBills();
        backToEntry();
        return;
    }
    // Editing hands the line to the entry region and hides the line buttons.
    if (action == QLatin1Char('E')) {
        m_lines->showLineButtons(false);
        m_entry->startEditing(*line);
        return;
    }
    // Miscellaneous lines cannot be transferred; a beep.
    if (billingdetail::IsMiscellaneous(line->item)) {
        m_prompter.beep(0);
        return;
    }
    transferLine(*line);
}

void TF02::transferLine(const BillLine& line) {
    if (!m_view.header)
        return;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [this] { m_openBills = LoadOpenBillList(m_db); }))
        return;
    // A transfer needs at least two open bills, counted after a fresh reload.
    if (m_openBills.bills.size() < 2) {
        const auto m = BillingMessage::OnlyOneAccount();
        m_prompter.showMessage(m.text, m.caption, Prompter::Icon::Information);
        backToEntry();
        return;
    }
    const QString from = m_view.header->table;
    const auto typed =
        m_prompter.askText(QStringLiteral("Transfer From Table ") + TableDisplayLabel(from) +
                               QStringLiteral("\n") + QString::number(line.quantity) + QStringLiteral(" x ") +
                               line.item + QStringLiteral("\n\nTransfer To Table"),
                           QStringLiteral("   Merge & Split"), 3, false);
    if (!typed || typed->trimmed().isEmpty()) {
        backToEntry();
        return;
    }
    // Digits with an optional letter, the digits padded to two.
    QString digits = typed->trimmed();
    QString letter;
    // "5A" gives digits "5" and letter "a"; ParseTableInput then gives the table.
    if (!digits.isEmpty() && digits.back().isLetter()) {
        letter = QString(digits.back().toLower());
        digits.chop(1);
    }
    const TableInput input = ParseTableInput(digits);
    const QString target = input.table + letter;
    QString toBill;
    for (const OpenBillEntry& e : m_openBills.bills) {
        // Empty input never matches, so the target bill stays empty and the transfer is refused as
        // having no target.
        if (!input.table.isEmpty() && e.table.compare(target, Qt::CaseInsensitive) == 0)
            toBill = e.number;
    }
    const auto refuse = [this](const BillingMessage::Text& m) {
        m_prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        backToEntry();
    };
    // Moving to the bill's own table is refused before the target check.
    if (target.compare(from, Qt::CaseInsensitive) == 0)
        return refuse(BillingMessage::TransferSameTable());
    if (toBill.isEmpty())
        return refuse(BillingMessage::TransferNoTarget());
    const auto quantity =
        m_prompter.askText(QStringLiteral("Quantity to transfer\nEnter [A] to transfer All items on bill"),
                           QStringLiteral("   Merge & Split"), 3, false);
    if (!quantity || quantity->trimmed().isEmpty()) {
        backToEntry();
        return;
    }
    const QString q = quantity->trimmed();
    LineResult result;
    bool ran = false;
    // "A" in either case moves every item of the bill.
    if (q.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) {
        ran = RunGuarded(m_context.prompter, &m_context.gate, [&] {
            result = TransferAllItems(m_db, m_state, m_prompter, m_clock, m_bill, toBill);
        });
    } else {
        bool ok = false;
        const int n = q.toInt(&ok);
        // The count must be a positive whole number no larger than the line's quantity. With 3 on
        // the line, "4" is refused with the limit 3.
        if (!ok || n <= 0) {
            return refuse(BillingMessage::InvalidInput());
        }
        if (n > line.quantity)
            return refuse(BillingMessage::TransferLimit(line.quantity));
        TransferRequest request;
        request.fromBill = m_bill;
        request.toBill = toBill;
        request.item = line.item;
        request.discountPercent = line.discountPercent;
        request.price = line.price;
        request.quantity = n;
        ran = RunGuarded(m_context.prompter, &m_context.gate,
                         [&] { result = HandleBillB(m_db, m_state, m_prompter, m_clock, request); });
    }
    if (!ran)
        return;
    // A done transfer reloads with the target bill selected. A closed or changed bill just
    // reloads, and any other outcome changes nothing.
    if (result.outcome == BillingOutcome::Done)
        reloadOpenBills(toBill);
    else if (result.outcome == BillingOutcome::BillClosed || result.outcome == BillingOutcome::BillChanged)
        reloadOpenBills();
    backToEntry();
}

void TF02::billComment() {
    if (m_bill.isEmpty())
        return;
    BillCommentView view;
    if (!RunGuarded(m_context.prompter, &m_context.gate, [&] { view = LoadBillComment(m_db, m_bill); }))
        return;
    // The regions stay disabled until the comment panel saves or is cancelled.
    setRegionsEnabled(false);
    m_billComment->openFor(m_bill, view);
}

void TF02::commentSaved(const QString& bill, const QString& comment) {
    BillingOutcome outcome = BillingOutcome::Refused;
    if (!RunGuarded(m_context.prompter, &m_context.gate,
                    [&] { outcome = SetBillComment(m_db, m_prompter, bill, comment); }))
        return;
    // A refused comment keeps the panel open with focus in its field.
    if (outcome == BillingOutcome::Refused) {
        m_billComment->commentField()->setFocus();
        return;
    }
    m_billComment->close();
    // A bill closed meanwhile is dropped from the list; otherwise the list is kept.
    if (outcome == BillingOutcome::BillClosed)
        reloadOpenBills();
    backToEntry();
}

// Both side dialogs are modal; focus returns to entry afterwards.
void TF02::salesToday() {
    TF02A::ask(this, m_db, m_state, m_prompter, m_clock);
    backToEntry();
}

void TF02::calculator() {
    TFTSCalc::ask(this);
    backToEntry();
}

void TF02::lockScreen() {
    // A timeout of 0 stops the idle return. closeScreen restores it and the button text for the
    // next user.
    m_idleTimeout = 0;
    m_lines->lockScreen()->setText(QStringLiteral("Screen locked"));
    backToEntry();
}

void TF02::tick() {
    const QDateTime now = m_clock.now();
    // The ticker is stopped while the modal notice is up and input time is reset after it. The
    // next idle period starts from when the notice closes.
    if (m_endOfDay.due(now)) {
        m_ticker->stop();
        TEOD::ask(this, m_clock, QPoint(TEOD::Left, m_entry->geometry().bottom() + 1 + TEOD::GapBelowEntry));
        m_lastInput = m_clock.now();
        m_ticker->start();
        return;
    }
    // The idle return needs a timeout, no panel open and the regions enabled. With a timeout of
    // 60000, it comes once more than 60 seconds have passed since the last input.
    if (m_idleTimeout > 0 && !anyPanelOpen() && m_entry->isEnabled() &&
        m_lastInput.msecsTo(now) > m_idleTimeout)
        idleReturn();
}

void TF02::idleReturn() {
    // The ticker is stopped so no tick arrives while the user-ID dialog is up.
    m_ticker->stop();
    m_entry->resetEntry();
    m_lines->showIncentiveFigures(std::nullopt);
    m_lines->showLineButtons(false);
    closeScreen();
    m_lastInput = m_clock.now();
    // If closeScreen ended billing, the ticker stays stopped.
    if (isVisible())
        m_ticker->start();
}

} // namespace vantorel
