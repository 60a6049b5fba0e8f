/*
 * A modal dialog that lists the business day's sales figures beside fixed captions and computes
 * them again every RefreshMilliseconds. The static ask() gets a user code, lets MayViewTodaysSales
 * decide whether the code may see the figures, and only then builds the dialog and runs it until
 * closed. The constructor makes one caption and one value label per Rows entry and keys the value
 * labels by caption in m_figures. refresh() and figure() both look labels up through that map.
 */
#include "screens/billing_keyboard/TF02A.h"

#include "data/AmountText.h"
#include "data/Prompter.h"
#include "screens/billing_keyboard/KeyboardControls.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vantorel {

namespace {

constexpr int Width = 360;
constexpr int Height = 420;

// One row of the figure list: its caption and whether the caption and value are bold.
struct FigureRow {
    const char* label;
    bool bold;
};
// The order here is the order on screen. Each caption is also the key that refresh() and figure()
// use, so renaming a row means renaming it in refresh() as well.
const FigureRow Rows[] = {
    {"Pax", false},           {"Paid invoices", false}, {"Cash", false},
    {"Credit Card", false},   {"Startup Cash", false},  {"Total Cash", true},
    {"Open invoices", false}, {"Total:", true},         {"VIP consumption", false},
    {"Grand Total", true},
};

} // namespace

TF02A::TF02A(QWidget* parent, Database& db, const ProgramState& state, Prompter& prompter, const Clock& clock)
    : ScaledDialog(parent, QSize(Width, Height)), m_db(db), m_state(state), m_prompter(prompter),
      m_clock(clock) {
    setObjectName(QStringLiteral("TF02A"));
    setWindowTitle(QStringLiteral("Sales today"));
    canvas()->setColors(SchemeColor(2), SchemeColor(4));
    MakeLabel(canvas(), QStringLiteral("Sales today"), QRect(16, 10, Width - 32, 28), 18, true);
    int top = 50;
    for (const FigureRow& r : Rows) {
        const QString label = QString::fromLatin1(r.label);
        // The "Grand Total" row shows no caption, only its value; it is still keyed as "Grand
        // Total".
        MakeLabel(canvas(), label == QLatin1String("Grand Total") ? QString() : label,
                  QRect(24, top, 170, 26), 15, r.bold);
        // The value label is named "Figure" plus the caption with spaces and colons removed. For
        // example, "Paid invoices" gives "FigurePaidinvoices" and "Total:" gives "FigureTotal".
        QLabel* value = MakeLabel(canvas(), QString(), QRect(190, top, 146, 26), 15, r.bold,
                                  QStringLiteral("Figure") +
                                      QString(label).remove(QLatin1Char(' ')).remove(QLatin1Char(':')));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_figures.insert(label, value);
        // Rows after the two subtotals get 8 extra pixels. Starting at 50, "Total Cash" sits at
        // 190, "Open invoices" at 226 and "Grand Total" at 318, so its row ends just above the
        // "Updating" label at 346.
        top += label == QLatin1String("Total Cash") || label == QLatin1String("Total:") ? 36 : 28;
    }
    m_updating = MakeLabel(canvas(), QStringLiteral("Updating"), QRect(24, Height - 74, 150, 22), 13, true,
                           QStringLiteral("UpdatingLab"));
    m_updating->setStyleSheet(QStringLiteral("color: red;"));
    m_updating->hide();
    QPushButton* close =
        MakeButton(canvas(), QStringLiteral("Close: F5, [Enter] or Click..."),
                   QStringLiteral("SalesCloseBut"), QRect(24, Height - 48, Width - 48, 34), 14);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_timer = new QTimer(this);
    m_timer->setInterval(RefreshMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &TF02A::refresh);
    m_timer->start();
    // The first figures are computed at once, so the dialog never waits a minute showing empty
    // values.
    refresh();
}

void TF02A::refresh() {
    m_updating->show();
    // repaint() paints "Updating" right away because the computation below blocks the event loop
    // until it returns.
    m_updating->repaint();
    DailyFigures f;
    // If the computation fails, RunGuarded returns false and every label keeps the text it already
    // had.
    if (RunGuarded(m_prompter, [&] { f = ComputeDailyFigures(m_db, m_state, m_clock); })) {
        // Pax is a count, so it is shown as a plain number; all other rows go through
        // FormatAmount.
        m_figures[QStringLiteral("Pax")]->setText(QString::number(f.pax));
        const std::pair<const char*, Money> amounts[] = {
            {"Paid invoices", f.paidInvoices},
            {"Cash", f.cash},
            {"Credit Card", f.creditCard},
            {"Startup Cash", f.startupCash},
            {"Total Cash", f.totalCash},
            {"Open invoices", f.openInvoices},
            {"Total:", f.total},
            {"VIP consumption", f.vipConsumption},
            {"Grand Total", f.grandTotal},
        };
        for (const auto& [label, amount] : amounts)
            m_figures[QString::fromLatin1(label)]->setText(FormatAmount(amount));
    }
    m_updating->hide();
}

// Returns an empty string for a caption that has no row.
QString TF02A::figure(const QString& label) const {
    const QLabel* l = m_figures.value(label);
    return l ? l->text() : QString();
}

void TF02A::keyPressEvent(QKeyEvent* event) {
    // F5, either Enter key and Escape all close the dialog the same way; other keys go to
    // ScaledDialog.
    if (event->key() == Qt::Key_F5 || IsEnter(event) || event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    ScaledDialog::keyPressEvent(event);
}

void TF02A::ask(QWidget* parent, Database& db, const ProgramState& state, Prompter& prompter,
                const Clock& clock) {
    const auto code =
        prompter.askText(QStringLiteral("Enter your User Code"), QStringLiteral("Sales today"), 6, true);
    // A cancelled prompt or an entry of only spaces ends here without a message.
    if (!code || code->trimmed().isEmpty())
        return;
    bool allowed = false;
    // The dialog opens only when the check both ran without error and granted the right.
    if (!RunGuarded(prompter, [&] { allowed = MayViewTodaysSales(db, state, clock, prompter, *code); }) ||
        !allowed)
        return;
    TF02A dialog(parent, db, state, prompter, clock);
    dialog.exec();
}

} // namespace vantorel
