/*
 * The touch billing screen. Its start panel opens new, VIP or pending bills. Its accounts panel
 * lists open bills and the selected bill's lines. The order flow, payment flow, merge panel and
 * change-table panel take turns over the same area. The actions() table creates every button and
 * dispatches through run(), which checks the input gate and the "needs a bill" guard. m_bill,
 * m_view, m_table and m_openBills hold the selection; reloadOpenBills() and selectBill() keep them
 * in step, and refreshBill() updates the buttons. Two one-second timers drive the clock label and
 * the idle return to the start panel.
 */
#include "screens/billing_touch/TFBillingB.h"

#include "access/UserLookup.h"
#include "billing/BillStore.h"
#include "billing/BillLines.h"
#include "billing/BillingClose.h"
#include "billing/DailyFigures.h"
#include "billing/Incentive.h"
#include "billing/Settlement.h"
#include "billing/TouchBillChanges.h"
#include "billing/TouchOrderSlips.h"
#include "billing/TouchTables.h"
#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "data/TextHelpers.h"
#include "data/WorkstationIni.h"
#include "print/OrderSlips.h"
#include "print/PrintServices.h"
#include "screens/billing_keyboard/UserPhoto.h"
#include "screens/billing_touch/TFBlockedVIP.h"
#include "screens/billing_touch/TFCarriedCash.h"
#include "screens/billing_touch/TFEditAccount.h"
#include "screens/billing_touch/TFTabOcc.h"
#include "screens/billing_touch/TFTabOcc2.h"
#include "screens/billing_touch/TFVIPaccount.h"
#include "screens/billing_touch/TSLinePrinters.h"
#include "screens/billing_touch/TTSBoss.h"
#include "screens/billing_touch/TouchAccountPanel.h"
#include "screens/billing_touch/TouchChangeTablePanel.h"
#include "screens/billing_touch/TouchMergePanel.h"
#include "screens/billing_touch/TouchOrderFlow.h"
#include "screens/billing_touch/TouchPaymentFlow.h"
#include "ui/GradientPanel.h"
#include "ui/InputWatch.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"
#include "ui/TFEditAccountNum.h"
#include "ui/TFKeyboard.h"
#include "ui/TFModNumScr2.h"
#include "ui/TFTSCalc.h"
#include "ui/TFTableNum.h"
#include "ui/TouchButton.h"
#include "ui/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace vantorel {

namespace {

// The panels fill the height between the title bar and the bottom bar, which sits directly above
// the marquee.
constexpr int PanelTop = FullScreenForm::TitleBarHeight;
constexpr int BottomHeight = 54;
constexpr int BottomTop = FullScreenForm::MarqueeTop - BottomHeight;
constexpr int PanelHeight = BottomTop - PanelTop;

const QString InvalidUserId = QStringLiteral("That is not a vaild User ID.\r\rPlease try again");
// refreshBill() uses these two colors on the settle button to show whether the first print is
// still due.
const QColor SettleColor(255, 81, 81); // the first print is still due
const QColor PaymentColor(204, 0, 0);  // first-printed: payment

// A bold, word-wrapped label in the design font, placed at design coordinates.
QLabel* makeText(QWidget* parent, const QString& name, const QString& text, const QRect& at, int size) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setFont(FullScreenForm::designFont(size, true));
    l->setGeometry(at);
    return l;
}

} // namespace

// One row per button: object name, caption, the panel it sits on, its place, whether it needs a
// selected bill, and its handler.
const std::vector<TFBillingB::Action>& TFBillingB::actions() {
    using A = Action;
    // The table is static, so each row lives as long as the program; the buttons' click lambdas
    // keep references to rows.
    static const std::vector<Action> table = {
        {"NewAccount", "New Account", A::Start, QRect(60, 60, 260, 80), false, &TFBillingB::newAccount},
        {"VIPAccount", "VIP Account", A::Start, QRect(60, 160, 260, 80), false, &TFBillingB::vipAccount},
        {"PendingAccounts", "Pending Accounts", A::Start, QRect(60, 260, 260, 80), false,
         &TFBillingB::pendingAccounts},
        {"Exit", "Exit", A::Start, QRect(60, 380, 260, 70), false, &TFBillingB::exitScreen},
        {"TableBut", "Table", A::Accounts, QRect(610, 70, 90, 60), false, &TFBillingB::tableButton},
        {"ListUp", "Up", A::Accounts, QRect(704, 70, 86, 60), false, &TFBillingB::lineUp},
        {"ListDown", "Down", A::Accounts, QRect(704, 134, 86, 60), false, &TFBillingB::lineDown},
        {"TotalBut", "Total", A::Accounts, QRect(610, 134, 90, 60), true, &TFBillingB::totalToday},
        {"AddOrder", "Add Order", A::Accounts, QRect(610, 254, 180, 52), true, &TFBillingB::addOrder},
        {"EditAccount", "Edit Account", A::Accounts, QRect(610, 310, 180, 52), true,
         &TFBillingB::editAccount},
        {"SettleAccount", "Settle Account", A::Accounts, QRect(610, 366, 180, 52), true,
         &TFBillingB::settleAccount},
        {"OrderSlip", "Print Order Slip", A::Accounts, QRect(180, 436, 146, 48), true,
         &TFBillingB::printOrderSlip},
        {"TN", "T/N", A::Accounts, QRect(610, 422, 88, 52), true, &TFBillingB::tableAndNickname},
        {"Done", "Done", A::Accounts, QRect(702, 422, 88, 52), false, &TFBillingB::doneButton},
        {"PrintVIPBill", "Print VIP Bill", A::Accounts, QRect(610, 198, 180, 52), true,
         &TFBillingB::printVipBill},
        {"CloseBut", "Close", A::Accounts, QRect(610, 198, 88, 52), true, &TFBillingB::closeAccount},
        {"EmptyAccount", "Empty Account", A::Accounts, QRect(702, 198, 88, 52), true,
         &TFBillingB::emptyAccount},
        {"Backbutton", "Back to Accounts", A::Bottom, QRect(176, 3, 116, 48), false,
         &TFBillingB::backToAccounts},
        {"BossBut", "Today's Sales", A::Bottom, QRect(296, 3, 116, 48), false, &TFBillingB::todaysSales},
        {"BossBut2", "Today's Sales", A::Bottom, QRect(296, 3, 116, 48), false, &TFBillingB::todaysSales},
        {"CashDrawer", "Cash Drawer", A::Bottom, QRect(416, 3, 116, 48), false, &TFBillingB::cashDrawer},
        {"Calculator", "Calculator", A::Bottom, QRect(536, 3, 104, 48), false, &TFBillingB::calculator},
        {"Incentive", "Incentive", A::Bottom, QRect(644, 3, 74, 48), false, &TFBillingB::incentive},
        {"LockScreen", "Lock\nScreen", A::Bottom, QRect(722, 3, 74, 48), false, &TFBillingB::lockScreen},
    };
    return table;
}

TFBillingB::TFBillingB(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                       QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_gate(this, canvas()) {
    setObjectName(QStringLiteral("TFBillingB"));
    setTitle(QStringLiteral("Billing"));
    setBackgroundColors(QColor(242, 247, 255), QColor(176, 205, 253));
    buildControls();
    // What the screen reads once when it opens.
    RunGuarded(m_prompter, [this] {
        // If any of these reads fails, the controls keep their built state: printer note hidden,
        // idle timeout unchanged and the VIP button enabled.
        SetPrintBillOnOpenBills(m_db);
        const UtilityRecord utility = ReadUtility(m_db);
        m_printerNote->setVisible(utility.printInvoice);
        m_idleTimeout = utility.billingTimer;
        // VIP Account is only usable when at least one customer account exists.
        button(QStringLiteral("VIPAccount"))->setEnabled(!CustomerAccountNames(m_db).isEmpty());
        // While no bill exists for the business day, checkCarriedCash() asks for the start-up
        // cash.
        m_billsToday = BillsOfBusinessDayExist(m_db, m_clock);
    });
}

TFBillingB::~TFBillingB() = default;

void TFBillingB::buildControls() {
    QWidget* c = canvas();
    m_startPanel = new GradientPanel(c);
    m_startPanel->setObjectName(QStringLiteral("PanStart"));
    m_startPanel->setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    m_startPanel->setGeometry(0, PanelTop, DesignWidth, PanelHeight);
    makeText(m_startPanel, QStringLiteral("NewAccountText"), QStringLiteral("Open a new bill"),
             QRect(340, 60, 300, 80), 16);
    makeText(m_startPanel, QStringLiteral("VIPAccountText"),
             QStringLiteral("Allocate a table to a customer with stacked bill"), QRect(340, 160, 300, 80),
             16);
    makeText(m_startPanel, QStringLiteral("PendingAccountsText"),
             QStringLiteral("Add orders to open bills, arrange items or settle bills"),
             QRect(340, 260, 300, 80), 16);
    m_printerNote = makeText(m_startPanel, QStringLiteral("PrinterNote"),
                             QStringLiteral("Please make certain that the printer is switched on..."),
                             QRect(340, 380, 300, 70), 14);
    m_printerNote->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    m_printerNote->hide();
    m_waiterPhoto = new QLabel(m_startPanel);
    m_waiterPhoto->setObjectName(QStringLiteral("WaiterPhoto"));
    m_waiterPhoto->setGeometry(700, 20, 50, 70);
    m_waiterPhoto->setScaledContents(true);
    m_waiterPhoto->hide();
    m_waiterName =
        makeText(m_startPanel, QStringLiteral("WaiterName"), QString(), QRect(660, 92, 130, 24), 13);
    m_waiterName->setAlignment(Qt::AlignCenter);

    m_accountPanel = new TouchAccountPanel(c);
    m_accountPanel->setGeometry(0, PanelTop, DesignWidth, PanelHeight);
    connect(m_accountPanel, &TouchAccountPanel::billChosen, this, &TFBillingB::chooseBill);

    m_orders = new TouchOrderFlow(this, c, QRect(0, PanelTop, DesignWidth, PanelHeight), m_db, m_state,
                                  m_prompter, m_clock, m_gate);
    connect(m_orders, &TouchOrderFlow::panelShown, this,
            [this](TouchOrderFlow::Panel p) { orderPanelShown(int(p)); });
    connect(m_orders, &TouchOrderFlow::finished, this, &TFBillingB::ordersFinished);

    m_payment = new TouchPaymentFlow(this, c, QRect(0, PanelTop, DesignWidth, PanelHeight), m_db, m_state,
                                     m_prompter, m_clock, m_gate);
    // The payment flow takes the whole area, so every panel and every bottom-bar button is hidden
    // while it shows.
    connect(m_payment, &TouchPaymentFlow::shown, this, [this] {
        m_panel = Panel::Payment;
        m_startPanel->hide();
        m_accountPanel->hide();
        m_orders->hideAll();
        for (const Action& a : actions()) {
            if (a.where == Action::Bottom)
                button(a.name)->setVisible(false);
        }
    });
    connect(m_payment, &TouchPaymentFlow::finished, this, &TFBillingB::paymentFinished);

    m_bottom = new GradientPanel(c);
    m_bottom->setObjectName(QStringLiteral("PanBottom"));
    m_bottom->setColors(SchemeColor(2), SchemeColor(3));
    m_bottom->setGeometry(0, BottomTop, DesignWidth, BottomHeight);
    m_clockLabel = makeText(m_bottom, QStringLiteral("Clock"), QString(), QRect(8, 3, 164, 48), 13);
    m_clockLabel->setStyleSheet(QStringLiteral("color: white;"));

    for (const Action& a : actions()) {
        // Each button is parented to the panel named in its row, so it shows and hides with that
        // panel.
        QWidget* parent = a.where == Action::Start      ? static_cast<QWidget*>(m_startPanel)
                          : a.where == Action::Accounts ? static_cast<QWidget*>(m_accountPanel)
                                                        : m_bottom;
        auto* b = new TouchButton(parent);
        b->setObjectName(a.name);
        b->setText(a.caption);
        b->setColors(QColor(255, 255, 255), QColor(190, 214, 250));
        b->setFont(designFont(a.where == Action::Start ? 24 : a.where == Action::Bottom ? 13 : 15, true));
        b->setGeometry(a.at);
        // Capturing the row by reference works only because actions() returns a static table.
        connect(b, &GradientPanel::clicked, this, [this, &a] { run(a); });
    }
    // Over the foot of the line list: it shows only while an order waits to be sent.
    TouchButton* slip = button(QStringLiteral("OrderSlip"));
    slip->setFont(designFont(13, true));
    slip->setColors(QColor(255, 250, 200), QColor(255, 214, 90));
    // Raised over the line list of the accounts panel and hidden until ordersFinished() or
    // printOrderSlip() finds a slip pending.
    slip->raise();
    slip->hide();
    m_merge = new TouchMergePanel(this, c, m_db, m_state, m_prompter, m_clock, m_gate);
    m_merge->setGeometry(0, PanelTop, DesignWidth, PanelHeight);
    connect(m_merge, &TouchMergePanel::finished, this, &TFBillingB::mergeFinished);
    m_changeTable = new TouchChangeTablePanel(this, c, m_db, m_state, m_prompter, m_clock, m_gate);
    m_changeTable->setGeometry(0, PanelTop, DesignWidth, PanelHeight);
    // Changing the table ends like a merge: back to the accounts panel with the resulting bill
    // selected.
    connect(m_changeTable, &TouchChangeTablePanel::finished, this, &TFBillingB::mergeFinished);

    m_incentiveView = makeText(c, QStringLiteral("IncentiveView"), QString(),
                               QRect(DesignWidth - 270, BottomTop - 132, 262, 128), 13);
    m_incentiveView->setStyleSheet(
        QStringLiteral("background: rgb(255, 255, 225); border: 1px solid rgb(0, 64, 128); padding: 4px;"));
    m_incentiveView->hide();
    m_closing = makeText(c, QStringLiteral("Closing"), QStringLiteral("Closing\n\nVantorel Billing"),
                         QRect(200, 200, 400, 160), 24);
    m_closing->setAlignment(Qt::AlignCenter);
    m_closing->setStyleSheet(QStringLiteral("background: white; border: 2px solid rgb(0, 64, 128);"));
    m_closing->hide();

    m_lastInput = m_clock.now();
    // Any input restarts the idle clock and re-arms the idle return that idleTick() performs once
    // per idle period.
    new InputWatch(this, [this] {
        m_lastInput = m_clock.now();
        m_idleReturned = false;
    });
    m_idleTimer = new QTimer(this);
    connect(m_idleTimer, &QTimer::timeout, this, &TFBillingB::idleTick);
    m_idleTimer->start(1000);

    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, &TFBillingB::refreshClockLabel);
    m_clockTimer->start(1000);
    refreshClockLabel();
    // Called last, because showPanel() touches the order, payment, merge and change-table panels
    // made above.
    showPanel(Panel::Start);
}

TouchButton* TFBillingB::button(const QString& name) const {
    return control<TouchButton>(name);
}

QTreeWidget* TFBillingB::openBillList() const {
    return m_accountPanel->bills();
}

QTreeWidget* TFBillingB::billDetails() const {
    return m_accountPanel->lines();
}

void TFBillingB::refreshClockLabel() {
    m_clockLabel->setText(m_clock.now().toString(QStringLiteral("dddd, dd MMMM\nhh:mm:ss")));
}

void TFBillingB::run(const Action& action) {
    // While the gate is closed a database call is running, so button presses are dropped.
    if (m_gate.isClosed())
        return;
    if (action.needsBill && m_bill.isEmpty()) {
        // Buttons that need a bill only beep when no bill is selected.
        BeepKind(0);
        return;
    }
    (this->*action.handler)();
}

void TFBillingB::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    // The activation runs once. It is queued with a zero delay, so it starts after the show event
    // has returned.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &TFBillingB::formActivate);
    }
}

void TFBillingB::formActivate() {
    int missingGroups = 0;
    if (!RunGuarded(m_prompter, &m_gate, [this, &missingGroups] {
            missingGroups = ItemsWithoutGroup(m_db);
            RegisterPaidBills(m_db, m_state, m_clock);
        }))
        return;
    // Items without a group end the program after the message instead of opening the screen.
    if (missingGroups > 0) {
        m_prompter.showMessage(TouchTableMessage::MissingGroups, TouchTableMessage::MissingGroupsCaption,
                               Prompter::Icon::Exclamation);
        done(EndProgram);
        return;
    }
    if (m_state.settings.userIdMode)
        showWaiter();
    // Any order slip left from before is cleared before the start panel shows.
    cleanBarSlip();
    showPanel(Panel::Start);
    reloadOpenBills();
}

// Showing a panel always hides the order and payment flows and the incentive view first; only the
// start and accounts panels keep the bottom bar.
void TFBillingB::showPanel(Panel panel) {
    m_panel = panel;
    m_orders->hideAll();
    m_payment->hideAll();
    m_startPanel->setVisible(panel == Panel::Start);
    m_accountPanel->setVisible(panel == Panel::Accounts);
    m_merge->setVisible(panel == Panel::Merge);
    m_changeTable->setVisible(panel == Panel::ChangeTable);
    m_incentiveView->hide();
    // The credit label and everything else on the accounts panel hide with it.
    showBottomButtons(panel == Panel::Accounts || panel == Panel::Start);
    // Pending Accounts is only enabled when there is an open bill to go to.
    if (panel == Panel::Start)
        button(QStringLiteral("PendingAccounts"))->setEnabled(!m_openBills.bills.empty());
}

void TFBillingB::showBottomButtons(bool shown) {
    const bool accounts = m_panel == Panel::Accounts;
    const bool start = m_panel == Panel::Start;
    // The back button is always hidden here; only orderPanelShown() shows it.
    button(QStringLiteral("Backbutton"))->setVisible(false);
    // The two Today's Sales buttons share one place: one shows on the accounts panel, the other on
    // the start panel.
    button(QStringLiteral("BossBut"))->setVisible(shown && accounts);
    button(QStringLiteral("BossBut2"))->setVisible(shown && start);
    button(QStringLiteral("CashDrawer"))->setVisible(shown);
    button(QStringLiteral("Calculator"))->setVisible(shown);
    const bool waiter = shown && m_state.settings.userIdMode;
    // Incentive and Lock Screen show only in user-ID mode. Lock Screen also needs an idle timeout,
    // since it only switches the idle return off.
    button(QStringLiteral("Incentive"))->setVisible(waiter && m_state.settings.incentivesInUse);
    button(QStringLiteral("LockScreen"))->setVisible(waiter && m_idleTimeout > 0);
}

void TFBillingB::orderPanelShown(int panel) {
    // The int from TouchOrderFlow::panelShown is used as an index, so this array must follow the
    // order of TouchOrderFlow::Panel's values.
    static constexpr Panel shown[] = {Panel::MenuSelect, Panel::ItemNum, Panel::Misc, Panel::Append};
    m_panel = shown[panel];
    m_startPanel->hide();
    m_accountPanel->hide();
    m_incentiveView->hide();
    for (const Action& a : actions()) {
        if (a.where == Action::Bottom)
            button(a.name)->setVisible(a.name == QLatin1String("Backbutton"));
    }
}

void TFBillingB::ordersFinished(const QString& bill, bool slipOffered) {
    showPanel(Panel::Accounts);
    // An empty bill from the order flow means "keep the current selection".
    reloadOpenBills(bill.isEmpty() ? m_bill : bill);
    if (!bill.isEmpty())
        selectBill(bill);
    bool pending = false;
    // The order-slip button shows only when the flow offered a slip and this user still has one
    // pending.
    if (slipOffered)
        RunGuarded(m_prompter, &m_gate, [&] { pending = UserOrderSlipPending(m_db, m_state); });
    button(QStringLiteral("OrderSlip"))->setVisible(pending);
}

void TFBillingB::paymentFinished(const QString& bill, bool settled) {
    showPanel(Panel::Accounts);
    // An unsettled payment returns to the same bill.
    if (!settled) {
        reloadOpenBills(bill);
        return;
    }
    // After a settlement the selection and whole-bill toggle are reset, and the first remaining
    // open bill, if any, is selected.
    m_bill.clear();
    m_table = QStringLiteral("00");
    m_wholeBill = false;
    button(QStringLiteral("TotalBut"))->setText(QStringLiteral("Total"));
    reloadOpenBills();
    if (!m_openBills.bills.empty()) {
        selectBill(m_openBills.bills.front().number);
        return;
    }
    // With no bill left to select, the settle button is reset here because refreshBill() does not
    // run.
    TouchButton* settle = button(QStringLiteral("SettleAccount"));
    settle->setText(QStringLiteral("Settle Account"));
    settle->setTextColor(SettleColor);
}

void TFBillingB::setPrintSink(PrintSink& sink) {
    m_sink = &sink;
    // The payment flow prints receipts, so it must get the same sink.
    m_payment->setPrintSink(sink);
}

// The slip button is hidden before the stored slip is cleaned, so it never offers a slip that no
// longer exists.
void TFBillingB::cleanBarSlip() {
    button(QStringLiteral("OrderSlip"))->hide();
    RunGuarded(m_prompter, &m_gate, [this] { CleanBarslip(m_db, m_state); });
}

void TFBillingB::chooseBill(const QString& number) {
    cleanBarSlip();
    selectBill(number);
}

// --- Waiter ---------------------------------------------------------------------------------------------

bool TFBillingB::userIdPrompt() {
    if (!m_state.settings.userIdMode)
        return true;
    int timeout = 0;
    // The idle timeout is read again at each prompt, which undoes a lockScreen() from the previous
    // user.
    if (!RunGuarded(m_prompter, &m_gate, [&] { timeout = ReadUtility(m_db).billingTimer; }))
        return false;
    m_idleTimeout = timeout;
    for (;;) {
        const auto typed = TFModNumScr2::ask(this, QStringLiteral("User ID"));
        // Cancelling the prompt returns false, and each caller then stays where it is or returns
        // to the start panel.
        if (!typed)
            return false;
        std::optional<UserRecord> user;
        // Only four-character entries are looked up. Any other length, or an ID that is not found,
        // shows the invalid-ID message and prompts again; "123" never reaches the database.
        if (typed->size() == 4 &&
            !RunGuarded(m_prompter, &m_gate, [&] { user = FindUserById(m_db, *typed); }))
            return false;
        if (!user) {
            m_prompter.showMessage(InvalidUserId, QStringLiteral("User ID"), Prompter::Icon::Exclamation);
            continue;
        }
        m_state.currentUserId = *typed;
        m_state.currentUserName = CapitalizeName(user->name);
        showWaiter();
        // The bottom bar is shown again because Incentive and Lock Screen depend on the user mode
        // and the timeout just read.
        showBottomButtons(true);
        return true;
    }
}

void TFBillingB::showWaiter() {
    m_waiterName->setText(CapitalizeName(m_state.currentUserName));
    const QString photo = FindUserPhoto(m_state.dataFolder, m_state.currentUserName);
    QPixmap picture;
    if (!photo.isEmpty())
        picture.load(photo);
    m_waiterPhoto->setPixmap(picture);
    // The photo label hides when no file was found or the file would not load.
    m_waiterPhoto->setVisible(!picture.isNull());
}

// --- Opening bills --------------------------------------------------------------------------------------

TFBillingB::TableAnswer TFBillingB::getTableNum(bool seatingAccount, QString& table, QString& alias) {
    alias.clear();
    std::optional<QString> typed;
    for (;;) {
        typed = TFTableNum::ask(this, 2, QStringLiteral("Table Number ?"));
        if (!typed)
            return TableAnswer::Cancelled;
        // An empty entry beeps and asks again rather than cancelling.
        if (!typed->isEmpty())
            break;
        BeepKind(0);
    }
    table = TouchTableNumber(*typed);
    // An entry that TouchTableNumber cannot turn into a table is treated as "choose another".
    if (table.isEmpty())
        return TableAnswer::AnotherTable;
    bool occupied = false;
    QString preview;
    // The list is reloaded first so the occupancy check and the screen agree.
    reloadOpenBills(m_bill);
    if (!RunGuarded(m_prompter, &m_gate, [&] {
            occupied = TableOccupied(m_db, table);
            if (occupied)
                preview = TouchPlaceOnTable(OpenTableLabels(m_db), table).label;
        }))
        return TableAnswer::Cancelled;
    if (!occupied)
        return TableAnswer::Ready;
    BeepKind(0);
    if (TFTabOcc::ask(this, table) == TFTabOcc::Choice::AnotherTable)
        return TableAnswer::AnotherTable;
    if (preview.isEmpty()) {
        // Refused before anything is written; the user picks another table.
        m_prompter.showMessage(TouchTableMessage::NoFreeLetter(table), TouchTableMessage::NoFreeLetterCaption,
                               Prompter::Icon::Exclamation);
        return TableAnswer::AnotherTable;
    }
    // Seating a VIP account, or declining the TFTabOcc2 question, opens the bill without asking
    // for a nickname.
    if (seatingAccount || !TFTabOcc2::ask(this, preview))
        return TableAnswer::Ready;
    for (;;) {
        const QString name = TFKeyboard::ask(this, QStringLiteral("Nickname"), 12).trimmed();
        bool unique = true;
        // A blank nickname counts as unique and opens the bill with no alias; a taken name shows a
        // message and asks again.
        if (!name.isEmpty() && !RunGuarded(m_prompter, &m_gate, [&] { unique = UniqueAlias(m_db, name); }))
            return TableAnswer::Cancelled;
        if (unique) {
            alias = name;
            return TableAnswer::Ready;
        }
        m_prompter.showMessage(TouchTableMessage::NameTaken, TouchTableMessage::NameTakenCaption,
                               Prompter::Icon::Exclamation);
    }
}

std::optional<QString> TFBillingB::askPax(const QString& title) {
    // "1" is proposed; cancelling or clearing the field gives no pax.
    const auto pax = TFTableNum::ask(this, 3, title, QStringLiteral("1"));
    if (!pax || pax->isEmpty())
        return std::nullopt;
    return pax;
}

void TFBillingB::openBill(const QString& table, const QString& pax, const QString& alias,
                          const QString& account) {
    BillOpenResult opened;
    // A database failure and an outcome other than Done are handled alike: the list is reloaded
    // and the start panel returns.
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] {
                        opened = OpenTouchBill(m_db, m_state, m_prompter, m_clock,
                                               TouchBillRequest{table, pax, alias, account});
                    }) ||
        opened.outcome != BillingOutcome::Done) {
        reloadOpenBills();
        showPanel(Panel::Start);
        return;
    }
    // m_table takes the bill's label, which may carry a letter when the table is shared.
    m_table = opened.tableLabel;
    showPanel(Panel::Accounts);
    reloadOpenBills(opened.billNumber);
}

void TFBillingB::newAccount() {
    cleanBarSlip();
    m_account.clear();
    if (!userIdPrompt())
        return;
    QString table, alias;
    // Looping on AnotherTable asks again until the user gets a usable table or cancels.
    for (;;) {
        const TableAnswer answer = getTableNum(false, table, alias);
        if (answer == TableAnswer::Cancelled) {
            showPanel(Panel::Start);
            return;
        }
        if (answer == TableAnswer::Ready)
            break;
    }
    const auto pax = askPax(QStringLiteral("PAX Number"));
    if (!pax) {
        showPanel(Panel::Start);
        return;
    }
    openBill(table, *pax, alias, QString());
    // The carried-cash check runs only if openBill() succeeded, which is when it switched to the
    // accounts panel.
    if (m_panel == Panel::Accounts)
        checkCarriedCash();
}

void TFBillingB::vipAccount() {
    cleanBarSlip();
    m_account.clear();
    if (!userIdPrompt())
        return;
    QStringList accounts;
    if (!RunGuarded(m_prompter, &m_gate, [&] { accounts = CustomerAccountNames(m_db); }))
        return;
    const auto chosen = TFVIPaccount::ask(this, accounts);
    if (!chosen) {
        showPanel(Panel::Start);
        return;
    }
    QString seated;
    if (!RunGuarded(m_prompter, &m_gate, [&] { seated = SeatedBillOfAccount(m_db, *chosen); }))
        return;
    // An account that already has a bill at a table gets that bill selected instead of a second
    // one.
    if (!seated.isEmpty()) {
        showPanel(Panel::Accounts);
        reloadOpenBills(seated);
        return;
    }
    QString table, alias;
    for (;;) {
        // Passing true skips the nickname question for customer accounts.
        const TableAnswer answer = getTableNum(true, table, alias);
        if (answer == TableAnswer::Cancelled) {
            showPanel(Panel::Start);
            return;
        }
        if (answer == TableAnswer::Ready)
            break;
    }
    const auto pax = askPax(QStringLiteral("PAX Number"));
    if (!pax) {
        showPanel(Panel::Start);
        return;
    }
    openBill(table, *pax, QString(), *chosen);
}

void TFBillingB::pendingAccounts() {
    cleanBarSlip();
    if (!userIdPrompt())
        return;
    showPanel(Panel::Accounts);
    QString wanted;
    // A failed load here is left to reloadOpenBills() below, which loads and reports again.
    RunGuarded(m_prompter, &m_gate, [this] { m_openBills = LoadOpenBillList(m_db); });
    for (const OpenBillEntry& e : m_openBills.bills) {
        // The bill on the last used table is preferred, and otherwise the first open bill.
        if (e.table == m_table) {
            wanted = e.number;
            break;
        }
    }
    if (wanted.isEmpty() && !m_openBills.bills.empty())
        wanted = m_openBills.bills.front().number;
    reloadOpenBills(wanted);
    checkCarriedCash();
}

void TFBillingB::exitScreen() {
    if (!userIdPrompt()) {
        showPanel(Panel::Start);
        return;
    }
    // The closing banner is painted before the blocking close runs, because the event loop cannot
    // paint it meanwhile.
    m_closing->show();
    m_closing->raise();
    m_closing->repaint();
    const bool closed = RunGuarded(m_prompter, &m_gate, [this] {
        CloseBillingAndCheckOut(m_db, m_state, m_clock, RegistryStore::standard());
    });
    m_closing->hide();
    // The screen ends only if closing and check-out ran without error.
    if (closed)
        done(0);
}

// The day's first bill: the start-up cash the database reports is confirmed at the drawer.
void TFBillingB::checkCarriedCash() {
    // m_billsToday is set after the first check, so the question comes once per screen. A zero
    // amount, or one that fails to load, leaves it unset and the check is tried again on the next
    // bill.
    if (m_billsToday)
        return;
    Money amount;
    if (!RunGuarded(m_prompter, &m_gate, [&] { amount = StartupCashToCheck(m_db); }) || amount <= Money())
        return;
    // The drawer opens before the question, so the cash can be counted.
    m_payment->devices().openCashDrawer();
    const bool accepted = TFCarriedCash::ask(this, amount);
    RunGuarded(m_prompter, &m_gate,
               [&] { RecordCarriedCashAnswer(m_db, m_state, m_clock, amount, accepted); });
    m_billsToday = true;
    // Time spent in the dialog does not count toward the idle return.
    m_lastInput = m_clock.now();
}

// --- The open-bill list ---------------------------------------------------------------------------------

void TFBillingB::reloadOpenBills(const QString& select) {
    // On a database failure the previous list, selection and lines stay as they were.
    if (!RunGuarded(m_prompter, &m_gate, [this] { m_openBills = LoadOpenBillList(m_db); }))
        return;
    m_accountPanel->showBills(m_openBills.bills);
    if (m_panel == Panel::Start)
        button(QStringLiteral("PendingAccounts"))->setEnabled(!m_openBills.bills.empty());
    // A requested bill that is still listed is selected and loaded; otherwise the current bill is
    // kept if it is still listed.
    if (!select.isEmpty() && m_accountPanel->markBill(select)) {
        selectBill(select);
        return;
    }
    if (!m_bill.isEmpty() && m_accountPanel->markBill(m_bill))
        return;
    // Otherwise nothing is selected: the lines are emptied and the credit is hidden.
    m_bill.clear();
    m_view = BillView();
    m_accountPanel->showLines(m_view);
    m_accountPanel->showCredit(std::nullopt);
}

void TFBillingB::selectBill(const QString& number) {
    // Moving to another bill switches the whole-bill view back off.
    if (number != m_bill) {
        m_wholeBill = false;
        button(QStringLiteral("TotalBut"))->setText(QStringLiteral("Total"));
    }
    BillView view;
    if (!RunGuarded(m_prompter, &m_gate, [&] { view = LoadBill(m_db, m_clock, number, m_wholeBill); }))
        return;
    // A bill that was closed elsewhere is dropped, and the list is reloaded without it.
    if (!view.header || !view.header->isOpen()) {
        m_bill.clear();
        reloadOpenBills();
        return;
    }
    m_bill = number;
    m_view = view;
    // m_table follows the selected bill, so pendingAccounts() and order slips use its table.
    m_table = view.header->table;
    m_accountPanel->markBill(number);
    refreshBill();
}

// What the account screen shows for the selected bill.
void TFBillingB::refreshBill() {
    m_accountPanel->showLines(m_view);
    // Only customer bills set m_account and show the account's credit.
    const bool customer = m_view.header && m_view.header->isCustomerBill();
    m_account = customer ? m_view.header->account : QString();
    m_accountPanel->showCredit(customer ? m_view.account : std::nullopt);
    const bool firstPrintDue = m_view.header && !m_view.header->firstPrint && !m_view.header->isVoid;
    TouchButton* settle = button(QStringLiteral("SettleAccount"));
    // Until the first print is made, the button reads "Settle Account" in the lighter red;
    // afterwards it reads "Payment" in dark red. A void bill always counts as printed.
    settle->setText(firstPrintDue ? QStringLiteral("Settle Account") : QStringLiteral("Payment"));
    settle->setTextColor(firstPrintDue ? SettleColor : PaymentColor);
    const bool hasLines = !m_view.lines.empty();
    // There are older lines when the bill has earlier-day lines or fewer lines are shown than it
    // holds; for example, 3 of 5 shown counts.
    const bool olderLines = m_view.hasEarlierLines || int(m_view.lines.size()) < m_view.lineCount;
    TouchButton* total = button(QStringLiteral("TotalBut"));
    // While the whole bill is shown, the toggle stays visible so the user can switch back.
    total->setVisible(olderLines || total->text() == QLatin1String("Today"));
    button(QStringLiteral("PrintVIPBill"))->setVisible(customer && (hasLines || olderLines));
    // Close and Empty Account show only for a non-customer bill with no lines, the only case
    // emptyAccount() accepts.
    const bool empty = m_view.lineCount == 0 && !customer;
    button(QStringLiteral("CloseBut"))->setVisible(empty);
    button(QStringLiteral("EmptyAccount"))->setVisible(empty);
}

void TFBillingB::lineUp() {
    // With the first row current, or none, Up does nothing.
    const int row = m_accountPanel->currentRow();
    if (row > 0)
        chooseBill(m_accountPanel->billAt(row - 1));
}

void TFBillingB::lineDown() {
    const int row = m_accountPanel->currentRow();
    // With no current row, Down goes to the last bill; an empty bill number past the end leaves
    // the selection alone.
    const QString next = m_accountPanel->billAt(row < 0 ? int(m_openBills.bills.size()) - 1 : row + 1);
    if (!next.isEmpty())
        chooseBill(next);
}

void TFBillingB::totalToday() {
    // The caption shows the current view: "Today" while the whole bill is loaded, "Total" while
    // only today's lines are.
    m_wholeBill = !m_wholeBill;
    button(QStringLiteral("TotalBut"))
        ->setText(m_wholeBill ? QStringLiteral("Today") : QStringLiteral("Total"));
    selectBill(m_bill);
}

void TFBillingB::tableButton() {
    cleanBarSlip();
    // The hint shows only while the table number is asked for.
    m_accountPanel->hint()->setText(QStringLiteral("New VIP account:  Quit and select [VIP Account]"));
    m_accountPanel->hint()->show();
    const auto typed = TFEditAccountNum::ask(this, QStringLiteral("Table Number"), 2, false);
    m_accountPanel->hint()->hide();
    if (!typed)
        return;
    const QString table = TouchTableNumber(*typed);
    if (table.isEmpty())
        return;
    reloadOpenBills(m_bill);
    // An open bill whose label's table part matches, ignoring case, is selected instead of opening
    // a new bill.
    for (const OpenBillEntry& e : m_openBills.bills) {
        if (TableOfLabel(e.table).compare(table, Qt::CaseInsensitive) == 0) {
            selectBill(e.number);
            return;
        }
    }
    // A free table opens a plain bill without a nickname or account.
    const auto pax = askPax(QStringLiteral("PAX Number ?"));
    if (!pax)
        return;
    openBill(table, *pax, QString(), QString());
}

void TFBillingB::doneButton() {
    cleanBarSlip();
    showPanel(Panel::Start);
}

void TFBillingB::backToAccounts() {
    showPanel(Panel::Accounts);
    reloadOpenBills(m_bill);
}

void TFBillingB::calculator() {
    cleanBarSlip();
    TFTSCalc::ask(this);
}

// --- Orders, changes and the bottom bar -----------------------------------------------------------------

void TFBillingB::addOrder() {
    m_orders->addOrder(m_view);
}

void TFBillingB::editAccount() {
    // Editing needs a loaded bill with lines; otherwise the button only beeps.
    if (!m_view.header || m_view.lines.empty()) {
        BeepKind(0);
        return;
    }
    if (m_view.header->isCustomerBill() && m_view.account && m_view.account->blocked) {
        m_orders->editItems(m_view); // shows the blocked-account dialog
        return;
    }
    const auto& bills = m_openBills.bills;
    // Merge is offered only for a non-customer bill when at least two bills are open. It is not
    // offered when exactly two are open and either has an account, nor in user-ID mode with
    // incentives in use.
    const bool customerInTwo =
        bills.size() == 2 &&
        std::any_of(bills.begin(), bills.end(), [](const OpenBillEntry& e) { return !e.account.isEmpty(); });
    const bool mergeOffered = !m_view.header->isCustomerBill() && bills.size() >= 2 && !customerInTwo &&
                              !(m_state.settings.userIdMode && m_state.settings.incentivesInUse);
    switch (TFEditAccount::ask(this, mergeOffered)) {
    case TFEditAccount::Choice::Merge:
        cleanBarSlip();
        showPanel(Panel::Merge);
        // The merge panel reports back through mergeFinished().
        m_merge->open(m_bill);
        break;
    case TFEditAccount::Choice::Edit:
        m_orders->editItems(m_view);
        break;
    case TFEditAccount::Choice::Cancel:
        break;
    }
}
void TFBillingB::settleAccount() {
    cleanBarSlip();
    // The first print sums every line of the bill, also those of earlier days.
    BillView whole;
    // The bill is loaded whole whatever the Total/Today toggle shows.
    if (!RunGuarded(m_prompter, &m_gate, [&] { whole = LoadBill(m_db, m_clock, m_bill, true); }))
        return;
    if (!whole.header || !whole.header->isOpen()) {
        m_bill.clear();
        reloadOpenBills();
        return;
    }
    m_payment->settle(whole);
}
void TFBillingB::tableAndNickname() {
    cleanBarSlip();
    // On a blocked customer account only the blocked-account notice shows, and the table cannot be
    // changed.
    if (m_view.header && m_view.header->isCustomerBill() && m_view.account && m_view.account->blocked) {
        TFBlockedVIP::ask(this);
        return;
    }
    showPanel(Panel::ChangeTable);
    m_changeTable->open(m_bill);
}

void TFBillingB::mergeFinished(const QString& bill) {
    showPanel(Panel::Accounts);
    // An empty result keeps the current bill.
    reloadOpenBills(bill.isEmpty() ? m_bill : bill);
    if (!bill.isEmpty())
        selectBill(bill);
}
void TFBillingB::printVipBill() {
    m_payment->printCustomerStatement(m_view);
}
void TFBillingB::closeAccount() {
    // Close and Empty Account share one handler.
    emptyAccount();
}
void TFBillingB::emptyAccount() {
    cleanBarSlip();
    // Only a non-customer bill with no lines may be emptied; anything else beeps.
    if (!m_view.header || m_view.lineCount > 0 || m_view.header->isCustomerBill()) {
        m_prompter.beep(0);
        return;
    }
    BillingOutcome outcome = BillingOutcome::Refused;
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] { outcome = CloseEmptyTouchBill(m_db, m_state, m_prompter, m_clock, m_bill); }))
        return;
    // A cancelled close keeps the bill selected; every other outcome drops the selection and
    // reloads.
    if (outcome == BillingOutcome::Cancelled)
        return;
    m_bill.clear();
    reloadOpenBills();
    // With no open bill left the start panel returns; otherwise the first remaining bill is
    // selected.
    if (m_openBills.bills.empty()) {
        showPanel(Panel::Start);
        return;
    }
    selectBill(m_openBills.bills.front().number);
}
void TFBillingB::todaysSales() {
    cleanBarSlip();
    // The User ID prompt takes up to six characters, and an empty entry or a cancel ends without a
    // message.
    const auto typed = TFModNumScr2::ask(this, QStringLiteral("Input your User ID"), 6);
    if (!typed || typed->isEmpty())
        return;
    bool allowed = false;
    DailyFigures figures;
    // The right is checked and the figures computed in one guarded call; the dialog opens only
    // when both ran and the right was granted.
    if (!RunGuarded(m_prompter, &m_gate,
                    [&] {
                        allowed = MayOpenDailySales(m_db, m_state, m_clock, m_prompter, *typed, m_bill);
                        if (allowed)
                            figures = ComputeDailyFigures(m_db, m_state, m_clock);
                    }) ||
        !allowed)
        return;
    const bool overAccounts = m_panel == Panel::Accounts;
    QLabel* credit = m_accountPanel->credit();
    // The credit label is hidden under the dialog and restored to its earlier visibility.
    const bool creditShown = credit->isVisible();
    credit->hide();
    // The idle timer is stopped for the dialog and the idle clock restarted afterwards, so reading
    // the figures never triggers a return to the start panel.
    m_idleTimer->stop();
    TTSBoss::ask(this, figures, overAccounts ? TTSBoss::Place::OverAccounts : TTSBoss::Place::OverStartPanel);
    credit->setVisible(creditShown);
    m_lastInput = m_clock.now();
    m_idleTimer->start();
}

void TFBillingB::incentive() {
    // The same button shows and hides the incentive view.
    if (m_incentiveView->isVisible()) {
        m_incentiveView->hide();
        return;
    }
    IncentiveFigures f;
    if (!RunGuarded(m_prompter, &m_gate, [&] { f = LoadIncentiveFigures(m_db, m_state); }))
        return;
    m_incentiveView->setText(f.user + QStringLiteral("\nSales today: ") + FormatAmount(f.salesToday) +
                             QStringLiteral("\nSales this month: ") + FormatAmount(f.salesThisMonth) +
                             QStringLiteral("\nIncentive today: ") + FormatAmount(f.incentiveToday) +
                             QStringLiteral("\nIncentive this month: ") + FormatAmount(f.incentiveThisMonth));
    m_incentiveView->show();
    m_incentiveView->raise();
}

// Until the next user-ID prompt the screen stays where it is, however long nobody touches it.
void TFBillingB::lockScreen() {
    // With a zero timeout idleTick() never returns; userIdPrompt() reads the timeout again.
    m_idleTimeout = 0;
    button(QStringLiteral("LockScreen"))->hide();
}

void TFBillingB::idleTick() {
    // A dialog open over the screen (the screen itself runs modally) keeps it where it is.
    const QWidget* modal = QApplication::activeModalWidget();
    // The return happens only on the accounts panel in user-ID mode with a timeout set, and once
    // per idle period. It also waits while another modal dialog is open or the gate is closed.
    if (m_panel != Panel::Accounts || !m_state.settings.userIdMode || m_idleTimeout <= 0 || m_idleReturned ||
        (modal && modal != window()) || m_gate.isClosed())
        return;
    // The timeout is in milliseconds. With 60000 and the last input at 10:00:00, the first tick
    // after 10:01:00 returns to the start panel.
    if (m_lastInput.msecsTo(m_clock.now()) > m_idleTimeout) {
        m_idleReturned = true;
        idleReturn();
    }
}

void TFBillingB::idleReturn() {
    cleanBarSlip();
    showPanel(Panel::Start);
    reloadOpenBills();
}
void TFBillingB::cashDrawer() {
    cleanBarSlip();
    m_payment->cashDrawer();
}

// Prints the pending order slip for the current table. Without line printers one slip is printed.
// With line printers the waiter's marked rows are shown in TSLinePrinters, which calls send to
// print them.
void TFBillingB::printOrderSlip() {
    TouchButton* slip = button(QStringLiteral("OrderSlip"));
    // The button is hidden while printing, and the end of the method decides whether it shows
    // again.
    slip->hide();
    PrintServices services = m_payment->services();
    const LinePrinterSettings printers = LinePrinterSettings::read(WorkstationIni(m_state.dataFolder));
    PrintOutcome outcome = PrintOutcome::NotWanted;
    if (!printers.inUse()) {
        if (!RunGuarded(m_prompter, &m_gate, [&] { outcome = PrintOrderSlip(services, m_table); }))
            outcome = PrintOutcome::PrinterFailed;
    } else {
        SlipLists lists;
        // Only this waiter's rows for this table: another till's queue is not ours to send or empty.
        if (!RunGuarded(m_prompter, &m_gate, [&] {
                lists =
                    ReadSlipLists(m_db, SlipListing::MarkedOnly, billingdetail::UserName(m_state), m_table);
            }))
            return;
        // Buttons that the dialog covers are hidden; refreshBill() afterwards restores their
        // visibility.
        button(QStringLiteral("TotalBut"))->hide();
        button(QStringLiteral("EmptyAccount"))->hide();
        // Called from inside TSLinePrinters with the lists as the user left them; it sets outcome
        // for the code after the dialog.
        const auto send = [&](const TSLinePrinters::Result& answer) {
            bool permanent = false;
            // Moving rows between kitchen and bar can be stored as the items' lasting
            // destinations, but only when this waiter may do so and confirms.
            if (answer.moved && !RunGuarded(m_prompter, &m_gate, [&] {
                    permanent = MayMakeSlipMovesPermanent(m_db, answer.lists.waiter);
                }))
                return;
            if (permanent &&
                m_prompter.ask(TouchSlipMessage::MakePermanent, TouchSlipMessage::MovedCaption,
                               Prompter::Buttons::YesNo, Prompter::Icon::Question) == Prompter::Answer::Yes) {
                QStringList kitchen, bar;
                for (const SlipLine& l : answer.lists.kitchen)
                    kitchen << l.item;
                for (const SlipLine& l : answer.lists.bar)
                    bar << l.item;
                RunGuarded(m_prompter, &m_gate, [&] { StoreSlipDestinations(m_db, kitchen, bar); });
            }
            if (!RunGuarded(m_prompter, &m_gate, [&] {
                    // Sends the kitchen and bar lists as they stand after any moves, with the
                    // total as the answer asks.
                    outcome = SendLinePrinterSlips(services, answer.lists, answer.sendTotal, printers);
                }))
                outcome = PrintOutcome::PrinterFailed;
        };
        const auto answer = TSLinePrinters::ask(this, lists, printers.copyToInvoice, send);
        refreshBill();
        if (!answer) {
            slip->show(); // "Back" keeps the queue
            return;
        }
    }
    // A slip that could not be printed keeps its lines: the button offers it again.
    bool pending = false;
    // A Printed or NotWanted outcome hides the button without another database read.
    if (outcome != PrintOutcome::Printed && outcome != PrintOutcome::NotWanted)
        RunGuarded(m_prompter, &m_gate, [&] { pending = UserOrderSlipPending(m_db, m_state); });
    slip->setVisible(pending);
}

} // namespace vantorel
