/*
 * Tests the bill comment kept in BillA.BillRemark after an optional double-parenthesised note, and
 * the once-a-day end-of-day notice. The comment is read and written through LoadBillComment and
 * SetBillComment, which share an 80-character limit on the whole remark.
 */
#include "BillingFixture.h"
#include "billing/BillComment.h"
#include "billing/EndOfDayNotice.h"

using namespace vantorel;
using namespace vantorel::test;

class TestBillComment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commentAfterTheNote() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        const QString note = QStringLiteral("((P10.00/C4.00/Q1 - fresh crab from the market))");
        f.db->exec(QStringLiteral("UPDATE BillA SET BillRemark = ? WHERE BillABillA = ?"),
                   {note + QStringLiteral(" window seat"), bill});
        const BillCommentView v = LoadBillComment(*f.db, bill);
        QCOMPARE(v.note, note);
        QCOMPARE(v.comment, QStringLiteral("window seat"));
        // The remark holds at most 80 characters: the note, one separating blank, then the
        // comment. This note is 48 characters long, so the comment may have 80 - 48 - 1 = 31.
        QCOMPARE(v.maxLength, 80 - int(note.size()) - 1);

        // A comment that fills the rest exactly is stored; one more character is refused.
        const QString longest(v.maxLength, QLatin1Char('x'));
        QCOMPARE(SetBillComment(*f.db, f.prompter, bill, longest), BillingOutcome::Done);
        const QString stored =
            f.value(QStringLiteral("SELECT BillRemark FROM BillA WHERE BillABillA = ?"), {bill}).toString();
        QCOMPARE(stored, note + QStringLiteral(" ") + longest);
        QCOMPARE(stored.size(), 80);
        QCOMPARE(SetBillComment(*f.db, f.prompter, bill, longest + QStringLiteral("y")),
                 BillingOutcome::Refused);

        // Double parentheses inside a comment are refused, and the stored remark stays as it was.
        QCOMPARE(SetBillComment(*f.db, f.prompter, bill, QStringLiteral("birthday ((cake))")),
                 BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("Invalid characters in the Bill Comment.    \n\nPlease make new input!"));
        QCOMPARE(
            f.value(QStringLiteral("SELECT BillRemark FROM BillA WHERE BillABillA = ?"), {bill}).toString(),
            stored);

        // Without a note the comment is the whole remark.
        const QString plain = f.openBill(QStringLiteral("5"));
        // Without a note, all 80 characters are free and nothing is prefixed to the comment.
        QCOMPARE(LoadBillComment(*f.db, plain).maxLength, 80);
        QCOMPARE(SetBillComment(*f.db, f.prompter, plain, QStringLiteral("Anniversary")),
                 BillingOutcome::Done);
        QCOMPARE(
            f.value(QStringLiteral("SELECT BillRemark FROM BillA WHERE BillABillA = ?"), {plain}).toString(),
            QStringLiteral("Anniversary"));
    }

    void endOfDayNotice_data() {
        QTest::addColumn<QStringList>("ticks"); // "yyyy-MM-dd hh:mm:ss"
        QTest::addColumn<QList<bool>>("due");
        // One notice object sees the ticks in order, so due depends on earlier ticks: it is true
        // for the first tick at or after 05:45 and before 06:00 of a day, and false for the rest
        // of that day.
        QTest::newRow("exactly 05:45, once")
            << QStringList{"2026-03-14 05:44:59", "2026-03-14 05:45:00", "2026-03-14 05:45:01"}
            << QList<bool>{false, true, false};
        QTest::newRow("a late tick still announces")
            << QStringList{"2026-03-14 05:44:58", "2026-03-14 05:45:03", "2026-03-14 05:50:00"}
            << QList<bool>{false, true, false};
        QTest::newRow("not after 06:00")
            << QStringList{"2026-03-14 06:00:00", "2026-03-14 07:00:00"} << QList<bool>{false, false};
        QTest::newRow("every business day")
            << QStringList{"2026-03-14 05:45:00", "2026-03-14 12:00:00", "2026-03-15 05:45:00"}
            << QList<bool>{true, false, true};
    }
    void endOfDayNotice() {
        QFETCH(QStringList, ticks);
        QFETCH(QList<bool>, due);
        EndOfDayNotice notice;
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QCOMPARE(notice.due(QDateTime::fromString(ticks[i], QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
                     due[i]);
    }
};

QTEST_GUILESS_MAIN(TestBillComment)
#include "test_billcomment.moc"
