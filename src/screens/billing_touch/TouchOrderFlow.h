#pragma once

#include "billing/Bills.h"

#include <QObject>
#include <QString>

namespace vantorel {

class Clock;
class Database;
class InputGate;
class Prompter;
class TouchAppendPanel;
class TouchItemPanel;
class TouchMenuPanel;
class TouchMiscPanel;
struct ProgramState;

// Order entry and line editing of the touch billing screen: the menu lists, the item panel, the
// miscellaneous item and the bill's lines. Each booking or change is one engine operation.
class TouchOrderFlow : public QObject {
    Q_OBJECT
public:
    enum class Panel { MenuSelect, ItemNum, Misc, Append };

    // The panels live on `canvas`; pads and dialogs open over `form`.
    TouchOrderFlow(QWidget* form, QWidget* canvas, const QRect& panelArea, Database& db, ProgramState& state,
                   Prompter& prompter, const Clock& clock, InputGate& gate);

    // "Add Order" and "Edit Account" on the selected bill, as the accounts panel shows it.
    void addOrder(const BillView& bill);
    void editItems(const BillView& bill);
    // Hides every panel of the flow.
    void hideAll();

    TouchMenuPanel* menuPanel() const { return m_menu; }
    TouchItemPanel* itemPanel() const { return m_item; }
    TouchMiscPanel* miscPanel() const { return m_misc; }
    TouchAppendPanel* appendPanel() const { return m_append; }

signals:
    // A panel of the flow is shown; the screen hides its own.
    void panelShown(TouchOrderFlow::Panel panel);
    // Done: back to the accounts panel with the bill selected; `slipOffered` after "Last Item" of an item,
    // which offers "Print Order Slip".
    void finished(const QString& bill, bool slipOffered);

private:
    void show(Panel panel);
    void chooseItem(const QString& name);
    void askMarketPrice();
    void book(bool lastItem);
    void startMiscellaneous();
    void saveMiscellaneous(Money price, Money cost, int quantity, const QString& remark);
    // The lines shown again; false when none is left (or they could not be read).
    bool reloadLines(const QString& keep = QString());
    void changeQuantity();
    void changeDiscount();
    void deleteItem();
    void afterChange(BillingOutcome outcome, const QString& keep);

    QWidget* m_form;
    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate& m_gate;

    TouchMenuPanel* m_menu = nullptr;
    TouchItemPanel* m_item = nullptr;
    TouchMiscPanel* m_misc = nullptr;
    TouchAppendPanel* m_append = nullptr;

    QString m_bill;
    QString m_table;
    QString m_account;
};

} // namespace vantorel
