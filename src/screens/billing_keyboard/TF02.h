#pragma once

#include "billing/Bills.h"
#include "billing/EndOfDayNotice.h"
#include "screens/billing_keyboard/BillingContext.h"
#include "screens/billing_keyboard/CustomerDevices.h"
#include "ui/FullScreenForm.h"
#include "ui/InputGate.h"

#include <vector>

class QKeyEvent;
class QLabel;
class QTimer;

namespace vantorel {

class BillCommentPanel;
class BillLinesRegion;
class CashReturnPanel;
class FirstInvoicePanel;
class LinePrinterPanel;
struct LinePrinterSettings;
class MiscellaneousDialog;
class NewAccountPanel;
class OpenAccountsRegion;
class OrderEntryRegion;
class PaymentPanel;
class PrintSink;
class StartupCashPanel;
class TableBox;
class VipAccountPanel;
struct LineResult;
struct SettlementResult;

// The keyboard billing screen: open bills at the top, order entry in the middle, the selected bill's lines
// at the bottom; every function on a function key or a Ctrl shortcut.
class TF02 : public FullScreenForm {
    Q_OBJECT
public:
    TF02(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);
    ~TF02() override;

    // Where receipts and order slips go (the system's printers unless set).
    void setPrintSink(PrintSink& sink) { m_sink = &sink; }
    CustomerDevices& devices() { return m_devices; }
    InputGate& inputGate() { return m_gate; }
    // The bill whose lines are shown, or empty.
    QString selectedBill() const { return m_bill; }
    BillCommentPanel* billCommentPanel() const { return m_billComment; }
    // One tick of the screen's one-second timer: the idle return and the end-of-day notice.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireControls();
    void formCreate();
    void formActivate();
    void askUserId(bool exitOffered);
    void showUser();

    void reloadOpenBills(const QString& select = QString());
    void selectBill(const QString& number);
    void refreshBill(const QString& lineToSelect = QString());
    void clearSelection();
    void selectFirstBill(bool beepWhenNone);
    void setRegionsEnabled(bool enabled);
    void backToEntry();
    bool anyPanelOpen() const;

    // One row per function key: its caption, the button it stands on, its guards and what it does. The
    // table drives the buttons, the guards and the dispatch, so a new key is one row.
    struct FunctionKey {
        int key;
        QString caption;
        QString button;        // the button's object name; its key label is named button + "Key"
        bool needsBill;        // beeps while no bill is selected
        bool onBlockedAccount; // works on a blocked customer account
        void (*run)(TF02& screen);
    };
    static const std::vector<FunctionKey>& functionKeys();

    bool globalKey(QObject* watched, QKeyEvent* key);
    void functionKey(int key);

    void openTableBox();
    void tableEntered(const QString& typed);
    void tablePaxEntered(const QString& table, const QString& pax);
    void tableBoxClosed(bool beepWhenNone);
    void newAccount();
    void vipAccount();
    void billOpened(const QString& bill);
    void settleAccount();
    void openPayment(const QString& bill, bool afterDirectPayment);
    void settled(const SettlementResult& result, const QString& bill, bool afterDirectPayment);
    void panelClosed(BillingOutcome outcome);
    void cashReturnFinished();
    void runStartupCashCheck();
    void startupCashAnswered(bool accepted);
    void booked(const LineResult& result, const QString& bill);
    void billGone(BillingOutcome outcome);
    void openMiscellaneous();

    void cashDrawer();
    void orderSlip();
    void leaveOrderSlip();
    bool sendSlipNow(const QString& table, const LinePrinterSettings& printers);
    void closeScreen();
    void changeTable();
    void changeAlias();
    void changePax();
    void closeAccount();
    void toggleWholeAccount();
    void printVipBill();
    void lineAction(QChar action);
    void transferLine(const BillLine& line);
    void billComment();
    void commentSaved(const QString& bill, const QString& comment);
    void salesToday();
    void calculator();
    void lockScreen();
    void idleReturn();
    void sendLinePrinterSlips();
    void leaveLinePrinters();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate m_gate;
    CustomerDevices m_devices;
    PrintSink* m_sink = nullptr;
    BillingContext m_context;

    OpenAccountsRegion* m_top = nullptr;
    OrderEntryRegion* m_entry = nullptr;
    BillLinesRegion* m_lines = nullptr;
    TableBox* m_tableBox = nullptr;
    NewAccountPanel* m_newAccount = nullptr;
    VipAccountPanel* m_vipAccount = nullptr;
    FirstInvoicePanel* m_firstPrint = nullptr;
    PaymentPanel* m_payment = nullptr;
    CashReturnPanel* m_cashReturn = nullptr;
    MiscellaneousDialog* m_miscellaneous = nullptr;
    StartupCashPanel* m_startupCash = nullptr;
    BillCommentPanel* m_billComment = nullptr;
    LinePrinterPanel* m_linePrinter = nullptr;
    QTimer* m_ticker = nullptr;
    EndOfDayNotice m_endOfDay;
    QDateTime m_lastInput;
    int m_idleTimeout = 0; // ms, user-ID mode only; 0 = no idle return

    OpenBillList m_openBills;
    QString m_bill;
    QStringList m_unprintedSlips; // tables whose order slip failed to print
    BillView m_view;
    bool m_wholeAccount = false;
    int m_billRounding = 0;
    bool m_startupCashChecked = false;
    bool m_activated = false;
};

} // namespace vantorel
