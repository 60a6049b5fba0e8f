/*
 * Maps the Ingredients, Association, Units and Items tables to IngredientRow and AssociationRow
 * through parameterised statements on the shared Database. Each read runs a query and passes every
 * returned Row through readIngredient or readAssociation, so those two functions decide which
 * column feeds which field. Each write binds the struct's fields in the order of the statement's
 * placeholders. The column names Item, Price/UOP and Convert go through SqlName before they enter
 * a statement, while other names are written as they are. The store keeps nothing but the Database
 * reference and opens no transaction itself, so callers group its calls in their own unit of work.
 */
#include "inventory/InventoryStore.h"

#include "data/Database.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

// Used for the Item, Price/UOP and Convert columns, which no statement here writes bare.
QString col(const char* name) {
    return SqlName(QString::fromLatin1(name));
}

// Wraps a Money as a QVariant so it can be bound to a placeholder; each Money column written in
// this file goes through it.
QVariant money(Money m) {
    return QVariant::fromValue(m);
}

// Reads each column by its stored name. Convert is read as a number and truncated to int, so a
// stored 2.9 comes back as 2.
IngredientRow readIngredient(const Row& r) {
    IngredientRow i;
    i.name = r.text(QStringLiteral("Item"));
    i.uop = r.text(QStringLiteral("UOP"));
    i.pricePerUop = r.money(QStringLiteral("Price/UOP"));
    i.uom = r.text(QStringLiteral("UOM"));
    i.convert = static_cast<int>(r.number(QStringLiteral("Convert")));
    i.unitCost = r.number(QStringLiteral("UnitCost"));
    i.lastPriceChange = r.dateTime(QStringLiteral("LastPriceChange"));
    i.invCtrl = r.boolean(QStringLiteral("InvCtrl"));
    i.stock = r.money(QStringLiteral("InventoryUOM"));
    i.consumption = r.money(QStringLiteral("ConsUOM"));
    i.additions = r.money(QStringLiteral("InvAddUOM"));
    i.reorderLevel = r.money(QStringLiteral("ReorderUOM"));
    return i;
}

// The braced values follow AssociationRow's field order: menu item, ingredient, units per serving,
// cost.
AssociationRow readAssociation(const Row& r) {
    return {r.text(QStringLiteral("MenuItem")), r.text(QStringLiteral("IngredientItem")),
            r.number(QStringLiteral("UnitNo")), r.money(QStringLiteral("AssCost"))};
}

std::vector<AssociationRow> readAssociations(const Rows& rows) {
    std::vector<AssociationRow> out;
    for (const Row& r : rows)
        out.push_back(readAssociation(r));
    return out;
}

// An invalid QDateTime, such as a default-constructed one, is bound as a null QVariant rather than
// as an invalid date.
QVariant when(const QDateTime& at) {
    return at.isValid() ? QVariant(at) : QVariant();
}

} // namespace

// Every ingredient, ordered by name; an empty table gives an empty vector.
std::vector<IngredientRow> InventoryStore::ingredients() {
    std::vector<IngredientRow> rows;
    for (const Row& r : m_db.query(QStringLiteral("SELECT * FROM Ingredients ORDER BY %1").arg(col("Item"))))
        rows.push_back(readIngredient(r));
    return rows;
}

// No matching row gives nullopt rather than an empty IngredientRow.
std::optional<IngredientRow> InventoryStore::ingredient(const QString& name) {
    const auto r =
        m_db.queryOne(QStringLiteral("SELECT * FROM Ingredients WHERE %1 = ?").arg(col("Item")), {name});
    if (!r)
        return std::nullopt;
    return readIngredient(*r);
}

// The twelve placeholders follow the column list, so the bound values must stay in the same order
// as the columns.
void InventoryStore::insertIngredient(const IngredientRow& i) {
    m_db.exec(
        QStringLiteral("INSERT INTO Ingredients (%1, UOP, %2, UOM, %3, UnitCost, LastPriceChange, InvCtrl, "
                       "InventoryUOM, ConsUOM, InvAddUOM, ReorderUOM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)")
            .arg(col("Item"), col("Price/UOP"), col("Convert")),
        {i.name, i.uop, money(i.pricePerUop), i.uom, i.convert, i.unitCost, when(i.lastPriceChange),
         i.invCtrl, money(i.stock), money(i.consumption), money(i.additions), money(i.reorderLevel)});
}

// %1 comes last in the text but still takes the first arg, the Item column. The name is bound last
// for the WHERE clause, so this call never changes a row's name.
void InventoryStore::updateIngredient(const IngredientRow& i) {
    m_db.exec(
        QStringLiteral("UPDATE Ingredients SET UOP = ?, %2 = ?, UOM = ?, %3 = ?, UnitCost = ?, "
                       "LastPriceChange = ?, InvCtrl = ?, InventoryUOM = ?, ConsUOM = ?, InvAddUOM = ?, "
                       "ReorderUOM = ? WHERE %1 = ?")
            .arg(col("Item"), col("Price/UOP"), col("Convert")),
        {i.uop, money(i.pricePerUop), i.uom, i.convert, i.unitCost, when(i.lastPriceChange), i.invCtrl,
         money(i.stock), money(i.consumption), money(i.additions), money(i.reorderLevel), i.name});
}

void InventoryStore::removeIngredient(const QString& name) {
    m_db.exec(QStringLiteral("DELETE FROM Ingredients WHERE %1 = ?").arg(col("Item")), {name});
}

// Every association, ordered by menu item.
std::vector<AssociationRow> InventoryStore::associations() {
    return readAssociations(m_db.query(QStringLiteral("SELECT * FROM Association ORDER BY MenuItem")));
}

// The ingredients of one menu item, most costly first, with ties ordered by ingredient name.
std::vector<AssociationRow> InventoryStore::associationsOf(const QString& menuItem) {
    return readAssociations(
        m_db.query(QStringLiteral("SELECT * FROM Association WHERE MenuItem = ? ORDER BY AssCost DESC, "
                                  "IngredientItem"),
                   {menuItem}));
}

// The menu items that use one ingredient, ordered by menu item.
std::vector<AssociationRow> InventoryStore::usesOf(const QString& ingredient) {
    return readAssociations(
        m_db.query(QStringLiteral("SELECT * FROM Association WHERE IngredientItem = ? ORDER BY MenuItem"),
                   {ingredient}));
}

std::optional<AssociationRow> InventoryStore::association(const QString& menuItem,
                                                          const QString& ingredient) {
    const auto r =
        m_db.queryOne(QStringLiteral("SELECT * FROM Association WHERE MenuItem = ? AND IngredientItem = ?"),
                      {menuItem, ingredient});
    if (!r)
        return std::nullopt;
    return readAssociation(*r);
}

void InventoryStore::insertAssociation(const AssociationRow& a) {
    m_db.exec(QStringLiteral(
                  "INSERT INTO Association (MenuItem, IngredientItem, UnitNo, AssCost) VALUES (?, ?, ?, ?)"),
              {a.menuItem, a.ingredient, a.unitNo, money(a.assCost)});
}

// Only UnitNo and AssCost change; the menu item and ingredient pair picks the row.
void InventoryStore::updateAssociation(const AssociationRow& a) {
    m_db.exec(QStringLiteral(
                  "UPDATE Association SET UnitNo = ?, AssCost = ? WHERE MenuItem = ? AND IngredientItem = ?"),
              {a.unitNo, money(a.assCost), a.menuItem, a.ingredient});
}

void InventoryStore::removeAssociation(const QString& menuItem, const QString& ingredient) {
    m_db.exec(QStringLiteral("DELETE FROM Association WHERE MenuItem = ? AND IngredientItem = ?"),
              {menuItem, ingredient});
}

// Drops every ingredient link of one menu item in a single statement.
void InventoryStore::removeAssociationsOf(const QString& menuItem) {
    m_db.exec(QStringLiteral("DELETE FROM Association WHERE MenuItem = ?"), {menuItem});
}

// Clears associations that point at no menu item: MenuItem NULL, or equal to the bound QString().
void InventoryStore::removeAssociationsWithoutItem() {
    m_db.exec(QStringLiteral("DELETE FROM Association WHERE MenuItem IS NULL OR MenuItem = ?"), {QString()});
}

// Trims each value and keeps the first spelling of each value, ignoring case, while skipping empty
// values and "x". For example, rows "kg", " KG", "x", "g" give "g", "kg". The column goes through
// SqlName in the SELECT but is read back by its plain name.
QStringList InventoryStore::unitList(const QString& column) {
    QStringList values;
    for (const Row& r : m_db.query(QStringLiteral("SELECT %1 FROM Units").arg(SqlName(column)))) {
        const QString v = r.text(column).trimmed();
        if (v.isEmpty() || v == QLatin1String("x") || values.contains(v, Qt::CaseInsensitive))
            continue;
        values << v;
    }
    values.sort(Qt::CaseInsensitive);
    return values;
}

// Matches the Items row by Desc1; an unknown name updates nothing.
void InventoryStore::setItemCost(const QString& name, Money cost, Money margin) {
    m_db.exec(QStringLiteral("UPDATE Items SET Cost = ?, MarginPercent = ? WHERE Desc1 = ?"),
              {money(cost), money(margin), name});
}

void InventoryStore::setItemConsumption(const QString& name, Money consumption) {
    m_db.exec(QStringLiteral("UPDATE Items SET Consumption = ? WHERE Desc1 = ?"), {money(consumption), name});
}

// A missing item yields a default Money rather than a failure.
Money InventoryStore::itemConsumption(const QString& name) {
    const auto r = m_db.queryOne(QStringLiteral("SELECT Consumption FROM Items WHERE Desc1 = ?"), {name});
    return r ? r->money(QStringLiteral("Consumption")) : Money();
}

} // namespace vantorel
