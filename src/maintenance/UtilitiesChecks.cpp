/*
 * Guards the utilities menu. Before a group or a button's screen opens, the database is read
 * through UtilitiesStore; each unmet need is shown through the prompter and answered with false. A
 * button runs CheckNeedsBeforeCode, then its code, then CheckNeedsAfterCode. LeaveUtilities undoes
 * the printer switch and removes the temporary backup copy.
 */
#include "maintenance/UtilitiesChecks.h"

#include "access/Rights.h"
#include "data/Clock.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "maintenance/UtilitiesStore.h"
#include "maintenance/UtilitiesTexts.h"
#include "platform/Printers.h"
#include "print/DataFolderFiles.h"

#include <QFile>

namespace vantorel {

namespace {

// The same 28 days are named in the NoRecentSales message text.
constexpr int RecentSalesDays = 28;

bool refuse(Prompter& prompter, const QString& text, const QString& caption) {
    prompter.showMessage(text, caption, Prompter::Icon::Exclamation);
    return false;
}

// Gives true without a message when a bill exists. refuse always returns false, so the || yields
// the refusal after showing it.
bool needBills(UtilitiesStore& store, Prompter& prompter) {
    return store.hasBills() || refuse(prompter, UtilitiesText::NoSales, UtilitiesText::NoSalesCaption);
}

// A count of 1 is taken to be the reserved miscellaneous item alone, so at least two rows are
// needed.
bool needMenuItems(UtilitiesStore& store, Prompter& prompter) {
    return store.menuItemCount() > 1 ||
           refuse(prompter, UtilitiesText::NoMenuItems, UtilitiesText::MenuItemsCaption);
}

} // namespace

bool OpenUtilityGroup(Database& db, Prompter& prompter, UtilityGroup group) {
    UtilitiesStore store(db);
    switch (group) {
    case UtilityGroup::Billing:
    case UtilityGroup::Reporting:
        // Bills are checked first, so when there are none, the menu-items message is never shown.
        return needBills(store, prompter) && needMenuItems(store, prompter);
    case UtilityGroup::Menu:
        // Compositions whose ingredient is gone are dropped each time the menu group opens,
        // without a message.
        store.removeOrphanedCompositions();
        return true;
    case UtilityGroup::Inventory:
        if (!needMenuItems(store, prompter))
            return false;
        store.removeOrphanedCompositions();
        return true;
    case UtilityGroup::Utilities:
        return true;
    }
    return true;
}

bool CheckNeedsBeforeCode(Database& db, Prompter& prompter, unsigned needs) {
    if (!(needs & UtilityNeed::ReceiptsOn))
        return true;
    const UtilityRecord utility = ReadUtility(db);
    // The printer is switched even when receipts are off and the check goes on to refuse.
    SetWindowsDefaultPrinter(utility.printer);
    if (!utility.printInvoice) {
        prompter.showMessage(UtilitiesText::ReceiptsOff, QString(), Prompter::Icon::Information);
        return false;
    }
    return true;
}

bool CheckNeedsAfterCode(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                         unsigned needs) {
    UtilitiesStore store(db);
    // The needs are tested in the order of their flags; the first unmet one refuses, and the later
    // ones are not looked at.
    if ((needs & UtilityNeed::LocalDatabase) && IsNetworkDatabase(state))
        return refuse(prompter, RightsText::NetworkBlocked, RightsText::NetworkBlockedCaption);
    if ((needs & UtilityNeed::Bills) && !needBills(store, prompter))
        return false;
    if ((needs & UtilityNeed::MenuItems) && !needMenuItems(store, prompter))
        return false;
    if ((needs & UtilityNeed::Compositions) && !store.hasCompositions())
        return refuse(prompter, UtilitiesText::NoComposition, UtilitiesText::MenuItemsCaption);
    if (needs & UtilityNeed::RecentSales) {
        const auto latest = store.latestOrderDate();
        // A last sale exactly 28 days before now passes, and one a second older refuses. A
        // database with no bill lines at all also refuses.
        if (!latest || *latest < clock.now().addDays(-RecentSalesDays))
            return refuse(prompter, UtilitiesText::NoRecentSales, UtilitiesText::NoRecentSalesCaption);
    }
    return true;
}

void PrepareMenuItems(Database& db) {
    UtilitiesStore(db).normaliseGroupNames();
}

void LeaveUtilities(const ProgramState& state) {
    const QString copy = FindInDataFolder(state.dataFolder, QStringLiteral("BackUp/Vantorel1.vtd"));
    if (!copy.isEmpty())
        QFile::remove(copy);
    // Puts back the default printer saved at check-in, undoing the switch made by
    // CheckNeedsBeforeCode.
    SetWindowsDefaultPrinter(state.savedDefaultPrinter);
}

} // namespace vantorel
