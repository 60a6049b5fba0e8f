/*
 * Builds the touch calculator: a title bar, a read-only display and a grid of keys. Each key sends
 * its caption to press(), which hands it to the DecimalCalculator and then copies the calculator's
 * display text to the screen. Keyboard keys are mapped onto the same captions. Reject clears
 * instead of closing, so only "Off", through accept(), leaves the dialog.
 */
#include "ui/TFTSCalc.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {
constexpr int KeyWidth = 66;
constexpr int KeyHeight = 52;
constexpr int Gap = 7;
} // namespace

TFTSCalc::TFTSCalc(QWidget* parent) : ScaledDialog(parent, QSize(Width, Height)) {
    setObjectName(QStringLiteral("TFTSCalc"));
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    auto* title = new GradientPanel(canvas());
    title->setColors(SchemeColor(2), SchemeColor(3));
    title->setHorizontal(true);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setFont(FullScreenForm::designFont(18, true));
    title->setText(QStringLiteral("Calculator"));
    title->setGeometry(0, 0, Width, 40);

    m_display = new QLineEdit(canvas());
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setReadOnly(true);
    m_display->setFocusPolicy(Qt::NoFocus);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFont(FullScreenForm::designFont(26, true));
    m_display->setGeometry(Gap, 46, Width - 2 * Gap, 50);

    // There are six rows, and the last holds only "=", which spans all four columns.
    const QStringList rows[6] = {{"C", "CE", "+/-", "Off"}, {"7", "8", "9", "/"}, {"4", "5", "6", "x"},
                                 {"1", "2", "3", "-"},      {"0", ".", "%", "+"}, {"="}};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString caption = rows[r][c];
            const int span = r == 5 ? 4 : 1;
            auto* b = new QPushButton(caption, canvas());
            b->setObjectName(QStringLiteral("key_") + caption);
            // Single-character captions get the larger font, while "CE", "+/-" and "Off" get size
            // 18.
            b->setFont(FullScreenForm::designFont(caption.size() == 1 ? 24 : 18, true));
            // For example, "9" (column 2, row 1) sits at x = 7 + 2*73 = 153 and y = 104 + 60 =
            // 164, and "=" is 4*66 + 3*7 = 285 wide.
            b->setGeometry(Gap + c * (KeyWidth + Gap), 104 + r * (KeyHeight + 8),
                           span * KeyWidth + (span - 1) * Gap, KeyHeight);
            // No key takes focus or acts as default, so Enter and Escape always reach
            // keyPressEvent rather than clicking a focused button.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
        }
    }
    // Shows the calculator's starting display before any key is pressed.
    m_display->setText(m_calc.display());
}

void TFTSCalc::ask(QWidget* parent) {
    TFTSCalc calc(parent);
    calc.exec();
}

QString TFTSCalc::shown() const {
    return m_display->text();
}

QPushButton* TFTSCalc::key(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("key_") + caption);
}

void TFTSCalc::press(const QString& key) {
    if (key == QLatin1String("Off")) {
        accept();
        return;
    }
    // Every caption other than "Off" goes to the calculator, and the display is refreshed from it
    // after each key.
    m_calc.press(key);
    m_display->setText(m_calc.display());
}

void TFTSCalc::reject() {
    // Reject does not close the dialog here; it only clears, the same as the "C" key.
    press(QStringLiteral("C"));
}

void TFTSCalc::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QStringLiteral("="));
        return;
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        press(QStringLiteral("C"));
        return;
    case Qt::Key_Backspace:
        press(QStringLiteral("CE"));
        return;
    default:
        break;
    }
    const QString t = event->text();
    // Only a single typed character from this set is passed on as a caption, so a typed "*"
    // reaches the calculator unchanged even though the key shows "x".
    if (t.size() == 1 && QStringLiteral("0123456789.+-*/x=%").contains(t)) {
        press(t);
        return;
    }
    // Any other key gets the base dialog's handling.
    ScaledDialog::keyPressEvent(event);
}

} // namespace vantorel
