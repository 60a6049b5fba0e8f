/*
 * Runs the daily closing. The constructor reads the day summary and books the day's consumption
 * once, in open, and keeps both for the summary, re-order list and report. The pads for the
 * password and the carried cash go through m_pad, which setPad can replace. The report prints to a
 * chosen or default printer through m_sink or CUPS. Done closes the day with the carried cash and
 * ends with CloseProgram, and Back ends with ReturnToMain.
 */
#include "screens/inventory/TF20.h"

#include "data/AmountText.h"
#include "data/Clock.h"
#include "data/NumberText.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "maintenance/UsbBackup.h"
#include "platform/CupsPrintSink.h"
#include "platform/Printers.h"
#include "print/ReportLayout.h"
#include "print/ReportPrinting.h"
#include "reports/DailyReport.h"
#include "reports/ReportTexts.h"
#include "screens/inventory/DailyIncentivePanel.h"
#include "screens/inventory/TDailyInv.h"
#include "screens/settings/SettingsControls.h"
#include "startup/CarriedCash.h"
#include "startup/ConnectionHolder.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {

// Placeholder at index 0 of the printer box. An index above 0 means a printer was chosen.
const QString SelectPrinter = QStringLiteral("Select printer");

} // namespace

TF20::TF20(ConnectionHolder& connection, ProgramState& state, Prompter& prompter, const Clock& clock,
           QWidget* parent)
    : FullScreenForm(clock, parent), m_connection(connection), m_state(state), m_prompter(prompter),
      m_clock(clock) {
    setObjectName(QStringLiteral("TF20"));
    setWindowTitle(ClosingText::Title);
    setTitle(ClosingText::Title);
    // With password true, the password pad opens. Otherwise the amount pad opens, preset to the
    // carried amount.
    m_pad = [this](bool password, std::optional<Money> carried) {
        if (password)
            return TDailyInv::ask(this, TDailyInv::Kind::Password, QStringLiteral("Daily Report"),
                                  QStringLiteral("Input your Password"));
        return TDailyInv::ask(this, TDailyInv::Kind::Amount, CarryText::PadTitle, CarryText::PadText,
                              carried);
    };
    buildControls();
    // Reads and books only after every control exists, because open fills them.
    RunGuarded(m_prompter, [this] { open(); });
}

void TF20::buildControls() {
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Today's Sales"), c, QRect(16, 46, 360, 26), 17, true);
    m_figures = MakeLabel(QString(), c, QRect(16, 76, 360, 170), 15);
    m_figures->setObjectName(QStringLiteral("SummaryLab"));
    m_figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_unsettled = MakeLabel(QString(), c, QRect(16, 250, 360, 24), 15, true);
    m_unsettled->setObjectName(QStringLiteral("UnsettledLab"));
    QPalette red = m_unsettled->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_unsettled->setPalette(red);

    MakeLabel(ClosingText::BelowReorder, c, QRect(400, 46, 300, 26), 17, true);
    m_listCaption = MakeLabel(QString(), c, QRect(700, 46, 90, 26), 15, true);
    m_listCaption->setObjectName(QStringLiteral("ListCaption"));
    m_reorder = new QListWidget(c);
    m_reorder->setObjectName(QStringLiteral("ReorderList"));
    m_reorder->setFont(designFont(14));
    m_reorder->setGeometry(400, 76, 390, 250);
    m_reorder->setSelectionMode(QAbstractItemView::NoSelection);
    m_warning = MakeLabel(QString(), c, QRect(400, 330, 390, 110), 12);
    m_warning->setObjectName(QStringLiteral("WarningLab"));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_printers = new QComboBox(c);
    m_printers->setObjectName(QStringLiteral("PrinterBox"));
    m_printers->setFont(designFont(14));
    m_printers->setGeometry(16, 300, 360, 28);
    m_printers->addItem(SelectPrinter);
    m_printers->addItems(PrinterNames());

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"ReportBut", "Daily Report", QRect(16, 340, 170, 50), [this] { dailyReportClick(); }},
        {"IncentiveBut", "Daily\nIncentive", QRect(206, 340, 170, 50), [this] { incentiveClick(); }},
        {"UsbBut", "Database to USB", QRect(16, 400, 170, 50), [this] { usbClick(); }},
        {"BackBut", "Back", QRect(560, 500, 110, 50), [this] { backClick(); }},
        {"DoneBut", "Done", QRect(680, 500, 110, 50), [this] { doneClick(); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
        if (QLatin1String(b.name) == QLatin1String("IncentiveBut"))
            m_incentive = button;
    }
}

void TF20::open() {
    m_summary = ReadDaySummary(db(), m_state, m_clock);
    showSummary();
    // The booking result is kept so showReorderList and booking() use the same figures.
    m_booking = BookDayConsumption(db());
    showReorderList();
    // The waiters' incentive is offered with staff identification, on the keyboard, when items carry one.
    const bool incentives =
        m_state.settings.userIdMode && !m_state.settings.touchMode && m_state.settings.incentivesInUse;
    // Hidden unless all three settings hold.
    m_incentive->setVisible(incentives);
}

void TF20::showSummary() {
    const auto line = [](const QString& label, const QString& value) {
        return QStringLiteral("%1\t%2").arg(label, value);
    };
    // Each label and value is joined with a tab and split again below into the two cells of one
    // table row.
    QStringList lines{line(QStringLiteral("Pax"), QString::number(m_summary.pax)),
                      line(QStringLiteral("Credit Card"), FormatAmount(m_summary.card)),
                      line(QStringLiteral("Cash"), FormatAmount(m_summary.cash)),
                      line(QStringLiteral("Cash and card"), FormatAmount(m_summary.cashAndCard)),
                      line(QStringLiteral("VIP Consumption"), FormatAmount(m_summary.vipConsumption)),
                      line(QStringLiteral("Sales Performance"), FormatAmount(m_summary.salesPerformance))};
    QString html = QStringLiteral("<table width=100%>");
    for (const QString& l : lines) {
        const QStringList parts = l.split(QLatin1Char('\t'));
        html += QStringLiteral("<tr><td>%1</td><td align=right>%2</td></tr>")
                    .arg(parts.at(0).toHtmlEscaped(), parts.at(1).toHtmlEscaped());
    }
    m_figures->setText(html + QStringLiteral("</table>"));
    // Red text appears only when the summary reports unsettled bills.
    m_unsettled->setText(m_summary.unsettled ? ClosingText::Unsettled : QString());
}

void TF20::showReorderList() {
    m_reorder->clear();
    m_warning->clear();
    // With inventory control off, the list shows the hint text instead of items.
    if (!m_booking.controlOn) {
        m_listCaption->clear();
        m_reorder->addItem(ClosingText::ControlDisabled);
        m_reorder->addItems(ClosingText::ControlHint);
        return;
    }
    m_listCaption->setText(m_booking.caption());
    if (m_booking.belowReorder.empty()) {
        m_reorder->addItem(ClosingText::AllOk);
        return;
    }
    for (const ReorderLine& l : m_booking.belowReorder) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1   %2 %3 (re-order %4)")
                .arg(l.item, PlainNumber(l.stock.toDouble()), l.uom, PlainNumber(l.reorderLevel.toDouble())),
            m_reorder);
        // Out-of-stock lines are red. Other lines below re-order keep the default colour.
        if (l.outOfStock)
            item->setForeground(Qt::red);
    }
    // Carriage returns in the warning become newlines so the label breaks lines there.
    m_warning->setText(
        QString(m_booking.warning(m_state.currentUserName)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TF20::dailyReportClick() {
    // m_printing blocks a second report while one is running. Reset clears it on every return
    // below.
    if (m_printing)
        return;
    m_printing = true;
    const struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_printing};
    const bool chosen = m_printers->currentIndex() > 0;
    // With only the placeholder selected, the printer stored in the utility settings is used.
    const QString printer = chosen ? m_printers->currentText() : ReadUtility(db()).printer;
    const std::optional<QString> password = m_pad(true, std::nullopt);
    // A cancelled or empty password ends silently. A wrong one gets the access-denied message
    // below.
    if (!password || password->isEmpty())
        return;
    if (!PasswordHoldsRight(db(), *password, DailyReportCode)) {
        m_prompter.showMessage(ReportText::AccessDenied, ReportText::AccessDeniedCaption,
                               Prompter::Icon::Exclamation);
        return;
    }
    // The template depends on the paper size and on whether a printer was picked in the box.
    const auto tmpl = LoadReportTemplate(m_state.dataFolder,
                                         DailyReportTemplate(m_state.settings.paperSize, chosen), m_prompter);
    if (!tmpl)
        return;
    // A sink set by setPrintSink takes precedence over the CUPS sink.
    PrintSink& sink = m_sink ? *m_sink : static_cast<PrintSink&>(CupsPrintSink::instance());
    // Nothing is collected (nor logged as printed) for a printer that is not there.
    if (!CheckPrinter(printer, sink, m_prompter, QString()))
        return;
    // Uses the summary read in open, with the cash forward read from the utility settings.
    const ReportDataset data =
        DailyReportData(db(), m_state, m_clock, m_summary, ReadUtility(db()).cashForward);
    const ReportLayout layout(*tmpl, data, m_clock.now());
    PrintReport(layout, printer, sink, m_prompter);
}

void TF20::incentiveClick() {
    DailyIncentivePanel panel(db(), m_state, m_prompter, m_clock, this);
    panel.exec();
}

// Looked up through the connection on every call instead of being stored, since usbClick closes
// the connection.
Database& TF20::db() {
    return m_connection.db();
}

void TF20::usbClick() {
    // The copy needs the database closed; the next step reopens it.
    BackupToRemovableDrive(m_state, m_prompter, [this] { m_connection.close(); });
}

void TF20::backClick() {
    done(ReturnToMain);
}

void TF20::doneClick() {
    // CloseWithCarriedCash asks for the carried amount through the amount pad. The form closes
    // with CloseProgram only when it returns true.
    if (CloseWithCarriedCash(db(), m_state, m_clock, m_prompter, m_summary.billsToday,
                             [this](Money carried) { return m_pad(false, carried); }))
        done(CloseProgram);
}

void TF20::keyPressEvent(QKeyEvent* event) {
    // F10 runs the same guarded Done path as the button. Other keys go to the base form.
    if (event->key() == Qt::Key_F10) {
        RunGuarded(m_prompter, [this] { doneClick(); });
        return;
    }
    FullScreenForm::keyPressEvent(event);
}

} // namespace vantorel
