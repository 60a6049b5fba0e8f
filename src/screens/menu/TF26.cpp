/*
 * Runs the menu-group screen: a MenuGroupTable loaded once from the database holds every
 * allocation in memory, and the four lists only mirror it. Each user action (arrow buttons, drag
 * and drop onto list viewports, the new-group input with its ABC and Brands suggestions, the undo
 * dialog) changes the table and then calls refresh, which rebuilds the lists from it. Nothing
 * reaches the database until Done, the warning panel's Speedcode or Exit writes the table; Exit
 * then also removes unallocated items and closes the screen.
 */
#include "screens/menu/TF26.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "menu/ItemActions.h"
#include "screens/menu/TF27.h"
#include "screens/menu/UndoGroupsDialog.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {

using Answer = Prompter::Answer;
const QString Caption = QStringLiteral("Allocate Menu Groups");

// Builds a list that can both start drags and accept drops, moving by default; multi turns on
// extended selection so several items can be moved at once. The moves themselves are made by
// TF26::eventFilter, not by the widget.
QListWidget* makeList(const QString& name, QWidget* parent, const QRect& at, bool multi) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(FullScreenForm::designFont(14));
    list->setGeometry(at);
    if (multi)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    return list;
}

// Turns message-style text into label text: each carriage return becomes a newline and each double
// tab two spaces, e.g. "A: \t\tB\rC" shows as "A:   B" on one line and "C" on the next.
QString shown(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .replace(QStringLiteral("\t\t"), QStringLiteral("  "));
}

} // namespace

// The table load runs inside RunGuarded with the prompter, and refresh then fills the lists from
// whatever the table holds; no main group is current until formActivate or a click picks one.
TF26::TF26(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    buildControls();
    RunGuarded(m_prompter, [this] { m_table = MenuGroupTable::load(m_db); });
    refresh();
}

void TF26::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Main Groups"), c, QRect(12, 44, 140, 22), 14, true);
    // Main groups are only drop targets: items dragged from the unallocated list onto one are
    // moved to that main group, but a main group itself cannot be dragged.
    m_mainList = makeList(QStringLiteral("MainGroupList"), c, QRect(12, 68, 140, 300), false);
    m_mainList->setDragEnabled(false);
    m_unallocatedLabel = MakeLabel(QString(), c, QRect(164, 44, 250, 22), 14, true);
    m_unallocatedLabel->setObjectName(QStringLiteral("UnallocatedLab"));
    m_unallocatedList = makeList(QStringLiteral("UnallocatedList"), c, QRect(164, 68, 250, 400), true);
    auto* toGroup =
        MakeButton(QStringLiteral(">"), QStringLiteral("AllocateBut"), c, QRect(420, 200, 36, 36));
    auto* fromGroup =
        MakeButton(QStringLiteral("<"), QStringLiteral("UnallocateBut"), c, QRect(420, 244, 36, 36));
    MakeLabel(QStringLiteral("Menu Groups"), c, QRect(462, 44, 160, 22), 14, true);
    // Menu groups cannot be dragged; choosing one shows its items in the allocated list below it.
    m_groupList = makeList(QStringLiteral("MenuGroupList"), c, QRect(462, 68, 160, 200), false);
    m_groupList->setDragEnabled(false);
    MakeLabel(QStringLiteral("Allocated Menu Items"), c, QRect(462, 274, 320, 22), 14, true);
    m_allocatedList = makeList(QStringLiteral("AllocatedList"), c, QRect(462, 298, 326, 170), true);

    // Holds the new-group field, the suggestion box, the OK/Undo button and the hint; refresh
    // decides whether it is visible.
    m_inputPanel = new QWidget(c);
    m_inputPanel->setGeometry(628, 44, 164, 226);
    MakeLabel(QStringLiteral("New Menu Group"), m_inputPanel, QRect(0, 0, 164, 22), 14, true);
    m_newGroup = MakeTextField(QStringLiteral("NewGroupEdit"), m_inputPanel, QRect(0, 24, 164, 28), 20);
    MakeLabel(QStringLiteral("Suggestions"), m_inputPanel, QRect(0, 58, 164, 22), 14, true);
    m_suggestions = new QComboBox(m_inputPanel);
    m_suggestions->setObjectName(QStringLiteral("SuggestionBox"));
    m_suggestions->setFont(designFont(14));
    m_suggestions->setGeometry(0, 82, 164, 28);
    m_newGroupBut =
        MakeButton(QStringLiteral("OK"), QStringLiteral("NewGroupBut"), m_inputPanel, QRect(0, 120, 80, 34));
    m_hint = MakeLabel(QString(), m_inputPanel, QRect(0, 160, 164, 60), 13);
    m_hint->setObjectName(QStringLiteral("HintLab"));
    m_hint->setWordWrap(true);

    auto* undo = MakeButton(QStringLiteral("Undo Menu Groups"), QStringLiteral("UndoGroupsBut"), c,
                            QRect(12, 490, 170, 40));
    auto* done = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(690, 490, 94, 40));

    // Ignores the empty text seen while the list is cleared and a repeat of the main group already
    // shown; refresh also blocks this list's signals while rebuilding it.
    connect(m_mainList, &QListWidget::currentTextChanged, this, [this](const QString& g) {
        if (!g.isEmpty() && g != m_mainGroup)
            selectMainGroup(g);
    });
    // Any change, including to no selection, becomes the current menu group and refills the
    // allocated list.
    connect(m_groupList, &QListWidget::currentTextChanged, this, [this](const QString& g) {
        m_menuGroup = g;
        fillMenuGroup();
    });
    // In brand mode a click copies the item's first word, e.g. "Tiger Lager" gives "Tiger", into
    // the new-group field as the brand name.
    connect(m_unallocatedList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_brandMode)
            m_newGroup->setText(item->text().section(QLatin1Char(' '), 0, 0));
    });
    connect(toGroup, &QPushButton::clicked, this, &TF26::allocateSelected);
    connect(fromGroup, &QPushButton::clicked, this, &TF26::unallocateSelected);
    connect(m_newGroupBut, &QPushButton::clicked, this, &TF26::newGroupClick);
    connect(m_newGroup, &QLineEdit::returnPressed, this, &TF26::newGroupClick);
    // Capitalises only a first typed character: a lone lowercase "t" becomes "T"; characters typed
    // after it are left as they are.
    connect(m_newGroup, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() == 1 && text.at(0).isLower())
            m_newGroup->setText(text.toUpper());
    });
    connect(m_suggestions, &QComboBox::activated, this, &TF26::suggestionChosen);
    connect(undo, &QPushButton::clicked, this, &TF26::undoGroupsClick);
    connect(done, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { doneClick(); }); });
    // Only the viewports of these three lists are filtered, because that is where drag and drop
    // events arrive; eventFilter routes the drops between them.
    for (QListWidget* list : {m_mainList, m_unallocatedList, m_allocatedList})
        list->viewport()->installEventFilter(this);

    m_warningPanel = new PopupPanel(c);
    m_warningPanel->setObjectName(QStringLiteral("WarningPanel"));
    m_warningPanel->resize(560, 280);
    // The warning panel starts parked and is brought up by showWarning.
    m_warningPanel->park();
    m_warningText = MakeLabel(QString(), m_warningPanel, QRect(16, 12, 528, 90), 15, true);
    m_warningText->setObjectName(QStringLiteral("WarningLab"));
    auto* exitNote =
        MakeLabel(QStringLiteral("If you exit now, all non-allocated Menu Items will be deleted!"),
                  m_warningPanel, QRect(16, 110, 528, 26), 15, true);
    exitNote->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_warningHint = MakeLabel(QString(), m_warningPanel, QRect(16, 146, 528, 26), 15);
    m_warningHint->setObjectName(QStringLiteral("WarningHintLab"));
    m_speedcodeBut = MakeButton(QStringLiteral("Speedcode"), QStringLiteral("SpeedcodeBut"), m_warningPanel,
                                QRect(16, 220, 140, 40));
    auto* back = MakeButton(QStringLiteral("Back"), QStringLiteral("BackBut"), m_warningPanel,
                            QRect(200, 220, 120, 40));
    auto* exit = MakeButton(QStringLiteral("Exit"), QStringLiteral("ExitBut"), m_warningPanel,
                            QRect(424, 220, 120, 40));
    connect(m_speedcodeBut, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { speedcodeClick(); }); });
    // Back parks the panel and returns the user to allocating.
    connect(back, &QPushButton::clicked, m_warningPanel, &PopupPanel::park);
    connect(exit, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { exitClick(); }); });
}

// The first show only schedules formActivate with a zero timer, so its messages come after the
// screen is up; later shows do nothing.
void TF26::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    QTimer::singleShot(0, this, [this] { formActivate(); });
}

// When no main group holds unallocated items the user is told and the screen stays open with no
// main group chosen; otherwise all such groups are listed and the first is selected.
void TF26::formActivate() {
    const QStringList open = m_table.mainGroupsWithUnallocated();
    if (open.isEmpty()) {
        m_prompter.showMessage(
            QStringLiteral("All Menu Items have been allocated to Menu Groups.  \r\rNo action "
                           "required!"),
            QStringLiteral("   Menu Items"), Prompter::Icon::Information);
        return;
    }
    m_prompter.showMessage(
        QStringLiteral("The followig Main Groups contain Menu Items  \rthat have not been "
                       "allocated to Menu Groups!\r\r") +
            open.join(QLatin1Char('\r')) +
            QStringLiteral("\rPlease click each of these Main Goups\rto allocate Menu Items. "),
        QStringLiteral("   Menu Items"), Prompter::Icon::Information);
    selectMainGroup(open.first());
}

// Switching main group drops the per-group state: the menu-group choice, brand mode and the
// pending Undo of a just-created group. The suggestion box is refilled for the group and preset to
// the entry the table names, or left with no current entry when that name is empty or not found
// (findText gives -1).
void TF26::selectMainGroup(const QString& group) {
    m_mainGroup = group;
    m_menuGroup.clear();
    m_brandMode = false;
    m_justCreated.clear();
    m_newGroupBut->setText(QStringLiteral("OK"));
    m_suggestions->clear();
    for (const QString& s : MenuGroupTable::suggestions(group))
        m_suggestions->addItem(s);
    const QString first = m_table.suggestionShown(group);
    m_suggestions->setCurrentIndex(first.isEmpty() ? -1 : m_suggestions->findText(first));
    refresh();
}

// Finds the group case-insensitively (MatchFixedString); setting the current item already fires
// the list's handler, and the explicit assignment also covers a name that is not in the list.
void TF26::selectMenuGroup(const QString& group) {
    const auto found = m_groupList->findItems(group, Qt::MatchFixedString);
    if (!found.isEmpty())
        m_groupList->setCurrentItem(found.first());
    m_menuGroup = group;
    fillMenuGroup();
}

// Rebuilds every list from the table while keeping the current main and menu group selected.
// Signals of both group lists are blocked so that clearing and refilling them neither calls
// selectMainGroup nor resets m_menuGroup.
void TF26::refresh() {
    const QSignalBlocker block(m_mainList);
    m_mainList->clear();
    m_mainList->addItems(m_table.mainGroups());
    if (const auto found = m_mainList->findItems(m_mainGroup, Qt::MatchFixedString); !found.isEmpty())
        m_mainList->setCurrentItem(found.first());
    const QStringList unallocated = m_table.unallocated(m_mainGroup);
    m_unallocatedLabel->setText(QStringLiteral("Non Allocated Menu Items (%1)").arg(unallocated.size()));
    m_unallocatedList->clear();
    m_unallocatedList->addItems(unallocated);
    {
        const QSignalBlocker blockGroups(m_groupList);
        m_groupList->clear();
        m_groupList->addItems(m_table.menuGroups(m_mainGroup));
        // A menu group that no longer exists in this main group, e.g. after an undo, is forgotten,
        // which leaves the allocated list empty.
        if (!m_table.menuGroups(m_mainGroup).contains(m_menuGroup, Qt::CaseInsensitive))
            m_menuGroup.clear();
        if (const auto found = m_groupList->findItems(m_menuGroup, Qt::MatchFixedString); !found.isEmpty())
            m_groupList->setCurrentItem(found.first());
    }
    // The new-group input is hidden when no main group is chosen or it has nothing left to
    // allocate.
    m_inputPanel->setVisible(!m_mainGroup.isEmpty() && !unallocated.isEmpty());
    fillMenuGroup();
}

void TF26::fillMenuGroup() {
    m_allocatedList->clear();
    if (!m_menuGroup.isEmpty())
        m_allocatedList->addItems(m_table.itemsOf(m_mainGroup, m_menuGroup));
}

QStringList TF26::selectedNames(QListWidget* list) const {
    QStringList names;
    for (const QListWidgetItem* item : list->selectedItems())
        names << item->text();
    return names;
}

// Needs both a selection in the unallocated list and a current menu group; without the group the
// user is told to pick or create one.
void TF26::allocateSelected() {
    const QStringList names = selectedNames(m_unallocatedList);
    if (names.isEmpty())
        return;
    if (m_menuGroup.isEmpty()) {
        m_prompter.showMessage(QStringLiteral("Select or create a Menu Group first!  "),
                               QStringLiteral("   Menu Items"), Prompter::Icon::Information);
        return;
    }
    m_table.allocate(names, m_menuGroup);
    // Once items are allocated, the just-created group is no longer the Undo target, so the button
    // reads OK again.
    m_justCreated.clear();
    m_newGroupBut->setText(QStringLiteral("OK"));
    refresh();
}

void TF26::unallocateSelected() {
    const QStringList names = selectedNames(m_allocatedList);
    if (names.isEmpty())
        return;
    m_table.unallocate(names);
    refresh();
}

// A drop on the current main group (compared case-insensitively) does nothing; a move to another
// main group needs a Yes.
void TF26::moveSelectedToMainGroup(const QString& mainGroup) {
    const QStringList names = selectedNames(m_unallocatedList);
    if (names.isEmpty() || mainGroup.compare(m_mainGroup, Qt::CaseInsensitive) == 0)
        return;
    if (m_prompter.ask(QStringLiteral("Confirm to move selected item(s) to the Main Group %1?  ")
                           .arg(mainGroup.toUpper()),
                       QStringLiteral("   Move to Main Group"), Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) != Answer::Yes)
        return;
    m_table.moveToMainGroup(names, mainGroup);
    refresh();
}

// The OK button has several roles, tried in order: Undo of the group created last, the ABC and
// Brands suggestions when the field is empty, and otherwise creating the typed group once
// MenuGroupTable::checkNewGroup accepts the name.
void TF26::newGroupClick() {
    if (!m_justCreated.isEmpty()) {
        // "Undo" drops the group created last while it is still empty.
        m_table.dropEmptyGroup(m_mainGroup, m_justCreated);
        m_justCreated.clear();
        m_newGroupBut->setText(QStringLiteral("OK"));
        refresh();
        return;
    }
    const QString suggestion = m_suggestions->currentText();
    // ABC with an empty field offers alphabetical allocation of the main group's unallocated items
    // instead of creating one group.
    if (m_newGroup->text().trimmed().isEmpty() && suggestion == QLatin1String("ABC")) {
        if (m_prompter.ask(
                QStringLiteral("Non Allocated Menu Items will be alphabetically allocated  \rto Menu Groups "
                               "like: \r\r%1 (a)\r%1 (b)\retc, etc\r\rRecommended for Main Groups with over "
                               "40 Menu Items.  ")
                    .arg(m_mainGroup),
                QStringLiteral("   Menu Groups ABC"), Prompter::Buttons::YesNo,
                Prompter::Icon::Question) == Answer::Yes) {
            m_table.allocateAlphabetically(m_mainGroup);
            refresh();
        }
        return;
    }
    // Brands with an empty field, outside brand mode, only switches brand mode on after a Yes;
    // nothing is created on this click.
    if (m_newGroup->text().trimmed().isEmpty() && suggestion == QLatin1String("Brands") && !m_brandMode) {
        if (m_prompter.ask(
                QStringLiteral("Menu Items will be allocated according to brandname.\r\rKey-in the brand "
                               "(e.g. Tiger) and all Menu Items, containing the word  \rTiger will be "
                               "selected for you to transfer to the Menu Group Tiger.\r\rShortcut...\rClick "
                               "a Non Allocated Menu Item to copy the name to the Input box.  "),
                QStringLiteral("   Menu Groups Brands"), Prompter::Buttons::YesNo,
                Prompter::Icon::Question) == Answer::Yes)
            m_brandMode = true;
        return;
    }
    // checkNewGroup gets the prompter; when it returns no value nothing is created and the field
    // keeps its text.
    const auto name = m_table.checkNewGroup(m_newGroup->text(), m_mainGroup, m_prompter);
    if (!name)
        return;
    m_table.createGroup(m_mainGroup, *name);
    m_newGroup->clear();
    refresh();
    // The new group becomes the current one, so the next allocation goes straight into it, and it
    // is remembered as the target of the Undo button.
    selectMenuGroup(*name);
    m_justCreated = *name;
    m_newGroupBut->setText(QStringLiteral("Undo"));
    m_hint->setText(QStringLiteral("Drag && Drop Non Allocated Menu Item(s)")
                        .replace(QStringLiteral("&&"), QStringLiteral("&")));
    // In brand mode the unallocated items the table matches to the new group's name are
    // preselected, and any other selection is cleared, ready for the arrow button or a drag.
    if (m_brandMode) {
        const QStringList matches = m_table.brandMatches(m_mainGroup, *name);
        for (int i = 0; i < m_unallocatedList->count(); ++i)
            m_unallocatedList->item(i)->setSelected(matches.contains(m_unallocatedList->item(i)->text()));
    }
}

// ABC and Brands are handled through the OK button instead. An entry starting with '!' is cut to
// the text between the '!' and the first '-', e.g. "!Wine-red" gives "Wine"; the name is then
// handed to newGroupClick as if typed.
void TF26::suggestionChosen(int index) {
    QString s = m_suggestions->itemText(index);
    if (s == QLatin1String("ABC") || s == QLatin1String("Brands"))
        return;
    if (s.startsWith(QLatin1Char('!')))
        s = s.mid(1).section(QLatin1Char('-'), 0, 0);
    m_newGroup->setText(s);
    newGroupClick();
}

// Needs a current menu group. The dialog chooses between undoing that group and every group of the
// main group; any other answer changes nothing, though the lists are still refreshed.
void TF26::undoGroupsClick() {
    if (m_menuGroup.isEmpty())
        return;
    const UndoGroupsDialog::Choice choice = UndoGroupsDialog::ask(m_menuGroup, this);
    if (choice == UndoGroupsDialog::Choice::One)
        m_table.undoGroup(m_mainGroup, m_menuGroup);
    else if (choice == UndoGroupsDialog::Choice::All)
        m_table.undoAll(m_mainGroup);
    refresh();
}

// Opened from the item screen, Done writes the table without the warning check.
void TF26::doneClick() {
    if (m_fromItemScreen) {
        writeAndClose();
        return;
    }
    showWarning();
}

// Counts what is still missing: items without a menu group and, only under keyboard input, items
// without a speed code. With nothing missing the user is told, the table is written and the screen
// closes; otherwise the counts go on the warning panel.
void TF26::showWarning() {
    const bool keyboard = !m_state.settings.touchMode;
    const int noGroup = m_table.withoutMenuGroup();
    const int noCode = keyboard ? m_table.withoutCode() : 0;
    if (noGroup == 0 && noCode == 0) {
        m_prompter.showMessage(
            keyboard ? QStringLiteral("All Menu Items have been allocated to Menu Groups.  \rSpeedcode "
                                      "exists for all Menu Items.\r\rVantorel is configured to run "
                                      "under Keyboard input.  ")
                     : QStringLiteral("All Menu Items have been allocated to Menu Groups.  \r\rVantorel "
                                      "is configured to run under Touchscreen input.  "),
            QStringLiteral("   Menu Items"), Prompter::Icon::Information);
        writeAndClose();
        return;
    }
    // Each count is right-justified to 7 characters, e.g. 3 becomes six spaces then "3", so the
    // two figures line up.
    const auto count = [](int n) { return QString::number(n).rightJustified(7, QLatin1Char(' ')); };
    QString text = QStringLiteral("Menu Groups: \t\t%1 Menu Items without Menu Group  ").arg(count(noGroup));
    if (keyboard)
        text += QStringLiteral("\rSpeedcode: \t\t%1 Menu Items without Speedcode  ").arg(count(noCode));
    m_warningText->setText(shown(text));
    // Speed codes can be set only once every item has a menu group.
    m_speedcodeBut->setEnabled(noGroup == 0);
    m_warningHint->setText(
        noGroup > 0 ? QStringLiteral("Please click [Back] to allocate Menu Item(s) to Menu Group(s)")
                    : QStringLiteral("Please click [Speedcode] to continue."));
    m_warningPanel->showAt(120, 120);
}

// After TF27 closes, its codes are reloaded into the table and the warning is rebuilt with fresh
// counts, which also writes and closes this screen when nothing is missing any more.
void TF26::speedcodeClick() {
    // The groups go first, so that the speed-code screen sees them.
    m_table.write(m_db, m_state.settings.touchMode);
    TF27 codes(m_db, m_state, m_prompter, m_clock, this);
    codes.execModal();
    m_table.reloadCodes(m_db);
    m_warningPanel->park();
    showWarning();
}

// Collects the items Exit would delete: non-companion rows lacking a menu group or, under keyboard
// input, a speed code. At most 25 names are listed in the confirmation.
void TF26::exitClick() {
    const bool keyboard = !m_state.settings.touchMode;
    QStringList names;
    for (const GroupRow& r : m_table.rows()) {
        if (!r.companion && (r.menuGroup.isEmpty() || (keyboard && r.code.isEmpty())))
            names << r.name;
    }
    QString text = QStringLiteral("Deleting non-allocated Menu Items!  \r\r");
    for (int i = 0; i < names.size() && i < 25; ++i)
        text += names[i] + QLatin1Char('\r');
    text += names.size() > 24 ? QStringLiteral("And more... Continue?") : QStringLiteral("Continue?");
    if (m_prompter.ask(text, QStringLiteral("   Menu Items"), Prompter::Buttons::YesNo,
                       Prompter::Icon::Question) != Answer::Yes)
        return;
    // The table is written before RemoveUnallocated runs, so the database holds this screen's
    // allocations when it does.
    m_table.write(m_db, m_state.settings.touchMode);
    RemoveUnallocated(m_db, m_state, m_clock, keyboard);
    done(0);
}

void TF26::writeAndClose() {
    m_table.write(m_db, m_state.settings.touchMode);
    done(0);
}

// Every drag over the three filtered viewports is accepted. A drop is accepted with IgnoreAction
// so the widget's own move changes neither list; instead it becomes a table change chosen by where
// it lands and which list it came from, and refresh redraws the lists. Any other pairing, such as
// a drop back onto its own list, does nothing.
bool TF26::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return FullScreenForm::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QObject* source = drop->source();
    drop->setDropAction(Qt::IgnoreAction);
    drop->accept();
    if (watched == m_allocatedList->viewport() && source == m_unallocatedList)
        allocateSelected();
    else if (watched == m_unallocatedList->viewport() && source == m_allocatedList)
        unallocateSelected();
    else if (watched == m_mainList->viewport() && source == m_unallocatedList) {
        // The target main group is the item under the drop point; a drop on empty space is
        // ignored.
        if (const QListWidgetItem* target = m_mainList->itemAt(drop->position().toPoint()))
            moveSelectedToMainGroup(target->text());
    }
    return true;
}

} // namespace vantorel
