#pragma once

#include "access/BillApproval.h"
#include "data/Prompter.h"
#include "ui/ScaledDialog.h"

class QLabel;

namespace vantorel {

class Clock;
struct ProgramState;

// What the keyboard and touch bill authorizations share: the superior's ID is checked once, the title line
// shows the verdict for a moment, and the dialog answers how far the approval reaches (refused when
// cancelled). The two differ only in their controls and in what names the bill.
class AuthorizeDialog : public ScaledDialog {
    Q_OBJECT
public:
    void setComments(const QString& action);
    QLabel* titleLine() const { return m_header; }
    Prompter::Approval answer() const { return m_answer; }

    void confirm(Prompter::Approval wanted);
    void cancel();

protected:
    AuthorizeDialog(QWidget* parent, const QSize& designSize, ApprovalDialog kind, const ProgramState& state,
                    const Clock& clock, Prompter& prompter);

    // Runs the dialog and returns its answer.
    Prompter::Approval run();

    // The controls, made by the dialog itself: the title line and the action's text.
    void setLabels(QLabel* header, QLabel* comments);
    bool decided() const { return m_done; }

    // The ID as typed, and the bill or account it approves for.
    virtual QString typedId() const = 0;
    virtual QString subject() const = 0;
    // The controls put away while the verdict is shown.
    virtual void beforeVerdict() = 0;

    void reject() override;

private:
    ApprovalDialog m_kind;
    const ProgramState& m_state;
    const Clock& m_clock;
    Prompter& m_prompter;
    QLabel* m_header = nullptr;
    QLabel* m_comments = nullptr;
    bool m_done = false;
    Prompter::Approval m_answer = Prompter::Approval::Refused;
};

} // namespace vantorel
