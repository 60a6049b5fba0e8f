/*
 * Test fixture that adds an InventoryStore on the menu fixture's database, so tests can lay out
 * ingredient and item-ingredient rows directly rather than through the checked composition
 * functions. everything() flattens menu and inventory rows into text, taken before and after a
 * refused call to prove nothing was written.
 */
#pragma once

#include "inventory/InventoryStore.h"
#include "menu/MenuFixture.h"

namespace vantorel::test {

// A menu fixture with ingredients and compositions laid out directly.
struct InventoryFixture : MenuFixture {
    InventoryStore store{*db};

    void addIngredient(const QString& name, const QString& uop, const char* price, const QString& uom,
                       int convert, bool controlled = false, const char* stock = "0") {
        IngredientRow r;
        r.name = name;
        r.uop = uop;
        r.pricePerUop = M(price);
        r.uom = uom;
        r.convert = convert;
        // Price of one purchase unit spread over the conversion count, e.g. 2.40 per kg at 1000
        // grams gives 0.0024; a zero or negative conversion yields 0 instead of a division.
        r.unitCost = convert > 0 ? r.pricePerUop.toDouble() / convert : 0;
        // Dated three days back so a test can tell whether a call under test stamped a new price
        // change.
        r.lastPriceChange = clock.now().addDays(-3);
        r.invCtrl = controlled;
        r.stock = M(stock);
        store.insertIngredient(r);
    }
    void compose(const QString& item, const QString& ingredient, double units) {
        store.insertAssociation({item, ingredient, units, Money()});
    }
    // A missing ingredient comes back as a default-built row, so checks compare against empty
    // fields instead of failing on an empty optional.
    IngredientRow ingredient(const QString& name) { return store.ingredient(name).value_or(IngredientRow{}); }
    std::optional<AssociationRow> use(const QString& item, const QString& ingredient) {
        return store.association(item, ingredient);
    }
    // The Items, Ingredients and Association rows as text, for unchanged checks.
    QStringList everything() {
        // Money is printed at four decimals; additions, consumption and the price-change date are
        // not part of the text, so changes to them go unseen here.
        QStringList all = snapshot();
        for (const IngredientRow& i : store.ingredients())
            all << QStringList{i.name,
                               i.uop,
                               i.pricePerUop.toPlainString(4),
                               i.uom,
                               QString::number(i.convert),
                               QString::number(i.unitCost),
                               i.invCtrl ? QStringLiteral("1") : QStringLiteral("0"),
                               i.stock.toPlainString(4),
                               i.reorderLevel.toPlainString(4)}
                       .join(QLatin1Char('|'));
        for (const AssociationRow& a : store.associations())
            all << QStringList{a.menuItem, a.ingredient, QString::number(a.unitNo),
                               a.assCost.toPlainString(4)}
                       .join(QLatin1Char('|'));
        return all;
    }
};

} // namespace vantorel::test
