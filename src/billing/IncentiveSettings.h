#pragma once

#include "data/Money.h"

#include <QString>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

namespace IncentiveText {
inline const QString Note = QStringLiteral(
    "In this utility you set incentives for employees.\r\rNote that employees must enter their User ID, "
    "everytime they book new orders. Go to Utilities/Input Mode to set this option (or if you are authorized "
    "to do so, click the check box).\r\rPlease also note that incentive Items can only be deleted and edited "
    "by the person who entered the order. Transfer of such Items has no limitation. Incentive earned on "
    "bills "
    "left pending until the next day will be deducted from the Monthly record.");
inline const QString AlsoForSetMenu =
    QStringLiteral("Does this Incentive (%) apply to the Set Menu as well?  ");
inline const QString AlsoForSingleItem =
    QStringLiteral("Does this Incentive (%) apply to the single Menu Item as well  ?");
inline const QString SetMenuCaption = QStringLiteral("   Set Menu");
inline const QString OpenBillsRefusal = QStringLiteral(
    "Although your authorization to set the User-ID is valid, it appears that \nin today's billing, there "
    "are "
    "some open, unpaid bills that could interfere\nwith the proper functioning of Incentives and the "
    "Vantorel "
    "program.\n\nPlease set Incetives before you start or after you finish your daily\noperation or whenever "
    "there are no pending accounts.");
inline const QString AboveCost =
    QStringLiteral("The incentive cannot be higher than the cost of the item.   ");
inline const QString NotAnAmount = QStringLiteral("Please enter the incentive as an amount, e.g. 1.50   ");
inline const QString NoItem = QStringLiteral("Please select a menu item first.   ");
inline const QString Caption = QStringLiteral("   Incentives");
} // namespace IncentiveText

// One line of the incentive settings list.
struct IncentiveItem {
    QString name;
    Money cost;
    Money price; // a set-menu item's price follows its set-menu price or addition
    Money incentive;
    QString percent; // incentive as a percentage of the price, one decimal; "n/a" without a price
};

// Every item that is not deleted, except Miscellaneous, whose name contains the search text (all when
// empty), by name.
std::vector<IncentiveItem> LoadIncentiveItems(Database& db, const QString& search = QString());

// "Set": stores the typed incentive of an item (not above its cost); when the item has a set-menu twin
// with an incentive, asks whether the same percentage applies to it too. One unit of work with its event;
// the program's copy of IncentivesInUse follows. False when refused or the item is gone.
bool SetItemIncentive(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                      const QString& item, const QString& typedAmount);

// "All to Zero".
void SetAllIncentivesToZero(Database& db, ProgramState& state, const Clock& clock);

// The check box: switches user identification on for a user with the right TF36, refused while open bills
// exist. False when refused (the user was told).
bool ActivateUserIdForIncentives(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock);

} // namespace vantorel
