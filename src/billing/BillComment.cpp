/*
 * Separates a bill's remark into the program's "((...))" note and the user's comment, and stores a
 * newly typed comment after the note. SetBillComment refuses "((" or "))" in the comment. It then
 * reads the open bill again inside a unit of work, checks the length against the note as stored
 * now, and writes the note and comment joined. Messages are shown only after the unit of work has
 * ended.
 */
#include "billing/BillComment.h"

#include "billing/BillStore.h"
#include "billing/BillingMessages.h"
#include "data/Database.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"

namespace vantorel {

using namespace billingdetail;

namespace {

// A blank is added only when both parts are non-empty, the one character SplitBillRemark reserves.
QString joined(const QString& note, const QString& comment) {
    if (note.isEmpty())
        return comment;
    return comment.isEmpty() ? note : note + QLatin1Char(' ') + comment;
}

} // namespace

BillCommentView SplitBillRemark(const QString& remark) {
    BillCommentView v;
    const qsizetype open = remark.indexOf(QStringLiteral("(("));
    // lastIndexOf makes the note span from the first "((" to the last "))", so several notes stay
    // one piece; the text before and after is joined as the comment.
    const qsizetype close = open < 0 ? -1 : remark.lastIndexOf(QStringLiteral("))"));
    if (open >= 0 && close > open) {
        v.note = remark.mid(open, close + 2 - open);
        v.comment = (remark.left(open) + remark.mid(close + 2)).trimmed();
    } else {
        v.comment = remark.trimmed();
    }
    // The blank between note and comment counts too.
    v.maxLength =
        std::max<int>(0, BillRemarkLength - static_cast<int>(v.note.size()) - (v.note.isEmpty() ? 0 : 1));
    // A 20-character note leaves 80 - 20 - 1 = 59 for the comment, no note leaves all 80, and a
    // note of 80 or more leaves 0.
    return v;
}

BillCommentView LoadBillComment(Database& db, const QString& bill) {
    const auto header = ReadBill(db, bill);
    // A missing bill yields an empty view with the full 80 characters.
    return SplitBillRemark(header ? header->remark : QString());
}

BillingOutcome SetBillComment(Database& db, Prompter& prompter, const QString& bill, const QString& typed) {
    const QString comment = typed.trimmed();
    if (comment.contains(QStringLiteral("((")) || comment.contains(QStringLiteral("))"))) {
        prompter.showMessage(
            QStringLiteral("Invalid characters in the Bill Comment.    \n\nPlease make new input!"),
            QStringLiteral("Bill Comment"), Prompter::Icon::Exclamation);
        return BillingOutcome::Refused;
    }
    // The outcome is kept and the message shown after the block, so no dialog is open during the
    // unit of work.
    enum class Stop { None, Closed, TooLong } stop = Stop::None;
    QString why;
    {
        UnitOfWork work(db);
        const auto header = ReadOpenBill(db, bill);
        if (!header) {
            stop = Stop::Closed;
        } else {
            // The note as stored now: another workstation may have added one since the panel opened.
            const BillCommentView now = SplitBillRemark(header->remark);
            // The length is judged against the current note, which may leave less room than the
            // panel showed.
            why = TypedTextRefusal(comment, QStringLiteral("The bill comment"), now.maxLength);
            if (!why.isEmpty()) {
                stop = Stop::TooLong;
            } else {
                SetBillRemark(db, bill, joined(now.note, comment));
                work.commit();
            }
        }
    }
    if (stop == Stop::Closed)
        return ReportClosed(prompter);
    if (stop == Stop::TooLong)
        return Refuse(prompter, BillingMessage::TextRefused(why));
    return BillingOutcome::Done;
}

} // namespace vantorel
