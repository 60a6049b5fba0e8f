#pragma once

#include "billing/FirstPrint.h"
#include "billing/Settlement.h"
#include "screens/billing_keyboard/CustomerDevices.h"

#include <QObject>
#include <QRect>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class InputGate;
class PrintSink;
class Prompter;
class TouchFirstPrintPanel;
class TouchPaymentPanel;
struct BillView;
struct ProgramState;
struct PrintServices;

// Closing a bill on the touch screen: the first print ("PrintPan1"), the direct payment, the settlement in
// cash or by card ("PrintPan2") with its confirmations, the receipts, the pole display and the cash drawer.
// Every step is one engine operation.
class TouchPaymentFlow : public QObject {
    Q_OBJECT
public:
    TouchPaymentFlow(QWidget* form, QWidget* canvas, const QRect& panelArea, Database& db,
                     ProgramState& state, Prompter& prompter, const Clock& clock, InputGate& gate);

    // "Settle Account" (first print due) or "Payment" on the selected bill.
    void settle(const BillView& bill);
    // "Print VIP Bill": the customer account's statement of the business day.
    void printCustomerStatement(const BillView& bill);
    // "Cash Drawer" of the bottom bar: the drawer opens for a user ID holding the drawer right.
    void cashDrawer();
    void hideAll();
    bool panelShown() const;

    void setPrintSink(PrintSink& sink) { m_sink = &sink; }
    PrintServices services();
    CustomerDevices& devices() { return m_devices; }

    TouchFirstPrintPanel* firstPrintPanel() const { return m_first; }
    TouchPaymentPanel* paymentPanel() const { return m_pay; }
    const FirstPrintPanel& firstPrint() const { return m_panel; }

signals:
    // A panel of the flow is shown; the screen hides its own.
    void shown();
    // Back to the accounts panel: `settled` after a settlement (the list is reloaded and the first bill
    // selected), else with the bill still selected.
    void finished(const QString& bill, bool settled);

private:
    void showFirstPrint();
    void refreshFirstPrint();
    void billDiscount();
    void resetDiscount();
    void switchServiceCharge();
    void printFirstBill();
    void directPayment();
    void openPayment(Money invoiceValue);
    void payCash();
    void payCard();
    void paymentBack();
    void firstPrintBack();
    // Settles, then asks about and prints the final receipt; false when the settlement was refused.
    bool settleAndPrint(const std::optional<Money>& cash, const QString& card, const QString& number,
                        const QString& confirmTitle, const QString& confirmLine);
    void leave(const QString& bill, bool settled);

    QWidget* m_form;
    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate& m_gate;
    CustomerDevices m_devices;
    PrintSink* m_sink = nullptr;

    TouchFirstPrintPanel* m_first = nullptr;
    TouchPaymentPanel* m_pay = nullptr;

    FirstPrintPanel m_panel;
    QString m_bill;
    bool m_firstPrinted = false;
    bool m_printBill = true;
    bool m_direct = false;
    std::optional<LineSums> m_directLines;
    Money m_invoice;
};

} // namespace vantorel
