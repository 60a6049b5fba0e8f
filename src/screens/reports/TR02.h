#pragma once

#include "reports/ItemSales.h"
#include "screens/reports/ReportScreen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantorel {

// Sales by menu item: items, menu groups or main groups; a double-clicked entry makes a detail, "Select All"
// or several highlighted entries a summary; then the period and the report.
class TR02 : public ReportScreen {
    Q_OBJECT
public:
    TR02(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    void showLevel(ItemLevel level);
    void selectAllClick();
    // A double click on an entry: its detail.
    void chooseDetail(const QString& entry);
    void setSort(ItemSort sort);
    bool reportClick();
    QStringList listed() const;
    QString headingText() const;

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;
    QString longPeriodCode() const override { return QStringLiteral("TR02"); }
    bool readyForPeriod() override;

private:
    void buildControls();
    void fillList();
    void filterList(const QString& text);
    std::optional<ItemSelection> selection() const;

    ItemLevel m_level = ItemLevel::Items;
    std::optional<QString> m_detail;
    QStringList m_choices;
    QListWidget* m_list = nullptr;
    QLineEdit* m_search = nullptr;
    QCheckBox* m_discontinued = nullptr;
    QComboBox* m_sortBox = nullptr;
    QLabel* m_countLab = nullptr;
    QLabel* m_headingLab = nullptr;
    QLabel* m_totalLab = nullptr;
    QPushButton* m_reportBut = nullptr;
};

} // namespace vantorel
