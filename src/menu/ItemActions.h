#pragma once

#include "menu/ItemRules.h"
#include "menu/MenuStore.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// What the item screen's entry panel holds.
struct ItemEntry {
    QString name;
    QString priceText;
    QString costText;
    QString mainGroup; // empty when none is chosen
    bool marketPrice = false;
};

// How a save ended: the screen acts on it (fills the cost, switches to editing, opens reactivation...).
enum class SaveOutcome {
    Saved,
    Refused,         // a message was shown; nothing written
    Cancelled,       // a question was answered No; nothing written
    NameMissing,     // focus the name
    CostFilled,      // the default cost was put in: show it and let the user check it
    EditExisting,    // the name is a current item: edit that one
    ClearName,       // the name is a current item and the user does not want to edit it
    Reactivate,      // the name is a deactivated item: open its reactivation
    TickMarketPrice, // tick "Market Price" and return to the form
};
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Refused;
    QString name;     // the item concerned (the existing one for EditExisting / Reactivate)
    Money filledCost; // for CostFilled
};

// The screen's lists: current and deactivated items (the miscellaneous item and companion rows left out),
// and the gross margin of every current row.
struct ItemLists {
    std::vector<ItemRow> current;
    std::vector<ItemRow> deactivated;
    QString grossMargin;
};
ItemLists LoadItemLists(Database& db);

inline const QString NewGroupChoice = QStringLiteral(" New Group");
// The main groups in use, sorted, and " New Group" while fewer than 9 exist.
QStringList MainGroupChoices(Database& db);
// The main groups in use, sorted.
QStringList MainGroupsInUse(Database& db);

// Opening: asks whether the input mode is right and switches it on the user's word.
void AskInputMode(Database& db, ProgramState& state, Prompter& prompter);

// Editing an item: what is locked and why (sales today, past sales, menu composition, inventory control).
struct EditLocks {
    bool nameLocked = false;
    bool costLocked = false;
    QString message;
};
EditLocks LockedFields(Database& db, const Clock& clock, const QString& name);

// Name rules 5 and 6 when the price field is entered on a new item.
SaveResult CheckNewName(Database& db, Prompter& prompter, const QString& name);

SaveResult AddItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                   const ItemEntry& entry);
SaveResult ChangeItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& originalName, const ItemEntry& entry, int mainGroupChoices);
// Deletes an item without sales, deactivates one with sales (with its companion row); true when done.
bool DeleteItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                const QString& name);
SaveResult ReactivateItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                          const QString& name, const ItemEntry& entry);

// "Done": temporary codes are cleared and what is missing counted over the current items.
struct MissingCounts {
    int mainGroup = 0;
    int menuGroup = 0;
    int code = 0; // counted in keyboard mode only
    bool none() const { return mainGroup == 0 && menuGroup == 0 && code == 0; }
};
MissingCounts FinishItems(Database& db, bool keyboardMode);
MissingCounts CountMissing(Database& db, bool keyboardMode);
QString AllAllocatedText(bool touchMode);
QString MissingWarningText(const MissingCounts& counts, bool keyboardMode);
// The names of current items lacking a group (or, in keyboard mode, a code), by name.
QStringList UnallocatedNames(Database& db, bool keyboardMode);
// "Exit" of the warning panel: lists them and, on Yes, deletes them (deactivates those with sales).
bool DeleteUnallocated(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                       bool keyboardMode);
// The deletion itself, once confirmed: items with sales are deactivated instead, for the reports.
void RemoveUnallocated(Database& db, ProgramState& state, const Clock& clock, bool keyboardMode);

// The item-list report: one row per item (companion rows left out) in the chosen order.
enum class ItemListOrder { SpeedCode, MenuItem, MainGroup, MenuGroup };
struct ItemListRow {
    QString code;      // Str1
    QString menuGroup; // Str2
    QString name;      // Str3
    QString price;     // Str4
    QString mainGroup; // Str5
};
std::vector<ItemListRow> ItemListRows(Database& db, ItemListOrder order);

} // namespace vantorel
