#pragma once

#include "ui/FullScreenForm.h"

class QPlainTextEdit;
class QPushButton;

namespace vantorel {

class Prompter;
struct ProgramState;

// "Database Trimming": the yearly split of the live database into an archive of the earlier years' bills.
// Opened by the month-start maintenance with every other connection closed; no input is taken while the
// split runs.
class TF40 : public FullScreenForm {
    Q_OBJECT
public:
    TF40(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr);

    void okClick(); // runs the split, then turns into the closing "OK"
    QString text() const;
    bool finished() const { return m_finished; }

private:
    void append(const QString& line);

    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_running = false;
    bool m_finished = false;
};

} // namespace vantorel
