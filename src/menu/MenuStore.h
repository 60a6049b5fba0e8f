#pragma once

#include "data/Money.h"

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Database;

// One row of Items as the menu screens use it.
struct ItemRow {
    QString code;      // Item: speed code or temporary code
    QString name;      // Desc1
    QString mainGroup; // MainGroup
    QString menuGroup; // SCName
    Money price;       // SellPrice
    Money cost;        // Cost
    Money margin;      // MarginPercent
    Money menuPrice;   // MenuPrice
    Money menuAdd;     // MenuAddToSellPrice
    bool marketPrice = false;
    bool deleted = false;
};

// The menu's statements, grouped by the tables they serve. Names are compared without regard to case by
// both engines.
class MenuStore {
public:
    explicit MenuStore(Database& db) : m_db(db) {}

    // Items
    std::vector<ItemRow> allItems();
    std::optional<ItemRow> item(const QString& name);
    QStringList allCodes();
    void insertItem(const ItemRow& row);
    // Every column of the row named oldName (Desc1 included).
    void updateItem(const QString& oldName, const ItemRow& row);
    void setDeleted(const QString& name, bool deleted);
    void removeItem(const QString& name);
    void setCode(const QString& name, const QString& code);
    void setGroups(const QString& name, const QString& mainGroup, const QString& menuGroup);
    void setMenuGroup(const QString& name, const QString& menuGroup);

    // BillB: whether any of the names was booked, at all or from a time on.
    bool everSold(const QStringList& names);
    bool soldBetween(const QStringList& names, const QDateTime& from, const QDateTime& to);

    // Association and Ingredients
    int compositionRows(const QString& name);
    bool underInventoryControl(const QString& name);
    void renameCompositions(const QString& oldName, const QString& newName);
    void removeCompositions(const QString& name);

private:
    Database& m_db;
};

} // namespace vantorel
