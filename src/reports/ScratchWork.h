#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/UnitOfWork.h"
#include "reports/ReportStore.h"

namespace vantorel {

struct ProgramState;

// A report's figures: the scratch tables emptied, filled, read for the template and emptied again, with the
// report's event, all in one transaction. No other report, on this workstation or another, sees the rows,
// and a failure leaves nothing behind.
template <typename Fill>
Rows FillAndRead(Database& db, const ProgramState& state, const Clock& clock, const QString& event,
                 Fill fill) {
    UnitOfWork work(db);
    ReportStore store(db);
    store.clearScratch();
    Rows rows = fill(store);
    store.clearScratch();
    if (!event.isEmpty())
        RecordEvent(db, state, clock, event);
    work.commit();
    return rows;
}

} // namespace vantorel
