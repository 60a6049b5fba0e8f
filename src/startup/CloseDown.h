#pragma once

#include <QStringList>

namespace vantorel {

class Clock;
class Database;
struct ProgramState;

// What the final work of the program did.
struct CloseDownResult {
    QStringList blockedAccounts;
    bool checkedOut = false;
    bool incentivesCleared = false;
    QString registryError; // the last bill number could not be stored on this computer
};

// The final database work of every ending, also when the desktop session ends: open customer-account bills
// are parked, overdrawn accounts blocked, the last bill number stored on this computer, the user checked out
// and, once the business day has ended, the incentives still on open bills deducted and the day's
// incentive records cleared. Each step is its own unit of work, so a failure in one keeps the others.
CloseDownResult WindowsCloseDown(Database& db, ProgramState& state, const Clock& clock);

// With promotional prices set and no bill today the close-down asks before ending.
bool PromotionsWithoutSalesToday(Database& db, const Clock& clock);

namespace CloseDownText {
inline const QString PromotionQuestion = QStringLiteral(
    "You have set promotional Menu Items, but itend to exit w/o a sales record for today.  \nThese entries "
    "will be cancelled at the next start-up of Vantorel.\n\nAre you certain to close Vantorel now?");
inline const QString PromotionCaption = QStringLiteral("   Promotional Menu Items");
inline const QString BackupPanel = QStringLiteral("Vantorel Database Backup");
} // namespace CloseDownText

} // namespace vantorel
