/*
 * Prepares what the touch order entry shows and accepts, with no database access. Menu entries are
 * reduced to sorted lists of distinct main groups, groups and items, which the page helpers cut
 * into screens. The two pad classes hold what is typed for quantity and discount. The
 * miscellaneous checks turn typed price, cost and quantity into values or refusals, and MiscMargin
 * turns price and cost into the margin text.
 */
#include "billing/TouchOrderEntry.h"

#include "billing/BillAmounts.h"
#include "billing/Quantities.h"

#include <algorithm>

namespace vantorel {

namespace {

void addOnce(QStringList& list, const QString& name) {
    // Blank names are skipped, and a name differing only in case from one already listed is
    // dropped, so the first spelling seen is kept.
    if (name.trimmed().isEmpty())
        return;
    for (const QString& n : std::as_const(list)) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return;
    }
    list << name;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A positive amount with at most two decimals, or nothing.
std::optional<Money> amountOf(const QString& typed) {
    const auto m = Money::parse(typed.trimmed());
    // Text that does not parse, a negative amount, or more than two decimals (rounding to cents
    // changes it) gives nothing; zero passes.
    if (!m || *m < Money() || ToCents(*m) != *m)
        return std::nullopt;
    return m;
}

// The pad's refusals common to price and cost; nothing when the text is acceptable so far.
std::optional<TouchMiscCheck> leadingZeroOrZero(const QString& typed, const QString& zeroTitle) {
    const QString t = typed.trimmed();
    // "05" is refused while "0.5" passes. "0.00" parses to zero and is refused with the zero
    // title, such as "Price > 0".
    if (t.size() >= 2 && t.startsWith(QLatin1Char('0')) && t[1] != QLatin1Char('.'))
        return TouchMiscCheck{std::nullopt, QString(), true};
    const auto m = amountOf(t);
    if (!m)
        return TouchMiscCheck{std::nullopt, QString(), true};
    if (m->isZero())
        return TouchMiscCheck{std::nullopt, zeroTitle, true};
    return std::nullopt;
}

} // namespace

QString TouchCaption(const QString& name) {
    QString caption = name;
    bool wordStart = true;
    for (QChar& c : caption) {
        // Only a-z right after a space, or at the very start, is upper-cased. "mixed-grill plate"
        // becomes "Mixed-grill Plate".
        if (wordStart && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
        wordStart = c == QLatin1Char(' ');
    }
    return caption;
}

QStringList TouchMainGroups(const std::vector<MenuEntry>& menu) {
    QStringList groups;
    for (const MenuEntry& e : menu)
        addOnce(groups, e.mainGroup);
    // The list is sorted without regard to case, not kept in menu order.
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

QStringList TouchGroupsOf(const std::vector<MenuEntry>& menu, const QString& mainGroup) {
    QStringList groups;
    for (const MenuEntry& e : menu) {
        if (same(e.mainGroup, mainGroup))
            addOnce(groups, e.menuGroup);
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

TouchItemList TouchItemsOf(const std::vector<MenuEntry>& menu, const QString& mainGroup, const QString& group,
                           bool setMenuMode) {
    TouchItemList list;
    QStringList ordinary, setMenu;
    for (const MenuEntry& e : menu) {
        if (!same(e.mainGroup, mainGroup) || !same(e.menuGroup, group))
            continue;
        if (IsSetMenuName(e.name)) {
            list.setMenuSeen = true;
            setMenu << e.name;
        } else {
            ordinary << e.name;
        }
    }
    // In set-menu mode with no set-menu items, the ordinary items are shown instead and
    // backToOrdinary is set.
    if (setMenuMode && setMenu.isEmpty())
        list.backToOrdinary = true;
    list.names = setMenuMode && !setMenu.isEmpty() ? setMenu : ordinary;
    list.names.sort(Qt::CaseInsensitive);
    return list;
}

int TouchPageForward(int start, int count) {
    // With 25 names, starts go 0, 10, 20 and then stay at 20.
    return start < count - TouchPageStep ? start + TouchPageStep : start;
}

int TouchPageBack(int start) {
    return start >= TouchPageStep ? start - TouchPageStep : start;
}

QStringList TouchPage(const QStringList& all, int start, int rows) {
    // mid stops at the list's end, so the last page can be short.
    return all.mid(start, rows);
}

bool TouchQuantity::press(QChar digit) {
    if (!digit.isDigit() || m_typed.size() >= 3)
        return false;
    // A leading zero is accepted without a beep but not stored.
    if (m_typed.isEmpty() && digit == QLatin1Char('0'))
        return true; // the display stays at 1
    m_typed += digit;
    return true;
}

void TouchDiscount::press(QChar digit) {
    if (!digit.isDigit())
        return;
    // Typing 1, 2, 3 gives 1, then 12, then 123 capped to 100, and further digits keep it at 100.
    const int next = m_value >= 100 ? 100 : m_value * 10 + digit.digitValue();
    m_value = std::min(next, 100);
}

TouchMiscCheck CheckMiscPrice(const QString& typed, std::optional<Money> cost) {
    if (const auto refused = leadingZeroOrZero(typed, QStringLiteral("Price > 0")))
        return *refused;
    // leadingZeroOrZero only lets through text that amountOf parsed, so this value is present.
    const Money price = *amountOf(typed);
    if (cost && *cost >= price)
        return TouchMiscCheck{std::nullopt, QStringLiteral("Cost >= Price"), true};
    return TouchMiscCheck{price, QString(), false};
}

TouchMiscCheck CheckMiscCost(const QString& typed, std::optional<Money> price) {
    if (const auto refused = leadingZeroOrZero(typed, QStringLiteral("Cost > 0")))
        return *refused;
    const Money cost = *amountOf(typed);
    if (price && cost >= *price)
        return TouchMiscCheck{std::nullopt, QStringLiteral("Cost >= Price"), true};
    return TouchMiscCheck{cost, QString(), false};
}

std::optional<int> CheckMiscQuantity(const QString& typed) {
    const auto q = ParseQuantity(typed);
    // "0" or "000" is refused even when ParseQuantity would accept it.
    if (!q || typed.trimmed().toInt() == 0)
        return std::nullopt;
    return q;
}

std::optional<TouchMargin> MiscMargin(Money price, Money cost) {
    if (price <= Money())
        return std::nullopt;
    // The difference as a percentage of the price, rounded to two decimals. Price 10.00 with cost
    // 6.00 gives 40.00, shown as "Margin 40%"; 33.30 would show as "33.3".
    const Money margin = (price - cost).mulDiv(100, 1).mulDiv(Money::Scale, price.units()).roundTo(2);
    QString text = margin.toPlainString(2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return TouchMargin{QStringLiteral("Margin ") + text + QStringLiteral("%"),
                       margin < Money::fromCents(5000)};
}

} // namespace vantorel
