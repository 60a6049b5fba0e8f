/*
 * Modal end-of-day notice. The constructor builds the notice text from EndOfDayNoticeText for the
 * clock's current time, a clock label refreshed each second, a short entry field and OK. ask
 * builds one on the stack, places it and runs exec until OK, Enter or Escape closes it. showEvent
 * starts the one-second timer and puts focus in the field. The field's event filter turns Enter
 * into accept and Escape into reject, and drops any key that is not a single ASCII digit or
 * Backspace.
 */
#include "screens/billing_keyboard/TEOD.h"

#include "billing/EndOfDayNotice.h"
#include "data/Clock.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/WindowHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {
// Height of the title band; the notice text starts 8 units below it.
constexpr int TitleHeight = 28;
} // namespace

TEOD::TEOD(QWidget* parent, const Clock& clock) : ScaledDialog(parent, QSize(Width, Height)), m_clock(clock) {
    setObjectName(QStringLiteral("TEOD"));
    addTitleBand(QStringLiteral("Attention:"), TitleHeight);
    QWidget* c = canvas();

    m_text = new QLabel(WithLineFeeds(EndOfDayNoticeText(clock.now())), c);
    m_text->setObjectName(QStringLiteral("NoticeLab"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setFont(FullScreenForm::designFont(13));
    m_text->setGeometry(14, TitleHeight + 8, Width - 28, 84);

    m_clockLabel = new QLabel(c);
    m_clockLabel->setObjectName(QStringLiteral("ClockLab"));
    m_clockLabel->setFont(FullScreenForm::designFont(15, true));
    m_clockLabel->setStyleSheet(QStringLiteral("color: navy;"));
    m_clockLabel->setGeometry(14, Height - 42, 260, 30);

    m_field = new QLineEdit(c);
    m_field->setObjectName(QStringLiteral("NoticeEdit"));
    m_field->setFont(FullScreenForm::designFont(13));
    // The field holds at most 10 characters of whatever digits are typed into it.
    m_field->setMaxLength(10);
    m_field->setGeometry(300, Height - 40, 120, 26);
    // The dialog filters the field's keys itself, in eventFilter below.
    m_field->installEventFilter(this);

    m_ok = new QPushButton(QStringLiteral("OK"), c);
    m_ok->setObjectName(QStringLiteral("OkBut"));
    m_ok->setFont(FullScreenForm::designFont(15, true));
    // Enter is handled by the field's filter, not by OK as an auto-default button.
    m_ok->setAutoDefault(false);
    m_ok->setGeometry(Width - 112, Height - 46, 98, 36);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Parented to the dialog and started only in showEvent, so the clock runs while the notice is
    // on view.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TEOD::refreshClock);
    refreshClock();
}

// The notice lives only for the exec call; whether it was accepted or rejected is not returned.
void TEOD::ask(QWidget* parent, const Clock& clock, const QPoint& designPosition) {
    TEOD notice(parent, clock);
    notice.setDesignPosition(designPosition);
    notice.exec();
}

void TEOD::refreshClock() {
    m_clockLabel->setText(EndOfDayClockText(m_clock.now()));
}

void TEOD::showEvent(QShowEvent* event) {
    ScaledDialog::showEvent(event);
    refreshClock();
    m_timer->start();
    m_field->setFocus();
}

// Only key presses in the field are filtered here; everything else goes to ScaledDialog.
bool TEOD::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return ScaledDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    // Digits only: a letter or a function key typed in a hurry goes nowhere.
    const QString typed = key->text();
    // Swallows any key whose text is not one character or not a digit below code 128. Shift,
    // arrows and digits from other scripts go nowhere; "7" passes.
    return !(typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 128);
}

} // namespace vantorel
