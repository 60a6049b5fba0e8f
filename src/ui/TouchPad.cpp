/*
 * Builds the digit and amount pads and passes every key to a PadEntry, which decides whether each
 * key is taken and holds the text. Each press goes through verdict(), which beeps and counts a
 * refused key; refresh() then copies the entry's text and its maximum flag to the screen.
 * confirm() stores the entry's answer and accepts, or beeps when the entry gives none. cancel and
 * reject clear the answer, so ask() then returns nullopt.
 */
#include "ui/TouchPad.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

constexpr int KeyWidth = 88;
constexpr int KeyHeight = 56;
constexpr int Gap = 8;

// Converts a grid cell to a rectangle. For example, the OK key at column 1, row 4, span 2 gives x
// = 8 + 96 = 104, y = 100 + 4*62 = 348 and width 2*88 + 8 = 184.
QRect keyRect(int column, int row, int span = 1) {
    return QRect(Gap + column * (KeyWidth + Gap), 100 + row * (KeyHeight + 6),
                 span * KeyWidth + (span - 1) * Gap, KeyHeight);
}

// This caption also chooses the key's handler in the constructor: only "." goes to pressPoint, and
// every other caption goes to pressExtra.
QString extraCaption(PadKind kind) {
    switch (kind) {
    case PadKind::AccountNumber:
    case PadKind::Discount:
        return QStringLiteral("FOC");
    case PadKind::MergeQuantity:
        return QStringLiteral("All");
    default:
        return QStringLiteral(".");
    }
}

} // namespace

TouchPad::TouchPad(QWidget* parent, const PadSetup& setup, const QString& formName)
    : ScaledDialog(parent, QSize(Width, Height)), m_entry(setup.kind, setup.limit, setup.prefill),
      m_setup(setup) {
    setObjectName(formName);
    // The maximum and zero-bill settings reach the entry right after it is built, before any key
    // is pressed or the screen is refreshed.
    m_entry.setMaximum(setup.maximum);
    m_entry.setZeroBill(setup.zeroBill);
    if (setup.position)
        setDesignPosition(*setup.position);
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));

    m_title = new GradientPanel(canvas());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setColors(SchemeColor(2), SchemeColor(3));
    m_title->setHorizontal(true);
    m_title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setFont(FullScreenForm::designFont(18, true));
    m_title->setText(setup.title);
    m_title->setGeometry(0, 0, Width, 40);

    m_field = new QLineEdit(canvas());
    m_field->setObjectName(QStringLiteral("display"));
    m_field->setReadOnly(true);
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFont(FullScreenForm::designFont(26, true));
    m_field->setGeometry(Gap, 46, Width - 2 * Gap, 48);
    // hideEntry masks the display; the entry itself still holds the digits.
    m_field->setEchoMode(setup.hideEntry ? QLineEdit::Password : QLineEdit::Normal);

    m_maxLabel = new QLabel(canvas());
    m_maxLabel->setObjectName(QStringLiteral("maximum"));
    m_maxLabel->setText(QStringLiteral("Max ") + QString::number(setup.maximum));
    m_maxLabel->setFont(FullScreenForm::designFont(16, true));
    m_maxLabel->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    m_maxLabel->setGeometry(Gap + 4, 50, 120, 40);
    // The label stays hidden until refresh() finds that the entry wants the maximum shown.
    m_maxLabel->hide();

    auto makeKey = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("key_") + caption);
        b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 26 : 18, true));
        b->setGeometry(at);
        // Keys never take focus, so typed keys always reach keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    // Digits 1 to 9 fill rows 0 to 2; for example, i = 4 gives "5" at column 1, row 1.
    for (int i = 0; i < 9; ++i) {
        const QChar d = QLatin1Char(char('1' + i));
        connect(makeKey(QString(d), keyRect(i % 3, i / 3)), &QPushButton::clicked, this,
                [this, d] { pressDigit(d); });
    }
    QPushButton* extra = makeKey(extraCaption(setup.kind), keyRect(0, 3));
    if (extra->text() == QLatin1String("."))
        connect(extra, &QPushButton::clicked, this, &TouchPad::pressPoint);
    else
        connect(extra, &QPushButton::clicked, this, &TouchPad::pressExtra);
    // Hiding removes only the key; a typed "." still calls pressPoint.
    extra->setVisible(!setup.hideExtra);
    connect(makeKey(QStringLiteral("0"), keyRect(1, 3)), &QPushButton::clicked, this,
            [this] { pressDigit(QLatin1Char('0')); });
    connect(makeKey(QStringLiteral("Clear"), keyRect(2, 3)), &QPushButton::clicked, this, &TouchPad::clear);
    // Final-bill pads label the cancel key "Back", but it still cancels.
    const QString cancelCaption =
        setup.kind == PadKind::FinalBillAmount ? QStringLiteral("Back") : QStringLiteral("Quit");
    connect(makeKey(cancelCaption, keyRect(0, 4)), &QPushButton::clicked, this, &TouchPad::cancel);
    QPushButton* ok = makeKey(QStringLiteral("OK"), keyRect(1, 4, 2));
    ok->setStyleSheet(QStringLiteral("color: rgb(0, 96, 0);"));
    connect(ok, &QPushButton::clicked, this, &TouchPad::confirm);
    // Shows the entry's starting text and maximum flag before the first key is pressed.
    refresh();
}

std::optional<QString> TouchPad::ask(QWidget* parent, const PadSetup& setup) {
    TouchPad pad(parent, setup, QStringLiteral("TouchPad"));
    pad.exec();
    return pad.answer();
}

QString TouchPad::shownEntry() const {
    return m_field->text();
}

QString TouchPad::title() const {
    return m_title->text();
}

QPushButton* TouchPad::key(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TouchPad::verdict(KeyVerdict v) {
    // Only a refused key beeps and raises the count that beeps() reports; every verdict refreshes
    // the display.
    if (v == KeyVerdict::Refused) {
        ++m_beeps;
        BeepKind(0);
    }
    refresh();
}

void TouchPad::refresh() {
    m_field->setText(m_entry.text());
    m_maxLabel->setVisible(m_entry.maximumShown());
}

void TouchPad::pressDigit(QChar digit) {
    verdict(m_entry.pressDigit(digit));
}

void TouchPad::pressPoint() {
    verdict(m_entry.pressPoint());
}

void TouchPad::pressExtra() {
    verdict(m_entry.pressExtra());
}

void TouchPad::clear() {
    m_entry.clear();
    refresh();
}

void TouchPad::confirm() {
    const auto answer = m_entry.confirm();
    // An entry that cannot be confirmed beeps through the same refused path and keeps the pad
    // open.
    if (!answer) {
        verdict(KeyVerdict::Refused);
        return;
    }
    m_answer = *answer;
    accept();
}

void TouchPad::cancel() {
    // Clearing the answer makes answer() read as cancelled.
    m_answer.reset();
    // QDialog::reject is called directly because the overridden reject() calls cancel() and would
    // loop.
    QDialog::reject();
}

void TouchPad::reject() {
    cancel();
}

void TouchPad::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    // Typed digits and "." take the same paths as the keys and beep when refused. Backspace and
    // Delete clear the whole entry, not one character.
    if (t.size() == 1 && t[0].isDigit()) {
        pressDigit(t[0]);
        return;
    }
    if (t == QLatin1String(".")) {
        pressPoint();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        clear();
        return;
    default:
        ScaledDialog::keyPressEvent(event);
    }
}

} // namespace vantorel
