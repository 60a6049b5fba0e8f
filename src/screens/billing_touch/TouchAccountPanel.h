#pragma once

#include "billing/Bills.h"
#include "ui/GradientPanel.h"

class QLabel;
class QTreeWidget;

namespace vantorel {

// The open accounts of the touch billing screen: the open-bill list above, the selected bill's lines
// below, the customer account's credit beside them. It shows; the screen decides.
class TouchAccountPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchAccountPanel(QWidget* parent);

    QTreeWidget* bills() const { return m_bills; }
    QTreeWidget* lines() const { return m_lines; }
    QLabel* credit() const { return m_credit; }
    QLabel* hint() const { return m_hint; }

    void showBills(const std::vector<OpenBillEntry>& bills);
    // Marks the row of the bill; false when it is not listed.
    bool markBill(const QString& number);
    QString billAt(int row) const;
    int currentRow() const;
    void showLines(const BillView& view);
    void showCredit(const std::optional<CustomerAccountStatus>& account);

    // A list of bill lines with the columns of this panel, and its rows; the merge panel shows lines alike.
    static QTreeWidget* makeLineList(QWidget* parent, const QString& name, const QRect& at);
    static void fillLines(QTreeWidget* list, const std::vector<BillLine>& lines);

signals:
    void billChosen(const QString& number);

private:
    QTreeWidget* m_bills = nullptr;
    QTreeWidget* m_lines = nullptr;
    QLabel* m_netCaption = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_previous = nullptr;
    QLabel* m_credit = nullptr;
    QLabel* m_hint = nullptr;
};

} // namespace vantorel
