#pragma once

#include "billing/BillingTypes.h"
#include "ui/GradientPanel.h"

#include <optional>
#include <vector>

class QTreeWidget;

namespace vantorel {

class TouchButton;

// "PanAppend": the business day's lines of the bill, one of them chosen for a change of quantity or
// discount or for deletion.
class TouchAppendPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchAppendPanel(QWidget* parent);

    // Shows the lines; the line with that number is chosen again when it is still there, else the first.
    void showLines(const std::vector<BillLine>& lines, bool customerBill, const QString& keep = QString());
    std::optional<BillLine> chosenLine() const;
    QTreeWidget* lines() const { return m_list; }
    void moveUp();
    void moveDown();

signals:
    void back();
    void changeQuantity();
    void changeDiscount();
    void deleteItem();

private:
    std::vector<BillLine> m_lines;
    QTreeWidget* m_list = nullptr;
    TouchButton* m_discount = nullptr;
};

} // namespace vantorel
