/*
 * Tests the touch-screen ordering path of the billing code with Qt Test. The pure helpers are
 * tested directly, mostly with data-driven rows: the quantity and discount pads, item paging, menu
 * filtering and the checks for miscellaneous items. Each database test builds a fresh
 * BillingFixture, which supplies the database, program state, prompter and clock that every Touch*
 * call takes. The helpers in the anonymous namespace build booking requests and read back bill
 * lines, item columns and slip counts. Each test books, changes or deletes lines, then compares
 * the stored rows, snapshots or prompter records with expected strings.
 */
#include "BillingFixture.h"
#include "billing/Bills.h"
#include "billing/TouchLines.h"
#include "billing/TouchOrderEntry.h"

using namespace vantorel;
using vantorel::test::BillingFixture;
using vantorel::test::M;

namespace {

// Books one item through TouchBookItem, using the fixture's database, state, prompter and clock.
// Discount defaults to 0 and market price to none, so most calls give only bill, item, quantity
// and price.
LineResult touchBook(BillingFixture& f, const QString& bill, const QString& item, int quantity, Money price,
                     int discount = 0, std::optional<Money> market = std::nullopt) {
    TouchBookRequest r;
    r.billNumber = bill;
    r.item = item;
    r.quantity = quantity;
    r.price = price;
    r.discountPercent = discount;
    r.marketPrice = market;
    // Returns the whole LineResult so callers can check the outcome or the booked quantity.
    return TouchBookItem(*f.db, f.state, f.prompter, f.clock, r);
}

// Reads one money column of the Items row whose Desc1 equals the item name. The column name is
// placed into the SQL text, while the item is bound as a parameter.
Money itemMoney(BillingFixture& f, const QString& item, const char* column) {
    return f.money(QStringLiteral("SELECT %1 FROM Items WHERE Desc1 = ?").arg(QString::fromLatin1(column)),
                   {item});
}

// The bill's lines as "item|quantity|price|discount|amount", in line order.
QStringList lineRows(BillingFixture& f, const QString& bill) {
    QStringList rows;
    // Prices and amounts are written with two decimals, so a line of 4 at 5 with no discount reads
    // "Beer|4|5.00|0|20.00".
    for (const BillLine& l : f.lines(bill))
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(l.item)
                    .arg(l.quantity)
                    .arg(l.price.toPlainString(2))
                    .arg(l.discountPercent)
                    .arg(l.amount.toPlainString(2));
    return rows;
}

// Takes the bill's first line as a reference, as a screen would hold it between two actions.
BillLineRef firstLine(BillingFixture& f, const QString& bill) {
    return f.ref(f.lines(bill).front());
}

// Sums the Number column over the item's BarSlip rows, with column names passed through SqlName.
// coalesce turns "no rows" into 0, not a null value.
qint64 slipUnits(BillingFixture& f, const QString& item) {
    // Kitchen items are one row per portion, bar items one row with a count.
    return f
        .value(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM BarSlip WHERE %2 = ?")
                   .arg(SqlName(QStringLiteral("Number")), SqlName(QStringLiteral("Item"))),
               {item})
        .toLongLong();
}

} // namespace

class TestTouchOrders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A leading 0 is dropped without a beep, and an empty pad shows 1. A key is refused only when
    // it would make a fourth digit.
    void quantityPadKeepsToThreeDigits_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refused");
        QTest::newRow("999 refuses a fourth digit") << "9999"
                                                    << "999" << 1;
        QTest::newRow("998 refuses a fourth digit") << "9985"
                                                    << "998" << 1;
        QTest::newRow("99 accepts a third") << "995"
                                            << "995" << 0;
        QTest::newRow("0 first keeps 1") << "0"
                                         << "1" << 0;
        QTest::newRow("0 first, then 7") << "07"
                                         << "7" << 0;
        QTest::newRow("nothing typed") << ""
                                       << "1" << 0;
    }
    // Counts each key press returns false for as one beep, then checks the display and that the
    // value stays within 1 to 999.
    void quantityPadKeepsToThreeDigits() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, refused);
        TouchQuantity q;
        int beeps = 0;
        for (QChar c : keys)
            beeps += q.press(c) ? 0 : 1;
        QCOMPARE(q.shown(), shown);
        QCOMPARE(beeps, refused);
        QVERIFY(q.value() >= 1 && q.value() <= 999);
    }

    // Typing 0 then 1 and 5 gives 15, so the leading zero is replaced. Typing 9 after that would
    // make 159, which is held at 100. Free of charge sets 100 directly.
    void discountPadCapsAt100() {
        TouchDiscount d;
        d.press(QLatin1Char('0'));
        QCOMPARE(d.shown(), QStringLiteral("0"));
        d.press(QLatin1Char('1'));
        d.press(QLatin1Char('5'));
        QCOMPARE(d.value(), 15);
        d.press(QLatin1Char('9'));
        QCOMPARE(d.value(), 100);
        d.clear();
        QCOMPARE(d.value(), 0);
        d.freeOfCharge();
        QCOMPARE(d.value(), 100);
    }

    // 25 items: pages start every 10 rows and show up to 11, so each page repeats the last row of
    // the previous one. The page at 20 holds only items 20 to 24.
    void itemPages_data() {
        QTest::addColumn<int>("pageStart");
        QTest::addColumn<QStringList>("rows");
        QStringList all;
        for (int i = 0; i < 25; ++i)
            all << QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow("first page") << 0 << all.mid(0, 11);
        QTest::newRow("second page") << 10 << all.mid(10, 11);
        QTest::newRow("last page") << 20 << all.mid(20, 5);
    }
    void itemPages() {
        QFETCH(int, pageStart);
        QFETCH(QStringList, rows);
        QStringList all;
        for (int i = 0; i < 25; ++i)
            all << QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
        int start = 0;
        // Reaches the wanted start only by paging forward. The QVERIFY stops the loop if a step
        // makes no progress.
        while (start != pageStart) {
            const int next = TouchPageForward(start, int(all.size()));
            QVERIFY(next != start);
            start = next;
        }
        QCOMPARE(TouchPage(all, start, TouchItemRows), rows);
        // At the last page, forward paging stays at 20 rather than moving past the list.
        if (pageStart == 20)
            QCOMPARE(TouchPageForward(start, int(all.size())), 20);
        // Paging back goes 10 rows toward the start and never below 0.
        QCOMPARE(TouchPageBack(start), std::max(0, start - 10));
    }

    // Group names match without regard to case: "drinks" and "Drinks" give one main group,
    // "DRINKS" finds both subgroups, and "Starters" counts as "starters". Lists come out sorted.
    void menuListsOfAGroup() {
        std::vector<MenuEntry> menu = {{"1", "Soup", "food", "starters", false},
                                       {"2", "Menu A*", "food", "starters", true},
                                       {"3", "Beer", "drinks", "cold drinks", false},
                                       {"4", "Tea", "Drinks", "hot", false},
                                       {"5", "Salad", "food", "Starters", false}};
        QCOMPARE(TouchMainGroups(menu), (QStringList{"drinks", "food"}));
        QCOMPARE(TouchCaption(QStringLiteral("cold drinks")), QStringLiteral("Cold Drinks"));
        QCOMPARE(TouchGroupsOf(menu, QStringLiteral("DRINKS")), (QStringList{"cold drinks", "hot"}));
        const TouchItemList plain =
            TouchItemsOf(menu, QStringLiteral("food"), QStringLiteral("starters"), false);
        // Salad comes before Soup, and the set menu "Menu A*" is left out of the ordinary list.
        // Its presence sets setMenuSeen.
        QCOMPARE(plain.names, (QStringList{"Salad", "Soup"}));
        QVERIFY(plain.setMenuSeen);
        QCOMPARE(TouchItemsOf(menu, QStringLiteral("food"), QStringLiteral("starters"), true).names,
                 QStringList{"Menu A*"});
        // Asking for set menus where there are none sets backToOrdinary and returns the ordinary
        // items instead.
        const TouchItemList none = TouchItemsOf(menu, QStringLiteral("drinks"), QStringLiteral("hot"), true);
        QVERIFY(none.backToOrdinary);
        QCOMPARE(none.names, QStringList{"Tea"});
    }

    // Rows pair the typed text and the other value, price or cost, with the expected parsed value
    // and the message the caption changes to. An empty value means the entry is refused.
    void miscellaneousChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("otherValue");
        QTest::addColumn<bool>("isPrice");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("retitle");
        QTest::newRow("price") << "10"
                               << "" << true << "10.00"
                               << "";
        QTest::newRow("price 0") << "0"
                                 << "" << true << ""
                                 << "Price > 0";
        QTest::newRow("price 0.00") << "0.00"
                                    << "" << true << ""
                                    << "Price > 0";
        // "05" is refused with no message, while "0.5" is taken as 0.50.
        QTest::newRow("price 05") << "05"
                                  << "" << true << ""
                                  << "";
        QTest::newRow("price 0.5") << "0.5"
                                   << "" << true << "0.50"
                                   << "";
        // A price equal to the cost is refused with the same message as a cost above the price.
        QTest::newRow("price not above cost") << "6"
                                              << "6" << true << ""
                                              << "Cost >= Price";
        QTest::newRow("cost") << "6"
                              << "10" << false << "6.00"
                              << "";
        QTest::newRow("cost 0") << "0."
                                << "10" << false << ""
                                << "Cost > 0";
        QTest::newRow("cost above price") << "12"
                                          << "10" << false << ""
                                          << "Cost >= Price";
    }
    void miscellaneousChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, otherValue);
        QFETCH(bool, isPrice);
        QFETCH(QString, value);
        QFETCH(QString, retitle);
        // An empty otherValue stands for no known counterpart, so the comparison with cost or
        // price is not made.
        const std::optional<Money> other = otherValue.isEmpty() ? std::nullopt : Money::parse(otherValue);
        const TouchMiscCheck c = isPrice ? CheckMiscPrice(typed, other) : CheckMiscCost(typed, other);
        QCOMPARE(c.value ? c.value->toPlainString(2) : QString(), value);
        QCOMPARE(c.retitle, retitle);
        // The check beeps exactly when it yields no value.
        QCOMPARE(c.beep, value.isEmpty());
    }

    void miscellaneousMargin() {
        // Margin is (price - cost) / price: (10 - 6) / 10 gives 40%, which is flagged low. (3 - 1)
        // / 3 gives 66.67% and (10 - 5) / 10 gives 50%, and neither is low.
        const auto m = MiscMargin(M("10"), M("6"));
        QVERIFY(m);
        QCOMPARE(m->text, QStringLiteral("Margin 40%"));
        QVERIFY(m->low);
        QCOMPARE(MiscMargin(M("3"), M("1"))->text, QStringLiteral("Margin 66.67%"));
        QVERIFY(!MiscMargin(M("3"), M("1"))->low);
        QVERIFY(!MiscMargin(M("10"), M("5"))->low);
        // An empty price gives no margin at all.
        QVERIFY(!MiscMargin(Money(), M("1")));
        // A quantity of 0 is rejected and 12 is accepted as 12.
        QVERIFY(!CheckMiscQuantity(QStringLiteral("0")));
        QCOMPARE(*CheckMiscQuantity(QStringLiteral("12")), 12);
    }

    // Two bookings of 2 Beer at 5, ten minutes apart, merge into one line of 4 for 20.00.
    void sameDaySamePriceMergesNextDayDoesNot() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        QCOMPARE(touchBook(f, bill, QStringLiteral("Beer"), 2, M("5")).outcome, BillingOutcome::Done);
        f.clock.advanceSeconds(600);
        QCOMPARE(touchBook(f, bill, QStringLiteral("Beer"), 2, M("5")).outcome, BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Beer|4|5.00|0|20.00"});
        // Another discount or another price is another line.
        touchBook(f, bill, QStringLiteral("Beer"), 1, M("5"), 10);
        touchBook(f, bill, QStringLiteral("Beer"), 1, M("5"), 0, M("6"));
        QCOMPARE(lineRows(f, bill),
                 (QStringList{"Beer|4|5.00|0|20.00", "Beer|1|5.00|10|4.50", "Beer|1|6.00|0|6.00"}));
        // After 06:00 of the next day a new line.
        f.clock.set(QDateTime(QDate(2026, 3, 15), QTime(6, 30)));
        // Even at the same price as the line booked at 6, the next-day booking opens a fourth line
        // rather than merging.
        touchBook(f, bill, QStringLiteral("Beer"), 2, M("6"));
        QCOMPARE(lineRows(f, bill).size(), 4);
        QCOMPARE(lineRows(f, bill).last(), QStringLiteral("Beer|2|6.00|0|12.00"));
    }

    // Lobster is added at price 10 with an incentive of 1. A market price of 12 scales the
    // incentive by 12/10 to 1.20 and becomes the item's stored sell price.
    void marketPriceScalesTheIncentive() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Lobster"), M("10"), M("4"), 1, M("1"), true);
        const QString bill = f.openBill(QStringLiteral("4"));
        QCOMPARE(touchBook(f, bill, QStringLiteral("Lobster"), 1, M("10"), 0, M("12")).outcome,
                 BillingOutcome::Done);
        QCOMPARE(itemMoney(f, QStringLiteral("Lobster"), "SellPrice"), M("12"));
        QCOMPARE(itemMoney(f, QStringLiteral("Lobster"), "Incentive"), M("1.20"));
        QCOMPARE(lineRows(f, bill), QStringList{"Lobster|1|12.00|0|12.00"});
        // From a price of 0 the incentive stays as it is.
        f.addItem(QStringLiteral("Crab"), Money(), M("4"), 1, M("1"), true);
        QCOMPARE(touchBook(f, bill, QStringLiteral("Crab"), 1, Money(), 0, M("8")).outcome,
                 BillingOutcome::Done);
        QCOMPARE(itemMoney(f, QStringLiteral("Crab"), "SellPrice"), M("8"));
        QCOMPARE(itemMoney(f, QStringLiteral("Crab"), "Incentive"), M("1"));
    }

    void quantityChangeMovesConsumptionAndSlip() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        touchBook(f, bill, QStringLiteral("Beer"), 2, M("5"));
        touchBook(f, bill, QStringLiteral("Fish"), 2, M("10"));
        // Consumption is read after booking, so the later deltas measure only the change from 2 to
        // 3.
        const Money beer = itemMoney(f, QStringLiteral("Beer"), "Consumption");
        const Money fish = itemMoney(f, QStringLiteral("Fish"), "Consumption");
        QCOMPARE(slipUnits(f, QStringLiteral("Beer")), qint64(2));
        QCOMPARE(slipUnits(f, QStringLiteral("Fish")), qint64(2));
        // Raises every line from 2 to 3. Beer and Fish each then show one more unit of consumption
        // and 3 slip units in total.
        for (const BillLine& l : f.lines(bill)) {
            const LineResult r = TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, f.ref(l), 3);
            QCOMPARE(r.outcome, BillingOutcome::Done);
        }
        QCOMPARE(itemMoney(f, QStringLiteral("Beer"), "Consumption") - beer, M("1"));
        QCOMPARE(itemMoney(f, QStringLiteral("Fish"), "Consumption") - fish, M("1"));
        QCOMPARE(slipUnits(f, QStringLiteral("Beer")), qint64(3));
        QCOMPARE(slipUnits(f, QStringLiteral("Fish")), qint64(3));
        QCOMPARE(lineRows(f, bill), (QStringList{"Beer|3|5.00|0|15.00", "Fish|3|10.00|0|30.00"}));
        // The change writes exactly one event naming the item and its old and new quantity.
        QVERIFY(f.db->scalar(QStringLiteral("SELECT count(*) FROM Events WHERE Event = ?"),
                             {QStringLiteral("Billing - Changed Beer: Qty from 2 to 3")})
                    .toInt() == 1);
    }

    void aChangedOrClosedBillIsNotTouched() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        touchBook(f, bill, QStringLiteral("Beer"), 2, M("5"));
        // The reference is taken before the next booking merges into the same line and raises it
        // to 3, so the reference no longer matches the stored line.
        const BillLineRef shown = firstLine(f, bill);
        touchBook(f, bill, QStringLiteral("Beer"), 1, M("5")); // another workstation adds one
        QStringList before = f.snapshot();
        // A change and a delete on the stale reference report BillChanged, and the snapshot shows
        // nothing was written.
        QCOMPARE(TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, shown, 5).outcome,
                 BillingOutcome::BillChanged);
        QCOMPARE(TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, shown).outcome,
                 BillingOutcome::BillChanged);
        QCOMPARE(f.snapshot(), before);
        const BillLineRef now = firstLine(f, bill);
        // Once the bill is settled elsewhere, a fresh reference still gets BillClosed and leaves
        // the data as it was.
        f.settleElsewhere(bill);
        before = f.snapshot();
        QCOMPARE(TouchChangeDiscount(*f.db, f.state, f.prompter, f.clock, now, 10).outcome,
                 BillingOutcome::BillClosed);
        QCOMPARE(TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, now).outcome,
                 BillingOutcome::BillClosed);
        QCOMPARE(f.snapshot(), before);
    }

    void aLockedBillNeedsASuperiorToBeLowered() {
        BillingFixture f;
        f.state.settings.billAuthorizationOn = true;
        const QString bill = f.openBill(QStringLiteral("4"));
        touchBook(f, bill, QStringLiteral("Beer"), 3, M("5"));
        // Sets Sec1 on the bill header directly, so the lock is in place before any change.
        f.db->exec(QStringLiteral("UPDATE BillA SET Sec1 = ? WHERE BillABillA = ?"), {true, bill});
        // Raising needs nobody.
        QCOMPARE(TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 4).outcome,
                 BillingOutcome::Done);
        // A raise from 3 to 4 asks the prompter for no approval.
        QVERIFY(f.prompter.approvalRequests.isEmpty());
        // Sets Sec1 again before the lowering attempts, so they run against a locked bill whatever
        // the raise did to the flag.
        f.db->exec(QStringLiteral("UPDATE BillA SET Sec1 = ? WHERE BillABillA = ?"), {true, bill});
        const QStringList before = f.snapshot();
        // Queues one refusal for each of the three attempts below.
        for (int i = 0; i < 3; ++i)
            f.prompter.approvals.push_back(Prompter::Approval::Refused);
        QCOMPARE(TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 1).outcome,
                 BillingOutcome::Cancelled);
        // The approval text joins the bill number, the action, the item and the old and new values
        // with carriage returns. For a delete the old value is the line amount, 4 x 5 = 20.00.
        QCOMPARE(f.prompter.approvalRequests.last(),
                 bill + QStringLiteral("|Change Qty \rBeer \rfrom 4 to 1"));
        QCOMPARE(TouchChangeDiscount(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 50).outcome,
                 BillingOutcome::Cancelled);
        QCOMPARE(f.prompter.approvalRequests.last(),
                 bill + QStringLiteral("|Change Disc \rBeer \rfrom 0 to 50%"));
        QCOMPARE(TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill)).outcome,
                 BillingOutcome::Cancelled);
        QCOMPARE(f.prompter.approvalRequests.last(),
                 bill + QStringLiteral("|Delete \rBeer \rfrom 20.00 to 0.00"));
        QCOMPARE(f.snapshot(), before);
        // A single OneItem approval lets the lowering to 1 go through, leaving 1 x 5.00.
        f.prompter.approvals.push_back(Prompter::Approval::OneItem);
        QCOMPARE(TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 1).outcome,
                 BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Beer|1|5.00|0|5.00"});
    }

    void discountChangeJoinsTheLineWithThatDiscount() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        touchBook(f, bill, QStringLiteral("Wine"), 2, M("7"), 10);
        touchBook(f, bill, QStringLiteral("Wine"), 3, M("7"));
        const BillLine plain = f.lines(bill).back();
        QCOMPARE(TouchChangeDiscount(*f.db, f.state, f.prompter, f.clock, f.ref(plain), 10).outcome,
                 BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Wine|5|7.00|10|31.50"});
        // Setting 100% on the merged line keeps the quantity of 5 and makes the amount 0.00.
        QCOMPARE(TouchChangeDiscount(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 100).outcome,
                 BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Wine|5|7.00|100|0.00"});
    }

    void deletingMoreThanOwnIncentiveAsks() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        // Cocktail carries an incentive of 1 per unit, so the booking user's daily incentive moves
        // by the number of their own units.
        f.addItem(QStringLiteral("Cocktail"), M("8"), M("2"), 2, M("1"));
        const QString bill = f.openBill(QStringLiteral("4"));
        // A colleague books 2, Tom 3: one line of 5.
        ProgramState colleague = f.state;
        colleague.currentUserId = QStringLiteral("1234");
        colleague.currentUserName = QStringLiteral("OWNER");
        // Fields in order: bill, item, quantity, discount, price, market price.
        TouchBookRequest r{bill, QStringLiteral("Cocktail"), 2, 0, M("8"), std::nullopt};
        QCOMPARE(TouchBookItem(*f.db, colleague, f.prompter, f.clock, r).outcome, BillingOutcome::Done);
        QCOMPARE(touchBook(f, bill, QStringLiteral("Cocktail"), 3, M("8")).outcome, BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Cocktail|5|8.00|0|40.00"});
        const Money incentiveBefore =
            f.money(QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE %1 = '2345'")
                        .arg(SqlName(QStringLiteral("Password"))));

        // No: nothing changes.
        QStringList before = f.snapshot();
        // The deletion first asks about the incentive conflict. The question offers to remove only
        // the 3 own units, and answering No cancels with no writes.
        f.prompter.answers.push_back(Prompter::Answer::No);
        QCOMPARE(TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill)).outcome,
                 BillingOutcome::Cancelled);
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.prompter.questions.back().caption, TouchOrderMessage::IncentiveConflict);
        QCOMPARE(f.prompter.questions.back().text, TouchOrderMessage::OnlyOwnItems(3));

        // Yes: Tom's 3 go, the colleague's 2 stay.
        f.prompter.answers.push_back(Prompter::Answer::Yes);
        const LineResult done = TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill));
        QCOMPARE(done.outcome, BillingOutcome::Done);
        // Only the 3 own units are removed: the line falls from 5 x 8 = 40.00 to 2 x 8 = 16.00 and
        // today's incentive drops by 3 x 1.
        QCOMPARE(done.quantity, 3);
        QCOMPARE(lineRows(f, bill), QStringList{"Cocktail|2|8.00|0|16.00"});
        QCOMPARE(f.money(QStringLiteral("SELECT IncentiveToday FROM Pswd WHERE %1 = '2345'")
                             .arg(SqlName(QStringLiteral("Password")))),
                 incentiveBefore - M("3"));
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM DailyIncentive WHERE UserID = '2345'")).toInt(),
                 0);
        // The colleague's DailyIncentive row for this bill still counts 2 items.
        QCOMPARE(f.value(QStringLiteral("SELECT ItemNumber FROM DailyIncentive WHERE UserID = '1234' AND "
                                        "BillNumber = ?"),
                         {bill})
                     .toInt(),
                 2);

        // Now Tom has no own units left: told, nothing taken.
        before = f.snapshot();
        // With no own units left there is no question. The prompter shows OnlyOwnInput, the delete
        // is cancelled and nothing is written.
        QCOMPARE(TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill)).outcome,
                 BillingOutcome::Cancelled);
        QCOMPARE(f.prompter.lastMessage(), TouchOrderMessage::OnlyOwnInput);
        QCOMPARE(f.snapshot(), before);
    }

    // Books the same items with the same quantities and discounts on two bills, one through the
    // keyboard path and one through the touch path.
    void touchAndKeyboardWriteTheSameRows() {
        BillingFixture f;
        const QString keyboard = f.openBill(QStringLiteral("4"));
        const QString touch = f.openBill(QStringLiteral("5"));
        f.book(keyboard, QStringLiteral("Fish"), QStringLiteral("2"), M("10"), 10);
        f.book(keyboard, QStringLiteral("Beer"), QStringLiteral("3"), M("5"));
        touchBook(f, touch, QStringLiteral("Fish"), 2, M("10"), 10);
        touchBook(f, touch, QStringLiteral("Beer"), 3, M("5"));
        QCOMPARE(lineRows(f, touch), lineRows(f, keyboard));
        // Compares FirstPrint and Sec4_Bill_Max of the bill headers, the latter with two decimals.
        const auto header = [&](const QString& bill) {
            const auto row = f.db->queryOne(
                QStringLiteral("SELECT FirstPrint, Sec4_Bill_Max FROM BillA WHERE BillABillA = ?"), {bill});
            return row->value(0).toString() + QLatin1Char('|') +
                   row->money(QStringLiteral("Sec4_Bill_Max")).toPlainString(2);
        };
        QCOMPARE(header(touch), header(keyboard));
        // A keyboard booking on the touch-booked bill merges into the touch line.
        f.book(touch, QStringLiteral("Beer"), QStringLiteral("1"), M("5"));
        QCOMPARE(lineRows(f, touch).last(), QStringLiteral("Beer|4|5.00|0|20.00"));
    }

    void miscellaneousBooking() {
        BillingFixture f;
        const QString bill = f.openBill(QStringLiteral("4"));
        // The consumption of the Miscellaneous item is read before any booking, so the later delta
        // covers the whole test.
        const Money consumption = itemMoney(f, QStringLiteral("Miscellaneous"), "Consumption");
        QStringList before = f.snapshot();
        // A remark of 15 characters is too short.
        QCOMPARE(TouchBookMiscellaneous(*f.db, f.state, f.prompter, f.clock, bill, M("10"), M("6"), 1,
                                        QStringLiteral("fifteen chars.."))
                     .outcome,
                 BillingOutcome::Refused);
        QCOMPARE(f.snapshot(), before);
        // Sixteen characters is enough. The bill remark then starts with the price, cost, quantity
        // and remark in double brackets.
        QCOMPARE(TouchBookMiscellaneous(*f.db, f.state, f.prompter, f.clock, bill, M("10"), M("6"), 2,
                                        QStringLiteral("sixteen chars..."))
                     .outcome,
                 BillingOutcome::Done);
        QCOMPARE(lineRows(f, bill), QStringList{"Miscellaneous|2|10.00|0|20.00"});
        QVERIFY(f.value(QStringLiteral("SELECT BillRemark FROM BillA WHERE BillABillA = ?"), {bill})
                    .toString()
                    .startsWith(QStringLiteral("((P10.00/C6.00/Q2 - sixteen chars...))")));
        // Taking one back keeps the running averages of the item.
        QCOMPARE(TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 1).outcome,
                 BillingOutcome::Done);
        QCOMPARE(itemMoney(f, QStringLiteral("Miscellaneous"), "Consumption") - consumption, M("1"));
    }

    void everyLineChangeLeavesNothingHalfWritten() {
        BillingFixture f;
        f.state.settings.incentivesInUse = true;
        f.addItem(QStringLiteral("Cocktail"), M("8"), M("2"), 2, M("1"));
        const QString bill = f.openBill(QStringLiteral("4"));
        touchBook(f, bill, QStringLiteral("Cocktail"), 3, M("8"));
        // Runs each line change through FailAtEveryStatement. A positive return shows that the
        // change ran at least one database statement to fail at.
        QVERIFY(test::FailAtEveryStatement(f, [&] {
                    TouchChangeQuantity(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 5);
                }) > 0);
        QVERIFY(test::FailAtEveryStatement(f, [&] {
                    TouchChangeDiscount(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill), 20);
                }) > 0);
        QVERIFY(test::FailAtEveryStatement(f, [&] {
                    TouchDeleteLine(*f.db, f.state, f.prompter, f.clock, firstLine(f, bill));
                }) > 0);
    }

    // The same bookings under both screens: a steak at 25 % on a table bill and one on a customer account.
    // The touch screen counts the waiter's sales before the discount, keeps the unit cost in cents and
    // charges the account the gross value without a cost. Columns: sales today added, the line's unit cost,
    // the account's consumption and cost.
    void aBookingUnderBothScreens() {
        // One row of figures per pass: pass 0 books through the keyboard path, pass 1 through the
        // touch path, each with a fresh fixture.
        QStringList figures[2];
        for (int screen = 0; screen < 2; ++screen) {
            BillingFixture f;
            // The cost 7.1234 has four decimals, so rounding to cents shows up as 7.1200 in the
            // line's unit cost.
            f.addItem(QStringLiteral("Steak"), M("20.00"), M("7.1234"), 1);
            // Creates a customer account with a 10% discount, a credit of 500 and zero consumption
            // and cost, then opens a bill on it.
            f.db->exec(
                QStringLiteral("INSERT INTO StackedBill (Customer, DiscPerc, MaxCredit, DepositAmount, "
                               "TotalCredit, AvailableCredit, Consumption, Cost, AccumPay, Blocked) VALUES "
                               "(?, 10, ?, 0, ?, ?, 0, 0, 0, ?)"),
                {QStringLiteral("SMITH"), QVariant::fromValue(M("500")), QVariant::fromValue(M("500")),
                 QVariant::fromValue(M("500")), false});
            const QString bill = f.openBill(QStringLiteral("3"));
            const QString account = AllocateCustomerBill(*f.db, f.prompter, f.clock, QStringLiteral("SMITH"),
                                                         QStringLiteral("8"), QString())
                                        .billNumber;
            const auto sales = [&f] {
                return f.money(QStringLiteral("SELECT SalesToday FROM Pswd WHERE UserName = ?"),
                               {QStringLiteral("Tom")});
            };
            // Sales are read before booking, so the figure is only what these two bookings add.
            const Money before = sales();
            if (screen == 0) {
                QCOMPARE(f.book(bill, QStringLiteral("Steak"), QStringLiteral("2"), M("20.00"), 25).outcome,
                         BillingOutcome::Done);
                QCOMPARE(f.book(account, QStringLiteral("Steak"), QStringLiteral("1"), M("20.00")).outcome,
                         BillingOutcome::Done);
            } else {
                QCOMPARE(touchBook(f, bill, QStringLiteral("Steak"), 2, M("20.00"), 25).outcome,
                         BillingOutcome::Done);
                QCOMPARE(touchBook(f, account, QStringLiteral("Steak"), 1, M("20.00")).outcome,
                         BillingOutcome::Done);
            }
            const auto stacked = f.db->queryOne(QStringLiteral("SELECT Consumption, Cost FROM StackedBill"));
            figures[screen] = QStringList{(sales() - before).toPlainString(2),
                                          f.lines(bill).front().itemCost.toPlainString(4),
                                          stacked->money(QStringLiteral("Consumption")).toPlainString(2),
                                          stacked->money(QStringLiteral("Cost")).toPlainString(2)};
        }
        // Keyboard: 2 x 20 less 25% is 30, plus 20 on the account, gives 50.00. The account's
        // consumption is 20 less its 10%, which is 18.00, and its cost is 7.12.
        QCOMPARE(figures[0], (QStringList{"50.00", "7.1234", "18.00", "7.12"}));
        // Touch: 2 x 20 before discount is 40, plus 20, gives 60.00. The account's consumption is
        // the same 18.00 and its cost is 0.00.
        QCOMPARE(figures[1], (QStringList{"60.00", "7.1200", "18.00", "0.00"}));
    }
};

// Builds main without a GUI application and runs every private slot of the test class.
QTEST_GUILESS_MAIN(TestTouchOrders)
#include "test_touchorders.moc"
