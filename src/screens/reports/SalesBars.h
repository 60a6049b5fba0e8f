#pragma once

#include "reports/SalesChart.h"

#include <QWidget>

namespace vantorel {

// The chart's bars: one per day, scaled to the highest day, Saturdays in red, the day numbers below and a
// value scale beside them.
class SalesBars : public QWidget {
    Q_OBJECT
public:
    explicit SalesBars(QWidget* parent = nullptr);
    void setData(const SalesChartData& data);
    // The heights the bars are drawn at, in whole units, oldest first.
    const std::vector<qint64>& values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SalesChartData m_data;
    std::vector<qint64> m_values;
    qint64 m_max = 0;
};

} // namespace vantorel
