#pragma once

#include "reports/InvoiceList.h"
#include "screens/reports/ReportScreen.h"

class QComboBox;
class QRadioButton;

namespace vantorel {

// Invoices: the kind and the order, then the period; the bills are listed by the invoice list (TRB01).
class TR04 : public ReportScreen {
    Q_OBJECT
public:
    TR04(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    void setKind(InvoiceKind kind);
    void setOrder(InvoiceOrder order);
    // The list screen a period opens; tests replace it to look at the query.
    void setListOpener(std::function<void(const InvoiceQuery&)> opener) { m_openList = std::move(opener); }

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;
    bool earlyManualStartNeedsRight() const override { return true; }

private:
    void buildControls();

    InvoiceKind m_kind = InvoiceKind::All;
    QRadioButton* m_kinds[7] = {};
    QComboBox* m_orderBox = nullptr;
    std::function<void(const InvoiceQuery&)> m_openList;
};

} // namespace vantorel
