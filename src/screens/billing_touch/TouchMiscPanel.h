#pragma once

#include "data/Money.h"
#include "ui/GradientPanel.h"

#include <optional>

class QLabel;

namespace vantorel {

class Prompter;

// "PanMisc": a miscellaneous item's price, cost, quantity and remark, each typed on its own pad, with the
// margin shown as soon as price and cost are known.
class TouchMiscPanel : public GradientPanel {
    Q_OBJECT
public:
    // Pads and messages open over `form`.
    TouchMiscPanel(QWidget* parent, QWidget* form, Prompter& prompter);

    struct Entry {
        Money price;
        Money cost;
        int quantity = 0;
        QString remark;
    };

    // All fields cleared and hidden.
    void reset();
    void askPrice();
    void askCost();
    void askQuantity();
    void askRemark();
    // Checks the four values; emits save() when they will do.
    void trySave();

    QLabel* marginLabel() const { return m_margin; }
    std::optional<Money> price() const { return m_price; }
    std::optional<Money> cost() const { return m_cost; }

signals:
    void save(const TouchMiscPanel::Entry& entry);
    void back();

private:
    void refresh();

    QWidget* m_form;
    Prompter& m_prompter;
    std::optional<Money> m_price;
    std::optional<Money> m_cost;
    std::optional<int> m_quantity;
    QString m_remark;

    QLabel* m_priceField = nullptr;
    QLabel* m_costField = nullptr;
    QLabel* m_quantityField = nullptr;
    QLabel* m_remarkField = nullptr;
    QLabel* m_margin = nullptr;
};

} // namespace vantorel
