/*
 * Inventory addition report screen. The constructor loads the supplier and item lists as two
 * filters and sets six sort orders. After collection it builds a query from the period, both
 * filter texts and the chosen order, then shows the additions report.
 */
#include "screens/reports/TR07.h"

#include "data/Prompter.h"
#include "reports/InventoryReports.h"
#include "reports/ReportTexts.h"
#include "ui/RunGuarded.h"

namespace vantorel {

TR07::TR07(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : InventoryReportScreen(db, state, prompter, clock, QStringLiteral("Inventory Addition"), parent) {
    setObjectName(QStringLiteral("TR07"));
    QStringList suppliers, items;
    // If loading fails, the lists stay empty but both filters are still added.
    RunGuarded(prompter, [&] {
        suppliers = AdditionSuppliers(this->db());
        items = AdditionItems(this->db());
    });
    addFilter(QStringLiteral("Supplier"), QStringLiteral("SupplierBox"), suppliers);
    addFilter(QStringLiteral("Inventory Item"), QStringLiteral("ItemBox"), items);
    // order() is cast to AdditionOrder, so these captions must follow that enum's order.
    addOrders({QStringLiteral("by Supplier"), QStringLiteral("by Inventory Item"),
               QStringLiteral("by Invoice Date"), QStringLiteral("by Input Date"), QStringLiteral("by User"),
               QStringLiteral("by Value")});
}

void TR07::afterCollection(const ReportPeriod& period) {
    const AdditionQuery q{period, filterText(0), filterText(1), static_cast<AdditionOrder>(order())};
    showReport(AdditionsTemplate, [&]() -> std::optional<ReportDataset> {
        ReportDataset d = AdditionRows(db(), state(), clock(), q);
        // An empty result shows the no-records message and hands showReport no dataset.
        if (d.isEmpty()) {
            prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                                   Prompter::Icon::Information);
            return std::nullopt;
        }
        return d;
    });
}

} // namespace vantorel
