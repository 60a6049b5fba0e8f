/*
 * Runs the inventory control set-up form: the inventory item list with the menu items that use the
 * selected one, a searchable list of menu items, a list of examples, action buttons, and a popup
 * panel for creating an item. load refreshes every list from the database together with the
 * program's inventory-control flag, while clicking an inventory item refreshes only its uses. The
 * popup is filled by openNewItem, completed by nameFinished and unitsChanged, and committed by
 * saveNewItem, which reloads and reselects the saved item. The Done button and the window's close
 * both go through doneClick, which may refuse to close.
 */
#include "screens/inventory/TF13.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "inventory/Costing.h"
#include "inventory/InventoryControl.h"
#include "inventory/InventoryStore.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Inventory Control - Setup");
const QString IntroText = QStringLiteral(
    "It is NOT the Menu Item that is under inventory control; it is the article that you purchase from your "
    "supplier.\n\nCreate the Inventory Item, then select one-by-one the Menu Items that contain it and click "
    "[Add Menu Item].");

QListWidget* list(const QString& name, QWidget* parent, const QRect& at) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(14));
    l->setGeometry(at);
    return l;
}

QComboBox* unitBox(const QString& name, QWidget* parent, const QRect& at, const QStringList& units) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(FullScreenForm::designFont(14));
    box->setGeometry(at);
    box->addItems(units);
    // Adding items makes the first one current, so the edit text is cleared to start with no unit
    // chosen.
    box->setEditText(QString());
    return box;
}

QString current(const QListWidget* l) {
    const QListWidgetItem* item = l->currentItem();
    // Qt can keep a current row that is not selected; that counts as no selection here.
    return item && item->isSelected() ? item->text() : QString();
}

} // namespace

TF13::TF13(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    QWidget* c = canvas();
    QLabel* intro = MakeLabel(IntroText, c, QRect(10, 40, 780, 46), 13);
    intro->setWordWrap(true);
    MakeLabel(QStringLiteral("Inventory Items"), c, QRect(10, 90, 190, 24), 15, true);
    m_inventoryList = list(QStringLiteral("InventoryList"), c, QRect(10, 116, 190, 200));
    connect(m_inventoryList, &QListWidget::itemClicked, this,
            [this] { RunGuarded(m_prompter, [this] { showUses(); }); });
    MakeLabel(QStringLiteral("Dependent Menu items"), c, QRect(10, 322, 190, 24), 14, true);
    m_usesList = list(QStringLiteral("UsesList"), c, QRect(10, 348, 190, 130));

    MakeLabel(QStringLiteral("Menu Items"), c, QRect(210, 90, 200, 24), 15, true);
    m_menuList = list(QStringLiteral("MenuItemList"), c, QRect(210, 116, 200, 330));
    m_menuSearch = MakeTextField(QStringLiteral("MenuSearchEdit"), c, QRect(210, 452, 200, 26), 28);
    // textEdited fires only for user edits. Empty search text matches every name, and the previous
    // choice is reselected by name if it survives the filter.
    connect(m_menuSearch, &QLineEdit::textEdited, this, [this] {
        const QString keep = current(m_menuList);
        m_menuList->clear();
        for (const QString& n : m_menuItems) {
            if (n.contains(m_menuSearch->text(), Qt::CaseInsensitive))
                m_menuList->addItem(n);
        }
        if (const auto found = m_menuList->findItems(keep, Qt::MatchFixedString); !found.isEmpty())
            m_menuList->setCurrentItem(found.first());
    });

    MakeLabel(QStringLiteral("Examples"), c, QRect(420, 90, 150, 24), 15, true);
    m_examples = list(QStringLiteral("ExampleList"), c, QRect(420, 116, 150, 362));
    connect(m_examples, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // An example click opens the new-item panel already holding the example's text.
        RunGuarded(m_prompter, [this, item] { openNewItem(item->text()); });
    });

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"NewBut", "New Inventory Item", QRect(590, 116, 196, 40), [this] { openNewItem(QString()); }},
        {"AssociateBut", "Add Menu Item", QRect(590, 166, 196, 40), [this] { associateClick(); }},
        {"DeleteBut", "Delete Inventory Item", QRect(590, 216, 196, 40), [this] { deleteClick(); }},
        {"DoneBut", "Done", QRect(690, 490, 96, 40), [this] { doneClick(); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        // The handler is copied into the connection because the buttons array ends with the
        // constructor; every button action runs through RunGuarded.
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }

    InventoryStore store(m_db);
    QStringList purchase;
    QStringList use;
    RunGuarded(m_prompter, [&] {
        purchase = store.unitList(QStringLiteral("UOP"));
        use = store.unitList(QStringLiteral("UOM"));
    });
    m_newPanel = new PopupPanel(c);
    m_newPanel->setObjectName(QStringLiteral("NewItemPanel"));
    m_newPanel->resize(400, 330);
    MakeLabel(QStringLiteral("New Inventory Item"), m_newPanel, QRect(12, 6, 376, 26), 15, true);
    MakeLabel(QStringLiteral("Please input New Inventory Item or select from Examples"), m_newPanel,
              QRect(12, 32, 376, 22), 12);
    m_name = MakeTextField(QStringLiteral("NameEdit"), m_newPanel, QRect(12, 58, 376, 28), 20);
    connect(m_name, &QLineEdit::editingFinished, this,
            [this] { RunGuarded(m_prompter, [this] { nameFinished(); }); });
    MakeLabel(QStringLiteral("A. Unit of purchase"), m_newPanel, QRect(12, 96, 170, 26), 14, true);
    m_uop = unitBox(QStringLiteral("UopBox"), m_newPanel, QRect(190, 96, 198, 26), purchase);
    MakeLabel(QStringLiteral("C. Unit of use"), m_newPanel, QRect(12, 130, 170, 26), 14, true);
    m_uom = unitBox(QStringLiteral("UomBox"), m_newPanel, QRect(190, 130, 120, 26), use);
    m_hint = MakeLabel(QString(), m_newPanel, QRect(314, 130, 80, 26), 12);
    m_convertLabel = MakeLabel(QString(), m_newPanel, QRect(12, 164, 176, 26), 14, true);
    m_convertLabel->setObjectName(QStringLiteral("ConvertLab"));
    m_convert = MakeTextField(QStringLiteral("ConvertEdit"), m_newPanel, QRect(190, 164, 110, 26), 9);
    // Conversion takes digits only; the re-order level below allows an optional point with up to
    // two decimals, e.g. "12.5" but not "12.345".
    m_convert->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_convert));
    m_reorderLabel = MakeLabel(QString(), m_newPanel, QRect(12, 198, 176, 40), 13, true);
    m_reorderLabel->setObjectName(QStringLiteral("ReorderLab"));
    m_reorderLabel->setWordWrap(true);
    m_reorder = MakeTextField(QStringLiteral("ReorderEdit"), m_newPanel, QRect(190, 204, 110, 26), 9);
    m_reorder->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]{0,2}")), m_reorder));
    // currentTextChanged also fires while a unit is typed into these editable boxes, so labels and
    // presets follow each keystroke.
    connect(m_uop, &QComboBox::currentTextChanged, this, &TF13::unitsChanged);
    connect(m_uom, &QComboBox::currentTextChanged, this, &TF13::unitsChanged);
    QPushButton* save =
        MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), m_newPanel, QRect(12, 270, 110, 40));
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBut"), m_newPanel,
                                     QRect(278, 270, 110, 40));
    connect(save, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { saveNewItem(); }); });
    // Cancel hides the panel without saving; the panel also starts hidden.
    connect(cancel, &QPushButton::clicked, m_newPanel, &PopupPanel::park);
    m_newPanel->park();

    RunGuarded(m_prompter, [this] { load(); });
}

QString TF13::selectedInventoryItem() const {
    return current(m_inventoryList);
}

QString TF13::selectedMenuItem() const {
    return current(m_menuList);
}

void TF13::load() {
    // Billing and the closing look at the program's copy of whether inventory control is in use.
    m_state.settings.inventoryControlOn = InventoryControlInUse(m_db);
    // Keeps the selected inventory item by name across the refill; an empty name selects nothing.
    const QString keep = selectedInventoryItem();
    m_inventoryList->clear();
    m_inventoryList->addItems(InventoryItemNames(m_db));
    if (const auto found = m_inventoryList->findItems(keep, Qt::MatchFixedString);
        !keep.isEmpty() && !found.isEmpty())
        m_inventoryList->setCurrentItem(found.first());
    // m_menuItems is the cached full list that the search field filters; the menu list is reset to
    // all of it here.
    m_menuItems = AssociableMenuItems(m_db);
    m_menuList->clear();
    m_menuList->addItems(m_menuItems);
    m_examples->clear();
    m_examples->addItems(InventoryExamples(m_db));
    showUses();
}

void TF13::showUses() {
    m_usesList->clear();
    const QString item = selectedInventoryItem();
    if (item.isEmpty())
        return;
    for (const AssociationRow& a : InventoryStore(m_db).usesOf(item))
        m_usesList->addItem(a.menuItem);
}

void TF13::openNewItem(const QString& name) {
    m_name->setText(name);
    m_uop->setEditText(QString());
    m_uom->setEditText(QString());
    // Unit of use may have been locked by an earlier existing-ingredient lookup, so it is unlocked
    // for each new entry.
    m_uom->setEnabled(true);
    m_convert->clear();
    m_reorder->clear();
    // Called directly because setEditText emits no change when a box was already empty, and the
    // labels must still show the blank units.
    unitsChanged();
    m_newPanel->showAt(200, 100);
    m_name->setFocus();
    // setText does not emit editingFinished, so a prefilled example name is checked here.
    if (!name.isEmpty())
        nameFinished();
}

void TF13::nameFinished() {
    // The normalised name is written back so the field shows the spelling that the lookup and save
    // use.
    const QString name = InventoryItemName(m_name->text());
    m_name->setText(name);
    const auto taken = ExistingIngredientDetail(m_db, name);
    // With no matching ingredient, unit of use stays editable and the other fields are left as
    // typed.
    if (!taken) {
        m_uom->setEnabled(true);
        return;
    }
    // An existing ingredient supplies its units, conversion and re-order level, and unit of use is
    // locked to its stored value.
    m_uop->setEditText(taken->entry.uop);
    m_uom->setEditText(taken->entry.uom);
    m_uom->setEnabled(false);
    // Conversion is written after both unit boxes, whose change signals may already have put a
    // preset into it while unit of use was still enabled; this overwrites that preset with the
    // stored value.
    m_convert->setText(taken->entry.convertText);
    m_reorder->setText(taken->entry.reorderText);
    m_prompter.showMessage(taken->message, QStringLiteral(" Inventory Control"), Prompter::Icon::Information);
}

void TF13::unitsChanged() {
    const QString a = m_uop->currentText().trimmed();
    const QString c = m_uom->currentText().trimmed();
    // With unit of purchase "Case" the labels read "Units of B per 1 Case" and "Minimum Inventory
    // Level ... x 1 Case".
    m_convertLabel->setText(QStringLiteral("Units of B per 1 %1").arg(a));
    m_reorderLabel->setText(QStringLiteral("Minimum Inventory Level ... x 1 %1").arg(a));
    m_hint->setText(UnitSizeHint(c));
    // A preset conversion for the unit pair is filled in only while unit of use is editable, so a
    // locked existing ingredient keeps its stored conversion.
    if (const auto preset = ConversionPreset(PresetTable::InventoryControl, a, c);
        preset && m_uom->isEnabled())
        m_convert->setText(QString::number(*preset));
}

void TF13::saveNewItem() {
    const InventoryEntry entry{m_name->text(), m_uop->currentText(), m_uom->currentText(), m_convert->text(),
                               m_reorder->text()};
    // On failure the panel stays open with the entries as typed.
    if (!SaveInventoryItem(m_db, m_state, m_clock, m_prompter, entry))
        return;
    m_newPanel->park();
    load();
    // Reselects by the name after InventoryItemName, the same normalising nameFinished applies.
    const QString saved = InventoryItemName(entry.name);
    if (const auto found = m_inventoryList->findItems(saved, Qt::MatchFixedString); !found.isEmpty())
        m_inventoryList->setCurrentItem(found.first());
    showUses();
}

void TF13::associateClick() {
    const QString inventory = selectedInventoryItem();
    const QString item = selectedMenuItem();
    // Both an inventory item and a menu item must be selected; otherwise a warning is shown and
    // nothing is written.
    if (inventory.isEmpty() || item.isEmpty()) {
        m_prompter.showMessage(QStringLiteral("Please select an Inventory Item and a Menu Item first.   "),
                               QStringLiteral(" Inventory Control"), Prompter::Icon::Exclamation);
        return;
    }
    if (AssociateMenuItem(m_db, m_state, m_clock, m_prompter, inventory, item)) {
        // An association can change whether inventory control is in use, so the program's flag is
        // refreshed.
        m_state.settings.inventoryControlOn = InventoryControlInUse(m_db);
        showUses();
    }
}

void TF13::deleteClick() {
    const QString inventory = selectedInventoryItem();
    // With no inventory item selected the button does nothing; after a delete every list is
    // reloaded.
    if (!inventory.isEmpty() && DeleteInventoryItem(m_db, m_state, m_clock, m_prompter, inventory))
        load();
}

void TF13::doneClick() {
    // DropUnassociated can refuse, leaving the form open.
    if (!DropUnassociated(m_db, m_state, m_clock, m_prompter))
        return;
    // Marks the form finished so a later close event is passed on to the base class.
    m_finished = true;
    done(0);
}

void TF13::closeEvent(QCloseEvent* event) {
    // A window close before Done is refused and replayed as a Done click, so the
    // unassociated-items step runs either way.
    if (!m_finished) {
        event->ignore();
        // Run as its own action once the close request has been answered.
        QTimer::singleShot(0, this, [this] { RunGuarded(m_prompter, [this] { doneClick(); }); });
        return;
    }
    FullScreenForm::closeEvent(event);
}

} // namespace vantorel
