/*
 * Full-screen current inventory form. Opening it books the current inventory, keeps the total and
 * fills the stock value list per main group. Move assigns an inventory item to another group and
 * rebuilds that list. Each order button loads the template, builds the rows for the chosen group
 * in that order and shows them in a modal preview. On an archive it only shows a message.
 */
#include "screens/reports/TR09.h"

#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "inventory/InventoryControl.h"
#include "print/ReportPrinting.h"
#include "reports/ReportTexts.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

TR09::TR09(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TR09"));
    const QString heading = QStringLiteral("Current Inventory");
    setWindowTitle(heading);
    setTitle(heading);
    // Returns before any widget is made, so on an archive every widget pointer stays null. Callers
    // must check usable() before showing the form or calling moveClick or reportClick.
    if (!m_state.archivePath.isEmpty()) {
        m_prompter.showMessage(ReportText::ArchiveDisabled, ReportText::ArchiveDisabledCaption,
                               Prompter::Icon::Information);
        m_usable = false;
        return;
    }
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Stock by Main Group"), c, QRect(24, 46, 300, 24), 16, true);
    m_groups = new QListWidget(c);
    m_groups->setObjectName(QStringLiteral("GroupList"));
    m_groups->setFont(designFont(14));
    m_groups->setGeometry(24, 74, 340, 220);
    // The list is for display only.
    m_groups->setSelectionMode(QAbstractItemView::NoSelection);
    m_totalLabel = MakeLabel(QString(), c, QRect(24, 298, 340, 26), 16, true);
    m_totalLabel->setObjectName(QStringLiteral("TotalLab"));

    MakeLabel(QStringLiteral("Move"), c, QRect(24, 336, 60, 26), 14, true);
    m_itemBox = new QComboBox(c);
    m_itemBox->setObjectName(QStringLiteral("MoveItemBox"));
    m_itemBox->setGeometry(84, 336, 160, 26);
    MakeLabel(QStringLiteral("to"), c, QRect(250, 336, 24, 26), 14, true);
    m_targetBox = new QComboBox(c);
    m_targetBox->setObjectName(QStringLiteral("MoveGroupBox"));
    m_targetBox->setGeometry(276, 336, 110, 26);
    QPushButton* move =
        MakeButton(QStringLiteral("Move"), QStringLiteral("MoveBut"), c, QRect(392, 334, 80, 30));
    // moveClick writes to the database, so it runs guarded.
    connect(move, &QPushButton::clicked, this, [this] { RunGuarded(m_prompter, [this] { moveClick(); }); });
    m_lastMove = MakeLabel(QString(), c, QRect(24, 368, 560, 22), 12);
    m_lastMove->setObjectName(QStringLiteral("LastMoveLab"));

    MakeLabel(QStringLiteral("Main Group"), c, QRect(480, 46, 120, 26), 14, true);
    m_groupBox = new QComboBox(c);
    m_groupBox->setObjectName(QStringLiteral("GroupBox"));
    m_groupBox->setGeometry(600, 46, 180, 26);
    struct Order {
        const char* name;
        const char* caption;
        StockOrder order;
    };
    const Order orders[] = {
        {"RisingBut", "Stock / Re-Order rising", StockOrder::RelativeRising},
        {"FallingBut", "Stock / Re-Order falling", StockOrder::RelativeFalling},
        {"NameBut", "by Name", StockOrder::Name},
        {"PriceDateBut", "by Price Change", StockOrder::PriceDate},
        {"ValueBut", "by Stock Value", StockOrder::Value},
    };
    // The five order buttons stack 42 pixels apart: at 84, 126, 168, 210 and 252.
    int y = 84;
    for (const Order& o : orders) {
        QPushButton* b = MakeButton(QString::fromLatin1(o.caption), QString::fromLatin1(o.name), c,
                                    QRect(480, y, 300, 36));
        const StockOrder which = o.order;
        connect(b, &QPushButton::clicked, this, [this, which] { reportClick(which); });
        y += 42;
    }
    QPushButton* done =
        MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(690, 510, 96, 40));
    // The local button named done hides the member function, hence this->.
    connect(done, &QPushButton::clicked, this, [this] { this->done(0); });

    // m_total is set once here; later moves only regroup the stock and never recompute the total.
    RunGuarded(m_prompter, [this] {
        m_total = BookCurrentInventory(m_db);
        m_itemBox->addItems(InventoryItemNames(m_db));
        showGroups();
    });
}

void TR09::showGroups() {
    m_groups->clear();
    // The group choice is restored by text after the rebuild. If that group no longer appears,
    // setCurrentText finds no match and the box stays on AllChoice.
    const QString keep = m_groupBox->currentText();
    m_groupBox->clear();
    m_groupBox->addItem(AllChoice);
    m_targetBox->clear();
    for (const auto& [group, value] : StockValueByGroup(m_db)) {
        m_groups->addItem(QStringLiteral("%1\t%2").arg(group, FormatAmount(value)));
        m_groupBox->addItem(group);
    }
    // The move targets come from StockGroups, not from the valued groups listed above.
    m_targetBox->addItems(StockGroups(m_db));
    m_groupBox->setCurrentText(keep);
    m_totalLabel->setText(QStringLiteral("Total stock value: %1").arg(FormatAmount(m_total)));
}

void TR09::moveClick() {
    const QString item = m_itemBox->currentText();
    const QString to = m_targetBox->currentText();
    // Nothing happens unless both an item and a target group are chosen.
    if (item.isEmpty() || to.isEmpty())
        return;
    // The old group and value are read before the reassignment so the label can report where the
    // item came from. An item with no group is shown as "-".
    const auto [from, value] = StockGroupOf(m_db, item);
    AssignStockGroup(m_db, item, to);
    m_lastMove->setText(QStringLiteral("Last Move: %1 (%2)  from  %3  to  %4")
                            .arg(item, FormatAmount(value), from.isEmpty() ? QStringLiteral("-") : from, to));
    showGroups();
}

void TR09::reportClick(StockOrder order) {
    // The template is loaded on every click, and the report stops if it is not available.
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, CurrentInventoryTemplate, m_prompter);
    if (!tmpl)
        return;
    std::optional<ReportDataset> data;
    if (!RunGuarded(m_prompter, [&] {
            data = CurrentInventoryRows(m_db, m_state, m_clock, m_groupBox->currentText(), order);
        }))
        return;
    // A failed build, no dataset and an empty dataset all end here. The message is the same
    // period-worded text.
    if (!data || data->isEmpty()) {
        m_prompter.showMessage(QStringLiteral("No records available in the selected period.     "),
                               ReportText::ReportingCaption, Prompter::Icon::Information);
        return;
    }
    // The preview is modal and lives on the stack until closed.
    PreviewWindow preview(*tmpl, *data, m_clock.now(), this);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.exec();
}

} // namespace vantorel
