/*
 * Tests the inventory and daily-closing reports on an InventoryFixture extended with three bar
 * items made from rum and gin. Sales go straight into BillA and BillB through the fixture's bill
 * helper. Stock moves are booked with BookAdjustment and BookDelivery, each with one Yes queued on
 * the prompter. Each report function takes the database, program state and clock and returns a
 * ReportDataset that the tests read by column name. Several tests check that no scratch rows
 * remain and which event was logged, and the last two load the shipped report templates and lay
 * them out.
 */
#include "../inventory/InventoryFixture.h"
#include "inventory/DailyClosing.h"
#include "inventory/StockMoves.h"
#include "menu/MenuStore.h"
#include "print/ReportLayout.h"
#include "print/ReportPrinting.h"
#include "reports/DailyReport.h"
#include "reports/InventoryReports.h"
#include "reports/ReportStore.h"

#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Rum per liter of 33 shots; "Daiquiri" uses 2 shots, "Rum Shot" one. Gin has no price date.
struct ReportFixture : InventoryFixture {
    // The numbers traced in the tests show Rum at 33.00 a liter of 33 shots with 66 shots in
    // stock, and Gin at 30.00 with 33 in stock.
    ReportFixture() {
        addItem(QStringLiteral("Daiquiri"), QStringLiteral("BAR"), QStringLiteral("Cocktails"));
        addItem(QStringLiteral("Rum Shot"), QStringLiteral("BAR"), QStringLiteral("Shots"));
        addItem(QStringLiteral("Gin Tonic"), QStringLiteral("BAR"), QStringLiteral("Cocktails"));
        addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33, true,
                      "66");
        addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "30", QStringLiteral("shot"), 33, true,
                      "33");
        IngredientRow gin = ingredient(QStringLiteral("Gin"));
        // Clearing the price date makes Gin the unpriced ingredient.
        gin.lastPriceChange = QDateTime();
        store.updateIngredient(gin);
        compose(QStringLiteral("Daiquiri"), QStringLiteral("Rum"), 2);
        compose(QStringLiteral("Rum Shot"), QStringLiteral("Rum"), 1);
        compose(QStringLiteral("Gin Tonic"), QStringLiteral("Gin"), 1);
    }
    // A settled bill with one line of `quantity` items at 10.00 each.
    void bill(const QString& number, const QString& item, double quantity, bool isVoid = false,
              const char* payMode = "Cash") {
        // One hour before the fixture clock, so each bill falls inside today().
        const QDateTime at = clock.now().addSecs(-3600);
        db->exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, PayMode, Void, VIP, BillDate, InDate, NetPayment, "
                           "Sec5) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {number, QString::fromLatin1(payMode), isVoid, false, at, at,
             QVariant::fromValue(Money::fromUnits(qint64(quantity * 100000))), QStringLiteral("2")});
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, %1, Quantity, SumItem, ItemsPayment, OrderDate) "
                           "VALUES (?, ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {number, item, quantity, QVariant::fromValue(Money::fromUnits(qint64(quantity * 110000))),
             QVariant::fromValue(Money::fromUnits(qint64(quantity * 100000))), at});
    }
    // Reads one column of every row as text, for list comparisons.
    QStringList column(const ReportDataset& d, const QString& name) {
        QStringList out;
        for (int r = 0; r < d.rowCount(); ++r)
            out << d.value(r, name).toString();
        return out;
    }
    // A one-day period on the clock's date.
    ReportPeriod today() const { return ReportPeriod::ofDays(clock.now().date(), clock.now().date()); }
};

} // namespace

class TestInventoryReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void currentInventoryBooksOnceAndLeavesUnpricedOut() {
        ReportFixture f;
        // A Daiquiri consumption of 3 takes 3 × 2 = 6 shots of Rum, and 66 - 6 = 60.
        f.store.setItemConsumption(QStringLiteral("Daiquiri"), MenuFixture::M("3"));
        f.store.setItemConsumption(QStringLiteral("Gin Tonic"), MenuFixture::M("4"));
        QCOMPARE(BookCurrentInventory(*f.db), MenuFixture::M("60")); // 60 shots of 33.00 a liter of 33
        // A second call books nothing more and still reports 60, and the stock checked below stays
        // at 60.
        QCOMPARE(BookCurrentInventory(*f.db), MenuFixture::M("60"));
        QCOMPARE(f.ingredient(QStringLiteral("Rum")).stock, MenuFixture::M("60"));
        // The unpriced item's sales are booked too, not dropped.
        QCOMPARE(f.ingredient(QStringLiteral("Gin")).stock, MenuFixture::M("29"));
        // Gin, having no price date, is missing from the report even though its stock fell by 4 to
        // 29.
        const ReportDataset d =
            CurrentInventoryRows(*f.db, f.state, f.clock, AllChoice, StockOrder::RelativeRising);
        QCOMPARE(f.column(d, QStringLiteral("Item")), QStringList{QStringLiteral("Rum")});
        QCOMPARE(d.value(0, QStringLiteral("Cost")).value<Money>(), MenuFixture::M("60"));
        QCOMPARE(f.events().last(), QStringLiteral("Report - Current Inventory"));
    }

    void controlledSalesInStockUnits() {
        ReportFixture f;
        f.bill(QStringLiteral("26000001"), QStringLiteral("Daiquiri"), 3);
        // The void Rum Shot still counts in units, while the 7 Daiquiris on the Pend bill do not
        // count and Gin Tonic gives no row.
        f.bill(QStringLiteral("26000002"), QStringLiteral("Rum Shot"), 1, true);
        f.bill(QStringLiteral("26000003"), QStringLiteral("Gin Tonic"), 5);
        f.bill(QStringLiteral("26000004"), QStringLiteral("Daiquiri"), 7, false, "Pend");
        const ReportDataset d =
            ControlledSalesRows(*f.db, f.state, f.clock, f.today(), ControlledSalesOrder::Units);
        QCOMPARE(f.column(d, QStringLiteral("RItem")), QStringList{QStringLiteral("Rum")});
        QCOMPARE(d.value(0, QStringLiteral("Val2")).toDouble(), 7.0); // 3 x 2 shots + 1 void shot
        QCOMPARE(d.value(0, QStringLiteral("Val3")).toDouble(), 30.0);
        QCOMPARE(d.value(0, QStringLiteral("Val4")).toDouble(), 10.0);
        QCOMPARE(d.value(0, QStringLiteral("String2")).toString(), QStringLiteral("shot"));
        // 7 shots over the 33 shots in a liter.
        QCOMPARE(d.value(0, QStringLiteral("UnitsInUop")).toDouble(), 7.0 / 33);
        // The report must leave its scratch rows empty once it has built the dataset.
        QCOMPARE(ReportStore(*f.db).scratchRowCount(), 0);
    }

    void threeSalesOfTwoShotsAddSix() {
        ReportFixture f;
        f.bill(QStringLiteral("26000001"), QStringLiteral("Daiquiri"), 3);
        const ReportDataset d =
            ControlledSalesRows(*f.db, f.state, f.clock, f.today(), ControlledSalesOrder::Name);
        // Three Daiquiris of two shots each.
        QCOMPARE(d.value(0, QStringLiteral("Val2")).toDouble(), 6.0);
    }

    void adjustmentsByKindListAdditionsFirst() {
        ReportFixture f;
        const QString reason = QStringLiteral("Counted again tonight at the bar");
        // Remove, add, remove, each confirmed by one queued Yes; moving the clock on a minute
        // keeps the bookings apart in time.
        for (bool remove : {true, false, true}) {
            f.prompter.answers = {Answer::Yes};
            QVERIFY(BookAdjustment(*f.db, f.state, f.clock, f.prompter,
                                   {QStringLiteral("Rum"), QStringLiteral("1"), reason, remove}));
            f.clock.advanceSeconds(60);
        }
        AdjustmentQuery q{f.today(), AllChoice, AdjustmentOrder::Kind};
        const ReportDataset d = AdjustmentRows(*f.db, f.state, f.clock, q);
        // In Kind order the single addition (Deleted false) comes before the two removals.
        QCOMPARE(d.rowCount(), 3);
        QCOMPARE(d.value(0, QStringLiteral("Deleted")).toBool(), false);
        QCOMPARE(d.value(1, QStringLiteral("Deleted")).toBool(), true);
        // Period is text that begins with the fixture clock's date in day/month/year form.
        QVERIFY(d.value(0, QStringLiteral("Period")).toString().startsWith(QStringLiteral("14/03/2026")));
        // Outside the period nothing.
        q.period = ReportPeriod::ofDays(QDate(2026, 3, 1), QDate(2026, 3, 2));
        QCOMPARE(AdjustmentRows(*f.db, f.state, f.clock, q).rowCount(), 0);
    }

    void additionsBySupplier() {
        ReportFixture f;
        // Zeta is booked first so that the sorted results show a change of order.
        for (const char* supplier : {"Zeta", "Alpha"}) {
            f.prompter.answers = {Answer::Yes};
            QVERIFY(
                BookDelivery(*f.db, f.state, f.clock, f.prompter,
                             {QStringLiteral("Rum"), QStringLiteral("1"), QStringLiteral("33"),
                              QStringLiteral("X1"), QString::fromLatin1(supplier), f.clock.now().date()}));
        }
        // AllChoice leads the supplier list, followed by the names in alphabetical order.
        QCOMPARE(AdditionSuppliers(*f.db),
                 (QStringList{AllChoice, QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
        AdditionQuery q{f.today(), AllChoice, AllChoice, AdditionOrder::Supplier};
        QCOMPARE(f.column(AdditionRows(*f.db, f.state, f.clock, q), QStringLiteral("Supplier")),
                 (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
        // Lower-case zeta still selects the Zeta delivery.
        q.supplier = QStringLiteral("zeta");
        QCOMPARE(AdditionRows(*f.db, f.state, f.clock, q).rowCount(), 1);
    }

    void dailyReportGroupsOnlyWithSales() {
        ReportFixture f;
        IngredientRow rum = f.ingredient(QStringLiteral("Rum"));
        // A reorder level of 99 above the 66 in stock puts Rum on the reorder part of the report.
        rum.reorderLevel = MenuFixture::M("99");
        f.store.updateIngredient(rum);
        DaySummary s = ReadDaySummary(*f.db, f.state, f.clock);
        QVERIFY(!s.billsToday);
        ReportDataset d = DailyReportData(*f.db, f.state, f.clock, s, MenuFixture::M("50"));
        // With no bills yet, every group cell is empty.
        QVERIFY(!f.column(d, QStringLiteral("Group")).join(QString()).size());
        QCOMPARE(f.column(d, QStringLiteral("Str1")), QStringList{QStringLiteral("Rum")});
        QCOMPARE(d.value(0, QStringLiteral("Str5")).toString(), QStringLiteral("1")); // (99 - 66) / 33
        // Val7 carries the 50 passed in.
        QCOMPARE(d.value(0, QStringLiteral("Val7")).toDouble(), 50.0);

        f.bill(QStringLiteral("26000001"), QStringLiteral("Daiquiri"), 3);
        f.bill(QStringLiteral("26000002"), QStringLiteral("Rum Shot"), 2, false, "Card");
        s = ReadDaySummary(*f.db, f.state, f.clock);
        // 3 Daiquiris at 10.00 are paid in cash and 2 Rum Shots at 10.00 by card; each bill has 2
        // guests, so pax is 4.
        QCOMPARE(s.cash, MenuFixture::M("30"));
        QCOMPARE(s.card, MenuFixture::M("20"));
        QCOMPARE(s.pax, 4);
        QVERIFY(s.billsToday);
        d = DailyReportData(*f.db, f.state, f.clock, s, Money());
        // Only the first two group cells are checked: the Daiquiri and Rum Shot groups.
        QCOMPARE(f.column(d, QStringLiteral("Group")).mid(0, 2),
                 (QStringList{QStringLiteral("Cocktails"), QStringLiteral("Shots")}));
        QCOMPARE(d.value(0, QStringLiteral("Sales")).value<Money>(), MenuFixture::M("30"));
        // 3 items × (11.00 - 10.00).
        QCOMPARE(d.value(0, QStringLiteral("ItemDiscount")).value<Money>(), MenuFixture::M("3"));
        // 50 equals the 30 cash plus the 20 card, although no amount is passed this time.
        QCOMPARE(d.value(0, QStringLiteral("Val1")).toDouble(), 50.0);
        QCOMPARE(ReportStore(*f.db).scratchRowCount(), 0);
        QCOMPARE(f.events().last(), DailyReportEvent);
    }

    // Every shipped template of the closing and the inventory reports reads and lays out over its rows.
    void shippedTemplatesRead_data() {
        QTest::addColumn<QString>("path");
        // TR10.frf is listed with a lower-case extension, as shipped.
        for (const char* p : {"PRINT/REPORTS/TF20.FRF", "PRINT/REPORTS/RPI.FRF", "PRINT/REPORTS/RPT.FRF",
                              "PRINT/REPORTS/MIN.FRF", "PRINT/REPORTS/TF21a.FRF", "PRINT/REPORTS/TR07.FRF",
                              "PRINT/REPORTS/TR08.FRF", "PRINT/REPORTS/TR09.FRF", "PRINT/REPORTS/TR10.frf"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void shippedTemplatesRead() {
        QFETCH(QString, path);
        ReportFixture f;
        f.bill(QStringLiteral("26000001"), QStringLiteral("Daiquiri"), 3);
        const auto tmpl = LoadReportTemplate(f.state.dataFolder, path, f.prompter);
        // If loading fails, the last message shown through the prompter becomes the failure text.
        QVERIFY2(tmpl.has_value(), qPrintable(f.prompter.lastMessage()));
        // TR10 is laid out over controlled sales, and every other template over the daily report
        // data.
        const ReportDataset d =
            path.contains(QLatin1String("TR10"))
                ? ControlledSalesRows(*f.db, f.state, f.clock, f.today(), ControlledSalesOrder::Name)
                : DailyReportData(*f.db, f.state, f.clock, ReadDaySummary(*f.db, f.state, f.clock), Money());
        const QString text = ReportLayout(*tmpl, d, f.clock.now()).toText();
        QVERIFY(!text.trimmed().isEmpty());
        if (path.contains(QLatin1String("TR10")))
            QVERIFY(text.contains(QLatin1String("Rum")));
        // RPI and RPT both contain RP, so both must show the Cocktails group.
        if (path.contains(QLatin1String("TF20")) || path.contains(QLatin1String("RP")) ||
            path.contains(QLatin1String("MIN")))
            QVERIFY(text.contains(QLatin1String("Cocktails")));
    }

    void dailyReportTemplates() {
        // The paper size is upper-cased to form the name, and passing true as the second argument
        // picks TF20 whatever the size.
        QCOMPARE(DailyReportTemplate(QStringLiteral("RPT"), false), QStringLiteral("PRINT/REPORTS/RPT.FRF"));
        QCOMPARE(DailyReportTemplate(QStringLiteral("min"), false), QStringLiteral("PRINT/REPORTS/MIN.FRF"));
        QCOMPARE(DailyReportTemplate(QStringLiteral("RPT"), true), QStringLiteral("PRINT/REPORTS/TF20.FRF"));
        // A5 maps to TF20 as well.
        QCOMPARE(DailyReportTemplate(QStringLiteral("A5"), false), QStringLiteral("PRINT/REPORTS/TF20.FRF"));
    }
};

QTEST_GUILESS_MAIN(TestInventoryReports)
#include "test_inventory_reports.moc"
