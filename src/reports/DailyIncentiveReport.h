#pragma once

#include "print/ReportDataset.h"

#include <QString>
#include <QStringList>

namespace vantorel {

class Clock;
class Database;

inline const QString DailyIncentiveTemplate = QStringLiteral("PRINT/REPORTS/TF21a.FRF");

// The closing's incentive panel: who earned what today, from the per-bill incentive records.
enum class IncentiveDetail {
    ByWaiter, // every waiter's records by waiter; one waiter's by incentive, highest first
    ByItem,   // every record by item and waiter; one item's by waiter
};

// The records for the detail template (Waiter, Item, ItemNumber, Discount, Incentive, InPendingBill,
// BillNumber), recomputed first. `only` names one waiter or one item; empty for all.
ReportDataset DailyIncentiveDetail(Database& db, IncentiveDetail order, const QString& only);

// The summary over the users (the incentive template's rows), every user or the one named.
ReportDataset DailyIncentiveSummary(Database& db, const Clock& clock, const QString& onlyUser);

// The choices of the panel's lists: every user; every item with incentive records today.
QStringList IncentiveWaiters(Database& db);
QStringList IncentiveItems(Database& db);

} // namespace vantorel
