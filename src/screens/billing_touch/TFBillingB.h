#pragma once

#include "billing/Bills.h"
#include "ui/FullScreenForm.h"
#include "ui/InputGate.h"

#include <QDateTime>
#include <QRect>
#include <vector>

class QLabel;
class QTimer;
class QTreeWidget;

namespace vantorel {

class Database;
class GradientPanel;
class Prompter;
class TouchButton;
class TouchAccountPanel;
class TouchChangeTablePanel;
class TouchMergePanel;
class TouchOrderFlow;
class TouchPaymentFlow;
class PrintSink;
struct ProgramState;

// The touch billing screen: a start panel ("New Account", "VIP Account", "Pending Accounts", "Exit"), the
// open accounts with the selected bill's lines, and the bottom bar. Every table, guest count and nickname
// is asked on the touch pads; bills are opened by the billing engine, so both billing screens see them.
class TFBillingB : public FullScreenForm {
    Q_OBJECT
public:
    // The screen's result when the program must end (menu items without a group).
    static constexpr int EndProgram = 2;

    TFBillingB(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
               QWidget* parent = nullptr);
    ~TFBillingB() override;

    enum class Panel { Start, Accounts, MenuSelect, ItemNum, Misc, Append, Payment, Merge, ChangeTable };
    Panel panel() const { return m_panel; }
    // The bill selected on the accounts panel, and its table label.
    QString selectedBill() const { return m_bill; }
    QString currentTable() const { return m_table; }
    QString currentAccount() const { return m_account; }
    TouchButton* button(const QString& name) const;
    QTreeWidget* openBillList() const;
    QTreeWidget* billDetails() const;
    InputGate& inputGate() { return m_gate; }
    TouchOrderFlow* orders() const { return m_orders; }
    TouchPaymentFlow* payment() const { return m_payment; }
    TouchMergePanel* mergePanel() const { return m_merge; }
    TouchChangeTablePanel* changeTablePanel() const { return m_changeTable; }
    // One tick of the one-second idle timer: back to the start panel once per idle spell.
    void idleTick();
    int idleTimeout() const { return m_idleTimeout; }
    QLabel* incentiveView() const { return m_incentiveView; }
    // Receipts and slips go to this print system instead of CUPS (tests).
    void setPrintSink(PrintSink& sink);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One touch button of the screen: where it lives, what it needs and what it does.
    struct Action {
        QString name;
        QString caption;
        enum Where { Start, Accounts, Bottom } where;
        QRect at;
        bool needsBill;
        void (TFBillingB::*handler)();
    };
    static const std::vector<Action>& actions();

    void buildControls();
    void run(const Action& action);
    void formActivate();
    void showPanel(Panel panel);
    void orderPanelShown(int panel);
    void ordersFinished(const QString& bill, bool slipOffered);
    void paymentFinished(const QString& bill, bool settled);
    // Drops the user's unsent order-slip lines and hides "Print Order Slip".
    void cleanBarSlip();
    // A bill chosen in the list or by the list buttons.
    void chooseBill(const QString& number);
    void refreshClockLabel();
    void idleReturn();
    void checkCarriedCash();
    void showBottomButtons(bool accounts);

    bool userIdPrompt();
    void showWaiter();
    enum class TableAnswer { Cancelled, AnotherTable, Ready };
    TableAnswer getTableNum(bool seatingAccount, QString& table, QString& alias);
    std::optional<QString> askPax(const QString& title);
    void openBill(const QString& table, const QString& pax, const QString& alias, const QString& account);

    void reloadOpenBills(const QString& select = QString());
    void selectBill(const QString& number);
    void refreshBill();

    // Button handlers, one per row of the action table.
    void newAccount();
    void vipAccount();
    void pendingAccounts();
    void exitScreen();
    void tableButton();
    void lineUp();
    void lineDown();
    void totalToday();
    void doneButton();
    void backToAccounts();
    void calculator();
    void addOrder();
    void editAccount();
    void settleAccount();
    void tableAndNickname();
    void printVipBill();
    void closeAccount();
    void emptyAccount();
    void todaysSales();
    void cashDrawer();
    void printOrderSlip();
    void incentive();
    void lockScreen();
    void mergeFinished(const QString& bill);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate m_gate;

    GradientPanel* m_startPanel = nullptr;
    TouchAccountPanel* m_accountPanel = nullptr;
    TouchOrderFlow* m_orders = nullptr;
    TouchPaymentFlow* m_payment = nullptr;
    PrintSink* m_sink = nullptr;
    GradientPanel* m_bottom = nullptr;
    QLabel* m_clockLabel = nullptr;
    QLabel* m_printerNote = nullptr;
    QLabel* m_waiterName = nullptr;
    QLabel* m_waiterPhoto = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTimer* m_idleTimer = nullptr;
    TouchMergePanel* m_merge = nullptr;
    TouchChangeTablePanel* m_changeTable = nullptr;
    QLabel* m_incentiveView = nullptr;
    QLabel* m_closing = nullptr;

    Panel m_panel = Panel::Start;
    OpenBillList m_openBills;
    BillView m_view;
    QString m_bill;
    QString m_table = QStringLiteral("00");
    QString m_account;
    bool m_wholeBill = false;
    bool m_activated = false;
    QDateTime m_lastInput;
    int m_idleTimeout = 0; // ms; 0: no idle return
    bool m_idleReturned = false;
    bool m_billsToday = false; // bills of the business day existed when the screen opened
};

} // namespace vantorel
