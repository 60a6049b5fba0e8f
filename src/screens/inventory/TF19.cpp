/*
 * Books stock adjustments. An item picked in the StockItemList is loaded by select into m_panel,
 * and its stock is shown in the unit of measure and in purchase units. Save passes the units,
 * reason and direction to BookAdjustment. When that succeeds, the units and reason fields are
 * cleared and the item is selected again to show its new stock.
 */
#include "screens/inventory/TF19.h"

#include "data/NumberText.h"
#include "data/Prompter.h"
#include "screens/inventory/StockItemList.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace vantorel {

namespace {

const QString Heading = QStringLiteral("Inventory Adjustment");

} // namespace

TF19::TF19(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(QStringLiteral("TF19"));
    setWindowTitle(Heading);
    setTitle(Heading);
    QWidget* c = canvas();
    // Every pick in the list goes through select.
    m_list = new StockItemList(db, prompter, c, [this](const QString& name) { select(name); });

    const int x = 290, fx = 500;
    m_name = MakeLabel(QString(), c, QRect(x, 44, 500, 26), 18, true);
    m_name->setObjectName(QStringLiteral("ItemLab"));
    m_stock = MakeLabel(QString(), c, QRect(x, 76, 500, 24), 14);
    m_stock->setObjectName(QStringLiteral("StockLab"));
    m_multiples = MakeLabel(QString(), c, QRect(x, 102, 500, 24), 14);
    m_multiples->setObjectName(QStringLiteral("MultiplesLab"));
    m_add = MakeRadioButton(QStringLiteral("ADD to inventory"), QStringLiteral("AddRadio"), c,
                            QRect(x, 140, 220, 28));
    m_remove = MakeRadioButton(QStringLiteral("DELETE from Inventory "), QStringLiteral("DeleteRadio"), c,
                               QRect(x + 230, 140, 240, 28));
    // Deleting is the preselected direction. Both radios share a parent, so checking one clears
    // the other.
    m_remove->setChecked(true);
    m_unitsLabel =
        MakeLabel(QStringLiteral("Number of units to adjust"), c, QRect(x, 180, 200, 26), 14, true);
    m_unitsLabel->setObjectName(QStringLiteral("UnitsLab"));
    m_units = MakeTextField(QStringLiteral("UnitsEdit"), c, QRect(fx, 180, 100, 26), 9);
    // Up to three decimals with at most one point, for example 2.5 or 0.125.
    m_units->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]{0,3}")), m_units));
    MakeLabel(QStringLiteral("Reason (at least 20 characters)"), c, QRect(x, 216, 400, 24), 14, true);
    m_reason = MakeTextField(QStringLiteral("ReasonEdit"), c, QRect(x, 242, 490, 28), 200);

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"SaveBut", "Save", QRect(x, 290, 120, 40), [this] { saveClick(); }},
        {"DoneBut", "Done", QRect(690, 510, 96, 40), [this] { done(0); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }
}

void TF19::select(const QString& name) {
    m_panel = SelectStockItem(m_db, name);
    if (!m_panel) {
        m_name->clear();
        m_stock->clear();
        m_multiples->clear();
        m_list->showMenuItems({});
        return;
    }
    const IngredientRow& r = m_panel->row;
    m_name->setText(r.name);
    // Named in the item's unit of measure, for example "Number of Bottles to adjust".
    m_unitsLabel->setText(QStringLiteral("Number of %1s to adjust").arg(r.uom));
    m_stock->setText(QStringLiteral("Stock: %1 %2 (%3 %4)")
                         .arg(PlainNumber(r.stock.toDouble()), r.uom, m_panel->stockInPurchaseUnits, r.uop));
    m_multiples->setText(QStringLiteral("You can adjust inventoy only in multiples of %1").arg(r.uom));
    m_list->showMenuItems(m_panel->menuItems);
}

void TF19::saveClick() {
    // Nothing is booked until an item has been selected.
    if (!m_panel)
        return;
    // The fourth field is true for a removal and false for an addition. A false return keeps the
    // typed units and reason for correction.
    if (!BookAdjustment(m_db, m_state, m_clock, m_prompter,
                        {m_panel->row.name, m_units->text(), m_reason->text(), m_remove->isChecked()}))
        return;
    m_units->clear();
    m_reason->clear();
    // Reselecting reloads the StockPanel so the stock line shows the booked change.
    select(m_panel->row.name);
}

} // namespace vantorel
