/*
 * Checks the item sales figures and the item sales report rows against bills on one day. Each test
 * builds a Lines fixture: a fresh data folder with three items, Steak and Ribs in menu group Grill
 * under main group Food, and Lager in Beer under Drinks. The test then adds bill headers (BillA)
 * and bill lines (BillB), all dated 10 March 2026, and reads them back through ItemSalesFigures,
 * ItemSalesReportRows, ItemChoices and SettledLinesExist. The fixture's period covers just that
 * day, so every inserted line falls inside it.
 */
#include "SalesFixture.h"
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "reports/ItemSales.h"
#include "reports/ReportStore.h"
#include "support/AccessRows.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::Amount;

namespace {

// Members are initialised in declaration order, so folder must stay above db, which is opened from
// it. The fixed clock stands at 20 March, after the reported day.
struct Lines {
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(12, 0))};
    // One business day, 10 March. The bill times below (19:00, 20:00 and 21:00) all fall on that
    // day.
    ReportPeriod period = ReportPeriod::ofDays(QDate(2026, 3, 10), QDate(2026, 3, 10));

    // groupsAddUpTheirItems depends on these three items and their groups: two items share Grill,
    // and one sits alone in Beer.
    Lines() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        item("Steak", "Grill", "Food");
        item("Ribs", "Grill", "Food");
        item("Lager", "Beer", "Drinks");
    }
    // The name goes into both Item and Desc1, so either column finds the item.
    void item(const char* name, const char* group, const char* main) {
        test::InsertRow(*db, QStringLiteral("Items"),
                        {{QStringLiteral("Item"), QString::fromLatin1(name)},
                         {QStringLiteral("Desc1"), QString::fromLatin1(name)},
                         {QStringLiteral("SCName"), QString::fromLatin1(group)},
                         {QStringLiteral("MainGroup"), QString::fromLatin1(main)}});
    }
    // By default a bill is settled by the given pay mode, is not void, is not VIP and has no
    // customer. The StackerBill column takes the customer's name, which matches the Customer
    // column of StackedBill.
    void bill(const char* number, const char* payMode, bool isVoid = false, bool vip = false,
              const char* customer = "") {
        test::InsertRow(*db, QStringLiteral("BillA"),
                        {{QStringLiteral("BillABillA"), QString::fromLatin1(number)},
                         {QStringLiteral("InDate"), QStringLiteral("2026-03-10 19:00")},
                         {QStringLiteral("BillDate"), QStringLiteral("2026-03-10 21:00")},
                         {QStringLiteral("PayMode"), QString::fromLatin1(payMode)},
                         {QStringLiteral("Void"), isVoid},
                         {QStringLiteral("VIP"), vip},
                         {QStringLiteral("StackerBill"), QString::fromLatin1(customer)}});
    }
    // quantity x price at a discount percent, with the unit cost at sale time.
    void line(const char* bill, const char* item, double quantity, const char* price, double discount,
              const char* cost) {
        // Gross is quantity times the parsed price, for example 2 x 5.00 = 10.00. The price must
        // be parseable because the parse result is dereferenced.
        const Money sum = Money::fromDouble(quantity * Money::parse(QString::fromLatin1(price))->toDouble());
        // Payment is gross less the discount percent of gross, rounded to cents. At 10 % that is
        // 10.00 - 1.00 = 9.00; at 100 % nothing is paid.
        const Money paid = sum - sum.percentOf(Money::fromDouble(discount)).roundTo(2);
        test::InsertRow(*db, QStringLiteral("BillB"),
                        {{QStringLiteral("BillBBillA"), QString::fromLatin1(bill)},
                         {QStringLiteral("Item"), QString::fromLatin1(item)},
                         {QStringLiteral("Quantity"), quantity},
                         {QStringLiteral("SalesPrice"), QString::fromLatin1(price)},
                         {QStringLiteral("SumItem"), sum.toPlainString(4)},
                         {QStringLiteral("ItemDiscPerc"), discount},
                         {QStringLiteral("ItemsPayment"), paid.toPlainString(4)},
                         {QStringLiteral("ItemCost"), QString::fromLatin1(cost)},
                         {QStringLiteral("OrderDate"), QStringLiteral("2026-03-10 20:00")}});
    }
    // Wraps ItemSalesFigures with the fixture's period. Entries narrows the selection to named
    // items or groups, and detail asks for one row per item.
    std::vector<ItemSalesRow> figures(ItemLevel level, QStringList entries = {}, bool detail = false) {
        return ItemSalesFigures(*db, ItemSelection{level, entries, detail}, period);
    }
};

} // namespace

class TestItemSales : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 2 x 5.00 at 10 % item discount with a unit cost of 2.00.
    void discountedItemGivesItsNetAndMargin() {
        Lines l;
        l.bill("1", "Cash");
        l.line("1", "Steak", 2, "5.00", 10, "2.00");
        const auto rows = l.figures(ItemLevel::Items);
        QCOMPARE(rows.size(), size_t(1));
        const ItemSalesRow& r = rows[0];
        // Gross 2 x 5.00 = 10.00. The 10 % discount is 1.00, which leaves net 9.00. Cost is 2 x
        // 2.00 = 4.00, so the margin is 9.00 - 4.00 = 5.00.
        QCOMPARE(r.gross, Amount("10.00"));
        QCOMPARE(r.itemDiscount, Amount("1.00"));
        QCOMPARE(r.net(), Amount("9.00"));
        QCOMPARE(r.cost, Amount("4.00"));
        QCOMPARE(r.margin(), Amount("5.00"));
        QCOMPARE(r.quantity, 2.0);
    }

    // A line on an open customer-account bill counts as open and as the account's, not as sales.
    void openAccountLineIsNotNetSales() {
        Lines l;
        // The account's customer gets a 10 % discount, so 3 x 4.00 = 12.00 open on the VIP bill is
        // worth 10.80 net.
        l.db->exec(QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc) VALUES (?, ?)"),
                   {QStringLiteral("Dupont"), 10.0});
        l.bill("1", "Cash");
        l.line("1", "Lager", 1, "4.00", 0, "1.00");
        l.bill("2", "Pend", false, true, "Dupont");
        l.line("2", "Lager", 3, "4.00", 0, "1.00");
        l.bill("3", "Cash", true);
        l.line("3", "Lager", 1, "4.00", 0, "1.00");
        // A second Lager on bill 1 at 100 % discount: a free line.
        l.line("1", "Lager", 1, "4.00", 100, "1.00");
        const auto rows = l.figures(ItemLevel::Items);
        QCOMPARE(rows.size(), size_t(1));
        const ItemSalesRow& r = rows[0];
        // Gross counts every line, open and void included: (1 + 3 + 1 + 1) x 4.00 = 24.00. The
        // expected net of 4.00 equals 24.00 less 12.00 open, 4.00 void and 4.00 discount.
        QCOMPARE(r.gross, Amount("24.00"));
        QCOMPARE(r.open, Amount("12.00"));
        QCOMPARE(r.openVipGross, Amount("12.00"));
        QCOMPARE(r.openVipNet, Amount("10.80"));
        QCOMPARE(r.voided, Amount("4.00"));
        // The whole discount, 4.00, is the free line's full price.
        QCOMPARE(r.itemDiscount, Amount("4.00"));
        QCOMPARE(r.net(), Amount("4.00"));
        QCOMPARE(r.cost, Amount("2.00")); // settled, non-void lines only
        // Quantity counts all six units. The open, void and free counts each pick out their own
        // share of those units.
        QCOMPARE(r.quantity, 6.0);
        QCOMPARE(r.openQuantity, 3.0);
        QCOMPARE(r.openVipQuantity, 3.0);
        QCOMPARE(r.voidQuantity, 1.0);
        QCOMPARE(r.freeQuantity, 1.0);
    }

    void groupsAddUpTheirItems() {
        Lines l;
        l.bill("1", "Cash");
        l.line("1", "Steak", 1, "20.00", 0, "8.00");
        l.line("1", "Ribs", 2, "15.00", 0, "5.00");
        l.line("1", "Lager", 4, "4.00", 0, "1.00");
        // Groups come back in name order, Beer before Grill. Grill holds 20.00 + 2 x 15.00 = 50.00
        // over 3 units.
        const auto groups = l.figures(ItemLevel::MenuGroups);
        QCOMPARE(groups.size(), size_t(2));
        QCOMPARE(groups[0].name, QStringLiteral("Beer"));
        QCOMPARE(groups[1].name, QStringLiteral("Grill"));
        QCOMPARE(groups[1].gross, Amount("50.00"));
        QCOMPARE(groups[1].quantity, 3.0);
        // The lower-case entry "food" still selects main group Food. Its margin is 50.00 less cost
        // 8.00 + 2 x 5.00, which gives 32.00.
        const auto mains = l.figures(ItemLevel::MainGroups, {QStringLiteral("food")});
        QCOMPARE(mains.size(), size_t(1));
        QCOMPARE(mains[0].margin(), Amount("32.00"));
        // One group in detail: a row per item of the group.
        const auto detail = l.figures(ItemLevel::MenuGroups, {QStringLiteral("Grill")}, true);
        QCOMPARE(detail.size(), size_t(2));
        QCOMPARE(detail[0].name, QStringLiteral("Ribs"));
        QCOMPARE(detail[1].name, QStringLiteral("Steak"));
    }

    void reportRowsCarryTheHeaderAndAreOrdered() {
        Lines l;
        l.bill("1", "Cash");
        l.line("1", "Steak", 1, "20.00", 0, "8.00");
        l.line("1", "Lager", 4, "4.00", 0, "1.00");
        // There is no WHERE, so every BillA row gets these header totals; here that is the only
        // bill.
        l.db->exec(QStringLiteral("UPDATE BillA SET NetPayment = ?, ItemsPaymentB = ?, BillDisc = ?"),
                   {QVariant::fromValue(Amount("32.40")), QVariant::fromValue(Amount("36.00")),
                    QVariant::fromValue(Amount("3.60"))});
        // Sorting by quantity puts Lager (4 units) ahead of Steak (1). Each row carries the bill
        // header values: Val1 and Val4 show the net payment 32.40, and Val6 shows the bill
        // discount 3.60. Steak's Cur14 of 12.00 is 20.00 less its cost of 8.00.
        const Rows rows = ItemSalesReportRows(*l.db, l.state, l.clock, {ItemLevel::Items, {}, false},
                                              l.period, ItemSort::Quantity);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].text(QStringLiteral("Str1")), QStringLiteral("Lager"));
        QCOMPARE(rows[0].text(QStringLiteral("RItem")), QStringLiteral("Menu Items"));
        QCOMPARE(rows[0].number(QStringLiteral("Val1")), 32.4);
        QCOMPARE(rows[0].number(QStringLiteral("Val4")), 32.4);
        QCOMPARE(rows[0].number(QStringLiteral("Val6")), 3.6);
        QCOMPARE(rows[1].money(QStringLiteral("Cur14")), Amount("12.00"));
        // Building the rows leaves no scratch rows behind, and it logs an event naming the report
        // and its selection.
        QCOMPARE(ReportStore(*l.db).scratchRowCount(), 0);
        QCOMPARE(test::EventTexts(*l.db).last(), QStringLiteral("Report - Sales by Menu Item - All Items"));
        // Picking one item in detail changes the RItem heading and gives 0 in Val6 instead of the
        // bill discount.
        const Rows one =
            ItemSalesReportRows(*l.db, l.state, l.clock, {ItemLevel::Items, {QStringLiteral("Steak")}, true},
                                l.period, ItemSort::Quantity);
        QCOMPARE(one.size(), size_t(1));
        QCOMPARE(one[0].text(QStringLiteral("RItem")), QStringLiteral("Item: Steak"));
        QCOMPARE(one[0].number(QStringLiteral("Val6")), 0.0);
    }

    // The last argument of ItemChoices decides whether deleted items are listed: with true, Ribs
    // appears; with false, it does not.
    void choicesOfEachLevel() {
        Lines l;
        l.db->exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 = ?"),
                   {true, QStringLiteral("Ribs")});
        QVERIFY(ItemChoices(*l.db, ItemLevel::Items, true).contains(QStringLiteral("Ribs")));
        QVERIFY(!ItemChoices(*l.db, ItemLevel::Items, false).contains(QStringLiteral("Ribs")));
        QVERIFY(ItemChoices(*l.db, ItemLevel::MenuGroups, true).contains(QStringLiteral("Grill")));
        const QStringList mains = ItemChoices(*l.db, ItemLevel::MainGroups, true);
        QVERIFY(mains.contains(QStringLiteral("Drinks")));
        QVERIFY(!mains.contains(QStringLiteral("X")));
    }

    // Only a settled bill counts. Without bills the answer is false; a line on a Pend bill still
    // gives false; a Card bill gives true.
    void settledLinesDecideWhetherThereIsAReport() {
        Lines l;
        QVERIFY(!SettledLinesExist(*l.db, l.period));
        l.bill("1", "Pend");
        l.line("1", "Steak", 1, "20.00", 0, "8.00");
        QVERIFY(!SettledLinesExist(*l.db, l.period));
        l.bill("2", "Card");
        l.line("2", "Steak", 1, "20.00", 0, "8.00");
        QVERIFY(SettledLinesExist(*l.db, l.period));
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestItemSales)
#include "test_item_sales.moc"
