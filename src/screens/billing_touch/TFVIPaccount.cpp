/*
 * Presents customer accounts as six touch rows sorted without case, with Up and Down paging and a
 * Back button. The first row shown comes from a static start index kept across dialogs, so
 * reopening lands on the last page viewed. The constructor resets that index when the list has
 * become too short. A row press sets the answer and accepts; Back or any other rejection clears
 * it.
 */
#include "screens/billing_touch/TFVIPaccount.h"

#include "ui/FullScreenForm.h"
#include "ui/GradientPanel.h"
#include "ui/SchemeColor.h"
#include "ui/WindowHelpers.h"

#include <QPushButton>
#include <algorithm>

namespace vantorel {

namespace {
// Where the list starts, kept between openings as the chooser always did.
int& windowStart() {
    // Shared by every instance; only resetWindow(), paging and the constructor's range check move
    // it.
    static int start = 0;
    return start;
}
} // namespace

TFVIPaccount::TFVIPaccount(QWidget* parent, const QStringList& accounts)
    : ScaledDialog(parent, QSize(Width, Height)), m_accounts(accounts) {
    setObjectName(QStringLiteral("TFVIPaccount"));
    // Sorted before any row is filled, so the window indexes the sorted order.
    std::sort(m_accounts.begin(), m_accounts.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    canvas()->setColors(QColor(232, 241, 255), QColor(176, 205, 253));
    auto* title = new GradientPanel(canvas());
    title->setColors(SchemeColor(2), SchemeColor(3));
    title->setHorizontal(true);
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setFont(FullScreenForm::designFont(18, true));
    title->setText(QStringLiteral("VIP Account"));
    title->setGeometry(0, 0, Width, 40);

    for (int i = 0; i < RowsShown; ++i) {
        auto* b = new QPushButton(canvas());
        b->setObjectName(QStringLiteral("row%1").arg(i));
        b->setFont(FullScreenForm::designFont(16, true));
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        b->setGeometry(10, 48 + i * 58, 310, 52);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        m_rows << b;
    }
    auto makeButton = [this](const QString& caption, const QRect& at) {
        auto* b = new QPushButton(caption, canvas());
        b->setObjectName(QStringLiteral("button_") + caption);
        b->setFont(FullScreenForm::designFont(18, true));
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };
    m_previous = makeButton(QStringLiteral("Up"), QRect(330, 48, 80, 110));
    connect(m_previous, &QPushButton::clicked, this, &TFVIPaccount::pageBack);
    m_next = makeButton(QStringLiteral("Down"), QRect(330, 280, 80, 110));
    connect(m_next, &QPushButton::clicked, this, &TFVIPaccount::pageForward);
    m_back = makeButton(QStringLiteral("Back"), QRect(10, 404, 400, 56));
    connect(m_back, &QPushButton::clicked, this, &TFVIPaccount::reject);

    // A start left over from a longer list would show no rows, e.g. start 12 with 8 accounts, so
    // it falls back to the first page.
    if (windowStart() >= m_accounts.size())
        windowStart() = 0;
    showWindow();
}

std::optional<QString> TFVIPaccount::ask(QWidget* parent, const QStringList& accounts) {
    TFVIPaccount chooser(parent, accounts);
    chooser.exec();
    return chooser.answer();
}

void TFVIPaccount::resetWindow() {
    windowStart() = 0;
}

QStringList TFVIPaccount::shownNames() const {
    QStringList names;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Hidden rows are exactly those past the end of the list.
        if (!m_rows[i]->isHidden())
            names << m_accounts.value(windowStart() + i);
    }
    return names;
}

QPushButton* TFVIPaccount::row(int index) const {
    return m_rows.value(index);
}

void TFVIPaccount::showWindow() {
    const int start = windowStart();
    for (int i = 0; i < RowsShown; ++i) {
        const int at = start + i;
        const bool used = at < m_accounts.size();
        m_rows[i]->setText(used ? CaptionAsWritten(m_accounts[at]) : QString());
        m_rows[i]->setVisible(used);
    }
    // Up and Down appear only with seven or more accounts.
    const bool paging = m_accounts.size() > RowsShown;
    m_previous->setVisible(paging);
    m_next->setVisible(paging);
    // Focus goes to the top row only when the list is not empty.
    if (!m_rows.isEmpty() && m_rows.front()->isVisible())
        m_rows.front()->setFocus();
}

void TFVIPaccount::pageForward() {
    // With 14 accounts the start moves 0, 6, 12 and then stays, so the last page shows two rows.
    // With six or fewer accounts the right side is zero or negative and nothing moves.
    if (windowStart() < m_accounts.size() - RowsShown)
        windowStart() += RowsShown;
    showWindow();
}

void TFVIPaccount::pageBack() {
    // The start never goes below zero; a start of 6 or more drops back one page.
    if (windowStart() >= RowsShown)
        windowStart() -= RowsShown;
    showWindow();
}

void TFVIPaccount::choose(int row) {
    const int at = windowStart() + row;
    // A row index past the list, such as a hidden row, is ignored.
    if (at < 0 || at >= m_accounts.size())
        return;
    m_answer = m_accounts[at];
    accept();
}

void TFVIPaccount::reject() {
    m_answer.reset();
    QDialog::reject();
}

} // namespace vantorel
