/*
 * Approval dialog for a bill action. confirm checks the typed ID once through CheckBillApproval,
 * colours the header with the verdict, pauses while still handling messages, and accepts. cancel
 * and reject answer Refused. m_done makes the first of confirm or cancel final, and setLabels must
 * run before confirm or setComments, which use the labels.
 */
#include "screens/access/AuthorizeDialog.h"

#include "startup/ConnectionHolder.h"
#include "ui/WindowHelpers.h"

#include <QLabel>

namespace vantorel {

AuthorizeDialog::AuthorizeDialog(QWidget* parent, const QSize& designSize, ApprovalDialog kind,
                                 const ProgramState& state, const Clock& clock, Prompter& prompter)
    : ScaledDialog(parent, designSize), m_kind(kind), m_state(state), m_clock(clock), m_prompter(prompter) {}

void AuthorizeDialog::setLabels(QLabel* header, QLabel* comments) {
    m_header = header;
    m_comments = comments;
}

void AuthorizeDialog::setComments(const QString& action) {
    m_comments->setText(action);
}

void AuthorizeDialog::confirm(Prompter::Approval wanted) {
    if (m_done)
        return;
    m_done = true;
    beforeVerdict();
    const ApprovalOutcome out =
        CheckBillApproval(ConnectionHolder(m_state).db(), m_state, m_clock, m_prompter, m_kind, typedId(),
                          wanted, subject(), m_comments->text());
    // A too-short ID leaves the header text and colour unchanged but still closes with the
    // outcome's answer.
    if (out.kind != ApprovalOutcome::Kind::TooShort) {
        const bool approved = out.kind == ApprovalOutcome::Kind::Approved;
        m_header->setText(approved ? BillApprovalText::Authorized : BillApprovalText::Incorrect);
        QPalette p = m_header->palette();
        p.setColor(QPalette::WindowText, approved ? QColor(0, 128, 128) : QColor(Qt::red));
        m_header->setPalette(p);
    }
    m_answer = out.answer;
    // Keeps the verdict on screen briefly before the dialog closes.
    WaitWithMessages(800);
    accept();
}

void AuthorizeDialog::cancel() {
    if (m_done)
        return;
    m_done = true;
    m_answer = Prompter::Approval::Refused;
    QDialog::reject();
}

// Escape and the close button reach reject, so they too answer Refused through cancel.
void AuthorizeDialog::reject() {
    cancel();
}

// Returns the answer set by confirm or cancel once exec returns.
Prompter::Approval AuthorizeDialog::run() {
    exec();
    return m_answer;
}

} // namespace vantorel
