/*
 * Runs the inventory control maintenance form: picking an inventory item opens it into m_view and
 * fills its stock, units, conversion, re-order level, cost and the menu items that use it with
 * their units per serving. load refreshes the item list and the program's inventory-control flag
 * and leaves an item selected whenever any exist; showItem then selects the first use, and
 * useChosen copies its units into the editable field. Each button action calls one store function
 * and, when that reports success, refreshes with showItem for edits to the same item or load when
 * the list may change.
 */
#include "screens/inventory/TF14.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "inventory/InventoryStore.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <cmath>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Inventory Control - Maintenance");
const QString IntroText =
    QStringLiteral("The cost of an Inventory Item is set up once; afterwards additions and adjustments keep "
                   "it. Changing the "
                   "base cost here changes the cost of all dependent Menu Items at once.");

QString units(double v) {
    // Whole values print without decimals and others with two, e.g. 3.0 gives "3" and 2.5 gives
    // "2.50".
    return v == std::floor(v) ? QString::number(static_cast<long long>(v)) : QString::number(v, 'f', 2);
}

} // namespace

TF14::TF14(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    QWidget* c = canvas();
    QLabel* intro = MakeLabel(IntroText, c, QRect(10, 40, 780, 40), 13);
    intro->setWordWrap(true);
    MakeLabel(QStringLiteral("Inventory Items"), c, QRect(10, 84, 200, 24), 15, true);
    m_inventoryList = new QListWidget(c);
    m_inventoryList->setObjectName(QStringLiteral("InventoryList"));
    m_inventoryList->setFont(designFont(14));
    m_inventoryList->setGeometry(10, 110, 200, 330);
    connect(m_inventoryList, &QListWidget::itemClicked, this,
            [this] { RunGuarded(m_prompter, [this] { showItem(); }); });

    m_stockLabel = MakeLabel(QString(), c, QRect(230, 84, 300, 24), 15, true);
    m_stockLabel->setObjectName(QStringLiteral("StockLab"));
    m_unitLabel = MakeLabel(QString(), c, QRect(540, 84, 250, 24), 14, true);
    m_unitLabel->setObjectName(QStringLiteral("UnitLab"));
    MakeLabel(QStringLiteral("Unit of purchase"), c, QRect(230, 116, 150, 26), 14, true);
    m_uop = new QComboBox(c);
    m_uop->setObjectName(QStringLiteral("UopBox"));
    m_uop->setEditable(true);
    m_uop->setInsertPolicy(QComboBox::NoInsert);
    m_uop->setFont(designFont(14));
    m_uop->setGeometry(390, 116, 140, 26);
    MakeLabel(QStringLiteral("UOM/UOP"), c, QRect(230, 150, 150, 26), 14, true);
    m_convert = MakeTextField(QStringLiteral("ConvertEdit"), c, QRect(390, 150, 100, 26), 9);
    m_convert->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_convert));
    m_reorderLabel = MakeLabel(QStringLiteral("Re-Order"), c, QRect(230, 184, 150, 26), 14, true);
    m_reorderLabel->setObjectName(QStringLiteral("ReorderLab"));
    m_reorder = MakeTextField(QStringLiteral("ReorderEdit"), c, QRect(390, 184, 100, 26), 9);
    m_costLabel = MakeLabel(QStringLiteral("Cost"), c, QRect(230, 218, 160, 26), 14, true);
    m_costLabel->setObjectName(QStringLiteral("CostLab"));
    m_price = MakeTextField(QStringLiteral("PriceEdit"), c, QRect(390, 218, 100, 26), 10);
    // The cost field also accepts thousands commas, e.g. "1,250.50", with at most two decimals.
    m_price->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*\\.?[0-9]{0,2}")), m_price));

    MakeLabel(QStringLiteral("Associated Menu Items"), c, QRect(230, 256, 300, 24), 15, true);
    m_uses = new QTreeWidget(c);
    m_uses->setObjectName(QStringLiteral("UsesList"));
    m_uses->setFont(designFont(14));
    m_uses->setGeometry(230, 282, 400, 158);
    m_uses->setRootIsDecorated(false);
    m_uses->setColumnWidth(0, 260);
    // Choosing a menu item copies its units per serving into the field below, ready to edit and
    // save.
    connect(m_uses, &QTreeWidget::itemClicked, this, [this] { useChosen(); });
    m_unitsLabel = MakeLabel(QString(), c, QRect(230, 446, 160, 26), 14, true);
    m_unitsLabel->setObjectName(QStringLiteral("UnitsLab"));
    m_units = MakeTextField(QStringLiteral("UnitsEdit"), c, QRect(390, 446, 100, 26), 6);

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"CostBut", "Change Cost", QRect(500, 216, 130, 30), [this] { costClick(); }},
        {"SaveBut", "Save Changes", QRect(640, 282, 146, 40), [this] { saveClick(); }},
        {"DetachBut", "Delete", QRect(640, 332, 146, 40), [this] { detachClick(); }},
        {"CancelBut", "Delete", QRect(10, 446, 200, 36), [this] { cancelClick(); }},
        {"DoneBut", "Done", QRect(690, 490, 96, 40), [this] { done(0); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        // Handlers are copied into each connection because the buttons array ends with the
        // constructor; each action runs through RunGuarded.
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }
    RunGuarded(m_prompter, [this] {
        // Purchase units are loaded once here; showItem only sets the edit text.
        m_uop->addItems(InventoryStore(m_db).unitList(QStringLiteral("UOP")));
        load();
    });
}

QString TF14::selectedInventoryItem() const {
    const QListWidgetItem* item = m_inventoryList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

QString TF14::selectedMenuItem() const {
    const QTreeWidgetItem* item = m_uses->currentItem();
    // Column 0 holds the menu item name; column 1 holds the units per serving.
    return item && item->isSelected() ? item->text(0) : QString();
}

void TF14::load() {
    // Billing and the closing look at the program's copy of whether inventory control is in use.
    m_state.settings.inventoryControlOn = InventoryControlInUse(m_db);
    const QString keep = selectedInventoryItem();
    m_inventoryList->clear();
    m_inventoryList->addItems(InventoryItemNames(m_db));
    // Keeps the selected item across the refill, otherwise selects the first row, so an item is
    // shown whenever the list has one.
    if (const auto found = m_inventoryList->findItems(keep, Qt::MatchFixedString);
        !keep.isEmpty() && !found.isEmpty())
        m_inventoryList->setCurrentItem(found.first());
    else if (m_inventoryList->count() > 0)
        m_inventoryList->setCurrentRow(0);
    showItem();
}

void TF14::showItem() {
    const QString name = selectedInventoryItem();
    // Uses and units are cleared first so no rows from a previously shown item remain.
    m_uses->clear();
    m_units->clear();
    // With nothing selected, the cached view and every field are cleared.
    if (name.isEmpty()) {
        m_view = {};
        for (QLabel* l : {m_stockLabel, m_unitLabel, m_unitsLabel})
            l->clear();
        for (QLineEdit* e : {m_convert, m_reorder, m_price})
            e->clear();
        m_uop->setEditText(QString());
        return;
    }
    // Opening an item books the sales since the last closing against its stock.
    m_view = OpenInventoryItem(m_db, name);
    const IngredientRow& r = m_view.row;
    m_stockLabel->setText(QStringLiteral("Stock: ") + m_view.stockText);
    m_unitLabel->setText(QStringLiteral("Unit of use: %1").arg(r.uom));
    m_uop->setEditText(r.uop);
    m_convert->setText(QString::number(r.convert));
    m_reorderLabel->setText(QStringLiteral("Re-Order (%1)").arg(r.uop));
    // The re-order level is shown in purchase units, matching the label set just above.
    m_reorder->setText(m_view.reorderInPurchaseUnits);
    m_costLabel->setText(m_view.costLabel);
    m_price->setText(r.pricePerUop.toPlainString(2));
    // Column headers name the unit of use, e.g. "Grams per Serving" for unit "Gram".
    m_uses->setHeaderLabels({QStringLiteral("Menu Item"), QStringLiteral("%1s per Serving").arg(r.uom)});
    m_unitsLabel->setText(QStringLiteral("%1s per Serving").arg(r.uom));
    for (const InventoryUse& u : m_view.uses)
        new QTreeWidgetItem(m_uses, {u.menuItem, units(u.unitsPerServing)});
    // The first use is selected at once so the units field is filled whenever uses exist.
    if (m_uses->topLevelItemCount() > 0) {
        m_uses->setCurrentItem(m_uses->topLevelItem(0));
        useChosen();
    }
}

void TF14::useChosen() {
    const QTreeWidgetItem* item = m_uses->currentItem();
    // Empty when no row is current.
    m_units->setText(item ? item->text(1) : QString());
}

void TF14::saveClick() {
    const QString name = selectedInventoryItem();
    if (name.isEmpty())
        return;
    // The units per serving in the entry belong to the menu item selected in the uses tree, which
    // may be empty.
    const MaintenanceEntry entry{m_uop->currentText(), m_convert->text(), m_reorder->text(),
                                 selectedMenuItem(), m_units->text()};
    // On success the item is reopened so the fields show what was stored.
    if (SaveMaintenance(m_db, m_state, m_clock, m_prompter, name, entry))
        showItem();
}

void TF14::costClick() {
    const QString name = selectedInventoryItem();
    // The base cost is taken from the price field as typed; success reopens the item.
    if (!name.isEmpty() && ChangeBaseCost(m_db, m_state, m_clock, m_prompter, name, m_price->text()))
        showItem();
}

void TF14::detachClick() {
    const QString name = selectedInventoryItem();
    const QString item = selectedMenuItem();
    // Needs both an inventory item and a menu item; after a detach the whole form is reloaded,
    // which also refreshes the inventory-control flag.
    if (!name.isEmpty() && !item.isEmpty() && DetachMenuItem(m_db, m_state, m_clock, m_prompter, name, item))
        load();
}

void TF14::cancelClick() {
    const QString name = selectedInventoryItem();
    // After a successful cancel the list is reloaded; the previous name is kept only if it is
    // still listed, otherwise the first row is shown.
    if (!name.isEmpty() && CancelInventoryItem(m_db, m_state, m_clock, m_prompter, name))
        load();
}

} // namespace vantorel
