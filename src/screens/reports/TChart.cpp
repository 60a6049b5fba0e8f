/*
 * Builds a full-screen sales chart: the constructor lays out the heading, the bars, a note, a
 * summary, the Detail and Done buttons, and a popup panel holding a detail list. It then collects
 * the chart data once, from the clock's current time, and showData fills every control from that
 * single snapshot. The popup starts parked. detailClick or the N key shows it; closeDetail, its
 * Close button, C or Escape parks it again. data and detailRows expose what was collected and
 * listed.
 */
#include "screens/reports/TChart.h"

#include "data/Clock.h"
#include "data/Prompter.h"
#include "screens/reports/SalesBars.h"
#include "screens/settings/SettingsControls.h"
#include "ui/PopupPanel.h"
#include "ui/RunGuarded.h"
#include "ui/SchemeColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vantorel {

namespace {
const QString Note = QStringLiteral(
    "* Final Bill Value: including item- and bill discount, tax and service charge (if applicable)");
}

TChart::TChart(Database& db, Prompter& prompter, const Clock& clock, QWidget* parent)
    : FullScreenForm(clock, parent), m_db(db), m_prompter(prompter) {
    setObjectName(QStringLiteral("TChart"));
    setWindowTitle(QStringLiteral("Sales Chart"));
    setTitle(QStringLiteral("Sales Chart - Last 4 weeks"));
    buildControls();
    // The data is gathered only here, inside RunGuarded. If no days come back, showData's empty
    // check leaves the heading, bars and list blank.
    RunGuarded(m_prompter, [&] { m_data = CollectSalesChart(m_db, clock.now()); });
    showData();
}

void TChart::buildControls() {
    QWidget* c = canvas();
    m_heading = MakeLabel(QString(), c, QRect(24, 44, 752, 28), 18, true);
    m_heading->setObjectName(QStringLiteral("HeadingLab"));
    m_bars = new SalesBars(c);
    m_bars->setGeometry(24, 80, 752, 360);
    MakeLabel(Note, c, QRect(24, 446, 752, 20), 12);
    m_summary = MakeLabel(QString(), c, QRect(24, 472, 400, 44), 15, true);
    m_summary->setObjectName(QStringLiteral("SummaryLab"));
    QPushButton* detail =
        MakeButton(QStringLiteral("Detail"), QStringLiteral("DetailBut"), c, QRect(560, 530, 100, 36));
    connect(detail, &QPushButton::clicked, this, &TChart::detailClick);
    QPushButton* done =
        MakeButton(QStringLiteral("Done"), QStringLiteral("DoneBut"), c, QRect(676, 530, 100, 36));
    // The explicit this-> is needed because the local button named done would otherwise hide the
    // dialog's done member inside the lambda. Result 0 closes the form.
    connect(done, &QPushButton::clicked, this, [this] { this->done(0); });

    m_detailPan = new PopupPanel(c);
    m_detailPan->setObjectName(QStringLiteral("DetailPan"));
    m_detailPan->setColors(SchemeColor(2), SchemeColor(4));
    // The panel is placed at its parked position. showAt(480, 60) in detailClick brings it into
    // view.
    m_detailPan->setGeometry(PopupPanel::ParkedLeft, 60, 300, 470);
    m_detail = new QListWidget(m_detailPan);
    m_detail->setObjectName(QStringLiteral("DetailList"));
    m_detail->setFont(designFont(13));
    m_detail->setGeometry(10, 10, 280, 400);
    QPushButton* close = MakeButton(QStringLiteral("Close"), QStringLiteral("CloseDetailBut"), m_detailPan,
                                    QRect(100, 420, 100, 36));
    connect(close, &QPushButton::clicked, this, &TChart::closeDetail);
    // Parking here makes detailShown false until Detail or N is pressed.
    m_detailPan->park();
}

void TChart::showData() {
    // An empty chart sets nothing. This check also protects the days[highest] and days[lowest]
    // lookups below, which need at least one day.
    if (m_data.days.empty())
        return;
    m_heading->setText(SalesChartHeading(m_data));
    m_bars->setData(m_data);
    // highest and lowest are indexes into days, not amounts. The same day supplies the summary's
    // maximum and the list's High row.
    const Money highest = m_data.days[static_cast<size_t>(m_data.highest)].sales;
    m_summary->setText(QStringLiteral("Sales Max  ") + highest.toDisplayString() +
                       QStringLiteral("\n          Avg  ") + m_data.average().toDisplayString());
    m_detail->clear();
    for (const auto& d : m_data.days)
        m_detail->addItem(d.day.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("\t") +
                          d.sales.toDisplayString());
    // The dd/MM/yy text cut to its first five characters keeps day and month and drops the "/yy"
    // part, so the High and Low rows stay short.
    const auto dayText = [&](int i) {
        return m_data.days[static_cast<size_t>(i)].day.toString(QStringLiteral("dd/MM/yy")).left(5);
    };
    // After one row per day come four summary rows, in this order: total, average, high day, low
    // day.
    m_detail->addItem(QStringLiteral("Total\t") + m_data.total.toDisplayString());
    m_detail->addItem(QStringLiteral("Average\t") + m_data.average().toDisplayString());
    m_detail->addItem(QStringLiteral("High (%1)\t").arg(dayText(m_data.highest)) + highest.toDisplayString());
    m_detail->addItem(QStringLiteral("Low (%1)\t").arg(dayText(m_data.lowest)) +
                      m_data.days[static_cast<size_t>(m_data.lowest)].sales.toDisplayString());
}

void TChart::detailClick() {
    m_detailPan->showAt(480, 60);
}

void TChart::closeDetail() {
    m_detailPan->park();
}

bool TChart::detailShown() const {
    return !m_detailPan->isParked();
}

// The rows come back in list order: every day row first, then the four summary rows.
QStringList TChart::detailRows() const {
    QStringList out;
    for (int i = 0; i < m_detail->count(); ++i)
        out << m_detail->item(i)->text();
    return out;
}

// N always opens the detail. C and Escape are consumed only when the detail is shown. Otherwise
// they, and every other key, go to FullScreenForm's own handling.
void TChart::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_N:
        detailClick();
        return;
    case Qt::Key_C:
    case Qt::Key_Escape:
        if (detailShown()) {
            closeDetail();
            return;
        }
        break;
    default:
        break;
    }
    FullScreenForm::keyPressEvent(event);
}

} // namespace vantorel
