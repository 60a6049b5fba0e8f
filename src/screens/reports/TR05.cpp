/*
 * Builds the accounts report screen: three listing radios, a customer box, a read-only table of
 * accounts, a settled total, and Report and All Bills buttons. The constructor loads the customers
 * and fills the table under RunGuarded. run opens the screen only when hasAccounts is true.
 * fillList rebuilds the table's columns and rows from AccountList for the current listing, and
 * collect adds the period's settled total before refilling. reportClick previews the detailed
 * report for the chosen customer, or for all of them; billsClick needs one customer and a period.
 */
#include "screens/reports/TR05.h"

#include "data/Clock.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "reports/ReportTexts.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace vantorel {

namespace {

const char* const ListingNames[] = {"OpenAccountsRadio", "CreditRadio", "DetailRadio"};
const char* const ListingCaptions[] = {"  Open Accounts", "  Oustanding Credit", "  Detailed Information"};

} // namespace

TR05::TR05(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, AccountsReportTitle, Pickers::DatesOnly, parent) {
    setObjectName(QStringLiteral("TR05"));
    buildControls();
    // The customers are appended after the AllCustomers entry, which stays at index 0. That is how
    // chosenCustomer recognises "all".
    RunGuarded(prompter, [this] {
        m_customers = AccountCustomers(this->db());
        m_customerBox->addItems(m_customers);
        fillList();
    });
}

void TR05::run() {
    // Without accounts, only the message is shown and the screen never opens.
    if (!hasAccounts()) {
        prompter().showMessage(NoAccounts, NoAccountsCaption, Prompter::Icon::Information);
        return;
    }
    execModal();
}

void TR05::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("1. Select"), c, QRect(24, 104, 260, 24), 15, true);
    for (int i = 0; i < 3; ++i) {
        m_listings[i] =
            MakeRadioButton(QString::fromLatin1(ListingCaptions[i]), QString::fromLatin1(ListingNames[i]), c,
                            QRect(24, 132 + i * 30, 260, 28));
        const auto listing = static_cast<AccountListing>(i);
        connect(m_listings[i], &QRadioButton::clicked, this, [this, listing] { setListing(listing); });
    }
    m_listings[0]->setChecked(true);
    MakeLabel(QStringLiteral("Customer"), c, QRect(300, 104, 200, 24), 15, true);
    m_customerBox = new QComboBox(c);
    m_customerBox->setObjectName(QStringLiteral("CustomerBox"));
    m_customerBox->addItem(AllCustomers);
    m_customerBox->setGeometry(300, 132, 270, 30);

    m_list = new QTreeWidget(c);
    m_list->setObjectName(QStringLiteral("AccountList"));
    m_list->setRootIsDecorated(false);
    // NoSelection makes the table display-only; no action reads a row from it.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFont(designFont(13));
    m_list->setGeometry(24, 228, 556, 200);

    m_totalLab = MakeLabel(QString(), c, QRect(24, 436, 556, 30), 20, true);
    m_totalLab->setObjectName(QStringLiteral("TotalLab"));
    m_reportBut =
        MakeButton(QStringLiteral("Report"), QStringLiteral("ReportBut"), c, QRect(24, 470, 140, 34));
    connect(m_reportBut, &QPushButton::clicked, this, [this] { reportClick(); });
    m_billsBut =
        MakeButton(QStringLiteral("All Bills"), QStringLiteral("BillsBut"), c, QRect(176, 470, 140, 34));
    connect(m_billsBut, &QPushButton::clicked, this, [this] { billsClick(); });
}

void TR05::setListing(AccountListing listing) {
    m_listing = listing;
    m_listings[static_cast<int>(listing)]->setChecked(true);
    RunGuarded(prompter(), [this] { fillList(); });
}

void TR05::setCustomer(const QString& name) {
    // MatchFixedString compares without regard to case. An unknown name gives -1, which is clamped
    // to index 0, all customers.
    const int i = m_customerBox->findText(name, Qt::MatchFixedString);
    m_customerBox->setCurrentIndex(std::max(0, i));
}

QString TR05::chosenCustomer() const {
    // An empty string stands for all customers and is passed on as such to AccountDetailRows.
    return m_customerBox->currentIndex() > 0 ? m_customerBox->currentText() : QString();
}

void TR05::fillList() {
    m_list->clear();
    // Every account is read on each fill. Neither the customer box nor the period narrows this
    // table.
    const std::vector<AccountLine> lines = AccountList(db());
    switch (m_listing) {
    // Open accounts and detailed information share the same two columns. They differ only in
    // whether Report is shown.
    case AccountListing::OpenAccounts:
    case AccountListing::Detailed:
        m_list->setColumnCount(2);
        m_list->setHeaderLabels({QStringLiteral("Customer"), QStringLiteral("Consumption")});
        for (const AccountLine& l : lines)
            new QTreeWidgetItem(m_list, {l.customer, l.consumption.toDisplayString()});
        break;
    case AccountListing::OutstandingCredit:
        m_list->setColumnCount(4);
        m_list->setHeaderLabels({QStringLiteral("Customer"), QStringLiteral("Credit Line"),
                                 QStringLiteral("Available Credit"), QStringLiteral("Blocked")});
        for (const AccountLine& l : lines)
            new QTreeWidgetItem(m_list, {l.customer, l.maxCredit.toDisplayString(),
                                         l.availableCredit.toDisplayString(),
                                         l.blocked ? QStringLiteral("Yes") : QStringLiteral("No")});
        break;
    }
    // Column 0, the customer, stays left-aligned; every amount column is right-aligned.
    for (int col = 1; col < m_list->columnCount(); ++col)
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            m_list->topLevelItem(row)->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Report is offered only for the detailed listing.
    m_reportBut->setVisible(m_listing == AccountListing::Detailed);
}

// Each row's cells are joined with tabs, in column order.
QStringList TR05::listRows() const {
    QStringList out;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < m_list->columnCount(); ++col)
            cells << m_list->topLevelItem(row)->text(col);
        out << cells.join(QLatin1Char('\t'));
    }
    return out;
}

QString TR05::totalText() const {
    return m_totalLab->text();
}

void TR05::collect(const ReportPeriod& period, CollectionBlock& block) {
    Q_UNUSED(block);
    // Only the settled total depends on the period; the table is refilled from every account.
    m_totalLab->setText(QStringLiteral("Settled: ") + SettledAccountSales(db(), period).toDisplayString());
    fillList();
}

bool TR05::reportClick() {
    bool empty = false;
    const QString customer = chosenCustomer();
    // empty is set inside the builder. So the no-records message appears only when showReport
    // actually ran the builder and it found no rows, in which case the builder returns no dataset.
    const bool shown = showReport(AccountDetailTemplate, [&] {
        const Rows rows = AccountDetailRows(db(), state(), clock(), customer);
        empty = rows.empty();
        std::optional<ReportDataset> data;
        if (!empty)
            data = ReportDataset::fromRows(rows, {QStringLiteral("Report"), QStringLiteral("StackedBill")});
        return data;
    });
    if (empty)
        prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                               Prompter::Icon::Information);
    return shown;
}

bool TR05::billsClick() {
    const QString customer = chosenCustomer();
    // Both a chosen customer, not the ALL entry, and a period are required.
    if (customer.isEmpty() || !period()) {
        // One account's bills over a chosen period.
        prompter().showMessage(QStringLiteral("Select one customer and a period first.   "),
                               ReportText::ReportingCaption, Prompter::Icon::Information);
        return false;
    }
    bool empty = false;
    // The period is copied out so the builder uses the value checked just above.
    const ReportPeriod p = *period();
    const bool shown = showReport(AccountBillsTemplate, [&] {
        const Rows rows = AccountBillRows(db(), state(), clock(), customer, p);
        empty = rows.empty();
        std::optional<ReportDataset> data;
        if (!empty)
            data = ReportDataset::fromRows(rows, {QStringLiteral("BillA"), QStringLiteral("StackedBill")});
        return data;
    });
    if (empty)
        prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                               Prompter::Icon::Information);
    return shown;
}

} // namespace vantorel
