/*
 * Inventory adjustment report screen. It filters by one inventory item or all and offers four sort
 * orders. After collection it shows the adjustments for the period.
 */
#include "screens/reports/TR08.h"

#include "data/Prompter.h"
#include "inventory/InventoryControl.h"
#include "reports/InventoryReports.h"
#include "reports/ReportTexts.h"
#include "ui/RunGuarded.h"

namespace vantorel {

TR08::TR08(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : InventoryReportScreen(db, state, prompter, clock, QStringLiteral("Inventory Adjustment"), parent) {
    setObjectName(QStringLiteral("TR08"));
    // AllChoice stays first even if loading the item names fails, so the filter always offers it.
    QStringList items{AllChoice};
    RunGuarded(prompter, [&] { items << InventoryItemNames(this->db()); });
    addFilter(QStringLiteral("Inventory Item"), QStringLiteral("ItemBox"), items);
    // order() is cast to AdjustmentOrder, so these captions must follow that enum's order.
    addOrders({QStringLiteral("by Inventory Item"), QStringLiteral("Additions first"),
               QStringLiteral("by Input Date"), QStringLiteral("by User")});
}

void TR08::afterCollection(const ReportPeriod& period) {
    const AdjustmentQuery q{period, filterText(0), static_cast<AdjustmentOrder>(order())};
    showReport(AdjustmentsTemplate, [&]() -> std::optional<ReportDataset> {
        ReportDataset d = AdjustmentRows(db(), state(), clock(), q);
        // No rows shows the no-records message instead of an empty report.
        if (d.isEmpty()) {
            prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                                   Prompter::Icon::Information);
            return std::nullopt;
        }
        return d;
    });
}

} // namespace vantorel
