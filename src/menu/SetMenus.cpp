/*
 * Carries out the set-menu screen's actions on top of MenuStore: listing items with their set-menu
 * prices, creating or repricing set-menu rows, deleting them, and giving all of them one price or
 * one addition. A set menu is its own Items row, named by CompanionOf from the base item. It is
 * priced either by a fixed MenuPrice or by MenuAddToSellPrice added to SellPrice. Each action
 * checks the typed amounts with readBox and asks through the Prompter. It then does its writes
 * inside one UnitOfWork, records events with RecordEvent and commits.
 */
#include "menu/SetMenus.h"

#include "data/AmountText.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "menu/ItemRules.h"
#include "menu/MenuStore.h"

#include <algorithm>

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

// Caption shared by the two bulk-pricing actions, SamePriceForAll and AddToAll.
const QString PricingCaption = QStringLiteral("   Set Menu pricing");

// An amount box: empty or zero counts as not given.
std::optional<Money> readBox(const QString& text) {
    // Returns zero Money for a blank box and nullopt for text that is not a number or is negative;
    // otherwise the value is rounded to two places. For example, " 5 " gives 5 and "-1" gives
    // nullopt. Callers treat nullopt as invalid and zero as not given.
    const QString plain = StripAmount(text.trimmed());
    if (plain.isEmpty())
        return Money();
    if (!IsNumberText(plain))
        return std::nullopt;
    const auto v = Money::parse(plain);
    if (!v || *v < Money())
        return std::nullopt;
    return v->roundTo(2);
}

QString baseName(const QString& name) {
    // For a companion name, drops the last character to get the base item's name; other names pass
    // through. An item and its set-menu row therefore map to the same base.
    return IsCompanionName(name) ? name.left(name.size() - 1) : name;
}

// Writes both price columns at once. Passing one of them as zero switches a set menu between a
// fixed price and an addition.
void writePrices(Database& db, const QString& name, Money menuPrice, Money menuAdd) {
    db.exec(QStringLiteral("UPDATE Items SET MenuPrice = ?, MenuAddToSellPrice = ? WHERE Desc1 = ?"),
            {QVariant::fromValue(menuPrice), QVariant::fromValue(menuAdd), name});
}

// The set menu of a controlled item takes from the same stock: the last of the item's associations whose
// ingredient is under inventory control, copied.
void copyInventoryAssociation(Database& db, const QString& item, const QString& companion) {
    // Reads the base item's associations in IngredientItem order. With none, it returns before
    // touching the companion, which keeps whatever associations it already had.
    const Rows uses = db.query(QStringLiteral("SELECT IngredientItem, UnitNo, AssCost FROM Association WHERE "
                                              "MenuItem = ? ORDER BY IngredientItem"),
                               {item});
    if (uses.empty())
        return;
    // Clears the companion's associations first, so afterwards it has at most one, even when no
    // controlled ingredient turns up below.
    db.exec(QStringLiteral("DELETE FROM Association WHERE MenuItem = ?"), {companion});
    std::optional<Row> controlled;
    // Checks every association and overwrites controlled on each hit, so the last controlled one
    // in IngredientItem order wins. For example, with controlled ingredients B and D, D's row is
    // copied.
    for (const Row& use : uses) {
        const auto ingredient = db.queryOne(QStringLiteral("SELECT InvCtrl FROM Ingredients WHERE %1 = ?")
                                                .arg(SqlName(QStringLiteral("Item"))),
                                            {use.text(QStringLiteral("IngredientItem"))});
        if (ingredient && ingredient->boolean(QStringLiteral("InvCtrl")))
            controlled = use;
    }
    if (!controlled)
        return;
    db.exec(QStringLiteral(
                "INSERT INTO Association (MenuItem, IngredientItem, UnitNo, AssCost) VALUES (?, ?, ?, ?)"),
            {companion, controlled->text(QStringLiteral("IngredientItem")),
             controlled->number(QStringLiteral("UnitNo")),
             QVariant::fromValue(controlled->money(QStringLiteral("AssCost")))});
}

} // namespace

std::vector<SetMenuRow> SetMenuList(Database& db, bool onlySetMenus) {
    std::vector<SetMenuRow> rows;
    // Skips deleted and miscellaneous items. total is SellPrice plus the addition when an addition
    // is set, otherwise MenuPrice, which is zero for a plain item. For example, price 8.00 with
    // addition 2.50 gives 10.50.
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (r.deleted || IsMiscellaneousName(r.name))
            continue;
        SetMenuRow row{r.name, r.price, r.menuPrice, r.menuAdd, Money(), IsCompanionName(r.name)};
        if (!r.menuAdd.isZero())
            row.total = r.price + r.menuAdd;
        else
            row.total = r.menuPrice;
        // Applied after total is worked out, this keeps only rows with a fixed price or an
        // addition. A companion with both at zero is dropped as well.
        if (onlySetMenus && r.menuPrice.isZero() && r.menuAdd.isZero())
            continue;
        rows.push_back(row);
    }
    return rows;
}

Money LargestMenuPrice(const std::vector<SetMenuRow>& rows) {
    // Starts from zero Money, so an empty list, or one whose prices are all zero, gives zero.
    Money m;
    for (const SetMenuRow& r : rows)
        m = std::max(m, r.menuPrice);
    return m;
}

Money LargestMenuAddition(const std::vector<SetMenuRow>& rows) {
    Money m;
    for (const SetMenuRow& r : rows)
        m = std::max(m, r.menuAdd);
    return m;
}

bool AddSetMenus(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                 const QStringList& selected, const QString& priceText, const QString& addText) {
    if (selected.isEmpty()) {
        prompter.showMessage(QStringLiteral("Please select one or more Menu Items!  "),
                             QStringLiteral("   Selection"), Icon::Exclamation);
        return false;
    }
    // Both boxes are read before any check. An invalid box and two blank boxes get the same
    // message.
    const auto price = readBox(priceText);
    const auto add = readBox(addText);
    if (!price || !add || (price->isZero() && add->isZero())) {
        prompter.showMessage(QStringLiteral("Please enter Price or Value Addition!   "),
                             QStringLiteral("   Set Menu"), Icon::Exclamation);
        return false;
    }
    if (!price->isZero() && !add->isZero()) {
        prompter.showMessage(QStringLiteral("Please select Price OR Value Addition (not both)!   "),
                             QStringLiteral("   Set Menu"), Icon::Exclamation);
        return false;
    }
    if (prompter.ask(
            QStringLiteral("You are about to add or\rchange the price of %1 Set Menu(s).  \r\rContinue?")
                .arg(selected.size()),
            QStringLiteral("   Add Set Menu"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    MenuStore store(db);
    QStringList done;
    // Repeats are collapsed by base name without regard to case, so an item and its set-menu row
    // are handled once. Bases that are missing or deleted are skipped without a message, and the
    // function still returns true.
    for (const QString& listed : selected) {
        const QString base = baseName(listed);
        if (done.contains(base, Qt::CaseInsensitive))
            continue;
        done << base;
        const auto item = store.item(base);
        if (!item || item->deleted)
            continue;
        const QString companion = CompanionOf(item->name);
        // An existing companion has only its two price columns rewritten. Otherwise the base
        // item's row is copied under the companion name with the new prices, taking the base's
        // code, groups, SellPrice and cost with it.
        if (const auto existing = store.item(companion)) {
            writePrices(db, existing->name, *price, *add);
        } else {
            ItemRow row = *item;
            row.name = companion;
            row.menuPrice = *price;
            row.menuAdd = *add;
            store.insertItem(row);
        }
        // Runs on both paths, so the companion's association is rebuilt from the base item each
        // time.
        copyInventoryAssociation(db, item->name, companion);
        // The event names the entry as selected, which may be the set-menu row rather than the
        // base.
        RecordEvent(db, state, clock, QStringLiteral("Set Menu - Edit/Save: %1").arg(listed));
    }
    work.commit();
    return true;
}

bool DeleteSetMenus(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QStringList& selected) {
    // Only companion names in the selection are deleted. With none, it returns false without
    // asking.
    QStringList companions;
    for (const QString& name : selected) {
        if (IsCompanionName(name))
            companions << name;
    }
    if (companions.isEmpty())
        return false;
    if (prompter.ask(
            QStringLiteral("You are about to delete %1 Set Menu(s).  \r\rContinue?").arg(companions.size()),
            QStringLiteral("   Delete Set Menu"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    MenuStore store(db);
    for (const QString& name : companions) {
        store.removeItem(name);
        store.removeCompositions(name);
        RecordEvent(db, state, clock, QStringLiteral("Set Menu - Deleted: %1").arg(name));
    }
    work.commit();
    return true;
}

bool SamePriceForAll(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                     const QString& priceText) {
    const auto price = readBox(priceText);
    if (!price || price->isZero()) {
        prompter.showMessage(QStringLiteral("Please enter Price!   "), PricingCaption, Icon::Exclamation);
        return false;
    }
    if (prompter.ask(QStringLiteral("Do you want to set all fixed Menu prices at %1?   ")
                         .arg(price->toDisplayString()),
                     PricingCaption, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    // Changes only companions priced by a fixed price with no addition; addition-priced companions
    // and plain items stay as they are. One event covers the whole action, even when no row
    // matched.
    for (const SetMenuRow& r : SetMenuList(db, true)) {
        if (r.setMenu && !r.menuPrice.isZero() && r.menuAdd.isZero())
            writePrices(db, r.name, *price, Money());
    }
    RecordEvent(db, state, clock, QStringLiteral("Set Menu - Price(s) edited"));
    work.commit();
    return true;
}

bool AddToAll(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
              const QString& addText) {
    const auto add = readBox(addText);
    if (!add || add->isZero()) {
        prompter.showMessage(QStringLiteral("Please enter price addition!   "), PricingCaption,
                             Icon::Exclamation);
        return false;
    }
    if (prompter.ask(QStringLiteral("Do you want to add %1 to all Menu prices in the red column?   ")
                         .arg(add->toDisplayString()),
                     PricingCaption, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    UnitOfWork work(db);
    // The same pattern for additions: only companions priced by an addition with no fixed price
    // get the new value.
    for (const SetMenuRow& r : SetMenuList(db, true)) {
        if (r.setMenu && !r.menuAdd.isZero() && r.menuPrice.isZero())
            writePrices(db, r.name, Money(), *add);
    }
    RecordEvent(db, state, clock, QStringLiteral("Set Menu - Price(s) edited"));
    work.commit();
    return true;
}

} // namespace vantorel
