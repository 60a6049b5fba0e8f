/*
 * Tests HandleBillB, which moves units of an item at a given price and discount from one table
 * bill to another, and TransferAllItems. TransferFixture books Fish as two separate lines, 2 at
 * 10.00 and 1 at 12.00, and wraps HandleBillB in a request that always names Fish and goes from
 * its from bill to its to bill. The tests check which units leave, how target lines merge, the
 * refusal outcomes with the message shown, approval after first print, incentive rows,
 * transfer-all totals and that a failing statement leaves the rows as they were.
 */
#include "BillingFixture.h"
#include "billing/BillingMessages.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// A bill holding Fish x2 at 10.00 and x1 at 12.00, and a second bill at another table.
struct TransferFixture : BillingFixture {
    QString from;
    QString to;
    // Booking at two prices gives the source two Fish lines, so a request's price selects between
    // them; the clock steps a minute after each booking.
    TransferFixture() {
        from = openBill(QStringLiteral("3"));
        to = openBill(QStringLiteral("4"));
        book(from, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        clock.advanceSeconds(60);
        book(from, QStringLiteral("Fish"), QStringLiteral("1"), M("12.00"));
        clock.advanceSeconds(60);
    }
    // The request fields are, in order, source, target, item, discount, unit price and quantity,
    // followed by two flags left false here.
    LineResult transfer(int quantity, Money price, int discount = 0) {
        return HandleBillB(
            *db, state, prompter, clock,
            TransferRequest{from, to, QStringLiteral("Fish"), discount, price, quantity, false, false});
    }
};

} // namespace

class TestTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void movesExactlyTheUnitsAsked_data() {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("sourceLeft"); // "quantity@price"
        QTest::newRow("both at 10.00") << 2 << "10.00" << QStringList{"1@12.00"};
        QTest::newRow("one at 10.00") << 1 << "10.00" << QStringList{"1@10.00", "1@12.00"};
        QTest::newRow("the one at 12.00") << 1 << "12.00" << QStringList{"2@10.00"};
    }
    void movesExactlyTheUnitsAsked() {
        QFETCH(int, quantity);
        QFETCH(QString, price);
        QFETCH(QStringList, sourceLeft);
        TransferFixture f;
        const Money unit = *Money::parse(price);
        f.prompter.answers = {Prompter::Answer::Yes};
        const LineResult r = f.transfer(quantity, unit);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(r.quantity, quantity);

        QStringList left;
        // Every remaining line must stay consistent: no zero-quantity line, sumItem = price ×
        // quantity and amount = sumItem, e.g. 1 × 12.00 = 12.00.
        for (const BillLine& l : f.lines(f.from)) {
            QVERIFY(l.quantity > 0);
            QCOMPARE(l.sumItem, l.price.times(l.quantity));
            QCOMPARE(l.amount, l.sumItem);
            left << QStringLiteral("%1@%2").arg(l.quantity).arg(l.price.toPlainString());
        }
        QCOMPARE(left, sourceLeft);

        // The target started empty, so the moved units form a single line numbered 01 at the same
        // unit price, carrying an itemCost of 4.00.
        const auto moved = f.lines(f.to);
        QCOMPARE(moved.size(), size_t(1));
        QCOMPARE(moved[0].quantity, quantity);
        QCOMPARE(moved[0].price, unit);
        QCOMPARE(moved[0].sumItem, unit.times(quantity));
        QCOMPARE(moved[0].amount, unit.times(quantity));
        QCOMPARE(moved[0].itemCost, M("4.00"));
        QCOMPARE(moved[0].lineNumber, QStringLiteral("01"));

        // The question names what moves, and the log on the source bill the value moved.
        QCOMPARE(f.prompter.questions.back().text,
                 BillingMessage::TransferQuestion(quantity, QStringLiteral("Fish"), "3", "4").text);
        // The event text names the quantity, both bill numbers and the value moved, e.g. 2 × 10.00
        // = 20.00, and is filed under the source bill.
        QCOMPARE(f.value(QStringLiteral("SELECT BillNumber FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                         {QStringLiteral("Billing - Transfer %1 Fish from %2 to %3 (%4)")
                              .arg(quantity)
                              .arg(f.from, f.to, unit.times(quantity).toPlainString())})
                     .toString(),
                 f.from);
        // The target's running maximum grows by what it received; the source keeps its own.
        QCOMPARE(f.money(QStringLiteral("SELECT Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {f.to}),
                 unit.times(quantity));
        // The source's maximum stays 32.00 = 2 × 10.00 + 12.00, the value it held before the move.
        QCOMPARE(f.money(QStringLiteral("SELECT Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {f.from}),
                 M("32.00"));
    }

    // The target holds Fish at 10.00 and at 12.00. The two 10.00 units join the first line to make
    // 3 = 30.00, and the 12.00 line keeps 1.
    void joinsTheTargetsLineOfTheSamePrice() {
        TransferFixture f;
        f.book(f.to, QStringLiteral("Fish"), QStringLiteral("1"), M("10.00"));
        f.book(f.to, QStringLiteral("Fish"), QStringLiteral("1"), M("12.00"));
        f.prompter.answers = {Prompter::Answer::Yes};
        QCOMPARE(f.transfer(2, M("10.00")).outcome, BillingOutcome::Done);
        const auto target = f.lines(f.to);
        QCOMPARE(target.size(), size_t(2));
        QCOMPARE(target[0].quantity, 3);
        QCOMPARE(target[0].price, M("10.00"));
        QCOMPARE(target[0].amount, M("30.00"));
        QCOMPARE(target[1].quantity, 1);
        QCOMPARE(target[1].price, M("12.00"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        // Three units at 10.00 are asked for where the bill holds 2 at that price, so the limit
        // message names 2.
        QTest::newRow("more than the bill holds at that price")
            << "three" << int(BillingOutcome::Refused) << BillingMessage::TransferLimit(2).text;
        // No source line carries a 10 % discount, which is reported as the account changed
        // meanwhile, not as a limit.
        QTest::newRow("a discount the bill does not hold") << "discount" << int(BillingOutcome::BillChanged)
                                                           << BillingMessage::AccountChangedMeanwhile().text;
        QTest::newRow("to the same bill")
            << "same" << int(BillingOutcome::Refused) << BillingMessage::TransferSameTable().text;
        QTest::newRow("to a customer account")
            << "vip" << int(BillingOutcome::Refused) << BillingMessage::TransferToCustomerAccount().text;
        QTest::newRow("to a settled bill")
            << "settled" << int(BillingOutcome::BillClosed) << BillingMessage::AccountClosedMeanwhile().text;
        QTest::newRow("quantity zero")
            << "zero" << int(BillingOutcome::Refused) << BillingMessage::InvalidInput().text;
        // A No answer returns Cancelled with no message to check.
        QTest::newRow("answered no") << "no" << int(BillingOutcome::Cancelled) << QString();
    }
    void refusals() {
        QFETCH(QString, case_);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        TransferFixture f;
        // Every case starts from a valid request for 2 Fish at 10.00 and changes exactly one
        // thing.
        TransferRequest r{f.from, f.to, QStringLiteral("Fish"), 0, M("10.00"), 2, false, false};
        if (case_ == QLatin1String("three")) {
            r.quantity = 3;
        } else if (case_ == QLatin1String("discount")) {
            r.discountPercent = 10;
        } else if (case_ == QLatin1String("same")) {
            r.toBill = f.from;
        } else if (case_ == QLatin1String("vip")) {
            // Inserts Miller's customer account and seats a bill for it, which becomes the target.
            f.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer) VALUES ('Miller')"));
            r.toBill = AllocateCustomerBill(*f.db, f.prompter, f.clock, "Miller", "9", "1").billNumber;
        } else if (case_ == QLatin1String("settled")) {
            f.settleElsewhere(f.to);
        } else if (case_ == QLatin1String("zero")) {
            r.quantity = 0;
        } else {
            f.prompter.answers = {Prompter::Answer::No};
        }
        const QStringList before = f.snapshot();
        const LineResult result = HandleBillB(*f.db, f.state, f.prompter, f.clock, r);
        QCOMPARE(int(result.outcome), outcome);
        if (!message.isEmpty())
            QCOMPARE(f.prompter.lastMessage(), message);
        // Every case, refused, changed, closed or cancelled, leaves the snapshot unchanged.
        QCOMPARE(f.snapshot(), before);
    }

    // With authorization on and the source printed and locked, a OneItem approval still lets the
    // 12.00 unit move. The request text names Table 4, and afterwards neither bill has firstPrint
    // or authorizationLock set.
    void approvalAfterFirstPrint() {
        TransferFixture f;
        f.state.settings.billAuthorizationOn = true;
        f.db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = true, Sec1 = true WHERE BillABillA = ?"),
                   {f.from});
        f.prompter.answers = {Prompter::Answer::Yes};
        f.prompter.approvals = {Prompter::Approval::OneItem};
        QCOMPARE(f.transfer(1, M("12.00")).outcome, BillingOutcome::Done);
        QCOMPARE(f.prompter.approvalRequests,
                 QStringList{f.from + QStringLiteral("|Transfer 1 Fish to Table 4")});
        for (const QString& bill : {f.from, f.to}) {
            const auto header = LoadBill(*f.db, f.clock, bill).header;
            QVERIFY(!header->firstPrint && !header->authorizationLock);
        }
    }

    // Three Steak are booked and two are moved with the request's first flag true. DailyIncentive
    // then shows ItemNumber 1 on the source and 2 on the target, while Tom's IncentiveToday does
    // not change.
    void incentiveRecordsFollowTheUnits() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Steak"), M("20.00"), M("8.00"), 1, M("1.00"));
        const QString from = f.openBill(QStringLiteral("1"));
        const QString to = f.openBill(QStringLiteral("2"));
        f.book(from, QStringLiteral("Steak"), QStringLiteral("3"), M("20.00"));
        const Money incentive =
            f.money(QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE UserName = 'Tom'"));
        QCOMPARE(
            HandleBillB(*f.db, f.state, f.prompter, f.clock,
                        TransferRequest{from, to, QStringLiteral("Steak"), 0, M("20.00"), 2, true, false})
                .outcome,
            BillingOutcome::Done);
        QCOMPARE(f.value(QStringLiteral("SELECT ItemNumber FROM DailyIncentive WHERE BillNumber = ?"), {from})
                     .toInt(),
                 1);
        QCOMPARE(f.value(QStringLiteral("SELECT ItemNumber FROM DailyIncentive WHERE BillNumber = ?"), {to})
                     .toInt(),
                 2);
        QCOMPARE(f.money(QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE UserName = 'Tom'")),
                 incentive);
    }

    void transferAll() {
        TransferFixture f;
        f.book(f.from, QStringLiteral("Beer"), QStringLiteral("2"), M("5.00"), 10);
        // A Miscellaneous line booked through BookItem is the one line left behind.
        BookItem(*f.db, f.state, f.prompter, f.clock,
                 BookItemRequest{f.from, QStringLiteral("Miscellaneous"), QStringLiteral("1"), M("3.00"), 0,
                                 false, false, M("1.00"),
                                 QStringLiteral("P3/C1/Q1 - candles for the table")});
        f.prompter.answers = {Prompter::Answer::Yes};
        const LineResult r = TransferAllItems(*f.db, f.state, f.prompter, f.clock, f.from, f.to);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        // 5 units = 2 + 1 Fish plus 2 Beer. The moved amounts total 20.00 + 12.00 + 9.00 (2 × 5.00
        // less 10 %) = 41.00, while the logged 42.00 counts the Beer at 10.00 before discount and
        // (3) counts the lines.
        QCOMPARE(r.quantity, 5);
        const auto left = f.lines(f.from);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left[0].item, QStringLiteral("Miscellaneous"));
        const auto moved = f.lines(f.to);
        QCOMPARE(moved.size(), size_t(3));
        Money total;
        for (const BillLine& l : moved)
            total += l.amount;
        QCOMPARE(total, M("41.00"));
        QCOMPARE(
            f.value(
                 QStringLiteral("SELECT count(*) FROM Events WHERE %1 = ?").arg(SqlName("Event")),
                 {QStringLiteral("Billing - Transfer all (3) items from %1 to %2 (42.00)").arg(f.from, f.to)})
                .toInt(),
            1);
    }

    void failureLeavesNoRow() {
        TransferFixture f;
        f.state.settings.incentivesInUse = true;
        const int statements = FailAtEveryStatement(f, [&] {
            HandleBillB(*f.db, f.state, f.prompter, f.clock,
                        TransferRequest{f.from, f.to, QStringLiteral("Fish"), 0, M("10.00"), 1, true, false});
        });
        QVERIFY(statements > 3);
        // The target ends with its single line holding the one Fish moved by the run that
        // completed.
        QCOMPARE(f.lines(f.to).size(), size_t(1));
    }
};

// The GUI-less Qt test main runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestTransfer)
#include "test_transfer.moc"
