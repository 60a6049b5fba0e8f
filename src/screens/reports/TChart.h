#pragma once

#include "reports/SalesChart.h"
#include "ui/FullScreenForm.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vantorel {

class Database;
class PopupPanel;
class Prompter;
class SalesBars;

// The sales chart: the last 29 business days as bars, the highest and average day, and a detail list.
class TChart : public FullScreenForm {
    Q_OBJECT
public:
    TChart(Database& db, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr);

    const SalesChartData& data() const { return m_data; }
    void detailClick();
    void closeDetail();
    bool detailShown() const;
    QStringList detailRows() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showData();

    Database& m_db;
    Prompter& m_prompter;
    SalesChartData m_data;
    SalesBars* m_bars = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_summary = nullptr;
    PopupPanel* m_detailPan = nullptr;
    QListWidget* m_detail = nullptr;
};

} // namespace vantorel
