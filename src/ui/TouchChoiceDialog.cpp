/*
 * Lays out a touch choice dialog from a list of ChoiceButton entries and records which button
 * closed it. Each button's click stores that button's answer in m_answer and accepts. Reject
 * stores the cancel answer, so ask() returns m_answer either way. If any button has a note, the
 * buttons stack in rows with each note beside its button; otherwise the buttons share one centred
 * row at the bottom. Buttons are found again by the object name "button_" plus the caption, and
 * showEvent relies on this to give focus.
 */
#include "ui/TouchChoiceDialog.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {
constexpr int TitleHeight = 36;
constexpr int ButtonHeight = 52;
constexpr int Margin = 10;
} // namespace

TouchChoiceDialog::TouchChoiceDialog(QWidget* parent, const QString& formName, const QSize& size,
                                     const QString& title, const QString& message,
                                     const std::vector<ChoiceButton>& buttons, int cancelAnswer,
                                     bool beepFirst)
    : ScaledDialog(parent, size), m_answer(cancelAnswer), m_cancelAnswer(cancelAnswer),
      m_beepFirst(beepFirst) {
    setObjectName(formName);
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    const int w = size.width();
    const int h = size.height();

    m_title = new GradientPanel(canvas());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setColors(SchemeColor(2), SchemeColor(3));
    m_title->setHorizontal(true);
    m_title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setFont(FullScreenForm::designFont(17, true));
    m_title->setText(title);
    m_title->setGeometry(0, 0, w, TitleHeight);

    // A single note on any button switches the whole layout to the stacked form.
    bool withNotes = false;
    for (const ChoiceButton& b : buttons)
        withNotes = withNotes || !b.note.isEmpty();

    m_message = new QLabel(canvas());
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFont(FullScreenForm::designFont(15, true));
    m_message->setText(WithLineFeeds(message));
    // An empty message hides the label.
    m_message->setVisible(!message.isEmpty());

    auto makeButton = [this](const ChoiceButton& b, const QRect& at) {
        // The shown caption has its ampersands doubled so they do not become shortcut markers,
        // while the object name uses the raw caption.
        auto* button = new QPushButton(CaptionAsWritten(b.caption), canvas());
        button->setObjectName(QStringLiteral("button_") + b.caption);
        button->setFont(FullScreenForm::designFont(18, true));
        button->setGeometry(at);
        button->setAutoDefault(false);
        const int answer = b.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
        return button;
    };

    if (withNotes) {
        const int rows = int(buttons.size());
        const int top = message.isEmpty() ? TitleHeight + Margin : TitleHeight + 40;
        m_message->setGeometry(Margin, TitleHeight + 4, w - 2 * Margin, 32);
        // The rows share the height below top evenly. With h = 194, a message and three buttons,
        // top = 76 and step = (194 - 76 - 10) / 3 = 36. Each 52-high button is then centred on its
        // row at y = 76 + i*36 - 8, even when it overflows the row. qMax guards against an empty
        // list.
        const int step = (h - top - Margin) / qMax(rows, 1);
        for (int i = 0; i < rows; ++i) {
            const int y = top + i * step + (step - ButtonHeight) / 2;
            makeButton(buttons[i], QRect(Margin, y, 96, ButtonHeight));
            auto* note = new QLabel(WithLineFeeds(buttons[i].note), canvas());
            note->setObjectName(QStringLiteral("note_") + buttons[i].caption);
            note->setWordWrap(true);
            note->setFont(FullScreenForm::designFont(15, true));
            note->setGeometry(Margin + 106, top + i * step, w - 2 * Margin - 106, step);
        }
    } else {
        const int count = int(buttons.size());
        // Buttons are at most 130 wide and shrink to fit. With w = 420 and two buttons, (420 - 30)
        // / 2 = 195 is capped to 130, so the row is 270 wide and starts at x = 75.
        const int buttonWidth = qMin(130, (w - Margin * (count + 1)) / qMax(count, 1));
        const int rowWidth = count * buttonWidth + (count - 1) * Margin;
        const int y = h - ButtonHeight - Margin;
        // The message fills the space between the title and the button row.
        m_message->setGeometry(Margin, TitleHeight + 6, w - 2 * Margin, y - TitleHeight - 12);
        for (int i = 0; i < count; ++i)
            makeButton(buttons[i],
                       QRect((w - rowWidth) / 2 + i * (buttonWidth + Margin), y, buttonWidth, ButtonHeight));
    }
}

int TouchChoiceDialog::ask() {
    exec();
    return m_answer;
}

QString TouchChoiceDialog::title() const {
    return m_title->text();
}

QString TouchChoiceDialog::message() const {
    return m_message->text();
}

QPushButton* TouchChoiceDialog::button(const QString& caption) const {
    return canvas()->findChild<QPushButton*>(QStringLiteral("button_") + caption);
}

void TouchChoiceDialog::setMessageColors(const QColor& text, const QColor& background) {
    QPalette p = m_message->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    m_message->setPalette(p);
    m_message->setAutoFillBackground(true);
}

void TouchChoiceDialog::setFocusButton(const QString& caption) {
    m_focus = caption;
}

void TouchChoiceDialog::showEvent(QShowEvent* event) {
    if (m_beepFirst)
        BeepKind(0);
    ScaledDialog::showEvent(event);
    // Focus goes to the button named through setFocusButton once the base show handling is done. A
    // caption with no matching button leaves focus unchanged.
    if (QPushButton* b = button(m_focus))
        b->setFocus();
}

void TouchChoiceDialog::reject() {
    m_answer = m_cancelAnswer;
    QDialog::reject();
}

} // namespace vantorel
