#pragma once

#include "billing/MenuItems.h"
#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

// What the touch order entry shows and accepts before anything is booked: the menu lists with their pages,
// the quantity and discount pads, and the checks of a miscellaneous item. Nothing here reads the database.

// A list caption: the first letter of every word upper-cased ("hot drinks" -> "Hot Drinks").
QString TouchCaption(const QString& name);

// Main groups in menu order, each once (without regard to case).
QStringList TouchMainGroups(const std::vector<MenuEntry>& menu);
// The groups of a main group, each once, sorted.
QStringList TouchGroupsOf(const std::vector<MenuEntry>& menu, const QString& mainGroup);

struct TouchItemList {
    QStringList names;           // the items the list shows, sorted
    bool setMenuSeen = false;    // the group holds set-menu items ("*" names)
    bool backToOrdinary = false; // set-menu mode found none: the ordinary items are shown instead
};
// The items of a group: set-menu items only in set-menu mode, the others only outside it.
TouchItemList TouchItemsOf(const std::vector<MenuEntry>& menu, const QString& mainGroup, const QString& group,
                           bool setMenuMode);

// Pages: groups show 10 rows, items 11 (rows start .. start + 10); both step by 10.
constexpr int TouchGroupRows = 10;
constexpr int TouchItemRows = 11;
constexpr int TouchPageStep = 10;
// The next page's start, or the same start on the last page.
int TouchPageForward(int start, int count);
int TouchPageBack(int start);
QStringList TouchPage(const QStringList& all, int start, int rows);

inline bool IsMiscellaneousGroup(const QString& group) {
    return group.compare(QLatin1String("Miscellaneous"), Qt::CaseInsensitive) == 0;
}

// The item quantity: shows "1" until a digit is typed; at most three digits, so 1 to 999.
class TouchQuantity {
public:
    // False (a beep) when the digit is refused.
    bool press(QChar digit);
    void clear() { m_typed.clear(); }
    QString shown() const { return m_typed.isEmpty() ? QStringLiteral("1") : m_typed; }
    int value() const { return shown().toInt(); }

private:
    QString m_typed;
};

// The item discount in whole percent, capped at 100; "FOC" is 100.
class TouchDiscount {
public:
    void press(QChar digit);
    void freeOfCharge() { m_value = 100; }
    void clear() { m_value = 0; }
    int value() const { return m_value; }
    QString shown() const { return QString::number(m_value); }

private:
    int m_value = 0;
};

// A miscellaneous value typed on the amount pad: the value, or the pad's new title and whether it beeps.
struct TouchMiscCheck {
    std::optional<Money> value;
    QString retitle; // the title the pad shows when the entry is refused
    bool beep = false;
};
TouchMiscCheck CheckMiscPrice(const QString& typed, std::optional<Money> cost);
TouchMiscCheck CheckMiscCost(const QString& typed, std::optional<Money> price);
std::optional<int> CheckMiscQuantity(const QString& typed);

// "Margin 40%" (two decimals at most); low when below 50 %. Nothing for a price of 0.
struct TouchMargin {
    QString text;
    bool low = false;
};
std::optional<TouchMargin> MiscMargin(Money price, Money cost);

namespace TouchOrderMessage {
inline const QString MiscCaption = QStringLiteral("Miscellaneous");
inline const QString MiscIncomplete = QStringLiteral("Please complete all entries");
inline const QString MiscRemarkShort = QStringLiteral("Remarks are not sufficient!\rPlease add");
inline const QString MiscTwice =
    QStringLiteral("This account already contains a miscellaneous item.\rOnly one item per one account!");
inline const QString MiscQuestion =
    QStringLiteral("Are you sure that you want to add a miscellaneous item to this account?");
inline const QString NoVipItemDiscount = QStringLiteral("No Item discount for VIP's");
inline const QString VipDiscountCaption = QStringLiteral("VIP Discount");
inline const QString VipDiscount =
    QStringLiteral("VIP customers get discount on the total invoice, NOT on individual menu items.");
inline const QString IncentiveConflict = QStringLiteral("Incentive conflict");
inline const QString OnlyOwnInput = QStringLiteral("\rYou can only change your own input!");
inline QString OnlyOwnItems(int n) {
    return QStringLiteral("You can delete only your own input\r\r") + QString::number(n) +
           QStringLiteral(" items");
}
} // namespace TouchOrderMessage

constexpr int MiscRemarkMinimum = 16;
constexpr int MiscRemarkMaximum = 30;

} // namespace vantorel
