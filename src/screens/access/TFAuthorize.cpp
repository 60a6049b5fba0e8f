/*
 * Keyboard form of the bill authorization dialog: a header and title line, the action's text, a
 * hidden ID field and two buttons, one approving a single item and one all items. The buttons
 * never take focus, so every key reaches the ID field's filter. Only digits and Backspace reach
 * the field as typing. Enter or O approve one item, and B or Escape cancel. ask builds one dialog,
 * fills in the bill and action, and returns what run answers.
 */
#include "screens/access/TFAuthorize.h"

#include "billing/BillingMessages.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

TFAuthorize::TFAuthorize(QWidget* parent, const ProgramState& state, const Clock& clock, Prompter& prompter)
    : AuthorizeDialog(parent, QSize(Width, Height), ApprovalDialog::Keyboard, state, clock, prompter) {
    setObjectName(QStringLiteral("TFAuthorize"));
    canvas()->setColors(QColor(255, 255, 170), QColor(255, 240, 120));
    auto* header = new QLabel(BillApprovalText::Title, canvas());
    header->setObjectName(QStringLiteral("header"));
    header->setFont(FullScreenForm::designFont(18, true));
    header->setAlignment(Qt::AlignCenter);
    header->setGeometry(10, 8, Width - 20, 28);
    m_title = new QLabel(canvas());
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setFont(FullScreenForm::designFont(11, true));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setGeometry(10, 36, Width - 20, 46);
    auto* comments = new QLabel(canvas());
    comments->setObjectName(QStringLiteral("Comments"));
    comments->setFont(FullScreenForm::designFont(12));
    comments->setAlignment(Qt::AlignCenter);
    comments->setWordWrap(true);
    comments->setGeometry(10, 82, Width - 20, 32);
    // The base dialog takes over the header and comments. m_title stays here for setBill.
    setLabels(header, comments);
    m_id = new QLineEdit(canvas());
    m_id->setObjectName(QStringLiteral("IdEdit"));
    m_id->setEchoMode(QLineEdit::Password);
    m_id->setFont(FullScreenForm::designFont(18, true));
    m_id->setAlignment(Qt::AlignCenter);
    m_id->setGeometry(100, 114, 180, 34);
    m_id->installEventFilter(this);
    m_ok = new QPushButton(QStringLiteral("&OK"), canvas());
    m_ok->setObjectName(QStringLiteral("OkBut"));
    m_ok->setGeometry(40, 166, 140, 44);
    m_ok->setAutoDefault(false);
    // Buttons without focus keep typing in the ID field, where the key filter works.
    m_ok->setFocusPolicy(Qt::NoFocus);
    connect(m_ok, &QPushButton::clicked, this, [this] { confirm(Prompter::Approval::OneItem); });
    m_all = new QPushButton(QStringLiteral("All items"), canvas());
    m_all->setObjectName(QStringLiteral("AllBut"));
    m_all->setGeometry(200, 166, 140, 44);
    m_all->setAutoDefault(false);
    m_all->setFocusPolicy(Qt::NoFocus);
    connect(m_all, &QPushButton::clicked, this, [this] { confirm(Prompter::Approval::AllItems); });
}

void TFAuthorize::setBill(const QString& billNumber) {
    m_bill = billNumber;
    // The message uses '\r' for line breaks, which are turned into '\n' for the label. The
    // temporary QString is what replace changes.
    m_title->setText(
        QString(BillingMessage::PrintedOnceTitle(billNumber)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TFAuthorize::showEvent(QShowEvent* event) {
    ScaledDialog::showEvent(event);
    // The field is emptied and focused on every show, so a previous ID never carries over.
    m_id->clear();
    m_id->setFocus();
}

QString TFAuthorize::typedId() const {
    return m_id->text();
}

QString TFAuthorize::subject() const {
    return m_bill;
}

void TFAuthorize::beforeVerdict() {
    m_ok->setEnabled(false);
    m_all->setEnabled(false);
}

bool TFAuthorize::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_id || event->type() != QEvent::KeyPress)
        return ScaledDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    // Enter approves one item, the same as the OK button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_ok->show();
        confirm(Prompter::Approval::OneItem);
        return true;
    case Qt::Key_O:
        confirm(Prompter::Approval::OneItem);
        return true;
    case Qt::Key_B:
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_Backspace:
        // Backspace goes through to the field for editing.
        return false;
    default:
        break;
    }
    const QString t = key->text();
    // Any other key is eaten unless it types one digit. For example, "7" passes, while "a" or an
    // arrow key, whose text is empty, is dropped.
    return !(t.size() == 1 && t[0].isDigit());
}

Prompter::Approval TFAuthorize::ask(QWidget* parent, const ProgramState& state, const Clock& clock,
                                    Prompter& prompter, const QString& billNumber, const QString& action) {
    // The dialog lives on the stack for the one call. run returns its answer.
    TFAuthorize dialog(parent, state, clock, prompter);
    dialog.setBill(billNumber);
    dialog.setComments(action);
    return dialog.run();
}

} // namespace vantorel
