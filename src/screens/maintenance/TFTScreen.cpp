/*
 * Edits the billing input settings: touch or keyboard input, user ID with its order slip and
 * shutdown timer, and authorization of bill reductions. The constructor builds the controls, then
 * loads the saved settings into m_remembered and the radio buttons. If open table bills exist, a
 * cover label hides the controls and Save is disabled, which makes canSave() and saveClick() fail.
 * Clicks on touch and user ID run checks against the database that may reject the choice or warn.
 * saveClick() passes both the remembered and the chosen settings to SaveInputMode and, depending
 * on the outcome, stays open, closes, or closes and restarts the program.
 */
#include "screens/maintenance/TFTScreen.h"

#include "access/CheckIn.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"
#include "ui/ProgramRestart.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vantorel {

namespace {

const QString Header = QStringLiteral("Input Mode and Bill Authorization");
// "\r" separates the lines of these help texts as they appear in the message box.
const QString UserIdHelp =
    QStringLiteral("To enter Billing, user must key-in User ID.\rAutomatic shutdown of Billing is "
                   "enabled.\rItem incentives can "
                   "be set for users.\r\r\rNo User ID input required.\rItem incentives will be cancelled.");
const QString OrderSlipHelp = QStringLiteral("\rAfter keying in an order, a slip can be printed out.\r\rIf "
                                             "you need a separate slip for the kitchen and the "
                                             "bar, go to Utilities/Restaurant/\rPrinter && Hardware (page3), "
                                             "set Kitchen and Bar printer and Drag && Drop "
                                             "Menu Items.");
// Timer values in milliseconds, indexed like the three timer radio buttons: 15 s, 30 s, and 0 for
// the disabled timer.
const int Timers[] = {15000, 30000, 0};

} // namespace

TFTScreen::TFTScreen(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
                     QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock),
      m_restart(RestartVantorel) {
    setObjectName(QStringLiteral("TFTScreen"));
    setWindowTitle(Header);
    setTitle(Header);
    buildControls();
    // Both reads are guarded. If the open-bills check fails, m_openBills keeps its false default
    // and the screen stays editable.
    RunGuarded(m_prompter, [this] {
        m_openBills = OpenTableBillsExist(m_db);
        readInputMode();
    });
    // The cover is raised above the controls, and with Save disabled nothing can be stored while
    // bills are open.
    if (m_openBills) {
        m_cover->show();
        m_cover->raise();
        m_helpBut->hide();
        m_saveBut->setEnabled(false);
    }
}

void TFTScreen::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Change one item at a time and come back to change others"), c,
              QRect(24, 44, 700, 24), 15, true);
    // Builds one titled pair of exclusive radio buttons. Each pair gets its own QButtonGroup, so
    // the three pairs (tops 80, 180 and 280) do not uncheck one another. The on button sits 28
    // pixels below the title and the off button 58 below it.
    auto group = [&](const QString& title, int top, const char* onName, const QString& on,
                     const char* offName, const QString& off, QRadioButton*& onBut, QRadioButton*& offBut) {
        MakeLabel(title, c, QRect(24, top, 500, 24), 16, true);
        auto* g = new QButtonGroup(this);
        onBut = MakeRadioButton(on, QString::fromLatin1(onName), c, QRect(40, top + 28, 480, 28));
        offBut = MakeRadioButton(off, QString::fromLatin1(offName), c, QRect(40, top + 58, 480, 28));
        g->addButton(onBut);
        g->addButton(offBut);
    };
    group(QStringLiteral("Input Mode"), 80, "TouchRadio",
          QStringLiteral("I  want to use touch screen for billing"), "KeyboardRadio",
          QStringLiteral("No, I use the faster keyboard input"), m_touch, m_keyboard);
    group(QStringLiteral("User ID"), 180, "UserIdOnRadio", QStringLiteral("Enabled"), "UserIdOffRadio",
          QStringLiteral("Disabled"), m_userIdOn, m_userIdOff);
    group(QStringLiteral("Bill Authorization"), 280, "AuthOnRadio", QStringLiteral("Enabled"), "AuthOffRadio",
          QStringLiteral("Disabled"), m_authOn, m_authOff);
    auto* note =
        MakeLabel(QStringLiteral("If, after the 1st print-out of a bill, adjustments are being made, that "
                                 "reduce the value of that bill, these adjustments must be authorized."),
                  c, QRect(40, 370, 480, 44), 13);
    note->setWordWrap(true);
    // Only touch and the two user ID buttons run checks when clicked. The keyboard button is
    // simply checked through its group.
    connect(m_touch, &QRadioButton::clicked, this, [this] { chooseTouch(true); });
    connect(m_userIdOn, &QRadioButton::clicked, this, [this] { chooseUserId(true); });
    connect(m_userIdOff, &QRadioButton::clicked, this, [this] { chooseUserId(false); });

    // The sub-panel button is shown only while user ID is enabled, and each click toggles the
    // order slip and timer panel below it.
    m_subPanelBut = MakeButton(QStringLiteral("Billing Shutdown Timer\nShow Staff Picture\nPrint Order Slip"),
                               QStringLiteral("SubPanelBut"), c, QRect(540, 180, 236, 70));
    m_subPanel = new GradientPanel(c);
    m_subPanel->setObjectName(QStringLiteral("UserIdPanel"));
    // The panel is created as a GradientPanel, so the cast is valid for setting its colours.
    static_cast<GradientPanel*>(m_subPanel)->setColors(SchemeColor(2), SchemeColor(4));
    m_subPanel->setGeometry(540, 256, 236, 200);
    m_orderSlip = MakeCheckBox(QStringLiteral("Print Order Slip"), QStringLiteral("OrderSlipBox"), m_subPanel,
                               QRect(10, 8, 180, 28));
    auto* slipHelp = MakeButton(QStringLiteral("?"), QStringLiteral("OrderSlipHelpBut"), m_subPanel,
                                QRect(196, 8, 30, 28));
    connect(slipHelp, &QPushButton::clicked, this, [this] {
        m_prompter.showMessage(OrderSlipHelp, QStringLiteral("  Order Slip"), Prompter::Icon::Information);
    });
    MakeLabel(QStringLiteral("Billing Shutdown Timer"), m_subPanel, QRect(10, 44, 220, 22), 13, true);
    const char* timerNames[] = {"Timer15Radio", "Timer30Radio", "TimerOffRadio"};
    const char* timerCaptions[] = {"15 seconds", "30 seconds", "Disable Timer"};
    auto* timers = new QButtonGroup(this);
    // The three timer radio buttons are stacked at y = 70, 100 and 130 inside the sub-panel and
    // share one exclusive group.
    for (int i = 0; i < 3; ++i) {
        m_timers[i] =
            MakeRadioButton(QString::fromLatin1(timerCaptions[i]), QString::fromLatin1(timerNames[i]),
                            m_subPanel, QRect(10, 70 + i * 30, 200, 28));
        timers->addButton(m_timers[i]);
    }
    m_subPanel->hide();
    connect(m_subPanelBut, &QPushButton::clicked, this,
            [this] { m_subPanel->setVisible(!m_subPanel->isVisible()); });

    m_helpBut = MakeButton(QStringLiteral("?"), QStringLiteral("HelpBut"), c, QRect(24, 520, 60, 40));
    connect(m_helpBut, &QPushButton::clicked, this, [this] {
        m_prompter.showMessage(UserIdHelp, QStringLiteral("  User-ID"), Prompter::Icon::Information);
    });
    m_saveBut = MakeButton(QStringLiteral("Save"), QStringLiteral("SaveBut"), c, QRect(592, 520, 84, 40));
    connect(m_saveBut, &QPushButton::clicked, this, [this] { saveClick(); });
    auto* doneBut = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(684, 520, 84, 40));
    connect(doneBut, &QPushButton::clicked, this, [this] { done(0); });

    // Drawn over the whole controls area with its own background so that, once shown, the controls
    // beneath cannot be seen or clicked. It stays hidden unless open bills are found.
    m_cover = MakeLabel(OpenBillsNote, c, QRect(24, 76, 752, 420), 18, true);
    m_cover->setObjectName(QStringLiteral("OpenBillsNote"));
    m_cover->setWordWrap(true);
    m_cover->setAlignment(Qt::AlignCenter);
    m_cover->setAutoFillBackground(true);
    m_cover->hide();
}

// Sets every control from the stored settings and keeps them in m_remembered for comparison when
// saving.
void TFTScreen::readInputMode() {
    m_remembered = ReadInputMode(m_db);
    (m_remembered.touch ? m_touch : m_keyboard)->setChecked(true);
    (m_remembered.userId ? m_userIdOn : m_userIdOff)->setChecked(true);
    (m_remembered.billAuthorization ? m_authOn : m_authOff)->setChecked(true);
    m_orderSlip->setChecked(m_remembered.orderSlip);
    // Maps the stored milliseconds onto a radio button: 15000 gives index 0, 30000 gives 1, and
    // any other value, 0 included, gives "Disable Timer".
    const int timer = m_remembered.billingTimer == 15000 ? 0 : m_remembered.billingTimer == 30000 ? 1 : 2;
    m_timers[timer]->setChecked(true);
    // The sub-panel button follows the stored user ID setting, as chooseUserId() does later.
    m_subPanelBut->setVisible(m_remembered.userId);
}

// Reads the current controls back into a settings value. The timer comes from Timers[] by the
// checked index, so "Disable Timer" stores 0.
InputModeChoice TFTScreen::chosen() const {
    InputModeChoice c;
    c.touch = m_touch->isChecked();
    c.userId = m_userIdOn->isChecked();
    c.billAuthorization = m_authOn->isChecked();
    c.orderSlip = m_orderSlip->isChecked();
    for (int i = 0; i < 3; ++i)
        if (m_timers[i]->isChecked())
            c.billingTimer = Timers[i];
    return c;
}

// Touch input is only accepted when the database reports the items ready for it. A failed check
// counts as not ready.
void TFTScreen::chooseTouch(bool touch) {
    bool ready = true;
    if (touch && !RunGuarded(m_prompter, [&] { ready = ItemsReadyForTouch(m_db); }))
        ready = false;
    // A refused touch choice shows the speedcode message and checks keyboard instead.
    if (touch && !ready) {
        m_prompter.showMessage(SpeedcodesNotSet, SpeedcodeCaption, Prompter::Icon::Exclamation);
        m_keyboard->setChecked(true);
        return;
    }
    (touch ? m_touch : m_keyboard)->setChecked(true);
}

// Disabling user ID also hides the sub-panel and warns, with the count, when items carry
// incentives. If the count fails it stays 0 and no warning is shown.
void TFTScreen::chooseUserId(bool enabled) {
    (enabled ? m_userIdOn : m_userIdOff)->setChecked(true);
    m_subPanelBut->setVisible(enabled);
    if (!enabled) {
        m_subPanel->hide();
        int items = 0;
        RunGuarded(m_prompter, [&] { items = ItemsWithIncentive(m_db); });
        if (items > 0)
            m_prompter.showMessage(IncentivesWillBeCancelled(items), UserIdCaption,
                                   Prompter::Icon::Exclamation);
    }
}

void TFTScreen::chooseBillAuthorization(bool enabled) {
    (enabled ? m_authOn : m_authOff)->setChecked(true);
}

bool TFTScreen::canSave() const {
    return m_saveBut->isEnabled();
}

// Returns false when Save is disabled, when the guarded save fails, or when the save is refused.
bool TFTScreen::saveClick() {
    if (!canSave())
        return false;
    InputModeResult r;
    const InputModeChoice c = chosen();
    if (!RunGuarded(m_prompter,
                    [&] { r = SaveInputMode(m_db, m_state, m_prompter, m_clock, m_remembered, c); }))
        return false;
    switch (r.saved) {
    // A refusal closes the screen without storing anything.
    case InputModeSaved::Refused:
        done(0);
        return false;
    // Only the order slip changed, so the screen stays open and the new choice becomes the
    // baseline for the next save.
    case InputModeSaved::OrderSlipOnly:
        m_remembered = c;
        return true;
    case InputModeSaved::InputMode:
        // The check-out is recorded before the screen closes and the restart runs, so the session
        // ends properly first.
        if (r.restart) {
            RunGuarded(m_prompter, [this] { RecordCheckOut(m_db, m_state, m_clock); });
            done(0);
            m_restart();
        } else {
            done(0);
        }
        return true;
    default:
        done(0);
        return true;
    }
}

} // namespace vantorel
