#pragma once

#include "data/Money.h"

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Database;

// One purchased ingredient; the stock columns matter while it is under inventory control.
struct IngredientRow {
    QString name;        // Item
    QString uop;         // unit of purchase
    Money pricePerUop;   // Price/UOP
    QString uom;         // unit of use
    int convert = 0;     // units of use per unit of purchase
    double unitCost = 0; // cost of one unit of use
    QDateTime lastPriceChange;
    bool invCtrl = false;
    Money stock;        // InventoryUOM
    Money consumption;  // ConsUOM: booked sales not yet taken from the stock
    Money additions;    // InvAddUOM
    Money reorderLevel; // ReorderUOM, in units of use
};

// One ingredient in one menu item.
struct AssociationRow {
    QString menuItem;
    QString ingredient;
    double unitNo = 0; // units of use per serving
    Money assCost;
};

// The statements over Ingredients, Association and Units. Names are compared without regard to case.
class InventoryStore {
public:
    explicit InventoryStore(Database& db) : m_db(db) {}

    std::vector<IngredientRow> ingredients();
    std::optional<IngredientRow> ingredient(const QString& name);
    void insertIngredient(const IngredientRow& row);
    // Every column but the name.
    void updateIngredient(const IngredientRow& row);
    void removeIngredient(const QString& name);

    std::vector<AssociationRow> associations();
    std::vector<AssociationRow> associationsOf(const QString& menuItem);
    std::vector<AssociationRow> usesOf(const QString& ingredient);
    std::optional<AssociationRow> association(const QString& menuItem, const QString& ingredient);
    void insertAssociation(const AssociationRow& row);
    void updateAssociation(const AssociationRow& row);
    void removeAssociation(const QString& menuItem, const QString& ingredient);
    void removeAssociationsOf(const QString& menuItem);
    void removeAssociationsWithoutItem();

    // The distinct non-empty values of one Units column ("UOP", "UOM" or "Components"), sorted; "x" left out.
    QStringList unitList(const QString& column);

    // Items columns the costing writes.
    void setItemCost(const QString& name, Money cost, Money margin);
    void setItemConsumption(const QString& name, Money consumption);
    Money itemConsumption(const QString& name);

private:
    Database& m_db;
};

} // namespace vantorel
