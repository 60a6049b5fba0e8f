/*
 * Lays out the filter combo boxes and order radio buttons of an inventory report, stacking each
 * added row under the last one through a running top coordinate. Subclasses call addFilter and
 * addOrders in the order the rows should appear; setOrder records the chosen order and checks its
 * button.
 */
#include "screens/reports/InventoryReportScreen.h"

#include "screens/settings/SettingsControls.h"

#include <QComboBox>
#include <QRadioButton>

namespace vantorel {

InventoryReportScreen::InventoryReportScreen(Database& db, ProgramState& state, Prompter& prompter,
                                             const Clock& clock, const QString& heading, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, heading, Pickers::DatesOnly, parent) {
    MakeLabel(QStringLiteral("1. Select"), canvas(), QRect(24, 100, 260, 24), 15, true);
    // Filter and order rows start just below the "1. Select" label and move down as they are
    // added.
    m_nextTop = 130;
}

void InventoryReportScreen::addFilter(const QString& label, const QString& name, const QStringList& choices) {
    QWidget* c = canvas();
    MakeLabel(label, c, QRect(24, m_nextTop, 150, 28), 14, true);
    auto* box = new QComboBox(c);
    box->setObjectName(name);
    box->setFont(designFont(14));
    box->setGeometry(180, m_nextTop, 300, 28);
    box->addItems(choices);
    m_filters.push_back(box);
    // Each filter row is 28 pixels high with 10 of spacing, so the second filter starts at 168.
    m_nextTop += 38;
}

void InventoryReportScreen::addOrders(const QStringList& captions) {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Order"), c, QRect(24, m_nextTop + 6, 150, 24), 15, true);
    m_nextTop += 34;
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = MakeRadioButton(QStringLiteral(" ") + captions.at(i), QStringLiteral("OrderRadio%1").arg(i),
                                  c, QRect(24, m_nextTop, 400, 28));
        // The index is captured by value, so each button sets its own order; order 0 is the first
        // caption.
        connect(r, &QRadioButton::clicked, this, [this, i] { setOrder(i); });
        m_orders.push_back(r);
        m_nextTop += 32;
    }
    // The first order starts checked, matching m_order's initial 0.
    if (!m_orders.empty())
        m_orders.front()->setChecked(true);
}

void InventoryReportScreen::setOrder(int order) {
    m_order = order;
    // An index out of range is still stored but checks no button.
    if (order >= 0 && order < static_cast<int>(m_orders.size()))
        m_orders.at(static_cast<size_t>(order))->setChecked(true);
}

QString InventoryReportScreen::filterText(int index) const {
    // at() throws for an index that no addFilter call created.
    return m_filters.at(static_cast<size_t>(index))->currentText();
}

void InventoryReportScreen::collect(const ReportPeriod& period, CollectionBlock& block) {
    Q_UNUSED(period);
    Q_UNUSED(block);
}

} // namespace vantorel
