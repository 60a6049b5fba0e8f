#include "startup/CarriedCash.h"

#include "data/AmountText.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"

namespace vantorel {

namespace {

const QString EventPrefix = QStringLiteral("Startup Cash - ");

// Whether start-up cash was typed or carried in during the business day (on any workstation).
bool startupCashRecordedToday(Database& db, const Clock& clock) {
    const QDateTime now = clock.now();
    return db
        .queryOne(QStringLiteral("SELECT 1 FROM Events WHERE %1 >= ? AND %1 <= ? AND %2 LIKE ? LIMIT 1")
                      .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))),
                  {BusinessDayStartAt(now), BusinessDayEndAt(now), EventPrefix + QLatin1Char('%')})
        .has_value();
}

} // namespace

void CarryCashForward(Database& db, const ProgramState& state, const Clock& clock, Money amount) {
    if (amount < Money())
        amount = Money();
    amount = amount.roundTo(2);
    UnitOfWork work(db);
    RecordEvent(db, state, clock, EventText::StartupCashEntered(FormatAmount(amount), state.currentUserName));
    // The file last, before the commit: when it cannot be written the event is not kept either.
    const WorkstationIni ini(state.dataFolder);
    ini.setCarriedCash(amount);
    ini.setStartupCashTyped(false);
    work.commit();
}

Money TakeCarriedCash(Database& db, const ProgramState& state, const Clock& clock) {
    const WorkstationIni ini(state.dataFolder);
    Money carried = ini.carriedCash();
    UnitOfWork work(db);
    if (Money() < carried) {
        carried = carried.roundTo(2);
        SetCashForward(db, carried);
        RecordEvent(db, state, clock,
                    EventPrefix + FormatAmount(carried) + QStringLiteral(" carried forward"));
        ini.setCarriedCash(Money());
        ini.setStartupCashTyped(false);
        work.commit();
        return carried;
    }
    if (startupCashRecordedToday(db, clock)) {
        work.commit();
        return ReadUtility(db).cashForward;
    }
    SetCashForward(db, Money());
    work.commit();
    return Money();
}

Money CarriedAmountFromPad(const QString& typed) {
    const QString t = StripAmount(typed.trimmed());
    if (t.isEmpty() || !IsNumberText(t))
        return Money();
    const auto m = Money::parse(t);
    if (!m || *m < Money() || m->toDouble() > 9999999)
        return Money();
    return m->roundTo(2);
}

bool CloseWithCarriedCash(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                          bool billsToday, const CarryPad& pad) {
    if (!billsToday &&
        prompter.ask(CarryText::LeaveCash, CarryText::LeaveCashCaption, Prompter::Buttons::YesNo,
                     Prompter::Icon::Question) != Prompter::Answer::Yes) {
        CarryCashForward(db, state, clock, Money());
        return true;
    }
    const std::optional<QString> typed = pad(ReadUtility(db).cashForward);
    if (!typed || typed->isEmpty())
        return false;
    Money amount = CarriedAmountFromPad(*typed);
    if (!amount.isZero() &&
        prompter.ask(CarryText::Confirm(FormatAmount(amount)), CarryText::ConfirmCaption,
                     Prompter::Buttons::YesNo, Prompter::Icon::Question) != Prompter::Answer::Yes)
        amount = Money();
    CarryCashForward(db, state, clock, amount);
    return true;
}

} // namespace vantorel
