/*
 * Handles the startup cash for the business day. The button is offered while Utility's cash
 * forward is zero, and the amount is parsed from the pad's reply. It is then stored as Utility's
 * cash forward, an event and two INI values inside one unit of work.
 */
#include "startup/StartupCash.h"

#include "data/AmountText.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"

namespace vantorel {

bool StartupCashOffered(Database& db) {
    return ReadUtility(db).cashForward.isZero();
}

std::optional<Money> StartupCashFromReply(const QString& reply) {
    if (reply.isEmpty())
        return std::nullopt;
    // Amount formatting is stripped and the text trimmed, and it must pass IsNumberText before
    // Money::parse sees it.
    const QString number = StripAmount(reply).trimmed();
    if (!IsNumberText(number))
        return std::nullopt;
    const auto amount = Money::parse(number);
    // A parse failure, zero or a negative amount all yield nothing. Any other amount is rounded to
    // two decimals.
    if (!amount || amount->isZero() || *amount < Money())
        return std::nullopt;
    return amount->roundTo(2);
}

void EnterStartupCash(Database& db, const ProgramState& state, const Clock& clock, const Money& amount) {
    UnitOfWork work(db);
    SetCashForward(db, amount);
    RecordEvent(db, state, clock, EventText::StartupCashEntered(FormatAmount(amount), state.currentUserName));
    // The INI file is written last, before the commit: when it cannot be written nothing is kept.
    const WorkstationIni ini(state.dataFolder);
    ini.setCarriedCash(amount);
    ini.setStartupCashTyped(true);
    work.commit();
}

} // namespace vantorel
