/*
 * Builds, for each test, a throwaway data folder with a freshly opened database, a program state
 * pointing at that folder, a scripted prompter and a fixed clock, then offers helpers around them.
 * Items go in through MenuStore, the same way the code under test writes them, while sales are
 * inserted straight into BillB by SQL. The events and snapshot readers turn tables back into
 * string lists, so a test can compare what was logged or prove that a refused action left Items
 * untouched.
 */
#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "menu/MenuStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <memory>

namespace vantorel::test {

// A fresh database (the miscellaneous item only) with a few helpers to lay out a menu and its sales.
struct MenuFixture {
    TempDataFolder folder;
    // Members are built in declaration order, so folder exists before open() is called on it, and
    // the database is destroyed before the folder.
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    // A fixed moment in the evening: a sale placed an hour earlier still falls on the same day,
    // while one placed days back counts as a past sale.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0))};

    MenuFixture() {
        // The import code keeps its registry under dataFolder, so it must point at the temporary
        // folder.
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
        state.currentUserId = QStringLiteral("1234");
    }

    // The parse result is dereferenced without a check, so only literals that Money::parse accepts
    // may be passed.
    static Money M(const char* text) { return *Money::parse(QString::fromLatin1(text)); }

    void addItem(const QString& name, const QString& mainGroup, const QString& menuGroup = QString(),
                 const QString& code = QString(), const char* price = "10", const char* cost = "3",
                 bool deleted = false) {
        ItemRow r;
        r.name = name;
        r.mainGroup = mainGroup;
        r.menuGroup = menuGroup;
        r.code = code;
        r.price = M(price);
        r.cost = M(cost);
        r.deleted = deleted;
        MenuStore(*db).insertItem(r);
    }
    void sell(const QString& name, const QDateTime& at) {
        // Records one sold unit at price 10 and cost 3 on a fixed bill. Only the item name and the
        // order time vary, since those are what the lock, delete and undo checks look at. The Item
        // column name goes through SqlName.
        db->exec(QStringLiteral(
                     "INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
                     "ItemDiscPerc, ItemsPayment, ItemCost, OrderDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(SqlName(QStringLiteral("Item"))),
                 {QStringLiteral("26000001"), QStringLiteral("01"), name, 1.0, QVariant::fromValue(M("10")),
                  QVariant::fromValue(M("10")), 0.0, QVariant::fromValue(M("10")),
                  QVariant::fromValue(M("3")), at});
    }
    std::optional<ItemRow> item(const QString& name) { return MenuStore(*db).item(name); }
    QStringList events() {
        QStringList texts;
        for (const Row& r :
             db->query(QStringLiteral("SELECT %1 FROM Events ORDER BY %2")
                           .arg(SqlName(QStringLiteral("Event")), SqlName(QStringLiteral("DateTime")))))
            texts << r.text(QStringLiteral("Event"));
        return texts;
    }
    // Every Items row as "name|code|main|menu|price|cost|margin|market|deleted", for unchanged checks.
    QStringList snapshot() {
        QStringList rows;
        for (const ItemRow& r : MenuStore(*db).allItems())
            rows << QStringList{r.name,
                                r.code,
                                r.mainGroup,
                                r.menuGroup,
                                r.price.toPlainString(4),
                                r.cost.toPlainString(4),
                                r.margin.toPlainString(4),
                                r.marketPrice ? QStringLiteral("1") : QStringLiteral("0"),
                                r.deleted ? QStringLiteral("1") : QStringLiteral("0")}
                        .join(QLatin1Char('|'));
        return rows;
    }
};

} // namespace vantorel::test
