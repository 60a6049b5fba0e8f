/*
 * Runs the set-menu screen: a multi-select table of menu items with list price, set-menu price,
 * added value and total, a search box, and two amount fields. Each button passes the selected
 * names or a field's text to a store function and reloads when that function reports a change.
 * load fetches the rows again and refreshes the program's set-menu flag, while fill only redraws
 * m_rows through the search filter, keeping the selection by name. The Show buttons switch
 * m_onlySetMenus between all menu items and set menus only.
 */
#include "screens/menu/TF22.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Set Menus");
const QString HelpText = QStringLiteral(
    "1. Select one or more Menu Items (the 'Main Course') in the list; hold Ctrl or Shift to select "
    "several.\n\n"
    "2. Enter either the Price of Set Menu (a fixed price) or a value to Add to List price - not both.\n\n"
    "3. Click [Add]. A Set Menu is listed as the Menu Item followed by '*' and is sold like any item.\n\n"
    "4. [Same price for all] sets every fixed-price Set Menu to the price entered; [Add to all] sets every "
    "added value.\n\n"
    "5. To remove Set Menus, select them (or [Select all Set Menus]) and click [Delete].\n\n"
    "Vantorel calculates Gross Margin based on the price of the 'Main Course' (Menu Item), rather than on "
    "the "
    "price of the Set Menu.");

// Zero is shown as a blank, so unused columns and empty starting values stay empty instead of
// showing 0.
QString amount(Money m) {
    return m.isZero() ? QString() : m.toDisplayString();
}

} // namespace

TF22::TF22(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    QWidget* c = canvas();
    m_list = new QTreeWidget(c);
    m_list->setObjectName(QStringLiteral("SetMenuList"));
    m_list->setFont(designFont(14));
    m_list->setGeometry(16, 70, 600, 400);
    m_list->setRootIsDecorated(false);
    // Extended selection gives the Ctrl and Shift multi-selection the help text describes.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({QStringLiteral("Menu Item"), QStringLiteral("List price"),
                             QStringLiteral("Price of Set Menu"), QStringLiteral("Add to List price"),
                             QStringLiteral("Set Menu Total")});
    m_list->setColumnWidth(0, 150);
    for (int i = 1; i < 5; ++i)
        m_list->setColumnWidth(i, i == 1 ? 80 : 118);
    // The count uses the plural except for exactly one, so no selection reads "0 items selected".
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        const qsizetype n = selectedNames().size();
        m_countLabel->setText(n == 1 ? QStringLiteral("1 item selected")
                                     : QStringLiteral("%1 items selected").arg(n));
    });
    // The label is created after the connection but before any selection can change, so the
    // handler finds it set when it runs.
    m_countLabel = MakeLabel(QString(), c, QRect(16, 44, 300, 24), 14, true);
    m_countLabel->setObjectName(QStringLiteral("CountLab"));

    MakeLabel(QStringLiteral("Search"), c, QRect(16, 478, 60, 26), 14, true);
    m_search = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(80, 478, 160, 26), 28);
    connect(m_search, &QLineEdit::textEdited, this, [this] { fill(); });

    const auto amountField = [c](const QString& name, const QRect& at) {
        QLineEdit* e = MakeTextField(name, c, at, 10);
        e->setAlignment(Qt::AlignRight);
        // Accepts digits and commas, an optional point and at most two decimals, e.g. "1,250.50"
        // but not "12.345"; an empty field is accepted too.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]{0,2}")), e));
        return e;
    };
    MakeLabel(QStringLiteral("Price of Set Menu"), c, QRect(630, 70, 160, 24), 14, true);
    m_price = amountField(QStringLiteral("MenuPriceEdit"), QRect(630, 96, 150, 30));
    MakeLabel(QStringLiteral("Add to List price"), c, QRect(630, 136, 160, 24), 14, true);
    m_add = amountField(QStringLiteral("AddPriceEdit"), QRect(630, 162, 150, 30));
    // The red text matches the red Add to List price column in the table.
    m_add->setStyleSheet(QStringLiteral("color: #c00000;"));

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"AddBut", "Add", QRect(630, 206, 150, 36), [this] { addClick(); }},
        {"DeleteBut", "Delete", QRect(630, 248, 150, 36), [this] { deleteClick(); }},
        {"SamePriceBut", "Same price for all", QRect(630, 290, 150, 36), [this] { samePriceClick(); }},
        {"AddToAllBut", "Add to all", QRect(630, 332, 150, 36), [this] { addToAllClick(); }},
        {"SelectAllBut", "  Select all Set Menus", QRect(626, 374, 166, 36), [this] { selectAllClick(); }},
        {"ShowAllBut", "Show all Menus", QRect(260, 476, 170, 32),
         [this] {
             m_onlySetMenus = false;
             load();
         }},
        {"ShowSetBut", "Show Set Menus ", QRect(440, 476, 176, 32),
         [this] {
             m_onlySetMenus = true;
             load();
         }},
        {"HelpBut", "?", QRect(630, 430, 40, 36), [this] { m_helpPanel->showAt(120, 80); }},
        {"DoneBut", "Done", QRect(690, 490, 94, 40), [this] { done(0); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        // The Select all button is kept because selectAllClick uses its caption as the on or off
        // state.
        if (QLatin1String(b.name) == QLatin1String("SelectAllBut"))
            m_selectAll = button;
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }
    m_helpPanel = new PopupPanel(c);
    m_helpPanel->setObjectName(QStringLiteral("HelpPanel"));
    m_helpPanel->resize(560, 400);
    QLabel* help = MakeLabel(HelpText, m_helpPanel, QRect(16, 12, 528, 330), 14);
    help->setWordWrap(true);
    QPushButton* ok =
        MakeButton(QStringLiteral("OK"), QStringLiteral("HelpOkBut"), m_helpPanel, QRect(232, 352, 96, 36));
    connect(ok, &QPushButton::clicked, m_helpPanel, &PopupPanel::park);
    m_helpPanel->park();

    RunGuarded(m_prompter, [this] {
        load();
        // The boxes start from the largest price and value in use.
        m_price->setText(amount(LargestMenuPrice(m_rows)));
        m_add->setText(amount(LargestMenuAddition(m_rows)));
    });
}

void TF22::load() {
    m_rows = SetMenuList(m_db, m_onlySetMenus);
    // The billing screens offer set menus from the program's copy of this setting.
    m_state.settings.setMenuPricesActive = SetMenuPricesInUse(m_db);
    fill();
}

void TF22::fill() {
    // The selected names are taken before clear and applied again after the rows are rebuilt, so a
    // search or reload keeps the selection when those rows are still shown.
    const QStringList keep = selectedNames();
    const QString filter = m_search->text().toUpper();
    m_list->clear();
    for (const SetMenuRow& r : m_rows) {
        if (!filter.isEmpty() && !r.name.toUpper().contains(filter))
            continue;
        auto* item = new QTreeWidgetItem(m_list, {r.name, r.price.toDisplayString(), amount(r.menuPrice),
                                                  amount(r.menuAdd), amount(r.total)});
        for (int i = 1; i < 5; ++i)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        // Column 3, the added value, is drawn in red like its entry field.
        item->setForeground(3, QColor(0xc0, 0, 0));
    }
    selectNames(keep);
}

QStringList TF22::selectedNames() const {
    QStringList names;
    for (const QTreeWidgetItem* item : m_list->selectedItems())
        names << item->text(0);
    return names;
}

// Names match ignoring case; a name whose row the search filtered out stays unselected.
void TF22::selectNames(const QStringList& names) {
    m_list->clearSelection();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (names.contains(item->text(0), Qt::CaseInsensitive))
            item->setSelected(true);
    }
}

void TF22::addClick() {
    if (AddSetMenus(m_db, m_state, m_clock, m_prompter, selectedNames(), m_price->text(), m_add->text()))
        load();
}

void TF22::deleteClick() {
    if (DeleteSetMenus(m_db, m_state, m_clock, m_prompter, selectedNames()))
        load();
}

void TF22::samePriceClick() {
    if (SamePriceForAll(m_db, m_state, m_clock, m_prompter, m_price->text()))
        load();
}

void TF22::addToAllClick() {
    if (AddToAll(m_db, m_state, m_clock, m_prompter, m_add->text()))
        load();
}

// A trimmed compare is used because the select caption begins with spaces while the unselect
// caption has none.
void TF22::selectAllClick() {
    if (m_selectAll->text().trimmed() == QLatin1String("Unselect Set Menus")) {
        m_list->clearSelection();
        m_selectAll->setText(QStringLiteral("  Select all Set Menus"));
        return;
    }
    QStringList setMenus;
    // Set menus are taken from m_rows, but selectNames can only select rows that the search filter
    // left visible.
    for (const SetMenuRow& r : m_rows) {
        if (r.setMenu)
            setMenus << r.name;
    }
    // With no set menus the count label says so and the caption stays unchanged, so the next click
    // tries again.
    if (setMenus.isEmpty()) {
        m_countLabel->setText(QStringLiteral("No Set Menus"));
        return;
    }
    selectNames(setMenus);
    m_selectAll->setText(QStringLiteral("Unselect Set Menus"));
}

} // namespace vantorel
