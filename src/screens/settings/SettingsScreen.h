#pragma once

#include "data/Money.h"
#include "ui/FullScreenForm.h"

#include <optional>

class QPushButton;

namespace vantorel {

class Database;
class PercentField;
class Prompter;
struct ProgramState;

// What the settings screens share: the caption, Save and Done at the foot of the screen, the network warning
// once the screen is on view, Enter pressing the focused button (and moving from the last field to Save),
// and the refusal of a percentage that is not one.
class SettingsScreen : public FullScreenForm {
    Q_OBJECT
protected:
    SettingsScreen(const QString& caption, Database& db, ProgramState& state, Prompter& prompter,
                   const Clock& clock, QWidget* parent);

    // Save (running saveButClick()) and Done in their places.
    void addSaveAndDone();
    // Enter in this field goes on to Save.
    void setLastField(QWidget* field);
    // Enter presses this button.
    void pressedByEnter(QPushButton* button);
    // The percentage in a field; one that is not a percentage is refused with the message, focused and
    // selected, and nothing is returned.
    std::optional<Money> typedPercent(PercentField* field);

    virtual void saveButClick() = 0;
    // Where the focus starts, after the warning.
    virtual void focusFirst() = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    QPushButton* m_saveBut = nullptr;
    QPushButton* m_doneBut = nullptr;

private:
    QWidget* m_lastField = nullptr;
    bool m_activated = false;
};

} // namespace vantorel
