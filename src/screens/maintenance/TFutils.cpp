/*
 * Builds the utilities menu from a list of UtilityButton descriptions. Five group panels are
 * stacked on the left, and each group and each panel a button names gets a PopupPanel, created
 * once and kept parked. Buttons are created inside their owning panel. On first showing, and after
 * every screen a button opens, each button's shown predicate decides its visibility and each panel
 * is laid out again without gaps. Clicking a group closes everything and opens its panel only when
 * OpenUtilityGroup allows it. Clicking a button runs its need checks and function codes in a fixed
 * order, then its opener, then any panel it opens. One ConnectionHolder serves the whole menu
 * until Back closes it.
 */
#include "screens/maintenance/TFutils.h"

#include "access/Rights.h"
#include "data/ProgramState.h"
#include "screens/settings/SettingsControls.h"
#include "ui/GradientPanel.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {

// Group panel end colours: the light one marks a closed group, the dark one the open group.
const QColor GroupClosed(176, 181, 208);
const QColor GroupOpen(81, 89, 136);

// Group panels sit at y = 70, 154, 238, 322 and 406, each 64 high with a 20 pixel gap. Group
// panels open at x = 230 and the panels they lead to open at x = 500.
constexpr int GroupLeft = 24;
constexpr int GroupTop = 70;
constexpr int GroupWidth = 170;
constexpr int GroupHeight = 64;
constexpr int GroupGap = 20;
constexpr int PanelLeft = 230;
constexpr int SubPanelLeft = 500;
constexpr int PanelWidth = 250;
constexpr int ButtonHeight = 52;
constexpr int ButtonGap = 10;
constexpr int PanelPadding = 14;

// One of the five groups: its object name and caption, and the panel it opens.
struct GroupInfo {
    UtilityGroup group;
    const char* name;
    const char* caption;
    UtilityPanel panel;
};

const GroupInfo Groups[] = {
    {UtilityGroup::Billing, "BillingGroup", "Billing", UtilityPanel::Billing},
    {UtilityGroup::Menu, "MenuGroup", "Menu", UtilityPanel::Menu},
    {UtilityGroup::Inventory, "InventoryGroup", "Inventory", UtilityPanel::Inventory},
    {UtilityGroup::Utilities, "UtilitiesGroup", "Utilities", UtilityPanel::Utilities},
    {UtilityGroup::Reporting, "ReportingGroup", "Reporting", UtilityPanel::Reporting},
};

// True for the five panels that groups open. Every other panel counts as a sub-panel.
bool isGroupPanel(UtilityPanel panel) {
    for (const GroupInfo& g : Groups)
        if (g.panel == panel)
            return true;
    return false;
}

// A caption as a push button shows it: "&" is not a shortcut marker, "\r" breaks the line.
QString buttonText(const QString& caption) {
    return CaptionAsWritten(caption).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

TFutils::TFutils(ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent,
                 std::vector<UtilityButton> buttons)
    : FullScreenForm(clock, parent), m_state(state), m_prompter(prompter), m_clock(clock),
      m_connection(state) {
    setObjectName(QStringLiteral("TFutils"));
    setWindowTitle(QStringLiteral("Utilities"));
    setTitle(QStringLiteral("Utilities"));
    setBackgroundColors(SchemeColor(2), SchemeColor(1));
    // Each button description is moved into a slot. Its widget is filled in by buildControls().
    for (UtilityButton& b : buttons)
        m_slots.push_back({std::move(b), nullptr});
    buildControls();
}

TFutils::~TFutils() = default;

void TFutils::buildControls() {
    QWidget* c = canvas();
    int y = GroupTop;
    for (const GroupInfo& g : Groups) {
        auto* p = new GradientPanel(c);
        p->setObjectName(QString::fromLatin1(g.name));
        p->setText(QString::fromLatin1(g.caption));
        p->setFont(designFont(20, true));
        p->setColors(SchemeColor(2), GroupClosed);
        p->setGeometry(GroupLeft, y, GroupWidth, GroupHeight);
        RoundCorners(p);
        const UtilityGroup group = g.group;
        // The group is copied out of the loop entry so the lambda does not depend on the loop
        // variable.
        connect(p, &GradientPanel::clicked, this, [this, group] { groupClick(group); });
        m_groups[g.group] = p;
        y += GroupHeight + GroupGap;
    }

    // Returns the panel's existing PopupPanel or creates one parked off screen, named "Panel" plus
    // its enum value. Group panels come first, then every panel a button lives on or opens, so
    // later m_panels.at() lookups find them. A panel nobody names would make at() throw.
    const auto panelFor = [&](UtilityPanel panel) {
        auto it = m_panels.find(panel);
        if (it != m_panels.end())
            return it->second;
        auto* p = new PopupPanel(c);
        p->setObjectName(QStringLiteral("Panel%1").arg(static_cast<int>(panel)));
        p->setColors(SchemeColor(2), SchemeColor(4));
        p->setGeometry(PopupPanel::ParkedLeft, GroupTop, PanelWidth, 100);
        p->park();
        m_panels[panel] = p;
        return p;
    };
    for (const GroupInfo& g : Groups)
        panelFor(g.panel);
    for (Slot& slot : m_slots) {
        PopupPanel* panel = panelFor(slot.button.panel);
        if (slot.button.opensPanel)
            panelFor(*slot.button.opensPanel);
        // Parented to its panel, so the button moves and parks with it. Its position is set later
        // in layOutPanel().
        auto* b = new QPushButton(buttonText(slot.button.caption), panel);
        b->setObjectName(slot.button.name);
        b->setFont(designFont(15, true));
        const QString name = slot.button.name;
        // Clicks go by object name through buttonClick(), the same path tests use.
        connect(b, &QPushButton::clicked, this, [this, name] { buttonClick(name); });
        slot.widget = b;
    }

    m_closeBut =
        MakeButton(QStringLiteral("Back"), QStringLiteral("CloseBut"), c, QRect(GroupLeft, 500, 120, 40));
    connect(m_closeBut, &QPushButton::clicked, this, &TFutils::closeButClick);
}

// formActivate() runs only on the first show. Later shows leave visibility as it was last decided.
void TFutils::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    formActivate();
}

// Which buttons are offered depends on the input mode and the database, so it is decided on opening.
void TFutils::formActivate() {
    RunGuarded(m_prompter, [this] { refreshShown(); });
}

// A button without a shown predicate is always visible. After the visibility pass every panel is
// laid out again.
void TFutils::refreshShown() {
    UtilityContext c = context();
    for (Slot& slot : m_slots)
        slot.widget->setVisible(!slot.button.shown || slot.button.shown(c));
    for (const auto& [panel, widget] : m_panels) {
        Q_UNUSED(widget);
        layOutPanel(panel);
    }
}

// Stacks the visible buttons of one panel in list order and sizes the panel to fit. Three visible
// buttons give y = 14 + 3 × 62 = 200 and a height of 200 − 10 + 14 = 204. Each button is 222 wide.
void TFutils::layOutPanel(UtilityPanel panel) {
    PopupPanel* p = m_panels.at(panel);
    int y = PanelPadding;
    for (Slot& slot : m_slots) {
        if (slot.button.panel != panel || slot.widget->isHidden())
            continue;
        slot.widget->setGeometry(PanelPadding, y, PanelWidth - 2 * PanelPadding, ButtonHeight);
        y += ButtonHeight + ButtonGap;
    }
    p->resize(PanelWidth, y - ButtonGap + PanelPadding);
}

// The context handed to shown predicates and openers: the menu as parent, its connection, the
// state, the prompter and the clock.
UtilityContext TFutils::context() {
    return UtilityContext{*this, m_connection, m_state, m_prompter, m_clock};
}

// Resets every group to the closed colour, parks every panel, sub-panels included, and leaves no
// group open.
void TFutils::closePanels() {
    for (auto& [group, panel] : m_groups) {
        Q_UNUSED(group);
        panel->setColors(SchemeColor(2), GroupClosed);
    }
    for (auto& [panel, widget] : m_panels) {
        Q_UNUSED(panel);
        widget->park();
    }
    m_openGroup.reset();
}

// Parks only sub-panels, so the open group's panel stays visible.
void TFutils::closeSubPanels() {
    for (auto& [panel, widget] : m_panels)
        if (!isGroupPanel(panel))
            widget->park();
}

// Opening a sub-panel first parks any other sub-panel, so at most one shows at x = 500 next to the
// group panel at x = 230.
void TFutils::showPanel(UtilityPanel panel) {
    const bool sub = !isGroupPanel(panel);
    if (sub)
        closeSubPanels();
    m_panels.at(panel)->showAt(sub ? SubPanelLeft : PanelLeft, GroupTop);
}

bool TFutils::panelShown(UtilityPanel panel) const {
    return !m_panels.at(panel)->isParked();
}

QPushButton* TFutils::button(const QString& name) const {
    for (const Slot& slot : m_slots)
        if (slot.button.name == name)
            return slot.widget;
    return nullptr;
}

GradientPanel* TFutils::groupPanel(UtilityGroup group) const {
    return m_groups.at(group);
}

// Clicking the open group does nothing. Any other click closes all panels first, so a group whose
// check fails leaves none open.
void TFutils::groupClick(UtilityGroup group) {
    if (m_openGroup == group)
        return;
    closePanels();
    bool open = false;
    RunGuarded(m_prompter, [&] { open = OpenUtilityGroup(m_connection.db(), m_prompter, group); });
    if (!open)
        return;
    m_groups.at(group)->setColors(SchemeColor(2), GroupOpen);
    for (const GroupInfo& g : Groups)
        if (g.group == group)
            showPanel(g.panel);
    m_openGroup = group;
}

// No codes means no check. With anyOfCodes, one granted code is enough. Otherwise every code must
// be granted, and asking stops at the first refusal.
bool TFutils::codesGranted(const UtilityButton& button) {
    if (button.codes.isEmpty())
        return true;
    Database& db = m_connection.db();
    if (button.anyOfCodes)
        return AuthorizedAnyOf(db, m_state, m_prompter, button.codes);
    for (const QString& code : button.codes)
        if (!Authorized(db, m_state, m_prompter, code))
            return false;
    return true;
}

// The first slot with that name runs. An unknown name does nothing.
void TFutils::buttonClick(const QString& name) {
    for (Slot& slot : m_slots)
        if (slot.button.name == name) {
            run(slot);
            return;
        }
}

// The steps run in this order: needs that need no code, the function codes, needs checked after
// the code, the opener, then the panel it opens. Any refusal stops the rest, and an exception is
// caught by RunGuarded.
void TFutils::run(Slot& slot) {
    const UtilityButton& b = slot.button;
    RunGuarded(m_prompter, [&] {
        const unsigned needs = b.needs;
        if (!CheckNeedsBeforeCode(m_connection.db(), m_prompter, needs))
            return;
        if (!codesGranted(b))
            return;
        if (!CheckNeedsAfterCode(m_connection.db(), m_state, m_clock, m_prompter, needs))
            return;
        if (b.open) {
            UtilityContext c = context();
            b.open(c);
            // A screen may have changed what is offered (inventory control set up or ended): decided again
            // as the menu becomes active again.
            refreshShown();
        }
        if (b.opensPanel)
            showPanel(*b.opensPanel);
    });
    update();
}

// Leaving is guarded so the connection is still closed and the menu still returns when it fails.
void TFutils::closeButClick() {
    RunGuarded(m_prompter, [this] { LeaveUtilities(m_state); });
    m_connection.close();
    done(0);
}

} // namespace vantorel
