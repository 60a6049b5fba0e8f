#pragma once

#include "reports/CustomerAccounts.h"
#include "screens/reports/ReportScreen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vantorel {

// Customer (VIP) accounts: what each account has consumed, its credit, the items on its open bill
// (printed, for one account or all), and one account's bills; the period gives the settled account sales.
class TR05 : public ReportScreen {
    Q_OBJECT
public:
    TR05(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    // Opens the screen unless the database holds no account (then the message says so).
    void run();
    bool hasAccounts() const { return !m_customers.isEmpty(); }

    void setListing(AccountListing listing);
    void setCustomer(const QString& name);
    // The rows of the list as shown, columns joined by tabs.
    QStringList listRows() const;
    QString totalText() const;
    // "Report": the open-bill items of the chosen account (or of all); "All Bills": one account's bills.
    bool reportClick();
    bool billsClick();

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;
    bool earlyManualStartNeedsRight() const override { return true; }

private:
    void buildControls();
    void fillList();
    QString chosenCustomer() const;

    AccountListing m_listing = AccountListing::OpenAccounts;
    QStringList m_customers;
    QRadioButton* m_listings[3] = {};
    QComboBox* m_customerBox = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_totalLab = nullptr;
    QPushButton* m_reportBut = nullptr;
    QPushButton* m_billsBut = nullptr;
};

} // namespace vantorel
