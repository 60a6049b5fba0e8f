#pragma once

#include "menu/SetMenus.h"
#include "ui/FullScreenForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Database;
class PopupPanel;
class Prompter;
struct ProgramState;

// The set-menu screen: set-menu rows (an item's name + "*") with a fixed price or a value added to the
// list price, for one item or several at once.
class TF22 : public FullScreenForm {
    Q_OBJECT
public:
    TF22(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    QStringList selectedNames() const;
    void selectNames(const QStringList& names);

private:
    void load();
    void fill();
    void addClick();
    void deleteClick();
    void samePriceClick();
    void addToAllClick();
    void selectAllClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    bool m_onlySetMenus = false;
    std::vector<SetMenuRow> m_rows;
    QTreeWidget* m_list = nullptr;
    QLabel* m_countLabel = nullptr;
    QLineEdit* m_search = nullptr;
    QLineEdit* m_price = nullptr;
    QLineEdit* m_add = nullptr;
    QPushButton* m_selectAll = nullptr;
    PopupPanel* m_helpPanel = nullptr;
};

} // namespace vantorel
