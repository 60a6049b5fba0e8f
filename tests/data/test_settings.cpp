/*
 * Exercises the settings layer against a fresh database from a temporary data folder. The cases
 * cover the Utility row's defaults, the column setters inside and outside a UnitOfWork, the print
 * set-up, Delay normalisation, tax records and the SettingsCopies snapshot. Each case opens its
 * own folder, so no state passes between cases. Writes made through a UnitOfWork only stay once
 * commit() is called, and a UnitOfWork that goes out of scope without commit leaves the row as it
 * was. The helpers build Money values from text and insert Items rows so the copy loader has item
 * data to derive its flags from.
 */
#include "data/DatabaseError.h"
#include "data/Settings.h"
#include "data/SettingsCopies.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// The parse result is dereferenced without a check, so callers pass only literals that parse as
// Money.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}
// Wraps m() in a QVariant so it can be bound as a query parameter.
QVariant mv(const char* text) {
    return QVariant::fromValue(m(text));
}

// Inserts an Items row with a fixed sell price of 500 cents. The incentive and both set-menu price
// columns default to an empty Money, which the cases below treat as not in use.
void addItem(Database& db, const QString& name, Money incentive = Money(), Money menuPrice = Money(),
             Money menuAdd = Money()) {
    db.exec(QStringLiteral("INSERT INTO Items (Desc1, SellPrice, Incentive, MenuPrice, MenuAddToSellPrice) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {name, QVariant::fromValue(Money::fromCents(500)), QVariant::fromValue(incentive),
             QVariant::fromValue(menuPrice), QVariant::fromValue(menuAdd)});
}

// Reads the raw Delay column, with its name built by SqlName, and bypasses ReadUtility. Cases can
// then see what is stored rather than the value in force.
QString storedDelay(Database& db) {
    return db.scalar(QStringLiteral("SELECT %1 FROM Utility").arg(SqlName(QStringLiteral("Delay"))))
        .toString();
}

} // namespace

// Each private slot is one QtTest case, and each *_data slot feeds rows to the slot of the same
// name without the suffix.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new database's Utility row carries defaults: receipts printed, cards charged, touch screen
    // off, delay "0", no pax on the invoice and a non-empty owner code.
    void readsTheNewDatabaseRow() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const UtilityRecord u = ReadUtility(*db);
        QCOMPARE(u.billA, QStringLiteral("26000000"));
        QCOMPARE(u.month, 3);
        QCOMPARE(u.year, 2026);
        QCOMPARE(u.paperSize, QStringLiteral("RPT"));
        QCOMPARE(u.printCopies, 1);
        QVERIFY(u.printInvoice);
        QVERIFY(u.cardChargeYN);
        QVERIFY(!u.touchScreen);
        QCOMPARE(u.a100, QStringLiteral("None"));
        QCOMPARE(u.delay, QStringLiteral("0"));
        QVERIFY(!u.paxOnInvoice());
        QVERIFY(!u.code.isEmpty());
    }

    // Each setter changes only its own columns: billA, paperSize and billRemark1 keep the values
    // read before. A setter may still cover more than one column, as SetCardsAccepted also sets
    // cardNumberInput.
    void settersWriteTheirColumnsOnly() {
        test::TempDataFolder folder;
        auto db = folder.open();
        const UtilityRecord before = ReadUtility(*db);
        {
            // All setters run inside one UnitOfWork, and the values are read back only after
            // commit().
            UnitOfWork work(*db);
            SetCompanyProfile(*db, {QStringLiteral("Chez O'Brien"), QStringLiteral("1 Main St"),
                                    QStringLiteral("1000 Town"), QStringLiteral("Ireland"),
                                    QStringLiteral("555")});
            SetTouchScreen(*db, true);
            SetUserIdMode(*db, true, 30000);
            SetBillAuthorization(*db, true);
            SetOrderSlip(*db, true);
            SetBillRounding(*db, 5);
            SetBillRemark2(*db, QStringLiteral("Merry Christmas"));
            SetCardsAccepted(*db, true);
            SetCashForward(*db, m("150.25"));
            SetMaintenanceMonth(*db, 4, 2026);
            SetSetMenuNote(*db, QStringLiteral("* = Set Menu"));
            SetOwnerCode(*db, QStringLiteral("xyz"));
            work.commit();
        }
        const UtilityRecord u = ReadUtility(*db);
        QCOMPARE(u.name, QStringLiteral("Chez O'Brien"));
        QCOMPARE(u.address, QStringLiteral("1 Main St"));
        QCOMPARE(u.postCode, QStringLiteral("1000 Town"));
        QCOMPARE(u.country, QStringLiteral("Ireland"));
        QCOMPARE(u.tel, QStringLiteral("555"));
        QVERIFY(u.touchScreen);
        QVERIFY(u.userId);
        QCOMPARE(u.billingTimer, 30000);
        QVERIFY(u.billAuthorization);
        QVERIFY(u.orderSlip);
        QCOMPARE(u.billRounding, 5);
        QCOMPARE(u.billRemark2, QStringLiteral("Merry Christmas"));
        // SetBillRemark2 must leave the first remark as it was.
        QCOMPARE(u.billRemark1, before.billRemark1);
        QVERIFY(u.cardChargeYN);
        QVERIFY(u.cardNumberInput);
        QCOMPARE(u.cashForward, m("150.25"));
        QCOMPARE(u.month, 4);
        QCOMPARE(u.year, 2026);
        // The set-menu note is read back through the adjNo field.
        QCOMPARE(u.adjNo, QStringLiteral("* = Set Menu"));
        QCOMPARE(u.code, QStringLiteral("xyz"));
        QCOMPARE(u.billA, before.billA);
        QCOMPARE(u.paperSize, before.paperSize);

        {
            UnitOfWork work(*db);
            // Refusing cards clears cardChargeYN but keeps cardNumberInput. A billing timer of 0
            // still leaves user-ID mode on.
            SetCardsRefused(*db);
            SetBillingTimer(*db, 0);
            work.commit();
        }
        const UtilityRecord after = ReadUtility(*db);
        QVERIFY(!after.cardChargeYN);
        QVERIFY(after.cardNumberInput); // kept while cards are refused
        QCOMPARE(after.billingTimer, 0);
        QVERIFY(after.userId);
    }

    // The scope ends without commit(), so the UnitOfWork is abandoned, and both the touch-screen
    // flag and the company name stay at their defaults.
    void anAbandonedActionChangesNothing() {
        test::TempDataFolder folder;
        auto db = folder.open();
        {
            UnitOfWork work(*db);
            SetTouchScreen(*db, true);
            SetCompanyProfile(*db, {QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"),
                                    QStringLiteral("X"), QStringLiteral("X")});
        }
        const UtilityRecord u = ReadUtility(*db);
        QVERIFY(!u.touchScreen);
        QCOMPARE(u.name, QStringLiteral("My Restaurant"));
    }

    // SetPrintSetup is called outside any UnitOfWork. With receipts on and pax on the invoice, the
    // stored delay becomes "1" and every receipt field is written.
    void printSetup() {
        test::TempDataFolder folder;
        auto db = folder.open();
        PrintSetup s;
        s.paxOnInvoice = true;
        s.keepPax = true;
        s.comport = QStringLiteral("/dev/ttyUSB0");
        s.paperSize = QStringLiteral("A5");
        s.printer = QStringLiteral("Office_Laser");
        s.billRemark1 = QStringLiteral("Line one");
        s.billRemark2 = QStringLiteral("Line two");
        s.printReinsert = true;
        s.printFullBill = false;
        s.printHeader = false;
        s.printCopies = 2;
        s.a100 = QStringLiteral("Kitchen_TM");
        s.a200 = QStringLiteral("None");
        s.a300 = QStringLiteral("/dev/ttyS1");
        SetPrintSetup(*db, s);
        UtilityRecord u = ReadUtility(*db);
        QCOMPARE(u.delay, QStringLiteral("1"));
        QVERIFY(u.paxOnInvoice());
        QVERIFY(u.keepPax());
        QCOMPARE(u.comport, s.comport);
        QCOMPARE(u.paperSize, s.paperSize);
        QCOMPARE(u.printer, s.printer);
        QCOMPARE(u.billRemark1, s.billRemark1);
        QCOMPARE(u.billRemark2, s.billRemark2);
        QVERIFY(u.printInvoice);
        QVERIFY(u.printReinsert);
        QVERIFY(!u.printFullBill);
        QVERIFY(!u.printHeader);
        QCOMPARE(u.printCopies, 2);
        QCOMPARE(u.a100, s.a100);
        QCOMPARE(u.a300, s.a300);

        // Receipts off: the receipt options stay; the pax options, the ports and line printers change.
        PrintSetup off;
        // Only these fields are set on a default PrintSetup. The new paper size MIN and copy count
        // 1 are dropped, so A5 and 2 remain, and the printer stays "Office_Laser". The ports and
        // line printers are taken, while the delay falls to "0" and keepPax reads false.
        off.printInvoice = false;
        off.a100 = QStringLiteral("None");
        off.a200 = QStringLiteral("Bar_TM");
        off.comport = QStringLiteral("/dev/ttyS0");
        off.paperSize = QStringLiteral("MIN");
        off.printCopies = 1;
        SetPrintSetup(*db, off);
        u = ReadUtility(*db);
        QVERIFY(!u.printInvoice);
        QCOMPARE(u.delay, QStringLiteral("0"));
        QVERIFY(!u.keepPax());
        QCOMPARE(u.comport, QStringLiteral("/dev/ttyS0"));
        QCOMPARE(u.paperSize, QStringLiteral("A5"));
        QCOMPARE(u.printCopies, 2);
        QCOMPARE(u.printer, QStringLiteral("Office_Laser"));
        QCOMPARE(u.a100, QStringLiteral("None"));
        QCOMPARE(u.a200, QStringLiteral("Bar_TM"));
    }

    // Each row pairs a stored Delay with the value in force: the old idle delay "3000" reads as
    // "0", while "1" and "0" pass through unchanged.
    void delayOf3000ReadsAsZero_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inForce");
        QTest::newRow("old idle delay") << "3000"
                                        << "0";
        QTest::newRow("pax printed") << "1"
                                     << "1";
        QTest::newRow("pax not printed") << "0"
                                         << "0";
    }
    // The raw value is written first. The case then checks the pure NormalizedDelay, the
    // ReadUtility path, that reading leaves the column untouched, and that NormalizeStoredDelay
    // returns the value in force and writes it back.
    void delayOf3000ReadsAsZero() {
        QFETCH(QString, stored);
        QFETCH(QString, inForce);
        test::TempDataFolder folder;
        auto db = folder.open();
        db->exec(QStringLiteral("UPDATE Utility SET %1 = ?").arg(SqlName(QStringLiteral("Delay"))), {stored});
        QCOMPARE(NormalizedDelay(stored), inForce);
        QCOMPARE(ReadUtility(*db).delay, inForce);
        QCOMPARE(storedDelay(*db), stored); // reading alone does not rewrite
        QCOMPARE(NormalizeStoredDelay(*db), inForce);
        QCOMPARE(storedDelay(*db), inForce);
    }

    // With the Utility and Taxes rows deleted, every reader, every setter, NormalizeStoredDelay
    // and the copy loader throw DatabaseError rather than falling back to defaults.
    void missingRowsAreErrors() {
        test::TempDataFolder folder;
        auto db = folder.open();
        db->exec(QStringLiteral("DELETE FROM Utility"));
        db->exec(QStringLiteral("DELETE FROM Taxes"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ReadUtility(*db));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ReadTaxes(*db));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SetTouchScreen(*db, true));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SetTaxes(*db, TaxesRecord{}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, NormalizeStoredDelay(*db));
        SettingsCopies copies;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, LoadSettingsCopies(*db, copies));
    }

    // A rate is copied only when its on-bill flag is set and loads as zero otherwise, and the gov
    // tax follows the tax flag. For example, "taxes off" keeps the charge at 10.0000 but turns 7
    // and 1.5 into 0.0000.
    void taxCopies_data() {
        QTest::addColumn<bool>("taxOnBill");
        QTest::addColumn<bool>("chargeOnBill");
        QTest::addColumn<QString>("salesTax");
        QTest::addColumn<QString>("govTax");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("expectedSales");
        QTest::addColumn<QString>("expectedGov");
        QTest::addColumn<QString>("expectedCharge");
        QTest::newRow("both on") << true << true << "7"
                                 << "1.5"
                                 << "10"
                                 << "7.0000"
                                 << "1.5000"
                                 << "10.0000";
        QTest::newRow("taxes off") << false << true << "7"
                                   << "1.5"
                                   << "10"
                                   << "0.0000"
                                   << "0.0000"
                                   << "10.0000";
        QTest::newRow("charge off") << true << false << "7"
                                    << "1.5"
                                    << "10"
                                    << "7.0000"
                                    << "1.5000"
                                    << "0.0000";
        QTest::newRow("both off") << false << false << "7"
                                  << "1.5"
                                  << "10"
                                  << "0.0000"
                                  << "0.0000"
                                  << "0.0000";
        // No service charge set: the sales tax still goes on the bill.
        QTest::newRow("charge rate 0") << true << true << "7"
                                       << "0"
                                       << "0"
                                       << "7.0000"
                                       << "0.0000"
                                       << "0.0000";
    }
    // Rates are compared as four-decimal text from toPlainString(4), so "7" must come back as
    // "7.0000".
    void taxCopies() {
        QFETCH(bool, taxOnBill);
        QFETCH(bool, chargeOnBill);
        QFETCH(QString, salesTax);
        QFETCH(QString, govTax);
        QFETCH(QString, charge);
        QFETCH(QString, expectedSales);
        QFETCH(QString, expectedGov);
        QFETCH(QString, expectedCharge);
        test::TempDataFolder folder;
        auto db = folder.open();
        const TaxesRecord t{*Money::parse(salesTax), *Money::parse(govTax), *Money::parse(charge), taxOnBill,
                            chargeOnBill};
        SetTaxes(*db, t);
        const TaxesRecord read = ReadTaxes(*db);
        QCOMPARE(read.salesTax, t.salesTax);
        QCOMPARE(read.serviceChargeOnBill, chargeOnBill);
        SettingsCopies copies;
        copies.salesTaxRate = m("99"); // stale values from an earlier load must not survive
        copies.serviceChargeRate = m("99");
        LoadSettingsCopies(*db, copies);
        QCOMPARE(copies.taxOnBillOn, taxOnBill);
        QCOMPARE(copies.serviceChargeOnBillOn, chargeOnBill);
        QCOMPARE(copies.salesTaxRate.toPlainString(4), expectedSales);
        QCOMPARE(copies.govTaxRate.toPlainString(4), expectedGov);
        QCOMPARE(copies.serviceChargeRate.toPlainString(4), expectedCharge);
    }

    // TaxNotSet holds when the sales tax or the service charge is empty, whatever the on-bill
    // flags. An empty gov tax alone, as in the last record, does not count.
    void taxNotSet() {
        QVERIFY(TaxNotSet(TaxesRecord{}));
        QVERIFY(TaxNotSet(TaxesRecord{m("7"), m("1"), Money(), true, true}));
        QVERIFY(TaxNotSet(TaxesRecord{Money(), m("1"), m("10"), true, true}));
        QVERIFY(!TaxNotSet(TaxesRecord{m("7"), Money(), m("10"), false, false}));
    }

    // Values written to Utility by plain SQL appear under the copy's own names, e.g.
    // CardNumberInput as cardNumberRequired. Fields not written keep the new database's defaults,
    // so touch mode and user-ID mode stay off.
    void copiesOfTheSettingsRow() {
        test::TempDataFolder folder;
        auto db = folder.open();
        db->exec(
            QStringLiteral("UPDATE Utility SET BillAuthorization = ?, PaperSize = ?, PrintCopies = ?, "
                           "PrintReinsert = ?, PrintFullBill = ?, CardChargeYN = ?, CardNumberInput = ?"),
            {true, QStringLiteral("A6"), 2, true, false, false, true});
        SettingsCopies c;
        LoadSettingsCopies(*db, c);
        QVERIFY(c.billAuthorizationOn);
        QCOMPARE(c.paperSize, QStringLiteral("A6"));
        QCOMPARE(c.printCopies, 2);
        QVERIFY(c.printReinsert);
        QVERIFY(!c.printFullBill);
        QVERIFY(!c.cardChargeOn);
        QVERIFY(c.cardNumberRequired);
        QVERIFY(!c.touchMode);
        QVERIFY(!c.userIdMode);
    }

    // Incentives count as in use only with user IDs on, touch mode off and at least one item with
    // a non-empty incentive. The Wine row never has an incentive.
    void incentivesInUse_data() {
        QTest::addColumn<bool>("userId");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("incentiveItem");
        QTest::addColumn<bool>("expected");
        QTest::newRow("user IDs and an incentive item") << true << false << true << true;
        QTest::newRow("no incentive item") << true << false << false << false;
        QTest::newRow("no user IDs") << false << false << true << false;
        QTest::newRow("touch mode") << true << true << true << false;
    }
    void incentivesInUse() {
        QFETCH(bool, userId);
        QFETCH(bool, touch);
        QFETCH(bool, incentiveItem);
        QFETCH(bool, expected);
        test::TempDataFolder folder;
        auto db = folder.open();
        SetTouchScreen(*db, touch);
        SetUserIdMode(*db, userId, 15000);
        addItem(*db, QStringLiteral("Beer"), incentiveItem ? m("0.50") : Money());
        addItem(*db, QStringLiteral("Wine"));
        QCOMPARE(AnyItemIncentive(*db), incentiveItem);
        SettingsCopies c;
        // The field is seeded with the opposite of the expected value, so a loader that left it
        // alone would fail the comparison.
        c.incentivesInUse = !expected;
        LoadSettingsCopies(*db, c);
        QCOMPARE(c.incentivesInUse, expected);
        QCOMPARE(c.touchMode, touch);
        QCOMPARE(c.userIdMode, userId);
    }

    // Inventory control turns on only when some Ingredients row has InvCtrl set. Set-menu prices
    // are active when an item has a non-zero MenuPrice or MenuAddToSellPrice; empty or zero values
    // do not count.
    void inventoryControlAndSetMenus() {
        test::TempDataFolder folder;
        auto db = folder.open();
        SettingsCopies c;
        LoadSettingsCopies(*db, c);
        QVERIFY(!c.inventoryControlOn);
        QVERIFY(!c.setMenuPricesActive);

        db->exec(QStringLiteral("INSERT INTO Ingredients (Item, InvCtrl) VALUES (?, ?)"),
                 {QStringLiteral("Rum"), false});
        addItem(*db, QStringLiteral("Steak"));
        // The same copies object is loaded again, so each load has to set both flags afresh.
        LoadSettingsCopies(*db, c);
        QVERIFY(!c.inventoryControlOn);
        QVERIFY(!c.setMenuPricesActive);

        db->exec(QStringLiteral("INSERT INTO Ingredients (Item, InvCtrl) VALUES (?, ?)"),
                 {QStringLiteral("Gin"), true});
        addItem(*db, QStringLiteral("Steak*"), Money(), Money(), m("2.50")); // added to the list price
        LoadSettingsCopies(*db, c);
        QVERIFY(c.inventoryControlOn);
        QVERIFY(c.setMenuPricesActive);

        // With every add-to-price set to zero nothing is in use, until Steak* gets a menu price of
        // 12.
        db->exec(QStringLiteral("UPDATE Items SET MenuAddToSellPrice = ?"), {mv("0")});
        QVERIFY(!SetMenuPricesInUse(*db));
        db->exec(QStringLiteral("UPDATE Items SET MenuPrice = ? WHERE Desc1 = ?"),
                 {mv("12"), QStringLiteral("Steak*")});
        QVERIFY(SetMenuPricesInUse(*db));
    }
};

// Runs the cases without creating a GUI application object.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
