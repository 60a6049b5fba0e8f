/*
 * A base class for the settings screens. A subclass builds its fields, calls addSaveAndDone, and
 * registers its last field and any buttons that Enter should press, then implements saveButClick
 * and focusFirst. The screen's event filter turns Enter on a registered button into a click, and
 * Enter in the last field into a move to Save. On the first show only, the network warning runs
 * and the focus is placed once control returns to the event loop.
 */
#include "screens/settings/SettingsScreen.h"

#include "billing/BillingMessages.h"
#include "billing/TaxSettings.h"
#include "data/LanWarning.h"
#include "data/Prompter.h"
#include "screens/settings/PercentField.h"
#include "screens/settings/SettingsControls.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

SettingsScreen::SettingsScreen(const QString& caption, Database& db, ProgramState& state, Prompter& prompter,
                               const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(caption);
    setTitle(caption);
}

void SettingsScreen::addSaveAndDone() {
    QWidget* c = canvas();
    m_saveBut = MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), c, QRect(592, 520, 84, 40));
    m_doneBut = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(684, 520, 84, 40));
    connect(m_saveBut, &QPushButton::clicked, this, [this] { saveButClick(); });
    connect(m_doneBut, &QPushButton::clicked, this, [this] { done(0); });
    // Registered so that Enter on Save or Done clicks it, just as a mouse press would.
    pressedByEnter(m_saveBut);
    pressedByEnter(m_doneBut);
}

// Only one last field is kept; a second call replaces the pointer, and Enter in the earlier field
// is then no longer redirected.
void SettingsScreen::setLastField(QWidget* field) {
    m_lastField = field;
    field->installEventFilter(this);
}

void SettingsScreen::pressedByEnter(QPushButton* button) {
    button->installEventFilter(this);
}

std::optional<Money> SettingsScreen::typedPercent(PercentField* field) {
    const auto parsed = ParsePercentField(field->text());
    // On an invalid entry, the message is shown and the field is refocused before nullopt is
    // returned, so the caller only has to stop its save.
    if (!parsed) {
        const auto message = BillingMessage::InvalidInput();
        m_prompter.showMessage(message.text, message.caption, Prompter::Icon::Error);
        field->setFocus();
        field->selectAll();
    }
    return parsed;
}

void SettingsScreen::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    // Later shows skip both the warning and the focus move.
    if (m_activated)
        return;
    m_activated = true;
    // After the screen is on view, so that a warning appears over it.
    QTimer::singleShot(0, this, [this] {
        WarnIfLan(m_state, m_prompter);
        focusFirst();
    });
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return FullScreenForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Other keys pass through untouched to the watched widget.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Enter presses the focused button, as on the counter's keyboard.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        button->click();
        return true;
    }
    // Assumes addSaveAndDone has already run; until then m_saveBut is null.
    if (m_lastField && watched == m_lastField) {
        m_saveBut->setFocus();
        return true;
    }
    return false;
}

} // namespace vantorel
