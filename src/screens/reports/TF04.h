#pragma once

#include "reports/BillComments.h"
#include "screens/reports/ReportScreen.h"

#include <optional>

class QRadioButton;

namespace vantorel {

// Bill comments: the settled bills of a period that carry a comment, in the order chosen, printed at once.
class TF04 : public ReportScreen {
    Q_OBJECT
public:
    TF04(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock,
         QWidget* parent = nullptr);

    void setOrder(CommentOrder order);

protected:
    void collect(const ReportPeriod& period, CollectionBlock& block) override;
    void afterCollection(const ReportPeriod& period) override;
    bool readyForPeriod() override;

private:
    std::optional<CommentOrder> m_order;
    QRadioButton* m_orders[3] = {};
};

} // namespace vantorel
