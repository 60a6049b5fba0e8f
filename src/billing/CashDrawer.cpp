/*
 * Lets a typed code open the cash drawer only when its first four characters name a user with at
 * least one TF34 right row. Any other code is refused, and the refusal is logged in a unit of work
 * of its own.
 */
#include "billing/CashDrawer.h"

#include "access/Rights.h"
#include "access/UserLookup.h"
#include "billing/BillStore.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/UnitOfWork.h"

namespace vantorel {

bool MayOpenCashDrawer(Database& db, const ProgramState& state, const Clock& clock,
                       const QString& typedCode) {
    const QString code = typedCode.left(4);
    const auto user = FindUserById(db, code);
    if (user && CountRightRows(db, user->number, QStringLiteral("TF34")) > 0)
        return true;
    UnitOfWork work(db);
    RecordEvent(db, state, clock,
                EventText::CashDrawerRefused(code, billingdetail::UserName(state), state.currentUserId));
    work.commit();
    return false;
}

} // namespace vantorel
