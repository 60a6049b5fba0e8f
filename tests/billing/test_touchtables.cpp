/*
 * Tests the labels the touch screen gives bills at tables: a typed table number becomes two
 * digits, and a second bill at a table puts letters on both bills. Paying, changing the guest
 * count, moving a bill or calling CheckTableNumbers leaves labels that are re-lettered from a
 * without gaps. TouchTableNumber and TouchPlaceOnTable are checked against data rows, and the
 * database steps against a BillingFixture. One test starts this executable twice as separate
 * workstations that open and settle bills at table 12 at the same time, and main decides by its
 * arguments whether to run as such a worker or to run the tests.
 */
#include "BillingFixture.h"
#include "billing/TouchTables.h"
#include "data/ConnectionString.h"
#include "data/Settings.h"
#include "data/UnitOfWork.h"

#include <QCoreApplication>
#include <QProcess>
#include <iostream>

using namespace vantorel;
using vantorel::test::BillingFixture;

namespace {

// The label of every open bill at a table, sorted.
QStringList labels(Database& db) {
    // OpenTableLabels' order is not relied on; sorting lets tests compare with a fixed list.
    QStringList l = OpenTableLabels(db);
    l.sort();
    return l;
}

QString labelOf(Database& db, const QString& bill) {
    return db
        .scalar(
            QStringLiteral("SELECT %1 FROM BillA WHERE BillABillA = ?").arg(SqlName(QStringLiteral("Table"))),
            {bill})
        .toString();
}

// Marking a bill Cash and first-printed is enough for the label functions to stop counting it as
// open, as aBillMovingAwayLeavesThePlainLabel shows. Nothing is re-lettered here.
void pay(Database& db, const QString& bill) {
    db.exec(QStringLiteral("UPDATE BillA SET PayMode = 'Cash', FirstPrint = true WHERE BillABillA = ?"),
            {bill});
}

// One workstation of the two-process test: opens a bill at table 12, checks that no two open bills share a
// label, and settles it again, `rounds` times. Prints the duplicates it saw.
int openTableWorker(const QString& folder, int rounds) {
    // Builds its own state and connection on the shared folder, as a separate till would, working
    // as the user Tom.
    ProgramState state;
    state.dataFolder = folder;
    state.currentUserName = QStringLiteral("Tom");
    auto db = Database::open(BuildConnectionString(state));
    LoadSettingsCopies(*db, state.settings);
    test::ScriptedPrompter prompter;
    int duplicates = 0;
    // Each round opens a bill at table 12 and checks the labels, then pays and tidies the bill in
    // one unit of work, so the payment and the re-lettering are committed together. Returns 2 at
    // once if an open fails, 1 if any round saw a duplicate, and 0 otherwise.
    for (int i = 0; i < rounds; ++i) {
        const BillOpenResult r =
            OpenTouchBill(*db, state, prompter, SystemClock::instance(),
                          TouchBillRequest{QStringLiteral("12"), QStringLiteral("2"), {}, {}});
        if (r.outcome != BillingOutcome::Done) {
            std::cerr << "not opened: " << prompter.lastMessage().toStdString() << std::endl;
            return 2;
        }
        const QStringList open = OpenTableLabels(*db);
        // A label shared by two open bills makes the set smaller than the list, e.g. 12a twice
        // gives a set of one against a list of two.
        if (QSet<QString>(open.begin(), open.end()).size() != open.size()) {
            ++duplicates;
            std::cerr << open.join(QLatin1Char(',')).toStdString() << std::endl;
        }
        UnitOfWork work(*db);
        pay(*db, r.billNumber);
        CheckTableNumbers(*db);
        work.commit();
    }
    return duplicates == 0 ? 0 : 1;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<QString>)

class TestTouchTables : public QObject {
    Q_OBJECT

    QString open(BillingFixture& f, const QString& table, const QString& alias = QString(),
                 const QString& account = QString()) {
        // Any outcome other than Done gives an empty string, so tests check refusals with isEmpty;
        // "2" is passed as the request's second field in every call.
        const BillOpenResult r = OpenTouchBill(*f.db, f.state, f.prompter, f.clock,
                                               TouchBillRequest{table, QStringLiteral("2"), alias, account});
        return r.outcome == BillingOutcome::Done ? r.billNumber : QString();
    }

private Q_SLOTS:
    void tableNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Single digits get a leading zero. 0, an empty entry, 100 and letters all give an empty
        // result, which the later tests treat as a refusal.
        QTest::newRow("7") << "7"
                           << "07";
        QTest::newRow("12") << "12"
                            << "12";
        QTest::newRow("07") << "07"
                            << "07";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("100") << "100"
                             << "";
        QTest::newRow("letters") << "ab"
                                 << "";
    }
    void tableNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TouchTableNumber(typed), stored);
    }

    void placement_data() {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("renamePlainTo");
        // Fills full with the 24 labels 07a to 07x, one for each letter from a to x.
        QStringList full;
        for (char c = 'a'; c <= 'x'; ++c)
            full << QStringLiteral("07") + QLatin1Char(c);
        QTest::newRow("free table") << QStringList{"12", "07a"} << "05"
                                    << "";
        // A second bill at 07 takes 07b and renames the plain 07 to 07a. A gap is filled with the
        // lowest free letter, and 17 and 70 do not share the 07 prefix.
        QTest::newRow("second bill") << QStringList{"07"} << "07b"
                                     << "07a";
        QTest::newRow("third bill") << QStringList{"07a", "07b"} << "07c"
                                    << "";
        QTest::newRow("a gap") << QStringList{"07a", "07c"} << "07b"
                               << "";
        QTest::newRow("other tables do not count") << QStringList{"17", "70"} << "07"
                                                   << "";
        // With all 24 letters taken there is no label; without 07a, that letter is free again.
        QTest::newRow("24 bills: no letter left") << full << ""
                                                  << "";
        QTest::newRow("23 bills") << full.mid(1) << "07a"
                                  << "";
    }
    void placement() {
        QFETCH(QStringList, open);
        QFETCH(QString, label);
        QFETCH(QString, renamePlainTo);
        // The table is the expected label's first two characters, or 07 when the expected label is
        // empty.
        const QString table = label.isEmpty() ? QStringLiteral("07") : label.left(2);
        const TablePlacement p = TouchPlaceOnTable(open, table);
        QCOMPARE(p.label, label);
        QCOMPARE(p.renamePlainTo, renamePlainTo);
    }

    void lettersFollowTheBillsOfATable() {
        BillingFixture f;
        // Typed "7" and "07" reach the same table. Each new bill takes the next letter, and the
        // first bill is renamed from 07 to 07a when the second arrives.
        const QString a = open(f, QStringLiteral("7"));
        QCOMPARE(labelOf(*f.db, a), QStringLiteral("07"));
        const QString b = open(f, QStringLiteral("7"));
        QCOMPARE(labelOf(*f.db, a), QStringLiteral("07a"));
        QCOMPARE(labelOf(*f.db, b), QStringLiteral("07b"));
        const QString c = open(f, QStringLiteral("07"));
        QCOMPARE(labelOf(*f.db, c), QStringLiteral("07c"));
        QCOMPARE(
            f.db->scalar(QStringLiteral("SELECT Waiter FROM BillA WHERE BillABillA = ?"), {c}).toString(),
            QStringLiteral("Tom"));

        // 07b paid, then the pax of 07c changed: 07a stays, 07c becomes 07b.
        pay(*f.db, b);
        // Changing the guest count stores it in Sec5 and re-letters the table. With 07b paid, 07c
        // moves down to 07b while 07a keeps its letter.
        QCOMPARE(ChangeTouchPax(*f.db, f.prompter, c, QStringLiteral("4")), BillingOutcome::Done);
        QCOMPARE(labelOf(*f.db, a), QStringLiteral("07a"));
        QCOMPARE(labelOf(*f.db, c), QStringLiteral("07b"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT Sec5 FROM BillA WHERE BillABillA = ?"), {c}).toString(),
                 QStringLiteral("4"));
    }

    void aBillMovingAwayLeavesThePlainLabel() {
        BillingFixture f;
        const QString a = open(f, QStringLiteral("7"));
        const QString b = open(f, QStringLiteral("7"));
        const QString c = open(f, QStringLiteral("7"));
        pay(*f.db, b);
        // Moving c away leaves only a at table 07, so a drops its letter. The moved bill takes the
        // plain label 12, since nothing is open there.
        const BillOpenResult moved = MoveTouchBill(*f.db, f.prompter, c, QStringLiteral("12"));
        QCOMPARE(moved.outcome, BillingOutcome::Done);
        QCOMPARE(moved.tableLabel, QStringLiteral("12"));
        QCOMPARE(labelOf(*f.db, a), QStringLiteral("07"));
        QCOMPARE(labels(*f.db), (QStringList{"07", "12"}));
    }

    void movingOntoAnOccupiedTableLettersBoth() {
        BillingFixture f;
        const QString a = open(f, QStringLiteral("3"));
        const QString b = open(f, QStringLiteral("5"));
        // The bill already at table 3 becomes 03a and the moved one 03b, just as when a second
        // bill is opened there.
        const BillOpenResult moved = MoveTouchBill(*f.db, f.prompter, b, QStringLiteral("3"));
        QCOMPARE(moved.tableLabel, QStringLiteral("03b"));
        QCOMPARE(labelOf(*f.db, a), QStringLiteral("03a"));
    }

    // Every table is tidied, the last one in label order included.
    void checkTableNumbers_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("lone letter on the last table")
            << QStringList{"03a", "03b", "09b"} << QStringList{"03a", "03b", "09"};
        QTest::newRow("lone letter on the first table")
            << QStringList{"03b", "09a", "09b"} << QStringList{"03", "09a", "09b"};
        // A lone lettered bill loses its letter, gaps close starting from a, and a plain label
        // beside lettered ones becomes a.
        QTest::newRow("gaps closed") << QStringList{"05b", "05d", "05f"} << QStringList{"05a", "05b", "05c"};
        QTest::newRow("plain and lettered") << QStringList{"05", "05c"} << QStringList{"05a", "05b"};
        QTest::newRow("nothing to do") << QStringList{"01", "02a", "02b"} << QStringList{"01", "02a", "02b"};
    }
    void checkTableNumbers() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        BillingFixture f;
        int n = 0;
        for (const QString& label : before) {
            // Rows are inserted directly as pending, with bill numbers such as 26000001, so only
            // CheckTableNumbers changes their labels.
            f.db->exec(
                QStringLiteral("INSERT INTO BillA (BillABillA, %1, PayMode, VIP, %2) VALUES (?, ?, 'Pend', "
                               "false, false)")
                    .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Void"))),
                {QStringLiteral("26%1").arg(++n, 6, 10, QLatin1Char('0')), label});
        }
        CheckTableNumbers(*f.db);
        QCOMPARE(labels(*f.db), after);
    }

    void aFullTableIsRefusedBeforeAnyRowIsWritten() {
        BillingFixture f;
        // 24 opens at table 5 use the letters a to x. The 25th is refused with NoFreeLetter before
        // anything is written, as the identical snapshots show.
        for (int i = 0; i < 24; ++i)
            QVERIFY(!open(f, QStringLiteral("5")).isEmpty());
        QCOMPARE(labels(*f.db).last(), QStringLiteral("05x"));
        const QStringList before = f.snapshot();
        QVERIFY(open(f, QStringLiteral("5")).isEmpty());
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.prompter.lastMessage(), TouchTableMessage::NoFreeLetter(QStringLiteral("05")));
    }

    void aTakenNicknameIsRefused() {
        BillingFixture f;
        QVERIFY(!open(f, QStringLiteral("5"), QStringLiteral("Bob")).isEmpty());
        // UniqueAlias ignores case: Bob makes BOB taken, and opening with bob is refused with
        // NameTaken and no write.
        QVERIFY(!UniqueAlias(*f.db, QStringLiteral("BOB")));
        QVERIFY(UniqueAlias(*f.db, QStringLiteral("Anna")));
        const QStringList before = f.snapshot();
        QVERIFY(open(f, QStringLiteral("5"), QStringLiteral("bob")).isEmpty());
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.prompter.lastMessage(), TouchTableMessage::NameTaken);
    }

    void customerAccounts() {
        BillingFixture f;
        f.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer) VALUES ('Zorro'), ('Adams')"));
        // CustomerAccountNames returns the names sorted, whatever the insert order.
        QCOMPARE(CustomerAccountNames(*f.db), (QStringList{"Adams", "Zorro"}));
        // A parked bill comes to the table with the new guest count.
        f.db->exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, %1, PayMode, VIP, StackerBill, Sec5, %2) VALUES "
                           "('26000050', 'SB', 'Pend', true, 'Zorro', '1', false)")
                .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Void"))));
        // A bill parked under the label SB is not counted as seated. Opening the account at table
        // 4 seats that same bill as 04, and seating it again returns it rather than opening
        // another.
        QCOMPARE(SeatedBillOfAccount(*f.db, QStringLiteral("Zorro")), QString());
        QCOMPARE(open(f, QStringLiteral("4"), {}, QStringLiteral("Zorro")), QStringLiteral("26000050"));
        QCOMPARE(labelOf(*f.db, QStringLiteral("26000050")), QStringLiteral("04"));
        QCOMPARE(SeatedBillOfAccount(*f.db, QStringLiteral("Zorro")), QStringLiteral("26000050"));
        // Seating it again gives the same bill.
        QCOMPARE(open(f, QStringLiteral("8"), {}, QStringLiteral("Zorro")), QStringLiteral("26000050"));
        // Without a parked bill a new customer-account bill is opened.
        const QString adams = open(f, QStringLiteral("4"), {}, QStringLiteral("Adams"));
        QVERIFY(!adams.isEmpty());
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM BillA WHERE BillABillA = ?"), {adams});
        QVERIFY(row->boolean(QStringLiteral("VIP")));
        QCOMPARE(row->text(QStringLiteral("StackerBill")), QStringLiteral("Adams"));
        QCOMPARE(row->text(QStringLiteral("Table")), QStringLiteral("04b"));
    }

    void groupCheckCountsActiveItemsOnly() {
        BillingFixture f;
        // Deleted items are skipped; only an active item with an empty SCName is counted.
        QCOMPARE(ItemsWithoutGroup(*f.db), 0);
        f.db->exec(QStringLiteral("INSERT INTO Items (Desc1, SCName, Deleted) VALUES ('Old', '', true)"));
        QCOMPARE(ItemsWithoutGroup(*f.db), 0);
        f.db->exec(QStringLiteral("INSERT INTO Items (Desc1, SCName, Deleted) VALUES ('New', '', false)"));
        QCOMPARE(ItemsWithoutGroup(*f.db), 1);
    }

    void twoWorkstationsOpenTable12AtOnce() {
        // Two child processes run this executable as workers on one data folder, each for 100
        // rounds.
        test::TempDataFolder folder(true);
        std::vector<std::unique_ptr<QProcess>> tills;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--open-table-worker"), folder.path(), QStringLiteral("100")});
            tills.push_back(std::move(p));
        }
        for (auto& p : tills) {
            // Waits up to 600000 ms for each worker. A nonzero exit fails the test with the
            // worker's stderr, which lists any duplicate labels it saw.
            QVERIFY(p->waitForFinished(600000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        auto db = folder.open();
        // 2 × 100 bills were opened at table 12 and all were paid, so no open label is left.
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM BillA WHERE %1 LIKE '12%'")
                                .arg(SqlName(QStringLiteral("Table"))))
                     .toInt(),
                 200);
        QCOMPARE(labels(*db), QStringList());
    }
};

int main(int argc, char* argv[]) {
    // Worker mode needs exactly the flag, the folder and the round count. Any other command line
    // runs the tests with the given arguments.
    if (argc == 4 && qstrcmp(argv[1], "--open-table-worker") == 0) {
        QCoreApplication app(argc, argv);
        return openTableWorker(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    TestTouchTables test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_touchtables.moc"
