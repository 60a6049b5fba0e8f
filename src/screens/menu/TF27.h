#pragma once

#include "menu/SpeedCodes.h"
#include "ui/FullScreenForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Database;
class PopupPanel;
class Prompter;
struct ProgramState;

// The speed-code screen: generated and final codes per main group, hand edits held in memory until "Done",
// and the menu restored from the backup made when the screen first opened.
class TF27 : public FullScreenForm {
    Q_OBJECT
public:
    TF27(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    const SpeedCodeTable& table() const { return m_table; }
    void selectMainGroup(const QString& group);
    // Opens the in-place editor on an item's final code.
    void editCodeOf(const QString& name);
    QLineEdit* codeEditor() const { return m_editor; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void formActivate();
    void continueClick();
    void fillCodes();
    void acceptEdit();
    void closeEditor();
    void doneClick();
    void restoreClick();

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    SpeedCodeTable m_table;
    bool m_activated = false;
    QString m_mainGroup;
    QString m_editing;

    PopupPanel* m_introPanel = nullptr;
    QListWidget* m_mainList = nullptr;
    QTreeWidget* m_codes = nullptr;
    QLineEdit* m_editor = nullptr;
    QLabel* m_editorHint = nullptr;
};

} // namespace vantorel
