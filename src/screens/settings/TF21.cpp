/*
 * Sets the incentive amount per menu item, switches on user identification and opens the users'
 * incentive report. load fills m_items and the table in the same row order, so a table row maps
 * straight to an item. It keeps the selected name across reloads. m_search remembers the last
 * filter, so Set and All to Zero reload with that same filter. Changing the selection copies the
 * item's name into the label and its incentive into the amount field.
 */
#include "screens/settings/TF21.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/reports/StaffSalesScreen.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace vantorel {

TF21::TF21(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF21"));
    setWindowTitle(QStringLiteral("Incentives"));
    setTitle(QStringLiteral("Incentives"));
    buildControls();
    // An empty search loads every item.
    load(QString());
}

void TF21::buildControls() {
    QWidget* c = canvas();
    m_table = new QTableWidget(c);
    m_table->setObjectName(QStringLiteral("ItemList"));
    m_table->setGeometry(10, 44, 470, 480);
    m_table->setColumnCount(5);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Menu Item"), QStringLiteral("Cost"),
                                        QStringLiteral("Price"), QStringLiteral("Incentive"),
                                        QStringLiteral("Perc")});
    // One whole row at a time, so the first selected cell gives the row for selectedItem.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setFont(designFont(13));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The amount field is written for every item with the selected name, so the last one wins.
    // With no selection the label is cleared, but the field keeps its text.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const QString item = selectedItem();
        m_itemLab->setText(item);
        for (const IncentiveItem& i : m_items)
            if (i.name == item)
                m_amount->setText(i.incentive.toPlainString(2));
    });

    m_searchText = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(10, 532, 200, 30), 30);
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] { searchClick(); });
    connect(MakeButton(QStringLiteral("Search"), QStringLiteral("SearchBut"), c, QRect(220, 530, 120, 34)),
            &QPushButton::clicked, this, [this] { searchClick(); });
    connect(MakeButton(QStringLiteral("Reload"), QStringLiteral("ReloadBut"), c, QRect(350, 530, 130, 34)),
            &QPushButton::clicked, this, [this] { reloadClick(); });

    // The note text breaks lines with carriage returns; they become newlines for the label.
    auto* note = MakeLabel(QString(IncentiveText::Note).replace(QLatin1Char('\r'), QLatin1Char('\n')), c,
                           QRect(496, 44, 294, 250), 12);
    note->setObjectName(QStringLiteral("NoteLab"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_itemLab = MakeLabel(QString(), c, QRect(496, 300, 294, 24), 15, true);
    m_itemLab->setObjectName(QStringLiteral("ItemLab"));
    MakeLabel(QStringLiteral("Incentive"), c, QRect(496, 332, 90, 28));
    m_amount = MakeTextField(QStringLiteral("IncentiveEdit"), c, QRect(590, 330, 90, 30), 7);
    connect(m_amount, &QLineEdit::returnPressed, this, [this] { setClick(); });
    connect(MakeButton(QStringLiteral("Set"), QStringLiteral("SetBut"), c, QRect(690, 328, 100, 34)),
            &QPushButton::clicked, this, [this] { setClick(); });
    connect(
        MakeButton(QStringLiteral("All to Zero"), QStringLiteral("AllZeroBut"), c, QRect(496, 378, 140, 34)),
        &QPushButton::clicked, this, [this] { allToZeroClick(); });
    m_userId = MakeCheckBox(QStringLiteral("User-ID input"), QStringLiteral("UserIdBox"), c,
                            QRect(496, 426, 260, 26));
    // The box mirrors the setting and is disabled once the setting is on, so this screen can only
    // switch it on.
    m_userId->setChecked(m_state.settings.userIdMode);
    m_userId->setEnabled(!m_state.settings.userIdMode);
    connect(m_userId, &QCheckBox::clicked, this, [this] { userIdClick(); });
    connect(MakeButton(QStringLiteral("User Report"), QStringLiteral("UserReportBut"), c,
                       QRect(496, 470, 140, 34)),
            &QPushButton::clicked, this, [this] { userReportClick(); });
    connect(MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(680, 530, 110, 34)),
            &QPushButton::clicked, this, [this] { done(0); });
}

// m_search is updated before loading, so it holds the new filter even when loading fails. A failed
// load leaves m_items and the table as they were.
void TF21::load(const QString& search) {
    m_search = search;
    const QString keep = selectedItem();
    if (!RunGuarded(m_prompter, [&] { m_items = LoadIncentiveItems(m_db, search); }))
        return;
    // The row count follows the item count, and setItem replaces any old cells in the remaining
    // rows.
    m_table->setRowCount(static_cast<int>(m_items.size()));
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const IncentiveItem& item = m_items[static_cast<size_t>(i)];
        const QStringList cells{item.name, item.cost.toDisplayString(), item.price.toDisplayString(),
                                item.incentive.toDisplayString(), item.percent};
        for (int j = 0; j < cells.size(); ++j) {
            auto* cell = new QTableWidgetItem(cells[j]);
            if (j > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(i, j, cell);
        }
        // The row whose item has the name that was selected before the load is selected again.
        // With single selection, a later match replaces an earlier one.
        if (item.name == keep)
            m_table->selectRow(i);
    }
}

// The row is looked up in m_items, so the name comes from the data rather than the cell text. An
// out-of-range row gives an empty name.
QString TF21::selectedItem() const {
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return QString();
    const int row = selected.first()->row();
    return row >= 0 && row < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(row)].name
                                                              : QString();
}

// One string per table row, with the cell texts joined by '|' in column order.
QStringList TF21::itemTexts() const {
    QStringList out;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        QStringList cells;
        for (int j = 0; j < m_table->columnCount(); ++j)
            cells << m_table->item(i, j)->text();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void TF21::selectItem(int row) {
    m_table->selectRow(row);
}

// Returns false when RunGuarded fails or SetItemIncentive refuses. Only a successful set reloads,
// so a refused amount stays in the field. With no row selected, an empty item name is passed.
bool TF21::setClick() {
    bool set = false;
    const QString item = selectedItem();
    if (!RunGuarded(m_prompter, [&] {
            set = SetItemIncentive(m_db, m_state, m_prompter, m_clock, item, m_amount->text());
        }))
        return false;
    if (set)
        load(m_search);
    return set;
}

// The table reloads only when zeroing succeeded, using the current filter.
void TF21::allToZeroClick() {
    if (RunGuarded(m_prompter, [&] { SetAllIncentivesToZero(m_db, m_state, m_clock); }))
        load(m_search);
}

// The box shows the result of ActivateUserIdForIncentives, not the click. If the call fails, on
// stays false, the box goes back to unticked and stays enabled.
void TF21::userIdClick() {
    bool on = false;
    RunGuarded(m_prompter, [&] { on = ActivateUserIdForIncentives(m_db, m_state, m_prompter, m_clock); });
    m_userId->setChecked(on);
    m_userId->setEnabled(!on);
}

void TF21::searchClick() {
    // The filter is the field's text as typed, untrimmed.
    load(m_searchText->text());
}

// Clears the search text and loads all items, which also resets m_search to empty.
void TF21::reloadClick() {
    m_searchText->clear();
    load(QString());
}

// The report runs modally on the stack and is destroyed when it closes.
void TF21::userReportClick() {
    TINC report(m_db, m_state, m_prompter, m_clock, this);
    report.execModal();
}

} // namespace vantorel
