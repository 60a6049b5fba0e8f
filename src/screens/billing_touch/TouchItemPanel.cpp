/*
 * Builds the item entry panel: a quantity read-out with a digit pad, the action buttons, and a
 * discount pad laid over the middle column that starts hidden. What the user types lives in
 * m_quantity and m_discount. Each digit, Clear and FOC handler changes that state and then calls
 * refresh, the one place that rewrites the price, quantity and discount labels. showItem resets
 * everything for a new item. The two booking buttons only emit book with a last-item flag, and the
 * caller reads quantity(), discount() and price() back. On a customer bill the discount pad never
 * opens; a red message flashes instead.
 */
#include "screens/billing_touch/TouchItemPanel.h"

#include "data/AmountText.h"
#include "screens/billing_touch/TouchPanelKit.h"
#include "ui/WindowHelpers.h"

#include <QTimer>

namespace vantorel {

namespace {

// The digits are listed in keypad order. Index i goes to column i % 3 and row i / 3, so "0" (i =
// 9) lands alone at column 0 of row 3.
const char* const Digits[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0"};

// Shared by the quantity and discount read-outs: a white, right-aligned box in 26-point text.
QLabel* display(QWidget* parent, const QString& name, const QRect& at) {
    QLabel* l = touchkit::label(parent, name, QString(), at, 26);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(
        QStringLiteral("background: white; border: 2px solid rgb(0, 0, 96); padding-right: 8px;"));
    return l;
}

} // namespace

TouchItemPanel::TouchItemPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PanItemNum"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    m_title = label(this, QStringLiteral("ItemTitle"), QString(), QRect(12, 4, 540, 36), 22);
    m_table = label(this, QStringLiteral("ItemTable"), QString(), QRect(560, 4, 230, 36), 18);
    m_priceLabel = label(this, QStringLiteral("ItemPrice"), QString(), QRect(12, 44, 300, 32), 18);
    m_discountShown =
        label(this, QStringLiteral("ItemDiscountShown"), QString(), QRect(320, 44, 200, 32), 18);
    m_discountShown->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0);"));
    label(this, QStringLiteral("QuantityCaption"), QStringLiteral("Item Quantity"), QRect(12, 84, 240, 28),
          16);
    m_quantityDisplay = display(this, QStringLiteral("QuantityDisplay"), QRect(12, 114, 238, 50));
    // For example, "5" (i = 4) is placed at x = 12 + 81 = 93 and y = 172 + 61 = 233. Clear at (93,
    // 355) fills the rest of row 3 beside "0".
    for (int i = 0; i < 10; ++i) {
        const QString d = QString::fromLatin1(Digits[i]);
        TouchButton* b = button(this, QStringLiteral("Qty") + d, d,
                                QRect(12 + (i % 3) * 81, 172 + (i / 3) * 61, 76, 56), 22);
        // d is captured by value, so each button passes its own digit and not the last one from
        // the loop.
        connect(b, &GradientPanel::clicked, this, [this, d] { pressQuantity(d[0]); });
    }
    TouchButton* clear =
        button(this, QStringLiteral("QtyClear"), QStringLiteral("Clear"), QRect(93, 355, 157, 56), 18);
    connect(clear, &GradientPanel::clicked, this, [this] {
        m_quantity.clear();
        refresh();
    });

    TouchButton* disc = button(this, QStringLiteral("ItemDiscount"), QStringLiteral("Item Discount"),
                               QRect(560, 84, 230, 60));
    connect(disc, &GradientPanel::clicked, this, &TouchItemPanel::openDiscount);
    m_marketButton =
        button(this, QStringLiteral("MarketPrice"), QStringLiteral("Market Price"), QRect(560, 150, 230, 60));
    connect(m_marketButton, &GradientPanel::clicked, this, &TouchItemPanel::marketPriceWanted);
    TouchButton* back = button(this, QStringLiteral("BackToSelection"), QStringLiteral("Back to Selection"),
                               QRect(560, 250, 230, 60));
    connect(back, &GradientPanel::clicked, this, &TouchItemPanel::backToSelection);
    TouchButton* more =
        button(this, QStringLiteral("MoreItems"), QStringLiteral("More Items"), QRect(560, 318, 230, 70), 18);
    connect(more, &GradientPanel::clicked, this, [this] { emit book(false); });
    TouchButton* last =
        button(this, QStringLiteral("LastItem"), QStringLiteral("Last Item"), QRect(560, 396, 230, 70), 18);
    connect(last, &GradientPanel::clicked, this, [this] { emit book(true); });

    // The pad is a child of this panel placed over the middle column. openDiscount raises it so it
    // covers anything drawn there.
    m_discountPanel = new GradientPanel(this);
    m_discountPanel->setObjectName(QStringLiteral("PanDiscount"));
    m_discountPanel->setColors(QColor(255, 255, 225), QColor(240, 220, 160));
    m_discountPanel->setGeometry(280, 84, 270, 400);
    RoundCorners(m_discountPanel);
    label(m_discountPanel, QStringLiteral("DiscountCaption"), QStringLiteral("Item Discount %"),
          QRect(14, 4, 240, 28), 16);
    m_discountDisplay = display(m_discountPanel, QStringLiteral("DiscountDisplay"), QRect(14, 34, 240, 48));
    for (int i = 0; i < 10; ++i) {
        const QString d = QString::fromLatin1(Digits[i]);
        TouchButton* b = button(m_discountPanel, QStringLiteral("Disc") + d, d,
                                QRect(14 + (i % 3) * 82, 88 + (i / 3) * 57, 76, 52), 22);
        connect(b, &GradientPanel::clicked, this, [this, d] { pressDiscount(d[0]); });
    }
    // FOC and Clear share the pad's bottom digit row with "0" (88 + 3 * 57 = 259).
    TouchButton* foc =
        button(m_discountPanel, QStringLiteral("DiscFOC"), QStringLiteral("FOC"), QRect(96, 259, 76, 52), 18);
    connect(foc, &GradientPanel::clicked, this, [this] {
        m_discount.freeOfCharge();
        refresh();
    });
    TouchButton* dclear = button(m_discountPanel, QStringLiteral("DiscClear"), QStringLiteral("Clear"),
                                 QRect(178, 259, 76, 52), 16);
    connect(dclear, &GradientPanel::clicked, this, [this] {
        m_discount.clear();
        refresh();
    });
    TouchButton* ok =
        button(m_discountPanel, QStringLiteral("DiscOK"), QStringLiteral("OK"), QRect(14, 320, 240, 60), 20);
    connect(ok, &GradientPanel::clicked, this, &TouchItemPanel::closeDiscount);
    m_discountPanel->hide();

    // The message uses the same top area as the discount pad. It is shown only for a moment, by
    // openDiscount.
    m_vipMessage = label(this, QStringLiteral("NoVipDiscount"), TouchOrderMessage::NoVipItemDiscount,
                         QRect(280, 84, 270, 60), 16);
    m_vipMessage->setAlignment(Qt::AlignCenter);
    m_vipMessage->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); color: rgb(204, 0, 0);"));
    m_vipMessage->hide();
}

// Clears the quantity, the discount and any market price, and hides both overlays, so nothing from
// the previous item carries over.
void TouchItemPanel::showItem(const QString& item, const QString& tableLabel, Money price, bool marketPrice,
                              bool customerBill) {
    m_item = item;
    m_price = price;
    // With no market price, price() falls back to the listed price until setMarketPrice is called.
    m_marketPrice.reset();
    m_customerBill = customerBill;
    m_quantity.clear();
    m_discount.clear();
    m_title->setText(item);
    m_table->setText(QStringLiteral("Table ") + tableLabel);
    // The "Market Price" button exists for every item but is shown only for market-price items.
    m_marketButton->setVisible(marketPrice);
    m_discountPanel->hide();
    m_vipMessage->hide();
    refresh();
}

void TouchItemPanel::setMarketPrice(Money price) {
    m_marketPrice = price;
    refresh();
}

// A digit that TouchQuantity refuses (press returns false) makes a beep. The display is refreshed
// either way.
void TouchItemPanel::pressQuantity(QChar digit) {
    if (!m_quantity.press(digit))
        BeepKind(0);
    refresh();
}

// The result of a discount digit is ignored, so refused digits make no beep here.
void TouchItemPanel::pressDiscount(QChar digit) {
    m_discount.press(digit);
    refresh();
}

QString TouchItemPanel::quantityShown() const {
    return m_quantityDisplay->text();
}

// isHidden is used so the answer reflects the pad's own hide/show state, even while this panel
// itself is not on screen.
bool TouchItemPanel::discountPanelShown() const {
    return !m_discountPanel->isHidden();
}

// On a customer bill the pad stays closed: the panel beeps and shows the red message instead.
void TouchItemPanel::openDiscount() {
    if (m_customerBill) {
        BeepKind(0);
        m_vipMessage->show();
        // The timer's context is the label, so if the label is deleted first the timer is dropped
        // and hide is never called on it.
        QTimer::singleShot(800, m_vipMessage, &QWidget::hide);
        return;
    }
    m_discountPanel->show();
    m_discountPanel->raise();
}

// Refreshing after the pad is hidden lets the red percentage next to the price appear, since
// refresh shows it only while the pad is closed.
void TouchItemPanel::closeDiscount() {
    m_discountPanel->hide();
    refresh();
}

void TouchItemPanel::refresh() {
    m_priceLabel->setText(QStringLiteral("Price ") + FormatAmount(price()));
    m_quantityDisplay->setText(m_quantity.shown());
    m_discountDisplay->setText(m_discount.shown());
    // The red text next to the price is the pad's shown text followed by "%". It appears only when
    // the discount value is nonzero and the pad is closed, so it is empty while typing and after
    // Clear.
    m_discountShown->setText(m_discount.value() != 0 && m_discountPanel->isHidden()
                                 ? m_discount.shown() + QStringLiteral("%")
                                 : QString());
}

} // namespace vantorel
