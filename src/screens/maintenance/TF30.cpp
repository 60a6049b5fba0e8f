/*
 * Builds the "Void Invoice" screen: a table of non-void settled invoices, a table of void ones, a
 * filter column, and a reason field with Void and UnVoid buttons. reload() loads both lists with
 * one filter and refills both tables. Selecting in one table clears the other, and
 * showVoidRecord() shows who voided the selected void invoice, when, and why. voidClick() and
 * unvoidClick() check their input, call VoidInvoice or UnvoidInvoice, then reload. Input problems
 * are shown for a moment in the reason field by flash(), and both buttons ignore clicks while that
 * field is read-only.
 */
#include "screens/maintenance/TF30.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace vantorel {

namespace {

// Three stretched, read-only columns with one row selected at a time; row i of each table shows
// entry i of m_valid or m_void.
QTableWidget* invoiceTable(const QString& name, QWidget* parent, const QRect& at) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setGeometry(at);
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels(
        {QStringLiteral("Number"), QStringLiteral("Date"), QStringLiteral("Bill Value")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setFont(FullScreenForm::designFont(13));
    return t;
}

// Date picker with a calendar popup, shown as day/month/year.
QDateEdit* dateField(const QString& name, QWidget* parent, const QRect& at, const QDate& date) {
    auto* d = new QDateEdit(date, parent);
    d->setObjectName(name);
    d->setGeometry(at);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setFont(FullScreenForm::designFont(14));
    return d;
}

} // namespace

// By default m_endProgram ends the Qt event loop with code 0. reload() then shows today's
// invoices, because By Date starts ticked with both dates set to today.
TF30::TF30(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_endProgram([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("TF30"));
    setWindowTitle(QStringLiteral("Void Invoice"));
    setTitle(QStringLiteral("Void Invoice"));
    buildControls();
    reload();
}

void TF30::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Non Void Invoices"), c, QRect(10, 44, 250, 22), 15, true);
    MakeLabel(QStringLiteral("Void Invoices"), c, QRect(270, 44, 250, 22), 15, true);
    m_validTable = invoiceTable(QStringLiteral("ValidList"), c, QRect(10, 68, 250, 300));
    m_voidTable = invoiceTable(QStringLiteral("VoidList"), c, QRect(270, 68, 250, 300));
    // At most one table has a selection, so a void and an unvoid never see a number from both
    // tables at once. The check for a non-empty selection stops the other table's handler, called
    // with an empty selection after its clearSelection, from clearing this table in turn.
    connect(m_validTable, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_validTable->selectedItems().isEmpty())
            m_voidTable->clearSelection();
        showVoidRecord();
    });
    connect(m_voidTable, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_voidTable->selectedItems().isEmpty())
            m_validTable->clearSelection();
        showVoidRecord();
    });

    // The date of the business day that contains the current time, used for both pickers here and
    // again in resetClick().
    const QDate today = BusinessDayStartAt(m_clock.now()).date();
    m_byDate =
        MakeCheckBox(QStringLiteral("By Date"), QStringLiteral("ByDateBox"), c, QRect(534, 68, 120, 24));
    m_byDate->setChecked(true);
    MakeLabel(QStringLiteral("from"), c, QRect(534, 98, 40, 24));
    m_from = dateField(QStringLiteral("FromDate"), c, QRect(580, 96, 130, 28), today);
    MakeLabel(QStringLiteral("to"), c, QRect(534, 132, 40, 24));
    m_to = dateField(QStringLiteral("ToDate"), c, QRect(580, 130, 130, 28), today);
    MakeLabel(QStringLiteral("Enter any part of Invoice Number"), c, QRect(534, 166, 256, 22), 13);
    m_numberPart = MakeTextField(QStringLiteral("NumberPartEdit"), c, QRect(534, 188, 130, 28), 8);
    MakeLabel(QStringLiteral("Enter any part of Invoice Value"), c, QRect(534, 222, 256, 22), 13);
    m_valuePart = MakeTextField(QStringLiteral("ValuePartEdit"), c, QRect(534, 244, 130, 28), 7);
    connect(MakeButton(QStringLiteral("Search"), QStringLiteral("SearchBut"), c, QRect(534, 286, 110, 34)),
            &QPushButton::clicked, this, [this] { searchClick(); });
    connect(MakeButton(QStringLiteral("Reset"), QStringLiteral("ResetBut"), c, QRect(654, 286, 110, 34)),
            &QPushButton::clicked, this, [this] { resetClick(); });

    MakeLabel(QStringLiteral("Reason"), c, QRect(10, 378, 80, 24), 14, true);
    m_reason = MakeTextField(QStringLiteral("ReasonEdit"), c, QRect(90, 376, 430, 28), MaximumVoidReason);
    MakeLabel(QStringLiteral("User"), c, QRect(534, 340, 60, 22), 13, true);
    m_recordUser = MakeLabel(QString(), c, QRect(600, 340, 190, 22), 13);
    m_recordUser->setObjectName(QStringLiteral("VoidUserLab"));
    MakeLabel(QStringLiteral("Date"), c, QRect(534, 362, 60, 22), 13, true);
    m_recordDate = MakeLabel(QString(), c, QRect(600, 362, 190, 22), 13);
    m_recordDate->setObjectName(QStringLiteral("VoidDateLab"));
    MakeLabel(QStringLiteral("Reason"), c, QRect(534, 384, 60, 22), 13, true);
    m_recordReason = MakeLabel(QString(), c, QRect(600, 384, 190, 44), 13);
    m_recordReason->setObjectName(QStringLiteral("VoidReasonLab"));
    m_recordReason->setWordWrap(true);

    connect(MakeButton(QStringLiteral("Void"), QStringLiteral("VoidBut"), c, QRect(10, 416, 120, 36)),
            &QPushButton::clicked, this, [this] { voidClick(); });
    connect(MakeButton(QStringLiteral("UnVoid"), QStringLiteral("UnVoidBut"), c, QRect(140, 416, 120, 36)),
            &QPushButton::clicked, this, [this] { unvoidClick(); });
    connect(MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(676, 536, 110, 36)),
            &QPushButton::clicked, this, [this] { done(0); });
    auto* note = MakeLabel(VoidText::Note, c, QRect(10, 462, 650, 110), 13);
    note->setObjectName(QStringLiteral("NoteLab"));
    note->setWordWrap(true);
    // Carriage returns in the note become newlines so the label breaks lines where the text does.
    note->setText(QString(VoidText::Note).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// Both lists use the same date, number-part and value-part filter. The tables are refilled from
// whatever the vectors hold after the guarded load.
void TF30::reload() {
    SettledInvoiceFilter filter;
    if (m_byDate->isChecked())
        filter.days = std::pair(m_from->date(), m_to->date());
    filter.numberPart = m_numberPart->text();
    filter.valuePart = m_valuePart->text();
    RunGuarded(m_prompter, [&] {
        m_valid = LoadSettledInvoices(m_db, false, filter);
        m_void = LoadSettledInvoices(m_db, true, filter);
    });
    fill(m_validTable, m_valid);
    fill(m_voidTable, m_void);
    showVoidRecord();
}

// The selection is cleared before the rows change, so an old row index never points at new data.
void TF30::fill(QTableWidget* table, const std::vector<SettledInvoice>& rows) {
    table->clearSelection();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const SettledInvoice& r = rows[static_cast<size_t>(i)];
        table->setItem(i, 0, new QTableWidgetItem(r.number));
        table->setItem(i, 1, new QTableWidgetItem(r.date.toString(QStringLiteral("dd/MM/yyyy"))));
        auto* value = new QTableWidgetItem(r.value.toDisplayString());
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(i, 2, value);
    }
}

// An empty string means no usable selection: nothing is selected, or the row lies outside the
// matching vector. Callers test for this.
QString TF30::selected(bool voided) const {
    const QTableWidget* t = voided ? m_voidTable : m_validTable;
    const auto& rows = voided ? m_void : m_valid;
    const QList<QTableWidgetItem*> items = t->selectedItems();
    if (items.isEmpty())
        return QString();
    const int row = items.first()->row();
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].number
                                                           : QString();
}

// Only a selection in the void table counts. With no selection, a failed load or no record, all
// three labels are cleared.
void TF30::showVoidRecord() {
    const QString bill = selected(true);
    std::optional<VoidRecord> record;
    if (!bill.isEmpty())
        RunGuarded(m_prompter, [&] { record = LoadVoidRecord(m_db, bill); });
    m_recordUser->setText(record ? record->user : QString());
    m_recordDate->setText(record ? record->date.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    m_recordReason->setText(record ? record->reason : QString());
}

// Beeps, swaps the typed reason for the message, and locks the field for 900 ms. Then it restores
// what was typed and returns focus. The read-only flag is the signal voidClick() and unvoidClick()
// check.
void TF30::flash(const QString& text) {
    m_prompter.beep(0);
    const QString typed = m_reason->text();
    m_reason->setText(text);
    m_reason->setReadOnly(true);
    QTimer::singleShot(900, m_reason, [this, typed] {
        m_reason->setText(typed);
        m_reason->setReadOnly(false);
        m_reason->setFocus();
    });
}

QStringList TF30::invoiceNumbers(bool voided) const {
    QStringList out;
    for (const SettledInvoice& i : voided ? m_void : m_valid)
        out << i.number;
    return out;
}

// Selecting fires the table's selection handler, which clears the other table and updates the void
// record labels.
void TF30::selectInvoice(bool voided, int row) {
    (voided ? m_voidTable : m_validTable)->selectRow(row);
}

QStringList TF30::voidRecordTexts() const {
    return {m_recordUser->text(), m_recordDate->text(), m_recordReason->text()};
}

// The checks run in this order: any rows, a selection, then a reason that CheckVoidReason accepts
// (a non-empty result is its refusal text). Only after that is the password asked.
void TF30::voidClick() {
    if (m_reason->isReadOnly())
        return; // still flashing
    if (m_valid.empty())
        return flash(VoidText::NoData);
    const QString bill = selected(false);
    if (bill.isEmpty())
        return flash(VoidText::Select);
    const QString refusal = CheckVoidReason(m_reason->text());
    if (!refusal.isEmpty())
        return flash(refusal);
    // The password is asked until it is confirmed once. After that it is skipped for as long as
    // this screen lives.
    if (!m_passwordConfirmed) {
        switch (AskVoidPassword(m_prompter, m_state)) {
        case VoidPassword::Declined:
            return;
        case VoidPassword::Wrong:
            // A wrong password closes the screen first, then ends the program through
            // m_endProgram.
            done(0);
            m_endProgram();
            return;
        case VoidPassword::Confirmed:
            m_passwordConfirmed = true;
            break;
        }
    }
    VoidResult result;
    // If the guarded call fails, the typed reason and both lists stay as they were.
    if (!RunGuarded(m_prompter,
                    [&] { result = VoidInvoice(m_db, m_state, m_clock, bill, m_reason->text()); }))
        return;
    // Changed means the invoice changed in the meantime. The user is told, and the reason is still
    // cleared and the lists reloaded.
    if (result.outcome == VoidOutcome::Changed)
        m_prompter.showMessage(VoidText::ChangedMeanwhile, VoidText::VoidCaption,
                               Prompter::Icon::Information);
    m_reason->clear();
    reload();
    // Controlled lines are reported after the reload; true marks the message as coming from a
    // void.
    if (!result.controlledLines.isEmpty())
        m_prompter.showMessage(ControlledLinesMessage(result.controlledLines, true), VoidText::VoidCaption,
                               Prompter::Icon::Exclamation);
}

// An unvoid takes no reason and no password, but it must be confirmed by a Yes to a question that
// names the bill.
void TF30::unvoidClick() {
    if (m_reason->isReadOnly())
        return;
    if (m_void.empty())
        return flash(VoidText::NoData);
    const QString bill = selected(true);
    if (bill.isEmpty())
        return flash(VoidText::Select);
    if (m_prompter.ask(VoidText::UnvoidQuestion(bill), QString(), Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    VoidResult result;
    if (!RunGuarded(m_prompter, [&] { result = UnvoidInvoice(m_db, m_state, m_clock, bill); }))
        return;
    if (result.outcome == VoidOutcome::Changed)
        m_prompter.showMessage(VoidText::ChangedMeanwhile, VoidText::VoidCaption,
                               Prompter::Icon::Information);
    reload();
    if (!result.controlledLines.isEmpty())
        m_prompter.showMessage(ControlledLinesMessage(result.controlledLines, false), VoidText::VoidCaption,
                               Prompter::Icon::Exclamation);
}

void TF30::searchClick() {
    reload();
}

// Puts the filter back to its opening state (By Date ticked, both dates today, both part fields
// empty) and reloads.
void TF30::resetClick() {
    const QDate today = BusinessDayStartAt(m_clock.now()).date();
    m_byDate->setChecked(true);
    m_from->setDate(today);
    m_to->setDate(today);
    m_numberPart->clear();
    m_valuePart->clear();
    reload();
}

} // namespace vantorel
