/*
 * Shows a touch keypad that collects a numeric check-in code without ever displaying it, and
 * returns that code or nothing. The static ask runs the pad modally and then reads answer().
 * On-screen keys and the physical keyboard both go through pressDigit, clear, confirm and exit.
 * m_entry holds the digits and is emptied each time the pad is shown. m_answer is set only by
 * confirm and reset by exit, which reject also calls.
 */
#include "screens/access/TFTSCheckin.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vantorel {

TFTSCheckin::TFTSCheckin(QWidget* parent, int maxDigits)
    : ScaledDialog(parent, QSize(Width, Height)), m_maxDigits(maxDigits) {
    setObjectName(QStringLiteral("TFTSCheckin"));
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    auto* title = new GradientPanel(canvas());
    title->setObjectName(QStringLiteral("title"));
    title->setColors(SchemeColor(2), SchemeColor(3));
    title->setHorizontal(true);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setFont(FullScreenForm::designFont(18, true));
    title->setText(QStringLiteral("User ID"));
    title->setGeometry(0, 0, Width, 40);

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("key_") + caption);
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 24 : 16, true));
        b->setGeometry(at);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        return b;
    };
    auto* exitKey = makeKey(QStringLiteral("Exit"), QRect(Width - 70, 6, 64, 28));
    connect(exitKey, &QPushButton::clicked, this, &TFTSCheckin::exit);
    const QString digits = QStringLiteral("123456789");
    for (int i = 0; i < 9; ++i) {
        const QChar d = digits[i];
        // Keys sit on a 3 x 3 grid with a 93-pixel column pitch and a 62-pixel row pitch. For
        // example, i = 4 ("5") lands at x = 9 + 1*93 = 102 and y = 48 + 1*62 = 110.
        auto* b = makeKey(QString(d), QRect(9 + (i % 3) * 93, 48 + (i / 3) * 62, 84, 56));
        connect(b, &QPushButton::clicked, this, [this, d] { pressDigit(d); });
    }
    auto* clearKey = makeKey(QStringLiteral("Clear"), QRect(9, 234, 84, 56));
    connect(clearKey, &QPushButton::clicked, this, &TFTSCheckin::clear);
    auto* zero = makeKey(QStringLiteral("0"), QRect(102, 234, 84, 56));
    connect(zero, &QPushButton::clicked, this, [this] { pressDigit(QLatin1Char('0')); });
    auto* ok = makeKey(QStringLiteral("OK"), QRect(195, 234, 84, 56));
    connect(ok, &QPushButton::clicked, this, &TFTSCheckin::confirm);
}

// The pad lives on the stack, so answer() must be read before it goes out of scope. An empty
// string means "OK" with no digits; an empty optional means "Exit".
std::optional<QString> TFTSCheckin::ask(QWidget* parent, int maxDigits, const QPoint& designPosition) {
    TFTSCheckin pad(parent, maxDigits);
    pad.setDesignPosition(designPosition);
    pad.exec();
    return pad.answer();
}

QPushButton* TFTSCheckin::key(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TFTSCheckin::showEvent(QShowEvent* event) {
    ScaledDialog::showEvent(event);
    m_entry.clear();
    // The keys take strong focus, so keyboard focus starts on "1" rather than on whatever the
    // dialog would pick.
    key(QStringLiteral("1"))->setFocus();
}

void TFTSCheckin::pressDigit(QChar digit) {
    if (m_entry.size() >= m_maxDigits)
        return;
    // A leading zero is dropped silently, so pressing "0" then "5" yields "5".
    if (digit == QLatin1Char('0') && m_entry.isEmpty())
        return;
    m_entry += digit;
}

void TFTSCheckin::clear() {
    m_entry.clear();
}

void TFTSCheckin::confirm() {
    m_answer = m_entry;
    accept();
}

void TFTSCheckin::exit() {
    m_answer.reset();
    // QDialog::reject is called directly, because this class's reject calls exit and calling it
    // here would recurse.
    QDialog::reject();
}

void TFTSCheckin::reject() {
    exit();
}

void TFTSCheckin::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    if (t.size() == 1 && t[0].isDigit()) {
        pressDigit(t[0]);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Backspace and Delete wipe the whole entry, not just the last digit.
        clear();
        return;
    default:
        ScaledDialog::keyPressEvent(event);
    }
}

} // namespace vantorel
