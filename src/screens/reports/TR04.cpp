/*
 * Builds the invoices screen: seven kind radios and four order choices, then a date period.
 * collect packs kind, order and period into an InvoiceQuery and passes it to m_openList. By
 * default m_openList opens the TRB01 invoice list modally, but only when that list has rows.
 * setListOpener replaces the default.
 */
#include "screens/reports/TR04.h"

#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "reports/ReportTexts.h"
#include "screens/reports/TRB01.h"
#include "screens/settings/SettingsControls.h"

#include <QComboBox>
#include <QRadioButton>

namespace vantorel {

TR04::TR04(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, QStringLiteral("Invoices"), Pickers::DatesOnly, parent) {
    setObjectName(QStringLiteral("TR04"));
    buildControls();
    m_openList = [this](const InvoiceQuery& q) {
        // The list is a stack object parented to this screen. It runs modally and is destroyed
        // once it closes.
        TRB01 list(this->db(), this->state(), this->prompter(), this->clock(), q, this);
        // With no rows, nothing opens, and no message is shown here.
        if (list.hasRows())
            list.execModal();
    };
}

void TR04::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("1. Select Invoices"), c, QRect(24, 110, 260, 24), 15, true);
    // Each radio's index is the InvoiceKind value, so the object names run from KindRadio0 to
    // KindRadio6.
    for (int i = 0; i < 7; ++i) {
        const auto kind = static_cast<InvoiceKind>(i);
        m_kinds[i] =
            MakeRadioButton(QStringLiteral("  ") + InvoiceKindText(kind),
                            QStringLiteral("KindRadio%1").arg(i), c, QRect(24, 140 + i * 32, 260, 28));
        connect(m_kinds[i], &QRadioButton::clicked, this, [this, kind] { setKind(kind); });
    }
    m_kinds[0]->setChecked(true);
    MakeLabel(QStringLiteral("Order"), c, QRect(300, 110, 200, 24), 15, true);
    m_orderBox = new QComboBox(c);
    m_orderBox->setObjectName(QStringLiteral("OrderBox"));
    for (int i = 0; i < 4; ++i)
        m_orderBox->addItem(InvoiceOrderText(static_cast<InvoiceOrder>(i)).mid(2));
    m_orderBox->setGeometry(300, 140, 270, 30);
}

void TR04::setKind(InvoiceKind kind) {
    m_kind = kind;
    m_kinds[static_cast<int>(kind)]->setChecked(true);
}

void TR04::setOrder(InvoiceOrder order) {
    m_orderBox->setCurrentIndex(static_cast<int>(order));
}

void TR04::collect(const ReportPeriod& period, CollectionBlock& block) {
    Q_UNUSED(block);
    InvoiceQuery q;
    q.kind = m_kind;
    // max(0, …) maps the -1 index of an empty box to the first order.
    q.order = static_cast<InvoiceOrder>(std::max(0, m_orderBox->currentIndex()));
    q.period = period;
    m_openList(q);
}

} // namespace vantorel
