#pragma once

#include "billing/IncentiveSettings.h"
#include "ui/FullScreenForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// "Incentives": the amount staff earn per unit of an item, user identification switched on for them, and
// the users' incentive report.
class TF21 : public FullScreenForm {
    Q_OBJECT
public:
    TF21(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QStringList itemTexts() const; // "name|cost|price|incentive|perc"
    void selectItem(int row);
    bool setClick();
    void allToZeroClick();
    void userIdClick();
    void searchClick();
    void reloadClick();
    void userReportClick();

private:
    void buildControls();
    void load(const QString& search);
    QString selectedItem() const;

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::vector<IncentiveItem> m_items;
    QString m_search;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_searchText = nullptr;
    QLabel* m_itemLab = nullptr;
    QLineEdit* m_amount = nullptr;
    QCheckBox* m_userId = nullptr;
};

} // namespace vantorel
