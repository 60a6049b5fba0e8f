/*
 * Builds the sales-by-menu-item screen. Three level buttons switch between items, menu groups and
 * main groups, and each switch reloads the sort choices and the list from ItemChoices. A
 * double-clicked entry becomes a detail; Select All, or several highlighted entries, makes a
 * summary. selection() turns this state into an ItemSelection, and readyForPeriod refuses a period
 * without one. collect shows the net of the selection over the period and reveals Report, and
 * reportClick previews the template in the chosen sort.
 */
#include "screens/reports/TR02.h"

#include "data/Clock.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "reports/ReportTexts.h"
#include "screens/reports/CollectionBlock.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {

const QString Heading = QStringLiteral("Sales by Menu Item");
const QString ChooseFirst = QStringLiteral("Double Click one Item, Highlight or [Select All]...  ");
const QString NoItems = QStringLiteral("You must first add menu items to the program.     ");
const QString NoItemsCaption = QStringLiteral("  No menu items found!");
const QString Instruction = QStringLiteral("Detail: double click one Item. Summary: Select all or several ");

// Both arrays are indexed by ItemLevel. LevelNames supplies the button captions and the "All ..."
// heading; SingleNames supplies the detail heading's first line.
const char* LevelNames[] = {"Menu Items", "Menu Groups", "Main Groups"};
const char* SingleNames[] = {"Menu Item ", "Menu Group ", "Main Group "};

} // namespace

TR02::TR02(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, Heading, Pickers::DatesAndTimes, parent) {
    setObjectName(QStringLiteral("TR02"));
    buildControls();
    // Starting at item level fills the list at once, and the no-items message may appear here.
    showLevel(ItemLevel::Items);
}

void TR02::buildControls() {
    QWidget* c = canvas();
    const char* names[] = {"ItemsBut", "MenuGroupsBut", "MainGroupsBut"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = MakeButton(QString::fromLatin1(LevelNames[i]), QString::fromLatin1(names[i]), c,
                                    QRect(24 + i * 140, 104, 132, 34));
        const auto level = static_cast<ItemLevel>(i);
        connect(b, &QPushButton::clicked, this, [this, level] { showLevel(level); });
    }
    m_discontinued = MakeCheckBox(QStringLiteral("Discontinued items"), QStringLiteral("DiscontinuedBox"), c,
                                  QRect(24, 142, 200, 24), 13);
    m_discontinued->setChecked(true);
    // The box's state is passed to ItemChoices on every refill, so toggling it reloads the list
    // from the database.
    connect(m_discontinued, &QCheckBox::toggled, this, [this] { fillList(); });
    m_search = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(240, 142, 180, 24), 30);
    // The search narrows only what is shown; m_choices keeps every entry of the level.
    connect(m_search, &QLineEdit::textChanged, this, &TR02::filterList);
    MakeLabel(Instruction, c, QRect(24, 168, 420, 20), 12);
    m_list = new QListWidget(c);
    m_list->setObjectName(QStringLiteral("ItemList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setGeometry(24, 190, 300, 280);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseDetail(item->text()); });
    // Highlighting more than one entry cancels a double-click detail, so selection() yields a
    // summary instead.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_list->selectedItems().size() > 1)
            m_detail.reset();
    });
    m_countLab = MakeLabel(QString(), c, QRect(24, 472, 200, 20), 13);
    m_countLab->setObjectName(QStringLiteral("CountLab"));
    QPushButton* all =
        MakeButton(QStringLiteral("Select All"), QStringLiteral("SelectAllBut"), c, QRect(336, 190, 120, 34));
    connect(all, &QPushButton::clicked, this, &TR02::selectAllClick);
    MakeLabel(QStringLiteral("Sort by"), c, QRect(336, 236, 120, 20), 13, true);
    m_sortBox = new QComboBox(c);
    m_sortBox->setObjectName(QStringLiteral("SortBox"));
    m_sortBox->setGeometry(336, 258, 240, 30);
    m_headingLab = MakeLabel(QString(), c, QRect(336, 300, 250, 50), 15, true);
    m_headingLab->setObjectName(QStringLiteral("SelectionLab"));
    m_headingLab->setWordWrap(true);
    m_totalLab = MakeLabel(QString(), c, QRect(336, 356, 250, 36), 22, true);
    m_totalLab->setObjectName(QStringLiteral("TotalLab"));
    m_reportBut =
        MakeButton(QStringLiteral("Report"), QStringLiteral("ReportBut"), c, QRect(336, 400, 120, 40));
    connect(m_reportBut, &QPushButton::clicked, this, [this] { reportClick(); });
    m_reportBut->hide();
}

void TR02::showLevel(ItemLevel level) {
    m_level = level;
    // A level switch drops the detail and the heading, since they name an entry of the old level.
    m_detail.reset();
    m_headingLab->clear();
    m_sortBox->clear();
    // Items and menu groups have four sort choices and main groups only one. setSort clamps to
    // whatever is there.
    if (level == ItemLevel::Items)
        m_sortBox->addItems({QStringLiteral("  Menu Item"), QStringLiteral("  Item Quantity"),
                             QStringLiteral("  Item Value"), QStringLiteral("  Gross Margin")});
    else if (level == ItemLevel::MenuGroups)
        m_sortBox->addItems({QStringLiteral("  Menu Group"), QStringLiteral("  Group Quantity"),
                             QStringLiteral("  Group Value"), QStringLiteral("  Gross Margin")});
    else
        m_sortBox->addItem(QStringLiteral("  Main Group"));
    // The search box is hidden at group levels, and filterList ignores any text left in it there.
    m_discontinued->setVisible(level == ItemLevel::Items);
    m_search->setVisible(level == ItemLevel::Items);
    fillList();
}

void TR02::fillList() {
    // If ItemChoices fails, m_choices keeps its earlier contents and the list shows them again.
    RunGuarded(prompter(), [this] { m_choices = ItemChoices(db(), m_level, m_discontinued->isChecked()); });
    if (m_choices.isEmpty() && m_level == ItemLevel::Items)
        prompter().showMessage(NoItems, NoItemsCaption, Prompter::Icon::Information);
    // The current search text is applied again, so a refill keeps the narrowing.
    filterList(m_search->text());
}

void TR02::filterList(const QString& text) {
    m_list->clear();
    for (const QString& name : m_choices)
        if (m_level != ItemLevel::Items || name.contains(text, Qt::CaseInsensitive))
            m_list->addItem(name);
    // The count is of the entries shown after narrowing, not of m_choices.
    m_countLab->setText(QStringLiteral("Items: %1").arg(m_list->count()));
}

QStringList TR02::listed() const {
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

QString TR02::headingText() const {
    return m_headingLab->text();
}

// selectAll highlights only the entries listed at the moment. The heading still reads "All" plus
// the level name.
void TR02::selectAllClick() {
    m_detail.reset();
    m_list->selectAll();
    m_headingLab->setText(QStringLiteral("All ") +
                          QString::fromLatin1(LevelNames[static_cast<int>(m_level)]));
}

void TR02::chooseDetail(const QString& entry) {
    m_detail = entry;
    m_headingLab->setText(QString::fromLatin1(SingleNames[static_cast<int>(m_level)]) + QLatin1Char('\n') +
                          entry);
}

void TR02::setSort(ItemSort sort) {
    // For example, sort 3 at main-group level, with one entry, becomes index 0.
    m_sortBox->setCurrentIndex(std::min(static_cast<int>(sort), m_sortBox->count() - 1));
}

std::optional<ItemSelection> TR02::selection() const {
    // A detail takes precedence over any highlighting.
    if (m_detail)
        return ItemSelection{m_level, {*m_detail}, true};
    const auto chosen = m_list->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    // An empty entry list with the flag false means the whole level. For example, all 40 of 40
    // choices highlighted leaves entries empty, while 3 of 40 lists those 3.
    ItemSelection s{m_level, {}, false};
    // Every listed entry chosen: all of them, also those the list was narrowed away from.
    if (chosen.size() < m_choices.size())
        for (const QListWidgetItem* item : chosen)
            s.entries << item->text();
    return s;
}

bool TR02::readyForPeriod() {
    // Either a detail or at least one highlighted entry is enough to go on to the period.
    if (selection())
        return true;
    prompter().showMessage(ChooseFirst, ReportText::ReportingCaption, Prompter::Icon::Information);
    return false;
}

void TR02::collect(const ReportPeriod& period, CollectionBlock& block) {
    Q_UNUSED(block);
    // The button and the total are cleared first, so a period with no sales never shows a stale
    // figure or Report.
    m_reportBut->hide();
    m_totalLab->clear();
    if (!SettledLinesExist(db(), period)) {
        prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                               Prompter::Icon::Information);
        return;
    }
    const auto s = selection();
    Money net;
    // The total is the sum of net() over every figure row of the selection.
    for (const ItemSalesRow& r : ItemSalesFigures(db(), s.value_or(ItemSelection{}), period))
        net += r.net();
    m_totalLab->setText(net.toDisplayString());
    m_reportBut->show();
}

bool TR02::reportClick() {
    const auto s = selection();
    const auto p = period();
    // The method returns false without a message when there is no selection or no period.
    if (!s || !p)
        return false;
    // max(0, …) turns the -1 index of an empty sort box into the first sort.
    const auto sort = static_cast<ItemSort>(std::max(0, m_sortBox->currentIndex()));
    return showReport(ItemSalesTemplate, [&]() -> std::optional<ReportDataset> {
        return ReportDataset::fromRows(ItemSalesReportRows(db(), state(), clock(), *s, *p, sort),
                                       {QStringLiteral("Report"), QStringLiteral("ReportB")});
    });
}

} // namespace vantorel
