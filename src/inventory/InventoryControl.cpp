/*
 * Carries out the inventory-control dialogs' actions: putting an ingredient under control, linking
 * menu items to it, changing its units, price and re-order level, and detaching or deleting it.
 * Each action checks the typed text and asks through the Prompter before it opens a UnitOfWork.
 * SaveInventoryItem, AssociateMenuItem, SaveMaintenance and ChangeBaseCost then re-read the
 * ingredient inside the unit and give up when it is gone or its control state changed. Menu items
 * are handled together with their CompanionOf row, and costs move through Costing. Each confirmed
 * change is recorded with RecordEvent before commit.
 */
#include "inventory/InventoryControl.h"

#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"
#include "inventory/Composition.h"
#include "inventory/Costing.h"
#include "menu/ItemRules.h"
#include "menu/MenuStore.h"

#include <QRegularExpression>
#include <cmath>

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

const QString ControlCaption = QStringLiteral(" Inventory Control");

// Four decimals, with trailing zeros and a bare point removed: 2.5 gives "2.5", 10 gives "10" and
// 0 gives "0".
QString plain(double v) {
    return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString plain(Money m) {
    return plain(m.toDouble());
}

// Amount formatting is stripped first; zero, negatives, NaN (which fails v > 0) and infinities all
// give nothing.
std::optional<double> positiveNumber(const QString& text) {
    const QString t = StripAmount(text.trimmed());
    if (t.isEmpty() || !IsNumberText(t))
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !(v > 0) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool isWhole(double v) {
    return v == std::floor(v);
}

// The units per serving as typed: whole and positive, with the refusal shown otherwise.
std::optional<int> readServingUnits(Prompter& prompter, const QString& typed) {
    // Checked in this order: empty text, then a positive fraction such as 2.5 (no decimals), then
    // anything that is not a number above zero or that exceeds 1e6.
    if (typed.trimmed().isEmpty()) {
        prompter.showMessage(QStringLiteral("Please enter the number of units per serving!     "),
                             QStringLiteral("  Incomplete Input"), Icon::Exclamation);
        return std::nullopt;
    }
    const auto v = positiveNumber(typed);
    if (v && !isWhole(*v)) {
        prompter.showMessage(
            QStringLiteral("No decimals allowed. Pleas enter a full number of units per serving!     "),
            QStringLiteral("  Incorrect Input"), Icon::Exclamation);
        return std::nullopt;
    }
    if (!v || *v > 1e6) {
        prompter.showMessage(QStringLiteral("Please enter a proper number of units per serving!     "),
                             QStringLiteral("  Incorrect Input"), Icon::Exclamation);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// An ingredient known only from compositions counts as absent here, as does an unknown name.
std::optional<IngredientRow> controlledRow(InventoryStore& store, const QString& name) {
    auto row = store.ingredient(name);
    if (!row || !row->invCtrl)
        return std::nullopt;
    return row;
}

// The menu items of an inventory item, their set-menu rows left out.
QStringList baseUses(InventoryStore& store, const QString& inventoryItem) {
    // The first spelling of each name is kept; later ones differing only in case are dropped.
    QStringList names;
    for (const AssociationRow& a : store.usesOf(inventoryItem)) {
        if (!IsCompanionName(a.menuItem) && !names.contains(a.menuItem, Qt::CaseInsensitive))
            names << a.menuItem;
    }
    return names;
}

// Takes a menu item (and its set-menu row) off an inventory item; its cost falls back to 33 %.
void detach(Database& db, const QString& inventoryItem, const QString& menuItem) {
    // Both associations are removed before the reset, which writes the default cost to the item
    // and its companion.
    InventoryStore store(db);
    store.removeAssociation(menuItem, inventoryItem);
    store.removeAssociation(CompanionOf(menuItem), inventoryItem);
    ResetCostToDefault(db, menuItem);
}

// Every association of the inventory item goes with it, so that no row names an ingredient that is gone.
void removeWithUses(Database& db, const QString& inventoryItem) {
    InventoryStore store(db);
    // Companion rows are only removed, because the reset of their base item writes their cost as
    // well.
    for (const AssociationRow& a : store.usesOf(inventoryItem)) {
        store.removeAssociation(a.menuItem, inventoryItem);
        if (!IsCompanionName(a.menuItem))
            ResetCostToDefault(db, a.menuItem);
    }
    store.removeIngredient(inventoryItem);
}

} // namespace

QStringList InventoryItemNames(Database& db) {
    QStringList names;
    for (const IngredientRow& i : InventoryStore(db).ingredients()) {
        if (i.invCtrl)
            names << i.name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList AssociableMenuItems(Database& db) {
    return CompositionMenuItems(db);
}

QStringList InventoryExamples(Database& db) {
    return InventoryStore(db).unitList(QStringLiteral("Components"));
}

// Apostrophes are removed and the text is trimmed. The first letter at the start or after a space
// is uppercased, and the rest stays as typed. So "olive o'il" becomes "Olive Oil", and "ice
// CREAM" becomes "Ice  CREAM" with its double space kept.
QString InventoryItemName(const QString& typed) {
    QString name = typed;
    name.remove(QLatin1Char('\''));
    name = name.trimmed();
    for (int i = 0; i < name.size(); ++i) {
        if (i == 0 || name[i - 1] == QLatin1Char(' '))
            name[i] = name[i].toUpper();
    }
    return name;
}

// Offered only for an ingredient that is used in compositions, is not yet controlled and has a
// positive conversion. Its re-order level, stored in units of use, is shown in purchase units:
// 2000 with convert 1000 gives "2". A zero level leaves the box empty.
std::optional<TakenOver> ExistingIngredientDetail(Database& db, const QString& typed) {
    const auto row = InventoryStore(db).ingredient(InventoryItemName(typed));
    if (!row || row->invCtrl || row->convert <= 0)
        return std::nullopt;
    TakenOver t;
    t.entry.name = row->name;
    t.entry.uop = row->uop;
    t.entry.uom = row->uom;
    t.entry.convertText = QString::number(row->convert);
    t.entry.reorderText =
        row->reorderLevel.isZero() ? QString() : plain(row->reorderLevel.toDouble() / row->convert);
    t.message = QStringLiteral(
                    "This item has been used in \"Menu Composition\" already.\r\rAfter saving your input in "
                    "the following step, Inventory Control     \rwill manage the stock of \"%1\".")
                    .arg(row->name);
    return t;
}

bool SaveInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const InventoryEntry& entry) {
    // Checks run in this order: a name, no controlled item of that name, a look-alike question,
    // both units, the conversion, the re-order level. The first failure shows its message and
    // returns false.
    const QString name = InventoryItemName(entry.name);
    if (name.isEmpty()) {
        prompter.showMessage(QStringLiteral("Please input New Inventory Item or select from Examples"),
                             QStringLiteral("  New Inventory Item"), Icon::Exclamation);
        return false;
    }
    InventoryStore store(db);
    const QStringList inventory = InventoryItemNames(db);
    if (inventory.contains(name, Qt::CaseInsensitive)) {
        prompter.showMessage(QStringLiteral("This Inventory Item already exists.      "),
                             QStringLiteral("  New Inventory Item"), Icon::Exclamation);
        return false;
    }
    // Only the first controlled name containing the new name's first word is asked about. For "Rum
    // Dark", an existing "White Rum" triggers the question, and Yes abandons the save.
    const QString firstWord = name.section(QLatin1Char(' '), 0, 0);
    for (const QString& existing : inventory) {
        if (!existing.contains(firstWord, Qt::CaseInsensitive))
            continue;
        if (prompter.ask(QStringLiteral("%1 already exists!     \r\r%2 = %1 ?    ").arg(existing, name),
                         existing, Buttons::YesNo, Icon::Question) == Answer::Yes)
            return false;
        break;
    }
    if (entry.uop.trimmed().isEmpty() || entry.uom.trimmed().isEmpty()) {
        prompter.showMessage(QStringLiteral("Please complete input for the units of B in A"), ControlCaption,
                             Icon::Exclamation);
        return false;
    }
    const auto convert = positiveNumber(entry.convertText);
    // The conversion must be a whole number from 1 to 1e9 typed without a leading zero, so "012"
    // and "0.5" are refused.
    if (!convert || !isWhole(*convert) || entry.convertText.trimmed().startsWith(QLatin1Char('0')) ||
        *convert > 1e9) {
        prompter.showMessage(QStringLiteral("Please input for the units of B in A"), ControlCaption,
                             Icon::Exclamation);
        return false;
    }
    const auto reorder = positiveNumber(entry.reorderText);
    if (!reorder || *reorder > 1e9) {
        prompter.showMessage(QStringLiteral("Please complete input for re-order level"), ControlCaption,
                             Icon::Exclamation);
        return false;
    }
    // Checked again inside the unit, so a row another workstation put under control meanwhile is
    // not overwritten; the empty unit is committed before the message.
    UnitOfWork work(db);
    auto row = store.ingredient(name);
    const bool exists = row.has_value();
    if (exists && row->invCtrl) {
        work.commit();
        prompter.showMessage(QStringLiteral("This Inventory Item already exists.      "),
                             QStringLiteral("  New Inventory Item"), Icon::Exclamation);
        return false;
    }
    // An ingredient known from compositions keeps its price and, when set, its unit of use; only a
    // new one starts from an empty row.
    if (!exists) {
        row = IngredientRow{};
        row->name = name;
    }
    row->uop = entry.uop.trimmed();
    // The unit of use of an ingredient already composed stays: its servings are counted in it.
    if (!exists || row->uom.trimmed().isEmpty() || row->convert <= 0)
        row->uom = entry.uom.trimmed();
    row->convert = static_cast<int>(*convert);
    row->unitCost = UnitCostOf(row->pricePerUop, row->convert);
    // Stored in units of use: a re-order level of 2 with convert 1000 becomes 2000.
    row->reorderLevel = Money::fromDouble(*reorder * *convert);
    row->invCtrl = true;
    exists ? store.updateIngredient(*row) : store.insertIngredient(*row);
    RecordEvent(db, state, clock, QStringLiteral("InvCtrl - New Inventory Item: %1").arg(row->name));
    work.commit();
    prompter.showMessage(
        QStringLiteral("Now, one-by-one, select  ALL \"Menu Items\" that contain this Inventory\rItem "
                       "and click [Add Menu Item] to associate the Menu Item(s) to the\rInventory "
                       "Item.\r\rDO NOT FORGET to add inventory for this new item!"),
        ControlCaption, Icon::Information);
    return true;
}

// Asks three times before writing: confirm the link, type the units per serving, confirm the
// resulting sentence. Declining or cancelling any step returns false with nothing saved.
bool AssociateMenuItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const QString& inventoryItem, const QString& menuItem) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row || menuItem.isEmpty())
        return false;
    // An existing association is refused before any question is asked.
    if (store.association(menuItem, row->name)) {
        prompter.showMessage(
            QStringLiteral("%1 is associated with %2 already.     ").arg(menuItem, row->name),
            QStringLiteral("  ") + menuItem, Icon::Exclamation);
        return false;
    }
    if (prompter.ask(QStringLiteral(
                         "Is it correct that the inventory of  -  %1     \ris reduced by the consumption of  "
                         "-  %2?     ")
                         .arg(row->name, menuItem),
                     ControlCaption, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    const auto typed =
        prompter.askText(QStringLiteral("How many %1s per serving?").arg(row->uom), ControlCaption, 6, false);
    if (!typed)
        return false;
    const auto units = readServingUnits(prompter, *typed);
    if (!units)
        return false;
    const QString unitText =
        *units == 1 ? QStringLiteral(" %1 of ").arg(row->uom) : QStringLiteral(" %1s of ").arg(row->uom);
    if (prompter.ask(QStringLiteral("Saving %1%2%3 in one portion of %4.      ")
                         .arg(QString::number(*units), unitText, row->name, menuItem),
                     QStringLiteral("  ") + menuItem, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    MenuStore menu(db);
    // Re-read inside the unit: the ingredient must still be controlled, the menu item must exist,
    // and no association may have been made meanwhile.
    const auto current = controlledRow(store, inventoryItem);
    if (!current || !menu.item(menuItem) || store.association(menuItem, current->name)) {
        work.commit();
        return false;
    }
    // Costed once and written to both rows, so the companion carries the base item's serving cost.
    const Money cost = ServingCost(*current, *units);
    for (const QString& name : {menuItem, CompanionOf(menuItem)}) {
        if (name != menuItem && !menu.item(name))
            continue;
        store.insertAssociation({name, current->name, static_cast<double>(*units), cost});
        // Clearing the counter keeps sales made before the link from being booked against this
        // ingredient.
        store.setItemConsumption(name, Money());
    }
    RecordEvent(db, state, clock,
                QStringLiteral("InvCtrl - Association: %1 to %2").arg(menuItem, current->name));
    work.commit();
    return true;
}

QStringList UnassociatedInventoryItems(Database& db) {
    InventoryStore store(db);
    QStringList names;
    for (const QString& name : InventoryItemNames(db)) {
        if (store.usesOf(name).empty())
            names << name;
    }
    return names;
}

// Returns true when nothing is unassociated, or after dropping; answering No keeps the items and
// returns false. The list is read again inside the unit.
bool DropUnassociated(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter) {
    if (UnassociatedInventoryItems(db).isEmpty())
        return true;
    if (prompter.ask(QStringLiteral(
                         "Inventory Item(s) in the left box have NOT been associated to any Menu Items.     "
                         "\r\rIf you still want to do this now, press [No], otherwise the Inventory Item "
                         "will be eliminated."),
                     ControlCaption, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    InventoryStore store(db);
    for (const QString& name : UnassociatedInventoryItems(db)) {
        store.removeIngredient(name);
        RecordEvent(db, state, clock, QStringLiteral("InvCtrl - Inventory Item deleted: %1").arg(name));
    }
    work.commit();
    return true;
}

bool DeleteInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& inventoryItem) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row)
        return false;
    // The prompt lists dependent menu items without their set-menu rows; removal resets each of
    // them to the default cost.
    const QStringList uses = baseUses(store, row->name);
    QString text = QStringLiteral("The Inventory Item \"%1\" will be deleted!     ").arg(row->name);
    if (!uses.isEmpty())
        text += QStringLiteral("\r\rDependent Menu items:\r") + uses.join(QLatin1Char('\r'));
    if (prompter.ask(text + QStringLiteral("\r\rContinue?"), QStringLiteral("  ") + row->name, Buttons::YesNo,
                     Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    removeWithUses(db, row->name);
    RecordEvent(db, state, clock, QStringLiteral("InvCtrl - Inventory Item deleted: %1").arg(row->name));
    work.commit();
    return true;
}

// Stock is settled and read in one unit, and the view is then built from that read. An unknown
// name returns an empty view after the unit commits.
InventoryView OpenInventoryItem(Database& db, const QString& inventoryItem) {
    InventoryView view;
    UnitOfWork work(db);
    BringStockUpToDate(db, inventoryItem);
    InventoryStore store(db);
    const auto row = store.ingredient(inventoryItem);
    work.commit();
    if (!row)
        return view;
    view.row = *row;
    for (const AssociationRow& a : store.usesOf(row->name)) {
        if (!IsCompanionName(a.menuItem))
            view.uses.push_back({a.menuItem, a.unitNo});
    }
    // For example, a stock of 1250 with unit of use gram reads "1250 x 1 gram".
    view.stockText = QStringLiteral("%1 x 1 %2").arg(plain(row->stock), row->uom);
    view.costLabel = QStringLiteral("Cost per %1 (%2)").arg(row->uop, QString::number(row->convert));
    view.reorderInPurchaseUnits =
        row->convert > 0 ? plain(row->reorderLevel.toDouble() / row->convert) : plain(row->reorderLevel);
    return view;
}

bool SaveMaintenance(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                     const QString& inventoryItem, const MaintenanceEntry& entry) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row)
        return false;
    // Units per serving are required and read only when a menu item is selected.
    const bool withItem = !entry.menuItem.isEmpty();
    if (entry.uop.trimmed().isEmpty() || entry.convertText.trimmed().isEmpty() ||
        entry.reorderText.trimmed().isEmpty() || (withItem && entry.unitsText.trimmed().isEmpty())) {
        prompter.showMessage(QStringLiteral("Please make valid input in all boxes     "),
                             QStringLiteral("  Incomplete Input"), Icon::Exclamation);
        return false;
    }
    const auto invalid = [&](const QString& box) {
        prompter.showMessage(QStringLiteral("Please make a valid input for the box %1     ").arg(box),
                             QStringLiteral("  Incorrect Input"), Icon::Exclamation);
        return false;
    };
    // Validation order: re-order level, units per serving, conversion; the message names the box
    // that failed.
    const auto reorder = positiveNumber(entry.reorderText);
    if (!reorder || *reorder > 1e9)
        return invalid(QStringLiteral("Re-Order (%1)").arg(entry.uop.trimmed()));
    int units = 0;
    if (withItem) {
        const auto v = positiveNumber(entry.unitsText);
        if (v && !isWhole(*v)) {
            prompter.showMessage(
                QStringLiteral("No decimals allowed. Pleas enter a full number of units per serving!     "),
                QStringLiteral("  Incorrect Input"), Icon::Exclamation);
            return false;
        }
        if (!v || *v > 1e6)
            return invalid(QStringLiteral("%1s per Serving").arg(row->uom));
        units = static_cast<int>(*v);
    }
    const auto convert = positiveNumber(entry.convertText);
    if (!convert || !isWhole(*convert) || *convert > 1e9)
        return invalid(QStringLiteral("UOM/UOP"));
    UnitOfWork work(db);
    auto current = controlledRow(store, inventoryItem);
    if (!current) {
        work.commit();
        return false;
    }
    // Only the purchase unit, conversion, unit cost and re-order level are rewritten; the unit of
    // use stays.
    current->uop = entry.uop.trimmed();
    current->convert = static_cast<int>(*convert);
    current->unitCost = UnitCostOf(current->pricePerUop, current->convert);
    current->reorderLevel = Money::fromDouble(*reorder * *convert);
    store.updateIngredient(*current);
    if (withItem) {
        // The units go to the item and its companion, each only where its association still
        // exists.
        for (const QString& name : {entry.menuItem, CompanionOf(entry.menuItem)}) {
            if (auto use = store.association(name, current->name)) {
                use->unitNo = units;
                store.updateAssociation(*use);
            }
        }
    }
    // Servings are costed from the new conversion at once.
    RecomputeMenuCosts(db);
    RecordEvent(db, state, clock,
                QStringLiteral("InvCtrl - %1 saved").arg(withItem ? entry.menuItem : current->name));
    work.commit();
    prompter.showMessage(QStringLiteral("All data have been successfully saved.     "),
                         QStringLiteral("  Save"), Icon::Information);
    return true;
}

bool ChangeBaseCost(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QString& inventoryItem, const QString& priceText) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row)
        return false;
    const auto price = ReadPriceText(priceText);
    if (!price) {
        prompter.showMessage(QStringLiteral("Invalid numeric input. Please try again!   "),
                             QStringLiteral("  Invalid Input"), Icon::Exclamation);
        return false;
    }
    // An unchanged price returns false without a prompt or a write.
    if (*price == row->pricePerUop)
        return false;
    if (prompter.ask(QStringLiteral("Are you certain that you want the change the cost from %1 to %2?   ")
                         .arg(row->pricePerUop.toPlainString(2), price->toPlainString(2)),
                     QStringLiteral("  ") + row->name, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    auto current = controlledRow(store, inventoryItem);
    if (!current) {
        work.commit();
        return false;
    }
    const Money old = current->pricePerUop;
    current->pricePerUop = *price;
    // This time also decides the priced flag in the closing's re-order list.
    current->lastPriceChange = clock.now();
    current->unitCost = UnitCostOf(*price, current->convert);
    store.updateIngredient(*current);
    // Every serving and item cost follows the new price inside the same unit.
    RecomputeMenuCosts(db);
    RecordEvent(db, state, clock,
                QStringLiteral("InvCtrl - %1 cost from %2 to %3")
                    .arg(current->name, old.toPlainString(2), price->toPlainString(2)));
    work.commit();
    return true;
}

bool DetachMenuItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QString& inventoryItem, const QString& menuItem) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row || !store.association(menuItem, row->name))
        return false;
    // Only picks the wording: with one base item left, the prompt warns that the ingredient goes
    // too.
    const bool last = baseUses(store, row->name).size() <= 1;
    const QString question =
        last
            ? QStringLiteral(
                  "As this is the only Menu Item, the cancellation will also     \rrevoke the Inventory Item "
                  "\"%1\"     \rand all stock information. Cost will be adjusted.\r\rAre you certain that "
                  "you want to do this?")
                  .arg(row->name)
            : QStringLiteral(
                  "Sales of this Menu Item will NOT influence the inventory     \rof \"%1\" anymore!\r\rCost "
                  "of this Menu Item will be adjusted.     \r\rAre you certain that you want to do this?")
                  .arg(row->name);
    if (prompter.ask(question, QStringLiteral("  ") + menuItem, Buttons::YesNo, Icon::Question) !=
        Answer::Yes)
        return false;
    UnitOfWork work(db);
    detach(db, row->name, menuItem);
    RecordEvent(db, state, clock, QStringLiteral("InvCtrl - %1 detached").arg(menuItem));
    // Decided inside the unit: another workstation may have associated an item meanwhile.
    if (baseUses(store, row->name).isEmpty()) {
        removeWithUses(db, row->name);
        RecordEvent(db, state, clock, QStringLiteral("InvCtrl - %1 deleted").arg(row->name));
    }
    work.commit();
    return true;
}

bool CancelInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& inventoryItem) {
    InventoryStore store(db);
    const auto row = controlledRow(store, inventoryItem);
    if (!row)
        return false;
    // Confirmed before the unit opens. Then every association goes, and each base item's cost is
    // reset to the default.
    if (prompter.ask(
            QStringLiteral(
                "The Inventory Item \"%1\" will be cancelled!     \rThe cost of the listed Menu "
                "Item(s) will be adjusted to 33%\rof the sales price.   \r\rAre you certain that you "
                "want to do this?")
                .arg(row->name),
            QStringLiteral("  ") + row->name, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    removeWithUses(db, row->name);
    RecordEvent(db, state, clock,
                QStringLiteral("InvCtrl - %1 deleted and all Menu Items detached").arg(row->name));
    work.commit();
    prompter.showMessage(
        QStringLiteral("Cost of the effected Menu Items have been reset to 33% of their sales price.  "
                       "\rTo edit the cost of these Menu Items go to\r\r                           "
                       "Utilities/Menu/Menu Items/Edit Cost & Price."),
        QStringLiteral("  ") + row->name, Icon::Information);
    return true;
}

} // namespace vantorel
