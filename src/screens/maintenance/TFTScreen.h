#pragma once

#include "maintenance/InputMode.h"
#include "ui/FullScreenForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

// Input mode and bill authorization: keyboard or touch billing, user identification with its idle timer
// and order slips, and the authorization of reductions after the first print. One change at a time.
class TFTScreen : public FullScreenForm {
    Q_OBJECT
public:
    TFTScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
              QWidget* parent = nullptr);

    // What a Yes to the restart question does; the program's own restart unless a test replaces it.
    void setRestart(std::function<void()> restart) { m_restart = std::move(restart); }

    void chooseTouch(bool touch);
    void chooseUserId(bool enabled);
    void chooseBillAuthorization(bool enabled);
    bool saveClick();
    bool canSave() const;
    bool coveredByOpenBills() const { return m_openBills; }

private:
    void buildControls();
    void readInputMode();
    InputModeChoice chosen() const;

    Database& m_db;
    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    InputModeChoice m_remembered;
    bool m_openBills = false;
    std::function<void()> m_restart;

    QRadioButton* m_touch = nullptr;
    QRadioButton* m_keyboard = nullptr;
    QRadioButton* m_userIdOn = nullptr;
    QRadioButton* m_userIdOff = nullptr;
    QRadioButton* m_authOn = nullptr;
    QRadioButton* m_authOff = nullptr;
    QPushButton* m_subPanelBut = nullptr;
    QWidget* m_subPanel = nullptr;
    QCheckBox* m_orderSlip = nullptr;
    QRadioButton* m_timers[3] = {};
    QLabel* m_cover = nullptr;
    QPushButton* m_helpBut = nullptr;
    QPushButton* m_saveBut = nullptr;
};

} // namespace vantorel
