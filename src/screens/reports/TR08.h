#pragma once

#include "screens/reports/InventoryReportScreen.h"

namespace vantorel {

// Inventory adjustment: the adjustments booked in a period, of one inventory item or all.
class TR08 : public InventoryReportScreen {
    Q_OBJECT
public:
    TR08(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

protected:
    void afterCollection(const ReportPeriod& period) override;
};

} // namespace vantorel
