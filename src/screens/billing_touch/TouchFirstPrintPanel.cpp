/*
 * Builds a fixed "Print First Invoice" panel with one caption and value row for each entry of the
 * Fields table, plus six buttons whose clicks are forwarded unchanged as this panel's own signals.
 * showValues fills every value label from a FirstPrintPanel, formats money with FormatAmount, and
 * uses that struct's flags to show or hide the discount row, "Bill Discount", "Reset" and the
 * service charge switch. Every label and button is found again by the object name the constructor
 * gave it, so showValues, value and button depend on those names matching. setDirectPaymentVisible
 * works apart from showValues and only touches the "Direct Payment" button.
 */
#include "screens/billing_touch/TouchFirstPrintPanel.h"

#include "data/AmountText.h"
#include "screens/billing_touch/TouchPanelKit.h"

namespace vantorel {

namespace {

// name is the value label's object name and always ends in "Value"; caption is the text shown to
// the left of that value.
struct Field {
    const char* name;
    const char* caption;
};
// Caption and value of each row, top to bottom.
const Field Fields[] = {{"AccountNumberValue", "Account Number"},
                        {"TableNumberValue", "Table Number"},
                        {"SumItemsValue", "Sum of Items"},
                        {"ItemDiscValue", "Item Discount"},
                        {"FocValue", "FOC"},
                        {"DiscPercentValue", "Bill Discount %"},
                        {"BillTotalValue", "Bill Total"},
                        {"BillDiscValue", "Bill Discount"},
                        {"TaxValue", "Tax"},
                        {"ServiceChargeValue", "Service Charge"},
                        {"FinalValue", "Final Amount"}};
// Row i is placed at RowTop + i * RowStep. For example, row 9 (Service Charge) sits at 44 + 9 * 36
// = 368.
constexpr int RowTop = 44;
constexpr int RowStep = 36;

} // namespace

TouchFirstPrintPanel::TouchFirstPrintPanel(QWidget* parent) : GradientPanel(parent) {
    setObjectName(QStringLiteral("PrintPan1"));
    setColors(QColor(242, 247, 255), QColor(176, 205, 253));
    using namespace touchkit;
    label(this, QStringLiteral("PrintPan1Caption"), QStringLiteral("Print First Invoice"),
          QRect(12, 4, 400, 34), 22);
    // row counts the Fields entries in table order, so the order of the table is the order on
    // screen.
    int row = 0;
    for (const Field& f : Fields) {
        const int top = RowTop + row * RowStep;
        const QString name = QString::fromLatin1(f.name);
        // The caption's name is the value name with its last five characters ("Value") removed and
        // "Caption" added. For example, "DiscPercentValue" becomes "DiscPercentCaption", the name
        // showValues uses to hide that caption.
        QLabel* caption = label(this, name.left(name.size() - 5) + QStringLiteral("Caption"),
                                QString::fromLatin1(f.caption), QRect(20, top, 200, 30), 15);
        caption->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        QLabel* value = label(this, name, QString(), QRect(230, top, 150, 30), 16);
        value->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
        value->setStyleSheet(
            QStringLiteral("background: white; border: 1px solid rgb(0, 0, 96); padding: 0 6px;"));
        // Only the final amount gets the larger bold font; every other value keeps the font of
        // size 16.
        if (name == QLatin1String("FinalValue"))
            value->setFont(FullScreenForm::designFont(18, true));
        ++row;
    }
    // The note stays empty until showValues runs. Word wrap lets a note with several lines fit the
    // 560-wide label.
    QLabel* note =
        label(this, QStringLiteral("PrintPan1Note"), QString(), QRect(20, 446, 560, 40), 12, false);
    note->setWordWrap(true);

    // signal points to one of this panel's parameterless signals. Connecting clicked straight to
    // it re-emits the click without a handler in between.
    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        void (TouchFirstPrintPanel::*signal)();
    };
    // The switch is placed from row 9, the Service Charge row: 44 + 9 * 36 - 9 = 359. Its 48-high
    // box (359..407) is therefore centred on the 30-high value label (368..398).
    const Button buttons[] = {
        {"ServiceChargeSwitch", "Yes", QRect(390, RowTop + 9 * RowStep - 9, 80, 48),
         &TouchFirstPrintPanel::serviceChargeSwitch},
        {"BillDiscountBut", "Bill Discount", QRect(600, 44, 186, 64), &TouchFirstPrintPanel::billDiscount},
        {"ResetBut", "Reset", QRect(600, 116, 186, 64), &TouchFirstPrintPanel::reset},
        {"DirectPaymentBut", "Direct Payment", QRect(600, 220, 186, 64),
         &TouchFirstPrintPanel::directPayment},
        {"PrintFirstBillBut", "Print First Bill", QRect(600, 292, 186, 64),
         &TouchFirstPrintPanel::printFirstBill},
        {"PrintPan1Back", "Back", QRect(600, 400, 186, 64), &TouchFirstPrintPanel::back},
    };
    for (const Button& b : buttons) {
        TouchButton* t =
            touchkit::button(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.at, 16);
        connect(t, &GradientPanel::clicked, this, b.signal);
    }
}

// Returns nullptr for an unknown name. showValues uses the result without a check, so every name
// it passes must exist.
QLabel* TouchFirstPrintPanel::field(const QString& name) const {
    return findChild<QLabel*>(name);
}

TouchButton* TouchFirstPrintPanel::button(const QString& name) const {
    return findChild<TouchButton*>(name);
}

// Unlike field, an unknown name here gives an empty string rather than a null pointer.
QString TouchFirstPrintPanel::value(const QString& name) const {
    QLabel* l = field(name);
    return l ? l->text() : QString();
}

void TouchFirstPrintPanel::showValues(const FirstPrintPanel& p) {
    field(QStringLiteral("AccountNumberValue"))->setText(p.billNumber);
    field(QStringLiteral("TableNumberValue"))->setText(p.tableLabel);
    field(QStringLiteral("SumItemsValue"))->setText(FormatAmount(p.sumItems));
    field(QStringLiteral("ItemDiscValue"))->setText(FormatAmount(p.itemDisc));
    field(QStringLiteral("FocValue"))->setText(FormatAmount(p.foc));
    // The discount percent is shown as a plain number, not run through FormatAmount.
    field(QStringLiteral("DiscPercentValue"))->setText(QString::number(p.discountPercent));
    field(QStringLiteral("BillTotalValue"))->setText(FormatAmount(p.billTotal));
    field(QStringLiteral("BillDiscValue"))->setText(FormatAmount(p.billDiscount));
    field(QStringLiteral("TaxValue"))->setText(FormatAmount(p.tax));
    field(QStringLiteral("ServiceChargeValue"))->setText(FormatAmount(p.charge));
    field(QStringLiteral("FinalValue"))->setText(FormatAmount(p.finalAmount));
    // The note is copied first because replace changes the string it is called on. Each '\r'
    // becomes '\n' so the label breaks the line there.
    QString note = p.note;
    findChild<QLabel*>(QStringLiteral("PrintPan1Note"))
        ->setText(note.replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // A customer account's discount is fixed: no entry, no "Bill Discount", no "Reset".
    field(QStringLiteral("DiscPercentValue"))->setVisible(p.discountEditable);
    // The caption is hidden together with its value, so the whole row disappears when the discount
    // cannot be edited.
    findChild<QLabel*>(QStringLiteral("DiscPercentCaption"))->setVisible(p.discountEditable);
    button(QStringLiteral("BillDiscountBut"))->setVisible(p.discountEditable);
    // "Reset" follows its own flag, resetVisible, and not discountEditable.
    button(QStringLiteral("ResetBut"))->setVisible(p.resetVisible);

    // The switch shows "Yes" on white and light blue when the service charge applies, and "No" on
    // red when it does not.
    TouchButton* sw = button(QStringLiteral("ServiceChargeSwitch"));
    sw->setVisible(p.serviceChargeBoxVisible);
    sw->setText(p.serviceChargeApplies ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (p.serviceChargeApplies)
        sw->setColors(QColor(255, 255, 255), QColor(190, 214, 250));
    else
        sw->setColors(QColor(255, 120, 120), QColor(204, 0, 0));
    QLabel* caption = findChild<QLabel*>(QStringLiteral("ServiceChargeCaption"));
    QFont font = caption->font();
    // The caption is struck out only while the switch is visible and the charge is off. Passing
    // false clears any strike-out left from an earlier call.
    font.setStrikeOut(p.serviceChargeBoxVisible && !p.serviceChargeApplies);
    caption->setFont(font);
}

// showValues does not touch this button, so its visibility stays as the last call here set it.
void TouchFirstPrintPanel::setDirectPaymentVisible(bool visible) {
    button(QStringLiteral("DirectPaymentBut"))->setVisible(visible);
}

} // namespace vantorel
