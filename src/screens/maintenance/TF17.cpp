/*
 * Builds the "Reprint Invoice" screen: an invoice table, a table below it with the selected
 * invoice's lines, and a column of filter controls (date range, search kind, search text) with
 * Search, Print and Done buttons. Every filter change ends in load(). It reads the controls
 * through currentFilter(), may ask before loading all bills, refills m_rows and the invoice table,
 * then calls showLines(). Table row i always shows m_rows[i], so showLines() and printClick() turn
 * the selected row back into an invoice number through m_rows. Database and print calls run inside
 * RunGuarded, and a false result ends that step early.
 */
#include "screens/maintenance/TF17.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "platform/CupsPrintSink.h"
#include "print/InvoiceReprint.h"
#include "reports/ReportStore.h"
#include "reports/ReportTexts.h"
#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vantorel {

namespace {

// Both tables are read-only and select one whole row at a time, so the first selected item's row
// is enough to identify the chosen entry.
QTableWidget* listTable(const QString& name, QWidget* parent, const QRect& at, const QStringList& captions) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setGeometry(at);
    t->setColumnCount(static_cast<int>(captions.size()));
    t->setHorizontalHeaderLabels(captions);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setFont(FullScreenForm::designFont(13));
    return t;
}

// Right-aligns money and quantity cells.
QTableWidgetItem* amountItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The order must match the radio buttons made in buildControls, because index i links m_by[i] to a
// search kind in both currentFilter() and search().
const ReprintSearch SearchKinds[4] = {ReprintSearch::InvoiceNumber, ReprintSearch::CustomerName,
                                      ReprintSearch::InvoiceAmount, ReprintSearch::CardNumber};

// Cells with no item count as empty text, so a row with "A" in the first of two columns and
// nothing in the second gives "A|".
QStringList tableTexts(const QTableWidget* t) {
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i) {
        QStringList cells;
        for (int j = 0; j < t->columnCount(); ++j)
            cells << (t->item(i, j) ? t->item(i, j)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

// buildControls() must run first, because last14Days() and the archive branch below work on the
// date pickers and the filter box.
TF17::TF17(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF17"));
    setWindowTitle(QStringLiteral("Reprint Invoice"));
    setTitle(QStringLiteral("Reprint Invoice"));
    buildControls();
    // With no archive open, the list starts on the 14 business days ending today.
    if (m_state.archivePath.isEmpty()) {
        last14Days();
        return;
    }
    setTitle(title() + ReportText::ArchiveMark);
    titleBar()->setTextColor(Qt::red);
    // Days counted back from today find nothing in an archive of earlier years: the list starts with the
    // archive's own last 14 days, and the dates are chosen by hand.
    m_last14->hide();
    // If the guarded call fails or the store has no bill, last stays empty, no range is set and
    // nothing is loaded, so the list starts empty.
    std::optional<QDateTime> last;
    if (RunGuarded(m_prompter, [&] { last = ReportStore(m_db).lastBillDate(); }) && last)
        last14DaysTo(BusinessDayStartAt(*last).date());
}

void TF17::buildControls() {
    QWidget* c = canvas();
    m_invoices = listTable(QStringLiteral("InvoiceList"), c, QRect(10, 44, 530, 300),
                           {QStringLiteral("Invoice No."), QStringLiteral("Date"), QStringLiteral("Amount"),
                            QStringLiteral("Name"), QStringLiteral("Credit Card or Number")});
    // Widths of the five invoice columns; the last one also stretches to fill the table.
    const int widths[] = {84, 84, 76, 110, 150};
    for (int i = 0; i < 5; ++i)
        m_invoices->setColumnWidth(i, widths[i]);
    m_invoices->horizontalHeader()->setStretchLastSection(true);
    // Choosing another invoice refreshes its lines at once.
    connect(m_invoices, &QTableWidget::itemSelectionChanged, this, [this] { showLines(); });
    m_lines = listTable(QStringLiteral("DetailList"), c, QRect(10, 352, 530, 176),
                        {QStringLiteral("Menu Item"), QStringLiteral("Price"), QStringLiteral("Qty"),
                         QStringLiteral("Amount"), QStringLiteral("Item Disc"), QStringLiteral("Total")});
    // Number columns fit their contents and the item name takes whatever width is left.
    m_lines->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lines->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    m_dateFilter = MakeCheckBox(QStringLiteral("Set Date Filter"), QStringLiteral("DateFilterBox"), c,
                                QRect(552, 44, 200, 24));
    // Ticking or unticking the box reloads at once, which also drops or applies the date range.
    connect(m_dateFilter, &QCheckBox::clicked, this, [this] { load(); });
    // Both pickers start on the date of the business day that contains the current time, not
    // simply the calendar date.
    const QDate today = BusinessDayStartAt(m_clock.now()).date();
    MakeLabel(QStringLiteral("From Date"), c, QRect(552, 74, 80, 24));
    m_from = new QDateEdit(today, c);
    m_from->setObjectName(QStringLiteral("FromDate"));
    MakeLabel(QStringLiteral("To Date"), c, QRect(552, 106, 80, 24));
    m_to = new QDateEdit(today, c);
    m_to->setObjectName(QStringLiteral("ToDate"));
    int y = 72;
    for (QDateEdit* d : {m_from, m_to}) {
        d->setGeometry(640, y, 140, 28);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setFont(designFont(14));
        // Date changes reload only while the date filter is on; last14DaysTo() blocks these
        // signals so that setting both dates costs one load instead of three.
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (m_dateFilter->isChecked())
                load();
        });
        y += 32;
    }
    m_last14 =
        MakeButton(QStringLiteral("Last 14 days"), QStringLiteral("Last14But"), c, QRect(640, 140, 140, 32));
    connect(m_last14, &QPushButton::clicked, this, [this] { last14Days(); });

    // Same order as SearchKinds, so the first button (invoice number) matches the first kind.
    const char* captions[4] = {"Invoice Number", "Customer Name", "Invoice Amount", "Credit Card Number"};
    const char* names[4] = {"ByNumberRadio", "ByNameRadio", "ByAmountRadio", "ByCardRadio"};
    for (int i = 0; i < 4; ++i) {
        m_by[i] = MakeRadioButton(QString::fromLatin1(captions[i]), QString::fromLatin1(names[i]), c,
                                  QRect(552, 190 + 30 * i, 230, 26));
        m_by[i]->setFont(designFont(14));
    }
    // Invoice number is the starting search kind.
    m_by[0]->setChecked(true);
    m_searchText = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(552, 314, 228, 30), 24);
    // Pressing Enter in the search field searches just as the Search button does.
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] { load(); });
    connect(MakeButton(QStringLiteral("Search"), QStringLiteral("SearchBut"), c, QRect(552, 352, 110, 34)),
            &QPushButton::clicked, this, [this] { load(); });
    connect(
        MakeButton(QStringLiteral("Print Invoice"), QStringLiteral("PrintBut"), c, QRect(552, 440, 228, 40)),
        &QPushButton::clicked, this, [this] { printClick(); });
    connect(MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(670, 536, 110, 36)),
            &QPushButton::clicked, this, [this] { done(0); });
}

// The date range is used only while the box is ticked. If no radio button is checked, f.by keeps
// its default from ReprintFilter. The text is passed untrimmed.
ReprintFilter TF17::currentFilter() const {
    ReprintFilter f;
    if (m_dateFilter->isChecked())
        f.days = std::pair(m_from->date(), m_to->date());
    for (int i = 0; i < 4; ++i)
        if (m_by[i]->isChecked())
            f.by = SearchKinds[i];
    f.text = m_searchText->text();
    return f;
}

void TF17::load() {
    const ReprintFilter filter = currentFilter();
    // When the filter would bring back every bill, the user sees the count and must answer Yes.
    // Any other answer, or a failed count, leaves the table as it was.
    if (LoadsAllBills(filter)) {
        int count = 0;
        if (!RunGuarded(m_prompter, [&] { count = CountReprintableInvoices(m_db); }))
            return;
        if (m_prompter.ask(ReprintText::LoadAllQuestion(count), ReprintText::Caption,
                           Prompter::Buttons::YesNo, Prompter::Icon::Question) != Prompter::Answer::Yes)
            return;
    }
    // A card search with non-blank text may be shortened by CardSearchPattern. The user is only
    // told which first and last digits are kept, and the search goes on.
    if (filter.by == ReprintSearch::CardNumber && !filter.text.trimmed().isEmpty()) {
        const CardSearch card = CardSearchPattern(filter.text);
        if (card.shortened)
            m_prompter.showMessage(ReprintText::CardDigitsKept(card.first, card.last), ReprintText::Caption,
                                   Prompter::Icon::Information);
    }
    // The result is loaded into a local first, so a failed load leaves m_rows and the table
    // matching each other.
    std::vector<ReprintableInvoice> rows;
    if (!RunGuarded(m_prompter, [&] { rows = LoadReprintableInvoices(m_db, filter); }))
        return;
    m_rows = std::move(rows);
    // The selection is cleared before the rows change, so the showLines() call below finds no
    // selection and empties the detail table.
    m_invoices->clearSelection();
    m_invoices->setRowCount(static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const ReprintableInvoice& r = m_rows[static_cast<size_t>(i)];
        m_invoices->setItem(i, 0, new QTableWidgetItem(r.number));
        m_invoices->setItem(i, 1, new QTableWidgetItem(r.date.toString(QStringLiteral("dd/MM/yyyy"))));
        m_invoices->setItem(i, 2, amountItem(r.amount.toDisplayString()));
        m_invoices->setItem(i, 3, new QTableWidgetItem(r.name));
        m_invoices->setItem(i, 4, new QTableWidgetItem(r.card));
    }
    showLines();
}

// The detail table is emptied first, so it stays empty when nothing is selected, the row is out of
// range or the load fails.
void TF17::showLines() {
    m_lines->setRowCount(0);
    const QList<QTableWidgetItem*> selected = m_invoices->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    std::vector<ReprintLine> lines;
    if (!RunGuarded(m_prompter,
                    [&] { lines = LoadReprintLines(m_db, m_rows[static_cast<size_t>(row)].number); }))
        return;
    m_lines->setRowCount(static_cast<int>(lines.size()));
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const ReprintLine& l = lines[static_cast<size_t>(i)];
        m_lines->setItem(i, 0, new QTableWidgetItem(l.item));
        m_lines->setItem(i, 1, amountItem(l.price.toDisplayString()));
        m_lines->setItem(i, 2, amountItem(QString::number(l.quantity)));
        m_lines->setItem(i, 3, amountItem(l.amount.toDisplayString()));
        m_lines->setItem(i, 4, amountItem(l.itemDiscount.toDisplayString()));
        m_lines->setItem(i, 5, amountItem(l.total.toDisplayString()));
    }
}

QStringList TF17::invoiceTexts() const {
    return tableTexts(m_invoices);
}

QStringList TF17::detailTexts() const {
    return tableTexts(m_lines);
}

// Selecting a row fires itemSelectionChanged, which refreshes the detail lines.
void TF17::selectInvoice(int row) {
    m_invoices->selectRow(row);
}

// setChecked does not emit clicked, so load() must be called here.
void TF17::setDateFilter(bool on) {
    m_dateFilter->setChecked(on);
    load();
}

void TF17::last14Days() {
    last14DaysTo(BusinessDayStartAt(m_clock.now()).date());
}

// QSignalBlocker stops each setDate from firing a load. The range is 14 days counting both ends: a
// last day of the 20th gives a start on the 7th. setChecked emits no clicked, so load() below is
// the only reload.
void TF17::last14DaysTo(const QDate& lastDay) {
    const QSignalBlocker a(m_from), b(m_to);
    m_from->setDate(lastDay.addDays(-13));
    m_to->setDate(lastDay);
    m_dateFilter->setChecked(true);
    load();
}

// Checks only the button whose kind equals by, fills in the text, then searches.
void TF17::search(ReprintSearch by, const QString& text) {
    for (int i = 0; i < 4; ++i)
        m_by[i]->setChecked(SearchKinds[i] == by);
    m_searchText->setText(text);
    load();
}

// Beeps and returns false when no invoice row is selected.
bool TF17::printClick() {
    const QList<QTableWidgetItem*> selected = m_invoices->selectedItems();
    if (selected.isEmpty() || selected.first()->row() >= static_cast<int>(m_rows.size())) {
        m_prompter.beep(0);
        return false;
    }
    const QString bill = m_rows[static_cast<size_t>(selected.first()->row())].number;
    // Prints to the sink given by setPrintSink, or to the shared CUPS sink when none was given.
    PrintSink& sink = m_sink ? *m_sink : static_cast<PrintSink&>(CupsPrintSink::instance());
    // The NotWanted preset stays if the guarded call fails, so this returns true only when
    // ReprintInvoice reports Printed.
    PrintOutcome outcome = PrintOutcome::NotWanted;
    PrintServices services{m_db, m_state, m_clock, m_prompter, sink};
    if (!RunGuarded(m_prompter, [&] { outcome = ReprintInvoice(services, bill); }))
        return false;
    return outcome == PrintOutcome::Printed;
}

} // namespace vantorel
