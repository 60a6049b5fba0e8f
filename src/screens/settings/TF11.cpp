/*
 * Lists the customer accounts from the database and runs every change to them through two panels
 * that the screen owns: a field panel for new customers, deposits and edits, and a yes/no panel
 * for refunds and closings. Each button action stores a mode in m_mode and an account name in
 * m_account, disables the list and buttons, and opens a panel. The panel's signal leads to
 * fieldsAccepted or questionAnswered, which call the billing function for that mode and account.
 * panelDone then parks both panels, enables the controls again and may reload the list. Database
 * calls go through RunGuarded, and each caller takes its false result as a failure.
 */
#include "screens/settings/TF11.h"

#include "billing/CustomerAccountTexts.h"
#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/AccountFieldsPanel.h"
#include "screens/settings/AccountQuestionPanel.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vantorel {

namespace {

// The report template handed to PreviewReport together with the data folder when a refund receipt
// is shown.
const QString ReceiptTemplate = QStringLiteral("PRINT/REPORTS/TF11.FRF");

// One entry per button in the bottom row. With needsAccount set, a click only beeps while no row
// is current. A null run calls newCustomer with an empty prompt instead.
struct AccountButton {
    const char* name;
    QString caption;
    bool needsAccount;
    void (TF11::*run)();
};

// The vector is static, so the references to its elements that buildControls captures in the click
// lambdas stay valid for the rest of the run.
const std::vector<AccountButton>& accountButtons() {
    static const std::vector<AccountButton> buttons{
        {"NewCustomerBut", QStringLiteral("New Customer ..."), false, nullptr},
        {"AddDepositBut", QStringLiteral("Add Deposit ..."), true, &TF11::addDeposit},
        {"EditAccountBut", QStringLiteral("Edit Account ..."), true, &TF11::editAccount},
        {"RefundDepositBut", QStringLiteral("Refund Deposit ..."), true, &TF11::refundDeposit},
        {"CloseAccountBut", QStringLiteral("Close Account ..."), true, &TF11::closeAccount},
    };
    return buttons;
}

QString money(Money m) {
    return FormatAmount(m);
}

} // namespace

TF11::TF11(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(QStringLiteral("Stacked Accounts"));
    setTitle(QStringLiteral("VIP Customer Accounts"));
    // The report preview is the default; setReceiptPrinter can replace it after construction.
    m_printReceipt = [this](const QString& account) { return previewReceipt(account); };
    buildControls();
    reload();
    // An empty list opens the New Customer panel at once. This also happens when the first load
    // fails, because m_accounts then stays empty.
    if (m_accounts.empty())
        newCustomer(CustomerAccountText::AddCustomerPrompt());
}

void TF11::buildControls() {
    QWidget* c = canvas();
    m_list = new QTreeWidget(c);
    m_list->setObjectName(QStringLiteral("AccountList"));
    m_list->setGeometry(16, TitleBarHeight + 12, DesignWidth - 32, 400);
    m_list->setRootIsDecorated(false);
    m_list->setFont(designFont(14));
    m_list->setHeaderLabels({QStringLiteral("Customer"), QStringLiteral("Deposit"), QStringLiteral("% Disc"),
                             QStringLiteral("Credit Line"), QStringLiteral("Total Credit"),
                             QStringLiteral("Consumption"), QStringLiteral("Available Credit")});
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->header()->setSectionsClickable(false);

    // Buttons are 140 wide with an 8-pixel gap, so each step is 148. The five buttons therefore
    // span x = 16 to 16 + 4·148 + 140 = 748.
    int left = 16;
    for (const AccountButton& b : accountButtons()) {
        QPushButton* button =
            MakeButton(b.caption, QString::fromLatin1(b.name), c, QRect(left, TitleBarHeight + 424, 140, 40));
        m_buttons.push_back(button);
        // b refers into the static vector from accountButtons, not into a temporary.
        connect(button, &QPushButton::clicked, this, [this, &b] {
            if (b.needsAccount && currentAccount().isEmpty()) {
                m_prompter.beep(0);
                return;
            }
            // Member-function pointer call on this screen. The New Customer entry has no pointer
            // and takes the else branch.
            if (b.run)
                (this->*b.run)();
            else
                newCustomer();
        });
        left += 148;
    }
    // Done sits at the right edge, one row below the action buttons. It also goes into m_buttons,
    // so it is disabled too while a panel is open.
    QPushButton* done = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c,
                                   QRect(DesignWidth - 16 - 120, TitleBarHeight + 480, 120, 40));
    connect(done, &QPushButton::clicked, this, [this] { this->done(0); });
    m_buttons.push_back(done);

    m_fields = new AccountFieldsPanel(c);
    m_question = new AccountQuestionPanel(c);
    connect(m_fields, &AccountFieldsPanel::accepted, this, &TF11::fieldsAccepted);
    // Cancel closes the panel without reloading the list, because nothing was written.
    connect(m_fields, &AccountFieldsPanel::cancelled, this, [this] { panelDone(false); });
    connect(m_question, &AccountQuestionPanel::yes, this, [this] { questionAnswered(true); });
    connect(m_question, &AccountQuestionPanel::no, this, [this] { questionAnswered(false); });
}

// The account name is the text of column 0. The result is empty when no row is current, and the
// button lambdas test exactly that.
QString TF11::currentAccount() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->text(0) : QString();
}

// The first row whose name matches, ignoring case, becomes current. When no row matches, the
// current item is left as it is.
void TF11::selectAccount(const QString& name) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->text(0).compare(name, Qt::CaseInsensitive) == 0) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            return;
        }
    }
}

// The wanted name is read before clear(), because clearing drops the current item. If loading
// fails, the method returns before touching the list, so the old rows stay.
void TF11::reload(const QString& select) {
    const QString wanted = select.isEmpty() ? currentAccount() : select;
    if (!RunGuarded(m_prompter, [this] { m_accounts = LoadCustomerAccounts(m_db); }))
        return;
    m_list->clear();
    for (const CustomerAccount& a : m_accounts) {
        auto* item = new QTreeWidgetItem(
            m_list, {a.name, money(a.deposit), QString::number(a.discountPercent), money(a.creditLine),
                     money(a.totalCredit), money(a.consumption), money(a.availableCredit)});
        // Columns 1 to 6 hold amounts and the discount, so they are right-aligned. Column 0, the
        // name, keeps the default alignment.
        for (int col = 1; col < 7; ++col)
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        // A blocked account shows its name in red; the other columns keep the default colour.
        if (a.blocked)
            item->setForeground(0, Qt::red);
    }
    if (!wanted.isEmpty())
        selectAccount(wanted);
    // When the wanted name is gone, or there was none, the first row becomes current, so the
    // account buttons have a target.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

// The list and buttons are all switched together, so no second action can start while a panel is
// open.
void TF11::setButtonsEnabled(bool enabled) {
    m_list->setEnabled(enabled);
    for (QPushButton* b : m_buttons)
        b->setEnabled(enabled);
}

void TF11::newCustomer(const QString& prompt) {
    m_mode = Mode::New;
    // The name comes from the panel's first field and is read in fieldsAccepted. m_account is
    // cleared, and that method then selects the trimmed field value instead.
    m_account.clear();
    setButtonsEnabled(false);
    m_fields->openPanel(QStringLiteral("New Customer ..."),
                        {{QStringLiteral("Customer Name *"), 14, false, QString()},
                         {QStringLiteral("Deposit"), 7, true, QString()},
                         {QStringLiteral("Credit Line"), 7, true, QString()},
                         {QStringLiteral("Discount %"), 3, true, QString()}},
                        prompt);
}

void TF11::addDeposit() {
    m_mode = Mode::Deposit;
    m_account = currentAccount();
    setButtonsEnabled(false);
    m_fields->openPanel(QStringLiteral("Add Deposit ...  ") + m_account,
                        {{QStringLiteral("Deposit"), 7, true, QString()}});
}

// The account is looked up by exact, case-sensitive name in the loaded accounts. When it is not
// found, no panel opens and the buttons stay enabled.
void TF11::editAccount() {
    m_mode = Mode::Edit;
    m_account = currentAccount();
    const auto a = std::find_if(m_accounts.begin(), m_accounts.end(),
                                [this](const CustomerAccount& x) { return x.name == m_account; });
    if (a == m_accounts.end())
        return;
    setButtonsEnabled(false);
    // The fields start with the account's current discount and its credit line written to two
    // decimals.
    m_fields->openPanel(QStringLiteral("Edit Account ...  ") + m_account,
                        {{QStringLiteral("Discount %"), 3, true, QString::number(a->discountPercent)},
                         {QStringLiteral("New Credit Line"), 7, true, a->creditLine.toPlainString(2)}});
}

// PrepareRefund decides what the question shows. A missing account reloads the list, and a blocked
// one only shows a message. Both early returns leave m_mode and the buttons untouched.
void TF11::refundDeposit() {
    m_account = currentAccount();
    RefundView view;
    if (!RunGuarded(m_prompter, [&] { view = PrepareRefund(m_db, m_account); }))
        return;
    if (!view.found) {
        reload();
        return;
    }
    if (view.blocked) {
        const auto m = CustomerAccountText::RefundBlocked();
        m_prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        return;
    }
    QString text;
    // When a refund is offered, the refundable amount is shown with an explanation. Otherwise the
    // available credit and credit line are shown with the nothing-to-refund text; view.offered is
    // also passed to the question panel.
    if (view.offered) {
        text = QStringLiteral("Refund: ") + FormatAmount(view.refundable) + QStringLiteral("\n\n") +
               CustomerAccountText::RefundExplanation();
    } else {
        text = QStringLiteral("Available credit : ") + FormatAmount(view.availableCredit) +
               QStringLiteral("\nCredit line :          ") + FormatAmount(view.creditLine) +
               QStringLiteral("\n\n") + CustomerAccountText::NothingToRefund().text;
    }
    // A pending bill adds a note to whichever text was built above.
    if (view.pendingBill)
        text += QStringLiteral("\n\n") + CustomerAccountText::PendingBillIncluded();
    m_mode = Mode::Refund;
    setButtonsEnabled(false);
    m_question->openPanel(QStringLiteral("Refund Deposit ...  ") + m_account, text, view.offered);
}

// Same flow as refundDeposit, without a blocked case: the statement from PrepareClose becomes the
// question text.
void TF11::closeAccount() {
    m_account = currentAccount();
    CloseView view;
    if (!RunGuarded(m_prompter, [&] { view = PrepareClose(m_db, m_account); }))
        return;
    if (!view.found) {
        reload();
        return;
    }
    QString text = view.statement;
    if (view.pendingBill)
        text += QStringLiteral("\n\n") + CustomerAccountText::PendingBillIncluded();
    m_mode = Mode::Close;
    setButtonsEnabled(false);
    m_question->openPanel(QStringLiteral("Close Account ...  ") + m_account, text, true);
}

// select is the name to make current after success. It is the edited account, or the trimmed new
// name for Mode::New. Modes without fields fall into the default case and leave outcome as
// Refused.
void TF11::fieldsAccepted() {
    const QStringList v = m_fields->values();
    BillingOutcome outcome = BillingOutcome::Refused;
    QString select = m_account;
    const bool ran = RunGuarded(m_prompter, [&] {
        switch (m_mode) {
        case Mode::New:
            select = v.value(0).trimmed();
            outcome = CreateCustomerAccount(
                m_db, m_state, m_prompter, m_clock,
                NewCustomerAccountRequest{v.value(0), v.value(1), v.value(2), v.value(3)});
            break;
        case Mode::Deposit:
            outcome = AddDeposit(m_db, m_state, m_prompter, m_clock, m_account, v.value(0));
            break;
        case Mode::Edit:
            outcome =
                EditCustomerAccount(m_db, m_state, m_prompter, m_clock, m_account, v.value(0), v.value(1));
            break;
        default:
            break;
        }
    });
    // Refused means the billing call ran and turned the input down, so the panel stays open. When
    // RunGuarded reports failure, ran is false and the panel closes with a reload.
    if (ran && outcome == BillingOutcome::Refused) {
        // Stays open for a correction.
        m_fields->field(0)->setFocus();
        return;
    }
    // panelDone(true) already reloads, keeping the current row. The second reload on Done makes
    // the new or edited account current.
    panelDone(true);
    if (outcome == BillingOutcome::Done)
        reload(select);
}

// No closes the panel without reloading. Yes runs the refund or closing that m_mode names, for the
// account stored when the panel opened.
void TF11::questionAnswered(bool yes) {
    if (!yes) {
        panelDone(false);
        return;
    }
    // m_running is set only around the billing call, so a Yes that arrives while it runs, for
    // example during the receipt preview, is ignored.
    if (m_running)
        return; // a second "Yes" while the refund runs
    m_running = true;
    BillingOutcome outcome = BillingOutcome::Refused;
    // The receipt callback captures this local copy of the name by reference; it stays alive until
    // RunGuarded returns.
    const QString account = m_account;
    RunGuarded(m_prompter, [&] {
        if (m_mode == Mode::Refund)
            outcome = RefundCustomerAccount(m_db, m_state, m_prompter, m_clock, account,
                                            [this, &account] { return m_printReceipt(account); });
        else if (m_mode == Mode::Close)
            outcome = CloseCustomerAccount(m_db, m_state, m_prompter, m_clock, account);
    });
    m_running = false;
    panelDone(true);
    // panelDone has just reloaded m_accounts, so an emptiness check after a successful closing
    // sees the updated list and prompts for a new customer.
    if (outcome == BillingOutcome::Done && m_accounts.empty())
        newCustomer(CustomerAccountText::AddCustomerPrompt());
}

// Both panels are parked whichever one was open, and the mode returns to None before the controls
// come back.
void TF11::panelDone(bool reloadList) {
    m_fields->park();
    m_question->park();
    m_mode = Mode::None;
    setButtonsEnabled(true);
    if (reloadList)
        reload();
    m_list->setFocus();
}

// The refund rows for the account are packed as a dataset under the names StackedBill and Utility,
// then previewed with the current time. PreviewReport's result is returned to the refund as the
// receipt callback's answer.
bool TF11::previewReceipt(const QString& account) {
    const ReportDataset data = ReportDataset::fromRows(
        RefundReceiptRows(m_db, account), {QStringLiteral("StackedBill"), QStringLiteral("Utility")});
    return PreviewReport(m_state.dataFolder, ReceiptTemplate, data, m_clock.now(), m_prompter, this);
}

} // namespace vantorel
