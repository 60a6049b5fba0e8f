/*
 * Menu item maintenance for the till. It loads item lists, then adds, changes, deletes and
 * reactivates items, and at the end checks which items still lack groups or speedcodes. Each save
 * first runs its checks and questions through the Prompter, and nothing is written while they run.
 * Any check can return early with a SaveOutcome that tells the caller what to do next. Only then
 * is a UnitOfWork opened: the database is read again, the rows are written, an event is recorded
 * and the unit is committed. The companion row named by CompanionOf is renamed, repriced and
 * deactivated together with its item.
 */
#include "menu/ItemActions.h"

#include "data/BusinessDay.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"

#include <algorithm>

namespace vantorel {

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

// Caps the main groups: MainGroupChoices offers NewGroupChoice only while fewer than 9 groups are
// in use, and groupRefusal picks its wording by comparing the caller's choice count with this
// value.
constexpr int MaxMainGroups = 9;

// Shown by LockedFields when the item or its companion sold within the current business day; the
// text uses \r as its line break, like the other prompts.
const QString SalesTodayText = QStringLiteral(
    "The Database shows TODAY's sales of this Item.\r\rTake care... If you change the price now,\rthe item "
    "may "
    "show up on the same bill with 2 different prices!  \r\rFor reporting purposes the NAME of the Menu Item "
    "cannot be changed!");
const QString PastSalesText = QStringLiteral("The Database shows past sales, the NAME cannot be changed!   ");

// Rows hidden from the item lists and from the name clash in CheckNewName: the miscellaneous item,
// companion rows and reserved main groups.
bool listed(const ItemRow& r) {
    return !IsMiscellaneousName(r.name) && !IsCompanionName(r.name) && !IsReservedGroup(r.mainGroup);
}

// A blank group or exactly "X" counts as no group; the compare is case-sensitive, so "x" counts as
// a group.
bool hasGroup(const QString& mainGroup) {
    return !mainGroup.trimmed().isEmpty() && mainGroup != QLatin1String("X");
}

// Builds a SaveResult from just an outcome and an optional name; every other field keeps its
// default, filledCost included.
SaveResult result(SaveOutcome outcome, const QString& name = QString()) {
    SaveResult r;
    r.outcome = outcome;
    r.name = name;
    return r;
}

void show(Prompter& prompter, const QString& text, const QString& caption, Icon icon = Icon::Information) {
    prompter.showMessage(text, caption, icon);
}

// Price and cost of an entry: the messages and the default cost of the checks that Save and Activate share.
struct Amounts {
    Money price;
    Money cost;
};
// Runs the checks in a fixed order: price missing, price unreadable, price zero, cost missing,
// cost unreadable. The first failure shows its message, fills out and returns nullopt, so the
// caller only has to pass out back up.
std::optional<Amounts> checkAmounts(Prompter& prompter, const ItemEntry& entry, SaveResult& out) {
    if (entry.priceText.trimmed().isEmpty()) {
        show(prompter, QStringLiteral("Please input list price.     "), QStringLiteral("  Price"));
        out = result(SaveOutcome::Refused);
        return std::nullopt;
    }
    const auto price = ReadAmountText(entry.priceText);
    if (!price) {
        show(prompter, QStringLiteral("Please input list price.     "), QStringLiteral("  Price"));
        out = result(SaveOutcome::Refused);
        return std::nullopt;
    }
    if (price->isZero()) {
        show(prompter, QStringLiteral("A value of  0 (zero) is not allowed  "),
             QStringLiteral("   Zero input"));
        out = result(SaveOutcome::Refused);
        return std::nullopt;
    }
    // A blank cost is not refused: out carries CostFilled and DefaultCost(price) so the caller can
    // put the proposed cost into the form, and the save stops so the user looks at it first.
    if (entry.costText.trimmed().isEmpty()) {
        out = result(SaveOutcome::CostFilled);
        out.filledCost = DefaultCost(*price);
        show(prompter, QStringLiteral("Please check cost.     "), QStringLiteral("  Cost"));
        return std::nullopt;
    }
    const auto cost = ReadAmountText(entry.costText);
    if (!cost) {
        show(prompter, QStringLiteral("Please check cost.     "), QStringLiteral("  Cost"));
        out = result(SaveOutcome::Refused);
        return std::nullopt;
    }
    // Only the cost is rounded to 2 decimals; the price is kept as read.
    return Amounts{*price, cost->roundTo(2)};
}

// Asks only when cost is not below price. For example, price 5.00 and cost 5.00 asks, while cost
// 4.99 passes silently. A No answer cancels the save.
bool confirmPriceOverCost(Prompter& prompter, const Amounts& a) {
    if (a.cost < a.price)
        return true;
    return prompter.ask(
               QStringLiteral("Price is  lower or equal to cost!\n\nPlease be very careful and sure to "
                              "continue.    "),
               QStringLiteral("   Price/Cost conflict"), Buttons::YesNo, Icon::Exclamation) == Answer::Yes;
}

// Matches the words anywhere in the upper-cased name, so "Soup of the day" and "Specials" both
// match; "day" alone does not.
bool mentionsDailyItem(const QString& name) {
    const QString upper = name.toUpper();
    return upper.contains(QStringLiteral("TODAY")) || upper.contains(QStringLiteral("DAILY")) ||
           upper.contains(QStringLiteral("SPECIAL"));
}

// Market-price question; true when the user wants to tick the box first.
bool wantsMarketPrice(Prompter& prompter, const ItemEntry& entry) {
    // No question is asked when Market Price is already ticked or when the name has none of the
    // three words.
    if (entry.marketPrice || !mentionsDailyItem(entry.name))
        return false;
    return prompter.ask(
               QStringLiteral("If your entry is related to a special daily item, tick [Market Price]  \r"
                              "and change the price of the item in billing.\r\rDo this now?"),
               QStringLiteral("   Menu Item"), Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void showDeactivatedExists(Prompter& prompter) {
    show(prompter,
         QStringLiteral(
             "This Menu Item already exists but is marked 'deleted'.  \n\nYou can reactivate it and edit "
             "the selling price and cost.  "),
         QStringLiteral("   Add Menu Item"));
}

// Adding always gets the first message. Editing gets "select" wording once mainGroupChoices
// reaches MaxMainGroups, otherwise the "input or select" wording.
std::optional<MenuMessage> groupRefusal(const ItemEntry& entry, bool editing, int mainGroupChoices) {
    if (hasGroup(entry.mainGroup))
        return std::nullopt;
    if (!editing)
        return MenuMessage{QStringLiteral("Please select a Main Group   "), QStringLiteral("  Main Group")};
    return MenuMessage{mainGroupChoices >= MaxMainGroups
                           ? QStringLiteral("Please select a Main Group.  ")
                           : QStringLiteral("Please imput or select a Main Group.  "),
                       QStringLiteral("   MainGroup")};
}

// Looks up the row stored under CompanionOf(name); nullopt when the item has no companion.
std::optional<ItemRow> companionRow(MenuStore& store, const QString& name) {
    return store.item(CompanionOf(name));
}

} // namespace

// Splits the listed rows by their deleted flag. The gross margin label is worked out from every
// row read, unlisted ones included.
ItemLists LoadItemLists(Database& db) {
    MenuStore store(db);
    ItemLists lists;
    const std::vector<ItemRow> rows = store.allItems();
    for (const ItemRow& r : rows) {
        if (!listed(r))
            continue;
        (r.deleted ? lists.deactivated : lists.current).push_back(r);
    }
    lists.grossMargin = GrossMarginLabel(rows);
    return lists;
}

// Groups of deleted items count too. Duplicates that differ only in case keep the spelling met
// first, and the result is sorted without regard to case.
QStringList MainGroupsInUse(Database& db) {
    QStringList groups;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        const QString g = r.mainGroup.trimmed();
        if (!hasGroup(g) || IsReservedGroup(g) || groups.contains(g, Qt::CaseInsensitive))
            continue;
        groups << g;
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

// With 9 or more groups in use the list offers only the existing groups, with no new-group entry.
QStringList MainGroupChoices(Database& db) {
    QStringList groups = MainGroupsInUse(db);
    if (groups.size() < MaxMainGroups)
        groups.prepend(NewGroupChoice);
    return groups;
}

// Needs two confirmations before anything changes. Yes to the first question keeps the current
// mode, and the second question must also be answered Yes before the mode is switched.
void AskInputMode(Database& db, ProgramState& state, Prompter& prompter) {
    const bool touch = ReadUtility(db).touchScreen;
    const QString question = touch ? QStringLiteral("Are you using TOUCHSCREEN for menu selection?   ")
                                   : QStringLiteral("Are you using KEYBOARD for menu selection?   ");
    if (prompter.ask(question, QStringLiteral("  Touchscreen vs Keyboard"), Buttons::YesNo, Icon::Question) ==
        Answer::Yes)
        return;
    const QString change =
        touch ? QStringLiteral("Are you certain that you want to change to KEYBOARD input?  ")
              : QStringLiteral("Are you certain that you want to change to TOUCHSCREEN input?  ");
    if (prompter.ask(change, touch ? QStringLiteral("Keyboard") : QStringLiteral("Touchscreen"),
                     Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The stored setting is flipped and committed before state.settings follows, so the in-memory
    // flag never runs ahead of the database.
    UnitOfWork work(db);
    SetTouchScreen(db, !touch);
    work.commit();
    state.settings.touchMode = !touch;
}

// Checks the item and its companion for sales; sales within today's business day take precedence
// over older sales for the note. Composition and inventory control are checked for the item's own
// name only. A composition locks the cost, while inventory control locks both cost and name. Notes
// are joined with the "also" wording when both kinds apply.
EditLocks LockedFields(Database& db, const Clock& clock, const QString& name) {
    MenuStore store(db);
    EditLocks locks;
    const QStringList names{name, CompanionOf(name)};
    const QDateTime now = clock.now();
    QString note;
    // The business-day window is the one containing the clock's current time, from
    // BusinessDayStartAt to BusinessDayEndAt.
    if (store.soldBetween(names, BusinessDayStartAt(now), BusinessDayEndAt(now))) {
        locks.nameLocked = true;
        note = SalesTodayText;
    } else if (store.everSold(names)) {
        locks.nameLocked = true;
        note = PastSalesText;
    }
    // More than one composition row is needed for the lock; an item with a single row stays
    // editable and may fall through to the inventory check.
    if (store.compositionRows(name) > 1) {
        locks.costLocked = true;
        note += note.isEmpty()
                    ? QStringLiteral("The Item is under Menu Composition.\r\rTo change the COST go to "
                                     "Utilities/Menu/Menu Compostion.  ")
                    : QStringLiteral("\r\rThe Item is also under Menu Composition.\r\rTo change the COST "
                                     "go to Utilities/Menu/Menu Compostion.  ");
    } else if (store.underInventoryControl(name)) {
        locks.costLocked = true;
        locks.nameLocked = true;
        note += note.isEmpty()
                    ? QStringLiteral("The Item is under Inventory Control.\r\rTo change the COST go to "
                                     "Utilities/Inventory Control/Maintenance.  ")
                    : QStringLiteral("\r\rThe Item is also under Inventory Control.\r\rTo change the "
                                     "COST go to Utilities/Inventory Control/Maintenance.  ");
    }
    locks.message = note;
    return locks;
}

// Saved here means "the name is free, go on", not that anything was stored. An empty name or a
// clash with an unlisted row also yields Saved. A deactivated match yields Reactivate, and an
// active match asks whether to edit it: Yes gives EditExisting and No gives ClearName. Both
// returned names use the stored spelling.
SaveResult CheckNewName(Database& db, Prompter& prompter, const QString& typed) {
    const QString name = CleanName(typed);
    if (name.isEmpty())
        return result(SaveOutcome::Saved);
    const auto existing = MenuStore(db).item(name);
    if (!existing || !listed(*existing))
        return result(SaveOutcome::Saved);
    if (existing->deleted) {
        showDeactivatedExists(prompter);
        return result(SaveOutcome::Reactivate, existing->name);
    }
    if (prompter.ask(
            QStringLiteral("'%1', this Menu Item already exists!  \r\rDo you want to edit it?").arg(name),
            QStringLiteral("  Add Menu Item"), Buttons::YesNo, Icon::Question) == Answer::Yes)
        return result(SaveOutcome::EditExisting, existing->name);
    return result(SaveOutcome::ClearName);
}

// Each step can end the save before any write, in this order: name, refused names, amounts, main
// group, price over cost, existing name, market price, and a last confirmation. Only after all of
// them does the transaction start.
SaveResult AddItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                   const ItemEntry& typed) {
    ItemEntry entry = typed;
    entry.name = CleanName(typed.name);
    if (entry.name.isEmpty())
        return result(SaveOutcome::NameMissing);
    if (const auto refusal = RefusedName(entry.name)) {
        show(prompter, refusal->text, refusal->caption, Icon::Exclamation);
        return result(SaveOutcome::Refused);
    }
    SaveResult out;
    const auto amounts = checkAmounts(prompter, entry, out);
    if (!amounts)
        return out;
    if (const auto refusal = groupRefusal(entry, false, 0)) {
        show(prompter, refusal->text, refusal->caption);
        return result(SaveOutcome::Refused);
    }
    if (!confirmPriceOverCost(prompter, *amounts))
        return result(SaveOutcome::Cancelled);
    // Any outcome other than Saved (Reactivate, EditExisting, ClearName) goes back to the caller
    // unchanged.
    const SaveResult existing = CheckNewName(db, prompter, entry.name);
    if (existing.outcome != SaveOutcome::Saved)
        return existing;
    if (wantsMarketPrice(prompter, entry))
        return result(SaveOutcome::TickMarketPrice);
    if (prompter.ask(QStringLiteral("The Menu name will appear on the INVOICE exactly as entered here.    \n"
                                    "Once sales has been recorded, you cannot edit the name later.  \n\n"
                                    "Please double check your input!\rContinue?"),
                     entry.name, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return result(SaveOutcome::Cancelled);

    UnitOfWork work(db);
    MenuStore store(db);
    // Another workstation may have taken the name while the questions were open.
    if (store.item(entry.name) || store.item(CompanionOf(entry.name))) {
        // Nothing has been written; the unit is committed before the message box opens.
        work.commit();
        show(prompter, QStringLiteral("'%1', this Menu Item already exists!  ").arg(entry.name),
             QStringLiteral("  Add Menu Item"), Icon::Exclamation);
        return result(SaveOutcome::Refused);
    }
    ItemRow row;
    // New items get a temporary code picked against all stored codes; FinishItems later clears
    // every temporary code.
    row.code = NextTemporaryCode(store.allCodes());
    row.name = entry.name;
    row.mainGroup = entry.mainGroup.trimmed();
    row.price = amounts->price;
    row.cost = amounts->cost;
    row.margin = MarginPercent(amounts->price, amounts->cost);
    row.marketPrice = entry.marketPrice;
    store.insertItem(row);
    // The event records the price as typed (trimmed), not the parsed amount.
    RecordEvent(db, state, clock,
                QStringLiteral("Menu Item added: %1 @ %2").arg(entry.name, entry.priceText.trimmed()));
    work.commit();
    return result(SaveOutcome::Saved, entry.name);
}

// Like AddItem, but RefusedName applies only when the name changed, and the sales locks are
// checked again inside the transaction.
SaveResult ChangeItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                      const QString& originalName, const ItemEntry& typed, int mainGroupChoices) {
    ItemEntry entry = typed;
    entry.name = CleanName(typed.name);
    if (entry.name.isEmpty())
        return result(SaveOutcome::NameMissing);
    // A change of case alone still counts as a rename here, so a case-only rename still passes the
    // sales lock check further down.
    const bool renamed = entry.name != originalName;
    if (renamed) {
        if (const auto refusal = RefusedName(entry.name)) {
            show(prompter, refusal->text, refusal->caption, Icon::Exclamation);
            return result(SaveOutcome::Refused);
        }
    }
    SaveResult out;
    const auto amounts = checkAmounts(prompter, entry, out);
    if (!amounts)
        return out;
    if (const auto refusal = groupRefusal(entry, true, mainGroupChoices)) {
        show(prompter, refusal->text, refusal->caption);
        return result(SaveOutcome::Refused);
    }
    if (!confirmPriceOverCost(prompter, *amounts))
        return result(SaveOutcome::Cancelled);
    // The clash lookup is skipped for case-only renames. For example, "Soup" to "SOUP" would
    // otherwise find the item itself and refuse.
    if (renamed && entry.name.compare(originalName, Qt::CaseInsensitive) != 0) {
        if (const auto other = MenuStore(db).item(entry.name)) {
            if (other->deleted) {
                showDeactivatedExists(prompter);
                return result(SaveOutcome::Reactivate, other->name);
            }
            show(prompter, QStringLiteral("'%1', this Menu Item already exists!  ").arg(other->name),
                 QStringLiteral("  Add Menu Item"), Icon::Exclamation);
            return result(SaveOutcome::Refused);
        }
    }
    if (wantsMarketPrice(prompter, entry))
        return result(SaveOutcome::TickMarketPrice);

    UnitOfWork work(db);
    MenuStore store(db);
    const auto current = store.item(originalName);
    // The row is read again inside the transaction; if it vanished meanwhile, the save is refused
    // after the unit is committed.
    if (!current) {
        work.commit();
        show(prompter, QStringLiteral("'%1' is no longer on the menu.   ").arg(originalName),
             QStringLiteral("  Edit Menu Item"), Icon::Exclamation);
        return result(SaveOutcome::Refused);
    }
    if (renamed) {
        // Sales recorded meanwhile (on any workstation) lock the name for the reports.
        const EditLocks locks = LockedFields(db, clock, originalName);
        if (locks.nameLocked) {
            work.commit();
            // Shows PastSalesText when the store reports any sale of the item or its companion;
            // otherwise it shows the lock note, such as the inventory-control text.
            show(prompter,
                 store.everSold({originalName, CompanionOf(originalName)}) ? PastSalesText : locks.message,
                 QStringLiteral("  Edit Menu Item"), Icon::Exclamation);
            return result(SaveOutcome::Refused);
        }
    }
    ItemRow row = *current;
    row.name = entry.name;
    row.price = amounts->price;
    row.cost = amounts->cost;
    row.margin = MarginPercent(amounts->price, amounts->cost);
    row.marketPrice = entry.marketPrice;
    const QString group = entry.mainGroup.trimmed();
    // Only a real change of an existing main group, ignoring case, clears the menu group and swaps
    // a permanent code for a new temporary one. Moving "Drinks" to "drinks" keeps both and only
    // stores the new spelling.
    if (hasGroup(current->mainGroup) && group.compare(current->mainGroup, Qt::CaseInsensitive) != 0) {
        row.menuGroup.clear();
        if (!IsTemporaryCode(row.code))
            row.code = NextTemporaryCode(store.allCodes());
    }
    row.mainGroup = group;
    store.updateItem(originalName, row);
    // The companion is still found under the original name after the main row's update. It takes
    // over group, code, prices and margin, and is renamed with CompanionOf of the new name.
    if (const auto companion = companionRow(store, originalName)) {
        ItemRow c = *companion;
        c.name = CompanionOf(row.name);
        c.mainGroup = row.mainGroup;
        c.menuGroup = row.menuGroup;
        c.code = row.code;
        c.price = row.price;
        c.cost = row.cost;
        c.margin = row.margin;
        c.marketPrice = row.marketPrice;
        store.updateItem(companion->name, c);
    }
    if (renamed) {
        // The composition follows the name, so that costing and stock deduction go on.
        store.renameCompositions(originalName, row.name);
        store.renameCompositions(CompanionOf(originalName), CompanionOf(row.name));
        // A rename records two events: the rename itself, then the usual change entry.
        RecordEvent(db, state, clock,
                    QStringLiteral("Menu Item - changed from %1 to %2").arg(originalName, row.name));
    }
    RecordEvent(db, state, clock,
                QStringLiteral("Menu Item - changed %1 @ %2").arg(row.name, entry.priceText.trimmed()));
    work.commit();
    return result(SaveOutcome::Saved, row.name);
}

// Returns false without writing when the item is missing or already deleted, under inventory
// control, controlled by more than one composition row, or when the user declines. Items with
// sales are only flagged deleted; others are removed together with their companion and
// compositions.
bool DeleteItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                const QString& name) {
    MenuStore store(db);
    const auto row = store.item(name);
    if (!row || row->deleted)
        return false;
    if (store.underInventoryControl(name)) {
        show(prompter,
             QStringLiteral("%1 is under Inventory Control!     \r\rIn Utilities go to Inventory/Inventory "
                            "Control/Maintenance.   ")
                 .arg(row->name),
             QStringLiteral("  Delete Menu Item"), Icon::Exclamation);
        return false;
    }
    if (store.compositionRows(name) > 1) {
        show(prompter,
             QStringLiteral("%1 is controlled by Menu Composition!     \r\rIn Utilities go to Menu/Menu "
                            "Composition.   ")
                 .arg(row->name),
             QStringLiteral("  Delete Menu Item"), Icon::Exclamation);
        return false;
    }
    const QString companion = CompanionOf(row->name);
    const bool sold = store.everSold({row->name, companion});
    if (sold) {
        if (prompter.ask(
                QStringLiteral("                 The Database shows past sales of this Menu Item!\r\rFor "
                               "reporting purposes this item cannot be deleted.\r\rIf you click [Yes], the "
                               "item will be hidden from selection in the Billing Utility, but it will "
                               "appear (as it should) as a discontinued Menu Item in reporting of past "
                               "sales.\r\rA 'deleted' Menu Item may be activated again under the same "
                               "name.   \r\rContinue?"),
                QStringLiteral("     Delete %1").arg(row->name), Buttons::YesNo,
                Icon::Question) != Answer::Yes)
            return false;
    } else if (prompter.ask(QStringLiteral("'%1'\r\rAre you certain to delete this item?   ").arg(row->name),
                            QStringLiteral("  Delete Menu Item"), Buttons::YesNo,
                            Icon::Question) != Answer::Yes) {
        return false;
    }

    UnitOfWork work(db);
    // The companion's presence is read inside the transaction, so the deactivation branch matches
    // what is stored right now.
    const bool hasCompanion = store.item(companion).has_value();
    // A sale booked meanwhile on another workstation turns the deletion into a deactivation.
    if (sold || store.everSold({row->name, companion})) {
        store.setDeleted(row->name, true);
        if (hasCompanion)
            store.setDeleted(companion, true);
        RecordEvent(db, state, clock,
                    QStringLiteral("Menu Item - with previous sales deactivated: %1").arg(row->name));
    } else {
        // Both companion calls run even when no companion row exists.
        store.removeItem(row->name);
        store.removeItem(companion);
        store.removeCompositions(row->name);
        store.removeCompositions(companion);
        RecordEvent(db, state, clock,
                    QStringLiteral("Menu Item - without previous sales deactivated: %1").arg(row->name));
    }
    work.commit();
    // Shown after the commit, and only when sales were known before the question and a companion
    // exists.
    if (sold && hasCompanion)
        show(prompter, QStringLiteral("The Menu Item is part a Set Menu, which will also be deactivated!"),
             QStringLiteral("     Delete %1").arg(row->name));
    return true;
}

// Reactivates a deleted item with new price and cost. No main group check is made, and the item
// keeps its stored name and groups.
SaveResult ReactivateItem(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                          const QString& name, const ItemEntry& entry) {
    SaveResult out;
    // A readable zero price is caught here with its own wording before checkAmounts; an unreadable
    // price goes on to the messages of checkAmounts.
    if (const auto price = ReadAmountText(entry.priceText); price && price->isZero()) {
        show(prompter, QStringLiteral("Zero is not an acceptable input!     "),
             QStringLiteral("  Incorrect Input"));
        return result(SaveOutcome::Refused);
    }
    const auto amounts = checkAmounts(prompter, entry, out);
    if (!amounts)
        return out;
    if (!confirmPriceOverCost(prompter, *amounts))
        return result(SaveOutcome::Cancelled);

    UnitOfWork work(db);
    MenuStore store(db);
    const auto row = store.item(name);
    // The row must still be marked deleted inside the transaction; otherwise nothing is written
    // and Refused is returned without a message.
    if (!row || !row->deleted) {
        work.commit();
        return result(SaveOutcome::Refused);
    }
    // The item and its companion get one shared new temporary code, picked once before either is
    // written.
    const QString code = NextTemporaryCode(store.allCodes());
    RecordEvent(db, state, clock,
                QStringLiteral("Menu Item reactivated: %1 - Price: %2 - Cost: %3")
                    .arg(row->name, entry.priceText.trimmed(), amounts->cost.toPlainString(2)));
    // Takes the row by value and writes it back under its stored name, so the name, groups and
    // other fields are kept.
    const auto apply = [&](ItemRow r) {
        const QString stored = r.name;
        r.code = code;
        r.deleted = false;
        r.price = amounts->price;
        r.cost = amounts->cost;
        r.margin = MarginPercent(amounts->price, amounts->cost);
        r.marketPrice = entry.marketPrice;
        store.updateItem(stored, r);
    };
    apply(*row);
    const auto companion = companionRow(store, row->name);
    if (companion)
        apply(*companion);
    work.commit();
    if (companion) {
        // Compares the new price with the price stored before reactivation; the longer notice is
        // shown only when the price changed and the companion carries a non-zero menuPrice.
        const bool priceChanged = amounts->price != row->price;
        show(prompter,
             priceChanged && !companion->menuPrice.isZero()
                 ? QStringLiteral(
                       "This Menu Item was part a Set Menu, which will also be activated!  \n\nAlso, you "
                       "have changed to price of the Menu Item.\n\nIf you want to delete or to change the "
                       "price of the Set Menu, go to  \nUtilities/Menu/Set Menu")
                 : QStringLiteral(
                       "This Menu Item was part a Set Menu, which will also be activated!  \n\nTo delete "
                       "the Set Menu, go to Utilities/Menu/Set Menu."),
             QStringLiteral("   Activate Menu Item"));
    }
    return result(SaveOutcome::Saved, row->name);
}

namespace {

bool lacksMainGroup(const ItemRow& r) {
    return !hasGroup(r.mainGroup);
}
bool lacksMenuGroup(const ItemRow& r) {
    return r.menuGroup.trimmed().isEmpty();
}
// A temporary code counts as missing, just like a blank one.
bool lacksCode(const ItemRow& r) {
    return r.code.trimmed().isEmpty() || IsTemporaryCode(r.code);
}
// Speedcodes are required only in keyboard mode; in touch mode only the two groups count.
bool unallocated(const ItemRow& r, bool keyboardMode) {
    return lacksMainGroup(r) || lacksMenuGroup(r) || (keyboardMode && lacksCode(r));
}
// The rows "Done" looks at: current items, the miscellaneous item left out.
std::vector<ItemRow> doneRows(Database& db) {
    // Unlike listed(), companion rows are kept here; deleted rows, the miscellaneous item and
    // reserved groups are left out.
    std::vector<ItemRow> rows;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (!r.deleted && !IsMiscellaneousName(r.name) && !IsReservedGroup(r.mainGroup))
            rows.push_back(r);
    }
    return rows;
}

} // namespace

// Each lack is counted on its own, so one row may add to all three counts. Codes are not counted
// at all outside keyboard mode.
MissingCounts CountMissing(Database& db, bool keyboardMode) {
    MissingCounts counts;
    for (const ItemRow& r : doneRows(db)) {
        counts.mainGroup += lacksMainGroup(r) ? 1 : 0;
        counts.menuGroup += lacksMenuGroup(r) ? 1 : 0;
        counts.code += keyboardMode && lacksCode(r) ? 1 : 0;
    }
    return counts;
}

// Clears every temporary code and trims every menu group across all rows, deleted ones included,
// then counts afresh. In keyboard mode a cleared code then counts as missing.
MissingCounts FinishItems(Database& db, bool keyboardMode) {
    UnitOfWork work(db);
    MenuStore store(db);
    for (const ItemRow& r : store.allItems()) {
        if (IsTemporaryCode(r.code))
            store.setCode(r.name, QString());
        if (r.menuGroup != r.menuGroup.trimmed())
            store.setMenuGroup(r.name, r.menuGroup.trimmed());
    }
    work.commit();
    return CountMissing(db, keyboardMode);
}

QString AllAllocatedText(bool touchMode) {
    return touchMode
               ? QStringLiteral(
                     "All Menu Items have been allocated to Main and Menu Groups.  \r\rVantorel is "
                     "configured to run under Touchscreen input.  ")
               : QStringLiteral("All Menu Items have been allocated to Main and Menu Groups.  \rSpeedcode "
                                "exists for all Menu Items.\r\rVantorel is configured to run under Keyboard "
                                "input.  ");
}

QString MissingWarningText(const MissingCounts& counts, bool keyboardMode) {
    // Counts are right-aligned to 7 characters, so 12 becomes five blanks followed by "12",
    // keeping the tab-aligned columns lined up.
    const auto count = [](int n) { return QString::number(n).rightJustified(7, QLatin1Char(' ')); };
    QString text =
        QStringLiteral("Main Groups: \t\t%1 Menu Items without Main Group  \rMenu Groups: \t\t%2 Menu "
                       "Items without Menu Group  ")
            .arg(count(counts.mainGroup), count(counts.menuGroup));
    if (keyboardMode)
        text += QStringLiteral("\rSpeedcode: \t\t%1 Menu Items without Speedcode  ").arg(count(counts.code));
    return text;
}

QStringList UnallocatedNames(Database& db, bool keyboardMode) {
    QStringList names;
    for (const ItemRow& r : doneRows(db)) {
        if (unallocated(r, keyboardMode))
            names << r.name;
    }
    return names;
}

bool DeleteUnallocated(Database& db, ProgramState& state, const Clock& clock, Prompter& prompter,
                       bool keyboardMode) {
    // The prompt lists at most the first 25 names before asking whether to continue.
    const QStringList names = UnallocatedNames(db, keyboardMode);
    QString text = QStringLiteral("Deleting non-allocated Menu Items!  \r\r");
    for (int i = 0; i < names.size() && i < 25; ++i)
        text += names[i] + QLatin1Char('\r');
    text += names.size() > 24 ? QStringLiteral("And more... Continue?") : QStringLiteral("Continue?");
    if (prompter.ask(text, QStringLiteral("   Menu Items"), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    RemoveUnallocated(db, state, clock, keyboardMode);
    return true;
}

// Applies the same rules as DeleteItem per row, but checks sales under the row's own name only;
// companion rows are in doneRows themselves and are handled as rows of their own.
void RemoveUnallocated(Database& db, ProgramState& state, const Clock& clock, bool keyboardMode) {
    UnitOfWork work(db);
    MenuStore store(db);
    for (const ItemRow& r : doneRows(db)) {
        if (!unallocated(r, keyboardMode))
            continue;
        // Items with sales stay for the reports: hidden from billing instead.
        if (store.everSold({r.name})) {
            store.setDeleted(r.name, true);
            RecordEvent(db, state, clock,
                        QStringLiteral("Menu Item - with previous sales deactivated: %1").arg(r.name));
        } else {
            store.removeItem(r.name);
            store.removeCompositions(r.name);
            RecordEvent(db, state, clock,
                        QStringLiteral("Menu Item - without previous sales deactivated: %1").arg(r.name));
        }
    }
    work.commit();
}

// Lists every row except companions, including deleted, miscellaneous and reserved-group rows,
// with the price formatted to 2 decimals.
std::vector<ItemListRow> ItemListRows(Database& db, ItemListOrder order) {
    std::vector<ItemListRow> rows;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (IsCompanionName(r.name))
            continue;
        rows.push_back({r.code, r.menuGroup, r.name, r.price.toPlainString(2), r.mainGroup});
    }
    const auto key = [order](const ItemListRow& r) -> QStringList {
        switch (order) {
        case ItemListOrder::SpeedCode:
            return {r.code};
        case ItemListOrder::MenuItem:
            return {r.name};
        case ItemListOrder::MainGroup:
            // Main group order sorts by main group, then menu group, then name.
            return {r.mainGroup, r.menuGroup, r.name};
        case ItemListOrder::MenuGroup:
            return {r.menuGroup, r.name};
        }
        // An order value outside the enum yields an empty key, so all rows compare equal and keep
        // the store order.
        return {};
    };
    // A stable sort on case-insensitive keys: rows with equal keys keep the order the store
    // returned them in.
    std::stable_sort(rows.begin(), rows.end(), [&](const ItemListRow& a, const ItemListRow& b) {
        const QStringList ka = key(a);
        const QStringList kb = key(b);
        for (int i = 0; i < ka.size(); ++i) {
            const int c = ka[i].compare(kb[i], Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return rows;
}

} // namespace vantorel
