#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

class Database;

// The touch screen's line-printer dialog: moves between its kitchen and bar lists may be kept as the items'
// slip destinations (Items.RptQty).

// True when the waiter named on the slip holds more than nine function rights: only such a user is asked
// whether moved items keep their new destination.
bool MayMakeSlipMovesPermanent(Database& db, const QString& waiter);

// In one unit of work: every kitchen item gets RptQty 1, every bar item RptQty 2, where exactly one item
// has that description.
void StoreSlipDestinations(Database& db, const QStringList& kitchenItems, const QStringList& barItems);

namespace TouchSlipMessage {
inline const QString MovedCaption = QStringLiteral("You have moved some items.");
inline const QString MakePermanent = QStringLiteral("Would you like to make these changes permanent?");
} // namespace TouchSlipMessage

} // namespace vantorel
