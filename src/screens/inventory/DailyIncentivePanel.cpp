/*
 * Builds the "Daily Incentive" dialog: two lists filled from IncentiveWaiters and IncentiveItems,
 * each led by a "Select ..." line that means no filter, plus four buttons. The report buttons call
 * summaryClick or detailClick inside RunGuarded. These read the current list choice through
 * chosen(), build a dataset and pass it to preview(). preview() loads the report template and
 * shows the result in a modal PreviewWindow.
 */
#include "screens/inventory/DailyIncentivePanel.h"

#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/ReportPrinting.h"
#include "reports/StaffSales.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/SettingsControls.h"
#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/RunGuarded.h"

#include <QComboBox>
#include <QPushButton>

namespace vantorel {

namespace {

const QString SelectWaiter = QStringLiteral("Select Waiter");
const QString SelectMenu = QStringLiteral("Select Menu");

// The `none` entry always sits at index 0, which is what chosen() relies on to tell no choice from
// a real one.
QComboBox* MakeList(QWidget* parent, const QString& name, const QString& none, const QStringList& choices,
                    const QRect& at) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setFont(FullScreenForm::designFont(14));
    list->setGeometry(at);
    list->addItem(none);
    list->addItems(choices);
    return list;
}

} // namespace

DailyIncentivePanel::DailyIncentivePanel(Database& db, ProgramState& state, Prompter& prompter,
                                         const Clock& clock, QWidget* parent)
    : ScaledDialog(parent, QSize(Width, Height)), m_db(db), m_state(state), m_prompter(prompter),
      m_clock(clock) {
    setObjectName(QStringLiteral("DailyIncentivePanel"));
    setWindowTitle(QStringLiteral("Daily Incentive"));
    addTitleBand(QStringLiteral("Daily Incentive"));

    QStringList waiters, items;
    // If the loading fails, the lists hold only their "Select ..." line.
    RunGuarded(m_prompter, [&] {
        waiters = IncentiveWaiters(m_db);
        items = IncentiveItems(m_db);
    });
    QWidget* c = canvas();
    m_waiters = MakeList(c, QStringLiteral("WaiterBox"), SelectWaiter, waiters, QRect(16, 50, 388, 30));
    m_items = MakeList(c, QStringLiteral("MenuBox"), SelectMenu, items, QRect(16, 90, 388, 30));

    struct Button {
        const char* name;
        const char* caption;
        QRect at;
        // The handler is stored as a std::function, so that one table can hold lambdas calling
        // different members, some with arguments.
        std::function<void()> handler;
    };
    const Button buttons[] = {
        {"SummaryBut", "by Waiter (Summary)", QRect(16, 136, 388, 40), [this] { summaryClick(); }},
        {"DetailBut", "by Waiter (Detail)", QRect(16, 182, 388, 40),
         [this] { detailClick(IncentiveDetail::ByWaiter); }},
        {"ItemBut", "by Menu Item/Waiter", QRect(16, 228, 388, 40),
         [this] { detailClick(IncentiveDetail::ByItem); }},
        {"BackBut", "Back", QRect(294, 280, 110, 40), [this] { reject(); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button =
            MakeButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.name), c, b.at);
        // With autoDefault off, a focused button does not become the dialog's default, so pressing
        // Enter does not run a report.
        button->setAutoDefault(false);
        // Each click runs its handler inside RunGuarded with the dialog's prompter.
        connect(button, &QPushButton::clicked, this, [this, h = b.handler] { RunGuarded(m_prompter, h); });
    }
}

// Index 0 is the "Select ..." line and gives an empty string, meaning everyone. Index 2, for
// example, gives the second waiter or item loaded.
QString DailyIncentivePanel::chosen(const QComboBox* list) {
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

void DailyIncentivePanel::summaryClick() {
    // The summary filters on the waiter list only, whatever the menu list shows.
    preview(IncentiveTemplate, DailyIncentiveSummary(m_db, m_clock, chosen(m_waiters)));
}

void DailyIncentivePanel::detailClick(IncentiveDetail order) {
    // ByWaiter filters on the waiter list and ByItem on the menu list; the other list is ignored.
    const QString only = chosen(order == IncentiveDetail::ByWaiter ? m_waiters : m_items);
    preview(DailyIncentiveTemplate, DailyIncentiveDetail(m_db, order, only));
}

void DailyIncentivePanel::preview(const QString& templatePath, const ReportDataset& data) {
    // A template that fails to load shows nothing. Otherwise the preview opens modal over this
    // dialog, stamped with the clock's current time.
    const auto tmpl = LoadReportTemplate(m_state.dataFolder, templatePath, m_prompter);
    if (!tmpl)
        return;
    PreviewWindow window(*tmpl, data, m_clock.now(), this);
    window.exec();
}

} // namespace vantorel
