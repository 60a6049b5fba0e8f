/*
 * Builds a fixed-size dialog that shows a DailyFigures value as rows of caption and right-aligned
 * amount: first the sales rows, then the cash rows under their own heading, each row 30 design
 * pixels below the last. Each value label is stored in m_figures under the row's key so figure()
 * can read the shown text back later. The key differs from the caption only for the two "=" rows,
 * which are keyed "Total" and "Grand total". Place only decides the object name and the position,
 * and ask runs the dialog modally until Exit accepts it.
 */
#include "screens/billing_touch/TTSBoss.h"

#include "data/AmountText.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/TouchButton.h"

#include <QLabel>

namespace vantorel {

namespace {

// Creates a label owned by the parent, with the design font at a fixed design rectangle; the
// alignment defaults to left and vertically centred.
QLabel* text(QWidget* parent, const QString& value, const QRect& at, int size, bool bold,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(value, parent);
    l->setFont(FullScreenForm::designFont(size, bold));
    l->setGeometry(at);
    l->setAlignment(align);
    return l;
}

} // namespace

TTSBoss::TTSBoss(QWidget* parent, const DailyFigures& f, Place place)
    : ScaledDialog(parent, QSize(Width, Height)) {
    const bool overStart = place == Place::OverStartPanel;
    setObjectName(overStart ? QStringLiteral("TTSBoss2") : QStringLiteral("TTSBoss"));
    // Over the start panel the dialog is centred across the design width, at x = (DesignWidth -
    // 440) / 2; otherwise it is pinned at (16, 50).
    setDesignPosition(overStart ? QPoint((FullScreenForm::DesignWidth - Width) / 2, 50) : QPoint(16, 50));
    GradientPanel* c = canvas();
    c->setColors(QColor(255, 255, 255), QColor(200, 220, 250));
    auto* title = new GradientPanel(c);
    title->setObjectName(QStringLiteral("BossTitle"));
    title->setColors(QColor(0, 64, 128), QColor(0, 32, 96));
    title->setTextColor(Qt::white);
    title->setFont(FullScreenForm::designFont(18, true));
    title->setText(QStringLiteral("Today's Sales"));
    title->setGeometry(0, 0, Width, 36);

    // Pax is shown as a plain count, while every money field goes through FormatAmount.
    const QString pax = QString::number(f.pax);
    // label is the caption on screen, key is the lookup name and the value label's object name,
    // and value is the text already formatted.
    struct Row {
        QString label;
        QString key;
        QString value;
        bool bold;
    };
    const std::vector<Row> rows = {
        {QStringLiteral("Pax"), QStringLiteral("Pax"), pax, false},
        {QStringLiteral("Paid invoices"), QStringLiteral("Paid invoices"), FormatAmount(f.paidInvoices),
         false},
        {QStringLiteral("Open invoices"), QStringLiteral("Open invoices"), FormatAmount(f.openInvoices),
         false},
        {QStringLiteral("="), QStringLiteral("Total"), FormatAmount(f.total), true},
        {QStringLiteral("VIP consumption"), QStringLiteral("VIP consumption"), FormatAmount(f.vipConsumption),
         false},
        {QStringLiteral("="), QStringLiteral("Grand total"), FormatAmount(f.grandTotal), true},
    };
    // Rows start below the 36-pixel title bar: the six sales rows take y 44 to 194 and leave y at
    // 224; the heading goes at 232, and the four cash rows at 262 to 352, above the Exit button at
    // y 392.
    int y = 44;
    for (const Row& r : rows) {
        text(c, r.label, QRect(20, y, 220, 26), 15, r.bold);
        QLabel* value =
            text(c, r.value, QRect(240, y, 170, 26), 15, r.bold, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(r.key);
        // A repeated key would replace the earlier label in the map, so keys must stay distinct
        // across both tables.
        m_figures.insert(r.key, value);
        y += 30;
    }
    y += 8;
    text(c, QStringLiteral("Today's cash sales"), QRect(20, y, 300, 26), 15, true)
        ->setStyleSheet(QStringLiteral("color: rgb(0, 64, 128);"));
    y += 30;
    const std::vector<Row> cash = {
        {QStringLiteral("Cash"), QStringLiteral("Cash"), FormatAmount(f.cash), false},
        {QStringLiteral("Startup Cash"), QStringLiteral("Startup Cash"), FormatAmount(f.startupCash), false},
        {QStringLiteral("Cash in drawer"), QStringLiteral("Cash in drawer"), FormatAmount(f.totalCash), true},
        {QStringLiteral("Credit Card"), QStringLiteral("Credit Card"), FormatAmount(f.creditCard), false},
    };
    for (const Row& r : cash) {
        text(c, r.label, QRect(20, y, 220, 26), 15, r.bold);
        QLabel* value =
            text(c, r.value, QRect(240, y, 170, 26), 15, r.bold, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(r.key);
        m_figures.insert(r.key, value);
        y += 30;
    }
    auto* exit = new TouchButton(c);
    exit->setObjectName(QStringLiteral("BossExit"));
    exit->setText(QStringLiteral("Exit"));
    exit->setFont(FullScreenForm::designFont(18, true));
    exit->setColors(QColor(255, 255, 255), QColor(190, 214, 250));
    exit->setGeometry(Width - 150, Height - 58, 130, 48);
    // Exit only accepts; ask ignores the dialog's return value.
    connect(exit, &GradientPanel::clicked, this, &QDialog::accept);
}

void TTSBoss::ask(QWidget* parent, const DailyFigures& figures, Place place) {
    TTSBoss boss(parent, figures, place);
    boss.exec();
}

// QMap::value gives null for an unknown label, so an unknown label reads as an empty string.
QString TTSBoss::figure(const QString& label) const {
    const QLabel* l = m_figures.value(label);
    return l ? l->text() : QString();
}

} // namespace vantorel
