#pragma once

#include "data/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

namespace VoidText {
inline const QString Note = QStringLiteral(
    "When you void an invoice, the program assumes that the consumption has actually taken place and "
    "inventory will not be adjusted.\r\rIf there is a need for inventory adjustment, please do so in "
    "Utilities/Inventory/Adjust Inventory.");
// Flashed in the field that needs attention.
inline const QString NoData = QStringLiteral("No data");
inline const QString Select = QStringLiteral("Select");
inline const QString EnterReason = QStringLiteral("Enter a reason");
inline const QString MoreDetail = QStringLiteral("More detail please");
inline const QString ReasonTooLong = QStringLiteral("At most 50 characters please");
inline const QString ReasonControlCharacters = QStringLiteral("Letters, digits and signs only please");
inline const QString PasswordQuestion = QStringLiteral("Are you certain to void this invoice?");
inline const QString PasswordPrompt = QStringLiteral("Your Password please\n...a one-time security");
inline const QString WrongPassword = QStringLiteral(
    "That is not the password you used to check in!  \n\nVantorel will close now. Please check in again.  ");
inline const QString WrongPasswordCaption = QStringLiteral("   Password");
inline const QString VoidedUnderControl = QStringLiteral(
    "The void invoice contained above Menu Items that are under Inventory Control.  \rYou should manually "
    "adjust inventory!");
inline const QString UnvoidedUnderControl =
    QStringLiteral("The unvoided invoice contains above Menu Items\rthat are under Inventory Control.  \rYou "
                   "should manually "
                   "adjust inventory!");
inline const QString VoidCaption = QStringLiteral("   Void invoice");
inline QString UnvoidQuestion(const QString& bill) {
    return QStringLiteral("Please confirm that you want to unvoid the invoice number ") + bill +
           QStringLiteral("  ");
}
inline const QString ChangedMeanwhile =
    QStringLiteral("This invoice has been voided or reactivated at another workstation in the meantime.   "
                   "\n\nNothing was changed. The lists will be reloaded.");
} // namespace VoidText

// The shortest and longest reason typed on the void screen.
constexpr int MinimumVoidReason = 20;
constexpr int MaximumVoidReason = 50;

// The settled invoices the void screen lists: all, or by the business days of a date range, or by any part
// of the number, or by any part of the value.
struct SettledInvoiceFilter {
    std::optional<std::pair<QDate, QDate>> days; // first and last business day
    QString numberPart;
    QString valuePart;
};
struct SettledInvoice {
    QString number;
    QDateTime date; // BillDate
    Money value;    // NetPayment
};
// Settled (cash or card) invoices that are void or not, newest number first.
std::vector<SettledInvoice> LoadSettledInvoices(Database& db, bool voided,
                                                const SettledInvoiceFilter& filter);

struct VoidRecord {
    QString user;
    QDateTime date;
    QString reason;
};
// The latest voiding of an invoice.
std::optional<VoidRecord> LoadVoidRecord(Database& db, const QString& bill);

// The reason check before voiding: empty when the reason will do, else what the field flashes.
QString CheckVoidReason(const QString& reason);

// The one-time password question of the void screen: the typed password must be the user ID of the
// check-in (without regard to case).
enum class VoidPassword { Confirmed, Declined, Wrong };
VoidPassword AskVoidPassword(Prompter& prompter, const ProgramState& state);

enum class VoidOutcome { Done, Refused, Changed };
struct VoidResult {
    VoidOutcome outcome = VoidOutcome::Refused;
    QStringList controlledLines; // "2 Steak": lines of items under inventory control
};
// Voids a settled invoice with the reason: its VoidBill row, the flag and the event are one unit of work.
// Inventory is not touched; lines under inventory control are reported so that the user can adjust by hand.
VoidResult VoidInvoice(Database& db, const ProgramState& state, const Clock& clock, const QString& bill,
                       const QString& reason);
// Reactivates a void invoice: its VoidBill rows go, the flag and the event in one unit of work.
VoidResult UnvoidInvoice(Database& db, const ProgramState& state, const Clock& clock, const QString& bill);

// The message listing the inventory-controlled lines after a void (or an unvoid).
QString ControlledLinesMessage(const QStringList& lines, bool voided);

} // namespace vantorel
