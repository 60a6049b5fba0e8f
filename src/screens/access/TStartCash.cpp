/*
 * Shows an amount pad that collects a cash amount and returns it as formatted text, or nothing on
 * "Back". ask configures the pad from an AmountPadSetup, runs it modally, and reads answer().
 * On-screen keys enter through pressKey, which checks accepts. Physical keys go through
 * eventFilter, which builds the resulting text and checks it before letting the field take the
 * key. Both paths keep at most one point, at most two decimals, and at most m_maxCharacters
 * characters. confirm validates and formats the text, may ask for confirmation, then sets m_answer
 * and accepts.
 */
#include "screens/access/TStartCash.h"

#include "data/AmountText.h"
#include "data/Prompter.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

TStartCash::TStartCash(QWidget* parent, Prompter& prompter, int maxCharacters)
    : ScaledDialog(parent, QSize(Width, Height)), m_prompter(prompter), m_maxCharacters(maxCharacters) {
    setObjectName(QStringLiteral("TStartCash"));
    canvas()->setColors(QColor(226, 230, 232), QColor(193, 203, 208));
    m_title = new GradientPanel(canvas());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setColors(SchemeColor(2), SchemeColor(3));
    m_title->setHorizontal(true);
    m_title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setFont(FullScreenForm::designFont(18, true));
    m_title->setGeometry(0, 0, Width, 40);

    m_text = new QLabel(canvas());
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setWordWrap(true);
    m_text->setFont(FullScreenForm::designFont(13));
    m_text->setGeometry(12, 44, Width - 24, 54);

    m_field = new QLineEdit(canvas());
    m_field->setObjectName(QStringLiteral("amount"));
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFont(FullScreenForm::designFont(24, true));
    m_field->setGeometry(10, 102, Width - 20, 40);
    m_field->installEventFilter(this);

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("key_") + caption);
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 22 : 15, true));
        b->setGeometry(at);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The string is laid out row by row: "789", "456", "123", ".0". For example, i = 9 (".") lands
    // at x = 10 and y = 150 + 3*46 = 288, next to "0", with Clear added at the end of that row.
    const QString layout = QStringLiteral("789456123.0");
    for (int i = 0; i < layout.size(); ++i) {
        const QChar c = layout[i];
        auto* b = makeKey(QString(c), QRect(10 + (i % 3) * 103, 150 + (i / 3) * 46, 94, 42));
        connect(b, &QPushButton::clicked, this, [this, c] { pressKey(c); });
    }
    auto* clearKey = makeKey(QStringLiteral("Clear"), QRect(216, 288, 94, 42));
    connect(clearKey, &QPushButton::clicked, this, &TStartCash::clear);
    auto* backKey = makeKey(QStringLiteral("Back"), QRect(10, 344, 130, 46));
    connect(backKey, &QPushButton::clicked, this, &TStartCash::back);
    m_confirm = makeKey(QStringLiteral("OK"), QRect(180, 344, 130, 46));
    connect(m_confirm, &QPushButton::clicked, this, &TStartCash::confirm);
}

std::optional<QString> TStartCash::ask(QWidget* parent, Prompter& prompter, const AmountPadSetup& setup) {
    TStartCash pad(parent, prompter, setup.maxCharacters);
    pad.setDesignPosition(setup.position);
    pad.setColors(setup.start, setup.end);
    pad.setTitle(setup.title);
    pad.setConfirmCaption(setup.confirmCaption);
    pad.setText(setup.text);
    pad.exec();
    return pad.answer();
}

void TStartCash::setTitle(const QString& title) {
    m_title->setText(title);
}
void TStartCash::setText(const QString& text) {
    m_text->setText(text);
}
void TStartCash::setConfirmCaption(const QString& caption) {
    m_confirm->setText(caption);
}
void TStartCash::setColors(const QColor& start, const QColor& end) {
    canvas()->setColors(start, end);
}

QPushButton* TStartCash::key(const QString& caption) const {
    // The confirm key is found by its current caption, because setConfirmCaption renames it while
    // its object name stays "key_OK".
    if (caption == m_confirm->text())
        return m_confirm;
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TStartCash::showEvent(QShowEvent* event) {
    ScaledDialog::showEvent(event);
    m_field->clear();
    m_field->setFocus();
}

bool TStartCash::accepts(const QString& entry, QChar next) const {
    const qsizetype dot = entry.indexOf(QLatin1Char('.'));
    // Once there is a point, a second point is refused, and so is a third decimal. With "12.5", a
    // "3" gives 4 - 2 - 1 = 1 decimal, which is under 2, so it is taken. After that, "12.53" gives
    // 2 decimals, so the next digit is refused.
    if (dot >= 0 && (next == QLatin1Char('.') || entry.size() - dot - 1 >= 2))
        return false;
    return entry.size() < m_maxCharacters;
}

void TStartCash::pressKey(QChar key) {
    const QString entry = m_field->text();
    if (!accepts(entry, key))
        return;
    // A point typed first stands for "0.", so the entry is always an amount.
    m_field->setText(entry.isEmpty() && key == QLatin1Char('.') ? QStringLiteral("0.") : entry + key);
}

void TStartCash::clear() {
    m_field->clear();
}

void TStartCash::back() {
    m_answer.reset();
    // QDialog::reject is called directly, because this class's reject calls back.
    QDialog::reject();
}

void TStartCash::reject() {
    back();
}

void TStartCash::confirm() {
    QString text = m_field->text();
    if (text.isEmpty())
        text = QStringLiteral("0");
    if (!IsNumberText(text)) {
        m_prompter.showMessage(StartCashText::NotANumber, QString(), Prompter::Icon::Exclamation);
        return;
    }
    const QString shown = FormatAmount(text);
    m_field->setText(shown);
    // An amount that formats to "0.00" is taken without asking. Answering "No" to the question
    // clears the field and keeps the pad open.
    if (shown != QLatin1String("0.00") &&
        m_prompter.ask(StartCashText::LeaveQuestion(shown), QStringLiteral("  ") + shown,
                       Prompter::Buttons::YesNo, Prompter::Icon::Question) == Prompter::Answer::No) {
        m_field->clear();
        return;
    }
    m_answer = shown;
    accept();
}

bool TStartCash::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return ScaledDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        m_field->clear();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        // These editing and navigation keys go to the line edit unchanged.
        return false;
    default:
        break;
    }
    const QString t = key->text();
    // Any other non-digit, non-point key is swallowed without a message.
    if (t.size() != 1 || !(t[0].isDigit() || t[0] == QLatin1Char('.')))
        return true;
    QString candidate = m_field->text();
    // selectionStart is -1 when nothing is selected, so the key is then inserted at the cursor
    // with a length of 0. For example, "7.25" with the cursor at the end and "1" typed gives the
    // candidate "7.251".
    candidate.replace(m_field->selectionStart() >= 0 ? m_field->selectionStart() : m_field->cursorPosition(),
                      m_field->selectedText().size(), t);
    if (!IsNumberText(candidate)) {
        m_prompter.showMessage(StartCashText::NotANumber, QString(), Prompter::Icon::Exclamation);
        return true;
    }
    const qsizetype dot = candidate.indexOf(QLatin1Char('.'));
    // Too many characters or more than two decimals are refused silently, so "7.251" is dropped.
    // Returning false lets QLineEdit insert the key itself.
    if (candidate.size() > m_maxCharacters || (dot >= 0 && candidate.size() - dot - 1 > 2))
        return true;
    return false;
}

} // namespace vantorel
