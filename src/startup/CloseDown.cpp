/*
 * Runs the close-down steps in a fixed order and gathers what each one did into a single result
 * that the caller reports. It also answers whether promotional prices are set while today has no
 * bill yet.
 */
#include "startup/CloseDown.h"

#include "access/CheckIn.h"
#include "billing/CustomerAccounts.h"
#include "billing/EndOfDayNotice.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "startup/DayChange.h"

namespace vantorel {

CloseDownResult WindowsCloseDown(Database& db, ProgramState& state, const Clock& clock) {
    CloseDownResult result;
    result.blockedAccounts = ParkAndBlockCustomerAccounts(db, state, clock);
    const QString lastBill = ReadUtility(db).billA;
    // A failed registry write is kept as text in the result instead of propagating, so check-out
    // and incentive clearing still run.
    try {
        // An empty number is not written, so a value stored earlier on this computer stays.
        if (!lastBill.isEmpty())
            WriteRegistryValue(RegistryValue::Bill, lastBill);
    } catch (const RegistryError& e) {
        result.registryError = e.message();
    }
    if (!state.currentUserName.isEmpty())
        result.checkedOut = RecordCheckOut(db, state, clock);
    // The deduction runs before the clearing because it reads the DailyIncentive rows that
    // InsentiveClear deletes.
    if (BusinessDayEndedFlag()) {
        if (state.settings.incentivesInUse)
            IncentiveDeductOpenBill(db, state, clock);
        InsentiveClear(db);
        result.incentivesCleared = true;
    }
    return result;
}

bool PromotionsWithoutSalesToday(Database& db, const Clock& clock) {
    // A Reorder above zero marks an item on a promotional price. With no such item, false is
    // returned without looking at bills.
    if (!db.queryOne(QStringLiteral("SELECT 1 FROM Items WHERE Reorder > ? LIMIT 1"),
                     {QVariant::fromValue(Money())}))
        return false;
    const QDateTime now = clock.now();
    return !db.queryOne(QStringLiteral("SELECT 1 FROM BillA WHERE InDate >= ? AND InDate <= ? LIMIT 1"),
                        {BusinessDayStartAt(now), BusinessDayEndAt(now)});
}

} // namespace vantorel
