/*
 * Serves the incentive settings utility. It lists items with their incentive and its share of the
 * price, stores a typed incentive, sets all incentives to zero, and switches user identification
 * on. Items are read through itemFrom, which settles the price that a set-menu item is shown and
 * compared at. Each writing routine puts its updates and its event into one unit of work. After
 * the commit, each routine brings the program's IncentivesInUse copy in line, since that flag
 * depends on user IDs being on, touch mode being off and some item carrying an incentive.
 */
#include "billing/IncentiveSettings.h"

#include "access/Rights.h"
#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/MenuItems.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Rounding.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <optional>

namespace vantorel {

namespace {

IncentiveItem itemFrom(const Row& r) {
    IncentiveItem i;
    i.name = r.text(QStringLiteral("Desc1"));
    i.cost = r.money(QStringLiteral("Cost"));
    i.price = r.money(QStringLiteral("SellPrice"));
    const Money menuPrice = r.money(QStringLiteral("MenuPrice"));
    const Money addition = r.money(QStringLiteral("MenuAddToSellPrice"));
    // A set-menu item with a menu price or an addition is priced by its menu price when one is
    // set, else by its selling price plus the addition. For example, SellPrice 10.00 with addition
    // 2.00 and no menu price gives 12.00.
    if (IsSetMenuName(i.name) && (menuPrice > Money() || addition > Money()))
        i.price = menuPrice.isZero() ? i.price + addition : menuPrice;
    i.incentive = r.money(QStringLiteral("Incentive"));
    // The percentage is rounded to one decimal; for example, 1.50 on a price of 12.00 gives 12.5.
    // Without a positive price there is nothing to divide by.
    if (i.price > Money())
        i.percent =
            QString::number(RoundToDigits(i.incentive.toDouble() * 100.0 / i.price.toDouble(), 1), 'f', 1);
    else
        i.percent = QStringLiteral("n/a");
    return i;
}

std::optional<IncentiveItem> readItem(Database& db, const QString& name) {
    const auto row =
        db.queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ? AND Deleted = ?"), {name, false});
    if (!row)
        return std::nullopt;
    return itemFrom(*row);
}

// The same dish as a set menu and as a single item: the names differ only by the trailing "*".
QString twinName(const QString& name) {
    // For example, "Soup*" gives "Soup" and "Soup" gives "Soup*".
    return IsSetMenuName(name) ? name.chopped(1) : name + QLatin1Char('*');
}

void refreshIncentivesInUse(Database& db, ProgramState& state) {
    // Incentives count as in use only with user IDs on and touch mode off, and only while at least
    // one item carries an incentive.
    state.settings.incentivesInUse =
        state.settings.userIdMode && !state.settings.touchMode && AnyItemIncentive(db);
}

} // namespace

std::vector<IncentiveItem> LoadIncentiveItems(Database& db, const QString& search) {
    std::vector<IncentiveItem> out;
    // The search text is trimmed and wrapped in % for LIKE, so an empty search gives "%%" and
    // lists every item.
    const QString pattern = QLatin1Char('%') + search.trimmed() + QLatin1Char('%');
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM Items WHERE Deleted = ? AND Desc1 <> ? AND "
                                                "Desc1 LIKE ? ORDER BY Desc1"),
                                 {false, billingdetail::MiscellaneousItem, pattern}))
        out.push_back(itemFrom(r));
    return out;
}

bool SetItemIncentive(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                      const QString& item, const QString& typedAmount) {
    if (item.isEmpty()) {
        prompter.showMessage(IncentiveText::NoItem, IncentiveText::Caption, Prompter::Icon::Exclamation);
        return false;
    }
    // Thousands separators are dropped before parsing, so "1,250.00" reads as 1250.00. Unparsable
    // text and negative amounts are refused.
    const auto amount = Money::parse(QString(typedAmount).remove(QLatin1Char(',')).trimmed());
    if (!amount || *amount < Money()) {
        prompter.showMessage(IncentiveText::NotAnAmount, IncentiveText::Caption, Prompter::Icon::Exclamation);
        return false;
    }
    const Money incentive = ToCents(*amount);
    const auto chosen = readItem(db, item);
    // An item deleted or gone since the list was loaded ends the set here without a message.
    if (!chosen)
        return false;
    if (incentive > chosen->cost) {
        prompter.showMessage(IncentiveText::AboveCost, IncentiveText::Caption, Prompter::Icon::Exclamation);
        return false;
    }
    // The twin takes the same percentage of its own price, when the user wants it so.
    std::optional<Money> twinIncentive;
    const auto twin = readItem(db, twinName(chosen->name));
    // The twin is offered only when it exists undeleted and already carries an incentive, and only
    // when the chosen price is positive. That last check keeps the division below from dividing by
    // zero.
    if (twin && !twin->incentive.isZero() && chosen->price > Money()) {
        const QString question =
            IsSetMenuName(chosen->name) ? IncentiveText::AlsoForSingleItem : IncentiveText::AlsoForSetMenu;
        // Yes gives the twin the same share of its own price. For example, chosen price 10.00 with
        // incentive 1.00 and twin price 15.00 gives 1.50.
        if (prompter.ask(question, IncentiveText::SetMenuCaption, Prompter::Buttons::YesNo,
                         Prompter::Icon::Question) == Prompter::Answer::Yes)
            twinIncentive = MulDivToCents(twin->price, incentive.units(), chosen->price.units());
    }
    // Both item updates and the event commit together or not at all.
    UnitOfWork work(db);
    db.exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 = ?"),
            {QVariant::fromValue(incentive), chosen->name});
    if (twinIncentive)
        db.exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 = ?"),
                {QVariant::fromValue(*twinIncentive), twin->name});
    RecordEvent(db, state, clock,
                EventText::IncentiveSet(chosen->name, incentive.toPlainString(), twinIncentive.has_value()));
    work.commit();
    // The flag is recomputed after the commit, since a zero incentive may leave no item with one.
    refreshIncentivesInUse(db, state);
    return true;
}

void SetAllIncentivesToZero(Database& db, ProgramState& state, const Clock& clock) {
    UnitOfWork work(db);
    db.exec(QStringLiteral("UPDATE Items SET Incentive = ?"), {QVariant::fromValue(Money())});
    RecordEvent(db, state, clock, EventText::IncentivesAllZero());
    work.commit();
    // With every incentive at zero no item carries one, so the flag is cleared without a query.
    state.settings.incentivesInUse = false;
}

bool ActivateUserIdForIncentives(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
    // When user IDs are already on, this succeeds without checking rights or open bills.
    if (state.settings.userIdMode)
        return true;
    if (!AuthorizedAccess(db, state, prompter, QStringLiteral("TF36"),
                          QStringLiteral("toggle User-ID input."), RightsText::DeniedCaption))
        return false;
    // Bills opened without user IDs carry no incentive records that a later deletion could find.
    const bool openBills =
        db.scalar(QStringLiteral("SELECT count(*) FROM BillA WHERE PayMode = ? AND %1 <> ?")
                      .arg(SqlName(QStringLiteral("Table"))),
                  {QStringLiteral("Pend"), QStringLiteral("SB")})
            .toLongLong() > 0;
    // Pending bills count here unless their Table column is "SB".
    if (openBills) {
        prompter.showMessage(IncentiveText::OpenBillsRefusal, QString(), Prompter::Icon::Exclamation);
        return false;
    }
    UnitOfWork work(db);
    db.exec(QStringLiteral("UPDATE Utility SET UserID = ?"), {true});
    RecordEvent(db, state, clock, EventText::IncentiveUserIdActivated());
    work.commit();
    // The program's copy changes only after the commit; the in-use flag then follows it.
    state.settings.userIdMode = true;
    refreshIncentivesInUse(db, state);
    return true;
}

} // namespace vantorel
