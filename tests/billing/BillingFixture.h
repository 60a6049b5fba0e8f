/*
 * Shared setup for billing tests: a temporary demo data folder with TOM checked in, a fixed noon
 * clock, a scripted prompter and three items with round prices. Helpers wrap opening bills,
 * booking items and reading single values, so tests call CreateBill, BookItem and LoadBill with
 * the fixture's own db, state, prompter and clock. snapshot and FailAtEveryStatement together test
 * that actions either land whole or not at all. The first fingerprints the billing tables, and the
 * second fails each statement of an action in turn and compares fingerprints.
 */
#pragma once

#include "billing/BillLines.h"
#include "billing/Bills.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>
#include <algorithm>
#include <functional>

namespace vantorel::test {

// Parses a money literal and dereferences the result at once, so it is meant only for literals
// known to parse.
inline Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// A demo data folder with a checked-in waiter, a fixed clock and scripted answers, plus a few items with
// round prices for the examples.
struct BillingFixture {
    TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0))};

    BillingFixture() {
        state.currentUserName = QStringLiteral("TOM");
        state.currentUserId = QStringLiteral("2345");
        addItem(QStringLiteral("Fish"), M("10.00"), M("4.00"), 1);
        addItem(QStringLiteral("Beer"), M("5.00"), M("1.50"), 2);
        addItem(QStringLiteral("Wine"), M("7.00"), M("2.00"), 2);
    }

    void addItem(const QString& name, Money price, Money cost, int slip, Money incentive = Money(),
                 bool marketPrice = false) {
        // The item code is the first three letters upper-cased, so Fish becomes FIS; slip goes
        // into RptQty, and every test item is in group Test and not deleted.
        db->exec(QStringLiteral(
                     "INSERT INTO Items (%1, Desc1, MainGroup, SCName, SellPrice, Cost, RptQty, Incentive, "
                     "MarketPrice, Deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(SqlName(QStringLiteral("Item"))),
                 {name.left(3).toUpper(), name, QStringLiteral("Test"), QStringLiteral("Test"),
                  QVariant::fromValue(price), QVariant::fromValue(cost), slip, QVariant::fromValue(incentive),
                  marketPrice, false});
    }

    QString openBill(const QString& table, const QString& alias = QString()) {
        const BillOpenResult r =
            CreateBill(*db, state, prompter, clock, NewBillRequest{table, QStringLiteral("2"), alias});
        // Any outcome other than Done throws, so a test that only needs an open bill fails loudly
        // instead of carrying on with an empty number; every bill is opened for two guests.
        if (r.outcome != BillingOutcome::Done)
            throw std::runtime_error("bill not opened");
        return r.billNumber;
    }

    LineResult book(const QString& bill, const QString& item, const QString& quantity, Money price,
                    int discount = 0, bool foc = false) {
        BookItemRequest r;
        r.billNumber = bill;
        r.item = item;
        r.quantity = quantity;
        r.price = price;
        r.discountPercent = discount;
        r.freeOfCharge = foc;
        return BookItem(*db, state, prompter, clock, r);
    }

    std::vector<BillLine> lines(const QString& bill) { return LoadBill(*db, clock, bill, true).lines; }

    BillLineRef ref(const BillLine& l) {
        return BillLineRef{l.billNumber, l.lineNumber, l.item, l.price, l.discountPercent, l.quantity};
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params); }
    Money money(const QString& sql, const QVariantList& params = {}) {
        const auto row = db->queryOne(sql, params);
        // Reads the first column of the first row as money; when there is no row, a default Money
        // is returned.
        return row ? row->money(row->columnNames().value(0)) : Money();
    }
    qint64 count(const QString& table) {
        return db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(SqlName(table))).toLongLong();
    }

    void settleElsewhere(const QString& bill) {
        // Settles the bill through a separate connection, so the fixture's own connection only
        // finds the change already stored, as if another workstation had made it.
        auto other = folder.open();
        other->exec(
            QStringLiteral("UPDATE BillA SET PayMode = 'Cash', FirstPrint = true WHERE BillABillA = ?"),
            {bill});
    }

    // Every row of the tables billing writes, as sorted text: equal snapshots mean nothing was written.
    QStringList snapshot() {
        QStringList all;
        for (const char* table : {"BillA", "BillB", "Pswd", "Items", "BarSlip", "DailyIncentive",
                                  "StackedBill", "Events", "VoidBill", "Utility"}) {
            QStringList rows;
            for (const Row& r :
                 db->query(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(table)))) {
                QStringList cells;
                for (int i = 0; i < r.columnCount(); ++i)
                    cells << r.value(i).toString();
                rows << cells.join(QLatin1Char('|'));
            }
            // Rows are sorted per table, so only content counts and not the order the database
            // returns them in.
            rows.sort();
            all << QString::fromLatin1(table) + QLatin1Char(':') + rows.join(QLatin1Char('\n'));
        }
        return all;
    }
};

// Runs the action with the Nth statement failing, for N = 1, 2, ... until the action gets through without
// reaching N. After every failure the snapshot must be unchanged; returns the statements of a full run.
inline int FailAtEveryStatement(BillingFixture& f, const std::function<void()>& action) {
    const QStringList before = f.snapshot();
    for (int failAt = 1; failAt < 500; ++failAt) {
        int seen = 0;
        // seen is reset each round and counts every statement the hook sees, and the statement
        // that brings it to failAt throws. For an action of five statements, rounds 1 to 5 fail,
        // round 6 finishes, and the function returns 5.
        f.db->setStatementHook([&seen, failAt](const QString&) {
            if (++seen == failAt)
                throw DatabaseError(QStringLiteral("forced failure"));
        });
        bool failed = false;
        try {
            action();
        } catch (const DatabaseError&) {
            failed = true;
        }
        // The hook is cleared before the snapshot is taken, so the snapshot's own queries cannot
        // fail.
        f.db->setStatementHook({});
        if (!failed)
            return failAt - 1;
        if (f.snapshot() != before) {
            qWarning("rows left behind after a failure at statement %d", failAt);
            return -1;
        }
    }
    // Reaching 499 forced failures without a clean run also counts as failure.
    return -1;
}

} // namespace vantorel::test
