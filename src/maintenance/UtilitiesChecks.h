#pragma once

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

// The five groups of the utilities menu.
enum class UtilityGroup { Billing, Menu, Inventory, Utilities, Reporting };

// What a button of the utilities menu needs besides its function code, checked in this order after the
// code (ReceiptsOn before it). Each refusal is shown through the prompter.
namespace UtilityNeed {
enum : unsigned {
    None = 0,
    ReceiptsOn = 1u << 0, // receipts are printed (checked before the code, with the receipt printer chosen)
    LocalDatabase = 1u << 1, // not on a database reached over the network
    Bills = 1u << 2,         // the database holds a bill
    MenuItems = 1u << 3,     // more than the reserved miscellaneous item
    Compositions = 1u << 4,  // some menu composition exists
    RecentSales = 1u << 5,   // a bill line within the last 28 days
};
} // namespace UtilityNeed

// The checks and clean-ups before a group's panel opens; false (after the message) when it must stay shut.
bool OpenUtilityGroup(Database& db, Prompter& prompter, UtilityGroup group);

// The needs checked before the function code: the receipt printer becomes the program's default printer,
// and a menu without receipts refuses. False after the message.
bool CheckNeedsBeforeCode(Database& db, Prompter& prompter, unsigned needs);
// The needs checked after the function code. False after the message.
bool CheckNeedsAfterCode(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         unsigned needs);

// The "Menu Items" button: the group names of every item put into their stored form.
void PrepareMenuItems(Database& db);

// Leaving the menu: the temporary backup copy goes and the default printer saved at check-in comes back.
void LeaveUtilities(const ProgramState& state);

} // namespace vantorel
