#pragma once

#include "billing/TouchOrderEntry.h"
#include "data/Money.h"
#include "ui/GradientPanel.h"

#include <optional>

class QLabel;

namespace vantorel {

class TouchButton;

// "PanItemNum": one chosen item with its quantity pad, the item discount pad ("PanDiscount") and, for a
// market-price item, the price to type. It keeps what is typed; the screen books it.
class TouchItemPanel : public GradientPanel {
    Q_OBJECT
public:
    explicit TouchItemPanel(QWidget* parent);

    // A fresh item: quantity 1, no discount.
    void showItem(const QString& item, const QString& tableLabel, Money price, bool marketPrice,
                  bool customerBill);
    // A market price typed for this booking.
    void setMarketPrice(Money price);

    void pressQuantity(QChar digit);
    void pressDiscount(QChar digit);

    QString item() const { return m_item; }
    int quantity() const { return m_quantity.value(); }
    QString quantityShown() const;
    int discount() const { return m_discount.value(); }
    Money price() const { return m_marketPrice.value_or(m_price); }
    Money listedPrice() const { return m_price; }
    std::optional<Money> marketPrice() const { return m_marketPrice; }
    bool discountPanelShown() const;
    QLabel* vipMessage() const { return m_vipMessage; }

signals:
    void marketPriceWanted();
    void backToSelection();
    void book(bool lastItem);

private:
    void openDiscount();
    void closeDiscount();
    void refresh();

    QString m_item;
    Money m_price;
    std::optional<Money> m_marketPrice;
    bool m_customerBill = false;
    TouchQuantity m_quantity;
    TouchDiscount m_discount;

    QLabel* m_title = nullptr;
    QLabel* m_table = nullptr;
    QLabel* m_priceLabel = nullptr;
    QLabel* m_discountShown = nullptr;
    QLabel* m_quantityDisplay = nullptr;
    QLabel* m_discountDisplay = nullptr;
    QLabel* m_vipMessage = nullptr;
    GradientPanel* m_discountPanel = nullptr;
    TouchButton* m_marketButton = nullptr;
};

} // namespace vantorel
