/*
 * Drives the touch screen's first-print panel and the settlement that follows it.
 * OpenTouchFirstPrint reads the bill and sums its lines inside a unit of work, then
 * ComputeTouchFirstPrint derives every shown amount from those sums. The discount setters and the
 * service-charge switch change one choice on the panel and recompute it. CommitTouchFirstPrint
 * recomputes once more, re-reads the bill and its lines, and writes the totals only if the sums
 * still match those the panel was opened with. The cash and card checks validate pad input, and
 * SettleTouchBill turns a touch request into a SettlementRequest for SettleBill.
 */
#include "billing/TouchPayment.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingEventTexts.h"
#include "data/CardNumber.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

using namespace billingdetail;

namespace {

// Sec2 stores "cancelled", so true means no charge; callers pass the inverse of the panel's
// switch.
void storeServiceChargeSwitch(Database& db, const QString& bill, bool cancelled) {
    db.exec(QStringLiteral("UPDATE BillA SET Sec2 = ? WHERE BillABillA = ?"), {cancelled, bill});
}

} // namespace

// The order of derivation matters. Items less discounts and free lines give billTotal. The bill
// discount comes off that to give base. Tax and charge are each rounded to cents on base, and only
// their sum with base is bill-rounded. Example: items 100.00, item discount 5.00, no free lines, d
// = 0, tax rates summing to 10, no charge: billTotal 95.00, base 95.00, tax 9.50, final
// RoundBill(104.50).
void ComputeTouchFirstPrint(FirstPrintPanel& p, const SettingsCopies& s) {
    // Clamping keeps a stored percent outside 0..100 from giving a negative or over-full discount.
    const int d = std::clamp(p.discountPercent, 0, 100);
    p.billFreeOfCharge = false;
    p.sumItems = p.sums.sumItems;
    p.foc = p.sums.foc;
    // Example with 100.00 items, 5.00 item discount and d = 10: a customer account keeps the item
    // discount, so billTotal is 95.00 and the discount is 9.50; a plain bill drops it, giving
    // 100.00 and 10.00.
    if (d != 0 && !p.customerAccount) {
        // A bill discount replaces the item discounts; free lines stay free.
        p.itemDisc = Money();
        p.billTotal = p.sums.sumItems - p.sums.foc;
    } else {
        p.itemDisc = ToCents(p.sums.itemDisc);
        p.billTotal = p.sums.sumItems - p.itemDisc - p.sums.foc;
    }
    p.billDiscount = MulDivToCents(p.billTotal, d, 100);
    p.base = p.billTotal - p.billDiscount;
    p.tax = s.taxOnBillOn ? PercentOfToCents(p.base, s.salesTaxRate + s.govTaxRate) : Money();
    p.charge = (s.serviceChargeOnBillOn && p.serviceChargeApplies)
                   ? PercentOfToCents(p.base, s.serviceChargeRate)
                   : Money();
    p.finalAmount = RoundBill(p.base + p.tax + p.charge, p.billRounding);
    // Reset is offered only for a non-zero percent the user can change; a customer account's
    // percent is fixed.
    p.resetVisible = !p.customerAccount && d != 0;
    p.serviceChargeBoxVisible = s.serviceChargeOnBillOn;
    p.discountEditable = !p.customerAccount;
    p.freeOfChargeAllowed = !p.customerAccount;
}

// The unit of work commits only when the bill is open. For a closed bill the header stays empty
// and the prompt runs after the scope ends, outside the transaction.
FirstPrintOpen OpenTouchFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                   const QString& bill, int billRounding) {
    FirstPrintOpen result;
    std::optional<BillHeader> header;
    {
        UnitOfWork work(db);
        header = ReadOpenBill(db, bill);
        if (header) {
            FirstPrintPanel& p = result.panel;
            p.billNumber = header->number;
            p.tableLabel = header->table;
            p.billRounding = billRounding;
            p.sums = SumLines(ReadLines(db, bill));
            p.customerAccount = header->isCustomerBill();
            // Opening the panel always applies the service charge again.
            p.serviceChargeApplies = true;
            // The stored switch is cleared only when settings have the charge on and the bill had
            // it cancelled, matching the forced true above.
            if (state.settings.serviceChargeOnBillOn && header->serviceChargeCancelled)
                storeServiceChargeSwitch(db, bill, false);
            if (p.customerAccount) {
                p.accountName = header->account;
                const auto row = db.queryOne(
                    QStringLiteral("SELECT DiscPerc FROM StackedBill WHERE Customer = ?"), {header->account});
                // A missing StackedBill row gives 0%. A fractional percent is rounded to the
                // nearest whole number, with halves away from zero, so 12.5 becomes 13, and is
                // then clamped.
                const double percent = row ? row->number(QStringLiteral("DiscPerc")) : 0.0;
                p.discountPercent = std::clamp(static_cast<int>(std::lround(percent)), 0, 100);
                p.note = TouchPaymentMessage::CustomerAccountNote(header->account);
            } else {
                p.note = TouchPaymentMessage::BillDiscountNote;
            }
            work.commit();
        }
    }
    if (!header) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    // Computed after the unit of work, since it touches only the panel.
    ComputeTouchFirstPrint(result.panel, state.settings);
    result.outcome = BillingOutcome::Done;
    return result;
}

// Out-of-range percents are refused rather than clamped, and the panel stays unchanged.
bool SetTouchBillDiscount(FirstPrintPanel& p, const SettingsCopies& s, int percent) {
    if (p.customerAccount || percent < 0 || percent > 100)
        return false;
    p.discountPercent = percent;
    ComputeTouchFirstPrint(p, s);
    return true;
}

void ResetTouchBillDiscount(FirstPrintPanel& p, const SettingsCopies& s) {
    if (p.customerAccount)
        return;
    p.discountPercent = 0;
    ComputeTouchFirstPrint(p, s);
}

// The panel's switch changes only after the store is committed, so a closed bill leaves the panel
// as it was.
BillingOutcome SetTouchServiceCharge(Database& db, const ProgramState& state, Prompter& prompter,
                                     FirstPrintPanel& p, bool applies) {
    {
        UnitOfWork work(db);
        if (ReadOpenBill(db, p.billNumber)) {
            storeServiceChargeSwitch(db, p.billNumber, !applies);
            work.commit();
            p.serviceChargeApplies = applies;
            ComputeTouchFirstPrint(p, state.settings);
            return BillingOutcome::Done;
        }
    }
    return ReportClosed(prompter);
}

// Recomputing first makes the stored values follow the current settings even if they changed since
// the panel opened.
TouchFirstPrintCommit CommitTouchFirstPrint(Database& db, const ProgramState& state, Prompter& prompter,
                                            const Clock& clock, FirstPrintPanel& p, bool direct) {
    const SettingsCopies& s = state.settings;
    ComputeTouchFirstPrint(p, s);
    TouchFirstPrintCommit result;
    const int d = p.discountPercent;
    enum class Stop { None, Closed, Changed } stop = Stop::None;
    {
        UnitOfWork work(db);
        const auto bill = ReadOpenBill(db, p.billNumber);
        if (!bill) {
            stop = Stop::Closed;
        } else if (!SameLineSums(SumLines(ReadLines(db, p.billNumber)), p.sums)) {
            stop = Stop::Changed;
        } else {
            if (d != 0) {
                RecordEvent(db, state, clock,
                            EventText::BillDiscountGiven(d, AmountText(p.billTotal),
                                                         AmountText(p.billTotal - p.billDiscount)),
                            p.billNumber);
                if (!p.customerAccount)
                    CollapseItemLines(db, p.billNumber);
            }
            const bool cancelled = !p.serviceChargeApplies;
            // When no tax, charge or discount follows, the items payment itself carries the bill
            // rounding; otherwise only the final amount is rounded.
            const Money itemsPayment = (s.taxOnBillOn || s.serviceChargeOnBillOn || d != 0)
                                           ? p.billTotal
                                           : RoundBill(p.billTotal, p.billRounding);
            // BillDisc is computed from itemsPayment, and it equals p.billDiscount because
            // itemsPayment is the unrounded billTotal whenever d is non-zero. SalesTax and GovTax
            // are each rounded on their own rate, while p.tax rounds their combined rate.
            const Money base = p.billTotal - p.billDiscount;
            db.exec(
                QStringLiteral("UPDATE BillA SET BillDate = ?, BillDiscPerc = ?, ItemDiscB = ?, "
                               "ItemsPaymentB = ?, NetPayment = ?, BillDisc = ?, SalesTaxPerc = ?, "
                               "GovTaxPerc = ?, TaxOnBill = ?, SalesTax = ?, GovTax = ?, ServCharge = ?, "
                               "ServChargeOnBill = ?, ServChargePerc = ?, Sec2 = ? WHERE BillABillA = ?"),
                {clock.now(), QVariant::fromValue(WholePercent(d)),
                 QVariant::fromValue(ToCents(p.foc + p.itemDisc)), QVariant::fromValue(itemsPayment),
                 QVariant::fromValue(p.finalAmount), QVariant::fromValue(MulDivToCents(itemsPayment, d, 100)),
                 QVariant::fromValue(s.salesTaxRate), QVariant::fromValue(s.govTaxRate), s.taxOnBillOn,
                 QVariant::fromValue(PercentOfToCents(base, s.salesTaxRate)),
                 QVariant::fromValue(PercentOfToCents(base, s.govTaxRate)),
                 QVariant::fromValue(cancelled ? Money() : PercentOfToCents(base, s.serviceChargeRate)),
                 cancelled ? false : s.serviceChargeOnBillOn,
                 QVariant::fromValue(cancelled ? Money() : s.serviceChargeRate), cancelled, p.billNumber});
            if (!direct)
                db.exec(QStringLiteral("UPDATE BillA SET FirstPrint = ? WHERE BillABillA = ?"),
                        {true, p.billNumber});
            if (s.billAuthorizationOn)
                db.exec(QStringLiteral("UPDATE BillA SET Sec1 = ? WHERE BillABillA = ?"),
                        {true, p.billNumber});
            // storedLines is read after CollapseItemLines, so a direct payment settles against the
            // lines as they are now stored.
            result.printFirstReceipt = bill->printBill;
            result.storedLines = SumLines(ReadLines(db, p.billNumber));
            work.commit();
        }
    }
    if (stop == Stop::Closed) {
        result.outcome = ReportClosed(prompter);
        return result;
    }
    if (stop == Stop::Changed) {
        result.outcome = ReportChanged(prompter);
        return result;
    }
    result.outcome = BillingOutcome::Done;
    result.netPayment = p.finalAmount;
    return result;
}

// tooLow is reset first so a reused flag never stays true. Empty or non-numeric input returns
// nullopt silently; only a shortfall shows the message.
std::optional<TouchCash> CheckTouchCash(Prompter& prompter, const QString& typed, Money invoiceValue,
                                        bool* tooLow) {
    if (tooLow)
        *tooLow = false;
    const CashEntry entry = ReadCashPaid(typed, invoiceValue);
    if (entry.problem == CashEntry::Problem::Empty || entry.problem == CashEntry::Problem::NotANumber)
        return std::nullopt;
    if (entry.problem == CashEntry::Problem::BelowAmountDue) {
        prompter.showMessage(TouchPaymentMessage::CashTooLow, TouchPaymentMessage::CashTooLowCaption,
                             Prompter::Icon::Exclamation);
        if (tooLow)
            *tooLow = true;
        return std::nullopt;
    }
    return TouchCash{entry.cash, entry.change};
}

// Spaces are stripped, so a number typed in groups of four still counts as 16 digits. On failure
// the message is shown either way, and secondTry decides whether the number is still accepted.
bool CheckTouchCardNumber(Prompter& prompter, const QString& typed, bool secondTry) {
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    if (digits.size() == 16 && CheckCardNumber(digits))
        return true;
    prompter.showMessage(TouchPaymentMessage::CardMismatch, TouchPaymentMessage::CardCaption,
                         Prompter::Icon::Exclamation);
    return secondTry;
}

// Starts from all five codes and strikes each code found on a used CreditCard row, trimmed and
// upper-cased, so "visa " in the table still removes VISA.
QStringList UnusedCardCodes(Database& db) {
    QStringList unused{QStringLiteral("AMEX"), QStringLiteral("VISA"), QStringLiteral("DINERS"),
                       QStringLiteral("MASTERS"), QStringLiteral("DEBIT")};
    for (const Row& r : db.query(QStringLiteral("SELECT %1 FROM CreditCard WHERE Used = ?")
                                     .arg(SqlName(QStringLiteral("Code"))),
                                 {true}))
        unused.removeAll(r.text(QStringLiteral("Code")).trimmed().toUpper());
    return unused;
}

// The whole caption is matched case-insensitively; any other caption gives an empty string.
QString TouchCardCode(const QString& caption) {
    static const std::pair<const char*, const char*> codes[] = {{"American Express", "AMEX"},
                                                                {"Visa Card", "VISA"},
                                                                {"Diners Club", "DINERS"},
                                                                {"Master Card", "MASTERS"},
                                                                {"Debit Card", "DEBIT"}};
    for (const auto& c : codes) {
        if (caption.compare(QLatin1String(c.first), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(c.second);
    }
    return QString();
}

SettlementResult SettleTouchBill(Database& db, const ProgramState& state, Prompter& prompter,
                                 const Clock& clock, const TouchSettlementRequest& request) {
    // keepAccountCost is always set here. Cash is passed as text with two decimals; otherwise the
    // card branch fills in the company and number.
    SettlementRequest r;
    r.billNumber = request.billNumber;
    r.amountDue = request.invoiceValue;
    r.directPaymentLines = request.directPayment;
    r.keepAccountCost = true;
    if (request.cash) {
        r.cash = request.cash->toPlainString(2);
    } else {
        // The bill names the company as the card settings do, so that the card reports find it.
        const auto row = db.queryOne(QStringLiteral("SELECT Desc1 FROM CreditCard WHERE %1 = ? AND Used = ?")
                                         .arg(SqlName(QStringLiteral("Code"))),
                                     {TouchCardCode(request.cardCaption), true});
        // Falls back to the chooser caption when no used CreditCard row has the code or its Desc1
        // is blank.
        r.cardCompany = row ? row->text(QStringLiteral("Desc1")).trimmed() : QString();
        if (r.cardCompany.isEmpty())
            r.cardCompany = request.cardCaption;
        r.cardNumber = request.cardNumber;
        r.cardNumberRechecked = true; // checked on the pad already
    }
    return SettleBill(db, state, prompter, clock, r);
}

// Roll paper sizes never ask for the first print again. Example: "rpt " trims and upper-cases to
// RPT, so the result is false even after a first print.
bool TouchReinsertRequested(bool firstPrinted, const QString& paperSize, bool fullBill) {
    const QString paper = paperSize.trimmed().toUpper();
    const bool roll =
        paper == QLatin1String("RPI") || paper == QLatin1String("RPT") || paper == QLatin1String("MIN");
    return firstPrinted && !roll && !fullBill;
}

} // namespace vantorel
