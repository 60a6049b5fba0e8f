/*
 * Holds the rules an item must keep on the menu screens: which codes count as temporary and the
 * next one to hand out, margin and default-cost arithmetic on Money, reading typed amounts, the
 * reserved miscellaneous item and set-menu companion names, and the refusal messages of a name.
 * Every function is free-standing and shares only the two code constants below.
 */
#include "menu/ItemRules.h"

#include "data/AmountText.h"
#include "data/TextHelpers.h"
#include "menu/MenuStore.h"

namespace vantorel {

namespace {

const QString TemporaryMarker = QStringLiteral("tm");
const QString OldImportedCode = QStringLiteral("TM");

} // namespace

// Exact "TM" only, while the lower-case marker is a prefix, so "TM" and "tm", "tm7" or "tmx" are
// all temporary but "TM1" is not.
bool IsTemporaryCode(const QString& code) {
    return code == OldImportedCode || code.startsWith(TemporaryMarker);
}

QString NextTemporaryCode(const QStringList& codes) {
    qint64 largest = 0;
    for (const QString& code : codes) {
        // "tm0" is passed over; any other code that is not temporary is ignored.
        if (!IsTemporaryCode(code) || code == TemporaryMarker + QLatin1Char('0'))
            continue;
        bool ok = false;
        // A bare "tm" or "TM" counts as 0; a suffix that does not parse leaves ok false and is
        // ignored. For codes "TM", "tm3" and "tm12" the largest is 12, so the result is "tm13";
        // with no temporary codes it is "tm1".
        const qint64 n = code.size() == 2 ? 0 : code.mid(2).toLongLong(&ok);
        if ((ok || code.size() == 2) && n > largest)
            largest = n;
    }
    return TemporaryMarker + QString::number(largest + 1);
}

Money MarginPercent(Money price, Money cost) {
    if (price.isZero() || cost.isZero())
        return Money();
    // Only the cost is rounded to cents first: price 10.00 and cost 3.333 give (10.00 - 3.33) x
    // 100 / 10.00 = 66.70.
    const Money diff = price - cost.roundTo(2);
    return diff.mulDiv(100 * Money::Scale, price.units());
}

QString MarginLabel(Money price, Money cost) {
    if (price.isZero())
        return QStringLiteral("Margin n/a");
    // Unlike MarginPercent the cost is not rounded and a zero cost is allowed: price 9.00, cost
    // 3.00 give 66.666… shown as "Margin 66.7%".
    const Money margin = (price - cost).mulDiv(100 * Money::Scale, price.units()).roundTo(1);
    return QStringLiteral("Margin ") + margin.toPlainString(1) + QLatin1Char('%');
}

QString GrossMarginLabel(const std::vector<ItemRow>& rows) {
    Money cost;
    Money price;
    for (const ItemRow& r : rows) {
        if (r.deleted)
            continue;
        cost += r.cost.roundTo(2);
        // A positive menu price counts as it is, a positive add-on counts on top of the row's
        // price, and only when both are zero does the plain price count.
        if (r.menuPrice > Money())
            price += r.menuPrice;
        if (r.menuAdd > Money())
            price += r.price + r.menuAdd;
        if (r.menuPrice.isZero() && r.menuAdd.isZero())
            price += r.price;
    }
    if (price <= Money())
        return QStringLiteral("n/a");
    // The margin is 100 minus the total cost as a percentage of the total price: cost 30.00
    // against price 90.00 gives 100 - 33.333… = "66.7%".
    const Money margin =
        Money::fromUnits(100 * Money::Scale) - cost.mulDiv(100 * Money::Scale, price.units());
    return margin.roundTo(1).toPlainString(1) + QLatin1Char('%');
}

Money DefaultCost(Money price) {
    // Price 10.00 gives 3.30; price 9.99 gives 3.2967, rounded to 3.30.
    return price.percentOf(Money::fromUnits(33 * Money::Scale)).roundTo(2);
}

std::optional<Money> ReadAmountText(const QString& text) {
    const QString plain = StripAmount(text.trimmed());
    if (!IsNumberText(plain))
        return std::nullopt;
    const int point = plain.indexOf(QLatin1Char('.'));
    // More than two digits after the point is refused, so "12.345" gives nothing while "12.3" and
    // "12.34" pass.
    if (point >= 0 && plain.size() - point - 1 > 2)
        return std::nullopt;
    const auto value = Money::parse(plain);
    // A text that does not parse or comes out negative gives nothing.
    if (!value || *value < Money())
        return std::nullopt;
    return value;
}

QString AmountFieldText(Money amount) {
    return FormatAmount(amount);
}

bool IsMiscellaneousName(const QString& name) {
    return name.trimmed().compare(QStringLiteral("MISCELLANEOUS"), Qt::CaseInsensitive) == 0;
}

bool IsReservedGroup(const QString& mainGroup) {
    return mainGroup.startsWith(QStringLiteral("MIS"), Qt::CaseInsensitive);
}

bool IsCompanionName(const QString& name) {
    return name.endsWith(QLatin1Char('*'));
}

QString CompanionOf(const QString& name) {
    return name + QLatin1Char('*');
}

std::optional<MenuMessage> RefusedNameCharacter(QChar c) {
    if (c != QLatin1Char('\'') && c != QLatin1Char('&'))
        return std::nullopt;
    return MenuMessage{QStringLiteral("The character  [ %1 ]  is not allowed!     ").arg(c),
                       QStringLiteral("Character not allowed")};
}

std::optional<MenuMessage> ReservedNameTyped(const QString& typed) {
    if (typed.trimmed().compare(QStringLiteral("MISC"), Qt::CaseInsensitive) != 0 &&
        !IsMiscellaneousName(typed))
        return std::nullopt;
    return MenuMessage{QStringLiteral("The Menu Item <Miscellaneous> is reserved by the program.\n\n"
                                      "Please enter an alternative name."),
                       QStringLiteral("   Item not allowed")};
}

std::optional<MenuMessage> RefusedName(const QString& name) {
    // Checked first so that a pasted ' or & gets its own message before the general checks of
    // typed text and length.
    if (name.contains(QLatin1Char('\'')) || name.contains(QLatin1Char('&')))
        return MenuMessage{QStringLiteral("The characters  [ ' ] and  [ & ]  are not allowed!     "),
                           QStringLiteral("Character not allowed")};
    if (const QString why = TypedTextRefusal(name, QStringLiteral("The name of a Menu Item"), ItemNameLength);
        !why.isEmpty())
        return MenuMessage{why, QStringLiteral("  Invalid Input")};
    if (auto reserved = ReservedNameTyped(name))
        return reserved;
    if (name.startsWith(QStringLiteral("MISC"), Qt::CaseInsensitive) && IsMiscellaneousName(name))
        return ReservedNameTyped(QStringLiteral("MISC"));
    const QString upper = name.toUpper();
    // The trailing space matters: "Apple" and "Anchovies" pass, "A la carte" and "The House Red"
    // are refused.
    for (const char* article : {"A ", "AN ", "THE "}) {
        if (upper.startsWith(QLatin1String(article)))
            return MenuMessage{
                QStringLiteral("No leading 'A' ,'An' or 'The'\rPlease enter the main part of the "
                               "Item's name.   "),
                QStringLiteral("Not allowed")};
    }
    // A trailing "*" is refused here because such names mark companion rows of set menus.
    if (IsCompanionName(name))
        return MenuMessage{QStringLiteral("[ * ] at the end of a Menu name is reserved for Set Menus.  \n\n"
                                          "Go to 'Utilities/Menu/Set Menu'."),
                           QStringLiteral("Set Menu item")};
    return std::nullopt;
}

QString CleanName(const QString& typed) {
    QString name = typed.trimmed();
    // Only the first character is raised; the rest keeps the case it was typed in, so " red wine "
    // is stored as "Red wine".
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace vantorel
