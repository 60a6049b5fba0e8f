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

// The set-up screen's "New Inventory Item" boxes: A unit of purchase, C unit of use, D units of C in one
// A, and the re-order level in units of A.
struct InventoryEntry {
    QString name;
    QString uop;
    QString uom;
    QString convertText;
    QString reorderText;
};

// The inventory items (ingredients under control), by name, and the menu items that can be associated.
QStringList InventoryItemNames(Database& db);
QStringList AssociableMenuItems(Database& db);
// Example names for new inventory items.
QStringList InventoryExamples(Database& db);

// The name as stored: ' removed, the first letter and each letter after a blank upper case.
QString InventoryItemName(const QString& typed);

// An ingredient of the composition screen with the typed name: its boxes are taken over and its unit of
// use locked. The message that says so; nothing for a name that is new.
struct TakenOver {
    InventoryEntry entry;
    QString message;
};
std::optional<TakenOver> ExistingIngredientDetail(Database& db, const QString& typed);

// "Save" of a new inventory item; true when saved.
bool SaveInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const InventoryEntry& entry);
// "Add Menu Item": asks for confirmation and the units per serving, then associates.
bool AssociateMenuItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const QString& inventoryItem, const QString& menuItem);
// Inventory items without any association (they are dropped when the set-up screen closes).
QStringList UnassociatedInventoryItems(Database& db);
bool DropUnassociated(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter);
// "Delete Inventory Item" of the set-up screen: the ingredient and its associations go, the costs of the
// items fall back to 33 %.
bool DeleteInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& inventoryItem);

// The maintenance screen's view of one inventory item, its stock brought up to date first.
struct InventoryUse {
    QString menuItem;
    double unitsPerServing = 0;
};
struct InventoryView {
    IngredientRow row;
    std::vector<InventoryUse> uses; // set-menu rows left out
    QString stockText;              // "<n> x 1 <UOM>"
    QString costLabel;              // "Cost per <UOP> (<Convert>)"
    QString reorderInPurchaseUnits; // ReorderUOM / Convert
};
InventoryView OpenInventoryItem(Database& db, const QString& inventoryItem);

// "Save Changes": units, conversion, re-order level (in purchase units) and the selected item's units
// per serving.
struct MaintenanceEntry {
    QString uop;
    QString convertText;
    QString reorderText;
    QString menuItem;
    QString unitsText;
};
bool SaveMaintenance(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                     const QString& inventoryItem, const MaintenanceEntry& entry);
// The base cost (per unit of purchase) changed, with every composed item's cost and margin.
bool ChangeBaseCost(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QString& inventoryItem, const QString& priceText);
// Detaches a menu item; the last one takes the inventory item with it.
bool DetachMenuItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QString& inventoryItem, const QString& menuItem);
// Cancels an inventory item: every item detached, the ingredient deleted.
bool CancelInventoryItem(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         const QString& inventoryItem);

} // namespace vantorel
