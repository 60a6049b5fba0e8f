#pragma once

#include "screens/maintenance/UtilityButtons.h"
#include "startup/ConnectionHolder.h"
#include "ui/FullScreenForm.h"

#include <map>

class QPushButton;

namespace vantorel {

class GradientPanel;
class PopupPanel;

// The utilities menu: five groups on the left, each showing a panel of buttons, some of which show a
// further panel; every button that opens a screen checks its function code first.
class TFutils : public FullScreenForm {
    Q_OBJECT
public:
    TFutils(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent = nullptr,
            std::vector<UtilityButton> buttons = UtilityButtons());
    ~TFutils() override;

    // A group's click: the other panels close, and the group's panel opens when its checks pass.
    void groupClick(UtilityGroup group);
    // A button's click, by its object name.
    void buttonClick(const QString& name);
    void closeButClick();

    std::optional<UtilityGroup> openGroup() const { return m_openGroup; }
    bool panelShown(UtilityPanel panel) const;
    QPushButton* button(const QString& name) const;
    GradientPanel* groupPanel(UtilityGroup group) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Slot {
        UtilityButton button;
        QPushButton* widget = nullptr;
    };

    void buildControls();
    void formActivate();
    void refreshShown();
    void closePanels();
    void closeSubPanels();
    void showPanel(UtilityPanel panel);
    void layOutPanel(UtilityPanel panel);
    void run(Slot& slot);
    bool codesGranted(const UtilityButton& button);
    UtilityContext context();

    ProgramState& m_state;
    Prompter& m_prompter;
    const Clock& m_clock;
    ConnectionHolder m_connection;
    std::vector<Slot> m_slots;
    std::map<UtilityGroup, GradientPanel*> m_groups;
    std::map<UtilityPanel, PopupPanel*> m_panels;
    std::optional<UtilityGroup> m_openGroup;
    QPushButton* m_closeBut = nullptr;
    bool m_activated = false;
};

} // namespace vantorel
