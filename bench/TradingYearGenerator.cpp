/*
 * Creates a new data folder and fills it with one calendar year of synthetic trading. One
 * transaction writes the master data: the two bill rates, 300 menu items in 12 groups, 100
 * ingredients, links from half the items to two ingredients each, nine waiters with function
 * rights and 20 customer accounts. Then each day is its own transaction: its bills with lines,
 * void records and events, ending with the last bill number stored in Utility. Every random choice
 * comes from one generator seeded from the options, and the returned summary counts the bills,
 * lines and events written.
 */
#include "TradingYearGenerator.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/FunctionCodes.h"
#include "data/Money.h"
#include "data/NewDataFolder.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"

#include <QRandomGenerator>
#include <vector>

namespace vantorel::bench {

namespace {

// The generator's copy of each menu item, so bill lines reuse exactly the name, price and cost
// written to Items.
struct Item {
    QString code, name, mainGroup, group;
    Money price, cost;
    int slip;
};

// Main group and group of each of the 12 groups; each group gets 25 items.
const char* const kGroups[12][2] = {
    {"Food", "Starters"},  {"Food", "Soups"},       {"Food", "Mains"},         {"Food", "Grill"},
    {"Food", "Pasta"},     {"Food", "Desserts"},    {"Drinks", "Beers"},       {"Drinks", "Wines"},
    {"Drinks", "Spirits"}, {"Drinks", "Cocktails"}, {"Drinks", "Soft Drinks"}, {"Drinks", "Coffee"},
};

Money cents(qint64 c) {
    return Money::fromCents(c);
}

} // namespace

TradingYearSummary GenerateTradingYear(const QString& folder, const TradingYearOptions& o) {
    NewDataFolderOptions setup;
    setup.ownerName = QStringLiteral("Owner");
    // The folder is created as of 09:00 on 1 January of the generated year.
    setup.now = QDateTime(QDate(o.year, 1, 1), QTime(9, 0));
    CreateDataFolder(folder, setup);
    auto db = Database::open(ConnectionString::file(LiveDatabasePath(folder)));
    QRandomGenerator rng(o.seed);
    TradingYearSummary summary;

    std::vector<Item> items;
    std::vector<QString> users = {QStringLiteral("Owner")};
    {
        UnitOfWork work(*db);
        // The same two rates, cents(700) and cents(1000), are written on every bill below and
        // applied there with percentOf.
        db->exec(QStringLiteral(
                     "UPDATE Taxes SET TSalesTax = ?, TServCharge = ?, TTaxOnBill = true, TSCOnBill = true"),
                 {QVariant::fromValue(cents(700)), QVariant::fromValue(cents(1000))});
        for (int g = 0; g < 12; ++g) {
            for (int i = 1; i <= 25; ++i) {
                Item it;
                const QString group = QString::fromLatin1(kGroups[g][1]);
                it.mainGroup = QString::fromLatin1(kGroups[g][0]);
                it.group = group;
                it.name = QStringLiteral("%1 %2").arg(group).arg(i, 2, 10, QLatin1Char('0'));
                // The code is the first letters of main group and group, a letter for the tens and
                // the units digit: Food, Mains, 7 gives FMA7, and 25 gives FMC5.
                it.code = QStringLiteral("%1%2%3")
                              .arg(it.mainGroup.left(1), group.left(1))
                              .arg(QChar(QLatin1Char('A' + i / 10))) +
                          QString::number(i % 10);
                // Prices fall between 250 and 3249 cents; cost is 30% of price rounded to two
                // decimals.
                it.price = cents(250 + qint64(rng.bounded(3000)));
                it.cost = it.price.mulDiv(30, 100).roundTo(2);
                // slip is 1 for Food and 2 for Drinks, and is written to RptQty.
                it.slip = it.mainGroup == QLatin1String("Food") ? 1 : 2;
                items.push_back(it);
                // Every fifth item (i = 5, 10, ..., 25) gets an incentive of 10 cents; all get the
                // same margin value.
                db->exec(
                    QStringLiteral(
                        "INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, MarginPercent, "
                        "RptQty, Incentive) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(SqlName(QStringLiteral("Item"))),
                    {it.code, it.name, it.mainGroup, it.group, QVariant::fromValue(it.price),
                     QVariant::fromValue(it.cost), QVariant::fromValue(cents(7000)), it.slip,
                     QVariant::fromValue(i % 5 == 0 ? cents(10) : Money())});
            }
        }
        // Ingredients are named Ingredient 001 to Ingredient 100; every third one has inventory
        // control set.
        for (int i = 1; i <= 100; ++i) {
            const QString name = QStringLiteral("Ingredient %1").arg(i, 3, 10, QLatin1Char('0'));
            db->exec(
                QStringLiteral("INSERT INTO Ingredients (%1, MainGroup, UOP, %2, UOM, %3, UnitCost, Cost, "
                               "LastPriceChange, InvCtrl, InventoryUOM) VALUES (?, ?, 'Box', ?, 'Unit', 20, "
                               "?, ?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("Item")), SqlName(QStringLiteral("Price/UOP")),
                         SqlName(QStringLiteral("Convert"))),
                {name, QStringLiteral("Stock"), QVariant::fromValue(cents(2000)), 1.0,
                 QVariant::fromValue(cents(100)), QDateTime(QDate(o.year, 1, 2), QTime(10, 0)), i % 3 == 0,
                 QVariant::fromValue(cents(50000))});
        }
        // Items at even indices, 150 in all, each link to two ingredients, numbered (i + 37k) %
        // 100 + 1 for k = 0 and 1: item index 4 gives Ingredient 005 and Ingredient 042.
        for (size_t i = 0; i < items.size(); i += 2) {
            for (int k = 0; k < 2; ++k) {
                db->exec(QStringLiteral("INSERT INTO Association (MenuItem, IngredientItem, UnitNo, AssCost) "
                                        "VALUES (?, ?, ?, ?)"),
                         {items[i].name,
                          QStringLiteral("Ingredient %1")
                              .arg(int((i + size_t(k) * 37) % 100) + 1, 3, 10, QLatin1Char('0')),
                          1.0, QVariant::fromValue(cents(100))});
            }
        }
        // Waiter1 to Waiter9 get passwords 2001 to 2009 and join Owner in the list bills are
        // assigned to.
        for (int u = 1; u <= 9; ++u) {
            const QString name = QStringLiteral("Waiter%1").arg(u);
            users.push_back(name);
            db->exec(QStringLiteral("INSERT INTO Pswd (UserName, %1) VALUES (?, ?)")
                         .arg(SqlName(QStringLiteral("Password"))),
                     {name, QString::number(2000 + u)});
            // Read right after the Pswd insert and before the FunctionAccess inserts, so it is
            // that user's id.
            const QString number = QString::number(db->lastInsertId());
            for (const char* code : {"TF02", "TF34", "TR15"})
                db->exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                             .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                         {number, QString::fromLatin1(code), QString::fromLatin1(code)});
        }
        // Every fourth account (4, 8, 12, 16, 20) carries a 10% discount.
        for (int c = 1; c <= 20; ++c)
            db->exec(
                QStringLiteral(
                    "INSERT INTO StackedBill (Customer, MaxCredit, AvailableCredit, DiscPerc, BillOpenedBy) "
                    "VALUES (?, ?, ?, ?, 'Owner')"),
                {QStringLiteral("Account%1").arg(c), QVariant::fromValue(cents(100000)),
                 QVariant::fromValue(cents(100000)), c % 4 == 0 ? 10.0 : 0.0});
        work.commit();
    }

    const QString insertBill =
        QStringLiteral(
            "INSERT INTO BillA (BillABillA, %1, Waiter, StackerBill, VIP, InDate, BillDate, PayMode, Sec5, "
            "FirstPrint, "
            "Sec4_Bill_Max, BillDisc, ItemDiscB, ItemsPaymentB, SalesTaxPerc, SalesTax, ServChargePerc, "
            "ServCharge, "
            "TaxOnBill, ServChargeOnBill, NetPayment, PayAmount, %2, CreditCard, CreditNoDummy, "
            "BillSettledBy, %3) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Change")),
                 SqlName(QStringLiteral("Void")));
    const QString insertLine = QStringLiteral("INSERT INTO BillB (BillBBillA, BillNoItem, Item, Quantity, "
                                              "SalesPrice, SumItem, ItemDiscPerc, ItemsPayment, "
                                              "ItemCost, OrderDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString insertEvent =
        QStringLiteral("INSERT INTO Events (%1, %2, UserID, BillNumber) VALUES (?, ?, ?, ?)")
            .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event")));

    // Bill numbers run on across the whole year as the two-digit year plus six digits: the first
    // bill of 2024 is 24000001.
    qint64 sequence = 0;
    const QString yy = QString::number(o.year % 100).rightJustified(2, QLatin1Char('0'));
    const QDate first(o.year, 1, 1);
    const QDate last(o.year, 12, 31);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        UnitOfWork work(*db);
        const bool lastDay = day == last;
        // Bills per day vary by up to a seventh either side: 140 per day gives jitter 20 and 120
        // to 160 bills; the last day adds the open bills on top.
        const int jitter = o.billsPerDay / 7;
        const int bills = std::max(1, o.billsPerDay + int(rng.bounded(2 * jitter + 1)) - jitter) +
                          (lastDay ? o.openBillsAtEnd : 0);
        for (int b = 0; b < bills; ++b) {
            // The last openBillsAtEnd bills of the last day stay open: no BillDate, PayMode Pend,
            // no settlement and never void.
            const bool open = lastDay && b >= bills - o.openBillsAtEnd;
            const QString number = yy + QString::number(++sequence).rightJustified(6, QLatin1Char('0'));
            // Opening hours 11:00 to 02:00, busiest in the evening.
            const int minute = int(rng.bounded(60 * 15));
            const QDateTime opened =
                QDateTime(day, QTime(11, 0)).addSecs(qint64(minute) * 60 + rng.bounded(60));
            const QString waiter = users[rng.bounded(int(users.size()))];
            const bool vip = rng.bounded(50) == 0;
            // Between 1 and 2 * linesPerBill - 1 lines, averaging linesPerBill: 3 gives 1 to 5.
            const int lines = 1 + int(rng.bounded(2 * o.linesPerBill - 1));
            Money sum, discounts;
            for (int l = 1; l <= lines; ++l) {
                const Item& it = items[rng.bounded(int(items.size()))];
                // Quantity is 1 four times in five, otherwise 1 to 3.
                const int qty = 1 + int(rng.bounded(100) < 80 ? 0 : rng.bounded(3));
                const int roll = int(rng.bounded(100));
                // 3% of lines are fully discounted, and 7% get 10% off.
                const double disc = roll < 3 ? 100.0 : roll < 10 ? 10.0 : 0.0;
                const Money line = it.price.times(qty);
                // The discount percent becomes a factor over 10000: 10% gives 9000 / 10000, so a
                // 12.00 line is paid 10.80 and 1.20 is counted as discount.
                const Money paid = line.mulDiv(qint64((100 - disc) * 100), 10000).roundTo(2);
                sum += paid;
                discounts += line - paid;
                db->exec(insertLine, {number, QString::number(l).rightJustified(2, QLatin1Char('0')), it.name,
                                      qty, QVariant::fromValue(it.price), QVariant::fromValue(line), disc,
                                      QVariant::fromValue(paid), QVariant::fromValue(it.cost),
                                      opened.addSecs(qint64(l) * 40)});
                ++summary.lines;
            }
            // Tax and service charge are computed on the discounted sum, and the net adds both.
            const Money tax = sum.percentOf(cents(700)).roundTo(2);
            const Money charge = sum.percentOf(cents(1000)).roundTo(2);
            const Money net = sum + tax + charge;
            const bool card = rng.bounded(100) < 55;
            const bool isVoid = !open && rng.bounded(400) == 0;
            // Cards pay the exact net; cash tenders the next multiple of 50000 units above net, a
            // full extra step when net is already a multiple, and the difference is recorded as
            // change.
            const Money tendered = card ? net : Money::fromUnits(((net.units() / 50000) + 1) * 50000);
            // Settled bills get a BillDate one hour after opening and are marked first-printed;
            // VIP bills name VIP as waiter and one of the 20 accounts; Sec4_Bill_Max receives the
            // total before discounts.
            db->exec(insertBill,
                     {number,
                      QString::number(1 + rng.bounded(40)).rightJustified(2, QLatin1Char('0')),
                      vip ? QStringLiteral("VIP") : waiter,
                      vip ? QStringLiteral("Account%1").arg(1 + rng.bounded(20)) : QString(),
                      vip,
                      opened,
                      open ? QVariant() : QVariant(opened.addSecs(3600)),
                      open   ? QStringLiteral("Pend")
                      : card ? QStringLiteral("Card")
                             : QStringLiteral("Cash"),
                      QString::number(1 + rng.bounded(6)),
                      !open,
                      QVariant::fromValue(sum + discounts),
                      QVariant::fromValue(Money()),
                      QVariant::fromValue(discounts),
                      QVariant::fromValue(sum),
                      QVariant::fromValue(cents(700)),
                      QVariant::fromValue(tax),
                      QVariant::fromValue(cents(1000)),
                      QVariant::fromValue(charge),
                      true,
                      true,
                      QVariant::fromValue(net),
                      QVariant::fromValue(open ? Money() : tendered),
                      QVariant::fromValue(open ? Money() : tendered - net),
                      card ? QStringLiteral("Visa") : QString(),
                      card ? QStringLiteral("xxxx xxxx xxxx %1").arg(1000 + rng.bounded(9000)) : QString(),
                      open ? QString() : waiter,
                      isVoid});
            if (isVoid) {
                // The void record is dated two hours after opening.
                db->exec(QStringLiteral("INSERT INTO VoidBill (VoidBillA, VoidDate, VoidReason, VoidUser) "
                                        "VALUES (?, ?, ?, 'Owner')"),
                         {number, opened.addSecs(7200),
                          QStringLiteral("Guest complained, bill cancelled by the manager")});
            }
            // Every bill gets an opened event by its waiter; one in ten settled bills also gets a
            // service-charge-cancelled event half an hour later.
            db->exec(insertEvent, {opened, QStringLiteral("Billing - Bill opened"), waiter, number});
            summary.events += 1;
            if (!open && rng.bounded(10) == 0) {
                db->exec(insertEvent, {opened.addSecs(1800),
                                       QStringLiteral("Billing - Service Charge cancelled"), waiter, number});
                summary.events += 1;
            }
            ++summary.bills;
        }
        // Utility holds the last number issued, updated within the day's transaction.
        db->exec(QStringLiteral("UPDATE Utility SET BillA = ?"),
                 {yy + QString::number(sequence).rightJustified(6, QLatin1Char('0'))});
        work.commit();
    }
    return summary;
}

} // namespace vantorel::bench
