/*
 * A reusable yes/no popup. openPanel sets the header and the wrapped text, shows or hides Yes,
 * places the panel and focuses a button. The owner listens to the yes() and no() signals, and
 * Escape also sends no().
 */
#include "screens/settings/AccountQuestionPanel.h"

#include "screens/settings/SettingsControls.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {
constexpr int Width = 460;
constexpr int Height = 250;
} // namespace

AccountQuestionPanel::AccountQuestionPanel(QWidget* parent) : PopupPanel(parent) {
    setObjectName(QStringLiteral("AccountQuestionPanel"));
    setColors(SchemeColor(2), SchemeColor(4));
    m_header = MakeLabel(QString(), this, QRect(16, 8, Width - 32, 28), 17, true);
    m_text = MakeLabel(QString(), this, QRect(16, 44, Width - 32, 140), 15);
    m_text->setObjectName(QStringLiteral("AccountQuestionText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_yes = MakeButton(QStringLiteral("Yes"), QStringLiteral("AccountYesBut"), this,
                       QRect(Width - 220, Height - 48, 96, 32));
    m_no = MakeButton(QStringLiteral("No"), QStringLiteral("AccountNoBut"), this,
                      QRect(Width - 112, Height - 48, 96, 32));
    connect(m_yes, &QPushButton::clicked, this, &AccountQuestionPanel::yes);
    connect(m_no, &QPushButton::clicked, this, &AccountQuestionPanel::no);
    resize(Width, Height);
    park();
}

void AccountQuestionPanel::openPanel(const QString& header, const QString& text, bool yesOffered) {
    m_header->setText(header);
    m_text->setText(text);
    // With Yes hidden, No is the only way out, so No takes the focus instead.
    m_yes->setVisible(yesOffered);
    // Centred on an 800-wide screen: (800 - 460) / 2 = 170.
    showAt((800 - Width) / 2, 160);
    (yesOffered ? m_yes : m_no)->setFocus();
}

QString AccountQuestionPanel::text() const {
    return m_text->text();
}

void AccountQuestionPanel::keyPressEvent(QKeyEvent* event) {
    // Escape answers No even when Yes is offered; every other key goes to the base panel.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT no();
        return;
    }
    PopupPanel::keyPressEvent(event);
}

} // namespace vantorel
