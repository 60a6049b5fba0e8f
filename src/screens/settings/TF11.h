#pragma once

#include "billing/CustomerAccounts.h"
#include "ui/FullScreenForm.h"

#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace vantorel {

class AccountFieldsPanel;
class AccountQuestionPanel;
class Database;
class Prompter;
struct ProgramState;

// The customer-account screen: every account with its deposit, discount, credit and consumption; new
// accounts, deposits, changes of discount and credit line, the refund of the deposit and closing.
class TF11 : public FullScreenForm {
    Q_OBJECT
public:
    TF11(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // Shows the refund receipt for the customer's signature; false when it could not be shown (the refund
    // then stops). The report preview unless set.
    void setReceiptPrinter(std::function<bool(const QString& account)> printer) {
        m_printReceipt = std::move(printer);
    }

    QTreeWidget* accountList() const { return m_list; }
    AccountFieldsPanel* fieldsPanel() const { return m_fields; }
    AccountQuestionPanel* questionPanel() const { return m_question; }
    QString currentAccount() const;
    void selectAccount(const QString& name);

    // The buttons' actions.
    void newCustomer(const QString& prompt = QString());
    void addDeposit();
    void editAccount();
    void refundDeposit();
    void closeAccount();

private:
    enum class Mode { None, New, Deposit, Edit, Refund, Close };
    void buildControls();
    void reload(const QString& select = QString());
    void fieldsAccepted();
    void questionAnswered(bool yes);
    void panelDone(bool reloadList);
    void setButtonsEnabled(bool enabled);
    bool previewReceipt(const QString& account);

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::function<bool(const QString&)> m_printReceipt;
    std::vector<CustomerAccount> m_accounts;
    Mode m_mode = Mode::None;
    QString m_account; // the account the open panel works on
    bool m_running = false;

    QTreeWidget* m_list = nullptr;
    std::vector<QPushButton*> m_buttons;
    AccountFieldsPanel* m_fields = nullptr;
    AccountQuestionPanel* m_question = nullptr;
};

} // namespace vantorel
