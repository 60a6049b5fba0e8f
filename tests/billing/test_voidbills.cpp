/*
 * Tests voiding and reactivating settled bills against a fixture database. VoidFixture builds on
 * BillingFixture: it opens a bill on table 5, books two lines and settles the bill for 35.00, so
 * every test starts from one settled invoice. Each test calls VoidInvoice or UnvoidInvoice with
 * the fixture's db, state and clock. It then checks the outcome, the stored void record, the
 * Events rows and the settled-invoice lists that numbers() reads through LoadSettledInvoices.
 * Refused or failing calls are checked against a snapshot, or through FailAtEveryStatement, to
 * show they leave the database unchanged.
 */
#include "BillingFixture.h"

#include "billing/VoidBills.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Fixture with one settled bill ready to be voided; each test builds its own, so no state is
// shared between tests.
struct VoidFixture : BillingFixture {
    // Number of the settled bill that the constructor creates.
    QString bill;

    // The quantities 2 and 3 add up to the 5 units that voidThenUnvoidLeavesNoTrace expects to
    // remain after voiding, and 2 × 10.00 + 3 × 5.00 gives the 35.00 net payment that listsFilter
    // matches by amount.
    VoidFixture() {
        bill = openBill(QStringLiteral("5"));
        book(bill, QStringLiteral("Fish"), QStringLiteral("2"), M("10.00"));
        book(bill, QStringLiteral("Beer"), QStringLiteral("3"), M("5.00"));
        settle(bill, M("35.00"));
    }

    // Settles by writing PayMode, the clock's current time as BillDate and NetPayment straight
    // into BillA, without going through the billing code, so the void tests depend only on these
    // columns.
    void settle(const QString& number, Money net) {
        db->exec(QStringLiteral(
                     "UPDATE BillA SET PayMode = 'Cash', BillDate = ?, NetPayment = ? WHERE BillABillA = ?"),
                 {clock.now(), QVariant::fromValue(net), number});
    }

    // Lists the numbers of settled bills, either voided or not, in the order LoadSettledInvoices
    // returns them; the default empty filter restricts nothing, as the first check in listsFilter
    // shows.
    QStringList numbers(bool voided, const SettledInvoiceFilter& filter = {}) {
        QStringList out;
        for (const SettledInvoice& i : LoadSettledInvoices(*db, voided, filter))
            out << i.number;
        return out;
    }
};

// "Guest walked out!!!" has 19 characters and the next string has 20, so the two sit on either
// side of the twenty-character minimum.
const QString Reason19 = QStringLiteral("Guest walked out!!!");
const QString Reason20 = QStringLiteral("Guest walked out!!!!");

} // namespace

class TestVoidBills : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Empty and blank-only reasons ask for a reason at all; 19 characters ask for more detail even
    // with trailing blanks added, so blanks do not count towards the length; 20 characters give an
    // empty message, which means the reason is accepted.
    void reasonNeedsTwentyCharacters_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("flashed");
        QTest::newRow("empty") << QString() << VoidText::EnterReason;
        QTest::newRow("blanks") << QStringLiteral("     ") << VoidText::EnterReason;
        QTest::newRow("19") << Reason19 << VoidText::MoreDetail;
        QTest::newRow("19 and blanks") << Reason19 + QStringLiteral("   ") << VoidText::MoreDetail;
        QTest::newRow("20") << Reason20 << QString();
    }
    // Checks CheckVoidReason on its own, then checks that VoidInvoice follows it: an accepted
    // reason sets Void on the bill, and a refused one leaves the whole snapshot as it was.
    void reasonNeedsTwentyCharacters() {
        QFETCH(QString, reason);
        QFETCH(QString, flashed);
        QCOMPARE(CheckVoidReason(reason), flashed);
        VoidFixture f;
        const QStringList before = f.snapshot();
        const VoidResult r = VoidInvoice(*f.db, f.state, f.clock, f.bill, reason);
        if (flashed.isEmpty()) {
            QCOMPARE(r.outcome, VoidOutcome::Done);
            QVERIFY(
                f.value(QStringLiteral("SELECT Void FROM BillA WHERE BillABillA = ?"), {f.bill}).toBool());
        } else {
            QCOMPARE(r.outcome, VoidOutcome::Refused);
            QCOMPARE(f.snapshot(), before);
        }
    }

    // A full void and reactivation: the bill moves from the live list to the voided list and back,
    // the VoidBill row goes away again, and exactly one event is logged for each step.
    void voidThenUnvoidLeavesNoTrace() {
        VoidFixture f;
        QCOMPARE(f.numbers(false), QStringList{f.bill});
        QCOMPARE(VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20).outcome, VoidOutcome::Done);
        QCOMPARE(f.numbers(false), QStringList{});
        QCOMPARE(f.numbers(true), QStringList{f.bill});
        // The void record keeps the fixture's user, stored upper-case as TOM, the reason as typed
        // and the clock time of the void.
        const auto record = LoadVoidRecord(*f.db, f.bill);
        QVERIFY(record);
        QCOMPARE(record->user, QStringLiteral("TOM"));
        QCOMPARE(record->reason, Reason20);
        QCOMPARE(record->date, f.clock.now());
        // Voiding does not touch what was sold.
        QCOMPARE(
            f.value(QStringLiteral("SELECT SUM(Quantity) FROM BillB WHERE BillBBillA = ?"), {f.bill}).toInt(),
            5);

        // Reactivation deletes the VoidBill row instead of marking it, clears the Void flag and
        // puts the bill back into the live list.
        QCOMPARE(UnvoidInvoice(*f.db, f.state, f.clock, f.bill).outcome, VoidOutcome::Done);
        QCOMPARE(f.count(QStringLiteral("VoidBill")), 0);
        QVERIFY(!f.value(QStringLiteral("SELECT Void FROM BillA WHERE BillABillA = ?"), {f.bill}).toBool());
        QCOMPARE(f.numbers(false), QStringList{f.bill});
        // Events are read in DateTime order so that the void comes before the reactivation; the
        // column name is passed through SqlName like the other column names in these tests.
        QStringList events;
        for (const Row& r :
             f.db->query(QStringLiteral("SELECT Event, BillNumber FROM Events WHERE Event LIKE "
                                        "'Void%' ORDER BY %1")
                             .arg(SqlName(QStringLiteral("DateTime")))))
            events << r.text(QStringLiteral("Event")) + QLatin1Char('|') +
                          r.text(QStringLiteral("BillNumber"));
        QCOMPARE(events, (QStringList{QStringLiteral("Void - Account voided|") + f.bill,
                                      QStringLiteral("Void - Reactivated Account|") + f.bill}));
    }

    // Runs the same check once for voiding and once for reactivating.
    void eachIsOneUnitOfWork_data() {
        QTest::addColumn<bool>("unvoid");
        QTest::newRow("void") << false;
        QTest::newRow("unvoid") << true;
    }
    // For the unvoid row the bill is voided first, with its result not checked, so that there is a
    // voided bill to reactivate.
    void eachIsOneUnitOfWork() {
        QFETCH(bool, unvoid);
        VoidFixture f;
        if (unvoid)
            VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20);
        // FailAtEveryStatement runs the lambda and returns a count; the test requires that count
        // to be above 2, which it takes as the operation running several statements.
        const int statements = FailAtEveryStatement(f, [&] {
            if (unvoid)
                UnvoidInvoice(*f.db, f.state, f.clock, f.bill);
            else
                VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20);
        });
        QVERIFY(statements > 2);
    }

    // Only settled bills can be voided, and only once: an open bill and a bill that is already
    // voided both give Changed, and the second attempt adds no second VoidBill row.
    void onlySettledBillsAndOnlyOnce() {
        VoidFixture f;
        const QString open = f.openBill(QStringLiteral("6"));
        f.book(open, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        QCOMPARE(VoidInvoice(*f.db, f.state, f.clock, open, Reason20).outcome, VoidOutcome::Changed);
        QCOMPARE(VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20).outcome, VoidOutcome::Done);
        // Voided meanwhile at another workstation: no second row.
        QCOMPARE(VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20).outcome, VoidOutcome::Changed);
        QCOMPARE(f.count(QStringLiteral("VoidBill")), 1);
        QCOMPARE(UnvoidInvoice(*f.db, f.state, f.clock, open).outcome, VoidOutcome::Changed);
    }

    // Cod is under inventory control and Hops is not; Fish uses Cod and Beer uses Hops, so only
    // the Fish line is reported, written as quantity then item ("2 Fish").
    void inventoryControlledLinesAreNamed() {
        VoidFixture f;
        f.db->exec(QStringLiteral("INSERT INTO Ingredients (%1, InvCtrl) VALUES ('Cod', ?), ('Hops', ?)")
                       .arg(SqlName(QStringLiteral("Item"))),
                   {true, false});
        f.db->exec(
            QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo) VALUES ('Fish', "
                           "'Cod', 1), ('Beer', 'Hops', 1)"));
        const VoidResult r = VoidInvoice(*f.db, f.state, f.clock, f.bill, Reason20);
        QCOMPARE(r.controlledLines, QStringList{QStringLiteral("2 Fish")});
        // With the second argument true the message uses the void wording, with \r as the line
        // separator; reactivation reports the same controlled lines again.
        QCOMPARE(
            ControlledLinesMessage(r.controlledLines, true),
            QStringLiteral("2 Fish\r\rThe void invoice contained above Menu Items that are under Inventory "
                           "Control.  \rYou should manually adjust inventory!"));
        QCOMPARE(UnvoidInvoice(*f.db, f.state, f.clock, f.bill).controlledLines,
                 QStringList{QStringLiteral("2 Fish")});
    }

    // A second bill settled for 1234.50 and dated three days back; the filter's three parts are a
    // date range, a bill number and an amount text.
    void listsFilter() {
        VoidFixture f;
        const QString second = f.openBill(QStringLiteral("7"));
        f.book(second, QStringLiteral("Wine"), QStringLiteral("1"), M("7.00"));
        f.settle(second, M("1234.50"));
        f.db->exec(QStringLiteral("UPDATE BillA SET BillDate = ? WHERE BillABillA = ?"),
                   {f.clock.now().addDays(-3), second});
        QCOMPARE(f.numbers(false), (QStringList{second, f.bill}));
        const QDate today = f.clock.now().date();
        // A range from today to today keeps only the fixture bill, and a range from three days ago
        // to yesterday keeps only the older one.
        QCOMPARE(f.numbers(false, {std::pair(today, today), {}, {}}), QStringList{f.bill});
        QCOMPARE(f.numbers(false, {std::pair(today.addDays(-3), today.addDays(-1)), {}, {}}),
                 QStringList{second});
        // The last three digits of a bill number are enough to find it.
        QCOMPARE(f.numbers(false, {{}, second.right(3), {}}), QStringList{second});
        // An amount typed with a thousands separator and one decimal ("1,234.5") still matches
        // 1234.50, and "35" matches 35.00.
        QCOMPARE(f.numbers(false, {{}, {}, QStringLiteral("1,234.5")}), QStringList{second});
        QCOMPARE(f.numbers(false, {{}, {}, QStringLiteral("35")}), QStringList{f.bill});
    }

    // Three answers to the password prompt: the user's check-in ID 2345, a cancelled prompt and a
    // wrong ID.
    void passwordIsTheCheckInId_data() {
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<int>("answer");
        QTest::newRow("right") << QVariant(QStringLiteral("2345")) << int(VoidPassword::Confirmed);
        QTest::newRow("cancelled") << QVariant() << int(VoidPassword::Declined);
        QTest::newRow("wrong") << QVariant(QStringLiteral("1234")) << int(VoidPassword::Wrong);
    }
    void passwordIsTheCheckInId() {
        QFETCH(QVariant, typed);
        QFETCH(int, answer);
        VoidFixture f;
        // An invalid QVariant in the data row stands for a cancelled prompt and is queued as
        // nullopt; any other value is queued as the typed text.
        f.prompter.texts.push_back(typed.isValid() ? std::optional(typed.toString()) : std::nullopt);
        QCOMPARE(int(AskVoidPassword(f.prompter, f.state)), answer);
        QCOMPARE(
            f.prompter.questions.back().text,
            QStringLiteral(
                "Are you certain to void this invoice?\n\nYour Password please\n...a one-time security"));
        // Only a wrong password shows a message, with its own caption; confirming or cancelling
        // shows none.
        if (answer == int(VoidPassword::Wrong)) {
            QCOMPARE(f.prompter.lastMessage(), VoidText::WrongPassword);
            QCOMPARE(f.prompter.messages.back().caption, VoidText::WrongPasswordCaption);
        } else {
            QVERIFY(f.prompter.messages.empty());
        }
    }
};

QTEST_GUILESS_MAIN(TestVoidBills)
#include "test_voidbills.moc"
