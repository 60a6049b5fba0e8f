/*
 * Shows a touch dialog in which a superior keys in a numeric authorization ID to approve an action
 * on an account. It is built on AuthorizeDialog in its Touch mode. The constructor hands the
 * header and comments labels to the base through setLabels. typedId, subject and beforeVerdict
 * supply the typed digits, the account text, and the hiding of the question and caption labels.
 * ask fills in the account and the action, then returns whatever run() yields. The digits go into
 * m_entry and are mirrored into a read-only, masked display.
 */
#include "screens/access/TTSFAuthorize.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

// Creates a child label with a design font and a fixed geometry, and names it for lookup.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& at, int pixels,
              bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(FullScreenForm::designFont(pixels, bold));
    l->setGeometry(at);
    return l;
}

} // namespace

TTSFAuthorize::TTSFAuthorize(QWidget* parent, const ProgramState& state, const Clock& clock,
                             Prompter& prompter)
    : AuthorizeDialog(parent, QSize(Width, Height), ApprovalDialog::Touch, state, clock, prompter) {
    setObjectName(QStringLiteral("TTSFAuthorize"));
    canvas()->setColors(QColor(255, 255, 190), QColor(255, 236, 130));
    auto* header = label(canvas(), QStringLiteral("header"), BillApprovalText::Title,
                         QRect(10, 6, Width - 20, 30), 20, true);
    header->setAlignment(Qt::AlignCenter);
    m_question = label(canvas(), QStringLiteral("question"),
                       QStringLiteral("Superior,  please key in your Authorization ID"),
                       QRect(10, 38, Width - 20, 22), 14, false);
    m_question->setAlignment(Qt::AlignCenter);
    m_actionLabel = label(canvas(), QStringLiteral("actionLabel"), QStringLiteral("Action:"),
                          QRect(14, 64, 80, 22), 14, true);
    auto* comments =
        label(canvas(), QStringLiteral("Comments"), QString(), QRect(96, 64, Width - 110, 22), 14, false);
    setLabels(header, comments);
    m_accountLabel = label(canvas(), QStringLiteral("accountLabel"), QStringLiteral("Account:"),
                           QRect(14, 88, 80, 22), 14, true);
    m_account =
        label(canvas(), QStringLiteral("Account"), QString(), QRect(96, 88, Width - 110, 22), 14, false);
    m_display = new QLineEdit(canvas());
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setReadOnly(true);
    m_display->setEchoMode(QLineEdit::Password);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setFont(FullScreenForm::designFont(20, true));
    m_display->setFocusPolicy(Qt::NoFocus);
    m_display->setGeometry(100, 116, 200, 36);

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("key_") + caption);
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 22 : 15, true));
        b->setGeometry(at);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const QString digits = QStringLiteral("123456789");
    for (int i = 0; i < 9; ++i) {
        const QChar d = digits[i];
        // The keypad uses a 90-pixel column pitch and a 52-pixel row pitch. For example, i = 4
        // ("5") lands at x = 70 + 90 = 160 and y = 160 + 52 = 212.
        auto* b = makeKey(QString(d), QRect(70 + (i % 3) * 90, 160 + (i / 3) * 52, 82, 46));
        connect(b, &QPushButton::clicked, this, [this, d] { pressDigit(d); });
    }
    connect(makeKey(QStringLiteral("Clear"), QRect(70, 316, 82, 46)), &QPushButton::clicked, this,
            &TTSFAuthorize::clear);
    connect(makeKey(QStringLiteral("0"), QRect(160, 316, 82, 46)), &QPushButton::clicked, this,
            [this] { pressDigit(QLatin1Char('0')); });
    connect(makeKey(QStringLiteral("One item"), QRect(14, 378, 120, 50)), &QPushButton::clicked, this,
            [this] { confirm(Prompter::Approval::OneItem); });
    connect(makeKey(QStringLiteral("All items"), QRect(140, 378, 120, 50)), &QPushButton::clicked, this,
            [this] { confirm(Prompter::Approval::AllItems); });
    connect(makeKey(QStringLiteral("Cancel"), QRect(266, 378, 120, 50)), &QPushButton::clicked, this,
            &TTSFAuthorize::cancel);
}

void TTSFAuthorize::setAccount(const QString& account) {
    m_account->setText(account);
}

QPushButton* TTSFAuthorize::key(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TTSFAuthorize::pressDigit(QChar digit) {
    // Digits are ignored once decided() reports a verdict, when the entry reaches MaxDigits, or
    // when "0" would be the first digit.
    if (decided() || m_entry.size() >= MaxDigits || (digit == QLatin1Char('0') && m_entry.isEmpty()))
        return;
    m_entry += digit;
    // The display shows masked characters; the readable digits exist only in m_entry.
    m_display->setText(m_entry);
}

void TTSFAuthorize::clear() {
    m_entry.clear();
    m_display->clear();
}

QString TTSFAuthorize::subject() const {
    return m_account->text();
}

void TTSFAuthorize::beforeVerdict() {
    // Only the question and the two caption labels are hidden; the header, comments and account
    // text stay visible.
    for (QLabel* l : {m_question, m_actionLabel, m_accountLabel})
        l->hide();
}

void TTSFAuthorize::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    if (t.size() == 1 && t[0].isDigit()) {
        pressDigit(t[0]);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The keyboard Enter key maps to "One item" only; there is no keyboard shortcut for "All
        // items".
        confirm(Prompter::Approval::OneItem);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Backspace clears the whole entry, as the Clear key does.
        clear();
        return;
    }
    ScaledDialog::keyPressEvent(event);
}

Prompter::Approval TTSFAuthorize::ask(QWidget* parent, const ProgramState& state, const Clock& clock,
                                      Prompter& prompter, const QString& account, const QString& action) {
    TTSFAuthorize dialog(parent, state, clock, prompter);
    dialog.setAccount(account);
    dialog.setComments(action);
    // The account and the action must be set before run() shows the dialog.
    return dialog.run();
}

} // namespace vantorel
