#pragma once

#include "startup/ConnectionHolder.h"
#include "ui/FullScreenForm.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class Prompter;
struct ProgramState;

// The archive screen: pick an archive of earlier years and open the report screens on it. While an archive
// is chosen every report reads it (their headings say "(ARCHIVE)"); the rights are checked on the live
// database. Leaving the screen goes back to the live database.
class TF39 : public FullScreenForm {
    Q_OBJECT
public:
    TF39(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr);
    ~TF39() override;

    // "Archive" of the utilities menu: the messages when there is nothing to open, else the screen.
    static void open(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent);

    void chooseArchive(int row); // Enter or double-click on the list
    void selectArchiveClick();   // back to the list
    // The report buttons, by their object names.
    void reportClick(const QString& button);
    QTreeWidget* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool allowed(const QString& code);

    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    ConnectionHolder m_archive; // opens the chosen archive
    QTreeWidget* m_list = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_period = nullptr;
    QWidget* m_buttons = nullptr;
};

} // namespace vantorel
