/*
 * Builds a full-screen form with a centred, word-wrapped message under the given title and a Back
 * button that ends the modal run with result 0. addEntry stacks further buttons above Back, and
 * each one runs its own action when clicked.
 */
#include "screens/main/PendingScreen.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

PendingScreen::PendingScreen(const Clock& clock, const QString& title, const QString& text, QWidget* parent)
    : FullScreenForm(clock, parent) {
    setObjectName(QStringLiteral("PendingScreen"));
    setTitle(title);
    m_text = new QLabel(text, canvas());
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setFont(designFont(20));
    m_text->setGeometry(100, 150, 600, 120);
    m_back = new QPushButton(QStringLiteral("Back"), canvas());
    m_back->setObjectName(QStringLiteral("back"));
    m_back->setFont(designFont(16, true));
    m_back->setGeometry(325, 480, 150, 50);
    // Back starts with the focus, so a key that clicks the focused button leaves the screen
    // straight away.
    connect(m_back, &QPushButton::clicked, this, [this] { done(0); });
    m_back->setFocus();
}

QPushButton* PendingScreen::addEntry(const QString& caption, std::function<void()> action) {
    // Each ampersand is doubled so Qt shows it as text instead of making the next letter a
    // shortcut.
    auto* b = new QPushButton(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")), canvas());
    b->setFont(designFont(16, true));
    // Entries stack down from y 300, 60 pixels apart: the third entry (m_entries 2) sits at y 420
    // and ends at 470, 10 pixels above Back.
    b->setGeometry(300, 300 + m_entries * 60, 200, 50);
    connect(b, &QPushButton::clicked, this, std::move(action));
    ++m_entries;
    return b;
}

} // namespace vantorel
