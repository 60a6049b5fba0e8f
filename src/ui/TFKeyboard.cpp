/*
 * An on-screen keyboard dialog whose buttons and physical key presses both feed a KeyboardEntry.
 * After each change refresh() copies the entry's text into a read-only display field and relabels
 * the Caps key. Letters and other characters go through separate entry calls that report whether
 * they were taken, and a refused one beeps. Done or Enter stores the entry text as the answer and
 * accepts; reject does nothing, so Done is the only way out.
 */
#include "ui/TFKeyboard.h"

#include "ui/FieldLimit.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {
constexpr int KeySize = 64;
constexpr int KeyHeight = 52;
constexpr int Gap = 8;
constexpr int FirstRow = 110;

// Places keys in design pixels; column and span may be fractional. Example: column 1.5, row 4,
// span 4 gives x = 8 + int(1.5 x 72) = 116, width 256 + 24 = 280, y = 110 + 4 x 60 = 350.
QRect keyRect(double column, int row, double span = 1) {
    const int x = Gap + int(column * (KeySize + Gap));
    const int w = int(span * KeySize + (span - 1) * Gap);
    return QRect(x, FirstRow + row * (KeyHeight + 8), w, KeyHeight);
}
} // namespace

TFKeyboard::TFKeyboard(QWidget* parent, const QString& title, int limit, const QString& prefill)
    : ScaledDialog(parent, QSize(Width, Height)), m_entry(limit, prefill) {
    setObjectName(QStringLiteral("TFKeyboard"));
    // Centred horizontally but fixed 120 down, instead of ScaledDialog's vertical centring.
    setDesignPosition(QPoint((FullScreenForm::DesignWidth - Width) / 2, 120));
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    RoundCorners(canvas());

    m_title = new GradientPanel(canvas());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setColors(SchemeColor(2), SchemeColor(3));
    m_title->setHorizontal(true);
    m_title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setFont(FullScreenForm::designFont(18, true));
    m_title->setText(title);
    m_title->setGeometry(20, 8, Width - 40, 36);

    m_field = new QLineEdit(canvas());
    m_field->setObjectName(QStringLiteral("display"));
    // The field's limit grows to the prefill's length, so a longer prefill is not cut off.
    LimitField(m_field, qMax(limit, int(prefill.size())));
    m_field->setFont(FullScreenForm::designFont(24, true));
    m_field->setGeometry(20, 52, Width - 40, 48);
    // The field only displays text; typing reaches it through keyPressEvent and the entry.
    m_field->setReadOnly(true);
    m_field->setFocusPolicy(Qt::NoFocus);

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        // Object names come from captions, with line breaks turned into spaces; key() finds
        // buttons by these names.
        b->setObjectName(QStringLiteral("key_") +
                         QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // Single-character captions get the larger font.
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 24 : 16, true));
        b->setGeometry(at);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    const QString rows[4] = {QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOP"),
                             QStringLiteral("ASDFGHJKL-"), QStringLiteral("ZXCVBNM,.")};
    // Lower rows are shifted right by a fraction of a key width.
    const double indent[4] = {0, 0, 0.2, 0.6};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < rows[r].size(); ++i) {
            const QChar c = rows[r][i];
            QPushButton* b = makeKey(QString(c), keyRect(indent[r] + i, r));
            if (c.isLetter())
                connect(b, &QPushButton::clicked, this, [this, c] { pressLetter(c); });
            else
                connect(b, &QPushButton::clicked, this, [this, c] { pressCharacter(c); });
        }
    }
    m_caps = makeKey(QStringLiteral("Caps\noff"), keyRect(0, 4, 1.5));
    // Renamed because its caption changes between "Caps on" and "Caps off".
    m_caps->setObjectName(QStringLiteral("key_Caps"));
    connect(m_caps, &QPushButton::clicked, this, &TFKeyboard::toggleCaps);
    connect(makeKey(QStringLiteral("Space"), keyRect(1.5, 4, 4)), &QPushButton::clicked, this,
            [this] { pressCharacter(QLatin1Char(' ')); });
    connect(makeKey(QStringLiteral("Backspace"), keyRect(5.5, 4, 1.5)), &QPushButton::clicked, this,
            &TFKeyboard::backspace);
    connect(makeKey(QStringLiteral("Clear"), keyRect(7, 4, 1.5)), &QPushButton::clicked, this,
            &TFKeyboard::clear);
    connect(makeKey(QStringLiteral("Done"), keyRect(8.5, 4, 1.5)), &QPushButton::clicked, this,
            &TFKeyboard::done);
    refresh();
}

QString TFKeyboard::ask(QWidget* parent, const QString& title, int limit, const QString& prefill) {
    TFKeyboard keyboard(parent, title, limit, prefill);
    keyboard.exec();
    return keyboard.answer();
}

QString TFKeyboard::shownText() const {
    return m_field->text();
}

QString TFKeyboard::title() const {
    return m_title->text();
}

QPushButton* TFKeyboard::key(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TFKeyboard::refresh(bool accepted) {
    // Only a key the entry refused passes false, so only a refused key beeps.
    if (!accepted)
        BeepKind(0);
    m_field->setText(m_entry.text());
    // The Caps key shows the entry's state in its caption and turns red while caps is on.
    m_caps->setText(m_entry.capsOn() ? QStringLiteral("Caps\non") : QStringLiteral("Caps\noff"));
    m_caps->setStyleSheet(m_entry.capsOn() ? QStringLiteral("color: rgb(255, 0, 0);")
                                           : QStringLiteral("color: black;"));
}

void TFKeyboard::pressLetter(QChar letter) {
    refresh(m_entry.letter(letter));
}

void TFKeyboard::pressCharacter(QChar c) {
    refresh(m_entry.character(c));
}

void TFKeyboard::backspace() {
    m_entry.backspace();
    refresh();
}

void TFKeyboard::clear() {
    m_entry.clear();
    refresh();
}

void TFKeyboard::toggleCaps() {
    m_entry.toggleCaps();
    refresh();
}

void TFKeyboard::done() {
    m_answer = m_entry.text();
    accept();
}

void TFKeyboard::reject() {
    // No cancel key: Escape does nothing.
}

void TFKeyboard::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done();
        return;
    case Qt::Key_Backspace:
        backspace();
        return;
    default:
        break;
    }
    const QString t = event->text();
    if (t.size() == 1) {
        const QChar c = t[0];
        // Only ASCII letters go to pressLetter; other single characters outside the key set are
        // dropped and never reach the base class.
        if (c.isLetter() && c.unicode() < 128)
            pressLetter(c);
        else if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char(',') || c == QLatin1Char('.') ||
                 c == QLatin1Char(' '))
            pressCharacter(c);
        return;
    }
    // Keys with no single character of text, such as arrows or function keys, reach ScaledDialog's
    // handling.
    ScaledDialog::keyPressEvent(event);
}

} // namespace vantorel
