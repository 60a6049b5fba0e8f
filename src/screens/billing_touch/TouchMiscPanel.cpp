/*
 * Collects a miscellaneous item's price, cost, quantity and remark, one touch pad per value, and
 * emits save() only once all four pass their checks. Each ask method loops on its pad until the
 * value is accepted or the pad is cancelled, stores it in an optional, then calls refresh().
 * refresh() is the only place that syncs the labels with the stored values: it shows a field only
 * when its value is set, and shows the margin only when both price and cost are set. reset()
 * clears everything, so the panel can be used again for the next item.
 */
#include "screens/billing_touch/TouchMiscPanel.h"

#include "billing/TouchOrderEntry.h"
#include "data/AmountText.h"
#include "data/Prompter.h"
#include "screens/billing_touch/TouchPanelKit.h"
#include "ui/TFKeyboard.h"
#include "ui/TFMisc.h"
#include "ui/WindowHelpers.h"

namespace vantorel {

namespace {

// Paragraphs are separated by '\r'; the constructor swaps each one for '\n' before showing the
// text, because a QLabel breaks lines only on '\n'.
const QString HelpText = QStringLiteral(
    "You must complete ALL detail (Price, Cost, Quantity and Remarks) before a miscellaneous item can be "
    "booked.\r\rYou do this by pressing the corresponding buttons and inputing the required information."
    "\r\r1. There can be only one miscellaneous item per one account.\r\r2. Miscellaneous items cannot be "
    "moved from one account to another.\r\r3. A miscellaneous item can however be deleted from the account."
    "\r\rPlease start by pressing the button [Price] ...");

// A value box: a white, framed label whose text and visibility refresh() sets.
QLabel* field(QWidget* parent, const QString& name, const QRect& at) {
    QLabel* l = touchkit::label(parent, name, QString(), at, 18);
    l->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid rgb(0, 0, 96); padding-left: 6px;"));
    return l;
}

} // namespace

TouchMiscPanel::TouchMiscPanel(QWidget* parent, QWidget* form, Prompter& prompter)
    : GradientPanel(parent), m_form(form), m_prompter(prompter) {
    setObjectName(QStringLiteral("PanMisc"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(this, QStringLiteral("MiscTitle"), QStringLiteral("Miscellaneous Item"), QRect(12, 4, 400, 34), 22);
    // Each row pairs a button's object name and caption with the ask method that its click runs.
    // This lets the four buttons be built in one loop.
    struct Row {
        const char* name;
        const char* caption;
        void (TouchMiscPanel::*handler)();
    };
    const Row rows[] = {{"MiscPrice", "Price", &TouchMiscPanel::askPrice},
                        {"MiscCost", "Cost", &TouchMiscPanel::askCost},
                        {"MiscQuantity", "Quantity", &TouchMiscPanel::askQuantity},
                        {"MiscRemarks", "Remarks", &TouchMiscPanel::askRemark}};
    // Buttons sit 66 px apart, from y=44 for i=0 to y=242 for i=3. Each value field below is
    // placed 8 px lower than its button (52, 118, 184, 250), so it lines up beside it.
    for (int i = 0; i < 4; ++i) {
        TouchButton* b = button(this, QString::fromLatin1(rows[i].name), QString::fromLatin1(rows[i].caption),
                                QRect(12, 44 + i * 66, 150, 58), 18);
        connect(b, &GradientPanel::clicked, this, rows[i].handler);
    }
    m_priceField = field(this, QStringLiteral("MiscPriceField"), QRect(172, 52, 130, 42));
    m_costField = field(this, QStringLiteral("MiscCostField"), QRect(172, 118, 130, 42));
    m_quantityField = field(this, QStringLiteral("MiscQuantityField"), QRect(172, 184, 130, 42));
    m_remarkField = field(this, QStringLiteral("MiscRemarkField"), QRect(172, 250, 360, 42));
    m_remarkField->setFont(FullScreenForm::designFont(14, true));
    // The margin label sits to the right of the cost field, at the same height.
    m_margin = label(this, QStringLiteral("MiscMargin"), QString(), QRect(312, 118, 220, 42), 18);
    TouchButton* back =
        button(this, QStringLiteral("MiscBack"), QStringLiteral("Back"), QRect(12, 400, 150, 64), 18);
    connect(back, &GradientPanel::clicked, this, &TouchMiscPanel::back);
    TouchButton* save =
        button(this, QStringLiteral("MiscSave"), QStringLiteral("Save"), QRect(172, 400, 150, 64), 18);
    connect(save, &GradientPanel::clicked, this, &TouchMiscPanel::trySave);
    QLabel* help = label(this, QStringLiteral("MiscHelp"), HelpText, QRect(548, 8, 244, 480), 12, false);
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QString shown = HelpText;
    help->setText(shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Starts with every field hidden and no values set.
    reset();
}

void TouchMiscPanel::reset() {
    m_price.reset();
    m_cost.reset();
    m_quantity.reset();
    m_remark.clear();
    refresh();
}

// Cancelling the pad keeps the earlier price. A rejected entry beeps and asks again, under the
// check's new title when it gives one. The check also gets the current cost, so whether a price is
// accepted can depend on it.
void TouchMiscPanel::askPrice() {
    QString title = QStringLiteral("Price");
    for (;;) {
        const auto typed = TFMisc::ask(m_form, title, 6);
        if (!typed)
            return;
        const TouchMiscCheck check = CheckMiscPrice(*typed, m_cost);
        if (check.value) {
            m_price = check.value;
            refresh();
            return;
        }
        BeepKind(0);
        if (!check.retitle.isEmpty())
            title = check.retitle;
    }
}

// Works the same way as askPrice, but with the roles swapped: the cost is checked against the
// current price.
void TouchMiscPanel::askCost() {
    QString title = QStringLiteral("Cost");
    for (;;) {
        const auto typed = TFMisc::ask(m_form, title, 6);
        if (!typed)
            return;
        const TouchMiscCheck check = CheckMiscCost(*typed, m_price);
        if (check.value) {
            m_cost = check.value;
            refresh();
            return;
        }
        BeepKind(0);
        if (!check.retitle.isEmpty())
            title = check.retitle;
    }
}

void TouchMiscPanel::askQuantity() {
    QString title = QStringLiteral("Quantity");
    for (;;) {
        // The quantity pad allows up to 3 characters. Every rejection re-asks with the fixed title
        // "Quantity > 0".
        const auto typed = TFMisc::ask(m_form, title, 3);
        if (!typed)
            return;
        if (const auto q = CheckMiscQuantity(*typed)) {
            m_quantity = q;
            refresh();
            return;
        }
        BeepKind(0);
        title = QStringLiteral("Quantity > 0");
    }
}

void TouchMiscPanel::askRemark() {
    // The keyboard opens with the current remark already filled in. The result is trimmed and then
    // cut to MiscRemarkMaximum, so surrounding spaces do not count towards the length checked in
    // trySave().
    m_remark = TFKeyboard::ask(m_form, QStringLiteral("Please input Remark (max 30 char)"), MiscRemarkMaximum,
                               m_remark)
                   .trimmed()
                   .left(MiscRemarkMaximum);
    refresh();
}

void TouchMiscPanel::trySave() {
    // Completeness is checked before length, so an empty remark gets the "incomplete" message, not
    // the "too short" one.
    if (!m_price || !m_cost || !m_quantity || m_remark.isEmpty()) {
        m_prompter.showMessage(TouchOrderMessage::MiscIncomplete, TouchOrderMessage::MiscCaption,
                               Prompter::Icon::Exclamation);
        return;
    }
    if (m_remark.size() < MiscRemarkMinimum) {
        m_prompter.showMessage(TouchOrderMessage::MiscRemarkShort, TouchOrderMessage::MiscCaption,
                               Prompter::Icon::Exclamation);
        return;
    }
    emit save(Entry{*m_price, *m_cost, *m_quantity, m_remark});
}

void TouchMiscPanel::refresh() {
    m_priceField->setText(m_price ? FormatAmount(*m_price) : QString());
    m_priceField->setVisible(m_price.has_value());
    m_costField->setText(m_cost ? FormatAmount(*m_cost) : QString());
    m_costField->setVisible(m_cost.has_value());
    m_quantityField->setText(m_quantity ? QString::number(*m_quantity) : QString());
    m_quantityField->setVisible(m_quantity.has_value());
    m_remarkField->setText(m_remark);
    m_remarkField->setVisible(!m_remark.isEmpty());
    // The margin exists only when both amounts are known and MiscMargin returns a result. A low
    // margin is shown in red.
    const auto margin = m_price && m_cost ? MiscMargin(*m_price, *m_cost) : std::nullopt;
    m_margin->setVisible(margin.has_value());
    if (margin) {
        m_margin->setText(margin->text);
        m_margin->setStyleSheet(margin->low ? QStringLiteral("color: rgb(255, 0, 0);")
                                            : QStringLiteral("color: black;"));
    }
}

} // namespace vantorel
