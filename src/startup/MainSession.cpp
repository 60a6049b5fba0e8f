/*
 * Carries the main screen's data work over a shared connection and returns outcomes as values for
 * the screen to act on. create() runs once at start: it prepares the sales-today function, the
 * welcome text and the settings, then does the first-start work and keeps its startup cash.
 * activate() reloads settings and the new-month flag on each activation. Keyboard and touch
 * check-in both end in enter(), which sets m_checkedIn; checkOut() records a check-out only after
 * that.
 */
#include "startup/MainSession.h"

#include "access/CheckIn.h"
#include "access/Rights.h"
#include "data/Clock.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/WorkstationIni.h"
#include "startup/ConnectionHolder.h"
#include "startup/DayChange.h"
#include "startup/StartupCash.h"

namespace vantorel {

MainSession::MainSession(ProgramState& state, ConnectionHolder& connection, const Clock& clock,
                         Prompter& prompter)
    : m_state(state), m_connection(connection), m_clock(clock), m_prompter(prompter) {}

void MainSession::create() {
    Database& db = m_connection.db();
    EnsureSalesTodayFunction(db);
    m_welcome = WelcomeText(db);
    // Settings are loaded before the first-start work, which reads userIdMode and incentivesInUse
    // from them.
    LoadSettingsCopies(db, m_state.settings);
    const FirstStartOutcome first = ActionOnFirstStartUp(db, m_state, m_clock);
    m_startupCashKnown = first.startupCashKnown;
    m_startupCash = first.startupCash;
}

void MainSession::activate() {
    Database& db = m_connection.db();
    LoadSettingsCopies(db, m_state.settings);
    m_newMonth = NewMonthFlag(db, m_clock);
}

MainSession::CheckIn MainSession::checkInByKeyboard(const QString& name, const QString& id) {
    // Only a verified attempt goes on to enter(). Every other result returns without setting
    // m_checkedIn.
    switch (m_keyboard.attempt(m_connection.db(), m_state, m_clock, m_prompter, name, id)) {
    case KeyboardCheckIn::Result::MissingName:
        return CheckIn::MissingName;
    case KeyboardCheckIn::Result::MissingId:
        return CheckIn::MissingId;
    case KeyboardCheckIn::Result::TryAgain:
        return CheckIn::TryAgain;
    case KeyboardCheckIn::Result::Failed:
        return CheckIn::EndProgram;
    case KeyboardCheckIn::Result::Verified:
        break;
    }
    return enter();
}

MainSession::CheckIn MainSession::checkInByTouch(const std::optional<QString>& id) {
    // Any result other than Verified ends the program, including a pad left without an ID.
    if (TouchCheckIn(m_connection.db(), m_state, m_clock, id) != TouchCheckInResult::Verified)
        return CheckIn::EndProgram;
    return enter();
}

MainSession::CheckIn MainSession::enter() {
    switch (CompleteCheckIn(m_connection.db(), m_state, m_clock, m_prompter)) {
    case Entry::Refused:
        return CheckIn::EndProgram;
    case Entry::BillingOnly:
        // Both accepted entries set m_checkedIn, so a later checkOut() records. A refusal leaves
        // it false.
        m_checkedIn = true;
        return CheckIn::BillingOnly;
    case Entry::MainMenu:
        break;
    }
    m_checkedIn = true;
    return CheckIn::MainMenu;
}

bool MainSession::billingOnlyBlocked() {
    const bool touch = m_state.settings.touchMode;
    // The setup checks are re-read on every call, so a menu completed in the meantime is seen.
    if (!SetupChecks::read(m_connection.db()).menuIncomplete(touch))
        return false;
    m_prompter.showMessage(SetupText::MenuNeedsMaintenance(touch), SetupText::BillingNotAvailableCaption,
                           Prompter::Icon::Exclamation);
    return true;
}

SetupWarnings MainSession::setupWarnings() {
    // m_newMonth comes from the last activate(), so this should follow an activation.
    return GetMessages(SetupChecks::read(m_connection.db(), m_state.dataFolder), m_state.settings.touchMode,
                       m_newMonth);
}

bool MainSession::cashInputOffered() {
    return StartupCashOffered(m_connection.db());
}

bool MainSession::lastDayOfMonth() const {
    return IsLastDayOfMonth(m_clock.now().date());
}

bool MainSession::billingMenuReady() {
    const bool touch = m_state.settings.touchMode;
    if (!SetupChecks::read(m_connection.db()).menuIncomplete(touch))
        return true;
    m_prompter.showMessage(SetupText::MenuNeedsService(touch), SetupText::ServiceCaption,
                           Prompter::Icon::Exclamation);
    return false;
}

bool MainSession::authorizedForBilling() {
    return AuthorizedForBilling(m_connection.db(), m_state, m_prompter, QStringLiteral("TF02"));
}

bool MainSession::billingShowsSalesSummary() const {
    return BillingBlockedOverNetwork(m_state);
}

QString MainSession::receiptPrinter() {
    // The database's printer is passed as the alternative to the workstation file's setting.
    return WorkstationIni(m_state.dataFolder).receiptPrinterOr(ReadUtility(m_connection.db()).printer);
}

std::optional<Money> MainSession::enterStartupCash(const QString& reply) {
    const auto amount = StartupCashFromReply(reply);
    // An unreadable reply stores nothing and returns nullopt.
    if (!amount)
        return std::nullopt;
    EnterStartupCash(m_connection.db(), m_state, m_clock, *amount);
    return amount;
}

void MainSession::checkOut() {
    // Without a completed check-in there is no time-sheet row of this session to stamp.
    if (m_checkedIn)
        RecordCheckOut(m_connection.db(), m_state, m_clock);
}

} // namespace vantorel
