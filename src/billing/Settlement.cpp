/*
 * Carries a bill from the payment screen to its settlement. OpenPayment reads the open bill and
 * the card companies for the screen; ReadCashPaid, CheckCashPaid and the card helpers check what
 * the user typed. SettleBill then re-reads the bill inside one UnitOfWork and writes the payment
 * only if the bill still matches what was shown; otherwise it commits nothing and reports why. The
 * remaining functions serve the startup cash check, the final receipt choice and the user's
 * pending bar slips.
 */
#include "billing/Settlement.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/Bills.h"
#include "data/AmountText.h"
#include "data/BusinessDay.h"
#include "data/CardNumber.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

using Stop = SettlementResult::Stop;

const QString CashMode = QStringLiteral("Cash");
const QString CardMode = QStringLiteral("Card");

void show(Prompter& prompter, const QString& text, const QString& caption) {
    prompter.showMessage(text, caption, Prompter::Icon::Exclamation);
}

// Companies with a blank description are skipped; codes are trimmed and upper-cased so
// CompanyForLetter can compare them exactly, and the list is ordered by description.
std::vector<CardCompanyChoice> companiesInUse(Database& db) {
    std::vector<CardCompanyChoice> list;
    for (const Row& r :
         db.query(QStringLiteral("SELECT %1, Desc1 FROM CreditCard WHERE Used = ? ORDER BY Desc1")
                      .arg(SqlName(QStringLiteral("Code"))),
                  {true})) {
        const QString description = r.text(QStringLiteral("Desc1")).trimmed();
        if (!description.isEmpty())
            list.push_back({r.text(QStringLiteral("Code")).trimmed().toUpper(), description});
    }
    return list;
}

// Only spaces are removed; any other character stays in the text that is masked and stored.
QString digitsOf(const QString& typed) {
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    return digits;
}

// BillClosed and BillChanged keep their own outcomes; every other stop becomes Refused.
SettlementResult stopped(Stop stop) {
    SettlementResult r;
    r.outcome = stop == Stop::BillClosed    ? BillingOutcome::BillClosed
                : stop == Stop::BillChanged ? BillingOutcome::BillChanged
                                            : BillingOutcome::Refused;
    r.stop = stop;
    return r;
}

void settleCustomerAccount(Database& db, const ProgramState& state, const Clock& clock,
                           const QString& account, Money paid, bool keepCost) {
    // Settling resets the account: consumption to zero, both credit fields to the limit plus the
    // deposit, the payment added to AccumPay, the block lifted and the last pay date set to now.
    const QString reset =
        QStringLiteral("UPDATE StackedBill SET Consumption = ?, TotalCredit = MaxCredit + DepositAmount, "
                       "AvailableCredit = MaxCredit + DepositAmount, AccumPay = AccumPay + ?, Blocked = ?, "
                       "LastPayDate = ?");
    // The values must follow the placeholders in order; with keepCost the Cost column is left out
    // of both the SQL and the list.
    if (keepCost)
        db.exec(reset + QStringLiteral(" WHERE Customer = ?"),
                {QVariant::fromValue(Money()), QVariant::fromValue(paid), false, clock.now(), account});
    else
        db.exec(reset + QStringLiteral(", Cost = ? WHERE Customer = ?"),
                {QVariant::fromValue(Money()), QVariant::fromValue(paid), false, clock.now(),
                 QVariant::fromValue(Money()), account});
    RecordEvent(db, state, clock, EventText::VipAccountSettled(account, AmountText(paid)), account);
}

} // namespace

PaymentView OpenPayment(Database& db, const ProgramState& state, Prompter& prompter, const QString& bill) {
    PaymentView view;
    view.billNumber = bill;
    const auto header = ReadOpenBill(db, bill);
    // A bill that is gone is reported here through ReportClosed; a bill no longer in its first
    // print is returned as changed without a message.
    if (!header) {
        view.outcome = ReportClosed(prompter);
        return view;
    }
    if (!header->firstPrint) {
        view.outcome = BillingOutcome::BillChanged;
        return view;
    }
    view.tableLabel = header->table;
    view.amountDue = header->netPayment;
    view.numberRequired = state.settings.cardNumberRequired;
    // Card companies are offered only when card charges are on, and cards count as accepted only
    // when at least one company is in use.
    if (state.settings.cardChargeOn)
        view.companies = companiesInUse(db);
    view.cardsAccepted = !view.companies.empty();
    view.outcome = BillingOutcome::Done;
    return view;
}

QString CompanyForLetter(const std::vector<CardCompanyChoice>& companies, QChar letter) {
    QString code;
    // Only A, D, M and V, in either case, map to a company, and only to one in use: 'v' gives the
    // VISA description when VISA is listed, otherwise an empty text.
    switch (letter.toUpper().unicode()) {
    case 'A':
        code = QStringLiteral("AMEX");
        break;
    case 'D':
        code = QStringLiteral("DINERS");
        break;
    case 'M':
        code = QStringLiteral("MASTERS");
        break;
    case 'V':
        code = QStringLiteral("VISA");
        break;
    default:
        return QString();
    }
    for (const CardCompanyChoice& c : companies) {
        if (c.code == code)
            return c.description;
    }
    return QString();
}

CashEntry ReadCashPaid(const QString& typed, Money amountDue) {
    CashEntry entry;
    const QString text = StripAmount(typed.trimmed());
    if (text.isEmpty()) {
        entry.problem = CashEntry::Problem::Empty;
        return entry;
    }
    // The text must pass IsNumberText before Money::parse is tried; a failure at either step is
    // NotANumber.
    const auto cash = IsNumberText(text) ? Money::parse(text.trimmed()) : std::nullopt;
    if (!cash) {
        entry.problem = CashEntry::Problem::NotANumber;
        return entry;
    }
    entry.cash = *cash;
    // Cash and change are filled even when the cash is short: 50.00 against 45.50 gives change
    // 4.50, while 40.00 gives -5.50 and BelowAmountDue.
    entry.change = *cash - amountDue;
    if (entry.change < Money())
        entry.problem = CashEntry::Problem::BelowAmountDue;
    return entry;
}

CashEntry CheckCashPaid(Prompter& prompter, const QString& typed, Money amountDue) {
    const CashEntry entry = ReadCashPaid(typed, amountDue);
    // An empty entry gets no message, so the screen just waits; only the other two problems are
    // shown.
    switch (entry.problem) {
    case CashEntry::Problem::NotANumber:
        show(prompter, QStringLiteral("Invalid numeric input. Please try again!   "),
             QStringLiteral("  Invalid Input"));
        break;
    case CashEntry::Problem::BelowAmountDue:
        show(prompter,
             QStringLiteral("The invoice value is higher than the cash input    \n\nPlease re-check!"),
             QStringLiteral("  Incorrect input"));
        break;
    case CashEntry::Problem::None:
    case CashEntry::Problem::Empty:
        break;
    }
    return entry;
}

QString MaskCardNumber(const QString& typed) {
    const QString digits = digitsOf(typed);
    const qsizetype n = digits.size();
    if (n <= 4)
        return digits;
    // Six and four leave at least three digits masked only from 13 digits on, the shortest card numbers.
    const qsizetype head = n >= 13 ? 6 : 0;
    // A 16-digit number keeps six and four digits, so "4111111111111111" becomes
    // "411111xxxxxx1111"; a 12-digit one keeps only its last four behind eight x's.
    return digits.left(head) + QString(n - head - 4, QLatin1Char('x')) + digits.right(4);
}

QString CardNumberDummy(const QString& typed) {
    // Always three masked groups whatever the number's length, followed by at most its last four
    // characters.
    return QStringLiteral("xxxx xxxx xxxx ") + digitsOf(typed).right(4);
}

SettlementResult SettleBill(Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock,
                            const SettlementRequest& request) {
    const bool cashTyped = !request.cash.trimmed().isEmpty();
    const bool card = !request.cardCompany.trimmed().isEmpty();
    // Nothing typed is refused without a message; both typed is refused with one.
    if (!cashTyped && !card)
        return stopped(Stop::NothingEntered);
    if (cashTyped && card) {
        show(prompter, QStringLiteral("It's  either CASH or CREDIT CARD. Not both!    "),
             QStringLiteral("  Invalid Input"));
        return stopped(Stop::CashAndCard);
    }

    SettlementResult result;
    result.card = card;
    result.amountDue = request.amountDue;
    QString creditNo;
    // CreditNo stays empty and CreditNoDummy stays "XP" unless a card number is required and
    // accepted below.
    QString creditNoDummy = QStringLiteral("XP");
    if (cashTyped) {
        const CashEntry entry = CheckCashPaid(prompter, request.cash, request.amountDue);
        // A bad number is returned as InvalidCash; any other problem, including an amount that
        // strips to empty, is returned as CashBelowAmountDue. CheckCashPaid has already shown any
        // message.
        if (entry.problem == CashEntry::Problem::NotANumber)
            return stopped(Stop::InvalidCash);
        if (entry.problem != CashEntry::Problem::None)
            return stopped(Stop::CashBelowAmountDue);
        result.cashPaid = entry.cash;
        result.change = entry.change;
    } else {
        bool known = false;
        // The typed company must equal a used company's description, ignoring case; the stored
        // name is the description as the table spells it.
        for (const CardCompanyChoice& c : companiesInUse(db)) {
            if (c.description.compare(request.cardCompany.trimmed(), Qt::CaseInsensitive) == 0) {
                known = true;
                result.cardCompany = c.description;
            }
        }
        // Even a known company is refused while card charges are off.
        if (!known || !state.settings.cardChargeOn) {
            show(prompter, QStringLiteral("Please select a credit card Company   "),
                 QStringLiteral("Credit Card"));
            return stopped(Stop::NoCompany);
        }
        if (state.settings.cardNumberRequired) {
            // The number check is skipped when the request marks the number as already rechecked.
            if (!request.cardNumberRechecked && !CheckCardNumber(request.cardNumber)) {
                show(prompter,
                     QStringLiteral("The credit card Number does not match the credit card Company.   \n\n"
                                    "Please re-enter the number..."),
                     QStringLiteral("  Card Number Mismatch"));
                return stopped(Stop::CardNumberMismatch);
            }
            creditNo = MaskCardNumber(request.cardNumber);
            creditNoDummy = CardNumberDummy(request.cardNumber);
        }
    }

    Stop stop = Stop::None;
    {
        UnitOfWork work(db);
        // The bill is read again inside the unit of work, so the comparison and the writes below
        // see the same state.
        const auto bill = ReadOpenBill(db, request.billNumber);
        if (!bill) {
            stop = Stop::BillClosed;
        } else if ((!bill->firstPrint && !request.directPaymentLines) ||
                   bill->netPayment != request.amountDue ||
                   (request.directPaymentLines &&
                    !SameLineSums(SumLines(ReadLines(db, bill->number)), *request.directPaymentLines))) {
            // The bill counts as changed when it is no longer in its first print (unless direct
            // payment lines came with the request), when its net payment differs from the amount
            // shown, or when those lines' sums no longer match the stored lines.
            stop = Stop::BillChanged;
        } else {
            const QString user = UserName(state);
            if (card) {
                // A card payment is recorded at the bill's net payment with the masked number; a
                // cash payment stores the cash handed over and the change instead.
                db.exec(
                    QStringLiteral("UPDATE BillA SET BillSettledBy = ?, PayMode = ?, PayAmount = ?, "
                                   "CreditCard = ?, CreditNo = ?, CreditNoDummy = ? WHERE BillABillA = ?"),
                    {user, CardMode, QVariant::fromValue(bill->netPayment), result.cardCompany, creditNo,
                     creditNoDummy, bill->number});
            } else {
                db.exec(
                    QStringLiteral("UPDATE BillA SET BillSettledBy = ?, PayMode = ?, PayAmount = ?, %1 = ? "
                                   "WHERE BillABillA = ?")
                        .arg(SqlName(QStringLiteral("Change"))),
                    {user, CashMode, QVariant::fromValue(result.cashPaid), QVariant::fromValue(result.change),
                     bill->number});
            }
            if (bill->serviceChargeCancelled)
                RecordEvent(db, state, clock, EventText::ServiceChargeCancelled(), bill->number);
            // The billed item total is read back from the row just updated, inside the same unit
            // of work.
            const Money billed =
                db.queryOne(QStringLiteral("SELECT ItemsPaymentB FROM BillA WHERE BillABillA = ?"),
                            {bill->number})
                    ->money(QStringLiteral("ItemsPaymentB"));
            // An event is logged only when the bill's maximum exceeds the billed items, with both
            // amounts and their difference.
            if (bill->billMax > billed)
                RecordEvent(db, state, clock,
                            EventText::MaxItemValue(AmountText(bill->billMax), AmountText(billed),
                                                    AmountText(billed - bill->billMax)),
                            bill->number);
            // A customer bill also settles the customer's account with the bill's net payment.
            if (bill->isCustomerBill()) {
                settleCustomerAccount(db, state, clock, bill->account, bill->netPayment,
                                      request.keepAccountCost);
                result.customerAccount = bill->account;
            }
            // The open bill list is cleaned and the work committed only on this path; a closed or
            // changed bill leaves the unit of work without a commit.
            CleanOpenBillList(db);
            work.commit();
        }
    }
    // A closed or changed bill is reported only after the unit of work's scope has ended.
    if (stop == Stop::BillClosed) {
        ReportClosed(prompter);
        return stopped(stop);
    }
    if (stop == Stop::BillChanged) {
        ReportChanged(prompter);
        return stopped(stop);
    }
    result.outcome = BillingOutcome::Done;
    return result;
}

void DeclineFinalReceipt(Database& db, const QString& bill) {
    UnitOfWork work(db);
    // Clearing PrintBill records that no final receipt is wanted for the bill, in its own unit of
    // work.
    db.exec(QStringLiteral("UPDATE BillA SET PrintBill = ? WHERE BillABillA = ?"), {false, bill});
    work.commit();
}

bool BillsOfBusinessDayExist(Database& db, const Clock& clock) {
    const QDateTime now = clock.now();
    // Both bounds are inclusive and frame the business day that holds the clock's current time.
    return db.scalar(QStringLiteral("SELECT count(*) FROM BillA WHERE InDate >= ? AND InDate <= ?"),
                     {BusinessDayStartAt(now), BusinessDayEndAt(now)})
               .toLongLong() > 0;
}

Money StartupCashToCheck(Database& db) {
    // The amount to check is the settings row's cash carried forward.
    return ReadUtility(db).cashForward;
}

void RecordStartupCashAnswer(Database& db, const ProgramState& state, const Clock& clock, Money amount,
                             bool accepted) {
    const QString user = UserName(state);
    const QString text = FormatAmount(amount);
    // Accepted and refused answers are logged with different texts, each naming the user and the
    // formatted amount.
    RecordEvent(db, state, clock,
                accepted ? EventText::StartupCashAccepted(user, text)
                         : EventText::StartupCashNotAccepted(user, text));
}

void CleanBarslip(Database& db, const ProgramState& state, const QStringList& keepTables) {
    // Only the current user's slips are deleted; tables to keep are excluded with one placeholder
    // each, so ["5", "7"] adds " AND TableNum NOT IN (?, ?)", and an empty list deletes all of the
    // user's slips.
    QString sql = QStringLiteral("DELETE FROM BarSlip WHERE Waiter = ?");
    QVariantList params{UserName(state)};
    if (!keepTables.isEmpty()) {
        QStringList marks;
        for (const QString& table : keepTables) {
            marks << QStringLiteral("?");
            params << table;
        }
        sql += QStringLiteral(" AND TableNum NOT IN (%1)").arg(marks.join(QStringLiteral(", ")));
    }
    UnitOfWork work(db);
    db.exec(sql, params);
    work.commit();
}

bool UserOrderSlipPending(Database& db, const ProgramState& state, const QString& table) {
    // An empty table asks whether the user has a slip pending at any table.
    if (table.isEmpty())
        return db.scalar(QStringLiteral("SELECT count(*) FROM BarSlip WHERE Waiter = ?"), {UserName(state)})
                   .toLongLong() > 0;
    return db.scalar(QStringLiteral("SELECT count(*) FROM BarSlip WHERE Waiter = ? AND TableNum = ?"),
                     {UserName(state), table})
               .toLongLong() > 0;
}

} // namespace vantorel
