/*
 * Builds the left-hand filter column on a caller's canvas: a main-group box, a search field, the
 * inventory item list and a read-only list of menu items. reload reads the chosen group's items
 * from the database into m_all, and fill filters that cached list by the search text without going
 * back to the database. A click or select hands the item name to the caller's callback, and the
 * caller pushes the matching menu items back through showMenuItems.
 */
#include "screens/inventory/StockItemList.h"

#include "inventory/StockMoves.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace vantorel {

StockItemList::StockItemList(Database& db, Prompter& prompter, QWidget* c,
                             std::function<void(const QString&)> selected)
    : QObject(c), m_db(db), m_prompter(prompter), m_selected(std::move(selected)) {
    MakeLabel(QStringLiteral("Main Group"), c, QRect(10, 44, 110, 24), 14, true);
    m_group = new QComboBox(c);
    m_group->setObjectName(QStringLiteral("GroupBox"));
    m_group->setFont(FullScreenForm::designFont(14));
    m_group->setGeometry(120, 44, 150, 26);
    m_search = MakeTextField(QStringLiteral("SearchEdit"), c, QRect(10, 76, 260, 26), 40);
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_items = new QListWidget(c);
    m_items->setObjectName(QStringLiteral("InventoryList"));
    m_items->setFont(FullScreenForm::designFont(14));
    m_items->setGeometry(10, 108, 260, 300);
    MakeLabel(QStringLiteral("containing the inventory item"), c, QRect(10, 412, 260, 22), 13, true);
    m_uses = new QListWidget(c);
    m_uses->setObjectName(QStringLiteral("MenuItemList"));
    m_uses->setFont(FullScreenForm::designFont(13));
    m_uses->setGeometry(10, 436, 260, 110);
    m_uses->setSelectionMode(QAbstractItemView::NoSelection);

    // Only the group change and the item callback go through RunGuarded; the search filter works
    // on the cached list and reads nothing from the database.
    connect(m_group, &QComboBox::activated, this, [this] { RunGuarded(m_prompter, [this] { reload(); }); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { fill(); });
    connect(m_items, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString name = item->text();
        RunGuarded(m_prompter, [this, name] { m_selected(name); });
    });
    // Group choices are added before the first reload, so the box already has its first group
    // current when reload reads currentText.
    RunGuarded(m_prompter, [this] {
        m_group->addItems(StockGroupChoices(m_db));
        reload();
    });
}

void StockItemList::reload() {
    m_all = StockItemsOfGroup(m_db, m_group->currentText());
    fill();
}

void StockItemList::fill() {
    // Remembers the selected name so the selection survives the refill when it still matches the
    // filter.
    const QString keep = current();
    m_items->clear();
    const QString typed = m_search->text().trimmed();
    for (const QString& name : m_all) {
        // A blank or spaces-only search shows every item; otherwise it is a case-insensitive
        // substring match, e.g. "mil" keeps "Milk".
        if (typed.isEmpty() || name.contains(typed, Qt::CaseInsensitive))
            m_items->addItem(name);
    }
    if (!keep.isEmpty()) {
        const auto found = m_items->findItems(keep, Qt::MatchFixedString);
        if (!found.isEmpty())
            m_items->setCurrentItem(found.first());
    }
}

void StockItemList::showMenuItems(const QStringList& items) {
    m_uses->clear();
    m_uses->addItems(items);
}

QString StockItemList::current() const {
    const QListWidgetItem* item = m_items->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool StockItemList::select(const QString& name) {
    const auto found = m_items->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    m_items->setCurrentItem(found.first());
    // Uses the list's own text, since MatchFixedString matches without regard to case and the
    // listed spelling may differ from name.
    const QString chosen = found.first()->text();
    return RunGuarded(m_prompter, [this, chosen] { m_selected(chosen); });
}

} // namespace vantorel
