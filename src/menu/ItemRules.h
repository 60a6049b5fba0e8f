#pragma once

#include "data/Money.h"

#include <QStringList>
#include <optional>

namespace vantorel {

struct ItemRow;

// A message of the menu screens: its text and the caption of its box.
struct MenuMessage {
    QString text;
    QString caption;
};

// Temporary codes are written "tm" + number: the speed-code generator and the hand editor only ever make
// capitals, so a generated "TM1" is never taken for a temporary one. An older database's imported items
// hold exactly "TM", which stays temporary.
bool IsTemporaryCode(const QString& code);
// "tm" + (the largest number of the temporary codes, "TM" counting 0, + 1).
QString NextTemporaryCode(const QStringList& codes);

// (price - cost rounded to cents) x 100 / price with four decimals; 0 when price or cost is 0.
Money MarginPercent(Money price, Money cost);
// "Margin 66.7%" while price and cost are typed; nothing sensible to show ("Margin n/a") without a price.
QString MarginLabel(Money price, Money cost);
// The gross margin of every current row (companion rows and the miscellaneous item included), "66.7%".
QString GrossMarginLabel(const std::vector<ItemRow>& rows);
// The cost proposed for a new price: 33 % of it, rounded to cents.
Money DefaultCost(Money price);

// An amount as typed: thousands separators and a trailing ".00" go; at most two decimals, not negative.
std::optional<Money> ReadAmountText(const QString& text);
// The amount as the fields show it: two decimals and thousands separators.
QString AmountFieldText(Money amount);

// The reserved miscellaneous item and its group.
bool IsMiscellaneousName(const QString& name);
bool IsReservedGroup(const QString& mainGroup);
// A set-menu companion row: the base item's name followed by "*".
bool IsCompanionName(const QString& name);
QString CompanionOf(const QString& name);

// Name rules. A character that cannot be typed in a name (' and &): its refusal.
std::optional<MenuMessage> RefusedNameCharacter(QChar c);
// The text typed so far: the refusal when it is the reserved name (the field is then cleared).
std::optional<MenuMessage> ReservedNameTyped(const QString& typed);
// The most UTF-16 units of an item's name (what a receipt line has room for).
inline constexpr int ItemNameLength = 28;
// The whole name on Save: pasted ' or &, control characters, longer than ItemNameLength, leading article, a
// trailing "*", the reserved name.
std::optional<MenuMessage> RefusedName(const QString& name);
// The name as stored: trimmed, first letter upper case.
QString CleanName(const QString& typed);

} // namespace vantorel
