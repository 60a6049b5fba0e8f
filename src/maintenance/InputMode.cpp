/*
 * Reads and saves the input-mode screen's settings, all kept in the utility record. It also
 * answers the checks the screen makes first: open table bills, items ready for touch billing and
 * items carrying an incentive. SaveInputMode asks for the right of every changed setting. It then
 * writes the order slip, the timer and at most one of the three guarded settings with its event in
 * one unit of work. Only after commit does it update the in-memory settings or ask about a
 * restart.
 */
#include "maintenance/InputMode.h"

#include "access/Rights.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"

namespace vantorel {

InputModeChoice ReadInputMode(Database& db) {
    const UtilityRecord u = ReadUtility(db);
    return InputModeChoice{u.touchScreen, u.userId, u.billAuthorization, u.orderSlip, u.billingTimer};
}

bool OpenTableBillsExist(Database& db) {
    // Only existence matters: LIMIT 1 followed by has_value. Pending bills count only when VIP is
    // false; those with VIP set are skipped.
    return db
        .queryOne(QStringLiteral("SELECT BillABillA FROM BillA WHERE PayMode = ? AND VIP = ? LIMIT 1"),
                  {QStringLiteral("Pend"), false})
        .has_value();
}

bool ItemsReadyForTouch(Database& db) {
    // Ready means a count of zero over items whose speed code starts with "TM" or whose trimmed
    // SCName is empty.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Item LIKE ? OR TRIM(SCName) = ?"),
                     {QStringLiteral("TM%"), QString()})
               .toInt() == 0;
}

int ItemsWithIncentive(Database& db) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Incentive <> ?"),
                {QVariant::fromValue(Money())})
        .toInt();
}

QString IncentivesWillBeCancelled(int items) {
    return QStringLiteral("If you disable User-ID, incentive which you  \rhave set for ") +
           QString::number(items) + QStringLiteral(" Menu Items, will be cancelled.  ");
}

InputModeResult SaveInputMode(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                              const InputModeChoice& remembered, const InputModeChoice& chosen) {
    InputModeResult result;
    struct Check {
        bool changed;
        const char* code;
        const char* action;
    };
    const Check checks[] = {
        {chosen.touch != remembered.touch, "TF35", "toggle Keyboard-Touchscreen input."},
        {chosen.userId != remembered.userId, "TF36", "toggle User-ID input."},
        {chosen.billAuthorization != remembered.billAuthorization, "TF33", "toggle Bill Authorization."},
    };
    // All rights are asked before the unit of work opens; the first refusal returns Refused with
    // nothing written.
    for (const Check& c : checks)
        if (c.changed && !AuthorizedAccess(db, state, prompter, QString::fromLatin1(c.code),
                                           QString::fromLatin1(c.action), RightsText::DeniedCaption))
            return result;

    UnitOfWork work(db);
    SetOrderSlip(db, chosen.orderSlip);
    // The timer is written only while user ID is chosen on.
    if (chosen.userId)
        SetBillingTimer(db, chosen.billingTimer);
    // Only the first changed setting of the three is written. E.g. if touch and user ID both
    // changed, the touch setting is saved and user ID stays as it was.
    if (checks[0].changed) {
        SetTouchScreen(db, chosen.touch);
        RecordEvent(db, state, clock,
                    chosen.touch ? QStringLiteral("Touchscreen - Enabled")
                                 : QStringLiteral("Touchscreen - Disabled"));
        result.saved = InputModeSaved::InputMode;
    } else if (checks[1].changed) {
        SetUserIdMode(db, chosen.userId, chosen.billingTimer);
        // Switching user ID off zeroes every item's incentive, empties DailyIncentive and resets
        // every user's daily incentive and sales figures.
        if (!chosen.userId) {
            db.exec(QStringLiteral("UPDATE Items SET Incentive = ?"), {QVariant::fromValue(Money())});
            db.exec(QStringLiteral("DELETE FROM DailyIncentive"));
            db.exec(QStringLiteral("UPDATE Pswd SET IncentiveToday = ?, SalesToday = ?"),
                    {QVariant::fromValue(Money()), QVariant::fromValue(Money())});
        }
        RecordEvent(db, state, clock,
                    chosen.userId ? QStringLiteral("UserID - Enabled") : QStringLiteral("UserID - Disabled"));
        result.saved = InputModeSaved::UserId;
    } else if (checks[2].changed) {
        SetBillAuthorization(db, chosen.billAuthorization);
        RecordEvent(db, state, clock,
                    chosen.billAuthorization ? QStringLiteral("Authori - Bill Authorization Enabled")
                                             : QStringLiteral("Authori - Bill Authorization Disabled"));
        result.saved = InputModeSaved::BillAuthorization;
    } else {
        result.saved = InputModeSaved::OrderSlipOnly;
    }
    work.commit();

    // The copies follow the database only once it holds the change.
    switch (result.saved) {
    case InputModeSaved::InputMode:
        result.restart = prompter.ask(RestartQuestion, InputModeCaption, Prompter::Buttons::YesNo,
                                      Prompter::Icon::Question) == Prompter::Answer::Yes;
        break;
    case InputModeSaved::UserId:
        state.settings.userIdMode = chosen.userId;
        // Read from the database after commit, and only when user ID is on.
        state.settings.incentivesInUse = chosen.userId && AnyItemIncentive(db);
        prompter.showMessage(ChangesSaved, ChangesSavedCaption, Prompter::Icon::Information);
        break;
    case InputModeSaved::BillAuthorization:
        state.settings.billAuthorizationOn = chosen.billAuthorization;
        prompter.showMessage(ChangesSaved, ChangesSavedCaption, Prompter::Icon::Information);
        break;
    // OrderSlipOnly changes no in-memory setting and shows no message.
    default:
        break;
    }
    return result;
}

} // namespace vantorel
