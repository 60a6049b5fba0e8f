#pragma once

#include "screens/reports/ReportScreen.h"

#include <vector>

class QComboBox;
class QRadioButton;

namespace vantorel {

// The shared frame of the delivery, adjustment and stock-unit sales reports: up to two filter lists and the
// orders as radio buttons, then a period shows the report.
class InventoryReportScreen : public ReportScreen {
    Q_OBJECT
public:
    InventoryReportScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                          const QString& heading, QWidget* parent);

    void setOrder(int order);
    int order() const { return m_order; }
    QComboBox* filter(int index) const { return m_filters.at(static_cast<size_t>(index)); }

protected:
    void addFilter(const QString& label, const QString& name, const QStringList& choices);
    void addOrders(const QStringList& captions);
    QString filterText(int index) const;
    void collect(const ReportPeriod& period, CollectionBlock& block) override;
    bool earlyManualStartNeedsRight() const override { return true; }

private:
    std::vector<QComboBox*> m_filters;
    std::vector<QRadioButton*> m_orders;
    int m_order = 0;
    int m_nextTop = 110;
};

} // namespace vantorel
