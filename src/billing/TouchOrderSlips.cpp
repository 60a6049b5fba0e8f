/*
 * Backs the line-printer dialog's two steps. The first decides from the waiter's count of
 * FunctionAccess rows whether moved items may be kept. The second writes each listed item's slip
 * destination into Items.RptQty, all inside one unit of work.
 */
#include "billing/TouchOrderSlips.h"

#include "access/UserLookup.h"
#include "data/Database.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

namespace vantorel {

bool MayMakeSlipMovesPermanent(Database& db, const QString& waiter) {
    // A blank or unknown waiter name returns false before any rights are counted.
    const auto user = FindUserByName(db, waiter.trimmed());
    if (!user)
        return false;
    return db.scalar(QStringLiteral("SELECT count(*) FROM FunctionAccess WHERE UserID = ?"),
                     {user->numberText()})
               .toLongLong() > 9;
}

void StoreSlipDestinations(Database& db, const QStringList& kitchenItems, const QStringList& barItems) {
    UnitOfWork work(db);
    const auto store = [&db](const QStringList& items, int destination) {
        for (const QString& item : items) {
            // Rows are linked by name: a description held by two items names neither for sure.
            if (db.scalar(QStringLiteral("SELECT count(*) FROM Items WHERE Desc1 = ?"), {item})
                    .toLongLong() != 1)
                continue;
            db.exec(QStringLiteral("UPDATE Items SET RptQty = ? WHERE Desc1 = ?"), {destination, item});
        }
    };
    // Kitchen runs before bar, so an item named in both lists ends with RptQty 2.
    store(kitchenItems, 1);
    store(barItems, 2);
    work.commit();
}

} // namespace vantorel
