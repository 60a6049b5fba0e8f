/*
 * Maps the menu screens' reads and writes onto SQL over the Items, BillB, Association and
 * Ingredients tables, through the Database the store holds by reference. Each statement binds
 * values to ? placeholders. Only the Item column's name is spliced into the text, and it goes
 * through SqlName. Rows are keyed by Desc1, the item's name. readItem turns an Items row into an
 * ItemRow, and writes wrap Money values with money(). No method here opens a UnitOfWork, so
 * callers that need several statements to go together wrap them in one themselves.
 */
#include "menu/MenuStore.h"

#include "data/Database.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

// Every statement that names the Item column takes it from SqlName, while readItem and allCodes
// still read the result column under the plain name "Item".
QString itemCol() {
    return SqlName(QStringLiteral("Item"));
}

// Copies one Items row into an ItemRow by column name: Desc1 becomes name and SCName becomes
// menuGroup. It reads eleven columns, so it is only fed SELECT * rows.
ItemRow readItem(const Row& r) {
    ItemRow i;
    i.code = r.text(QStringLiteral("Item"));
    i.name = r.text(QStringLiteral("Desc1"));
    i.mainGroup = r.text(QStringLiteral("MainGroup"));
    i.menuGroup = r.text(QStringLiteral("SCName"));
    i.price = r.money(QStringLiteral("SellPrice"));
    i.cost = r.money(QStringLiteral("Cost"));
    i.margin = r.money(QStringLiteral("MarginPercent"));
    i.menuPrice = r.money(QStringLiteral("MenuPrice"));
    i.menuAdd = r.money(QStringLiteral("MenuAddToSellPrice"));
    i.marketPrice = r.boolean(QStringLiteral("MarketPrice"));
    i.deleted = r.boolean(QStringLiteral("Deleted"));
    return i;
}

// Wraps Money in a QVariant so it can be bound as a statement parameter. Every money column
// written in this file goes through it.
QVariant money(Money m) {
    return QVariant::fromValue(m);
}

} // namespace

// Returns every row, deleted ones included, in name order. Callers such as SetMenuList and
// SpeedCodeTable::load filter deleted rows themselves.
std::vector<ItemRow> MenuStore::allItems() {
    std::vector<ItemRow> rows;
    for (const Row& r : m_db.query(QStringLiteral("SELECT * FROM Items ORDER BY Desc1")))
        rows.push_back(readItem(r));
    return rows;
}

std::optional<ItemRow> MenuStore::item(const QString& name) {
    // Matches on Desc1 only. An empty queryOne result becomes nullopt.
    const auto r = m_db.queryOne(QStringLiteral("SELECT * FROM Items WHERE Desc1 = ?"), {name});
    if (!r)
        return std::nullopt;
    return readItem(*r);
}

QStringList MenuStore::allCodes() {
    QStringList codes;
    // Returns the codes of every item, deleted ones included, in whatever order the engine returns
    // them.
    for (const Row& r : m_db.query(QStringLiteral("SELECT %1 FROM Items").arg(itemCol())))
        codes << r.text(QStringLiteral("Item"));
    return codes;
}

// Reorder, Incentive and Consumption are written as zero Money and RptQty as 0.0, so every row
// inserted here starts with those reset. The value list must follow the 15 listed columns one for
// one.
void MenuStore::insertItem(const ItemRow& i) {
    m_db.exec(
        QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, MarginPercent, "
                       "MarketPrice, MenuPrice, MenuAddToSellPrice, Reorder, Incentive, Consumption, "
                       "RptQty, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(itemCol()),
        {i.code, i.name, i.mainGroup, i.menuGroup, money(i.price), money(i.cost), money(i.margin),
         i.marketPrice, money(i.menuPrice), money(i.menuAdd), money(Money()), money(Money()), money(Money()),
         0.0, i.deleted});
}

// Leaves MenuPrice, MenuAddToSellPrice and every other unlisted column as they were. Desc1 is set
// too, so the row matched by oldName can be renamed to i.name. If no row matches, nothing changes.
void MenuStore::updateItem(const QString& oldName, const ItemRow& i) {
    m_db.exec(QStringLiteral("UPDATE Items SET %1 = ?, Desc1 = ?, MainGroup = ?, SCName = ?, SellPrice = ?, "
                             "Cost = ?, MarginPercent = ?, MarketPrice = ?, Deleted = ? WHERE Desc1 = ?")
                  .arg(itemCol()),
              {i.code, i.name, i.mainGroup, i.menuGroup, money(i.price), money(i.cost), money(i.margin),
               i.marketPrice, i.deleted, oldName});
}

void MenuStore::setDeleted(const QString& name, bool deleted) {
    m_db.exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 = ?"), {deleted, name});
}

// Deletes only the Items row. Its Association rows stay until removeCompositions is called, as
// DeleteSetMenus does next.
void MenuStore::removeItem(const QString& name) {
    m_db.exec(QStringLiteral("DELETE FROM Items WHERE Desc1 = ?"), {name});
}

void MenuStore::setCode(const QString& name, const QString& code) {
    m_db.exec(QStringLiteral("UPDATE Items SET %1 = ? WHERE Desc1 = ?").arg(itemCol()), {code, name});
}

void MenuStore::setGroups(const QString& name, const QString& mainGroup, const QString& menuGroup) {
    m_db.exec(QStringLiteral("UPDATE Items SET MainGroup = ?, SCName = ? WHERE Desc1 = ?"),
              {mainGroup, menuGroup, name});
}

void MenuStore::setMenuGroup(const QString& name, const QString& menuGroup) {
    m_db.exec(QStringLiteral("UPDATE Items SET SCName = ? WHERE Desc1 = ?"), {menuGroup, name});
}

// Runs one LIMIT 1 probe per name and stops at the first hit. An empty list gives false.
bool MenuStore::everSold(const QStringList& names) {
    for (const QString& n : names) {
        if (m_db.queryOne(QStringLiteral("SELECT 1 FROM BillB WHERE %1 = ? LIMIT 1").arg(itemCol()), {n}))
            return true;
    }
    return false;
}

// The window is half-open: a bill whose OrderDate equals from counts, one equal to to does not.
// For example, from 09:00 to 10:00 includes a 09:00 bill but not a 10:00 one.
bool MenuStore::soldBetween(const QStringList& names, const QDateTime& from, const QDateTime& to) {
    for (const QString& n : names) {
        if (m_db.queryOne(QStringLiteral(
                              "SELECT 1 FROM BillB WHERE %1 = ? AND OrderDate >= ? AND OrderDate < ? LIMIT 1")
                              .arg(itemCol()),
                          {n, from, to}))
            return true;
    }
    return false;
}

// The count comes back as a QVariant, is read as a 64-bit integer and is narrowed to int.
int MenuStore::compositionRows(const QString& name) {
    return static_cast<int>(
        m_db.scalar(QStringLiteral("SELECT count(*) FROM Association WHERE MenuItem = ?"), {name})
            .toLongLong());
}

// True only when the item has exactly one association and that one ingredient has InvCtrl set.
// Zero associations, two or more, or an ingredient missing from Ingredients all give false.
bool MenuStore::underInventoryControl(const QString& name) {
    const Rows rows =
        m_db.query(QStringLiteral("SELECT IngredientItem FROM Association WHERE MenuItem = ?"), {name});
    if (rows.size() != 1)
        return false;
    const auto ingredient =
        m_db.queryOne(QStringLiteral("SELECT InvCtrl FROM Ingredients WHERE %1 = ?").arg(itemCol()),
                      {rows.front().text(QStringLiteral("IngredientItem"))});
    return ingredient && ingredient->boolean(QStringLiteral("InvCtrl"));
}

// Association rows are keyed by the menu item's name. Renaming an item without this call leaves
// its associations under the old name.
void MenuStore::renameCompositions(const QString& oldName, const QString& newName) {
    m_db.exec(QStringLiteral("UPDATE Association SET MenuItem = ? WHERE MenuItem = ?"), {newName, oldName});
}

void MenuStore::removeCompositions(const QString& name) {
    m_db.exec(QStringLiteral("DELETE FROM Association WHERE MenuItem = ?"), {name});
}

} // namespace vantorel
