#pragma once

#include "billing/FirstPrint.h"
#include "billing/Settlement.h"

#include <QString>
#include <optional>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;
struct SettingsCopies;

// The touch billing screen's first print and settlement. The panel, the stored columns and the settlement
// are the keyboard's, except where the touch screen computes or stores differently:
// - tax and service charge are each rounded to cents before they are added, and the bill rounding applies
//   to that sum;
// - a customer account's discount is taken on the bill's net (item discounts stay, they are not replaced);
// - the percent is typed on the discount pad, where "FOC" gives 100;
// - ItemDiscB holds the item discounts and the free lines together;
// - the panel stores nothing but the service-charge switch (Sec2) until "Print First Bill";
// - "Direct Payment" stores the totals but leaves FirstPrint as it was;
// - a customer account settled with its bill keeps its Cost.

// Recomputes the shown values of the panel from its sums and choices with the current rates.
void ComputeTouchFirstPrint(FirstPrintPanel& panel, const SettingsCopies& settings);

// Opens "Print First Invoice" on an open bill: sums all its lines, takes a customer account's discount and,
// when the service charge is on, applies it again (Sec2 := false).
FirstPrintOpen OpenTouchFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                   const QString& bill, int billRounding);

// The bill-discount percent (0..100) from the pad; false for a customer-account bill.
bool SetTouchBillDiscount(FirstPrintPanel& panel, const SettingsCopies& settings, int percent);
void ResetTouchBillDiscount(FirstPrintPanel& panel, const SettingsCopies& settings);
// The service-charge switch: stores Sec2 (cancelled) at once and recomputes.
BillingOutcome SetTouchServiceCharge(Database& db, const ProgramState& state, Prompter& prompter,
                                     FirstPrintPanel& panel, bool applies);

struct TouchFirstPrintCommit {
    BillingOutcome outcome = BillingOutcome::Refused;
    Money netPayment;
    bool printFirstReceipt = false; // the bill's PrintBill
    LineSums storedLines;           // the lines as stored by the commit, for a direct payment's settlement
};
// "Print First Bill" (direct false) or "Direct Payment" (direct true): in one unit of work re-reads the
// bill, refuses it when it was closed or its lines changed, collapses discounted lines for a bill discount
// (not on a customer account), stores the totals and, for a first print, FirstPrint := true.
TouchFirstPrintCommit CommitTouchFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                            const Clock& clock, FirstPrintPanel& panel, bool direct);

// The cash typed on the amount pad: nullopt for an empty answer; below the invoice value the message is
// shown and nullopt returned with `tooLow` set, so that the pad asks again.
struct TouchCash {
    Money cash;
    Money change;
};
std::optional<TouchCash> CheckTouchCash(Prompter& prompter, const QString& typed, Money invoiceValue,
                                        bool* tooLow = nullptr);

// A card number typed on the pad: true when it has 16 digits and matches an issuing company. The first
// mismatch shows the message and asks again; the second number is taken after the same message.
bool CheckTouchCardNumber(Prompter& prompter, const QString& typed, bool secondTry);

// The card codes ("AMEX", "VISA", "DINERS", "MASTERS", "DEBIT") whose company is not in use: the chooser
// greys them out.
QStringList UnusedCardCodes(Database& db);

// The CreditCard code of a company as the card chooser names it ("Visa Card" -> "VISA").
QString TouchCardCode(const QString& caption);

struct TouchSettlementRequest {
    QString billNumber;
    Money invoiceValue;                    // NetPayment as the panel showed it
    std::optional<Money> cash;             // cash received, or
    QString cardCaption;                   // the card chooser's caption
    QString cardNumber;                    // when numbers are asked
    std::optional<LineSums> directPayment; // after "Direct Payment": the lines as it stored them
};
// Settles the bill in one unit of work (open, first-printed or directly paid, unchanged), stores the
// payment, logs the service-charge and max-item-value events and settles a customer account without
// touching its Cost.
SettlementResult SettleTouchBill(Database& db, const ProgramState& state, Prompter& prompter,
                                 const Clock& clock, const TouchSettlementRequest& request);

// The print confirmation's text: the reinsert request when the first receipt went on sheet paper and the
// complete bill is not printed, else "Please insert paper in the printer".
bool TouchReinsertRequested(bool firstPrinted, const QString& paperSize, bool fullBill);

namespace TouchPaymentMessage {
inline const QString CashTooLowCaption = QStringLiteral("Incorrect Input");
inline const QString CashTooLow = QStringLiteral("Invoice value exceeds cash input!\r\rPlease try again");
inline const QString CardCaption = QStringLiteral("Credit Card");
inline const QString CardMismatch =
    QStringLiteral("The credit card number does not\rmatch the issuing company.");
inline const QString InsertPaper = QStringLiteral("Please insert paper in the printer");
inline const QString InsertFirstPrint = QStringLiteral("Insert first printout of bill \rin the printer");
inline const QString InsertFirstPrintRunning = QStringLiteral("Insert First Print-Out");
inline const QString BillDiscountCaption = QStringLiteral("Bill Discount");
inline const QString BillDiscountCancelsItems =
    QStringLiteral("Bill discount cancels Item discount\rFOC will remain unchanged");
inline const QString BillDiscountNote =
    QStringLiteral("Bill Discount will irrevocably cancel any rebates granted on individual Menu Items.");
inline QString CustomerAccountNote(const QString& account) {
    return QStringLiteral("VIP account of ") + account + QStringLiteral(",\rBill discount cannot be changed");
}
} // namespace TouchPaymentMessage

} // namespace vantorel
