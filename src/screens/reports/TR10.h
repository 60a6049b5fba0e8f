#pragma once

#include "screens/reports/InventoryReportScreen.h"

class QListWidget;

namespace vantorel {

// Sales of the menu items under inventory control, in units of their inventory items, for a period.
class TR10 : public InventoryReportScreen {
    Q_OBJECT
public:
    TR10(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

protected:
    void afterCollection(const ReportPeriod& period) override;
};

} // namespace vantorel
