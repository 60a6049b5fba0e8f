/*
 * Keeps the customer accounts in StackedBill: loading them with their pending bill, creating them,
 * adding deposits, changing discount and credit line, refunding, closing, and parking and blocking
 * them in bulk. Each change first checks the typed input and the account outside any unit of work,
 * asking for confirmation where needed. It then reads the account again inside a UnitOfWork and
 * commits only if the account still exists and, for a refund, is unchanged. Refusals are reported
 * through the Prompter after the unit of work has ended uncommitted. Refund and close write the
 * closing totals onto the account's pending bill.
 */
#include "billing/CustomerAccounts.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/CustomerAccountTexts.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/Formats.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// Longest accepted customer name, handed to TypedTextRefusal.
constexpr int NameLength = 14;
// Longest typed amount in characters, checked before parsing.
constexpr int AmountLength = 7;
constexpr int DiscountLength = 3;
// A new account needs a deposit or a credit line of at least 2500 cents, that is 25.00.
const Money SensibleCredit = Money::fromCents(2500);

QString tableColumn() {
    return SqlName(QStringLiteral("Table"));
}

// An amount as typed: empty is 0; anything but a non-negative number is nullopt.
std::optional<Money> typedAmount(const QString& typed, int maxLength = AmountLength) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return Money();
    // The length is checked before parsing, so "12345678" is refused under the default limit of 7;
    // a negative amount is refused as well.
    if (t.size() > maxLength)
        return std::nullopt;
    const auto m = Money::parse(t);
    if (!m || *m < Money())
        return std::nullopt;
    return m;
}

// A whole percent as typed: empty is 0; nullopt for anything but up to three digits.
std::optional<int> typedPercent(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.size() > DiscountLength)
        return std::nullopt;
    // Signs and decimal points count as non-digits, so "-5" and "5.0" are refused; the upper limit
    // of 100 is checked by the callers.
    for (QChar c : t) {
        if (!c.isDigit())
            return std::nullopt;
    }
    return t.toInt();
}

CustomerAccount accountFromRow(const Row& r) {
    CustomerAccount a;
    a.name = r.text(QStringLiteral("Customer"));
    a.openedBy = r.text(QStringLiteral("BillOpenedBy"));
    a.deposit = r.money(QStringLiteral("DepositAmount"));
    // DiscPerc is read as a number and rounded to the nearest whole percent.
    a.discountPercent = qRound(r.number(QStringLiteral("DiscPerc")));
    a.creditLine = r.money(QStringLiteral("MaxCredit"));
    a.totalCredit = r.money(QStringLiteral("TotalCredit"));
    a.consumption = r.money(QStringLiteral("Consumption"));
    a.availableCredit = r.money(QStringLiteral("AvailableCredit"));
    a.cost = r.money(QStringLiteral("Cost"));
    a.accumulatedPay = r.money(QStringLiteral("AccumPay"));
    a.blocked = r.boolean(QStringLiteral("Blocked"));
    a.lastPayDate = r.dateTime(QStringLiteral("LastPayDate"));
    a.lastDepositDate = r.dateTime(QStringLiteral("LastDepositDate"));
    return a;
}

QString pendingBillOf(Database& db, const QString& name) {
    // The first unvoided bill of the account with the pending pay mode, by bill number; an empty
    // string when there is none.
    const auto row =
        db.queryOne(QStringLiteral("SELECT BillABillA FROM BillA WHERE StackerBill = ? AND PayMode = ? "
                                   "AND %1 = ? ORDER BY BillABillA")
                        .arg(SqlName(QStringLiteral("Void"))),
                    {name, PendingPayMode, false});
    return row ? row->text(QStringLiteral("BillABillA")) : QString();
}

BillingOutcome beep(Prompter& prompter) {
    // A refusal without a message: only a beep, and the caller returns Refused.
    prompter.beep(0);
    return BillingOutcome::Refused;
}

// The amounts a customer bill is closed with: its lines less the account discount, with the taxes and the
// service charge at the current rates.
struct ClosingTotals {
    // Sum of the bill's line amounts before the discount.
    Money items;
    Money discount;
    Money base;
    Money salesTax;
    Money govTax;
    Money serviceCharge;
    Money net;
};
// Takes the discount in cents and computes each tax and the service charge separately on the
// discounted base, each rounded to cents: items 200.00 at 10 % give discount 20.00 and base
// 180.00. All are computed and stored, but added to net only when the settings put them on the
// bill.
ClosingTotals closingTotals(Database& db, const ProgramState& state, const QString& bill,
                            int discountPercent) {
    const SettingsCopies& s = state.settings;
    ClosingTotals t;
    for (const BillLine& l : ReadLines(db, bill))
        t.items += l.amount;
    t.discount = MulDivToCents(t.items, discountPercent, 100);
    t.base = t.items - t.discount;
    t.salesTax = PercentOfToCents(t.base, s.salesTaxRate);
    t.govTax = PercentOfToCents(t.base, s.govTaxRate);
    t.serviceCharge = PercentOfToCents(t.base, s.serviceChargeRate);
    t.net = t.base;
    if (s.taxOnBillOn)
        t.net += t.salesTax + t.govTax;
    if (s.serviceChargeOnBillOn)
        t.net += t.serviceCharge;
    return t;
}

// Writes the closing totals on the account's pending bill; `voided` for a closed account, else paid in cash.
void closePendingBill(Database& db, const ProgramState& state, const Clock& clock, const QString& bill,
                      const QString& remark, int discountPercent, const ClosingTotals& t, bool voided) {
    const SettingsCopies& s = state.settings;
    // A voided bill records no payment; a paid one records the net in cents.
    const QVariant payAmount = QVariant::fromValue(voided ? Money() : ToCents(t.net));
    // Moves the bill to table "00", paid in cash now, with zero change and FirstPrint cleared,
    // storing the rates and flags in force beside the totals.
    db.exec(QStringLiteral(
                "UPDATE BillA SET %1 = ?, %2 = ?, PayMode = ?, BillDate = ?, ItemsPaymentB = ?, "
                "BillDiscPerc = ?, BillDisc = ?, SalesTaxPerc = ?, GovTaxPerc = ?, ServChargePerc = ?, "
                "SalesTax = ?, GovTax = ?, ServCharge = ?, TaxOnBill = ?, ServChargeOnBill = ?, "
                "ItemDiscB = ?, FirstPrint = ?, NetPayment = ?, PayAmount = ?, %3 = ?, BillRemark = ? "
                "WHERE BillABillA = ?")
                .arg(tableColumn(), SqlName(QStringLiteral("Void")), SqlName(QStringLiteral("Change"))),
            {QStringLiteral("00"),
             voided,
             QStringLiteral("Cash"),
             clock.now(),
             QVariant::fromValue(t.items),
             discountPercent,
             QVariant::fromValue(t.discount),
             QVariant::fromValue(s.salesTaxRate),
             QVariant::fromValue(s.govTaxRate),
             QVariant::fromValue(s.serviceChargeRate),
             QVariant::fromValue(t.salesTax),
             QVariant::fromValue(t.govTax),
             QVariant::fromValue(t.serviceCharge),
             s.taxOnBillOn,
             s.serviceChargeOnBillOn,
             QVariant::fromValue(Money()),
             false,
             QVariant::fromValue(t.net),
             payAmount,
             QVariant::fromValue(Money()),
             remark,
             bill});
    // Only a voided bill records the current user as its settler.
    if (voided)
        db.exec(QStringLiteral("UPDATE BillA SET BillSettledBy = ? WHERE BillABillA = ?"),
                {UserName(state), bill});
}

// Lets a blocked account book again once its credit covers its consumption.
void unblockWhenCovered(Database& db, const QString& name) {
    db.exec(QStringLiteral("UPDATE StackedBill SET Blocked = ? WHERE Customer = ? AND Blocked = ? AND "
                           "AvailableCredit > -MaxCredit"),
            {false, name, true});
}

QString dayText(const QDateTime& at, const QString& vclPattern) {
    return FormatDateTimeVcl(at, vclPattern);
}

// The program's note in front of the bill's remark.
QString withNote(const QString& note, const std::optional<BillHeader>& bill) {
    // Note "X" with remark "R" gives "((X)) R"; a missing bill or empty remark gives just "((X))".
    QString remark = QStringLiteral("((") + note + QStringLiteral("))");
    if (bill && !bill->remark.isEmpty())
        remark += QLatin1Char(' ') + bill->remark;
    return remark;
}

} // namespace

std::vector<CustomerAccount> LoadCustomerAccounts(Database& db) {
    std::vector<CustomerAccount> accounts;
    // All rows are read first, in descending name order; each account's pending bill is then
    // looked up with one query per account.
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM StackedBill ORDER BY Customer DESC")))
        accounts.push_back(accountFromRow(r));
    for (CustomerAccount& a : accounts)
        a.pendingBill = pendingBillOf(db, a.name);
    return accounts;
}

std::optional<CustomerAccount> LoadCustomerAccount(Database& db, const QString& name) {
    const auto row = db.queryOne(QStringLiteral("SELECT * FROM StackedBill WHERE Customer = ?"), {name});
    // nullopt when the name has no StackedBill row.
    if (!row)
        return std::nullopt;
    CustomerAccount a = accountFromRow(*row);
    a.pendingBill = pendingBillOf(db, a.name);
    return a;
}

BillingOutcome CreateCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                     const Clock& clock, const NewCustomerAccountRequest& request) {
    // Checks run in order: empty name (beep), the name's text rules, discount 0 to 100, the
    // amounts, both amounts zero (beep), both below SensibleCredit. Deposit 10.00 with credit
    // 20.00 is refused; deposit 0 with credit 30.00 passes.
    const QString name = request.name.trimmed();
    if (name.isEmpty())
        return beep(prompter);
    if (const QString why = TypedTextRefusal(name, QStringLiteral("The customer name"), NameLength);
        !why.isEmpty())
        return Refuse(prompter, BillingMessage::TextRefused(why));
    const auto discount = typedPercent(request.discount);
    if (!discount || *discount > 100)
        return beep(prompter);
    const auto deposit = typedAmount(request.deposit);
    const auto credit = typedAmount(request.creditLine);
    if (!deposit || !credit)
        return Refuse(prompter, BillingMessage::InvalidInput());
    if (deposit->isZero() && credit->isZero())
        return beep(prompter);
    if (*deposit < SensibleCredit && *credit < SensibleCredit)
        return Refuse(prompter, CustomerAccountText::TooLittleCredit());

    bool duplicate = false;
    {
        UnitOfWork work(db);
        // The duplicate test and the insert share one unit of work; a duplicate leaves it
        // uncommitted and is reported after it closes.
        if (db.queryOne(QStringLiteral("SELECT Customer FROM StackedBill WHERE Customer = ?"), {name})) {
            duplicate = true;
        } else {
            const QDateTime now = clock.now();
            // Deposit plus credit line becomes both TotalCredit and AvailableCredit; AccumPay and
            // LastDepositDate are filled only when a deposit was paid in, else 0 and EmptyDate().
            const Money total = *credit + *deposit;
            const bool paidIn = *deposit > Money();
            db.exec(QStringLiteral(
                        "INSERT INTO StackedBill (Customer, BillOpenedBy, DepositAmount, DiscPerc, "
                        "MaxCredit, TotalCredit, Consumption, AvailableCredit, Cost, AccumPay, Blocked, "
                        "LastDepositDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {name, UserName(state), QVariant::fromValue(*deposit), *discount,
                     QVariant::fromValue(*credit), QVariant::fromValue(total), QVariant::fromValue(Money()),
                     QVariant::fromValue(total), QVariant::fromValue(Money()),
                     QVariant::fromValue(paidIn ? *deposit : Money()), false,
                     paidIn ? QVariant(now) : QVariant(EmptyDate())});
            RecordEvent(db, state, clock,
                        EventText::VipNewAccount(name, AmountText(*deposit), AmountText(*credit),
                                                 QString::number(*discount)),
                        name);
            work.commit();
        }
    }
    if (duplicate)
        return Refuse(prompter, CustomerAccountText::DuplicateName());
    return BillingOutcome::Done;
}

BillingOutcome AddDeposit(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                          const QString& name, const QString& typed) {
    const auto deposit = typedAmount(typed);
    if (!deposit)
        return Refuse(prompter, BillingMessage::InvalidInput());
    if (deposit->isZero())
        return beep(prompter);
    // Checked before the question so a vanished account is reported without asking; the update's
    // row count of 0 then catches one closed while the question was open.
    if (!LoadCustomerAccount(db, name))
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    if (!AskYesNo(prompter, CustomerAccountText::AddDepositQuestion()))
        return BillingOutcome::Cancelled;
    bool gone = false;
    {
        UnitOfWork work(db);
        const QVariant d = QVariant::fromValue(*deposit);
        // The deposit is added to DepositAmount, TotalCredit, AvailableCredit and AccumPay alike,
        // and may lift a block through unblockWhenCovered.
        if (db.exec(QStringLiteral(
                        "UPDATE StackedBill SET DepositAmount = DepositAmount + ?, TotalCredit = "
                        "TotalCredit + ?, AvailableCredit = AvailableCredit + ?, AccumPay = AccumPay + ?, "
                        "LastDepositDate = ? WHERE Customer = ?"),
                    {d, d, d, d, clock.now(), name}) == 0) {
            gone = true;
        } else {
            unblockWhenCovered(db, name);
            RecordEvent(db, state, clock, EventText::VipDepositAdded(name, AmountText(*deposit)), name);
            work.commit();
        }
    }
    if (gone)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    return BillingOutcome::Done;
}

BillingOutcome EditCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                   const Clock& clock, const QString& name, const QString& discountTyped,
                                   const QString& creditTyped) {
    const auto before = LoadCustomerAccount(db, name);
    if (!before)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    // An empty discount or credit field keeps the stored value; the no-deposit check below uses
    // the account as read before the unit of work.
    const auto discount = discountTyped.trimmed().isEmpty() ? std::optional<int>(before->discountPercent)
                                                            : typedPercent(discountTyped);
    if (!discount || *discount > 100)
        return beep(prompter);
    const auto credit =
        creditTyped.trimmed().isEmpty() ? std::optional<Money>(before->creditLine) : typedAmount(creditTyped);
    if (!credit)
        return Refuse(prompter, BillingMessage::InvalidInput());
    if (before->deposit.isZero() && credit->isZero())
        return Refuse(prompter, CustomerAccountText::NoDepositNeedsCredit());

    bool gone = false;
    {
        UnitOfWork work(db);
        const auto now = LoadCustomerAccount(db, name);
        if (!now) {
            gone = true;
        } else {
            // The credit line moves by the difference, so a deposit or booking made meanwhile stays counted.
            const Money delta = *credit - now->creditLine;
            db.exec(QStringLiteral(
                        "UPDATE StackedBill SET DiscPerc = ?, MaxCredit = MaxCredit + ?, TotalCredit = "
                        "TotalCredit + ?, AvailableCredit = AvailableCredit + ? WHERE Customer = ?"),
                    {*discount, QVariant::fromValue(delta), QVariant::fromValue(delta),
                     QVariant::fromValue(delta), name});
            unblockWhenCovered(db, name);
            // Each kind of change is logged only when it changes something.
            if (*discount != now->discountPercent)
                RecordEvent(db, state, clock,
                            EventText::VipDiscountChanged(name, QString::number(now->discountPercent),
                                                          QString::number(*discount)),
                            name);
            if (!delta.isZero())
                RecordEvent(db, state, clock, EventText::VipCreditAdded(name, AmountText(delta)), name);
            work.commit();
        }
    }
    if (gone)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    return BillingOutcome::Done;
}

RefundView PrepareRefund(Database& db, const QString& name) {
    RefundView v;
    const auto a = LoadCustomerAccount(db, name);
    if (!a)
        return v;
    v.found = true;
    v.blocked = a->blocked;
    v.availableCredit = a->availableCredit;
    v.creditLine = a->creditLine;
    v.refundable = a->availableCredit - a->creditLine;
    v.offered = v.refundable > Money();
    v.pendingBill = !a->pendingBill.isEmpty();
    return v;
}

BillingOutcome RefundCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                     const Clock& clock, const QString& name,
                                     const std::function<bool()>& printReceipt) {
    const RefundView view = PrepareRefund(db, name);
    if (!view.found)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    if (view.blocked)
        return Refuse(prompter, CustomerAccountText::RefundBlocked());
    if (!view.offered)
        return Refuse(prompter, CustomerAccountText::NothingToRefund());
    if (!AskYesNo(prompter, CustomerAccountText::RefundQuestion()))
        return BillingOutcome::Cancelled;
    // The receipt callback runs after the question and cancels by returning false; an empty
    // callback skips printing. Only then does the unit of work re-read the account.
    if (printReceipt && !printReceipt())
        return BillingOutcome::Cancelled;

    enum class Stop { None, Gone, Changed } stop = Stop::None;
    {
        UnitOfWork work(db);
        const auto a = LoadCustomerAccount(db, name);
        if (!a) {
            stop = Stop::Gone;
        } else if (a->blocked || a->availableCredit - a->creditLine != view.refundable) {
            // The receipt the customer signed shows another amount than the account now holds.
            stop = Stop::Changed;
        } else {
            const QDateTime now = clock.now();
            // The pending bill is closed as paid in cash, with the refund note in front of its
            // remark.
            if (!a->pendingBill.isEmpty()) {
                const auto bill = ReadBill(db, a->pendingBill);
                const ClosingTotals t = closingTotals(db, state, a->pendingBill, a->discountPercent);
                const QString remark =
                    withNote(QStringLiteral("VIP refund ") + dayText(now, QStringLiteral("dd/mm/yyy")), bill);
                closePendingBill(db, state, clock, a->pendingBill, remark, a->discountPercent, t, false);
            }
            RecordEvent(db, state, clock, EventText::VipAccountRefund(AmountText(view.refundable), name),
                        name);
            // The account row is deleted, and every bill naming it keeps the first 32 characters
            // of its remark followed by " Closed " and the day.
            db.exec(QStringLiteral("DELETE FROM StackedBill WHERE Customer = ?"), {name});
            const QString closed = QStringLiteral(" Closed ") + dayText(now, QStringLiteral("dd/mm/yy"));
            for (const Row& r :
                 db.query(QStringLiteral("SELECT BillABillA, BillRemark FROM BillA WHERE StackerBill = ?"),
                          {name})) {
                db.exec(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"),
                        {LeftCharacters(r.text(QStringLiteral("BillRemark")), 32) + closed,
                         r.text(QStringLiteral("BillABillA"))});
            }
            work.commit();
        }
    }
    if (stop == Stop::Gone)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    if (stop == Stop::Changed)
        return ReportChanged(prompter);
    return BillingOutcome::Done;
}

Rows RefundReceiptRows(Database& db, const QString& name) {
    // Each Utility row paired with the account's StackedBill row; no rows when the account does
    // not exist.
    return db.query(QStringLiteral("SELECT * FROM StackedBill, Utility WHERE StackedBill.Customer = ?"),
                    {name});
}

CloseView PrepareClose(Database& db, const QString& name) {
    CloseView v;
    const auto a = LoadCustomerAccount(db, name);
    if (!a)
        return v;
    v.found = true;
    const Money balance = a->availableCredit - a->creditLine;
    // The statement follows the sign of available credit less credit line: negative is debt, zero
    // closes cleanly, positive is credit left over.
    v.statement = balance < Money()  ? CustomerAccountText::CloseWithDebt()
                  : balance.isZero() ? CustomerAccountText::CloseSafely()
                                     : CustomerAccountText::CloseWithCredit();
    v.pendingBill = !a->pendingBill.isEmpty();
    return v;
}

BillingOutcome CloseCustomerAccount(Database& db, const ProgramState& state, Prompter& prompter,
                                    const Clock& clock, const QString& name) {
    if (!LoadCustomerAccount(db, name))
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    if (!AskYesNo(prompter, CustomerAccountText::CloseQuestion()))
        return BillingOutcome::Cancelled;
    bool gone = false;
    {
        UnitOfWork work(db);
        // Unlike a refund, nothing here depends on an amount the customer signed, so the re-read
        // only checks that the account still exists.
        const auto a = LoadCustomerAccount(db, name);
        if (!a) {
            gone = true;
        } else {
            const QDateTime now = clock.now();
            const QString user = UserName(state);
            if (!a->pendingBill.isEmpty()) {
                const auto bill = ReadBill(db, a->pendingBill);
                const ClosingTotals t = closingTotals(db, state, a->pendingBill, a->discountPercent);
                const QString remark =
                    withNote(QStringLiteral("VIP closed ") + dayText(now, QStringLiteral("dd/mm/yyy")), bill);
                // The pending bill is voided rather than paid: zero pay amount, a VoidBill row
                // giving the reason, and an event.
                closePendingBill(db, state, clock, a->pendingBill, remark, a->discountPercent, t, true);
                db.exec(QStringLiteral(
                            "INSERT INTO VoidBill (VoidBillA, VoidUser, VoidDate, VoidReason) VALUES (?, "
                            "?, ?, ?)"),
                        {a->pendingBill, user, now,
                         QStringLiteral("VIP account for ") + name +
                             QStringLiteral(" closed. Pending bill ") + a->pendingBill +
                             QStringLiteral(" of ") + AmountText(t.net) + QStringLiteral(" voided")});
                RecordEvent(db, state, clock, EventText::VipPendingBillVoided(AmountText(t.net), user), name);
            }
            // The close is logged with the available credit left, then the account row is deleted;
            // its other bills keep their remarks.
            RecordEvent(db, state, clock,
                        EventText::VipAccountClosed(user, name, AmountText(a->availableCredit)), name);
            db.exec(QStringLiteral("DELETE FROM StackedBill WHERE Customer = ?"), {name});
            work.commit();
        }
    }
    if (gone)
        return Refuse(prompter, CustomerAccountText::AccountGone(name));
    return BillingOutcome::Done;
}

QStringList ParkAndBlockCustomerAccounts(Database& db, const ProgramState& state, const Clock& clock) {
    QStringList blocked;
    // In one unit of work, moves each pending, unvoided VIP bill that names an account to table
    // "SB" with FirstPrint cleared. Then blocks each unblocked account whose available credit is
    // below zero, logging each one. Returns only the names just blocked, in name order.
    UnitOfWork work(db);
    db.exec(
        QStringLiteral("UPDATE BillA SET %1 = ?, FirstPrint = ? WHERE PayMode = ? AND VIP = ? AND %2 = ? AND "
                       "StackerBill <> ''")
            .arg(tableColumn(), SqlName(QStringLiteral("Void"))),
        {QStringLiteral("SB"), false, PendingPayMode, true, false});
    for (const Row& r :
         db.query(QStringLiteral("SELECT Customer FROM StackedBill WHERE AvailableCredit < ? AND "
                                 "Blocked = ? ORDER BY Customer"),
                  {QVariant::fromValue(Money()), false})) {
        const QString name = r.text(QStringLiteral("Customer"));
        db.exec(QStringLiteral("UPDATE StackedBill SET Blocked = ? WHERE Customer = ?"), {true, name});
        RecordEvent(db, state, clock, EventText::VipAccountBlocked(name), name);
        blocked << name;
    }
    work.commit();
    return blocked;
}

} // namespace vantorel
