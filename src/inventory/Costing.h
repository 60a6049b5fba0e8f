#pragma once

#include "data/Money.h"

#include <QString>
#include <optional>

namespace vantorel {

class Database;
struct IngredientRow;

// The conversion presets: units of use in one unit of purchase. The composition screen and the inventory
// set-up keep their own tables (they differ for teaspoon, tablespoon and barrel).
enum class PresetTable { Composition, InventoryControl };
std::optional<int> ConversionPreset(PresetTable table, const QString& purchaseUnit, const QString& useUnit);
// The size shown beside a unit of use ("± 30 ml" for a shot), empty when none.
QString UnitSizeHint(const QString& useUnit);

// Cost of one unit of use: price / units per purchase unit; 0 without a price or a conversion.
double UnitCostOf(Money pricePerUop, int convert);
// Cost of the ingredient in one serving, four decimals.
Money ServingCost(Money pricePerUop, int convert, double unitsPerServing);
Money ServingCost(const IngredientRow& ingredient, double unitsPerServing);

// The menu-cost recompute: every composed item's serving costs from its ingredients' unit costs, its Cost
// (and its set-menu row's) from their sum when not zero, every margin, and compositions of no item dropped.
// Joins the caller's unit of work.
void RecomputeMenuCosts(Database& db);

// The cost of an item (and its set-menu row) reset to 33 % of its price, with the margins.
void ResetCostToDefault(Database& db, const QString& menuItem);

// Writes a cost to an item and its set-menu row (when exactly one exists), with the margins.
void SetItemCostWithCompanion(Database& db, const QString& menuItem, Money cost);

// Brings an ingredient's stock up to date with the sales since the last closing: its share of the items'
// consumption is taken from the stock (never below 0) together with the pending additions and consumption.
// The items' consumption counters are cleared; the shares of their other controlled ingredients are kept
// as those ingredients' pending consumption, so every ingredient is booked once. Joins the caller's unit.
void BringStockUpToDate(Database& db, const QString& ingredient);

} // namespace vantorel
