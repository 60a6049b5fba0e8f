/*
 * Qt Test cases for the daily closing's consumption booking under inventory control.
 * ClosingFixture seeds controlled ingredients with stock, additions and re-order level and records
 * how many of each item were sold; BookDayConsumption then deducts sold count times units per
 * serving from each controlled ingredient, clears the day's figures and lists short items. The
 * cases check the stock arithmetic, that neither a second booking nor an earlier delivery-screen
 * selection books twice, the result with no controlled ingredient, and when the closing warning
 * appears.
 */
#include "InventoryFixture.h"
#include "data/WorkstationIni.h"
#include "inventory/DailyClosing.h"
#include "inventory/StockMoves.h"

#include <QTest>

using namespace vantorel;
using namespace vantorel::test;

namespace {

struct ClosingFixture : InventoryFixture {
    // Every controlled ingredient costs 20 per liter at 33 shots; additions and re-order level go
    // through an update because addIngredient does not take them.
    void controlled(const QString& name, const char* stock, const char* additions, const char* reorder) {
        addIngredient(name, QStringLiteral("liter"), "20", QStringLiteral("shot"), 33, true, stock);
        IngredientRow r = ingredient(name);
        r.additions = M(additions);
        r.reorderLevel = M(reorder);
        store.updateIngredient(r);
    }
    // Sets the sold count that the closing multiplies by each ingredient's units per serving.
    void sold(const QString& item, const char* quantity) { store.setItemConsumption(item, M(quantity)); }
};

} // namespace

class TestDailyClosing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // stock + additions - (pending + items sold x units per serving), never below 0; listed below re-order.
    void booking_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("additions");
        QTest::addColumn<QString>("reorder");
        QTest::addColumn<QString>("soldA"); // item A uses 2 units
        QTest::addColumn<QString>("soldB"); // item B uses 3 units
        QTest::addColumn<QString>("newStock");
        QTest::addColumn<int>("listed"); // 0 no, 1 below, 2 out of stock
        // 10 + 5 - (2 x 2 + 1 x 3) = 8 equals the re-order level and is not listed, so only stock
        // strictly below it counts.
        QTest::newRow("10 + 5 - 7 = 8, re-order 8") << "10"
                                                    << "5"
                                                    << "8"
                                                    << "2"
                                                    << "1"
                                                    << "8" << 0;
        // 10 - 7 = 3, which is below 8.
        QTest::newRow("below re-order") << "10"
                                        << "0"
                                        << "8"
                                        << "2"
                                        << "1"
                                        << "3" << 1;
        // 3 - (2 + 3) = -2 is held at 0 and counted out of stock.
        QTest::newRow("stock 3, consumption 5") << "3"
                                                << "0"
                                                << "1"
                                                << "1"
                                                << "1"
                                                << "0" << 2;
        QTest::newRow("nothing sold") << "4"
                                      << "0"
                                      << "0"
                                      << "0"
                                      << "0"
                                      << "4" << 0;
    }
    void booking() {
        QFETCH(QString, stock);
        QFETCH(QString, additions);
        QFETCH(QString, reorder);
        QFETCH(QString, soldA);
        QFETCH(QString, soldB);
        QFETCH(QString, newStock);
        QFETCH(int, listed);
        ClosingFixture f;
        f.addItem(QStringLiteral("A"), QStringLiteral("BEV"));
        f.addItem(QStringLiteral("B"), QStringLiteral("BEV"));
        // The fixture takes C strings, so the row texts are converted back.
        f.controlled(QStringLiteral("Rum"), stock.toLatin1().constData(), additions.toLatin1().constData(),
                     reorder.toLatin1().constData());
        f.compose(QStringLiteral("A"), QStringLiteral("Rum"), 2);
        f.compose(QStringLiteral("B"), QStringLiteral("Rum"), 3);
        f.sold(QStringLiteral("A"), soldA.toLatin1().constData());
        f.sold(QStringLiteral("B"), soldB.toLatin1().constData());
        const ConsumptionBooking b = BookDayConsumption(*f.db);
        QVERIFY(b.controlOn);
        const IngredientRow rum = f.ingredient(QStringLiteral("Rum"));
        QCOMPARE(rum.stock, *Money::parse(newStock));
        // Additions, consumption and item A's sold count are zeroed, which is why the second
        // booking below changes nothing.
        QCOMPARE(rum.additions, Money());
        QCOMPARE(rum.consumption, Money());
        QCOMPARE(int(b.belowReorder.size()), listed ? 1 : 0);
        QCOMPARE(b.outOfStock, listed == 2 ? 1 : 0);
        QCOMPARE(b.below, listed == 1 ? 1 : 0);
        QCOMPARE(b.caption(), QStringLiteral("%1 items").arg(listed ? 1 : 0));
        QCOMPARE(f.store.itemConsumption(QStringLiteral("A")), Money());
        // A second booking finds nothing more to book.
        BookDayConsumption(*f.db);
        QCOMPARE(f.ingredient(QStringLiteral("Rum")).stock, *Money::parse(newStock));
    }

    // Two controlled ingredients in one item: one selected in the delivery screen, then the closing. Each
    // is booked exactly once.
    void twoIngredientsBookedOnce() {
        // Selecting Rum books its share at once, 3 sold x 2 shots = 6 taking 100 to 94; the
        // closing then leaves Rum there and books only Cola, 3 x 5 = 15 taking 100 to 85.
        ClosingFixture f;
        f.addItem(QStringLiteral("Cuba Libre"), QStringLiteral("BEV"));
        f.controlled(QStringLiteral("Rum"), "100", "0", "0");
        f.controlled(QStringLiteral("Cola"), "100", "0", "0");
        f.compose(QStringLiteral("Cuba Libre"), QStringLiteral("Rum"), 2);
        f.compose(QStringLiteral("Cuba Libre"), QStringLiteral("Cola"), 5);
        f.sold(QStringLiteral("Cuba Libre"), "3");
        QVERIFY(SelectStockItem(*f.db, QStringLiteral("Rum")));
        QCOMPARE(f.ingredient(QStringLiteral("Rum")).stock, MenuFixture::M("94"));
        BookDayConsumption(*f.db);
        QCOMPARE(f.ingredient(QStringLiteral("Rum")).stock, MenuFixture::M("94"));
        QCOMPARE(f.ingredient(QStringLiteral("Cola")).stock, MenuFixture::M("85"));
    }

    // Salt is not controlled, so the booking reports control off and lists nothing.
    void withoutControl() {
        ClosingFixture f;
        f.addItem(QStringLiteral("A"), QStringLiteral("BEV"));
        f.addIngredient(QStringLiteral("Salt"), QStringLiteral("kg"), "1", QStringLiteral("gram"), 1000);
        const ConsumptionBooking b = BookDayConsumption(*f.db);
        QVERIFY(!b.controlOn);
        QVERIFY(b.belowReorder.empty());
    }

    // With 21 controlled, 6 out of stock triggers the warning and 5 does not; 5 out plus 11 below
    // triggers it again, and those counts with 20 controlled give none.
    void warningForManyShortItems() {
        ConsumptionBooking b;
        b.controlled = 21;
        b.outOfStock = 6;
        QCOMPARE(
            b.warning(QStringLiteral("Maria")),
            QStringLiteral("Maria, for your eyes only...\r\rOf 21 items under Inventory Control, 0 are below "
                           "re-order level and 6 are out of stock.\rYou may have good reason to do this, but "
                           "please keep in mind that Inventory Control slows down billing and reporting!"));
        b.outOfStock = 5;
        QVERIFY(b.warning(QStringLiteral("Maria")).isEmpty());
        b.below = 11;
        QVERIFY(!b.warning(QStringLiteral("Maria")).isEmpty());
        b.controlled = 20;
        QVERIFY(b.warning(QStringLiteral("Maria")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDailyClosing)
#include "test_dailyclosing.moc"
