/*
 * Tests deliveries, stock adjustments and stock selection for a controlled ingredient, using a
 * fixture where a crate of 10 bottles costs 2.00 and 10 bottles are in stock. A delivery passes
 * input checks, an optional price-deviation question and then a confirmation. The tests queue
 * Prompter answers in that order and check the averaged purchase price, the stock in units of use,
 * the InventoryAdd row and the event log. Refused input is checked by comparing f.everything() and
 * the row count of InventoryAdd or InventoryAdj before and after. The selection tests show that
 * each ingredient's share of pending consumption is booked once.
 */
#include "InventoryFixture.h"
#include "inventory/StockMoves.h"

#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Beer bought per crate of 10 bottles at 2.00 a crate, 10 bottles in stock; "Lager" uses one bottle.
struct StockFixture : InventoryFixture {
    // Beer is under control with a stock of 10 bottles, and Lager takes one bottle per portion, so
    // its serving cost is the price per bottle.
    StockFixture() {
        addItem(QStringLiteral("Lager"), QStringLiteral("BEV"));
        addIngredient(QStringLiteral("Beer"), QStringLiteral("crate"), "2", QStringLiteral("bottle"), 10,
                      true, "10");
        compose(QStringLiteral("Lager"), QStringLiteral("Beer"), 1);
    }
    // Every delivery uses invoice "inv-77" from "Brewery", dated today by the fixture clock. Tests
    // change single fields of the result to make it fail.
    DeliveryEntry delivery(const QString& quantity, const QString& value) const {
        return {QStringLiteral("Beer"),    quantity,          value, QStringLiteral("inv-77"),
                QStringLiteral("Brewery"), clock.now().date()};
    }
    // The table name is inserted into the SQL text and is not a bound value, so it is only ever
    // called here with fixed table names.
    int rows(const char* table) {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
};

} // namespace

class TestStockMoves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The old stock of 10 bottles is one crate at 2.00. Adding one crate at 3.00 averages to (2.00
    // + 3.00) / 2 = 2.50, stock becomes 20 bottles, and the unit cost is 2.50 / 10 = 0.25.
    void deliveryAveragesThePurchasePrice() {
        StockFixture f;
        f.prompter.answers = {Answer::Yes, Answer::Yes}; // 50 % above the old price, then the confirmation
        QVERIFY(BookDelivery(*f.db, f.state, f.clock, f.prompter,
                             f.delivery(QStringLiteral("1"), QStringLiteral("3.00"))));
        const IngredientRow beer = f.ingredient(QStringLiteral("Beer"));
        QCOMPARE(beer.pricePerUop, MenuFixture::M("2.5"));
        QCOMPARE(beer.stock, MenuFixture::M("20"));
        QCOMPARE(beer.unitCost, 0.25);
        QCOMPARE(beer.lastPriceChange, f.clock.now());
        // 3.00 against 2.00 is +50 %, so the deviation question comes first and the confirmation
        // comes last.
        QCOMPARE(f.prompter.questions.front().caption, QStringLiteral("Price deviation: +50%!"));
        QCOMPARE(f.prompter.questions.back().text,
                 QStringLiteral(
                     "Please confirm that you want to add         \rfrom Brewery\r\rBeer\r1 crate @ 3.00"));
        QCOMPARE(f.events().last(), QStringLiteral("InvAdd - Beer 1 crate Old Price:2.00 New Price:3.00"));
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM InventoryAdd"));
        QVERIFY(row);
        // The invoice number is stored upper-cased, and UnitsToIngredients records the conversion
        // of 10 bottles per crate.
        QCOMPARE(row->text(QStringLiteral("InvoiceNr")), QStringLiteral("INV-77"));
        QCOMPARE(row->money(QStringLiteral("UnitsToIngredients")), MenuFixture::M("10"));
        QCOMPARE(row->text(QStringLiteral("UserName")), QStringLiteral("Maria"));
        // The serving cost of the composed item follows the new price.
        QCOMPARE(f.item(QStringLiteral("Lager"))->cost, MenuFixture::M("0.25"));
    }

    // The question is asked only beyond 5 % either way: 2.10 and 1.90 are ±5 % and pass quietly,
    // while 2.12 and 1.88 are ±6 % and ask. An equal price shows "OK".
    void priceDeviationAsksAboveFivePercent_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("equal") << "2.00" << false << "OK";
        QTest::newRow("5 % above") << "2.10" << false << "+5%";
        QTest::newRow("6 % above") << "2.12" << true << "+6%";
        QTest::newRow("6 % below") << "1.88" << true << "-6%";
        QTest::newRow("5 % below") << "1.90" << false << "-5%";
    }
    void priceDeviationAsksAboveFivePercent() {
        QFETCH(QString, value);
        QFETCH(bool, asks);
        QFETCH(QString, shown);
        StockFixture f;
        // DeliveryDeviation takes the delivery value, the quantity and the old price per unit of
        // purchase; here 1 crate against 2.00.
        const auto d = DeliveryDeviation(*Money::parse(value), 1, MenuFixture::M("2"));
        QVERIFY(d);
        QCOMPARE(d->text(), shown);
        const QStringList before = f.everything();
        // Answering No to the first question books nothing, whichever question it is.
        f.prompter.answers = {Answer::No};
        // Exactly one question is asked. When the deviation question is not needed, the single No
        // goes to the confirmation, so nothing is booked either way.
        QVERIFY(!BookDelivery(*f.db, f.state, f.clock, f.prompter, f.delivery(QStringLiteral("1"), value)));
        QCOMPARE(f.prompter.questions.size(), size_t(1));
        QCOMPARE(f.prompter.questions.front().caption.startsWith(QStringLiteral("Price deviation")), asks);
        QCOMPARE(f.everything(), before);
        QCOMPARE(f.rows("InventoryAdd"), 0);
    }

    // Neither a missing purchase price nor an empty stock divides by zero.
    void deliveryWithoutPriceOrStock_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("newPrice");
        // With a price of 0 the old 10 bottles count as one crate at 0, giving (0 + 3) / 2 = 1.5.
        // With no stock the new price is the delivery's 3 alone.
        QTest::newRow("no price") << "0"
                                  << "10"
                                  << "1.5";
        QTest::newRow("no stock") << "2"
                                  << "0"
                                  << "3";
        QTest::newRow("neither") << "0"
                                 << "0"
                                 << "3";
    }
    void deliveryWithoutPriceOrStock() {
        QFETCH(QString, price);
        QFETCH(QString, stock);
        QFETCH(QString, newPrice);
        StockFixture f;
        IngredientRow beer = f.ingredient(QStringLiteral("Beer"));
        beer.pricePerUop = *Money::parse(price);
        beer.stock = *Money::parse(stock);
        f.store.updateIngredient(beer);
        // Only a nonzero old price leads to the deviation question (3 against 2 is +50 %), so it
        // needs one extra Yes ahead of the confirmation.
        if (price != QLatin1String("0"))
            f.prompter.answers = {Answer::Yes};
        f.prompter.answers.push_back(Answer::Yes);
        QVERIFY(BookDelivery(*f.db, f.state, f.clock, f.prompter,
                             f.delivery(QStringLiteral("1"), QStringLiteral("3"))));
        QCOMPARE(f.ingredient(QStringLiteral("Beer")).pricePerUop, *Money::parse(newPrice));
        // Whatever the old values, the delivered crate adds 10 bottles to the stock.
        QCOMPARE(f.ingredient(QStringLiteral("Beer")).stock, *Money::parse(stock) + MenuFixture::M("10"));
        // Both helpers return nothing, not a value, when the old price, or the old price and
        // stock, are zero, which is how a division by zero is avoided.
        QVERIFY(!DeliveryDeviation(MenuFixture::M("3"), 1, Money()));
        QVERIFY(!WeightedPrice(Money(), Money(), 0, MenuFixture::M("3"), 1));
    }

    void futureInvoiceDateIsToday() {
        StockFixture f;
        DeliveryEntry e = f.delivery(QStringLiteral("1"), QStringLiteral("2"));
        // An invoice date three days ahead is stored as today's date, not as given.
        e.invoiceDate = f.clock.now().date().addDays(3);
        f.prompter.answers = {Answer::Yes};
        QVERIFY(BookDelivery(*f.db, f.state, f.clock, f.prompter, e));
        QCOMPARE(f.db->queryOne(QStringLiteral("SELECT InvoiceDate FROM InventoryAdd"))
                     ->dateTime(QStringLiteral("InvoiceDate"))
                     .date(),
                 f.clock.now().date());
        // Before 06:00 today is still yesterday's business day.
        f.clock.set(QDateTime(QDate(2026, 3, 15), QTime(2, 0)));
        // At 02:00, a date on the same calendar day is moved back one day, while an earlier date
        // is returned unchanged.
        QCOMPARE(InvoiceDateNotAfterToday(QDate(2026, 3, 15), f.clock), QDate(2026, 3, 14));
        QCOMPARE(InvoiceDateNotAfterToday(QDate(2026, 3, 1), f.clock), QDate(2026, 3, 1));
        const qint64 autoNum = f.db->scalar(QStringLiteral("SELECT AutoNum FROM InventoryAdd")).toLongLong();
        // Editing applies the same limit to the new invoice date and upper-cases the new number.
        // The logged text shows the stored date in day/month/year form.
        QVERIFY(EditDelivery(*f.db, f.state, f.clock, f.prompter, autoNum, QDate(2026, 4, 1),
                             QStringLiteral("b-9")));
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM InventoryAdd"));
        QCOMPARE(row->dateTime(QStringLiteral("InvoiceDate")).date(), QDate(2026, 3, 14));
        QCOMPARE(row->text(QStringLiteral("InvoiceNr")), QStringLiteral("B-9"));
        QCOMPARE(f.events().last(),
                 QStringLiteral("InvAdd - Edit: Invoice B-9 from 14/03/2026 (1 crate Beer)"));
    }

    void missingDeliveryInputWritesNothing_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("supplier");
        // Each row lacks one piece of information. The supplier "Supplier" counts as none given,
        // and "1x" is not a quantity.
        QTest::newRow("quantity 0") << "0"
                                    << "3"
                                    << "A1"
                                    << "Brewery";
        QTest::newRow("value 0") << "1"
                                 << "0"
                                 << "A1"
                                 << "Brewery";
        QTest::newRow("no number") << "1"
                                   << "3"
                                   << " "
                                   << "Brewery";
        QTest::newRow("no supplier") << "1"
                                     << "3"
                                     << "A1"
                                     << "Supplier";
        QTest::newRow("not a number") << "1x"
                                      << "3"
                                      << "A1"
                                      << "Brewery";
    }
    void missingDeliveryInputWritesNothing() {
        QFETCH(QString, quantity);
        QFETCH(QString, value);
        QFETCH(QString, number);
        QFETCH(QString, supplier);
        StockFixture f;
        const QStringList before = f.everything();
        DeliveryEntry e = f.delivery(quantity, value);
        e.invoiceNr = number;
        e.supplier = supplier;
        // No answers are queued, so the refusal must come before any question. Exactly one message
        // with the InsufficientInformation caption is shown.
        QVERIFY(!BookDelivery(*f.db, f.state, f.clock, f.prompter, e));
        QCOMPARE(f.prompter.messages.size(), size_t(1));
        QCOMPARE(f.prompter.messages.front().caption, StockText::InsufficientInformation);
        QCOMPARE(f.everything(), before);
        QCOMPARE(f.rows("InventoryAdd"), 0);
    }

    // An invoice number is stored as typed (upper case) or refused whole, never cut.
    void invoiceNumberOverItsFieldIsRefused_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stored"); // empty: refused
        // Twelve characters are accepted and stored upper-cased, thirteen are refused, and a NUL
        // or tab character is refused at any length.
        QTest::newRow("at the limit") << "abcdef-12345"
                                      << "ABCDEF-12345";
        QTest::newRow("one over") << "abcdef-123456" << QString();
        QTest::newRow("NUL") << QStringLiteral("A1") + QChar(0) << QString();
        QTest::newRow("tab") << "A\t1" << QString();
    }
    void invoiceNumberOverItsFieldIsRefused() {
        QFETCH(QString, number);
        QFETCH(QString, stored);
        StockFixture f;
        QStringList before = f.everything();
        DeliveryEntry e = f.delivery(QStringLiteral("1"), QStringLiteral("2"));
        e.invoiceNr = number;
        f.prompter.answers = {Answer::Yes};
        QCOMPARE(BookDelivery(*f.db, f.state, f.clock, f.prompter, e), !stored.isEmpty());
        // After a refused booking, a valid "A1" delivery is booked so that a row exists for the
        // edit check that follows.
        if (stored.isEmpty()) {
            QVERIFY(
                f.prompter.messages.back().text.startsWith(QStringLiteral("The invoice number may hold")));
            QCOMPARE(f.everything(), before);
            e.invoiceNr = QStringLiteral("A1");
            f.prompter.answers = {Answer::Yes};
            QVERIFY(BookDelivery(*f.db, f.state, f.clock, f.prompter, e));
        }
        const qint64 autoNum = f.db->scalar(QStringLiteral("SELECT AutoNum FROM InventoryAdd")).toLongLong();
        before = f.everything();
        // The same invoice number is applied through EditDelivery. The outcome must match the
        // booking's, and a refusal states that nothing was saved.
        QCOMPARE(EditDelivery(*f.db, f.state, f.clock, f.prompter, autoNum, f.clock.now().date(), number),
                 !stored.isEmpty());
        if (stored.isEmpty()) {
            QVERIFY(f.prompter.messages.back().text.contains(QStringLiteral("Nothing was saved")));
            QCOMPARE(f.everything(), before);
        } else {
            QCOMPARE(f.db->scalar(QStringLiteral("SELECT InvoiceNr FROM InventoryAdd")).toString(), stored);
        }
    }

    void adjustments_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message"); // empty: booked
        QTest::addColumn<QString>("stock");
        // "Broken in the cellar" is exactly 20 characters. Its 19-character prefix is refused as
        // too short, while a blank reason gets a different message.
        const QString reason20 = QStringLiteral("Broken in the cellar");
        // The stock is 10 bottles: removing 10 leaves 0, removing 11 is refused, and adding 4
        // gives 14.
        QTest::newRow("remove exactly the stock") << "10" << true << reason20 << ""
                                                  << "0";
        QTest::newRow("remove one more")
            << "11" << true << reason20 << "You cannot delete more than the inventory!     "
            << "10";
        QTest::newRow("add") << "4" << false << reason20 << ""
                             << "14";
        QTest::newRow("reason of 19")
            << "1" << false << reason20.left(19) << "Please be more specific in the reason you indicate.     "
            << "10";
        QTest::newRow("no reason") << "1" << false << "  "
                                   << "Please give a detailed reason to adjust inventory!     "
                                   << "10";
        QTest::newRow("no units") << "" << false << reason20
                                  << "Please input the Number of Units to adjust!     "
                                  << "10";
    }
    void adjustments() {
        QFETCH(QString, units);
        QFETCH(bool, remove);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        QFETCH(QString, stock);
        StockFixture f;
        const QStringList before = f.everything();
        // Only cases that should be booked queue a Yes, so a check that wrongly passes would ask a
        // question with no answer left.
        if (message.isEmpty())
            f.prompter.answers = {Answer::Yes};
        const bool booked = BookAdjustment(*f.db, f.state, f.clock, f.prompter,
                                           {QStringLiteral("Beer"), units, reason, remove});
        QCOMPARE(booked, message.isEmpty());
        // The stock is checked whether or not the adjustment was booked, so a refusal must leave
        // it at 10.
        QCOMPARE(f.ingredient(QStringLiteral("Beer")).stock, *Money::parse(stock));
        if (!booked) {
            QCOMPARE(f.prompter.lastMessage(), message);
            QCOMPARE(f.everything(), before);
            QCOMPARE(f.rows("InventoryAdj"), 0);
            return;
        }
        // The confirmation shows the units in the plural unit of use, and the caption holds the
        // ingredient name after two spaces.
        QCOMPARE(f.prompter.questions.front().text,
                 QStringLiteral("\r%1:  %2 bottles            \r")
                     .arg(remove ? QStringLiteral("DELETING") : QStringLiteral("ADDING"), units));
        QCOMPARE(f.prompter.questions.front().caption, QStringLiteral("  Beer"));
        QCOMPARE(f.events().last(),
                 QStringLiteral("InvAdj - %1 %2 Beer")
                     .arg(remove ? QStringLiteral("Deleted") : QStringLiteral("Added"), units));
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM InventoryAdj"));
        QCOMPARE(row->boolean(QStringLiteral("Deleted")), remove);
        QCOMPARE(row->text(QStringLiteral("Reason")), reason);
        // The adjustment row records the unit of use, not the unit of purchase.
        QCOMPARE(row->text(QStringLiteral("Unit")), QStringLiteral("bottle"));
    }

    // A menu item with two controlled ingredients: selecting one books its share and keeps the other's
    // pending, so that the closing books it once.
    void selectingKeepsTheOtherIngredientsShare() {
        StockFixture f;
        // Lemonade comes in cases of 24 cans with 30 in stock. Shandy takes 1 Beer bottle and 2
        // cans, and 3 portions are pending.
        f.addItem(QStringLiteral("Shandy"), QStringLiteral("BEV"));
        f.addIngredient(QStringLiteral("Lemonade"), QStringLiteral("case"), "6", QStringLiteral("can"), 24,
                        true, "30");
        f.compose(QStringLiteral("Shandy"), QStringLiteral("Beer"), 1);
        f.compose(QStringLiteral("Shandy"), QStringLiteral("Lemonade"), 2);
        f.store.setItemConsumption(QStringLiteral("Shandy"), MenuFixture::M("3"));
        const auto panel = SelectStockItem(*f.db, QStringLiteral("Beer"));
        QVERIFY(panel);
        // Selecting Beer books its 3 × 1 share, from 10 down to 7, which is 7 / 10 = 0.7 crates.
        // The panel lists both menu items that use Beer.
        QCOMPARE(panel->row.stock, MenuFixture::M("7"));
        QCOMPARE(panel->stockInPurchaseUnits, QStringLiteral("0.7"));
        QCOMPARE(panel->menuItems, (QStringList{QStringLiteral("Lager"), QStringLiteral("Shandy")}));
        // Lemonade's share of 3 × 2 = 6 waits in its consumption while its stock stays at 30.
        // Selecting Lemonade then books 30 − 6 = 24.
        QCOMPARE(f.ingredient(QStringLiteral("Lemonade")).consumption, MenuFixture::M("6"));
        QCOMPARE(f.ingredient(QStringLiteral("Lemonade")).stock, MenuFixture::M("30"));
        QCOMPARE(SelectStockItem(*f.db, QStringLiteral("Lemonade"))->row.stock, MenuFixture::M("24"));
        // Selecting again books nothing twice.
        QCOMPARE(SelectStockItem(*f.db, QStringLiteral("Beer"))->row.stock, MenuFixture::M("7"));
        QCOMPARE(SelectStockItem(*f.db, QStringLiteral("Lemonade"))->row.stock, MenuFixture::M("24"));
    }

    void groupFilter() {
        StockFixture f;
        f.addItem(QStringLiteral("Fries"), QStringLiteral("FOOD"));
        // Potato is controlled but Salt is not, so only Potato joins Beer in the all-groups list,
        // although Fries uses both.
        f.addIngredient(QStringLiteral("Potato"), QStringLiteral("kg"), "1", QStringLiteral("gram"), 1000,
                        true);
        f.addIngredient(QStringLiteral("Salt"), QStringLiteral("kg"), "1", QStringLiteral("gram"), 1000,
                        false);
        f.compose(QStringLiteral("Fries"), QStringLiteral("Potato"), 200);
        f.compose(QStringLiteral("Fries"), QStringLiteral("Salt"), 2);
        QCOMPARE(StockItemsOfGroup(*f.db, StockText::AllGroups),
                 (QStringList{QStringLiteral("Beer"), QStringLiteral("Potato")}));
        // The group "food" matches the stored "FOOD", so the filter ignores case. The list of
        // choices starts with the all-groups entry.
        QCOMPARE(StockItemsOfGroup(*f.db, QStringLiteral("food")), QStringList{QStringLiteral("Potato")});
        QVERIFY(StockGroupChoices(*f.db).startsWith(StockText::AllGroups));
        QVERIFY(StockGroupChoices(*f.db).contains(QStringLiteral("FOOD")));
    }
};

QTEST_GUILESS_MAIN(TestStockMoves)
#include "test_stockmoves.moc"
