/*
 * Turns ingredient prices and conversions into serving costs. It writes the resulting costs and
 * margins onto menu items and their set-menu companions, and settles an ingredient's stock against
 * the menu items' consumption counters. ServingCost is the one pricing step: RecomputeMenuCosts
 * applies it to every association and passes each item's sum to SetItemCostWithCompanion, which
 * ResetCostToDefault also uses. No function here opens a unit of work, so a run of writes is
 * atomic only inside a unit the caller holds.
 */
#include "inventory/Costing.h"

#include "data/Database.h"
#include "inventory/InventoryStore.h"
#include "menu/ItemRules.h"
#include "menu/MenuStore.h"

#include <QSet>
#include <cmath>

namespace vantorel {

namespace {

// One conversion row: a purchase unit, a unit of use, and the units of use per purchase unit,
// first for the composition screen and then for inventory control.
struct Preset {
    const char* purchase;
    const char* use;
    int composition;
    int inventory;
};

// Each purchase/use pair appears once, so the first case-insensitive match found by
// ConversionPreset is the only one.
const Preset kPresets[] = {
    {"kg", "gram", 1000, 1000},   {"kg", "mg", 1000000, 1000000},  {"gram", "mg", 1000, 1000},
    {"liter", "ml", 1000, 1000},  {"liter", "shot", 33, 33},       {"dozen", "pcs", 12, 12},
    {"kg", "dash", 1667, 1667},   {"kg", "teaspoon", 200, 240},    {"liter", "teaspoon", 200, 240},
    {"kg", "tablespoon", 66, 68}, {"liter", "tablespoon", 66, 68}, {"barrel", "ml", 22700, 22400},
};

Money quantity(double value) {
    return Money::fromDouble(value);
}

} // namespace

// Both units are trimmed. An empty unit gives no preset, and equal units in any case give 1 from
// either table. For example "KG" to "teaspoon" gives 200 for Composition and 240 for
// InventoryControl.
std::optional<int> ConversionPreset(PresetTable table, const QString& purchaseUnit, const QString& useUnit) {
    const QString a = purchaseUnit.trimmed();
    const QString c = useUnit.trimmed();
    if (a.isEmpty() || c.isEmpty())
        return std::nullopt;
    if (a.compare(c, Qt::CaseInsensitive) == 0)
        return 1;
    for (const Preset& p : kPresets) {
        if (a.compare(QLatin1String(p.purchase), Qt::CaseInsensitive) == 0 &&
            c.compare(QLatin1String(p.use), Qt::CaseInsensitive) == 0)
            return table == PresetTable::Composition ? p.composition : p.inventory;
    }
    return std::nullopt;
}

// Matched trimmed and ignoring case; the labels contain ± and ¼, hence fromUtf8. An unknown unit
// gives an empty string.
QString UnitSizeHint(const QString& useUnit) {
    static const char* const hints[][2] = {
        {"sachet", "± 5 gram"},       {"shot", "± 30 ml"},          {"drop", "± 16 drops/ml"},
        {"teaspoon", "± 5 ml/g"},     {"tablespoon", "± 15 ml/mg"}, {"cup", "± 240 ml"},
        {"scoop", "± ¼cup or 60 ml"}, {"dash", "± 0.6 ml/g"},
    };
    for (const auto& h : hints) {
        if (useUnit.trimmed().compare(QLatin1String(h[0]), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(h[1]);
    }
    return QString();
}

// For example 12.00 per kg with convert 1000 gives 0.012 per gram; a non-positive convert or a
// zero price returns 0 instead of dividing.
double UnitCostOf(Money pricePerUop, int convert) {
    if (convert <= 0 || pricePerUop.isZero())
        return 0;
    return pricePerUop.toDouble() / convert;
}

Money ServingCost(Money pricePerUop, int convert, double unitsPerServing) {
    if (convert <= 0 || pricePerUop.isZero() || !std::isfinite(unitsPerServing))
        return Money();
    // Whole unit counts take Money's integer mulDiv, so 12.00 × 15 / 1000 = 0.18 without double
    // rounding; fractions, or magnitudes of 1e12 and more, go through double.
    const double whole = std::round(unitsPerServing);
    if (whole == unitsPerServing && std::fabs(whole) < 1e12)
        return pricePerUop.mulDiv(static_cast<std::int64_t>(whole), convert);
    return Money::fromDouble(pricePerUop.toDouble() * unitsPerServing / convert);
}

Money ServingCost(const IngredientRow& ingredient, double unitsPerServing) {
    if (ingredient.convert > 0)
        return ServingCost(ingredient.pricePerUop, ingredient.convert, unitsPerServing);
    // Without a conversion only the stored unit cost is known.
    if (!std::isfinite(ingredient.unitCost) || !std::isfinite(unitsPerServing))
        return Money();
    return Money::fromDouble(ingredient.unitCost * unitsPerServing);
}

void SetItemCostWithCompanion(Database& db, const QString& menuItem, Money cost) {
    MenuStore menu(db);
    InventoryStore store(db);
    // Rounded once to two decimals, so the item and its companion store the same figure; each
    // margin comes from that row's own price.
    const Money rounded = cost.roundTo(2);
    // The companion is written only when MenuStore finds it, and each row under its stored name
    // rather than the name passed in.
    for (const QString& name : {menuItem, CompanionOf(menuItem)}) {
        if (const auto row = menu.item(name))
            store.setItemCost(row->name, rounded, MarginPercent(row->price, rounded));
    }
}

void ResetCostToDefault(Database& db, const QString& menuItem) {
    // An unknown item changes nothing; the default comes from the base item's price and is written
    // to the companion too.
    const auto row = MenuStore(db).item(menuItem);
    if (row)
        SetItemCostWithCompanion(db, row->name, DefaultCost(row->price));
}

void RecomputeMenuCosts(Database& db) {
    InventoryStore store(db);
    MenuStore menu(db);
    // Ingredients are read once, and find scans them ignoring case, so a composition line naming a
    // missing ingredient gets a zero serving cost.
    std::vector<IngredientRow> ingredients = store.ingredients();
    const auto find = [&](const QString& name) -> const IngredientRow* {
        for (const IngredientRow& i : ingredients) {
            if (i.name.compare(name, Qt::CaseInsensitive) == 0)
                return &i;
        }
        return nullptr;
    };
    // associations() yields one row per ingredient line, so done stops a menu item from being
    // costed once per line.
    QStringList done;
    for (const AssociationRow& a : store.associations()) {
        if (a.menuItem.trimmed().isEmpty() || done.contains(a.menuItem, Qt::CaseInsensitive))
            continue;
        done << a.menuItem;
        Money sum;
        for (AssociationRow row : store.associationsOf(a.menuItem)) {
            const IngredientRow* ingredient = find(row.ingredient);
            row.assCost = ingredient ? ServingCost(*ingredient, row.unitNo) : Money();
            store.updateAssociation(row);
            sum += row.assCost;
        }
        // A composition worth nothing keeps the cost the item has.
        if (!sum.isZero())
            SetItemCostWithCompanion(db, a.menuItem, sum);
    }
    // Second pass over every item: the margin is recomputed from price and cost and written only
    // when it differs.
    for (const ItemRow& r : menu.allItems()) {
        const Money margin = MarginPercent(r.price, r.cost);
        if (margin != r.margin)
            store.setItemCost(r.name, r.cost, margin);
    }
    store.removeAssociationsWithoutItem();
}

void BringStockUpToDate(Database& db, const QString& ingredientName) {
    InventoryStore store(db);
    auto ingredient = store.ingredient(ingredientName);
    if (!ingredient)
        return;
    // Starts from the pending consumption that earlier calls for sibling ingredients have already
    // moved onto this one.
    Money used = ingredient->consumption;
    for (const AssociationRow& use : store.usesOf(ingredient->name)) {
        const Money sold = store.itemConsumption(use.menuItem);
        if (sold.isZero())
            continue;
        // For example, 10 sold of an item using 2 units adds 20 here; a sibling controlled
        // ingredient using 3 units gets 30 added to its pending consumption before the item's
        // counter is cleared.
        used += quantity(sold.toDouble() * use.unitNo);
        // The item's other controlled ingredients keep their share until they are booked themselves.
        for (const AssociationRow& other : store.associationsOf(use.menuItem)) {
            if (other.ingredient.compare(ingredient->name, Qt::CaseInsensitive) == 0)
                continue;
            auto o = store.ingredient(other.ingredient);
            if (!o || !o->invCtrl)
                continue;
            o->consumption += quantity(sold.toDouble() * other.unitNo);
            store.updateIngredient(*o);
        }
        store.setItemConsumption(use.menuItem, Money());
    }
    // For example, stock 100 + additions 50 − used 25 = 125; a negative result is clamped to 0,
    // and additions and consumption are cleared.
    Money stock = ingredient->stock + ingredient->additions - used;
    if (stock < Money())
        stock = Money();
    ingredient->stock = stock;
    ingredient->additions = Money();
    ingredient->consumption = Money();
    store.updateIngredient(*ingredient);
}

} // namespace vantorel
