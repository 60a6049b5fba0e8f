/*
 * Builds a frameless, application-modal message box from a caption, text, icon and button set,
 * sized by the parent screen's scale factor, and records which button closed it. answersOf fixes
 * the button order: the first answer is the default, the last is what Esc gives. answerWith stores
 * the answer and closes the dialog, accepted for Ok or Yes and rejected otherwise. addInput,
 * called before exec, inserts a text field between the message and the buttons.
 */
#include "ui/PromptDialog.h"

#include "ui/FieldLimit.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vantorel {

namespace {

QList<Prompter::Answer> answersOf(Prompter::Buttons buttons) {
    switch (buttons) {
    case Prompter::Buttons::Ok:
        return {Prompter::Answer::Ok};
    case Prompter::Buttons::OkCancel:
        return {Prompter::Answer::Ok, Prompter::Answer::Cancel};
    case Prompter::Buttons::YesNo:
        return {Prompter::Answer::Yes, Prompter::Answer::No};
    case Prompter::Buttons::YesNoCancel:
        return {Prompter::Answer::Yes, Prompter::Answer::No, Prompter::Answer::Cancel};
    }
    // Reached only for a value outside the enum's cases; falls back to a single OK button.
    return {Prompter::Answer::Ok};
}

QString labelOf(Prompter::Answer answer) {
    switch (answer) {
    case Prompter::Answer::Ok:
        return QStringLiteral("OK");
    case Prompter::Answer::Cancel:
        return QStringLiteral("Cancel");
    case Prompter::Answer::Yes:
        return QStringLiteral("Yes");
    case Prompter::Answer::No:
        return QStringLiteral("No");
    }
    return QString();
}

QStyle::StandardPixmap pixmapOf(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information:
        return QStyle::SP_MessageBoxInformation;
    case Prompter::Icon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    case Prompter::Icon::Error:
        return QStyle::SP_MessageBoxCritical;
    case Prompter::Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case Prompter::Icon::None:
        break;
    }
    // Icon::None maps here; the constructor adds no picture for None.
    return QStyle::SP_CustomBase;
}

} // namespace

PromptDialog::PromptDialog(const QString& caption, const QString& text, Prompter::Icon icon,
                           Prompter::Buttons buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_answers(answersOf(buttons)), m_icon(icon) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // Over a scaled screen the box is drawn in proportion to it.
    if (const auto* form = qobject_cast<const FullScreenForm*>(parent ? parent->window() : nullptr))
        m_scale = form->scaleFactor();
    // Design pixels times the scale, rounded: at scale 1.5, 14 becomes 21 and 26 becomes 39.
    const auto px = [this](int designPixels) { return qRound(designPixels * m_scale); };
    setFont(FullScreenForm::designFont(px(14)));
    setStyleSheet(
        QStringLiteral("PromptDialog { border: 1px solid %1; }").arg(SchemeColor(3).darker(130).name()));
    QPalette p = palette();
    p.setColor(QPalette::Window, SchemeColor(2));
    setPalette(p);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, px(12));
    layout->setSpacing(px(10));
    m_titleBar = new GradientPanel(this);
    m_titleBar->setObjectName(QStringLiteral("caption"));
    m_titleBar->setColors(SchemeColor(2), SchemeColor(3));
    m_titleBar->setHorizontal(true);
    m_titleBar->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleBar->setFont(FullScreenForm::designFont(px(14), true));
    m_titleBar->setTextMargin(px(8));
    m_titleBar->setText(caption);
    m_titleBar->setFixedHeight(px(26));
    layout->addWidget(m_titleBar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(px(16), px(4), px(16), 0);
    body->setSpacing(px(14));
    if (icon != Prompter::Icon::None) {
        auto* picture = new QLabel(this);
        const int size = px(32);
        picture->setPixmap(style()->standardIcon(pixmapOf(icon)).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        body->addWidget(picture);
    }
    m_text = new QLabel(WithLineFeeds(text), this);
    m_text->setObjectName(QStringLiteral("text"));
    // Plain text, so characters that look like markup are shown exactly as given.
    m_text->setTextFormat(Qt::PlainText);
    body->addWidget(m_text, 1);
    layout->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(px(16), 0, px(16), 0);
    row->addStretch();
    for (const Prompter::Answer a : m_answers) {
        auto* b = new QPushButton(labelOf(a), this);
        b->setObjectName(labelOf(a));
        b->setMinimumSize(px(80), px(30));
        // Only the first button is the default, so QDialog's default-button handling presses it on
        // Enter.
        b->setAutoDefault(a == m_answers.first());
        b->setDefault(a == m_answers.first());
        // Each button closes the box through answerWith, with its own answer captured by value.
        connect(b, &QPushButton::clicked, this, [this, a] { answerWith(a); });
        row->addWidget(b);
    }
    layout->addLayout(row);
}

QString PromptDialog::caption() const {
    return m_titleBar->text();
}

QString PromptDialog::text() const {
    return m_text->text();
}

void PromptDialog::addInput(int maxLength, bool masked) {
    // A second call is ignored, so the dialog holds at most one input field.
    if (m_input)
        return;
    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("answer"));
    if (maxLength > 0)
        LimitField(m_input, maxLength);
    m_input->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* row = new QHBoxLayout;
    // px() exists only inside the constructor, so the scale is applied here directly.
    row->setContentsMargins(qRound(16 * m_scale), 0, qRound(16 * m_scale), 0);
    row->addWidget(m_input);
    // Inserted before the last layout item, the button row, so the field sits between the text and
    // the buttons.
    layout->insertLayout(layout->count() - 1, row);
    m_input->setFocus();
}

QString PromptDialog::input() const {
    return m_input ? m_input->text() : QString();
}

void PromptDialog::answerWith(Prompter::Answer answer) {
    m_answer = answer;
    // Ok and Yes accept, No and Cancel reject, so callers may use either exec's result or
    // answer().
    const bool accepted = answer == Prompter::Answer::Ok || answer == Prompter::Answer::Yes;
    done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

int PromptDialog::exec() {
    adjustSize();
    // Centred over the window it belongs to (or the screen), as the window manager would do.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area = over ? over->frameGeometry() : QRect();
    // Without a parent, or with a frame that is not yet valid, the primary screen is used; with
    // neither, the dialog keeps its default place.
    if (!area.isValid() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->geometry();
    if (area.isValid())
        move(area.center() - rect().center());
    return QDialog::exec();
}

void PromptDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc gives the last answer: Cancel for OkCancel and YesNoCancel, No for YesNo, and Ok
        // when it is the only button.
        answerWith(m_answers.last());
        return;
    }
    // With an input field, Enter answers with the first button here; without one, it goes to
    // QDialog's default-button handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_input) {
        answerWith(m_answers.first());
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vantorel
