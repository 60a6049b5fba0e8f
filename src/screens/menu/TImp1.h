#pragma once

#include "menu/ItemImport.h"
#include "ui/ScaledDialog.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// The item import: choose a price list, see its items beside the menu's, transfer the new ones.
class TImp1 : public ScaledDialog {
    Q_OBJECT
public:
    enum class Page { First, List, Result };
    // Asks for the file to read; empty when none was chosen.
    using FilePicker = std::function<QString(QWidget* parent)>;

    TImp1(Database& db, ProgramState& state, Prompter& prompter, QWidget* parent);

    // Runs the import; true when items were added.
    static bool ask(Database& db, ProgramState& state, Prompter& prompter, QWidget* parent);

    void setFilePicker(FilePicker picker) { m_picker = std::move(picker); }
    // What "Select the file" does with the chosen file.
    void chooseFile(const QString& path);
    Page page() const { return m_page; }
    bool added() const { return m_added; }

private:
    void loadLeft();
    void fillRight(const std::vector<ImportLine>& lines);
    void showPage(Page page);
    void selectFileClick();
    void transferClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    FilePicker m_picker;
    std::optional<ImportList> m_list;
    Page m_page = Page::First;
    bool m_added = false;

    QWidget* m_firstPage = nullptr;
    QWidget* m_listPage = nullptr;
    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
    QTreeWidget* m_left = nullptr;
    QTreeWidget* m_right = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_transfer = nullptr;
    QPushButton* m_listCancel = nullptr;
    QPushButton* m_done = nullptr;
};

} // namespace vantorel
