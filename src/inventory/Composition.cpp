/*
 * Carries out the menu composition screen's actions: listing menu items and ingredients, loading
 * one item's composition, and adding, editing, removing, creating, pricing and deleting
 * ingredients. The editing actions validate the typed boxes and ask any confirmation through the
 * Prompter first, then open a UnitOfWork, re-read rows another workstation may have changed, write
 * through InventoryStore, record an event and commit. Ingredients under inventory control are
 * refused, or, when added to an item, keep their stored detail. A use is written to the item and,
 * when it exists, to its set-menu companion row; SettleCosts and CostReportRows serve the closing
 * of the screen.
 */
#include "inventory/Composition.h"

#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"
#include "inventory/Costing.h"
#include "menu/ItemRules.h"
#include "menu/MenuStore.h"

#include <QRegularExpression>
#include <algorithm>

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

const QString ControlledText =
    QStringLiteral("Under Inventory Control!\r\rGo to: Utilities/Inventory/Inventory Control.     ");
const QString AllBoxesText = QStringLiteral("Please make valid input in all boxes!   ");
const QString ZeroText = QStringLiteral("Zero is not acceptable! Please try again.  ");
const QString FractionText =
    QStringLiteral("No decimals allowed. Pleas enter a full number of units per serving!     ");

// Formats with four decimals, then strips trailing zeros and a bare point: 2.5 becomes "2.5000"
// then "2.5", and 3 becomes "3.0000" then "3".
QString number(double v) {
    return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The four boxes A-D (and E when asked) read and checked; the refusal shown, nothing returned, otherwise.
struct Detail {
    QString uop;
    Money price;
    QString uom;
    // D, the units of C in one A. units is E and stays 0 when readDetail is called without
    // needUnits.
    int convert = 0;
    int units = 0;
};

// After StripAmount, true for a number with a fractional part: "1.5" is a fraction, "2" and "2.0"
// are not. Text that does not parse counts as no fraction, leaving ReadWholeText to refuse it.
bool isFraction(const QString& text) {
    bool ok = false;
    const double v = StripAmount(text.trimmed()).toDouble(&ok);
    return ok && v != static_cast<double>(static_cast<long long>(v));
}

// Checks run in a fixed order and the first failure shows its message and returns nothing: A, C, B
// and a non-empty D, then D as a positive whole number, then, with needUnits, E empty, E
// fractional, E positive whole. Non-numeric D such as "abc" gets the zero message too.
std::optional<Detail> readDetail(Prompter& prompter, const IngredientEntry& e, bool needUnits,
                                 const QString& allBoxes = AllBoxesText,
                                 const QString& caption = QStringLiteral("  Invalid Input")) {
    Detail d;
    d.uop = e.uop.trimmed();
    d.uom = e.uom.trimmed();
    const auto price = ReadPriceText(e.priceText);
    // An empty D is caught here, so it gets the all-boxes message rather than the zero message
    // below.
    if (d.uop.isEmpty() || d.uom.isEmpty() || !price || e.convertText.trimmed().isEmpty()) {
        prompter.showMessage(allBoxes, caption, Icon::Exclamation);
        return std::nullopt;
    }
    d.price = *price;
    const auto convert = ReadWholeText(e.convertText);
    if (!convert) {
        prompter.showMessage(ZeroText, QStringLiteral("Incorrect input"), Icon::Exclamation);
        return std::nullopt;
    }
    d.convert = *convert;
    if (!needUnits)
        return d;
    if (e.unitsText.trimmed().isEmpty()) {
        prompter.showMessage(QStringLiteral("Please enter the number of units per serving!   "), caption,
                             Icon::Exclamation);
        return std::nullopt;
    }
    // Runs before ReadWholeText, which also rejects "1.5", so a fractional E gets the decimals
    // message instead of the zero one.
    if (isFraction(e.unitsText)) {
        prompter.showMessage(FractionText, QStringLiteral("Incorrect input"), Icon::Exclamation);
        return std::nullopt;
    }
    const auto units = ReadWholeText(e.unitsText);
    if (!units) {
        prompter.showMessage(ZeroText, QStringLiteral("Incorrect input"), Icon::Exclamation);
        return std::nullopt;
    }
    d.units = *units;
    return d;
}

// Copies A to D into the row and derives unitCost from price and D. Name and invCtrl are left as
// they are. Stamping only with priceStamp lets ChangeIngredientOfItem keep the old date when the
// price did not change.
void applyDetail(IngredientRow& row, const Detail& d, const QDateTime& now, bool priceStamp) {
    row.uop = d.uop;
    row.uom = d.uom;
    row.convert = d.convert;
    row.pricePerUop = d.price;
    row.unitCost = UnitCostOf(d.price, d.convert);
    if (priceStamp)
        row.lastPriceChange = now;
}

// Writes the use of an ingredient in an item, and in its set-menu row when that exists.
void writeUse(Database& db, const QString& menuItem, const QString& ingredient, int units, Money cost) {
    InventoryStore store(db);
    MenuStore menu(db);
    // The companion is written only when MenuStore has it. An existing association is updated and
    // a missing one inserted, so writing the same use twice leaves one row.
    for (const QString& name : {menuItem, CompanionOf(menuItem)}) {
        if (name != menuItem && !menu.item(name))
            continue;
        const AssociationRow row{name, ingredient, static_cast<double>(units), cost};
        if (store.association(name, ingredient))
            store.updateAssociation(row);
        else
            store.insertAssociation(row);
    }
}

// An ingredient with no row counts as not controlled.
bool controlled(Database& db, const QString& ingredient) {
    const auto row = InventoryStore(db).ingredient(ingredient);
    return row && row->invCtrl;
}

// Rejects any name holding a single quote or an ampersand; NewIngredient picks the message by
// which one is present.
bool validName(const QString& name) {
    return !name.contains(QLatin1Char('\'')) && !name.contains(QLatin1Char('&'));
}

} // namespace

// Empty, non-numeric, unparsable and negative texts give nothing; zero is accepted. "-1" is
// refused, "0" gives a zero amount.
std::optional<Money> ReadPriceText(const QString& text) {
    const QString plain = StripAmount(text.trimmed());
    if (plain.isEmpty() || !IsNumberText(plain))
        return std::nullopt;
    const auto value = Money::parse(plain);
    if (!value || *value < Money())
        return std::nullopt;
    return value;
}

// toInt fails on "1.5" and "abc"; zero and negatives are refused as well. " 3 " gives 3.
std::optional<int> ReadWholeText(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

// Deleted items, companion rows and the miscellaneous item are left out; sorted ignoring case.
QStringList CompositionMenuItems(Database& db) {
    QStringList names;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (!r.deleted && !IsCompanionName(r.name) && !IsMiscellaneousName(r.name))
            names << r.name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// With onlyUsed, an ingredient counts as used when any association names it, compared ignoring
// case.
QStringList IngredientNames(Database& db, bool onlyUsed) {
    InventoryStore store(db);
    QStringList used;
    if (onlyUsed) {
        for (const AssociationRow& a : store.associations())
            used << a.ingredient;
    }
    QStringList names;
    for (const IngredientRow& i : store.ingredients()) {
        if (!onlyUsed || used.contains(i.name, Qt::CaseInsensitive))
            names << i.name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList MenuItemsUsing(Database& db, const QString& ingredient) {
    QStringList names;
    // Companion rows are skipped, and an item is listed once however many associations it has,
    // compared ignoring case.
    for (const AssociationRow& a : InventoryStore(db).usesOf(ingredient)) {
        if (!IsCompanionName(a.menuItem) && !names.contains(a.menuItem, Qt::CaseInsensitive))
            names << a.menuItem;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

CompositionView LoadComposition(Database& db, const QString& menuItem) {
    CompositionView view;
    InventoryStore store(db);
    // A missing item leaves price and itemCost at zero.
    if (const auto item = MenuStore(db).item(menuItem)) {
        view.price = item->price;
        view.itemCost = item->cost;
    }
    for (const AssociationRow& a : store.associationsOf(menuItem)) {
        const auto ingredient = store.ingredient(a.ingredient);
        // A use whose ingredient row is missing shows an empty unit and counts as not under
        // control.
        view.lines.push_back({a.ingredient, ingredient ? ingredient->uom : QString(), a.unitNo, a.assCost,
                              ingredient && ingredient->invCtrl});
        view.totalCost += a.assCost;
    }
    // Without lines the margin rests on the item's stored cost; with lines, on the sum of the line
    // costs.
    const Money cost = view.lines.empty() ? view.itemCost : view.totalCost;
    // A zero price leaves the margin blank, so there is no division by zero. Otherwise margin is
    // (price - cost) * 100 / price, rounded to one decimal: price 6.00 and cost 2.00 give
    // 66.666... and then "66.7%".
    if (!view.price.isZero())
        view.margin =
            (view.price - cost).mulDiv(100 * Money::Scale, view.price.units()).roundTo(1).toPlainString(1) +
            QLatin1Char('%');
    return view;
}

IngredientEntry EntryFor(Database& db, const QString& ingredient, const QString& menuItem) {
    IngredientEntry e;
    InventoryStore store(db);
    if (const auto row = store.ingredient(ingredient)) {
        e.uop = row->uop;
        e.uom = row->uom;
        // B is blank only when the price is zero and D is not positive; a zero price with a
        // positive D shows "0.00". D is blank for any value not above zero.
        e.priceText =
            row->pricePerUop.isZero() && row->convert <= 0 ? QString() : row->pricePerUop.toPlainString(2);
        e.convertText = row->convert > 0 ? QString::number(row->convert) : QString();
    }
    if (!menuItem.isEmpty()) {
        // E is filled only when an item is given and the ingredient is used in it, through
        // number(), so 2.0 shows as "2".
        if (const auto use = store.association(menuItem, ingredient))
            e.unitsText = number(use->unitNo);
    }
    return e;
}

// True only when A and C are non-blank, D is positive and the price is non-zero.
bool HasPurchaseDetail(Database& db, const QString& ingredient) {
    const auto row = InventoryStore(db).ingredient(ingredient);
    return row && !row->uop.trimmed().isEmpty() && !row->uom.trimmed().isEmpty() && row->convert > 0 &&
           !row->pricePerUop.isZero();
}

// Returns true when it refused, so callers return at once.
bool RefuseControlled(Database& db, Prompter& prompter, const QString& ingredient, const QString& caption) {
    if (!controlled(db, ingredient))
        return false;
    prompter.showMessage(ControlledText, caption, Icon::Exclamation);
    return true;
}

// Boxes, item selection and the duplicate check all come before the unit of work. Inside it the
// item is checked again, as it may have been removed meanwhile.
bool AddIngredientToItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& menuItem, const QString& ingredient, const IngredientEntry& entry) {
    const auto detail = readDetail(prompter, entry, true);
    if (!detail)
        return false;
    if (menuItem.isEmpty()) {
        prompter.showMessage(QStringLiteral("You have not selected a Menu Item yet!     "),
                             QStringLiteral("  Selection"), Icon::Exclamation);
        return false;
    }
    InventoryStore store(db);
    if (store.association(menuItem, ingredient)) {
        prompter.showMessage(
            QStringLiteral("The Menu Item already contains this Ingredient!     \n\nClick it to edit "
                           "it (right top box)."),
            QStringLiteral("  Add ingredient"), Icon::Exclamation);
        return false;
    }
    UnitOfWork work(db);
    if (!MenuStore(db).item(menuItem)) {
        // Committing the empty unit ends the work before the modal message is shown.
        work.commit();
        prompter.showMessage(QStringLiteral("'%1' is no longer on the menu.   ").arg(menuItem),
                             QStringLiteral("  Menu Composition"), Icon::Exclamation);
        return false;
    }
    auto row = store.ingredient(ingredient);
    const bool exists = row.has_value();
    if (!exists) {
        // A typed ingredient not yet on file is created here with the boxes' detail.
        row = IngredientRow{};
        row->name = ingredient;
    }
    // An ingredient under inventory control keeps the detail that inventory control keeps.
    if (!row->invCtrl) {
        applyDetail(*row, *detail, clock.now(), true);
        exists ? store.updateIngredient(*row) : store.insertIngredient(*row);
    }
    // The serving cost comes from the row as it now stands, so a controlled ingredient is costed
    // from its kept detail.
    writeUse(db, menuItem, row->name, detail->units, ServingCost(*row, detail->units));
    RecordEvent(db, state, clock, QStringLiteral("MenuComp - %1 added to %2").arg(row->name, menuItem));
    work.commit();
    return true;
}

bool ChangeIngredientOfItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                            const QString& menuItem, const QString& ingredient,
                            const IngredientEntry& entry) {
    // Controlled ingredients are refused before the boxes are read.
    if (RefuseControlled(db, prompter, ingredient, QStringLiteral("  Ingredient")))
        return false;
    const auto detail =
        readDetail(prompter, entry, true, QStringLiteral("Please make valid input in all boxes!  \n"),
                   QStringLiteral("Edit Ingredient"));
    if (!detail)
        return false;
    UnitOfWork work(db);
    InventoryStore store(db);
    auto row = store.ingredient(ingredient);
    const auto use = store.association(menuItem, ingredient);
    // Inside the unit both the ingredient and its use in the item must still exist; otherwise the
    // unit is ended and false returned with no message.
    if (!row || !use) {
        work.commit();
        return false;
    }
    // The copy taken before the change lets each changed field below be logged as its own event.
    const IngredientRow old = *row;
    applyDetail(*row, *detail, clock.now(), detail->price != old.pricePerUop);
    store.updateIngredient(*row);
    writeUse(db, menuItem, row->name, detail->units, ServingCost(*row, detail->units));
    const QString& n = row->name;
    if (old.uop != row->uop)
        RecordEvent(db, state, clock,
                    QStringLiteral("MenuComp - %1 UOP changed from %2 to %3").arg(n, old.uop, row->uop));
    if (old.pricePerUop != row->pricePerUop)
        RecordEvent(db, state, clock,
                    QStringLiteral("MenuComp - %1 cost from %2 to %3")
                        .arg(n, old.pricePerUop.toPlainString(2), row->pricePerUop.toPlainString(2)));
    if (old.convert != row->convert)
        RecordEvent(db, state, clock,
                    QStringLiteral("MenuComp - %1 UOM changed from %2 to %3")
                        .arg(n, QString::number(old.convert), QString::number(row->convert)));
    // unitNo is a double compared with the whole E: 2.0 against 3 logs "from 2 to 3".
    if (use->unitNo != detail->units)
        RecordEvent(db, state, clock,
                    QStringLiteral("MenuComp - %1 unit per serving from %2 to %3")
                        .arg(n, number(use->unitNo), QString::number(detail->units)));
    work.commit();
    return true;
}

bool RemoveIngredientFromItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                              const QString& menuItem, const QString& ingredient) {
    if (RefuseControlled(db, prompter, ingredient, QStringLiteral("  Ingredient")))
        return false;
    InventoryStore store(db);
    // Decides only the question's wording; zero or one use counts as the last.
    const bool last = store.associationsOf(menuItem).size() <= 1;
    const QString question =
        last ? QStringLiteral(
                   "This is the last ingredient of %1.\rIf you delete it, the cost will be reset to 33%\rof "
                   "the selling price. Please make corrections as required.    ")
                   .arg(menuItem)
             : QStringLiteral("Please confirm to delete this ingredient     ");
    if (prompter.ask(question, QStringLiteral("  ") + ingredient, Buttons::YesNo, Icon::Question) !=
        Answer::Yes)
        return false;
    UnitOfWork work(db);
    store.removeAssociation(menuItem, ingredient);
    // The companion's use goes too, so the set-menu row does not keep an ingredient its item
    // dropped.
    store.removeAssociation(CompanionOf(menuItem), ingredient);
    // Decided inside the unit: another workstation may have changed the composition meanwhile.
    if (store.associationsOf(menuItem).empty())
        ResetCostToDefault(db, menuItem);
    RecordEvent(db, state, clock, QStringLiteral("MenuComp - %1 deleted from %2").arg(ingredient, menuItem));
    work.commit();
    return true;
}

// Checks run in order: empty name, forbidden character, length, already listed, boxes A to D (E is
// not asked), confirmation, then the listing again inside the unit.
bool NewIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                   const QString& typed, const IngredientEntry& entry) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        prompter.showMessage(QStringLiteral("You must input the name of the new ingredient!     "),
                             QStringLiteral("  Incomplete input"), Icon::Exclamation);
        return false;
    }
    if (!validName(name)) {
        prompter.showMessage(name.contains(QLatin1Char('\''))
                                 ? QStringLiteral("The character  [ ' ]  is not allowed!     ")
                                 : QStringLiteral("The character  [ & ]  is not allowed!     "),
                             QStringLiteral("Character not allowed"), Icon::Exclamation);
        return false;
    }
    // Counted after trimming.
    if (name.size() > 20) {
        prompter.showMessage(QStringLiteral("The name of an ingredient is limited to 20 characters.   "),
                             QStringLiteral("  Incomplete input"), Icon::Exclamation);
        return false;
    }
    InventoryStore store(db);
    // Shows its own message, so both calls report a name that is taken.
    const auto listedAlready = [&] {
        if (!store.ingredient(name))
            return false;
        prompter.showMessage(QStringLiteral("\"%1\" is listed already!     ").arg(name),
                             QStringLiteral("  New Ingredient"), Icon::Exclamation);
        return true;
    };
    if (listedAlready())
        return false;
    const auto detail = readDetail(prompter, entry, false);
    if (!detail)
        return false;
    if (prompter.ask(
            QStringLiteral(
                "WARNING                                    WARNING                                  "
                "WARNING\n\nBe certain that this is a new INGREDIENT, i.e. an item that you "
                "purchase     \nfrom your supplier and that it is not a Menu Item!\n\nTo add a Menu "
                "Item go to Utilities\\Menu\\Menu Items.  Continue?"),
            QStringLiteral("Save New Ingredient"), Buttons::YesNo, Icon::Exclamation) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    // Another workstation may have added the same name after the first check.
    if (listedAlready()) {
        work.commit();
        return false;
    }
    IngredientRow row;
    row.name = name;
    applyDetail(row, *detail, clock.now(), true);
    store.insertIngredient(row);
    RecordEvent(db, state, clock, QStringLiteral("MenuComp - New Ingredient: %1").arg(name));
    work.commit();
    return true;
}

// The message is returned when any use exists; nothing means C may be changed.
std::optional<QString> UseUnitLock(Database& db, const QString& ingredient) {
    if (InventoryStore(db).usesOf(ingredient).empty())
        return std::nullopt;
    return QStringLiteral(
        "The Ingredient is used in one or more Menu Items.     \n\nYou cannot change item \"C\"");
}

// Unlike the other actions, B and D may be blank for an unused ingredient and are then stored as
// zero. The row is read before the unit and not read again inside it.
bool ChangeIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& ingredient, const IngredientEntry& entry) {
    if (RefuseControlled(db, prompter, ingredient, QStringLiteral("  Edit Ingredient")))
        return false;
    InventoryStore store(db);
    auto row = store.ingredient(ingredient);
    if (!row)
        return false;
    const bool used = !store.usesOf(ingredient).empty();
    const QString uop = entry.uop.trimmed();
    const auto price =
        entry.priceText.trimmed().isEmpty() ? std::optional<Money>(Money()) : ReadPriceText(entry.priceText);
    const auto convert =
        entry.convertText.trimmed().isEmpty() ? std::optional<int>(0) : ReadWholeText(entry.convertText);
    // This check precedes the numeric one, so a used ingredient with blank B gets this message
    // even when D is also invalid.
    if (used &&
        (uop.isEmpty() || entry.priceText.trimmed().isEmpty() || entry.convertText.trimmed().isEmpty())) {
        prompter.showMessage(
            QStringLiteral("You must input all detail, as this ingredient is being used.  \rTo quit "
                           "without saving, press <Back to 1st page>\n"),
            QStringLiteral("  Edit Ingredient"), Icon::Exclamation);
        return false;
    }
    // Example: unused, B blank, D "abc": the price becomes zero but convert is refused, so the
    // numeric message shows.
    if (!price || !convert) {
        prompter.showMessage(QStringLiteral("Invalid numeric input. Please try again!   "),
                             QStringLiteral("  Invalid Input"), Icon::Exclamation);
        return false;
    }
    UnitOfWork work(db);
    row->uop = uop;
    row->pricePerUop = *price;
    // Stamped on every save here, even when the price is unchanged.
    row->lastPriceChange = clock.now();
    // The unit of use of an ingredient in use stays: its servings are counted in it.
    if (!used)
        row->uom = entry.uom.trimmed();
    row->convert = *convert;
    row->unitCost = UnitCostOf(*price, *convert);
    store.updateIngredient(*row);
    RecordEvent(db, state, clock, QStringLiteral("MenuComp - Ingredient edited: %1").arg(row->name));
    work.commit();
    return true;
}

bool SaveIngredientPrice(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& ingredient, const IngredientEntry& entry) {
    if (RefuseControlled(db, prompter, ingredient, QStringLiteral("  Edit Ingredient")))
        return false;
    // B and D are both required here; A is kept when its box is blank, and C is never touched.
    const auto price = ReadPriceText(entry.priceText);
    const auto convert = ReadWholeText(entry.convertText);
    if (!price || !convert) {
        prompter.showMessage(QStringLiteral("Invalid numeric input. Please try again!   "),
                             QStringLiteral("  Invalid Input"), Icon::Exclamation);
        return false;
    }
    UnitOfWork work(db);
    InventoryStore store(db);
    auto row = store.ingredient(ingredient);
    if (!row) {
        work.commit();
        return false;
    }
    const Money old = row->pricePerUop;
    if (!entry.uop.trimmed().isEmpty())
        row->uop = entry.uop.trimmed();
    row->pricePerUop = *price;
    row->convert = *convert;
    row->unitCost = UnitCostOf(*price, *convert);
    row->lastPriceChange = clock.now();
    store.updateIngredient(*row);
    // Each use is taken by value, its cost recomputed from its own units and written back. usesOf
    // includes companion rows, which MenuItemsUsing must filter out, so they are updated too.
    for (AssociationRow use : store.usesOf(row->name)) {
        use.assCost = ServingCost(*row, use.unitNo);
        store.updateAssociation(use);
    }
    // Logged even when the price is unchanged.
    RecordEvent(db, state, clock,
                QStringLiteral("MenuComp - %1 cost from %2 to %3")
                    .arg(row->name, old.toPlainString(2), price->toPlainString(2)));
    work.commit();
    return true;
}

bool DeleteIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& ingredient) {
    if (RefuseControlled(db, prompter, ingredient, QStringLiteral("  Delete Ingredient")))
        return false;
    InventoryStore store(db);
    // Built once for the check before the question and the one inside the unit.
    const QString usedText = QStringLiteral("\"%1\" is contained in one or more Menu Items.     \n\nDelete "
                                            "it selectively from the Menu Items "
                                            "first.")
                                 .arg(ingredient);
    if (!store.usesOf(ingredient).empty()) {
        prompter.showMessage(usedText, QStringLiteral("  Delete Ingredient"), Icon::Exclamation);
        return false;
    }
    if (prompter.ask(QStringLiteral("Deleting  \"%1\" ?      ").arg(ingredient),
                     QStringLiteral("  Delete Ingredient"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    // Used meanwhile on another workstation: the composition keeps its ingredient.
    if (!store.usesOf(ingredient).empty()) {
        work.commit();
        prompter.showMessage(usedText, QStringLiteral("  Delete Ingredient"), Icon::Exclamation);
        return false;
    }
    store.removeIngredient(ingredient);
    RecordEvent(db, state, clock, QStringLiteral("MenuComp - Ingredient deleted: %1").arg(ingredient));
    work.commit();
    return true;
}

void SettleCosts(Database& db) {
    // If RecomputeMenuCosts throws, the unit's destructor ends the work with endWork(false) and
    // nothing commits.
    UnitOfWork work(db);
    RecomputeMenuCosts(db);
    work.commit();
}

std::vector<CostReportRow> CostReportRows(Database& db) {
    std::vector<ItemRow> items;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (!IsCompanionName(r.name))
            items.push_back(r);
    }
    // By margin as a number: as text "100" would sort before "9.5".
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemRow& a, const ItemRow& b) { return a.margin < b.margin; });
    std::vector<CostReportRow> rows;
    for (const ItemRow& r : items)
        rows.push_back(
            {r.code, r.name, r.price.toPlainString(2), r.cost.toPlainString(2), r.margin.toPlainString(2)});
    return rows;
}

} // namespace vantorel
