#pragma once

#include "billing/BillingTypes.h"
#include "ui/GradientPanel.h"

class QLabel;

namespace vantorel {

class Clock;
class Database;
class InputGate;
class Prompter;
class TouchButton;
struct ProgramState;

// "Change Table && Nickname - Add Bill Comment" (PanChangeTable): the bill's table and guest count on its
// own small pad (old value, new value, digits, "Clear", "OK"), its nickname and its comment on the keyboard.
// Each change is one engine operation; the table letters are tidied in the same action.
class TouchChangeTablePanel : public GradientPanel {
    Q_OBJECT
public:
    enum class Mode { None, Table, Pax };

    TouchChangeTablePanel(QWidget* form, QWidget* parent, Database& db, ProgramState& state,
                          Prompter& prompter, const Clock& clock, InputGate& gate);

    void open(const QString& bill);

    Mode mode() const { return m_mode; }
    TouchButton* button(const QString& name) const;
    QString oldValue() const;
    QString newValue() const;

signals:
    // "Back to Accounts": the accounts panel shows the bill again.
    void finished(const QString& bill);

private:
    void build();
    void startMode(Mode mode);
    void pressDigit(QChar digit);
    void clearEntry();
    void confirm();
    void changeTable();
    void changePax();
    void changeAlias();
    void billComment();
    // Reads the bill again; false when it is no longer open (the panel then leaves).
    bool readBill();
    void refreshPad();

    QWidget* m_form;
    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputGate& m_gate;

    GradientPanel* m_pad = nullptr;
    QLabel* m_oldCaption = nullptr;
    QLabel* m_newCaption = nullptr;
    QLabel* m_old = nullptr;
    QLabel* m_new = nullptr;
    QLabel* m_bill = nullptr;

    Mode m_mode = Mode::None;
    QString m_typed;
    BillHeader m_header;
};

} // namespace vantorel
