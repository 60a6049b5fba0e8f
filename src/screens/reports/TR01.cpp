/*
 * Builds the sales performance screen: a sales type, a listing order, a card and a settling-user
 * filter, the net total, a Report button and a page estimate. The constructor presets the period
 * from the last bill. collect gathers the whole period for the current type, shows the net and
 * refills the card and user boxes from the results. reportClick turns the current controls into a
 * filter and previews either the per-bill listing or the daily summary. Changing the sales type
 * runs the collection again when a period is set.
 */
#include "screens/reports/TR01.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "print/ReportDataset.h"
#include "reports/SalesPerformance.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vantorel {

namespace {

// These entries sit at index 0 of the card and user boxes. filter() treats index 0 as no filter.
const QString AllCards = QStringLiteral("ALL CREDIT CARDS");
const QString AllUsers = QStringLiteral("ALL USERS");

// The caption order matches the Listing enum. The activated index is cast straight to Listing, and
// later by position to SalesOrder.
const QStringList ListingCaptions = {QStringLiteral("Invoice Number"), QStringLiteral("Invoice Amount"),
                                     QStringLiteral("Invoice Date"),   QStringLiteral("VIP"),
                                     QStringLiteral("Settled by..."),  QStringLiteral("Daily Summary")};

} // namespace

TR01::TR01(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, SalesReportTitle, Pickers::DatesAndTimes, parent) {
    setObjectName(QStringLiteral("TR01"));
    buildControls();
    // This is guarded because presetPeriod reads the last bill date from the database.
    RunGuarded(prompter, [this] { presetPeriod(); });
}

void TR01::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("1. Select Sales Type"), c, QRect(24, 110, 260, 24), 15, true);
    const char* names[] = {"TotalSalesRadio", "CashSalesRadio", "CardSalesRadio"};
    const char* captions[] = {"  Total Sales", "  Cash Sales", "  Credit Card"};
    for (int i = 0; i < 3; ++i) {
        m_types[i] = MakeRadioButton(QString::fromLatin1(captions[i]), QString::fromLatin1(names[i]), c,
                                     QRect(24, 140 + i * 32, 220, 28));
        const auto type = static_cast<SalesType>(i);
        connect(m_types[i], &QRadioButton::clicked, this, [this, type] { setSalesType(type); });
    }
    // Total is checked at the start, matching the m_type default.
    m_types[0]->setChecked(true);

    MakeLabel(QStringLiteral("Sort by"), c, QRect(300, 110, 200, 24), 15, true);
    m_listingBox = new QComboBox(c);
    m_listingBox->setObjectName(QStringLiteral("ListingBox"));
    m_listingBox->addItems(ListingCaptions);
    m_listingBox->setGeometry(300, 140, 260, 30);
    connect(m_listingBox, &QComboBox::activated, this,
            [this](int index) { m_listing = static_cast<Listing>(index); });
    MakeLabel(QStringLiteral("Select Credit Card"), c, QRect(300, 180, 260, 22), 13, true);
    m_cardBox = new QComboBox(c);
    m_cardBox->setObjectName(QStringLiteral("CardBox"));
    m_cardBox->addItem(AllCards);
    m_cardBox->setGeometry(300, 204, 260, 30);
    MakeLabel(QStringLiteral("Settled by"), c, QRect(300, 244, 260, 22), 13, true);
    m_userBox = new QComboBox(c);
    m_userBox->setObjectName(QStringLiteral("UserBox"));
    m_userBox->addItem(AllUsers);
    m_userBox->setGeometry(300, 268, 260, 30);

    m_totalLab = MakeLabel(QString(), c, QRect(24, 330, 540, 40), 24, true);
    m_totalLab->setObjectName(QStringLiteral("TotalLab"));
    m_reportBut =
        MakeButton(QStringLiteral("Report"), QStringLiteral("ReportBut"), c, QRect(24, 400, 140, 40));
    connect(m_reportBut, &QPushButton::clicked, this, [this] { reportClick(); });
    // The button stays hidden until collect finds a non-zero net.
    m_reportBut->hide();
    m_pagesLab = MakeLabel(QString(), c, QRect(176, 408, 200, 24), 14);
    m_pagesLab->setObjectName(QStringLiteral("PagesLab"));
}

// From the 1st of the last invoice's month to the day after it, both at 06:00.
void TR01::presetPeriod() {
    const auto last = ReportStore(db()).lastBillDate();
    // With no bills at all, the pickers are left as they are.
    if (!last)
        return;
    // For example, a last business day on the 17th gives a period from the 1st at 06:00 to the
    // 18th at 06:00.
    const QDate day = BusinessDate(*last);
    setPickers(QDateTime(QDate(day.year(), day.month(), 1), QTime(6, 0)),
               QDateTime(day.addDays(1), QTime(6, 0)));
}

void TR01::setSalesType(SalesType type) {
    m_type = type;
    m_types[static_cast<int>(type)]->setChecked(true);
    // The figures shown belong to the type they were collected for.
    if (const auto p = period())
        runCollection(*p, [&](CollectionBlock& block) { collect(*p, block); });
}

void TR01::setListing(Listing listing) {
    m_listing = listing;
    m_listingBox->setCurrentIndex(static_cast<int>(listing));
}

QString TR01::totalText() const {
    return m_totalLab->text();
}

// The period is added only once one exists, and the card only when an entry past index 0 is
// chosen. The user applies only to the SettledBy listing, so a user chosen under another listing
// is ignored.
SalesFilter TR01::filter() const {
    SalesFilter f;
    f.type = m_type;
    if (period())
        f.period = *period();
    if (m_cardBox->currentIndex() > 0)
        f.card = m_cardBox->currentText();
    if (m_listing == Listing::SettledBy && m_userBox->currentIndex() > 0)
        f.user = m_userBox->currentText();
    return f;
}

// The card and user are cleared so the totals and the refilled boxes cover every card and user.
// Otherwise the boxes would shrink to the current choice.
void TR01::collect(const ReportPeriod& period, CollectionBlock& block) {
    SalesFilter f = filter();
    f.period = period;
    f.card.clear();
    f.user.clear();
    const SalesOverview o = CollectSales(db(), f);
    // Progress is reported once, already complete, as bills of bills.
    block.progress(o.totals.bills, o.totals.bills);
    m_totalLab->setText(o.totals.net.toDisplayString());
    // Refilling the boxes drops the earlier choice. The first item added to an empty box becomes
    // current, so both boxes return to their ALL entry.
    m_cardBox->clear();
    m_cardBox->addItem(AllCards);
    m_cardBox->addItems(o.cards);
    m_userBox->clear();
    m_userBox->addItem(AllUsers);
    m_userBox->addItems(o.users);
    // The check is made on the display text. A period whose bills net to nothing shows "0.00" and
    // keeps Report hidden.
    m_reportBut->setVisible(o.totals.net.toDisplayString() != QLatin1String("0.00"));
    m_pagesLab->setText(SalesPageEstimate(o.totals.bills));
}

bool TR01::reportClick() {
    // Without a period nothing is shown, and the method returns false.
    if (!period())
        return false;
    const SalesFilter f = filter();
    if (m_listing == Listing::DailySummary) {
        return showReport(DailySummaryTemplate, [&] {
            return ReportDataset::fromRows(DailySummaryRows(db(), state(), clock(), f),
                                           {QStringLiteral("Report"), QStringLiteral("ReportB")});
        });
    }
    // The mapping goes by position: InvoiceNumber through SettledBy become the SalesOrder with the
    // same index. DailySummary has already been handled above.
    const auto order = static_cast<SalesOrder>(static_cast<int>(m_listing));
    return showReport(SalesReportTemplate, [&] {
        return ReportDataset::fromRows(SalesReportRows(db(), state(), clock(), f, order),
                                       {QStringLiteral("BillA"), QStringLiteral("Report")});
    });
}

} // namespace vantorel
