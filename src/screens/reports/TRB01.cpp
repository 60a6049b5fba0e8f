/*
 * Shows the invoices that match an InvoiceQuery in a read-only table, with the total net value and
 * the invoice count beneath it. The constructor builds the controls and loads the rows once into
 * m_rows. It then either fills the table or shows a message and leaves the table empty, and
 * hasRows() tells the caller whether to open the screen. Clicking a row loads that bill's lines,
 * discounts, taxes and any void record into the side list, using the invoice number as the key.
 * Printing fetches report rows for the same query again and opens them in a modal preview.
 */
#include "screens/reports/TRB01.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "print/ReportPrinting.h"
#include "reports/ReportTexts.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace vantorel {

namespace {

// Shown in place of the plain no-records text when an archive path is set and pending bills were
// asked for.
const QString OpenBillsInLiveDatabase = QStringLiteral(
    "No records available in the selected period.   \rOpen Bills have been left in the current database!   ");

// Two-digit year and 24-hour clock, used for the Opened and Settled columns.
QString when(const QDateTime& at) {
    return at.toString(QStringLiteral("dd/MM/yy hh:mm"));
}

} // namespace

TRB01::TRB01(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
             const InvoiceQuery& query, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_query(query) {
    setObjectName(QStringLiteral("TRB01"));
    setWindowTitle(QStringLiteral("Invoices"));
    setTitle(QStringLiteral("Invoices"));
    buildControls();
    // If the query fails, m_rows keeps its empty start, so the branch below shows its message as
    // well.
    RunGuarded(m_prompter, [this] { m_rows = InvoiceRows(m_db, m_query); });
    if (m_rows.empty()) {
        // A non-empty archivePath together with a Pending query selects the open-bills text; every
        // other case gets the plain no-records text.
        const bool archivedOpenBills = !m_state.archivePath.isEmpty() && m_query.kind == InvoiceKind::Pending;
        m_prompter.showMessage(archivedOpenBills ? OpenBillsInLiveDatabase : ReportText::NoRecords,
                               ReportText::ReportingCaption, Prompter::Icon::Information);
        // The table keeps no rows and the labels stay blank, so hasRows() is false.
        return;
    }
    fillTable();
}

void TRB01::buildControls() {
    QWidget* c = canvas();
    // The heading text comes from the query; word wrap lets a long description use the 40-pixel
    // height.
    auto* heading = MakeLabel(InvoiceHeading(m_query), c, QRect(24, 42, 752, 40), 13, true);
    heading->setObjectName(QStringLiteral("HeadingLab"));
    heading->setWordWrap(true);
    m_table = new QTableWidget(c);
    m_table->setObjectName(QStringLiteral("InvoiceTable"));
    m_table->setGeometry(24, 86, 480, 400);
    // Eight columns, matching the eight cells that fillTable builds for each row, in the same
    // order.
    m_table->setColumnCount(8);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Invoice"), QStringLiteral("Opened"),
                                        QStringLiteral("Settled"), QStringLiteral("Items"),
                                        QStringLiteral("Net"), QStringLiteral("Paid"),
                                        QStringLiteral("Card no."), QStringLiteral("VIP")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The clicked row index is also the index into m_rows, because sorting is left off and the
    // rows are never reordered.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { showBill(row); });
    m_detail = new QListWidget(c);
    m_detail->setObjectName(QStringLiteral("DetailList"));
    m_detail->setGeometry(516, 86, 260, 400);
    m_totalLab = MakeLabel(QString(), c, QRect(24, 492, 300, 24), 14, true);
    m_totalLab->setObjectName(QStringLiteral("TotalLab"));
    m_countLab = MakeLabel(QString(), c, QRect(330, 492, 170, 24), 14, true);
    m_countLab->setObjectName(QStringLiteral("CountLab"));
    QPushButton* print = MakeButton(QStringLiteral("Print Invoice Numbers"), QStringLiteral("PrintBut"), c,
                                    QRect(24, 530, 220, 36));
    connect(print, &QPushButton::clicked, this, [this] { printClick(); });
    QPushButton* done =
        MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(676, 530, 100, 36));
    // The this-> is needed because the local button is also called done.
    connect(done, &QPushButton::clicked, this, [this] { this->done(0); });
}

void TRB01::fillTable() {
    // Table row i always shows m_rows[i]; showBill depends on this mapping.
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    Money total;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        // The Settled cell is left blank when PayMode is "Pend" and shows BillDate otherwise. The
        // Paid column shows PayMode as it is.
        const QStringList cells = {r.text(QStringLiteral("BillABillA")),
                                   when(r.dateTime(QStringLiteral("InDate"))),
                                   r.text(QStringLiteral("PayMode")) == QLatin1String("Pend")
                                       ? QString()
                                       : when(r.dateTime(QStringLiteral("BillDate"))),
                                   r.money(QStringLiteral("ItemsPaymentB")).toDisplayString(),
                                   r.money(QStringLiteral("NetPayment")).toDisplayString(),
                                   r.text(QStringLiteral("PayMode")),
                                   r.text(QStringLiteral("CreditNoDummy")),
                                   r.boolean(QStringLiteral("VIP")) ? QStringLiteral("Y") : QString()};
        for (int col = 0; col < cells.size(); ++col)
            m_table->setItem(i, col, new QTableWidgetItem(cells[col]));
        // The total sums NetPayment over every listed row. For example, nets of 12.50 and 7.25
        // give a total of 19.75, shown in Money's display text.
        total += r.money(QStringLiteral("NetPayment"));
    }
    m_table->resizeColumnsToContents();
    m_totalLab->setText(QStringLiteral("Total value: ") + total.toDisplayString());
    m_countLab->setText(QStringLiteral("Invoices: %1").arg(m_rows.size()));
}

// The table's row count, which is zero when the constructor found no rows.
int TRB01::rowCount() const {
    return m_table->rowCount();
}

void TRB01::showBill(int row) {
    // Out-of-range rows, including -1, are ignored, and the detail list keeps what it showed
    // before.
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_table->selectRow(row);
    InvoiceDetail d;
    // The detail list is cleared only after the load succeeds and a bill row comes back. On a
    // failure or a missing bill, the previous bill's lines stay on view.
    if (!RunGuarded(m_prompter,
                    [&] {
                        d = InvoiceDetailOf(
                            m_db, m_rows[static_cast<size_t>(row)].text(QStringLiteral("BillABillA")));
                    }) ||
        !d.bill)
        return;
    m_detail->clear();
    const Row& b = *d.bill;
    // One entry per line item: the name, the quantity, then the price and the line total in
    // Money's display text, for example "Name  2 x 3.00 = 6.00".
    for (const Row& l : d.lines)
        m_detail->addItem(QStringLiteral("%1  %2 x %3 = %4")
                              .arg(l.text(QStringLiteral("Item")))
                              .arg(l.number(QStringLiteral("Quantity")))
                              .arg(l.money(QStringLiteral("SalesPrice")).toDisplayString(),
                                   l.money(QStringLiteral("ItemsPayment")).toDisplayString()));
    const QString customer = b.text(QStringLiteral("CustomerName")).trimmed();
    m_detail->addItem(QStringLiteral("Customer: ") +
                      (customer.isEmpty() ? QStringLiteral("No record of name") : customer));
    m_detail->addItem(QStringLiteral("Item discount: ") +
                      b.money(QStringLiteral("ItemDiscB")).toDisplayString());
    m_detail->addItem(QStringLiteral("Bill discount: ") +
                      b.money(QStringLiteral("BillDisc")).toDisplayString());
    // Sales tax and government tax are shown as one summed amount.
    m_detail->addItem(
        QStringLiteral("Tax: ") +
        (b.money(QStringLiteral("SalesTax")) + b.money(QStringLiteral("GovTax"))).toDisplayString());
    m_detail->addItem(QStringLiteral("Service charge: ") +
                      b.money(QStringLiteral("ServCharge")).toDisplayString());
    m_detail->addItem(QStringLiteral("Net: ") + b.money(QStringLiteral("NetPayment")).toDisplayString());
    // A voided bill adds four entries: who voided it, the date and the time on separate lines, and
    // the reason on a line of its own.
    if (d.voidRecord) {
        const QDateTime at = d.voidRecord->dateTime(QStringLiteral("VoidDate"));
        m_detail->addItem(QStringLiteral("User: ") + d.voidRecord->text(QStringLiteral("VoidUser")));
        m_detail->addItem(QStringLiteral("Date: ") + at.toString(QStringLiteral("dd/MM/yyyy")));
        m_detail->addItem(QStringLiteral("Time: ") + at.toString(QStringLiteral("hh:mm")));
        m_detail->addItem(d.voidRecord->text(QStringLiteral("VoidReason")));
    }
}

// The detail list's texts in display order; the result is empty until a bill has been shown.
QStringList TRB01::detailLines() const {
    QStringList out;
    for (int i = 0; i < m_detail->count(); ++i)
        out << m_detail->item(i)->text();
    return out;
}

// Returns true only when the preview was shown. It returns false when there are no rows, the user
// declines the page question, the template does not load, or the report rows cannot be read.
bool TRB01::printClick() {
    if (m_rows.empty())
        return false;
    const int rows = static_cast<int>(m_rows.size());
    // Only a list long enough for InvoicePagesWorthAsking triggers the question, and any answer
    // other than Yes stops the print.
    if (InvoicePagesWorthAsking(rows) &&
        m_prompter.ask(InvoicePagesQuestion(rows), ReportText::ReportingCaption, Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) != Prompter::Answer::Yes)
        return false;
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, InvoiceListTemplate, m_prompter);
    if (!tmpl)
        return false;
    ReportDataset data;
    if (!RunGuarded(m_prompter, [&] {
            // The print data is fetched again for the same query rather than taken from m_rows.
            data = ReportDataset::fromRows(InvoiceReportRows(m_db, m_state, m_clock, m_query),
                                           {QStringLiteral("Report"), QStringLiteral("BillA")});
        }))
        return false;
    // The preview is modal and gets the clock's current time; exec() returns when it is closed.
    PreviewWindow preview(*tmpl, data, m_clock.now(), this);
    preview.exec();
    return true;
}

} // namespace vantorel
