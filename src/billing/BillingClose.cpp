#include "billing/BillingClose.h"

#include "access/CheckIn.h"
#include "billing/CustomerAccounts.h"
#include "data/Database.h"
#include "data/RegistryValues.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"

namespace vantorel {

BillingCloseResult CloseBillingAndCheckOut(Database& db, const ProgramState& state, const Clock& clock,
                                           const RegistryStore& registry) {
    BillingCloseResult result;
    UnitOfWork work(db);
    result.blockedAccounts = ParkAndBlockCustomerAccounts(db, state, clock);
    result.checkedOut = RecordCheckOut(db, state, clock);
    // Written last: a value that cannot be written leaves the database as it was.
    registry.write(RegistryValue::Bill, ReadUtility(db).billA);
    work.commit();
    return result;
}

} // namespace vantorel
