/*
 * Books stock movements for ingredients under inventory control: deliveries, edits to a delivery's
 * invoice data, and manual adjustments. It also builds the lists and the panel the stock screen
 * shows. Deliveries and adjustments first check the typed text and confirm through the Prompter.
 * They then open a UnitOfWork, call BringStockUpToDate, reread the ingredient, write an
 * InventoryAdd or InventoryAdj row, update the ingredient through InventoryStore, recompute menu
 * costs and record an event before commit. A delivery also replaces Price/UOP with WeightedPrice,
 * the mean over old stock and the new delivery. A return before commit() skips the commit.
 */
#include "inventory/StockMoves.h"

#include "data/AmountText.h"
#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"
#include "inventory/Costing.h"

#include <QRegularExpression>
#include <cmath>

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

// Formats with four decimals, then strips trailing zeros and a bare point: 2.5 gives "2.5000" then
// "2.5", and 3 gives "3".
QString plain(double v) {
    return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A positive number as typed (thousands separators allowed); nothing otherwise.
std::optional<double> positive(const QString& text) {
    const QString t = StripAmount(text.trimmed());
    if (t.isEmpty() || !IsNumberText(t))
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Only finite values above zero and at most 1e9 pass, so "0", "-2" and NaN all give nothing.
    if (!ok || !(v > 0) || !std::isfinite(v) || v > 1e9)
        return std::nullopt;
    return v;
}

// Same gate as positive, applied to a Money amount: above zero and at most 1e9, and the result is
// rounded to two decimals.
std::optional<Money> positiveAmount(const QString& text) {
    const QString t = StripAmount(text.trimmed());
    if (t.isEmpty() || !IsNumberText(t))
        return std::nullopt;
    const auto m = Money::parse(t);
    if (!m || !(Money() < *m) || m->toDouble() > 1e9)
        return std::nullopt;
    return m->roundTo(2);
}

// Turns units of use into units of purchase with one decimal: 42 units at Convert 12 gives "3.5".
// A Convert of zero or below shows "n/a" instead of dividing by it.
QString oneDecimal(Money units, int convert) {
    if (convert <= 0)
        return QStringLiteral("n/a");
    return QString::number(units.toDouble() / convert, 'f', 1);
}

// An unknown name and an uncontrolled ingredient both give nullopt, and the callers then return
// false without a message.
std::optional<IngredientRow> controlled(InventoryStore& store, const QString& name) {
    auto row = store.ingredient(name);
    if (!row || !row->invCtrl)
        return std::nullopt;
    return row;
}

// Every refusal uses the exclamation icon, and the caption names the kind of problem.
void refuse(Prompter& prompter, const QString& text, const QString& caption) {
    prompter.showMessage(text, caption, Icon::Exclamation);
}

// Longest invoice number accepted; passed to TypedTextRefusal.
constexpr int InvoiceNrLength = 12;

// The invoice number as stored, or nothing (and the refusal shown) when it does not fit.
std::optional<QString> typedInvoiceNr(Prompter& prompter, const QString& typed) {
    // Trimmed and upper-cased before the check, so " ab12 " is stored as "AB12". An empty number
    // passes here: BookDelivery refuses it separately, and EditDelivery stores it.
    const QString number = typed.trimmed().toUpper();
    if (const QString why = TypedTextRefusal(number, QStringLiteral("The invoice number"), InvoiceNrLength);
        !why.isEmpty()) {
        refuse(prompter, why, StockText::IncorrectInput);
        return std::nullopt;
    }
    return number;
}

} // namespace

// Trims the name, then upper-cases the first character and lower-cases the rest: " cASHIER " gives
// "Cashier". Blank input gives an empty name.
QString StockUserName(const QString& name) {
    const QString t = name.trimmed();
    if (t.isEmpty())
        return t;
    return t.left(1).toUpper() + t.mid(1).toLower();
}

// Starts with the all-groups entry, then adds each distinct non-empty main group of Items, keeping
// the first spelling when groups differ only by case.
QStringList StockGroupChoices(Database& db) {
    QStringList groups{StockText::AllGroups};
    for (const Row& r : db.query(QStringLiteral("SELECT DISTINCT MainGroup FROM Items ORDER BY MainGroup"))) {
        const QString g = r.text(QStringLiteral("MainGroup")).trimmed();
        if (!g.isEmpty() && !groups.contains(g, Qt::CaseInsensitive))
            groups << g;
    }
    return groups;
}

QStringList StockItemsOfGroup(Database& db, const QString& mainGroup) {
    QStringList names;
    // An empty group or the all-groups entry lists every controlled ingredient. Any other group
    // lists controlled ingredients linked through Association to at least one item of that main
    // group.
    const bool all = mainGroup.isEmpty() || mainGroup == StockText::AllGroups;
    const Rows rows =
        all ? db.query(QStringLiteral("SELECT %1 FROM Ingredients WHERE InvCtrl = ? ORDER BY %1")
                           .arg(SqlName(QStringLiteral("Item"))),
                       {true})
            : db.query(QStringLiteral("SELECT DISTINCT i.%1 FROM Ingredients i JOIN Association a ON "
                                      "a.IngredientItem = i.%1 JOIN Items m ON m.Desc1 = a.MenuItem WHERE "
                                      "i.InvCtrl = ? AND m.MainGroup = ? ORDER BY i.%1")
                           .arg(SqlName(QStringLiteral("Item"))),
                       {true, mainGroup});
    for (const Row& r : rows) {
        const QString n = r.text(QStringLiteral("Item"));
        // A join can return an ingredient once per spelling, so names that differ only by case are
        // kept once.
        if (!names.contains(n, Qt::CaseInsensitive))
            names << n;
    }
    return names;
}

// Stock is brought up to date in its own unit of work and committed before the panel is read. The
// control check comes first, so an uncontrolled name writes nothing.
std::optional<StockPanel> SelectStockItem(Database& db, const QString& name) {
    InventoryStore store(db);
    {
        UnitOfWork work(db);
        if (!controlled(store, name))
            return std::nullopt;
        BringStockUpToDate(db, name);
        work.commit();
    }
    // Read again after the commit, so the panel shows the stock with the pending consumption taken
    // off.
    const auto row = controlled(store, name);
    if (!row)
        return std::nullopt;
    StockPanel p;
    p.row = *row;
    for (const AssociationRow& a : store.usesOf(row->name)) {
        if (!p.menuItems.contains(a.menuItem, Qt::CaseInsensitive))
            p.menuItems << a.menuItem;
    }
    // The latest delivery: newest input time first, with AutoNum breaking ties.
    const auto last = db.queryOne(
        QStringLiteral("SELECT InvoiceVal, UnitNr, InputDateTime FROM InventoryAdd WHERE InventoryItem = ? "
                       "ORDER BY InputDateTime DESC, AutoNum DESC LIMIT 1"),
        {row->name});
    if (last) {
        // Price per unit of purchase is invoice value over units delivered, so 60.00 for 8 units
        // gives 7.50. A zero unit count leaves the price unset, but the purchase time is still
        // shown.
        const double units = last->number(QStringLiteral("UnitNr"));
        if (units > 0)
            p.lastDeliveryPrice =
                Money::fromDouble(last->money(QStringLiteral("InvoiceVal")).toDouble() / units).roundTo(2);
        p.lastPurchase = last->dateTime(QStringLiteral("InputDateTime"));
    }
    p.stockInPurchaseUnits = oneDecimal(row->stock, row->convert);
    p.reorderInPurchaseUnits = oneDecimal(row->reorderLevel, row->convert);
    return p;
}

// Falls back to the current business day's date when the date is invalid or later than that day.
QDate InvoiceDateNotAfterToday(const QDate& date, const Clock& clock) {
    const QDate today = BusinessDayStartAt(clock.now()).date();
    if (!date.isValid() || date > today)
        return today;
    return date;
}

// Whole percent with its sign, such as "+12%" or "-5%"; zero shows "OK".
QString PriceDeviation::text() const {
    if (percent == 0)
        return QStringLiteral("OK");
    return (percent > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(percent)) +
           QLatin1Char('%');
}

// Compares the delivered price per unit of purchase with the stored one. Example: old 5.00 and
// invoice 55.00 for 10 units give new 5.50 and diff 0.50*100/5.00 = 10, so percent is +10. A
// quantity of zero or an old price of zero or below gives no result.
std::optional<PriceDeviation> DeliveryDeviation(Money invoiceValue, double quantity, Money oldPrice) {
    const Money old = oldPrice.roundTo(2);
    if (!(quantity > 0) || old.isZero() || old < Money())
        return std::nullopt;
    PriceDeviation d;
    d.oldPrice = old;
    d.newPrice = Money::fromDouble(invoiceValue.toDouble() / quantity).roundTo(2);
    const double diff = std::fabs((d.newPrice - old).toDouble()) * 100.0 / old.toDouble();
    const int whole = static_cast<int>(std::lround(diff));
    d.percent = d.newPrice < old ? -whole : whole;
    return d;
}

// Weighted mean price per unit of purchase over old stock and the delivery. Stock is held in units
// of use, so it is valued at stock*price/convert, and the quantity is converted too. Example:
// price 10.00, stock 24, convert 12, invoice 36.00 for 3 give stockValue 20 and q 36, so
// (36+20)*12/60 = 11.20. Negative stock counts as zero.
std::optional<Money> WeightedPrice(Money pricePerUop, Money stock, int convert, Money invoiceValue,
                                   double quantity) {
    if (convert <= 0 || !(quantity > 0))
        return std::nullopt;
    const double s = std::max(0.0, stock.toDouble());
    const double q = quantity * convert;
    if (!(q + s > 0))
        return std::nullopt;
    const double stockValue = s * pricePerUop.toDouble() / convert;
    return Money::fromDouble((invoiceValue.toDouble() + stockValue) * convert / (q + s));
}

bool BookDelivery(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                  const DeliveryEntry& e) {
    InventoryStore store(db);
    const auto ingredient = controlled(store, e.ingredient);
    if (!ingredient)
        return false;
    // Checks run in order (quantity, value, invoice number, supplier, Convert), and each refusal
    // returns before anything is written.
    const auto quantity = positive(e.quantity);
    if (!quantity) {
        refuse(prompter, QStringLiteral("Please input the number of units delivered!     "),
               StockText::InsufficientInformation);
        return false;
    }
    const auto value = positiveAmount(e.invoiceValue);
    if (!value) {
        refuse(prompter, QStringLiteral("Please input the invoice value!     "),
               StockText::InsufficientInformation);
        return false;
    }
    const auto typedNr = typedInvoiceNr(prompter, e.invoiceNr);
    if (!typedNr)
        return false;
    const QString invoiceNr = *typedNr;
    // An empty invoice number gets through typedInvoiceNr and is refused only here.
    if (invoiceNr.isEmpty()) {
        refuse(prompter, QStringLiteral("Please input the invoice number!     "),
               StockText::InsufficientInformation);
        return false;
    }
    const QString supplier = e.supplier.trimmed();
    // The no-supplier choice counts as no supplier, compared without regard to case.
    if (supplier.isEmpty() || supplier.compare(StockText::NoSupplier, Qt::CaseInsensitive) == 0) {
        refuse(prompter, QStringLiteral("Please input the supplier!     "),
               StockText::InsufficientInformation);
        return false;
    }
    // Convert must be positive: with zero, the units added would be zero and WeightedPrice would
    // give nothing.
    if (ingredient->convert <= 0) {
        refuse(
            prompter,
            QStringLiteral("%1 has no units of use per %2.     \r\rPlease complete it in Inventory Control "
                           "first.")
                .arg(ingredient->name, ingredient->uop),
            StockText::IncorrectInput);
        return false;
    }
    const auto deviation = DeliveryDeviation(*value, *quantity, ingredient->pricePerUop);
    const bool deviates = deviation && deviation->needsConfirmation();
    // Only a deviation that needs confirmation asks here; declining stops the booking before the
    // second confirmation.
    if (deviates &&
        prompter.ask(
            QStringLiteral("The invoice value you have entered, is the basis of all cost calculations. "
                           " \r\rTo add any FOC merchandize, go to \"Adjust Inventory\".    \r\rOK to "
                           "continue?"),
            QStringLiteral("Price deviation: %1!").arg(deviation->text()), Buttons::YesNo,
            Icon::Question) != Answer::Yes)
        return false;
    // The quantity appears in the prompt and in the event text without trailing zeros.
    const QString quantityText = plain(*quantity);
    if (prompter.ask(
            QStringLiteral("Please confirm that you want to add         \rfrom %1\r\r%2\r%3 %4 @ %5")
                .arg(supplier, ingredient->name, quantityText, ingredient->uop, FormatAmount(*value)),
            QStringLiteral("  ") + ingredient->name, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;

    // One timestamp serves as both the input time and the last price change.
    const QDateTime now = clock.now();
    UnitOfWork work(db);
    // The stock as it is now, with the sales another workstation booked meanwhile.
    BringStockUpToDate(db, ingredient->name);
    // Reread after the update; if inventory control was switched off meanwhile, nothing is written
    // and the unit of work is not committed.
    auto row = controlled(store, ingredient->name);
    if (!row)
        return false;
    // Units delivered in units of use: 3 boxes at Convert 12 add 36.
    const Money units = Money::fromDouble(*quantity * row->convert);
    // The invoice date is stored at midnight. UnitNr keeps the purchase quantity and
    // UnitsToIngredients the converted units.
    db.exec(
        QStringLiteral("INSERT INTO InventoryAdd (InventoryItem, Supplier, InvoiceNr, InvoiceDate, "
                       "InvoiceVal, Unit, UnitNr, UnitsToIngredients, InputDateTime, UserName) VALUES (?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?)"),
        {row->name, supplier, invoiceNr,
         QDateTime(InvoiceDateNotAfterToday(e.invoiceDate, clock), QTime(0, 0)), QVariant::fromValue(*value),
         row->uop, *quantity, QVariant::fromValue(units), now, StockUserName(state.currentUserName)});
    // Computed from the stock before this delivery is added, because WeightedPrice counts the
    // delivery separately.
    const auto price = WeightedPrice(row->pricePerUop, row->stock, row->convert, *value, *quantity);
    if (price)
        row->pricePerUop = *price;
    row->lastPriceChange = now;
    row->stock = row->stock + units;
    // Stock never stays below zero after a delivery.
    if (row->stock < Money())
        row->stock = Money();
    // UnitCost follows the new price before the ingredient is written, so RecomputeMenuCosts works
    // from the updated cost.
    row->unitCost = UnitCostOf(row->pricePerUop, row->convert);
    store.updateIngredient(*row);
    RecomputeMenuCosts(db);
    QString event = QStringLiteral("InvAdd - %1 %2 %3").arg(row->name, quantityText, row->uop);
    if (deviates)
        event += QStringLiteral(" Old Price:%1 New Price:%2")
                     .arg(FormatAmount(deviation->oldPrice), FormatAmount(*value));
    RecordEvent(db, state, clock, event);
    work.commit();
    return true;
}

// Distinct supplier names from past deliveries, trimmed, keeping the first spelling when names
// differ only by case.
QStringList DeliverySuppliers(Database& db) {
    QStringList names;
    for (const Row& r :
         db.query(QStringLiteral("SELECT DISTINCT Supplier FROM InventoryAdd ORDER BY Supplier"))) {
        const QString s = r.text(QStringLiteral("Supplier")).trimmed();
        if (!s.isEmpty() && !names.contains(s, Qt::CaseInsensitive))
            names << s;
    }
    return names;
}

// All deliveries, newest input first, with AutoNum breaking ties.
Rows DeliveryRows(Database& db) {
    return db.query(QStringLiteral("SELECT * FROM InventoryAdd ORDER BY InputDateTime DESC, AutoNum DESC"));
}

bool EditDelivery(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                  qint64 autoNum, const QDate& invoiceDate, const QString& invoiceNr) {
    // Only the invoice date and number change; stock and price stay as booked. An unknown AutoNum
    // returns false without commit.
    const auto typedNr = typedInvoiceNr(prompter, invoiceNr);
    if (!typedNr)
        return false;
    const QString number = *typedNr;
    UnitOfWork work(db);
    const auto row = db.queryOne(QStringLiteral("SELECT * FROM InventoryAdd WHERE AutoNum = ?"), {autoNum});
    if (!row)
        return false;
    // Clamped like a new delivery's date, so it is never later than the current business day.
    const QDate date = InvoiceDateNotAfterToday(invoiceDate, clock);
    db.exec(QStringLiteral("UPDATE InventoryAdd SET InvoiceDate = ?, InvoiceNr = ? WHERE AutoNum = ?"),
            {QDateTime(date, QTime(0, 0)), number, autoNum});
    // The event names the delivery's quantity, unit and item, read before the update.
    RecordEvent(db, state, clock,
                QStringLiteral("InvAdd - Edit: Invoice %1 from %2 (%3 %4 %5)")
                    .arg(number, date.toString(QStringLiteral("dd/MM/yyyy")),
                         plain(row->number(QStringLiteral("UnitNr"))), row->text(QStringLiteral("Unit")),
                         row->text(QStringLiteral("InventoryItem"))));
    work.commit();
    return true;
}

bool BookAdjustment(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                    const AdjustmentEntry& e) {
    // Checks run in order: units given, a reason of at least MinimumReasonLength characters, a
    // controlled ingredient, positive units, and, for a removal, enough stock.
    if (e.units.trimmed().isEmpty()) {
        refuse(prompter, QStringLiteral("Please input the Number of Units to adjust!     "),
               StockText::InsufficientInformation);
        return false;
    }
    const QString reason = e.reason.trimmed();
    if (reason.isEmpty()) {
        refuse(prompter, QStringLiteral("Please give a detailed reason to adjust inventory!     "),
               StockText::InsufficientInformation);
        return false;
    }
    if (reason.size() < MinimumReasonLength) {
        refuse(prompter, QStringLiteral("Please be more specific in the reason you indicate.     "),
               StockText::InsufficientInput);
        return false;
    }
    InventoryStore store(db);
    const auto ingredient = controlled(store, e.ingredient);
    if (!ingredient)
        return false;
    const auto units = positive(e.units);
    if (!units) {
        refuse(prompter, QStringLiteral("Please input the Number of Units to adjust!     "),
               StockText::InsufficientInformation);
        return false;
    }
    // Units are units of use (the prompt names the UOM) and are applied straight to the stock
    // without conversion.
    const Money amount = Money::fromDouble(*units);
    const QString tooMuch = QStringLiteral("You cannot delete more than the inventory!     ");
    // First check against the stock as last stored; it is repeated after the update inside the
    // unit of work.
    if (e.remove && ingredient->stock < amount) {
        refuse(prompter, tooMuch, StockText::IncorrectInput);
        return false;
    }
    const QString n = plain(*units);
    if (prompter.ask(
            QStringLiteral("\r%1:  %2 %3s            \r")
                .arg(e.remove ? QStringLiteral("DELETING") : QStringLiteral("ADDING"), n, ingredient->uom),
            QStringLiteral("  ") + ingredient->name, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;

    // Set inside the block so the refusal appears only after the unit of work has ended.
    bool stockTooLow = false;
    {
        UnitOfWork work(db);
        BringStockUpToDate(db, ingredient->name);
        auto row = controlled(store, ingredient->name);
        if (!row)
            return false;
        // Sales booked meanwhile may have taken the stock below the removal: then nothing is written.
        stockTooLow = e.remove && row->stock < amount;
        if (!stockTooLow) {
            db.exec(QStringLiteral("INSERT INTO InventoryAdj (InventoryItem, Unit, UnitNr, Reason, "
                                   "InputDateTime, UserName, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {row->name, row->uom, n, reason, clock.now(), StockUserName(state.currentUserName),
                     e.remove});
            // Removal subtracts and addition adds; the result is then kept at zero or above.
            row->stock = e.remove ? row->stock - amount : row->stock + amount;
            if (row->stock < Money())
                row->stock = Money();
            store.updateIngredient(*row);
            RecordEvent(
                db, state, clock,
                QStringLiteral("InvAdj - %1 %2 %3")
                    .arg(e.remove ? QStringLiteral("Deleted") : QStringLiteral("Added"), n, row->name));
            RecomputeMenuCosts(db);
            work.commit();
        }
    }
    // Nothing was written or committed in this case; only the message remains.
    if (stockTooLow) {
        refuse(prompter, tooMuch, StockText::IncorrectInput);
        return false;
    }
    return true;
}

} // namespace vantorel
