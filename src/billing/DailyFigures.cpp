/*
 * Computes the business day's sales figures from the bill tables and checks the right to view
 * them. ComputeDailyFigures bounds every query by the business-day start and end around the
 * clock's now. It runs three queries: guest counts of non-void bills opened in the day, paid
 * totals per pay mode for bills settled in the day, and item sums of open bills whose lines were
 * ordered in the day, split between plain bills and customer-account bills. Both permission checks
 * share one lookup of the "TR15" right. On refusal they log an event in its own unit of work
 * before telling the user.
 */
#include "billing/DailyFigures.h"

#include "access/Rights.h"
#include "access/UserLookup.h"
#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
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

namespace vantorel {

using namespace billingdetail;

namespace {

// Tax and service charge on an amount at the current rates, each rounded to cents.
Money withTaxAndCharge(Money s, const SettingsCopies& rates) {
    // Sales and government tax are added into one rate before the percentage, so they round
    // together while the service charge rounds on its own; e.g. 100.00 at 7% + 3% tax and 5%
    // charge gives 100.00 + 10.00 + 5.00 = 115.00.
    return s + PercentOfToCents(s, rates.salesTaxRate + rates.govTaxRate) +
           PercentOfToCents(s, rates.serviceChargeRate);
}

} // namespace

DailyFigures ComputeDailyFigures(Database& db, const ProgramState& state, const Clock& clock) {
    const QDateTime now = clock.now();
    const QDateTime start = BusinessDayStartAt(now);
    const QDateTime end = BusinessDayEndAt(now);
    // The Void column's name goes through SqlName and is spliced into each query text; the filter
    // values themselves stay bound parameters.
    const QString voidColumn = SqlName(QStringLiteral("Void"));
    DailyFigures f;

    // Guests come from bills by their opening time (InDate); Sec5 is read as text, and a blank or
    // non-numeric value converts to 0, so it adds nothing rather than failing.
    for (const Row& r :
         db.query(QStringLiteral("SELECT Sec5 FROM BillA WHERE %1 = ? AND InDate >= ? AND InDate <= ?")
                      .arg(voidColumn),
                  {false, start, end}))
        f.pax += r.text(QStringLiteral("Sec5")).trimmed().toLongLong();

    // Paid bills count by BillDate, one summed row per pay mode, and only the Cash and Card modes
    // come back.
    for (const Row& r :
         db.query(QStringLiteral("SELECT PayMode, SUM(NetPayment) AS Paid FROM BillA WHERE %1 = ? AND "
                                 "BillDate >= ? AND BillDate <= ? AND PayMode IN ('Cash', 'Card') "
                                 "GROUP BY PayMode")
                      .arg(voidColumn),
                  {false, start, end})) {
        const Money paid = r.money(QStringLiteral("Paid"));
        // Cash is matched without regard to case; since the query admits only the two modes, every
        // other row here is card.
        if (r.text(QStringLiteral("PayMode")).compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0)
            f.cash += paid;
        else
            f.creditCard += paid;
    }
    f.paidInvoices = f.cash + f.creditCard;
    // Start-up cash comes from the utility row's cashForward, and the drawer total adds only cash,
    // never card.
    f.startupCash = ReadUtility(db).cashForward;
    f.totalCash = f.startupCash + f.cash;

    const SettingsCopies& rates = state.settings;
    Money open;
    // One row per open bill with the sum of its lines ordered in the day; the LEFT JOIN keeps
    // bills with no matching account, and MAX collapses the account's discount to a single value
    // per group.
    for (const Row& r :
         db.query(QStringLiteral("SELECT a.VIP, a.StackerBill, SUM(b.ItemsPayment) AS Items, "
                                 "MAX(s.DiscPerc) AS Disc FROM BillA a JOIN BillB b ON "
                                 "b.BillBBillA = a.BillABillA LEFT JOIN StackedBill s ON "
                                 "s.Customer = a.StackerBill WHERE a.PayMode = ? AND a.%1 = ? AND "
                                 "b.OrderDate >= ? AND b.OrderDate <= ? GROUP BY a.BillABillA, "
                                 "a.VIP, a.StackerBill")
                      .arg(voidColumn),
                  {PendingPayMode, false, start, end})) {
        const Money s = r.money(QStringLiteral("Items"));
        // Plain open bills are pooled and taxed once, so rounding applies to their total, while
        // each customer bill gets its own discount, tax and charge.
        if (!r.boolean(QStringLiteral("VIP"))) {
            open += s;
            continue;
        }
        // The account discount is rounded to a whole percent; e.g. Items 200.00 at 15% become
        // mulDiv(85, 100) = 170.00 before tax and charge.
        const int discount = qRound(r.number(QStringLiteral("Disc")));
        f.vipConsumption += withTaxAndCharge(s.mulDiv(100 - discount, 100), rates);
    }
    f.openInvoices = withTaxAndCharge(open, rates);
    f.total = f.paidInvoices + f.openInvoices;
    f.grandTotal = f.total + f.vipConsumption;
    return f;
}

namespace {

// True only when the code names a user and that user's number has at least one "TR15" right row.
bool holdsSalesRight(Database& db, const QString& code) {
    const auto user = FindUserById(db, code);
    return user && CountRightRows(db, user->number, QStringLiteral("TR15")) > 0;
}

} // namespace

bool MayViewTodaysSales(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                        const QString& typedCode) {
    // Trimmed, then cut to four characters, so "ab12xyz" is checked as "ab12".
    const QString code = typedCode.trimmed().left(4);
    if (code.isEmpty())
        return false;
    if (holdsSalesRight(db, code))
        return true;
    {
        // The refusal is recorded and committed before the message box appears.
        UnitOfWork work(db);
        RecordEvent(db, state, clock,
                    QStringLiteral("Billing - Attempt by ") + code +
                        QStringLiteral(" to open Today's Sales by ") + UserName(state));
        work.commit();
    }
    prompter.showMessage(
        QStringLiteral("          You have insufficient authorization to view Today's Sales            "),
        QStringLiteral("   Authorization"), Prompter::Icon::Exclamation);
    return false;
}

bool MayOpenDailySales(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                       const QString& typedId, const QString& bill) {
    // The whole trimmed entry goes into the event text, while only its first four characters are
    // checked.
    const QString entered = typedId.trimmed();
    if (entered.isEmpty())
        return false;
    if (holdsSalesRight(db, entered.left(4)))
        return true;
    {
        UnitOfWork work(db);
        RecordEvent(db, state, clock,
                    EventText::DailySalesRefused(entered, UserName(state), state.currentUserId), bill);
        work.commit();
    }
    prompter.beep(0);
    prompter.showMessage(QStringLiteral("You have insufficient authorization to access Today's Sales."),
                         QStringLiteral("Authorization"), Prompter::Icon::Exclamation);
    return false;
}

} // namespace vantorel
