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
const QString SumKey = QStringLiteral("SUMINI");

// Whether the newest start-up cash record of the shared database is a closing that left no cash: then the
// start-up cash still stored is an earlier day's, not one another workstation brought in.
bool lastClosingLeftNoCash(Database& db) {
    const auto r =
        db.queryOne(QStringLiteral("SELECT %2 FROM Events WHERE %2 LIKE ? ORDER BY %1 DESC LIMIT 1")
                        .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))),
                    {EventPrefix + QLatin1Char('%')});
    return r && r->text(QStringLiteral("Event"))
                    .startsWith(EventText::StartupCashEntered(FormatAmount(Money()), QString()));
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
    const IniFile ini(state.dataFolder + WorkstationIni::FileName);
    const QString text = ini.read(WorkstationIni::CashSection, SumKey).trimmed();
    const Money carried = Money::parse(StripAmount(text)).value_or(Money()).roundTo(2);
    UnitOfWork work(db);
    if (!(Money() < carried)) {
        // Nothing carried by this workstation (or already taken): the day keeps the start-up cash it has,
        // unless that is an earlier day's left behind by a closing without cash.
        Money kept = ReadUtility(db).cashForward;
        if (!kept.isZero() && lastClosingLeftNoCash(db)) {
            SetCashForward(db, Money());
            kept = Money();
        }
        work.commit();
        return kept;
    }
    SetCashForward(db, carried);
    RecordEvent(db, state, clock, EventPrefix + FormatAmount(carried) + QStringLiteral(" carried forward"));
    // Taken: a second start of the day or another workstation's carry is then not overwritten.
    ini.write(WorkstationIni::CashSection, SumKey, QStringLiteral("0.00"));
    WorkstationIni(state.dataFolder).setStartupCashTyped(false);
    work.commit();
    return carried;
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
