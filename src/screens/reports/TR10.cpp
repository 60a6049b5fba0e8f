/*
 * Builds the sales-by-item report screen. The base report screen gets the title and three sort
 * orders, and a reference list of inventory item names is filled once. After a period is
 * collected, the rows are fetched in the chosen order and handed to the controlled-sales template.
 * If there are no rows, a no-records message is shown instead.
 */
#include "screens/reports/TR10.h"

#include "data/Prompter.h"
#include "inventory/InventoryControl.h"
#include "reports/InventoryReports.h"
#include "reports/ReportTexts.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QListWidget>

namespace vantorel {

TR10::TR10(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : InventoryReportScreen(db, state, prompter, clock, QStringLiteral("Sales by Item "), parent) {
    setObjectName(QStringLiteral("TR10"));
    // afterCollection casts order() straight to ControlledSalesOrder, so these entries must stay
    // in step with that enum.
    addOrders({QStringLiteral("by Units"), QStringLiteral("by Name"), QStringLiteral("by Value")});
    MakeLabel(QStringLiteral("Inventory Items"), canvas(), QRect(24, 280, 300, 24), 15, true);
    auto* list = new QListWidget(canvas());
    list->setObjectName(QStringLiteral("InventoryList"));
    list->setFont(designFont(13));
    list->setGeometry(24, 306, 300, 220);
    // The names are loaded under RunGuarded, so a failed read leaves the list empty and the
    // constructor still finishes.
    RunGuarded(prompter, [&] { list->addItems(InventoryItemNames(this->db())); });
}

void TR10::afterCollection(const ReportPeriod& period) {
    const auto sort = static_cast<ControlledSalesOrder>(order());
    showReport(ControlledSalesTemplate, [&]() -> std::optional<ReportDataset> {
        ReportDataset d = ControlledSalesRows(db(), state(), clock(), period, sort);
        // Returning nullopt gives showReport nothing to print, so the message is the only output.
        if (d.isEmpty()) {
            prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                                   Prompter::Icon::Information);
            return std::nullopt;
        }
        return d;
    });
}

} // namespace vantorel
