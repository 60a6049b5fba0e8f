#pragma once

#include "screens/reports/InventoryReportScreen.h"

namespace vantorel {

// Inventory addition: the deliveries booked in a period, of one supplier or inventory item or all.
class TR07 : public InventoryReportScreen {
    Q_OBJECT
public:
    TR07(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

protected:
    void afterCollection(const ReportPeriod& period) override;
};

} // namespace vantorel
