/*
 * Builds a bill-comments report screen with date-only pickers. Three radio buttons choose the sort
 * order, and readyForPeriod refuses a period until one is chosen. collect gathers nothing.
 * afterCollection does the work: it counts the period's commented bills, may ask whether to go on,
 * and then shows the template with the rows in the chosen order.
 */
#include "screens/reports/TF04.h"

#include "data/Clock.h"
#include "data/Prompter.h"
#include "print/ReportDataset.h"
#include "reports/ReportTexts.h"
#include "screens/settings/SettingsControls.h"
#include "ui/RunGuarded.h"

#include <QRadioButton>

namespace vantorel {

TF04::TF04(Database& db, ProgramState& state, Prompter& prompter, const Clock& clock, QWidget* parent)
    : ReportScreen(db, state, prompter, clock, BillCommentsTitle, Pickers::DatesOnly, parent) {
    setObjectName(QStringLiteral("TF04"));
    QWidget* c = canvas();
    MakeLabel(QStringLiteral("Sort by"), c, QRect(24, 110, 260, 24), 15, true);
    // The array index doubles as the CommentOrder value, so radio i sets order i.
    const char* names[] = {"SortDateRadio", "SortBillRadio", "SortWaiterRadio"};
    const char* captions[] = {" Date", " Bill number", " Waiter"};
    for (int i = 0; i < 3; ++i) {
        m_orders[i] = MakeRadioButton(QString::fromLatin1(captions[i]), QString::fromLatin1(names[i]), c,
                                      QRect(24, 140 + i * 32, 240, 28));
        const auto order = static_cast<CommentOrder>(i);
        connect(m_orders[i], &QRadioButton::clicked, this, [this, order] { setOrder(order); });
    }
    MakeLabel(QStringLiteral("A business day runs from 6:00 AM to 6:00 AM of next day"), c,
              QRect(24, 260, 540, 22), 13);
}

void TF04::setOrder(CommentOrder order) {
    m_order = order;
    // Checking the radio keeps the buttons in step when the order is set from code rather than by
    // a click.
    m_orders[static_cast<int>(order)]->setChecked(true);
}

bool TF04::readyForPeriod() {
    // m_order stays empty until a radio click or setOrder; there is no default order.
    if (m_order)
        return true;
    prompter().showMessage(SelectSortingMode, CommentsCaption, Prompter::Icon::Information);
    return false;
}

void TF04::collect(const ReportPeriod& period, CollectionBlock& block) {
    // Nothing is collected per block. The count and the rows are read in afterCollection, once the
    // period is known.
    Q_UNUSED(period);
    Q_UNUSED(block);
}

void TF04::afterCollection(const ReportPeriod& period) {
    int bills = 0;
    // If counting fails under RunGuarded, the method stops without the no-records message.
    if (!RunGuarded(prompter(), [&] { bills = BillCommentCount(db(), period); }))
        return;
    if (bills == 0) {
        prompter().showMessage(ReportText::NoRecords, ReportText::ReportingCaption,
                               Prompter::Icon::Information);
        return;
    }
    // An empty question means no confirmation is needed. Otherwise any answer but Yes cancels the
    // report.
    const QString question = CommentPagesQuestion(bills, period);
    if (!question.isEmpty() && prompter().ask(question, CommentsCaption, Prompter::Buttons::YesNo,
                                              Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    const CommentOrder order = *m_order;
    // The rows are given to the template under the single dataset name BillA.
    showReport(BillCommentsTemplate, [&] {
        return ReportDataset::fromRows(BillCommentRows(db(), state(), clock(), period, order),
                                       {QStringLiteral("BillA")});
    });
}

} // namespace vantorel
