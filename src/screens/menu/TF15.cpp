/*
 * Runs the menu-composition screen: a filterable list of menu items, a filterable list of
 * ingredients, and the chosen item's ingredients with its list price, cost and margin. Clicks on
 * the lists and buttons open one shared IngredientPanel in a matching mode; the panel's
 * actionRequested signal comes back to panelAction, which calls the store function for that mode
 * and, when it reports a change, parks the panel and reloads the lists. m_itemsOfIngredient
 * switches the menu list between all composed items and those using the selected ingredient.
 * Leaving by Done or by the close button settles every cost, previews the cost report and finishes
 * the form, with each handler run through RunGuarded with the prompter.
 */
#include "screens/menu/TF15.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "inventory/InventoryStore.h"
#include "print/ReportDataset.h"
#include "screens/menu/IngredientPanel.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"
#include "ui/TFTSCalc.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Menu Information");
const QString CostReportTemplate = QStringLiteral("PRINT/REPORTS/TF15.frf");
const QString HelpText = QStringLiteral(
    "Menu Composition says what one serving of a Menu Item is made of.\n\n"
    "1. Select a Menu Item (left).\n2. Click an Ingredient (middle). When the ingredient has its purchase "
    "detail, only the number of units per serving is asked; otherwise fill in A to E.\n"
    "3. Click [Add to Menu].\n\n"
    "A. the unit you purchase (kg, liter, bottle...)  B. its cost  C. the unit used in the recipe (gram, ml, "
    "shot...)  D. how many C in one A  E. how many C in one serving.\n\n"
    "Click an ingredient of the composition (right) to change or delete it. Costs and margins of all Menu "
    "Items are settled when you leave this screen, and the cost report is shown.");
const QString QuestionText = QStringLiteral(
    "The cost of a composed Menu Item is the sum of the costs of its ingredients: units per serving x cost "
    "per unit of purchase / units of use per unit of purchase.\n\nIngredients under Inventory Control are "
    "maintained in Utilities/Inventory/Inventory Control.");

// Whole numbers are shown without decimals and others with two, e.g. 3.0 gives "3" and 2.5 gives
// "2.50".
QString units(double v) {
    return v == std::floor(v) ? QString::number(static_cast<long long>(v)) : QString::number(v, 'f', 2);
}

QListWidget* list(const QString& name, QWidget* parent, const QRect& at) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(14));
    l->setGeometry(at);
    return l;
}

// Refills the list with the names containing the filter, ignoring case, e.g. filter "ch" keeps
// "Chicken" and "Peach"; an empty filter keeps every name. The previous selection passed in keep
// is chosen again only when it is still listed; otherwise the list is left with nothing selected,
// because clear removed it.
void fillFiltered(QListWidget* l, const QStringList& names, const QString& filter, const QString& keep) {
    l->clear();
    for (const QString& n : names) {
        if (filter.isEmpty() || n.toUpper().contains(filter.toUpper()))
            l->addItem(n);
    }
    const auto found = l->findItems(keep, Qt::MatchFixedString);
    if (!keep.isEmpty() && !found.isEmpty())
        l->setCurrentItem(found.first());
}

} // namespace

TF15::TF15(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Menu Items"), c, QRect(10, 42, 170, 24), 15, true);
    m_menuList = list(QStringLiteral("MenuItemList"), c, QRect(10, 68, 180, 370));
    m_menuSearch = MakeTextField(QStringLiteral("MenuSearchEdit"), c, QRect(10, 442, 180, 26), 28);
    // The selected item is read as an argument before fillFiltered clears the list, which is what
    // lets the selection survive the refilter.
    connect(m_menuSearch, &QLineEdit::textEdited, this,
            [this] { fillFiltered(m_menuList, m_menuItems, m_menuSearch->text(), selectedMenuItem()); });
    connect(m_menuList, &QListWidget::itemClicked, this,
            [this] { RunGuarded(m_prompter, [this] { menuItemChosen(); }); });

    MakeLabel(QStringLiteral("Ingredients"), c, QRect(200, 42, 160, 24), 15, true);
    m_ingredientList = list(QStringLiteral("IngredientList"), c, QRect(200, 68, 160, 370));
    m_allIngredients = MakeRadioButton(QStringLiteral("All  Ingredients"),
                                       QStringLiteral("AllIngredientsRadio"), c, QRect(370, 400, 260, 22));
    m_usedIngredients = MakeRadioButton(QStringLiteral("Ingredients in Menu Items"),
                                        QStringLiteral("UsedIngredientsRadio"), c, QRect(370, 424, 260, 22));
    // Checking "All" before the initial load makes the first loadIngredients ask for every
    // ingredient name.
    m_allIngredients->setChecked(true);
    // Switching between the two radio buttons fires toggled on both; only the one turned on
    // reloads, so each switch loads the ingredient names once.
    for (QRadioButton* r : {m_allIngredients, m_usedIngredients})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RunGuarded(m_prompter, [this] { loadIngredients(); });
        });
    m_ingredientSearch =
        MakeTextField(QStringLiteral("IngredientSearchEdit"), c, QRect(200, 442, 160, 26), 20);
    connect(m_ingredientSearch, &QLineEdit::textEdited, this, [this] {
        fillFiltered(m_ingredientList, m_ingredients, m_ingredientSearch->text(), selectedIngredient());
    });
    connect(m_ingredientList, &QListWidget::itemClicked, this,
            [this] { RunGuarded(m_prompter, [this] { ingredientClicked(); }); });

    m_compositionLabel = MakeLabel(QString(), c, QRect(370, 42, 420, 24), 15, true);
    m_compositionLabel->setObjectName(QStringLiteral("CompositionLab"));
    m_composition = new QTreeWidget(c);
    m_composition->setObjectName(QStringLiteral("CompositionList"));
    m_composition->setFont(designFont(14));
    m_composition->setGeometry(370, 68, 420, 220);
    m_composition->setRootIsDecorated(false);
    m_composition->setHeaderLabels({QStringLiteral("Ingredient"), QStringLiteral("Unit"),
                                    QStringLiteral("No."), QStringLiteral("Cost")});
    m_composition->setColumnWidth(0, 170);
    m_composition->setColumnWidth(1, 80);
    m_composition->setColumnWidth(2, 60);
    m_composition->setColumnWidth(3, 80);
    connect(m_composition, &QTreeWidget::itemClicked, this,
            [this] { RunGuarded(m_prompter, [this] { compositionClicked(); }); });
    m_priceLabel = MakeLabel(QString(), c, QRect(370, 296, 420, 24), 15, true);
    m_priceLabel->setObjectName(QStringLiteral("PriceLab"));
    m_costLabel = MakeLabel(QString(), c, QRect(370, 322, 420, 24), 15, true);
    m_costLabel->setObjectName(QStringLiteral("CostLab"));
    m_marginLabel = MakeLabel(QString(), c, QRect(370, 348, 420, 24), 15, true);
    m_marginLabel->setObjectName(QStringLiteral("MarginLab"));

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    // Each entry gives the object name, caption, position and handler of one button; the loop
    // below creates the buttons and wraps every handler in RunGuarded.
    const Button buttons[] = {
        {"NewIngredientBut", "New", QRect(10, 490, 80, 40), [this] { newIngredientClick(); }},
        {"EditIngredientBut", "Edit", QRect(96, 490, 80, 40), [this] { editIngredientClick(); }},
        {"DeleteIngredientBut", "Delete", QRect(182, 490, 80, 40), [this] { deleteIngredientClick(); }},
        {"GetItemsBut", "Get Items", QRect(268, 490, 92, 40), [this] { getItemsClick(); }},
        {"QuestionBut", "?", QRect(560, 490, 40, 40),
         [this] {
             m_helpText->setText(QuestionText);
             m_helpPanel->showAt(150, 100);
         }},
        {"HelpBut", "Help", QRect(606, 490, 70, 40),
         [this] {
             m_helpText->setText(HelpText);
             m_helpPanel->showAt(150, 100);
         }},
        {"DoneBut", "Done", QRect(690, 490, 100, 40), [this] { doneClick(); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        // The Get Items button is kept so getItemsClick can swap its caption as the mode changes.
        if (QLatin1String(b.name) == QLatin1String("GetItemsBut"))
            m_getItems = button;
        // The handler is copied into the connection because the buttons array is destroyed when
        // the constructor returns.
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }

    // The panel is used by every editing action; it reports its button as an int that panelAction
    // matches against the IngredientPanel action constants.
    m_panel = new IngredientPanel(m_prompter, c);
    connect(m_panel, &IngredientPanel::calculatorRequested, this, [this] { TFTSCalc::ask(this); });
    connect(m_panel, &IngredientPanel::actionRequested, this,
            [this](int action) { RunGuarded(m_prompter, [this, action] { panelAction(action); }); });

    // The help panel is shared by "?" and Help, which set the text before showing it; parking it
    // here keeps it hidden until asked.
    m_helpPanel = new PopupPanel(c);
    m_helpPanel->setObjectName(QStringLiteral("HelpPanel"));
    m_helpPanel->resize(500, 380);
    m_helpText = MakeLabel(QString(), m_helpPanel, QRect(16, 12, 468, 310), 14);
    m_helpText->setObjectName(QStringLiteral("HelpTextLab"));
    m_helpText->setWordWrap(true);
    QPushButton* ok =
        MakeButton(QStringLiteral("OK"), QStringLiteral("HelpOkBut"), m_helpPanel, QRect(202, 330, 96, 36));
    connect(ok, &QPushButton::clicked, m_helpPanel, &PopupPanel::park);
    m_helpPanel->park();

    // The order matters: menu items and ingredients are listed first, then showComposition, which
    // finds nothing selected and shows the "Select a Menu Item" prompt.
    RunGuarded(m_prompter, [this] {
        loadMenuItems();
        loadIngredients();
        showComposition();
    });
}

// A list can keep a current item that is not selected, so the item counts only when it is also
// selected; an empty result means none and every caller tests for it.
QString TF15::selectedMenuItem() const {
    const QListWidgetItem* item = m_menuList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

QString TF15::selectedIngredient() const {
    const QListWidgetItem* item = m_ingredientList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// In items-of-ingredient mode the list holds the items using the selected ingredient, so the
// ingredient selection must still be set when this runs.
void TF15::loadMenuItems() {
    m_menuItems =
        m_itemsOfIngredient ? MenuItemsUsing(m_db, selectedIngredient()) : CompositionMenuItems(m_db);
    fillFiltered(m_menuList, m_menuItems, m_menuSearch->text(), selectedMenuItem());
}

void TF15::loadIngredients() {
    m_ingredients = IngredientNames(m_db, m_usedIngredients->isChecked());
    fillFiltered(m_ingredientList, m_ingredients, m_ingredientSearch->text(), selectedIngredient());
}

// An item with no ingredient lines gets one "Not Itemized" row carrying the item's own cost to two
// places, and the cost label then uses that item cost; otherwise the label shows the total of the
// lines, to four places like each line.
void TF15::showComposition() {
    const QString item = selectedMenuItem();
    m_composition->clear();
    if (item.isEmpty()) {
        m_compositionLabel->setText(QStringLiteral("Select a Menu Item"));
        m_priceLabel->clear();
        m_costLabel->clear();
        m_marginLabel->clear();
        return;
    }
    const CompositionView view = LoadComposition(m_db, item);
    m_compositionLabel->setText(item);
    for (const CompositionLine& l : view.lines) {
        auto* row = new QTreeWidgetItem(m_composition,
                                        {l.ingredient, l.unit, units(l.units), l.cost.toPlainString(4)});
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // This row leaves the Unit column empty, which compositionClicked uses to ignore clicks on it.
    if (view.lines.empty())
        new QTreeWidgetItem(m_composition, {QStringLiteral("Not Itemized"), QString(), QString(),
                                            view.itemCost.toPlainString(2)});
    m_priceLabel->setText(QStringLiteral("List price: %1").arg(view.price.toDisplayString()));
    const Money cost = view.lines.empty() ? view.itemCost : view.totalCost;
    m_costLabel->setText(QStringLiteral("Cost: %1").arg(cost.toPlainString(4)));
    m_marginLabel->setText(QStringLiteral("Margin: %1").arg(view.margin));
}

// panelAction reads the selected item when an action arrives, so parking the panel stops an entry
// opened for the previous item from being applied to the new one.
void TF15::menuItemChosen() {
    m_panel->park();
    showComposition();
}

// In items-of-ingredient mode a click on an ingredient only refills the menu list with the items
// using it. Otherwise the panel opens to add the ingredient to the selected item, first warning
// when no item is selected.
void TF15::ingredientClicked() {
    if (m_itemsOfIngredient) {
        loadMenuItems();
        return;
    }
    const QString item = selectedMenuItem();
    const QString ingredient = selectedIngredient();
    if (ingredient.isEmpty())
        return;
    if (item.isEmpty()) {
        m_prompter.showMessage(QStringLiteral("Please select an Menu Item first      "),
                               QStringLiteral("  Menu Composition"), Prompter::Icon::Exclamation);
        return;
    }
    InventoryStore store(m_db);
    m_panel->openFor(IngredientPanel::Mode::AddToItem, QStringLiteral("Add...  %1").arg(ingredient),
                     ingredient, EntryFor(m_db, ingredient), store.unitList(QStringLiteral("UOP")),
                     store.unitList(QStringLiteral("UOM")));
    // With purchase detail the use unit is locked and only the units per serving are asked;
    // without it all of A to E must be filled in.
    const bool detail = HasPurchaseDetail(m_db, ingredient);
    m_panel->lockUseUnit(detail);
    m_panel->setNote(
        detail ? QStringLiteral("Enter the number of units per serving and add the ingredient to the "
                                "selected Menu Item")
               : QStringLiteral("Please fill in A to E."));
}

// Opens the panel to change one line of the item's composition; ingredients refused by
// RefuseControlled are not opened.
void TF15::compositionClicked() {
    const QTreeWidgetItem* row = m_composition->currentItem();
    const QString item = selectedMenuItem();
    if (!row || item.isEmpty() || row->text(1).isEmpty())
        return;
    const QString ingredient = row->text(0);
    if (RefuseControlled(m_db, m_prompter, ingredient, QStringLiteral("  Ingredient")))
        return;
    InventoryStore store(m_db);
    m_panel->openFor(IngredientPanel::Mode::EditInItem, QStringLiteral("Edit...  %1").arg(ingredient),
                     ingredient, EntryFor(m_db, ingredient, item), store.unitList(QStringLiteral("UOP")),
                     store.unitList(QStringLiteral("UOM")));
    // The date of the last price change is shown only when the ingredient row exists and holds a
    // valid date.
    if (const auto ingredientRow = store.ingredient(ingredient);
        ingredientRow && ingredientRow->lastPriceChange.isValid())
        m_panel->setNote(QStringLiteral("Last change ") +
                         ingredientRow->lastPriceChange.toString(QStringLiteral("dd MMM yyyy")));
}

// The item, ingredient and entry are read when the action arrives, so they follow the current
// selection and the panel's present contents.
void TF15::panelAction(int action) {
    const QString item = selectedMenuItem();
    const QString ingredient = m_panel->ingredient();
    const IngredientEntry entry = m_panel->entry();
    bool changed = false;
    switch (action) {
    case IngredientPanel::AddAction:
        changed = AddIngredientToItem(m_db, m_state, m_clock, m_prompter, item, ingredient, entry);
        break;
    case IngredientPanel::SaveAction:
        switch (m_panel->mode()) {
        case IngredientPanel::Mode::EditInItem:
            changed = ChangeIngredientOfItem(m_db, m_state, m_clock, m_prompter, item, ingredient, entry);
            break;
        case IngredientPanel::Mode::NewIngredient:
            changed = NewIngredient(m_db, m_state, m_clock, m_prompter, m_panel->typedName(), entry);
            break;
        case IngredientPanel::Mode::EditIngredient:
            changed = ChangeIngredient(m_db, m_state, m_clock, m_prompter, ingredient, entry);
            if (changed && UseUnitLock(m_db, ingredient))
                m_prompter.showMessage(
                    QStringLiteral("You must re-select a Menu Item to see the update.     "),
                    QStringLiteral("  Edit Ingredient"), Prompter::Icon::Information);
            break;
        case IngredientPanel::Mode::PriceOfIngredient:
            changed = SaveIngredientPrice(m_db, m_state, m_clock, m_prompter, ingredient, entry);
            break;
        // AddToItem adds through AddAction, so Save in that mode changes nothing and the panel
        // stays open.
        case IngredientPanel::Mode::AddToItem:
            break;
        }
        break;
    case IngredientPanel::DeleteAction:
        changed = RemoveIngredientFromItem(m_db, m_state, m_clock, m_prompter, item, ingredient);
        break;
    case IngredientPanel::BackAction:
        m_panel->park();
        return;
    }
    // When the store function reports no change the panel stays open with what was typed; only a
    // change parks it and reloads the ingredients and the composition.
    if (!changed)
        return;
    m_panel->park();
    loadIngredients();
    showComposition();
}

// A new ingredient starts with no name and a default entry.
void TF15::newIngredientClick() {
    InventoryStore store(m_db);
    m_panel->openFor(IngredientPanel::Mode::NewIngredient, QStringLiteral("New Ingredient"), QString(), {},
                     store.unitList(QStringLiteral("UOP")), store.unitList(QStringLiteral("UOM")));
}

void TF15::editIngredientClick() {
    const QString ingredient = selectedIngredient();
    if (ingredient.isEmpty() ||
        RefuseControlled(m_db, m_prompter, ingredient, QStringLiteral("  Edit Ingredient")))
        return;
    InventoryStore store(m_db);
    // With "Ingredients in Menu Items" checked the panel opens for the price only instead of the
    // full ingredient edit.
    const bool priceOnly = m_usedIngredients->isChecked();
    m_panel->openFor(
        priceOnly ? IngredientPanel::Mode::PriceOfIngredient : IngredientPanel::Mode::EditIngredient,
        QStringLiteral("Edit ingredient  %1").arg(ingredient), ingredient, EntryFor(m_db, ingredient),
        store.unitList(QStringLiteral("UOP")), store.unitList(QStringLiteral("UOM")));
    // A use-unit lock always locks the field, but its message is shown only in the full edit mode.
    if (const auto lock = UseUnitLock(m_db, ingredient)) {
        m_panel->lockUseUnit(true);
        if (!priceOnly)
            m_prompter.showMessage(*lock, QStringLiteral("  Edit Ingredient"), Prompter::Icon::Information);
    }
}

// Only the ingredient list is reloaded after a delete; the composition shown is not refreshed
// here.
void TF15::deleteIngredientClick() {
    const QString ingredient = selectedIngredient();
    if (!ingredient.isEmpty() && DeleteIngredient(m_db, m_state, m_clock, m_prompter, ingredient))
        loadIngredients();
}

// Entering items-of-ingredient mode needs a selected ingredient; leaving it is always allowed. The
// caption shows the way back, e.g. "All Items" while filtered.
void TF15::getItemsClick() {
    if (!m_itemsOfIngredient && selectedIngredient().isEmpty())
        return;
    m_itemsOfIngredient = !m_itemsOfIngredient;
    m_getItems->setText(m_itemsOfIngredient ? QStringLiteral("All Items") : QStringLiteral("Get Items"));
    loadMenuItems();
    showComposition();
}

// Costs are settled before the report rows are read so the report shows the settled values.
// m_finished is set before the preview so that any later close event goes to the base class
// instead of running Done again.
void TF15::doneClick() {
    m_panel->park();
    SettleCosts(m_db);
    m_finished = true;
    const std::vector<CostReportRow> rows = CostReportRows(m_db);
    // The five dataset columns take the code, name, price, cost and margin of each report row, in
    // that order.
    ReportDataset data({QStringLiteral("Str1"), QStringLiteral("Str2"), QStringLiteral("Str3"),
                        QStringLiteral("Str4"), QStringLiteral("Str5")});
    for (const CostReportRow& r : rows)
        data.appendRow({r.code, r.name, r.price, r.cost, r.margin});
    PreviewReport(m_state.dataFolder, CostReportTemplate, data, m_clock.now(), m_prompter, this);
    done(0);
}

// The deferred doneClick sets m_finished, so the close that follows it reaches the base class and
// Done runs only once.
void TF15::closeEvent(QCloseEvent* event) {
    // The close button settles the costs as "Done" does.
    if (!m_finished) {
        event->ignore();
        // Run as its own action once the close request has been answered.
        QTimer::singleShot(0, this, [this] { RunGuarded(m_prompter, [this] { doneClick(); }); });
        return;
    }
    FullScreenForm::closeEvent(event);
}

} // namespace vantorel
