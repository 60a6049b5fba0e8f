#pragma once

#include "ui/FullScreenForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantorel {

class Prompter;
struct ProgramState;

// The network connection: find the database of another computer (a folder of it mounted here) and copy it
// to this one. A workstation on a database server is shared already and is told so.
class TF37 : public FullScreenForm {
    Q_OBJECT
public:
    TF37(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr);

    // What happens after a copy was staged; the program restarts itself by default.
    void setRestart(std::function<void()> restart) { m_restart = std::move(restart); }

    void okClick();
    void copyClick();
    QString locationText() const;

private:
    void buildFileControls();
    void buildServerNote();
    void localChosen();
    void lanChosen();
    void helpClick();

    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    std::function<void()> m_restart;
    QString m_lanFile; // the database found by "OK"
    QRadioButton* m_local = nullptr;
    QRadioButton* m_lan = nullptr;
    QLabel* m_locationLab = nullptr;
    QLineEdit* m_location = nullptr;
    QPushButton* m_okBut = nullptr;
    QPushButton* m_copyBut = nullptr;
    QPushButton* m_workBut = nullptr;
};

} // namespace vantorel
