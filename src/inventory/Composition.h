#pragma once

#include "data/Money.h"
#include "inventory/InventoryStore.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// What the composition screen's boxes hold: A unit of purchase, B price per A, C unit of use, D units of
// C in one A, E units of C per serving.
struct IngredientEntry {
    QString uop;
    QString priceText;
    QString uom;
    QString convertText;
    QString unitsText;
};

// The composition of one menu item and its summary.
struct CompositionLine {
    QString ingredient;
    QString unit; // UOM
    double units = 0;
    Money cost; // AssCost
    bool underInventoryControl = false;
};
struct CompositionView {
    std::vector<CompositionLine> lines; // by cost, highest first
    Money price;
    Money itemCost;  // Items.Cost ("Not Itemized" when there are no lines)
    Money totalCost; // sum of the lines
    QString margin;  // "66.7%", blank without a price
};

// The screen's lists: current menu items (set-menu rows and the miscellaneous item left out), all
// ingredients, and the ingredients used in some item.
QStringList CompositionMenuItems(Database& db);
QStringList IngredientNames(Database& db, bool onlyUsed);
QStringList MenuItemsUsing(Database& db, const QString& ingredient);
CompositionView LoadComposition(Database& db, const QString& menuItem);
// The entry boxes filled from an ingredient (and its use in the item when it has one).
IngredientEntry EntryFor(Database& db, const QString& ingredient, const QString& menuItem = QString());
// Whether the ingredient has its purchase detail (A to D), so that only E is asked.
bool HasPurchaseDetail(Database& db, const QString& ingredient);

// Amount and count boxes as typed. Whole numbers for D and E: zero and fractions are refused.
std::optional<Money> ReadPriceText(const QString& text);
std::optional<int> ReadWholeText(const QString& text);

// "Add to Menu": the ingredient goes into the item with E units per serving (its detail A-D stored).
bool AddIngredientToItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& menuItem, const QString& ingredient, const IngredientEntry& entry);
// Saving the "Edit..." panel: the ingredient's detail and its use in the item (and the set-menu row).
bool ChangeIngredientOfItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                            const QString& menuItem, const QString& ingredient, const IngredientEntry& entry);
bool RemoveIngredientFromItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                              const QString& menuItem, const QString& ingredient);

// The "All Ingredients" panel.
bool NewIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                   const QString& name, const IngredientEntry& entry);
// Whether the unit of use is locked because the ingredient is used; the message that says so.
std::optional<QString> UseUnitLock(Database& db, const QString& ingredient);
bool ChangeIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& ingredient, const IngredientEntry& entry);
// The price save of the narrowed list: detail stored and every serving cost of the ingredient updated.
bool SaveIngredientPrice(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& ingredient, const IngredientEntry& entry);
bool DeleteIngredient(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& ingredient);
// Refusal of an ingredient under inventory control, with the caption of the action.
bool RefuseControlled(Database& db, Prompter& prompter, const QString& ingredient, const QString& caption);

// Closing the screen: every cost settled; then the cost report's rows (Str1 code, Str2 item, Str3 price,
// Str4 cost, Str5 margin), set-menu rows left out, lowest margin first.
void SettleCosts(Database& db);
struct CostReportRow {
    QString code;
    QString name;
    QString price;
    QString cost;
    QString margin;
};
std::vector<CostReportRow> CostReportRows(Database& db);

} // namespace vantorel
