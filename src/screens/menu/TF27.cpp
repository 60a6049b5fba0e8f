/*
 * Runs the speed-code screen: on construction the menu is backed up and a SpeedCodeTable loaded,
 * then an intro panel waits for Continue, which closes the screen under touchscreen input or jumps
 * to the first item without a code. Choosing a main group fills the tree with each item's name,
 * code and final code; a click in the final column opens one floating line edit over that cell,
 * whose Enter and Escape keys eventFilter handles. Edits stay in the table until Done asks whether
 * to write them, and Recover from Backup restores the database from the backup and reloads.
 */
#include "screens/menu/TF27.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"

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

using Answer = Prompter::Answer;
const QString Caption = QStringLiteral("Speedcode");
const QString Intro1 = QStringLiteral("If you are using Touchscreen, you do not need to set up "
                                      "Speedcode!\r\rSpeedcode enhances the tempo of keyboard "
                                      "input while booking orders in Vantorel Billing. ");
const QString Intro2 = QStringLiteral("A Speedcode is the first letter of the Main Group (two letters where "
                                      "Main Groups share their first letter), "
                                      "the first letter of the Menu Item and a number.");
const QString Intro3 = QStringLiteral(
    "If you would have 12 beers, starting with \"T\", the computer generated Speedcode will show BT1-BT9 and "
    "BTA1-BTA3.");
// Index of the third column, the only one whose cells open the editor and over which it is placed.
constexpr int FinalColumn = 2;

// Turns each carriage return of the intro texts into a newline for the labels.
QString shown(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// The backup is made inside RunGuarded just before the table is loaded; restoreClick restores from
// it later.
TF27::TF27(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setWindowTitle(Caption);
    setTitle(Caption);
    buildControls();
    RunGuarded(m_prompter, [this] {
        BackUpMenu(m_db, m_state.dataFolder);
        m_table = SpeedCodeTable::load(m_db);
    });
    m_mainList->addItems(m_table.mainGroups());
}

void TF27::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Main Groups"), c, QRect(12, 44, 150, 22), 14, true);
    m_mainList = new QListWidget(c);
    m_mainList->setObjectName(QStringLiteral("MainGroupList"));
    m_mainList->setFont(designFont(14));
    m_mainList->setGeometry(12, 68, 150, 400);
    connect(m_mainList, &QListWidget::currentTextChanged, this, [this](const QString& g) {
        if (!g.isEmpty())
            selectMainGroup(g);
    });
    m_codes = new QTreeWidget(c);
    m_codes->setObjectName(QStringLiteral("CodeList"));
    m_codes->setFont(designFont(14));
    m_codes->setGeometry(174, 68, 610, 400);
    m_codes->setRootIsDecorated(false);
    m_codes->setHeaderLabels(
        {QStringLiteral("Menu Item"), QStringLiteral("Speedcode"), QStringLiteral("Generated Speedcode")});
    m_codes->setColumnWidth(0, 300);
    m_codes->setColumnWidth(1, 130);
    // Only a click in the final column opens the editor; clicks in the other columns just select
    // the row.
    connect(m_codes, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == FinalColumn)
            editCodeOf(item->text(0));
    });
    // One editor is reused for every row; it stays hidden until editCodeOf lays it over a cell.
    m_editor = MakeTextField(QStringLiteral("CodeEdit"), c, QRect(0, 0, 120, 26), 5);
    m_editor->hide();
    m_editor->installEventFilter(this);
    // Keeps the code in upper case while typing, e.g. "bt1" becomes "BT1".
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            m_editor->setText(t.toUpper());
    });
    m_editorHint =
        MakeLabel(QStringLiteral("Press [Enter] to accept input."), c, QRect(174, 470, 400, 20), 13, true);
    m_editorHint->setObjectName(QStringLiteral("EditorHintLab"));
    m_editorHint->hide();

    auto* restore = MakeButton(QStringLiteral("Recover from Backup"), QStringLiteral("RestoreBut"), c,
                               QRect(12, 490, 200, 40));
    auto* done = MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(690, 490, 94, 40));
    connect(restore, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { restoreClick(); }); });
    connect(done, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { doneClick(); }); });

    // The intro panel is shown straight away; its three texts are stacked 100 pixels apart.
    m_introPanel = new PopupPanel(c);
    m_introPanel->setObjectName(QStringLiteral("IntroPanel"));
    m_introPanel->resize(560, 360);
    int y = 12;
    for (const QString& text : {Intro1, Intro2, Intro3}) {
        auto* l = MakeLabel(shown(text), m_introPanel, QRect(16, y, 528, 92), 15);
        l->setWordWrap(true);
        y += 100;
    }
    auto* cont = MakeButton(QStringLiteral("Continue"), QStringLiteral("ContinueBut"), m_introPanel,
                            QRect(220, 310, 120, 38));
    connect(cont, &QPushButton::clicked, this,
            [this] { RunGuarded(m_prompter, [this] { continueClick(); }); });
    m_introPanel->showAt(120, 90);
}

void TF27::showEvent(QShowEvent* event) {
    FullScreenForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    QTimer::singleShot(0, this, [this] { formActivate(); });
}

// Gives Continue the focus so the keyboard reaches the intro panel first.
void TF27::formActivate() {
    if (auto* b = control<QPushButton>(QStringLiteral("ContinueBut")))
        b->setFocus();
}

// Under touchscreen input the screen closes after a message. Otherwise, after the note that
// changes stay in memory, it either reports that every item has a code and selects the first main
// group, or switches to the main group of the first item without a code and opens the editor on
// it.
void TF27::continueClick() {
    if (m_state.settings.touchMode) {
        m_prompter.showMessage(
            QStringLiteral("Vantorel is currently setup to use Touchscreen.\r\rPlease come back to "
                           "this utility whenever you switch to keyboard input.  "),
            QStringLiteral("   Speedcode"), Prompter::Icon::Information);
        done(0);
        return;
    }
    m_introPanel->park();
    m_prompter.showMessage(
        QStringLiteral("Any changes you make will initially be stored in computer memory.\r\rOnly "
                       "when you exit this utility, you will be asked whether changes should  \rbe "
                       "made permanent and transfered to the database of Vantorel.  "),
        QStringLiteral("   Speedcode"), Prompter::Icon::Information);
    const SpeedCodeRow* missing = m_table.firstWithoutCode();
    if (!missing) {
        m_prompter.showMessage(
            QStringLiteral("OK, Speedcode has been allocated to all Menu Items.\r\rBe careful to make "
                           "changes!\r\rYour employees may have become used to certain\rSpeedcodes "
                           "and changes could easily cause confusion!   "),
            QStringLiteral("   Speedcode"), Prompter::Icon::Information);
        if (m_mainList->count() > 0)
            m_mainList->setCurrentRow(0);
        return;
    }
    const QString name = missing->name;
    selectMainGroup(missing->mainGroup);
    editCodeOf(name);
}

// The row is selected with signals blocked so the list's handler does not call this method again.
// Any open edit is dropped without saving before the tree is refilled.
void TF27::selectMainGroup(const QString& group) {
    m_mainGroup = group;
    const auto found = m_mainList->findItems(group, Qt::MatchFixedString);
    if (!found.isEmpty() && m_mainList->currentItem() != found.first()) {
        const QSignalBlocker block(m_mainList);
        m_mainList->setCurrentItem(found.first());
    }
    closeEditor();
    fillCodes();
}

// The final column's header reads "Final Speedcode" once the table reports hand edits, "Generated
// Speedcode" before that.
void TF27::fillCodes() {
    m_codes->clear();
    m_codes->headerItem()->setText(FinalColumn, m_table.handEdited()
                                                    ? QStringLiteral("     Final        Speedcode")
                                                    : QStringLiteral("Generated Speedcode"));
    for (const SpeedCodeRow& r : m_table.itemsOf(m_mainGroup))
        new QTreeWidgetItem(m_codes, {r.name, r.code, r.finalCode});
}

// Finds the row case-insensitively and lays the editor over its final-column cell. visualItemRect
// is relative to the viewport, so the header height is added: a tree at y 68 with a 24-pixel
// header and the row at 40 puts the editor at 68+24+40+2 = 134. The editor is at least 24 pixels
// high. A name not in the tree changes nothing.
void TF27::editCodeOf(const QString& name) {
    for (int i = 0; i < m_codes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_codes->topLevelItem(i);
        if (item->text(0).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        m_codes->setCurrentItem(item);
        m_codes->scrollToItem(item);
        const QRect cell = m_codes->visualItemRect(item);
        const int x = m_codes->x() + m_codes->header()->sectionPosition(FinalColumn) + 2;
        const int y = m_codes->y() + m_codes->header()->height() + cell.y() + 2;
        m_editing = item->text(0);
        m_editor->setGeometry(x, y, 120, std::max(cell.height(), 24));
        m_editor->setText(item->text(FinalColumn));
        m_editor->show();
        m_editor->raise();
        m_editor->setFocus();
        m_editor->selectAll();
        m_editorHint->show();
        return;
    }
}

// An empty entry closes the editor and changes nothing. When SpeedCodeTable::editCode refuses the
// code, the editor stays open with its text selected for another try.
void TF27::acceptEdit() {
    if (m_editor->text().trimmed().isEmpty()) {
        closeEditor();
        return;
    }
    if (!m_table.editCode(m_editing, m_editor->text(), m_prompter)) {
        m_editor->setFocus();
        m_editor->selectAll();
        return;
    }
    closeEditor();
    fillCodes();
}

void TF27::closeEditor() {
    m_editor->hide();
    m_editorHint->hide();
    m_editing.clear();
}

// Yes writes the table and closes. No closes at once unless there are hand edits, which need a
// second Yes before they are thrown away.
void TF27::doneClick() {
    closeEditor();
    if (m_prompter.ask(
            QStringLiteral(
                "So far, any changes you made have been stored in memory only.  \n\nClick [Yes] to "
                "write these changes to the Database of Vantorel.  "),
            QStringLiteral("   Make Speedcode Permanent"), Prompter::Buttons::YesNo,
            Prompter::Icon::Question) == Answer::Yes) {
        m_table.write(m_db);
        done(0);
        return;
    }
    if (m_table.handEdited() && m_prompter.ask(QStringLiteral("Click [Yes] to exit without saving.  "),
                                               QStringLiteral("   Speedcode"), Prompter::Buttons::YesNo,
                                               Prompter::Icon::Question) != Answer::Yes)
        return;
    done(0);
}

// Does nothing without a backup in the data folder. After the restore the table is reloaded, the
// main-group list rebuilt with signals blocked, and the group shown before is selected again and
// its codes redrawn.
void TF27::restoreClick() {
    if (!MenuBackupExists(m_state.dataFolder))
        return;
    if (m_prompter.ask(
            QStringLiteral("A backup file was created when you started working on Speedcode.  \rIf you "
                           "replace the database of Vantorel with the backup, all of the\rchanges you have "
                           "made to Speedcode will be reversed.\r\rCurrent backup will not be available "
                           "after you exit Utilities!\r\rContinue?"),
            QStringLiteral("   Restore Database"), Prompter::Buttons::YesNo,
            Prompter::Icon::Question) != Answer::Yes)
        return;
    RestoreMenu(m_db, m_state.dataFolder);
    m_table = SpeedCodeTable::load(m_db);
    const QSignalBlocker block(m_mainList);
    m_mainList->clear();
    m_mainList->addItems(m_table.mainGroups());
    selectMainGroup(m_mainGroup);
}

// Enter or Return in the editor runs acceptEdit and Escape closes it; both keys are consumed
// there, and every other event goes on to the base class.
bool TF27::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            RunGuarded(m_prompter, [this] { acceptEdit(); });
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            closeEditor();
            return true;
        }
    }
    return FullScreenForm::eventFilter(watched, event);
}

} // namespace vantorel
