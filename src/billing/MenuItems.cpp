/*
 * Reads the undeleted items once into a list of MenuEntry values, which the billing screens then
 * filter in memory by mode, speed code, name and group without going back to the database. Only
 * ChooseItem and HasMiscellaneousLine query again, so a chosen item's price comes from its row as
 * it is at booking time. ReadMiscellaneous turns the four texts of the Miscellaneous dialog into a
 * priced entry with a composed comment, and reports bad input through the Prompter.
 */
#include "billing/MenuItems.h"

#include "billing/BillAmounts.h"
#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "billing/Quantities.h"
#include "data/AmountText.h"
#include "data/Database.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"

#include <algorithm>

namespace vantorel {

namespace {

// The mode works both ways: in set-menu mode only set-menu entries pass, otherwise only the
// others, so no entry appears in both lists.
bool keptInMode(const MenuEntry& e, bool setMenuMode) {
    return e.setMenu == setMenuMode;
}

// Slashes are dropped before trimming, so " 12/3 " is searched as "123".
QString searchText(const QString& typed) {
    QString text = typed;
    text.remove(QLatin1Char('/'));
    return text.trimmed();
}

// Accepts zero but refuses negative amounts and anything IsNumberText rejects; it shows nothing
// itself, so the caller decides what message to give.
std::optional<Money> readAmount(const QString& typed) {
    const QString text = typed.trimmed();
    if (!IsNumberText(text))
        return std::nullopt;
    const auto value = Money::parse(text);
    if (!value || *value < Money())
        return std::nullopt;
    return value;
}

// Adds a non-empty value unless it is already present in any case, so of "Bar" then "BAR" only
// "Bar" stays; the list is not kept in order here, because the callers sort it after their loops.
void addSorted(QStringList& list, const QString& value) {
    if (!value.isEmpty() && !list.contains(value, Qt::CaseInsensitive))
        list << value;
}

} // namespace

std::vector<MenuEntry> LoadMenu(Database& db) {
    std::vector<MenuEntry> menu;
    // The item column name goes through SqlName rather than being written bare, and the same name
    // fills both %1 places.
    const QString item = SqlName(QStringLiteral("Item"));
    for (const Row& r :
         db.query(QStringLiteral("SELECT %1, Desc1, MainGroup, SCName FROM Items WHERE Deleted = ? "
                                 "ORDER BY %1 DESC")
                      .arg(item),
                  {false})) {
        MenuEntry e;
        e.code = r.text(QStringLiteral("Item"));
        e.name = r.text(QStringLiteral("Desc1"));
        e.mainGroup = r.text(QStringLiteral("MainGroup"));
        e.menuGroup = r.text(QStringLiteral("SCName"));
        // setMenu is fixed at load time from the name, so the mode filters never look at the name
        // again.
        e.setMenu = IsSetMenuName(e.name);
        menu.push_back(e);
    }
    return menu;
}

bool IsSetMenuName(const QString& name) {
    return name.trimmed().endsWith(QLatin1Char('*'));
}

// Matches only the start of the speed code, ignoring case: typed "1/2" becomes "12" and finds
// "120" and "12A" but not "312".
std::vector<MenuEntry> FindBySpeedCode(const std::vector<MenuEntry>& menu, const QString& typed,
                                       bool setMenuMode) {
    const QString text = searchText(typed);
    std::vector<MenuEntry> found;
    for (const MenuEntry& e : menu) {
        if (keptInMode(e, setMenuMode) && e.code.startsWith(text, Qt::CaseInsensitive))
            found.push_back(e);
    }
    return found;
}

// Matches the typed text anywhere in the name, ignoring case; an empty text keeps every entry of
// the mode.
std::vector<MenuEntry> FindByName(const std::vector<MenuEntry>& menu, const QString& typed,
                                  bool setMenuMode) {
    const QString text = searchText(typed);
    std::vector<MenuEntry> found;
    for (const MenuEntry& e : menu) {
        if (keptInMode(e, setMenuMode) && e.name.contains(text, Qt::CaseInsensitive))
            found.push_back(e);
    }
    return found;
}

std::vector<MenuEntry> MenuForMode(const std::vector<MenuEntry>& menu, bool setMenuMode) {
    // An empty prefix makes startsWith true for every code, so this is every entry of the mode, in
    // the loaded order.
    return FindBySpeedCode(menu, QString(), setMenuMode);
}

QStringList MainGroups(const std::vector<MenuEntry>& menu, bool setMenuMode) {
    QStringList groups;
    for (const MenuEntry& e : menu) {
        if (keptInMode(e, setMenuMode))
            addSorted(groups, e.mainGroup);
    }
    // Sorting after collection, ignoring case, gives an alphabetical list whatever order the menu
    // was loaded in.
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

QStringList MenuGroups(const std::vector<MenuEntry>& menu, const QString& mainGroup, bool setMenuMode) {
    QStringList groups;
    for (const MenuEntry& e : menu) {
        // The main group is compared ignoring case, so "drinks" finds the menu groups of "Drinks".
        if (keptInMode(e, setMenuMode) && e.mainGroup.compare(mainGroup, Qt::CaseInsensitive) == 0)
            addSorted(groups, e.menuGroup);
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

std::vector<MenuEntry> ItemsOfMenuGroup(const std::vector<MenuEntry>& menu, const QString& menuGroup,
                                        bool setMenuMode) {
    std::vector<MenuEntry> found;
    for (const MenuEntry& e : menu) {
        if (keptInMode(e, setMenuMode) && e.menuGroup.compare(menuGroup, Qt::CaseInsensitive) == 0)
            found.push_back(e);
    }
    return found;
}

std::optional<ChosenItem> ChooseItem(Database& db, const QString& name, bool entertainmentAccount) {
    // The name must equal Desc1 under the database's own comparison, and an item deleted since the
    // menu was loaded yields nothing.
    const auto row =
        db.queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ? AND Deleted = ?"), {name, false});
    if (!row)
        return std::nullopt;
    ChosenItem item;
    item.name = row->text(QStringLiteral("Desc1"));
    item.price = row->money(QStringLiteral("SellPrice"));
    const Money menuPrice = row->money(QStringLiteral("MenuPrice"));
    const Money addition = row->money(QStringLiteral("MenuAddToSellPrice"));
    // Only a set-menu item with a positive set-menu price or addition is repriced: with SellPrice
    // 10, MenuPrice 0 and addition 2 the price is 12; with MenuPrice 15 it is 15 whatever the
    // addition.
    if (IsSetMenuName(item.name) && (menuPrice > Money() || addition > Money()))
        item.price = menuPrice.isZero() ? item.price + addition : menuPrice;
    item.miscellaneous = billingdetail::IsMiscellaneous(item.name);
    // A miscellaneous item is never market-priced, since its price comes from its own dialog.
    item.marketPrice = row->boolean(QStringLiteral("MarketPrice")) && !item.miscellaneous;
    // For non-miscellaneous items the entertainment account replaces every price worked out above
    // with ToCents of the cost, and clears market pricing so no price is asked.
    if (entertainmentAccount && !item.miscellaneous) {
        item.price = ToCents(row->money(QStringLiteral("Cost")));
        item.atCost = true;
        item.marketPrice = false;
    }
    return item;
}

// Counts the bill's lines whose item column equals the miscellaneous item code; any count above
// zero gives true.
bool HasMiscellaneousLine(Database& db, const QString& bill) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM BillB WHERE BillBBillA = ? AND %1 = ?")
                         .arg(SqlName(QStringLiteral("Item"))),
                     {bill, billingdetail::MiscellaneousItem})
               .toLongLong() > 0;
}

std::optional<MiscellaneousEntry> ReadMiscellaneous(Prompter& prompter, const QString& price,
                                                    const QString& cost, const QString& quantity,
                                                    const QString& remark) {
    // A blank field returns nothing silently so the dialog can stay open; only filled but invalid
    // fields bring a message.
    if (price.trimmed().isEmpty() || cost.trimmed().isEmpty() || quantity.trimmed().isEmpty() ||
        remark.trimmed().isEmpty())
        return std::nullopt;
    const auto p = readAmount(price);
    const auto c = readAmount(cost);
    // ParseQuantity turns "0" into 1, so a zero quantity is booked as one.
    const auto q = ParseQuantity(quantity);
    if (!p || !c || !q) {
        const auto m = BillingMessage::InvalidInput();
        prompter.showMessage(m.text, m.caption, Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    const QString text = remark.trimmed();
    // The remark is measured after trimming, so padding it with spaces does not reach 15
    // characters.
    if (text.size() < 15) {
        prompter.showMessage(QStringLiteral("More detail please....      "), QStringLiteral("  Remarks"),
                             Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    MiscellaneousEntry entry;
    // Price and cost go through ToCents before being stored and before being formatted, so the
    // comment shows the same amounts as the entry.
    entry.price = ToCents(*p);
    entry.cost = ToCents(*c);
    entry.quantity = *q;
    entry.comment = QStringLiteral("P") + AmountText(entry.price) + QStringLiteral("/C") +
                    AmountText(entry.cost) + QStringLiteral("/Q") + QString::number(entry.quantity) +
                    QStringLiteral(" - ") + text;
    return entry;
}

} // namespace vantorel
