#pragma once

#include "data/Money.h"

#include <QStringList>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// One row of the set-menu list: a current item or a set-menu row (its name + "*").
struct SetMenuRow {
    QString name;
    Money price;     // SellPrice
    Money menuPrice; // fixed price of the set menu
    Money menuAdd;   // value added to the list price
    Money total;     // the set menu's price; 0 for an item that is no set menu
    bool setMenu = false;
};

// All current items (the miscellaneous item left out), or only the set menus, by name.
std::vector<SetMenuRow> SetMenuList(Database& db, bool onlySetMenus);
// The boxes' presets: the largest fixed price and the largest added value among the rows.
Money LargestMenuPrice(const std::vector<SetMenuRow>& rows);
Money LargestMenuAddition(const std::vector<SetMenuRow>& rows);

// "Add": creates or reprices the set menus of the selected items (a selected set-menu row stands for its
// base item); true when written.
bool AddSetMenus(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                 const QStringList& selected, const QString& priceText, const QString& addText);
// "Delete": the selected set-menu rows go with their associations; items in the selection are skipped.
bool DeleteSetMenus(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const QStringList& selected);
// "Same price for all": every fixed-price set menu gets the price.
bool SamePriceForAll(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                     const QString& priceText);
// "Add to all": every set menu priced by an added value gets the value.
bool AddToAll(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
              const QString& addText);

} // namespace vantorel
