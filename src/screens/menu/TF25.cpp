/*
 * Adds, edits, deactivates and reactivates menu items, imports items and allocates them to Main
 * Groups, and checks on leaving that every item has its groups and, with keyboard input, a
 * Speedcode. The constructor builds the widgets and loads the lists, and the first show runs the
 * start-up prompts once. Toolbar buttons go through one action table, so each one except help
 * works only while no entry, warning or intro panel is open. The entry panel's signals lead to
 * AddItem, ChangeItem or ReactivateItem, and handleOutcome acts on the result. Import mode lists
 * only the imported items with multi-selection and an allocate panel until all have a Main Group
 * or the import is undone.
 */
#include "screens/menu/TF25.h"

#include "data/Clock.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "menu/ItemImport.h"
#include "print/ReportDataset.h"
#include "screens/menu/ItemEntryPanel.h"
#include "screens/menu/ItemListDialog.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
#include "screens/menu/TImp1.h"
#include "screens/menu/TMGroup.h"
#include "screens/menu/TPartial.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vantorel {

namespace {

const QString Caption = QStringLiteral("Add, Edit & Delete Menu Items");
// Report template for every item-list print, handed to PreviewReport together with the data
// folder.
const QString ItemListTemplate = QStringLiteral("PRINT/Reports/TF27A.frf");
// The '\r' breaks in these texts become '\n' through shown() before they are displayed.
const QString IntroText =
    QStringLiteral("If you add Menu Items, you must have the time to\rcomplete the full process, i.e. "
                   "allocate those Menu\rItems "
                   "to Menu Groups and - in the event that you\ruse keyboard input - also to Speedcode.");
const QString IntroWarning = QStringLiteral(
    "Menu Items without Menu Group (and/or, in case of\rkeyboard input, without Speedcode) will be deleted!");
const QString HelpText = QStringLiteral(
    "Add: type the name as it is to appear on the invoice, the list price (without tax and service charge), "
    "the cost and the Main Group.\n\nEdit (or double-click): change price, cost or group. The name of an "
    "item "
    "with sales cannot change.\n\nDelete: an item with sales is deactivated and stays in the reports; it can "
    "be "
    "activated again.\n\nDone: every item needs a Main Group, a Menu Group and, with keyboard input, a "
    "Speedcode.");

// Works on a copy, so the constant passed in keeps its '\r' characters; "a\rb" comes back as
// "a\nb".
QString shown(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Each panel is created parked, and browsing() reads that state, so it stays out of the way until
// showAt displays it.
PopupPanel* makePanel(const QString& name, QWidget* parent, const QSize& size) {
    auto* p = new PopupPanel(parent);
    p->setObjectName(name);
    p->resize(size);
    p->park();
    return p;
}

} // namespace

// buildControls must run before loadLists, which writes into the labels and lists it creates;
// updateButtons runs last so the Activate button's visibility matches the deactivated list just
// loaded.
TF25::TF25(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    buildControls();
    RunGuarded(m_prompter, [this] { loadLists(); });
    updateButtons();
}

void TF25::buildControls() {
    QWidget* c = canvas();
    m_currentLabel = MakeLabel(QString(), c, QRect(16, 44, 250, 24), 15, true);
    m_currentLabel->setObjectName(QStringLiteral("CurrentLab"));
    m_marginLabel = MakeLabel(QString(), c, QRect(230, 44, 160, 24), 14, true);
    m_marginLabel->setObjectName(QStringLiteral("GrossMarginLab"));
    m_marginLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_currentList = new QTreeWidget(c);
    m_currentList->setObjectName(QStringLiteral("ItemList"));
    m_currentList->setFont(designFont(14));
    m_currentList->setGeometry(16, 70, 374, 370);
    m_currentList->setRootIsDecorated(false);
    m_currentList->setHeaderLabels({QStringLiteral("Menu Item"), QStringLiteral("Main Group")});
    m_currentList->setColumnWidth(0, 230);
    m_currentList->header()->setSectionsClickable(true);
    // Clicking the Main Group column toggles group sorting; clicking any other column turns it
    // off. So section 1 clicked twice gives on then off, and section 0 always gives off.
    connect(m_currentList->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        m_groupSort = section == 1 ? !m_groupSort : false;
        m_sortLabel->setVisible(m_groupSort);
        fillCurrentList();
    });
    // A double-click edits only when no blocking panel is open, the same rule the Edit button
    // follows.
    connect(m_currentList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (browsing())
            editClick();
    });
    m_sortLabel = MakeLabel(QStringLiteral("Main Group Sort"), c, QRect(16, 444, 200, 20), 13, true);
    m_sortLabel->setObjectName(QStringLiteral("SortLab"));
    m_sortLabel->setStyleSheet(QStringLiteral("color: #8b0000;"));
    m_sortLabel->hide();

    MakeLabel(QStringLiteral("Search"), c, QRect(230, 442, 60, 26), 14, true);
    m_search = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(290, 442, 100, 26), 28);
    // Escape and Enter in the search field are handled in eventFilter.
    m_search->installEventFilter(this);
    // textEdited fires only for user typing, so clearing the field in code does not refilter
    // through here.
    connect(m_search, &QLineEdit::textEdited, this, [this] { fillCurrentList(); });

    m_deletedLabel = MakeLabel(QString(), c, QRect(404, 44, 380, 24), 15, true);
    m_deletedLabel->setObjectName(QStringLiteral("DeletedLab"));
    m_deletedList = new QListWidget(c);
    m_deletedList->setObjectName(QStringLiteral("DeletedList"));
    m_deletedList->setFont(designFont(14));
    m_deletedList->setGeometry(404, 70, 380, 370);
    connect(m_deletedList, &QListWidget::itemDoubleClicked, this, [this] {
        if (browsing())
            activateClick();
    });

    // The bool marks actions that need browsing(); help is the only action that works while a
    // panel is open.
    m_actions = {
        {QStringLiteral("AddBut"), QStringLiteral("Add"), QRect(16, 490, 84, 40), true,
         [this] { addClick(); }},
        {QStringLiteral("EditBut"), QStringLiteral("Edit"), QRect(106, 490, 84, 40), true,
         [this] { editClick(); }},
        {QStringLiteral("DeleteBut"), QStringLiteral("Delete"), QRect(196, 490, 84, 40), true,
         [this] { deleteClick(); }},
        {QStringLiteral("ActivateItemBut"), QStringLiteral("Activate"), QRect(286, 490, 84, 40), true,
         [this] { activateClick(); }},
        {QStringLiteral("ItemListBut"), QStringLiteral("Item List"), QRect(404, 490, 96, 40), true,
         [this] { itemListClick(); }},
        {QStringLiteral("ImportBut"), QStringLiteral("Import"), QRect(506, 490, 130, 40), true,
         [this] { importClick(); }},
        {QStringLiteral("UndoBut"), QStringLiteral("Undo"), QRect(574, 490, 62, 40), true,
         [this] { undoClick(); }},
        {QStringLiteral("HelpBut"), QStringLiteral("?"), QRect(642, 490, 40, 40), false,
         [this] { helpClick(); }},
        {QStringLiteral("DoneBut"), QStringLiteral("Done"), QRect(690, 490, 94, 40), true,
         [this] { doneClick(); }},
    };
    for (const Action& a : m_actions) {
        QPushButton* b = MakeButton(a.caption, a.name, c, a.at);
        // Captures the action's name rather than a reference and looks it up again at click time,
        // checking browsing() then. updateButtons follows because the handler may have opened or
        // closed a panel or changed import mode.
        connect(b, &QPushButton::clicked, this, [this, name = a.name] {
            for (const Action& action : m_actions) {
                if (action.name == name && (!action.needsBrowsing || browsing()))
                    RunGuarded(m_prompter, action.handler);
            }
            updateButtons();
        });
    }

    m_entry = new ItemEntryPanel(m_prompter, c);
    connect(m_entry, &ItemEntryPanel::saveRequested, this, &TF25::entrySave);
    connect(m_entry, &ItemEntryPanel::activateRequested, this, &TF25::entryActivate);
    connect(m_entry, &ItemEntryPanel::cancelRequested, this, &TF25::closeEntry);
    connect(m_entry, &ItemEntryPanel::newGroupRequested, this, &TF25::newGroupRequested);
    connect(m_entry, &ItemEntryPanel::priceEntered, this, &TF25::priceEntered);

    // Shown by formActivate and blocking every browsing action until its OK is clicked.
    m_introPanel = makePanel(QStringLiteral("IntroPanel"), c, QSize(440, 250));
    auto* intro = MakeLabel(shown(IntroText), m_introPanel, QRect(16, 12, 408, 100), 15);
    intro->setObjectName(QStringLiteral("IntroLab"));
    auto* introRed = MakeLabel(shown(IntroWarning), m_introPanel, QRect(16, 116, 408, 60), 15, true);
    introRed->setObjectName(QStringLiteral("IntroWarningLab"));
    introRed->setStyleSheet(QStringLiteral("color: #c00000;"));
    auto* introOk =
        MakeButton(QStringLiteral("OK"), QStringLiteral("IntroOkBut"), m_introPanel, QRect(172, 196, 96, 38));
    // updateButtons after parking re-enables the actions the open intro panel had blocked.
    connect(introOk, &QPushButton::clicked, this, [this] {
        m_introPanel->park();
        updateButtons();
    });

    m_helpPanel = makePanel(QStringLiteral("HelpPanel"), c, QSize(500, 330));
    auto* help = MakeLabel(HelpText, m_helpPanel, QRect(16, 12, 468, 260), 14);
    help->setWordWrap(true);
    auto* helpOk =
        MakeButton(QStringLiteral("OK"), QStringLiteral("HelpOkBut"), m_helpPanel, QRect(202, 280, 96, 36));
    // Help is not part of browsing(), so closing it needs no updateButtons.
    connect(helpOk, &QPushButton::clicked, m_helpPanel, &PopupPanel::park);

    // showWarning sets the caption of m_warningNext, and warningNextClick reads that caption to
    // decide which screen to open.
    m_warningPanel = makePanel(QStringLiteral("WarningPanel"), c, QSize(560, 300));
    m_warningText = MakeLabel(QString(), m_warningPanel, QRect(16, 12, 528, 110), 15, true);
    m_warningText->setObjectName(QStringLiteral("WarningLab"));
    auto* exitNote =
        MakeLabel(QStringLiteral("If you exit now, all non-allocated Menu Items will be deleted!"),
                  m_warningPanel, QRect(16, 130, 528, 26), 15, true);
    exitNote->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_warningHint = MakeLabel(QString(), m_warningPanel, QRect(16, 166, 528, 26), 15);
    m_warningHint->setObjectName(QStringLiteral("WarningHintLab"));
    m_warningNext =
        MakeButton(QString(), QStringLiteral("WarningNextBut"), m_warningPanel, QRect(16, 240, 160, 40));
    auto* back = MakeButton(QStringLiteral("Back"), QStringLiteral("BackBut"), m_warningPanel,
                            QRect(200, 240, 120, 40));
    auto* exit = MakeButton(QStringLiteral("Exit"), QStringLiteral("ExitBut"), m_warningPanel,
                            QRect(424, 240, 120, 40));
    connect(m_warningNext, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { warningNextClick(); }); });
    // Back reloads the lists so the user can correct allocations on this screen before trying Done
    // again.
    connect(back, &QPushButton::clicked, this, [this] {
        m_warningPanel->park();
        RunGuarded(m_prompter, [this] { loadLists(); });
        updateButtons();
    });
    connect(exit, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { warningExitClick(); }); });

    // Three numbered steps, with the next one due highlighted in red by updateSteps.
    m_allocatePanel = makePanel(QStringLiteral("AllocatePanel"), c, QSize(380, 250));
    MakeLabel(QStringLiteral("Allocate imported Menu Items"), m_allocatePanel, QRect(12, 8, 356, 24), 15,
              true);
    const QString steps[3] = {QStringLiteral("1. Select Main Group"),
                              QStringLiteral("2. Select one or more Menu Items"),
                              QStringLiteral("3. Click [OK] to allocate Menu Items to Main Group")};
    for (int i = 0; i < 3; ++i) {
        m_steps[i] = MakeLabel(steps[i], m_allocatePanel, QRect(12, 40 + 28 * i, 356, 24), 14, true);
        m_steps[i]->setObjectName(QStringLiteral("Step%1Lab").arg(i + 1));
    }
    m_groupBox = new QComboBox(m_allocatePanel);
    m_groupBox->setObjectName(QStringLiteral("ImportGroupBox"));
    m_groupBox->setFont(designFont(15));
    m_groupBox->setGeometry(12, 140, 220, 32);
    m_groupBox->setEditable(false);
    // activated fires only on a user choice, so calls to setCurrentIndex from code do not re-enter
    // groupChosen.
    connect(m_groupBox, &QComboBox::activated, this, [this] { groupChosen(); });
    auto* allocateOk = MakeButton(QStringLiteral("OK"), QStringLiteral("AllocateOkBut"), m_allocatePanel,
                                  QRect(250, 190, 110, 42));
    connect(allocateOk, &QPushButton::clicked, this, [this] {
        RunGuarded(m_prompter, [this] { allocateClick(); });
        updateButtons();
    });
    // In import mode, pressing an item before a Main Group is chosen cancels the selection in
    // importedItemPressed.
    connect(m_currentList, &QTreeWidget::itemPressed, this, [this] { importedItemPressed(); });
    connect(m_currentList, &QTreeWidget::itemSelectionChanged, this, [this] { updateSteps(); });
}

// m_activated limits formActivate to the first show. The zero-delay timer runs it after the show
// has finished, so its prompts appear over a visible form.
void TF25::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    QTimer::singleShot(0, this, [this] { formActivate(); });
}

// The intro panel is shown last and keeps the actions disabled until it is dismissed.
void TF25::formActivate() {
    WarnIfLan(m_state, m_prompter);
    RunGuarded(m_prompter, [this] { AskInputMode(m_db, m_state, m_prompter); });
    m_introPanel->showAt(180, 140);
    updateButtons();
}

// In import mode the left label counts the imported items, otherwise the current ones. The deleted
// list is rebuilt in full, and fillCurrentList keeps the selection where the name is still
// present.
void TF25::loadLists() {
    m_lists = LoadItemLists(m_db);
    if (m_importMode) {
        m_imported = ImportedItems(m_db);
        m_currentLabel->setText(QStringLiteral("Imported Menu Items (%1)").arg(m_imported.size()));
    } else {
        m_currentLabel->setText(QStringLiteral("Current Menu Items (%1)").arg(m_lists.current.size()));
    }
    m_marginLabel->setText(QStringLiteral("Gross Margin ") + m_lists.grossMargin);
    m_deletedLabel->setText(QStringLiteral("Deleted Menu Items (%1)").arg(m_lists.deactivated.size()));
    m_deletedList->clear();
    for (const ItemRow& r : m_lists.deactivated)
        m_deletedList->addItem(r.name);
    fillCurrentList();
}

// The filter is a case-insensitive substring test (both sides upper-cased), so "ch" matches
// "Chicken". stable_sort keeps the loaded order among items of the same Main Group. A Main Group
// of "X" is shown as blank.
void TF25::fillCurrentList() {
    const QString keep = selectedItem();
    std::vector<ItemRow> rows;
    const QString filter = m_search->text().toUpper();
    for (const ItemRow& r : m_importMode ? m_imported : m_lists.current) {
        if (filter.isEmpty() || r.name.toUpper().contains(filter))
            rows.push_back(r);
    }
    if (m_groupSort) {
        std::stable_sort(rows.begin(), rows.end(), [](const ItemRow& a, const ItemRow& b) {
            return a.mainGroup.compare(b.mainGroup, Qt::CaseInsensitive) < 0;
        });
    }
    m_currentList->clear();
    for (const ItemRow& r : rows)
        new QTreeWidgetItem(m_currentList,
                            {r.name, r.mainGroup == QLatin1String("X") ? QString() : r.mainGroup});
    selectItem(keep);
}

// Returns an empty string unless the current item is also selected, which callers treat as
// "nothing selected".
QString TF25::selectedItem() const {
    const QTreeWidgetItem* item = m_currentList->currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

// Matches names case-insensitively and takes the first hit; an empty name or no match leaves the
// selection unchanged.
void TF25::selectItem(const QString& name) {
    if (name.isEmpty())
        return;
    for (int i = 0; i < m_currentList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_currentList->topLevelItem(i);
        if (item->text(0).compare(name, Qt::CaseInsensitive) == 0) {
            m_currentList->setCurrentItem(item);
            item->setSelected(true);
            m_currentList->scrollToItem(item);
            return;
        }
    }
}

// The allocate and help panels are not counted, so the actions stay usable while they are shown.
bool TF25::browsing() const {
    return m_entry->isParked() && m_warningPanel->isParked() && m_introPanel->isParked();
}

// Each button is first enabled from browsing(), then narrowed for import mode. Activate is hidden
// when nothing is deactivated. Import shrinks from 130 to 62 pixels so that it ends at 568 and
// Undo at 574 fits beside it.
void TF25::updateButtons() {
    for (const Action& a : m_actions) {
        if (auto* b = control<QPushButton>(a.name))
            b->setEnabled(!a.needsBrowsing || browsing());
    }
    if (auto* b = control<QPushButton>(QStringLiteral("ActivateItemBut"))) {
        b->setVisible(!m_lists.deactivated.empty());
        b->setEnabled(b->isEnabled() && !m_importMode);
    }
    // Import mode: no new items until the imported ones have their groups; "Undo" beside a narrowed "Import".
    if (auto* b = control<QPushButton>(QStringLiteral("AddBut")))
        b->setEnabled(b->isEnabled() && !m_importMode);
    if (auto* b = control<QPushButton>(QStringLiteral("UndoBut")))
        b->setVisible(m_importMode);
    if (auto* b = control<QPushButton>(QStringLiteral("ImportBut"))) {
        b->setGeometry(m_importMode ? QRect(506, 490, 62, 40) : QRect(506, 490, 130, 40));
        b->setEnabled(b->isEnabled() && !m_importMode);
    }
}

// Keeps the selection so closeEntry can restore it if the entry is cancelled.
void TF25::addClick() {
    m_savedSelection = selectedItem();
    m_entry->openFor(ItemEntryPanel::Mode::Adding, ItemRow{}, MainGroupChoices(m_db));
}

void TF25::editClick() {
    const QString name = selectedItem();
    if (name.isEmpty()) {
        m_prompter.showMessage(QStringLiteral("Please select a Menu Item first.   "),
                               QStringLiteral("  Edit Menu Item"), Prompter::Icon::Information);
        return;
    }
    openEdit(name);
}

// An unknown name returns quietly. Name and cost locks from LockedFields are applied after the
// panel opens, and their message, if any, is shown.
void TF25::openEdit(const QString& name) {
    const auto row = MenuStore(m_db).item(name);
    if (!row)
        return;
    m_savedSelection = row->name;
    m_entry->openFor(ItemEntryPanel::Mode::Editing, *row, MainGroupChoices(m_db));
    const EditLocks locks = LockedFields(m_db, m_clock, row->name);
    m_entry->lockFields(locks.nameLocked, locks.costLocked);
    if (!locks.message.isEmpty())
        m_prompter.showMessage(locks.message, QStringLiteral("  Edit Menu Item"),
                               Prompter::Icon::Information);
    updateButtons();
}

// The row index is taken before the reload so that the same position can be selected afterwards,
// clamped to the end: deleting row 4 of 5 leaves 4 rows and selects row 3. Nothing changes if
// DeleteItem returns false.
void TF25::deleteClick() {
    const QString name = selectedItem();
    if (name.isEmpty()) {
        m_prompter.showMessage(QStringLiteral("Please select a Menu Item first.   "),
                               QStringLiteral("  Delete Menu Item"), Prompter::Icon::Information);
        return;
    }
    const int row = m_currentList->indexOfTopLevelItem(m_currentList->currentItem());
    if (!DeleteItem(m_db, m_state, m_clock, m_prompter, name))
        return;
    loadLists();
    const int count = m_currentList->topLevelItemCount();
    if (count > 0) {
        QTreeWidgetItem* item = m_currentList->topLevelItem(std::min(row, count - 1));
        m_currentList->setCurrentItem(item);
        item->setSelected(true);
    }
}

// Does nothing if no deleted item is current.
void TF25::activateClick() {
    const QListWidgetItem* item = m_deletedList->currentItem();
    if (!item)
        return;
    openReactivation(item->text());
}

// Makes the matching deleted row current. The loop does not stop at the first match, so with
// duplicate names the last one wins. No group choices are passed for reactivation.
void TF25::openReactivation(const QString& name) {
    const auto row = MenuStore(m_db).item(name);
    if (!row)
        return;
    for (int i = 0; i < m_deletedList->count(); ++i) {
        if (m_deletedList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0)
            m_deletedList->setCurrentRow(i);
    }
    m_entry->openFor(ItemEntryPanel::Mode::Reactivating, *row, {});
    updateButtons();
}

// The Adding mode goes through AddItem, and any other mode that emits saveRequested through
// ChangeItem with the original name; reactivation arrives through entryActivate instead.
void TF25::entrySave() {
    RunGuarded(m_prompter, [this] {
        const ItemEntry entry = m_entry->entry();
        const SaveResult r = m_entry->mode() == ItemEntryPanel::Mode::Adding
                                 ? AddItem(m_db, m_state, m_clock, m_prompter, entry)
                                 : ChangeItem(m_db, m_state, m_clock, m_prompter, m_entry->originalName(),
                                              entry, m_entry->groupChoiceCount());
        handleOutcome(r);
    });
    updateButtons();
}

void TF25::entryActivate() {
    RunGuarded(m_prompter, [this] {
        handleOutcome(
            ReactivateItem(m_db, m_state, m_clock, m_prompter, m_entry->originalName(), m_entry->entry()));
    });
    updateButtons();
}

// Saved closes the panel and clears the search so that the saved item is visible and selected.
// EditExisting and Reactivate switch the panel to the item named in the result. CostFilled, name
// and market-price outcomes keep the panel open with an adjustment. Refused and Cancelled leave
// everything as it is.
void TF25::handleOutcome(const SaveResult& r) {
    switch (r.outcome) {
    case SaveOutcome::Saved:
        m_entry->park();
        m_search->clear();
        loadLists();
        selectItem(r.name);
        break;
    case SaveOutcome::CostFilled:
        m_entry->showCost(r.filledCost);
        break;
    case SaveOutcome::NameMissing:
    case SaveOutcome::ClearName:
        m_entry->clearName();
        break;
    case SaveOutcome::TickMarketPrice:
        m_entry->tickMarketPrice();
        break;
    case SaveOutcome::EditExisting:
        m_entry->park();
        selectItem(r.name);
        openEdit(r.name);
        break;
    case SaveOutcome::Reactivate:
        m_entry->park();
        openReactivation(r.name);
        break;
    case SaveOutcome::Refused:
    case SaveOutcome::Cancelled:
        break;
    }
}

// Restores the selection saved when the panel was opened.
void TF25::closeEntry() {
    m_entry->park();
    selectItem(m_savedSelection);
    updateButtons();
}

// A declined new group resets the entry's group choice rather than leaving the new-group entry
// selected.
void TF25::newGroupRequested() {
    QStringList inUse;
    RunGuarded(m_prompter, [&] { inUse = MainGroupsInUse(m_db); });
    const auto group = TMGroup::ask(m_prompter, inUse, m_state.settings.touchMode, this);
    if (group)
        m_entry->addGroup(*group);
    else
        m_entry->resetGroupChoice();
}

// Checks the name as soon as a price is entered; only outcomes other than Saved reach
// handleOutcome.
void TF25::priceEntered(const QString& name) {
    RunGuarded(m_prompter, [&] {
        const SaveResult r = CheckNewName(m_db, m_prompter, name);
        if (r.outcome != SaveOutcome::Saved)
            handleOutcome(r);
    });
    updateButtons();
}

// Import mode is left first so that unallocated imports are counted by FinishItems. With nothing
// missing, the 300 ms timer lets the message close before the item-list loop runs and the screen
// closes.
void TF25::doneClick() {
    leaveImportMode();
    const bool keyboard = !m_state.settings.touchMode;
    const MissingCounts counts = FinishItems(m_db, keyboard);
    loadLists();
    if (!counts.none()) {
        showWarning(counts);
        return;
    }
    m_prompter.showMessage(AllAllocatedText(!keyboard), QStringLiteral("   Menu Items"),
                           Prompter::Icon::Information);
    QTimer::singleShot(300, this, [this] {
        printLoop();
        done(0);
    });
}

// Tabs in the warning text become two spaces. A missing Main Group disables the next button
// because that fix is made on this screen via Back; otherwise Menu Groups comes before Speedcode.
void TF25::showWarning(const MissingCounts& counts) {
    const bool keyboard = !m_state.settings.touchMode;
    m_warningText->setText(
        shown(MissingWarningText(counts, keyboard)).replace(QStringLiteral("\t\t"), QStringLiteral("  ")));
    if (counts.mainGroup > 0) {
        m_warningNext->setText(QStringLiteral("Menu Groups"));
        m_warningNext->setEnabled(false);
        m_warningHint->setText(
            QStringLiteral("Please click [Back] to allocate Menu Items to Main Group(s)."));
    } else if (counts.menuGroup > 0) {
        m_warningNext->setText(QStringLiteral("Menu Groups"));
        m_warningNext->setEnabled(true);
        m_warningHint->setText(QStringLiteral("Please click [Menu Groups] to continue."));
    } else {
        m_warningNext->setText(QStringLiteral("Speedcode"));
        m_warningNext->setEnabled(true);
        m_warningHint->setText(QStringLiteral("Please click [Speedcode] to continue."));
    }
    m_warningPanel->showAt(120, 120);
    updateButtons();
}

// After the modal screen closes, everything is counted again, so one pass can lead straight to the
// next missing kind or to closing.
void TF25::warningNextClick() {
    if (m_warningNext->text() == QLatin1String("Menu Groups")) {
        TF26 groups(m_db, m_state, m_prompter, m_clock, this);
        groups.setOpenedFromItemScreen(true);
        groups.execModal();
    } else {
        TF27 codes(m_db, m_state, m_prompter, m_clock, this);
        codes.execModal();
    }
    const MissingCounts counts = CountMissing(m_db, !m_state.settings.touchMode);
    loadLists();
    if (counts.none()) {
        m_warningPanel->park();
        m_prompter.showMessage(AllAllocatedText(m_state.settings.touchMode), QStringLiteral("   Menu Items"),
                               Prompter::Icon::Information);
        // As a "Done" with nothing missing: the item list is offered before the screen closes.
        QTimer::singleShot(300, this, [this] {
            printLoop();
            done(0);
        });
        return;
    }
    showWarning(counts);
}

// If DeleteUnallocated returns false, the warning stays open and the screen does not close.
void TF25::warningExitClick() {
    if (!DeleteUnallocated(m_db, m_state, m_clock, m_prompter, !m_state.settings.touchMode))
        return;
    m_warningPanel->park();
    done(0);
}

void TF25::itemListClick() {
    printLoop();
}

// Repeats until the dialog returns no order. It stops early if loading the rows fails or if
// PreviewReport returns false. Columns Str1 to Str5 carry code, menu group, name, price and main
// group in that order.
void TF25::printLoop() {
    while (const auto order = ItemListDialog::ask(this)) {
        std::vector<ItemListRow> rows;
        if (!RunGuarded(m_prompter, [&] { rows = ItemListRows(m_db, *order); }))
            return;
        ReportDataset data({QStringLiteral("Str1"), QStringLiteral("Str2"), QStringLiteral("Str3"),
                            QStringLiteral("Str4"), QStringLiteral("Str5")});
        for (const ItemListRow& r : rows)
            data.appendRow({r.code, r.menuGroup, r.name, r.price, r.mainGroup});
        if (!PreviewReport(m_state.dataFolder, ItemListTemplate, data, m_clock.now(), m_prompter, this))
            return;
    }
}

// TImp1 reports whether items were added; without them, the lists are just reloaded.
void TF25::importClick() {
    if (m_importMode)
        return;
    const bool added = TImp1::ask(m_db, m_state, m_prompter, this);
    RunGuarded(m_prompter, [&] {
        if (added)
            enterImportMode();
        else
            loadLists();
    });
    updateButtons();
}

// With no imported items the mode is left and a message is shown. Otherwise m_importMode is set
// before loadLists so that the label and list show the imported items.
void TF25::enterImportMode() {
    m_imported = ImportedItems(m_db);
    if (m_imported.empty()) {
        leaveImportMode();
        m_prompter.showMessage(
            QStringLiteral(
                "No Menu Items were imported!\nMenu Items in the Database of Vantorel have been loaded.  "),
            QStringLiteral("   Menu Import"), Prompter::Icon::Information);
        return;
    }
    m_importMode = true;
    m_search->clear();
    m_currentLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_currentList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entry->park();
    loadLists();
    m_currentList->clearSelection();
    fillGroupBox();
    m_allocatePanel->showAt(404, 44);
    updateSteps();
    updateButtons();
}

// Undoes each change made by enterImportMode and reloads the full current list.
void TF25::leaveImportMode() {
    m_importMode = false;
    m_imported.clear();
    m_currentLabel->setStyleSheet(QString());
    m_currentList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_allocatePanel->park();
    loadLists();
    updateButtons();
}

// Index 0 is the "Please select" placeholder, which groupIsChosen rejects.
void TF25::fillGroupBox() {
    m_groupBox->clear();
    m_groupBox->addItem(QStringLiteral("Please select"));
    m_groupBox->addItems(MainGroupChoices(m_db));
    m_groupBox->setCurrentIndex(0);
}

// Requires a real entry: index above 0, not blank and not the new-group choice.
bool TF25::groupIsChosen() const {
    const QString g = m_groupBox->currentText();
    return m_groupBox->currentIndex() > 0 && !g.trimmed().isEmpty() && g != NewGroupChoice;
}

// A newly created group is added only if it is not already present, then selected. Cancelling goes
// back to the placeholder.
void TF25::groupChosen() {
    if (m_groupBox->currentText() == NewGroupChoice) {
        QStringList inUse;
        RunGuarded(m_prompter, [&] { inUse = MainGroupsInUse(m_db); });
        const auto group = TMGroup::ask(m_prompter, inUse, m_state.settings.touchMode, this);
        if (group) {
            if (m_groupBox->findText(*group) < 0)
                m_groupBox->addItem(*group);
            m_groupBox->setCurrentIndex(m_groupBox->findText(*group));
        } else {
            m_groupBox->setCurrentIndex(0);
        }
    }
    updateSteps();
}

// Refuses to let items be selected without a group: the selection and the group box are reset, and
// a prompt is shown.
void TF25::importedItemPressed() {
    if (!m_importMode || groupIsChosen())
        return;
    m_prompter.showMessage(QStringLiteral("Please select or create a Main Group first.  "),
                           QStringLiteral("   Imported Menu Items"), Prompter::Icon::Information);
    m_groupBox->setCurrentIndex(0);
    m_currentList->clearSelection();
    updateSteps();
}

// The next step is 0 without a group, 1 with a group but no items, and 2 when both are chosen.
void TF25::updateSteps() {
    if (!m_importMode)
        return;
    const bool group = groupIsChosen();
    const bool items = !m_currentList->selectedItems().isEmpty();
    const int next = !group ? 0 : !items ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        m_steps[i]->setStyleSheet(i == next ? QStringLiteral("color: #c00000;")
                                            : QStringLiteral("color: black;"));
}

// Allocates the selected rows to the chosen group, then rebuilds the group box so that a newly
// created group is listed like the others, keeping the previous choice (index 0 if it is gone).
// loadLists refreshes m_imported, so once it is empty, import mode ends.
void TF25::allocateClick() {
    if (!m_importMode)
        return;
    if (!groupIsChosen()) {
        importedItemPressed();
        return;
    }
    QStringList names;
    for (int i = 0; i < m_currentList->topLevelItemCount(); ++i) {
        if (m_currentList->topLevelItem(i)->isSelected())
            names << m_currentList->topLevelItem(i)->text(0);
    }
    if (names.isEmpty())
        return;
    AllocateImported(m_db, names, m_groupBox->currentText());
    loadLists();
    m_currentList->clearSelection();
    // A group made through " New Group" is now in use: offer it like the others.
    const QString group = m_groupBox->currentText();
    fillGroupBox();
    m_groupBox->setCurrentIndex(std::max(0, m_groupBox->findText(group)));
    updateSteps();
    if (!m_imported.empty())
        return;
    leaveImportMode();
    m_prompter.showMessage(
        QStringLiteral(
            "All imported items have been allocated to Main Groups and will be  \rlisted together with "
            "existing Menu Items.\r\rDouble click imported items to correct spelling, prices and Main "
            "Groups.  \rAfter making corrections, DO NOT import the same list again!  "),
        QStringLiteral("   Imported Menu Items"), Prompter::Icon::Information);
}

// TPartial offers a choice based on the imported counts; Quit leaves import mode unchanged.
void TF25::undoClick() {
    if (!m_importMode)
        return;
    const ImportedCounts counts = CountImported(m_db);
    const UndoImportChoice choice = TPartial::ask(counts, this);
    if (choice == UndoImportChoice::Quit)
        return;
    UndoImport(m_db, choice);
    leaveImportMode();
}

void TF25::helpClick() {
    m_helpPanel->showAt(150, 100);
}

// Escape clears the search and restores the saved selection. Enter selects the first row and moves
// focus to the list. Both keys are consumed. Other keys save the current selection before the
// first search keystroke.
bool TF25::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            m_search->clear();
            fillCurrentList();
            selectItem(m_savedSelection);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_currentList->topLevelItemCount() > 0) {
                QTreeWidgetItem* first = m_currentList->topLevelItem(0);
                m_currentList->setCurrentItem(first);
                first->setSelected(true);
                m_currentList->setFocus();
            }
            return true;
        }
        if (m_savedSelection.isEmpty())
            m_savedSelection = selectedItem();
    }
    return FullScreenForm::eventFilter(watched, event);
}

} // namespace vantorel
