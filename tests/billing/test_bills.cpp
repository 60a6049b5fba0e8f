/*
 * Tests opening, labelling, moving, renaming and closing bills. A bill's table label is the two-
 * or three-digit table, plus a letter from a to z once a table has several open bills.
 * PlaceOnTable and GetTableNum compute that label from the labels already open, and CreateBill,
 * MoveBillToTable and CleanOpenBillList store the result. Most tests open bills through
 * BillingFixture and read the stored label back with labelOf, while refusal tests compare
 * snapshots to show that nothing was written.
 */
#include "BillingFixture.h"
#include "billing/BillingMessages.h"
#include "billing/TableLabels.h"
#include "billing/TouchTables.h"

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Reads the stored table label of one bill; the Table column name goes through SqlName.
QString labelOf(BillingFixture& f, const QString& bill) {
    return f
        .value(
            QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName(QStringLiteral("Table"))),
            {bill})
        .toString();
}

} // namespace

class TestBills : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data() {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("renamePlainTo");
        // renamePlainTo is empty when no open bill needs a new label; a free table gets the plain
        // label.
        QTest::newRow("free table") << QStringList{"05", "12a", "12b"} << "07"
                                    << "07"
                                    << "";
        // A second bill letters both: the plain 07 becomes 07a and the newcomer takes 07b.
        QTest::newRow("second bill") << QStringList{"07"} << "07"
                                     << "07b"
                                     << "07a";
        QTest::newRow("third bill") << QStringList{"07a", "07b"} << "07"
                                    << "07c"
                                    << "";
        // Gaps left by settled bills are filled from a upward: the lowest free letter is taken.
        QTest::newRow("gap after a settled a") << QStringList{"07b", "07c"} << "07"
                                               << "07a"
                                               << "";
        QTest::newRow("gap in the middle") << QStringList{"07a", "07c"} << "07"
                                           << "07b"
                                           << "";
        // Only labels of exactly this table count, so 17, 70 and 107a do not clash with 07.
        QTest::newRow("other tables do not count") << QStringList{"17", "70", "107a"} << "07"
                                                   << "07"
                                                   << "";
        QStringList full;
        for (char c = 'a'; c <= 'z'; ++c)
            full << QStringLiteral("07") + QLatin1Char(c);
        // With a to z all taken, the empty label means the table is full.
        QTest::newRow("26 bills") << full << "07"
                                  << ""
                                  << "";
        QStringList plainAndLettered = full;
        plainAndLettered.removeOne(QStringLiteral("07a"));
        plainAndLettered << QStringLiteral("07");
        // A plain 07 beside 07b to 07z also makes 26 bills, so the table is full.
        QTest::newRow("26 bills, one plain") << plainAndLettered << "07"
                                             << ""
                                             << "";
        plainAndLettered.removeOne(QStringLiteral("07z"));
        // With 07z free, the newcomer takes it and the plain bill is renamed to the free 07a.
        QTest::newRow("25 bills, one plain") << plainAndLettered << "07"
                                             << "07z"
                                             << "07a";
        // A label with text after the table, as shown while a receipt prints, still counts as the
        // plain bill of table 07.
        QTest::newRow("label during receipt print") << QStringList{"07 / 4"} << "07"
                                                    << "07b"
                                                    << "07a";
    }
    void placement() {
        QFETCH(QStringList, open);
        QFETCH(QString, table);
        QFETCH(QString, label);
        QFETCH(QString, renamePlainTo);
        const TablePlacement p = PlaceOnTable(open, table);
        QCOMPARE(p.label, label);
        QCOMPARE(p.renamePlainTo, renamePlainTo);
        // GetTableNum must give the same label as PlaceOnTable for every row.
        QCOMPARE(GetTableNum(open, table), label);
    }

    void tableInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("problem");
        // One digit is padded to two, up to three digits pass, and a trailing letter is dropped
        // from the table.
        QTest::newRow("one digit") << "5"
                                   << "05" << int(TableInput::Problem::None);
        QTest::newRow("two digits") << "12"
                                    << "12" << int(TableInput::Problem::None);
        QTest::newRow("three digits") << "123"
                                      << "123" << int(TableInput::Problem::None);
        QTest::newRow("with letter") << "12b"
                                     << "12" << int(TableInput::Problem::None);
        QTest::newRow("leading zero") << "05"
                                      << "05" << int(TableInput::Problem::None);
        QTest::newRow("empty") << "  "
                               << "" << int(TableInput::Problem::Empty);
        QTest::newRow("zero") << "0"
                              << "" << int(TableInput::Problem::Zero);
        // Length is judged before value, so 0000 is too long rather than zero, and four digits are
        // too long with or without a letter.
        QTest::newRow("zeros") << "0000"
                               << "" << int(TableInput::Problem::TooLong);
        QTest::newRow("four digits") << "1000"
                                     << "" << int(TableInput::Problem::TooLong);
        QTest::newRow("four with letter") << "1000a"
                                          << "" << int(TableInput::Problem::TooLong);
        QTest::newRow("letters") << "ab"
                                 << "" << int(TableInput::Problem::NotANumber);
    }
    void tableInput() {
        QFETCH(QString, typed);
        QFETCH(QString, table);
        QFETCH(int, problem);
        const TableInput in = ParseTableInput(typed);
        QCOMPARE(in.table, table);
        QCOMPARE(int(in.problem), problem);
    }

    // 07 -> 07a / 07b / 07c, and 07b alone becomes 07 again once 07a and 07c are settled.
    void lettersComeAndGo() {
        BillingFixture f;
        // A first bill at an empty table keeps the plain label; typing 7 or 07 selects the same
        // table.
        const QString first = f.openBill(QStringLiteral("7"));
        QCOMPARE(labelOf(f, first), QStringLiteral("07"));
        // The nickname smith is stored as Smith in CustomerName, and opening this bill re-letters
        // the first one.
        const QString second = f.openBill(QStringLiteral("7"), QStringLiteral("smith"));
        QCOMPARE(labelOf(f, first), QStringLiteral("07a"));
        QCOMPARE(labelOf(f, second), QStringLiteral("07b"));
        QCOMPARE(f.value(QStringLiteral("SELECT CustomerName FROM BillA WHERE BillABillA = ?"), {second})
                     .toString(),
                 QStringLiteral("Smith"));
        const QString third = f.openBill(QStringLiteral("07"));
        QCOMPARE(labelOf(f, third), QStringLiteral("07c"));

        f.settleElsewhere(first);
        f.settleElsewhere(third);
        // Once 07a and 07c are settled, the lone open bill 07b returns to the plain 07.
        CleanOpenBillList(*f.db);
        QCOMPARE(labelOf(f, second), QStringLiteral("07"));
        QCOMPARE(labelOf(f, first), QStringLiteral("07a")); // settled bills keep their label
    }

    void fullTableRefused() {
        BillingFixture f;
        // 26 bills at table 9 take every letter; the 27th is refused with the account-limit
        // message, and neither the bill rows nor the counter change.
        for (int i = 0; i < 26; ++i)
            f.openBill(QStringLiteral("9"));
        const qint64 bills = f.count(QStringLiteral("BillA"));
        const QString counter = f.value(QStringLiteral("SELECT BillA FROM Utility")).toString();
        const BillOpenResult r =
            CreateBill(*f.db, f.state, f.prompter, f.clock, NewBillRequest{"9", "1", ""});
        QCOMPARE(r.outcome, BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::AccountLimit().text);
        QCOMPARE(f.count(QStringLiteral("BillA")), bills);
        QCOMPARE(f.value(QStringLiteral("SELECT BillA FROM Utility")).toString(), counter);
    }

    void openingRefusals_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("pax");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("message");
        QTest::newRow("no table") << ""
                                  << "1"
                                  << "" << BillingMessage::NoTable().text;
        // Table 00 is refused as invalid input, and 1000 as beyond the maximum number of tables.
        QTest::newRow("table zero") << "00"
                                    << "1"
                                    << "" << BillingMessage::InvalidInput().text;
        QTest::newRow("table 1000") << "1000"
                                    << "1"
                                    << "" << BillingMessage::MaximumTables().text;
        // The alias clash is case-insensitive: JONES meets the bill opened as jones.
        QTest::newRow("duplicate alias") << "8"
                                         << "1"
                                         << "JONES" << BillingMessage::DuplicateAlias().text;
        QTest::newRow("alias with a tab") << "8"
                                          << "1"
                                          << "Ann\tB" << BillingMessage::AliasRefusal("Ann\tB");
        // For the NUL row, the expected message is built from the alias only up to the NUL, not
        // from the full text typed.
        QTest::newRow("alias with a NUL") << "8"
                                          << "1" << QStringLiteral("Ann") + QChar(0) + QStringLiteral("B")
                                          << BillingMessage::AliasRefusal(QStringLiteral("Ann") + QChar(0));
        QTest::newRow("pax not a number") << "8"
                                          << "x"
                                          << "" << BillingMessage::InvalidInput().text;
    }
    void openingRefusals() {
        QFETCH(QString, table);
        QFETCH(QString, pax);
        QFETCH(QString, alias);
        QFETCH(QString, message);
        BillingFixture f;
        f.openBill(QStringLiteral("3"), QStringLiteral("jones"));
        const QStringList before = f.snapshot();
        const BillOpenResult r =
            CreateBill(*f.db, f.state, f.prompter, f.clock, NewBillRequest{table, pax, alias});
        QCOMPARE(r.outcome, BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), message);
        // A refusal writes nothing, whatever the reason.
        QCOMPARE(f.snapshot(), before);
    }

    void newBillColumns() {
        BillingFixture f;
        const BillOpenResult r =
            CreateQuickBill(*f.db, f.state, f.prompter, f.clock, QStringLiteral("4"), QStringLiteral("0"));
        QCOMPARE(r.outcome, BillingOutcome::Done);
        const auto bill = LoadBill(*f.db, f.clock, r.billNumber).header;
        QVERIFY(bill);
        QCOMPARE(bill->table, QStringLiteral("04"));
        QCOMPARE(bill->waiter, QStringLiteral("Tom"));
        QCOMPARE(bill->payMode, QStringLiteral("Pend"));
        QCOMPARE(bill->pax, QStringLiteral("1"));
        QCOMPARE(bill->inDate, f.clock.now());
        QVERIFY(!bill->vip && !bill->firstPrint && !bill->isVoid);
        // A freshly opened bill has none of these flags set and is due for its first print.
        QVERIFY(PrintFirstRun(*f.db, r.billNumber));
    }

    void moveBill_data() {
        QTest::addColumn<QStringList>("others"); // tables of the other open bills, in opening order
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("label");        // of the moved bill
        QTest::addColumn<QStringList>("expected"); // all open labels afterwards, sorted
        QTest::newRow("to a free table") << QStringList{"4"} << "3"
                                         << "8"
                                         << "08" << QStringList{"04", "08"};
        // Moving onto an occupied plain table letters both: the bill already there becomes 04a and
        // the moved one 04b.
        QTest::newRow("to an occupied table") << QStringList{"4"} << "3"
                                              << "4"
                                              << "04b" << QStringList{"04a", "04b"};
        QTest::newRow("to lettered bills only") << QStringList{"4", "4", "4"} << "3"
                                                << "4"
                                                << "04b" << QStringList{"04a", "04b", "04c"};
        // The moving bill was opened as 05b beside 05a; once it leaves, the remaining bill goes
        // back to the plain 05.
        QTest::newRow("leaves a lone letter") << QStringList{"5"} << "5"
                                              << "9"
                                              << "09" << QStringList{"05", "09"};
        // Moving a bill to its own table keeps the plain label.
        QTest::newRow("same table") << QStringList{} << "6"
                                    << "06"
                                    << "06" << QStringList{"06"};
    }
    void moveBill() {
        QFETCH(QStringList, others);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, label);
        QFETCH(QStringList, expected);
        BillingFixture f;
        QStringList bills;
        for (const QString& t : others)
            bills << f.openBill(t);
        const QString moving = f.openBill(from);
        if (others.size() == 3) // leave 04a and 04c: lettered bills only
            f.settleElsewhere(bills[1]);
        // The returned label, the stored label and the full list of open labels must all agree.
        const BillOpenResult r = MoveBillToTable(*f.db, f.prompter, moving, to);
        QCOMPARE(r.outcome, BillingOutcome::Done);
        QCOMPARE(r.tableLabel, label);
        QCOMPARE(labelOf(f, moving), label);
        QStringList open = OpenTableLabels(*f.db);
        open.sort();
        QCOMPARE(open, expected);
    }

    void moveRefusedOnFullTable() {
        BillingFixture f;
        for (int i = 0; i < 26; ++i)
            f.openBill(QStringLiteral("2"));
        const QString moving = f.openBill(QStringLiteral("3"));
        const BillOpenResult r = MoveBillToTable(*f.db, f.prompter, moving, QStringLiteral("2"));
        QCOMPARE(r.outcome, BillingOutcome::Refused);
        QCOMPARE(f.prompter.lastMessage(), BillingMessage::AccountLimit().text);
        // Refused for a full table, the bill keeps its old label 03.
        QCOMPARE(labelOf(f, moving), QStringLiteral("03"));
    }

    void customerBillAllocation() {
        BillingFixture f;
        f.db->exec(QStringLiteral(
            "INSERT INTO StackedBill (Customer, MaxCredit, TotalCredit, AvailableCredit) VALUES "
            "('Miller', 1000000, 1000000, 1000000)"));
        // Allocating to the Miller account opens a VIP bill under the waiter VIP at table 06.
        const BillOpenResult first =
            AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"), "6", "3");
        QCOMPARE(first.outcome, BillingOutcome::Done);
        const auto bill = LoadBill(*f.db, f.clock, first.billNumber).header;
        QVERIFY(bill && bill->vip);
        QCOMPARE(bill->account, QStringLiteral("Miller"));
        QCOMPARE(bill->waiter, QStringLiteral("VIP"));
        QCOMPARE(bill->table, QStringLiteral("06"));

        // While the account sits at a table it is not offered again, and a second allocation is refused.
        QVERIFY(!LoadOpenBillList(*f.db).accountsForAllocation.contains(QStringLiteral("Miller")));
        const BillOpenResult twice =
            AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"), "7", "1");
        QCOMPARE(twice.outcome, BillingOutcome::Refused);

        // Parked at close-down, the same bill comes back to the next table.
        f.db->exec(QStringLiteral("UPDATE BillA SET %1 = 'SB'").arg(SqlName(QStringLiteral("Table"))));
        QVERIFY(LoadOpenBillList(*f.db).accountsForAllocation.contains(QStringLiteral("Miller")));
        const BillOpenResult again =
            AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("Miller"), "8", "4");
        QCOMPARE(again.outcome, BillingOutcome::Done);
        QCOMPARE(again.billNumber, first.billNumber);
        QCOMPARE(labelOf(f, first.billNumber), QStringLiteral("08"));
        QCOMPARE(f.count(QStringLiteral("BillA")), qint64(1));
    }

    void openBillList() {
        BillingFixture f;
        const QString a = f.openBill(QStringLiteral("12"), QStringLiteral("ann"));
        const QString b = f.openBill(QStringLiteral("3"));
        const QString c = f.openBill(QStringLiteral("12"));
        f.settleElsewhere(b);
        const OpenBillList list = LoadOpenBillList(*f.db);
        // The settled bill b drops out, leaving the two open bills at table 12.
        QCOMPARE(list.bills.size(), size_t(2));
        QCOMPARE(list.bills[0].table, QStringLiteral("12a"));
        QCOMPARE(list.bills[0].number, a);
        // The list shows the nickname in upper case, and CheckAlias finds Ann regardless of case.
        QCOMPARE(list.bills[0].alias, QStringLiteral("ANN"));
        QCOMPARE(list.bills[1].number, c);
        QVERIFY(CheckAlias(*f.db, QStringLiteral("Ann")));
        QVERIFY(!CheckAlias(*f.db, QStringLiteral("Bob")));
    }

    void closeEmptyBill() {
        BillingFixture f;
        f.state.settings.salesTaxRate = M("7");
        f.state.settings.taxOnBillOn = true;
        f.state.settings.billAuthorizationOn = true;
        const QString bill = f.openBill(QStringLiteral("5"));
        const QString other = f.openBill(QStringLiteral("5"));
        // The scripted answers are used in order: No cancels the first close, and Yes confirms the
        // second.
        f.prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
        QCOMPARE(CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, bill), BillingOutcome::Cancelled);
        QCOMPARE(CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, bill), BillingOutcome::Done);
        QCOMPARE(f.prompter.questions.back().caption, BillingMessage::CloseEmptyAccountQuestion().caption);
        const auto closed = LoadBill(*f.db, f.clock, bill).header;
        // Closing an empty bill voids it, marks it printed and locked, pays it as Cash, names the
        // waiter in the remark and records the 7 per cent tax rate. It also writes one VoidBill
        // row and one event.
        QVERIFY(closed && closed->isVoid && closed->firstPrint && closed->authorizationLock);
        QCOMPARE(closed->payMode, QStringLiteral("Cash"));
        QCOMPARE(closed->remark, QStringLiteral("((Empty Account closed by Tom))"));
        QCOMPARE(f.money(QStringLiteral("SELECT SalesTaxPerc FROM BillA WHERE BillABillA = ?"), {bill}),
                 M("7"));
        QCOMPARE(
            f.value(QStringLiteral("SELECT VoidReason FROM VoidBill WHERE VoidBillA = ?"), {bill}).toString(),
            QStringLiteral("Billing - Empty Account Closed"));
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE Event = ?"),
                         {QStringLiteral("Billing - Empty account closed")})
                     .toInt(),
                 1);
        QCOMPARE(labelOf(f, other), QStringLiteral("05")); // the lone letter is dropped
        // Closed is closed: a second attempt tells the user and writes nothing.
        QCOMPARE(CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, bill), BillingOutcome::BillClosed);
    }

    void billWithLinesIsNotClosedEmpty() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("5"));
        // A line of an earlier day (a customer bill kept open) is still a line.
        f.clock.set(f.clock.now().addDays(-2));
        f.book(bill, QStringLiteral("Beer"), QStringLiteral("1"), M("5.00"));
        f.clock.set(f.clock.now().addDays(2));
        QVERIFY(!LoadBill(*f.db, f.clock, bill).mayCloseEmpty);
        QVERIFY(LoadBill(*f.db, f.clock, bill).hasEarlierLines);
        QVERIFY(!IsTodaysLine(f.lines(bill).at(0), f.clock));
        const QStringList before = f.snapshot();
        // The refusal leaves every billing table as it was.
        QCOMPARE(CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, bill), BillingOutcome::Refused);
        QCOMPARE(f.snapshot(), before);
    }

    void registerPaidBills() {
        BillingFixture f;
        f.state.settings.billAuthorizationOn = true;
        const QString today = f.openBill(QStringLiteral("1"));
        const QString notPrinted = f.openBill(QStringLiteral("2"));
        // The bill opened a day earlier is also marked printed, so only its date keeps it from
        // being locked.
        f.clock.set(f.clock.now().addDays(-1));
        const QString yesterday = f.openBill(QStringLiteral("3"));
        f.clock.set(f.clock.now().addDays(1));
        f.db->exec(QStringLiteral("UPDATE BillA SET FirstPrint = true WHERE BillABillA IN (?, ?)"),
                   {today, yesterday});
        RegisterPaidBills(*f.db, f.state, f.clock);
        // Only today's printed bill gets the authorization lock.
        QVERIFY(LoadBill(*f.db, f.clock, today).header->authorizationLock);
        QVERIFY(!LoadBill(*f.db, f.clock, notPrinted).header->authorizationLock);
        QVERIFY(!LoadBill(*f.db, f.clock, yesterday).header->authorizationLock);
    }

    // A nickname is stored as typed or refused as a whole, never cut, whichever screen opens or renames the
    // bill.
    void aliasIsStoredAsTypedOrRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused with a message naming the field
        QTest::addColumn<QString>("why");
        const QString tooLong = QStringLiteral("at most 12 characters");
        const QString control = QStringLiteral("letters, digits, blanks and signs only");
        // Trimmed and with its first letter capitalised, a nickname of twelve characters is
        // accepted.
        QTest::newRow("ASCII at the limit") << "twelve chars"
                                            << "Twelve chars" << QString();
        QTest::newRow("blanks around do not count") << "  twelve chars  "
                                                    << "Twelve chars" << QString();
        QTest::newRow("ASCII one over") << "twelve charsx" << QString() << tooLong;
        // The limit counts UTF-16 units: ten letters plus an emoji of two units is exactly 12.
        QTest::newRow("emoji at the limit")
            << QStringLiteral("ten chars!\U0001F35C") << QStringLiteral("Ten chars!\U0001F35C") << QString();
        // Eleven letters plus the emoji make 13 units, and eleven letters plus e and a combining
        // accent make 13 as well, so both are refused although each shows 12 signs.
        QTest::newRow("emoji one over") << QStringLiteral("elevenchars\U0001F35C") << QString() << tooLong;
        QTest::newRow("accent one over") << QStringLiteral("elevencharae\u0301") << QString() << tooLong;
        // Control characters are refused outright, even when the length would fit.
        QTest::newRow("NUL") << QStringLiteral("Ann") + QChar(0) + QStringLiteral("B") << QString()
                             << control;
        QTest::newRow("line break") << "Bo\nb" << QString() << control;
        QTest::newRow("escape at the limit")
            << QStringLiteral("eleven char") + QChar(0x1b) << QString() << control;
    }
    void aliasIsStoredAsTypedOrRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, why);
        BillingFixture f;
        const QString other = f.openBill(QStringLiteral("6"));
        // An empty expected value means refusal: the message must start with the nickname rule,
        // name the reason and say that nothing was saved.
        const auto check = [&](BillingOutcome outcome, const QString& bill, const QString& expected) {
            if (stored.isEmpty()) {
                QCOMPARE(outcome, BillingOutcome::Refused);
                QVERIFY2(f.prompter.lastMessage().startsWith(QStringLiteral("The nickname may hold")),
                         qPrintable(f.prompter.lastMessage()));
                QVERIFY2(f.prompter.lastMessage().contains(why), qPrintable(f.prompter.lastMessage()));
                QVERIFY(f.prompter.lastMessage().contains(QStringLiteral("Nothing was saved")));
            } else {
                QCOMPARE(outcome, BillingOutcome::Done);
                QCOMPARE(LoadBill(*f.db, f.clock, bill).header->alias, expected);
            }
        };
        QStringList before = f.snapshot();
        // On the keyboard path, CreateBill gets the nickname; an accepted bill is closed again
        // with CloseEmptyBill before the next path runs.
        const BillOpenResult keyboard =
            CreateBill(*f.db, f.state, f.prompter, f.clock, NewBillRequest{"5", "1", typed});
        check(keyboard.outcome, keyboard.billNumber, stored);
        if (stored.isEmpty())
            QCOMPARE(f.snapshot(), before);
        else
            QCOMPARE(CloseEmptyBill(*f.db, f.state, f.prompter, f.clock, keyboard.billNumber, true),
                     BillingOutcome::Done);

        before = f.snapshot();
        // On the rename path, ChangeAlias runs on an existing bill; an accepted nickname is
        // cleared again with an empty ChangeAlias before the touch path runs.
        check(ChangeAlias(*f.db, f.prompter, other, typed), other, stored);
        if (stored.isEmpty())
            QCOMPARE(f.snapshot(), before);
        else
            QCOMPARE(ChangeAlias(*f.db, f.prompter, other, QString()), BillingOutcome::Done);

        before = f.snapshot();
        // On the touch path, OpenTouchBill must refuse the same inputs and write nothing when it
        // does.
        const BillOpenResult touch =
            OpenTouchBill(*f.db, f.state, f.prompter, f.clock, TouchBillRequest{"7", "1", typed, QString()});
        // The touch screen keeps the nickname's letters as typed.
        check(touch.outcome, touch.billNumber, typed.trimmed());
        if (stored.isEmpty())
            QCOMPARE(f.snapshot(), before);
    }

    void aliasAndPax() {
        BillingFixture f;
        const QString a = f.openBill(QStringLiteral("1"), QStringLiteral("Ann"));
        const QString b = f.openBill(QStringLiteral("2"));
        // ann clashes with Ann on bill a regardless of case, while bob is free and is stored as
        // Bob.
        QCOMPARE(ChangeAlias(*f.db, f.prompter, b, QStringLiteral("ann")), BillingOutcome::Refused);
        QCOMPARE(ChangeAlias(*f.db, f.prompter, b, QStringLiteral("bob")), BillingOutcome::Done);
        QCOMPARE(LoadBill(*f.db, f.clock, b).header->alias, QStringLiteral("Bob"));
        // Pax 0 is accepted but leaves the two guests stored at opening unchanged, while 6 is
        // stored.
        QCOMPARE(ChangePax(*f.db, f.prompter, a, QStringLiteral("0")), BillingOutcome::Done);
        QCOMPARE(LoadBill(*f.db, f.clock, a).header->pax, QStringLiteral("2"));
        QCOMPARE(ChangePax(*f.db, f.prompter, a, QStringLiteral("6")), BillingOutcome::Done);
        QCOMPARE(LoadBill(*f.db, f.clock, a).header->pax, QStringLiteral("6"));
    }

    void failedOpeningLeavesNothing() {
        BillingFixture f;
        // With a bill already open at table 7, the new opening also re-letters that bill, so the
        // failing runs cover that update too.
        f.openBill(QStringLiteral("7"));
        // The full run must execute at least one statement, and every forced failure must leave
        // the tables unchanged.
        QVERIFY(FailAtEveryStatement(f, [&] {
                    CreateBill(*f.db, f.state, f.prompter, f.clock, NewBillRequest{"7", "2", "Zed"});
                }) > 0);
        // Only the completed final run adds a bill, so two bills remain.
        QCOMPARE(f.count(QStringLiteral("BillA")), qint64(2));
    }
};

QTEST_GUILESS_MAIN(TestBills)
#include "test_bills.moc"
