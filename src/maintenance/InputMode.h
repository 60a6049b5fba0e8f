#pragma once

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

inline const QString OpenBillsNote = QStringLiteral(
    "It appears that in today's billing, there are some open, unpaid bills that could interfere with the "
    "proper "
    "functioning of Vantorel.\r\rPlease update all settings before you start or after you finish your daily "
    "operation or whenever there are no pending accounts.");
inline const QString SpeedcodesNotSet =
    QStringLiteral("Speedcode and Menu Groups have not been properly set!\n\nTo do so, please go to\n"
                   "Utilities/Menu/MenuItem/Speedcode & Menu Groups.");
inline const QString SpeedcodeCaption = QStringLiteral("Speedcode");
inline const QString RestartQuestion = QStringLiteral(
    "You have changed the input mode. This requires a restart of Vantorel.     \nPress [Yes] to "
    "restart Vantorel now or [No] to manually leave the program.");
inline const QString InputModeCaption = QStringLiteral("Input Mode");
inline const QString ChangesSaved = QStringLiteral(
    "The desired changes have been saved and will     \rbe in force when you re-enter Billing Utility.     ");
inline const QString ChangesSavedCaption = QStringLiteral("  Input Mode");
inline const QString UserIdCaption = QStringLiteral("   User-ID");

// The settings of the input-mode screen.
struct InputModeChoice {
    bool touch = false;
    bool userId = false;
    bool billAuthorization = false;
    bool orderSlip = false;
    int billingTimer = 0; // ms: 15000, 30000 or 0
    bool operator==(const InputModeChoice&) const = default;
};

InputModeChoice ReadInputMode(Database& db);
// Open bills at tables (customer-account bills do not count): the screen cannot save while there are any.
bool OpenTableBillsExist(Database& db);
// Touch billing needs every item in a menu group and none with a temporary speed code ("TM...").
bool ItemsReadyForTouch(Database& db);
// How many items carry an incentive; the warning shown when user ID is switched off with some.
int ItemsWithIncentive(Database& db);
QString IncentivesWillBeCancelled(int items);

// What "Save" did.
enum class InputModeSaved {
    Refused,       // a changed setting the user has no right to: nothing saved, the screen closes
    OrderSlipOnly, // nothing of the three changed: the order slip and the timer are saved, the screen stays
    InputMode,     // the input mode changed (and only it was saved): the program restarts when answered Yes
    UserId,        // user ID changed
    BillAuthorization // bill authorization changed
};
struct InputModeResult {
    InputModeSaved saved = InputModeSaved::Refused;
    bool restart = false; // the user answered Yes to the restart
};

// Saves one change at a time, in this order: the input mode, else user ID, else bill authorization (the
// others stay as they were). Each change needs its right (TF35, TF36, TF33), asked for every changed setting
// before anything is written; the writes, the in-memory copies and the event are one unit of work.
InputModeResult SaveInputMode(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                              const InputModeChoice& remembered, const InputModeChoice& chosen);

} // namespace vantorel
