/*
 * Tests the tax, card and rounding settings: loading the Taxes row and applying it to the
 * in-memory copies at start, saving taxes, parsing percent fields, the credit card company table,
 * bill rounding and the price list rows. Each test builds its own BillingFixture and checks both
 * the database and f.state.settings, because the saves update both. The tax and service charge
 * switches zero their rates only when ApplyTaxSettingsAtStart makes the copies; a save keeps the
 * typed rates in memory. Card settings are saved whole through SaveCardSettings, which returns the
 * settings as they ended up and logs one event per call.
 */
#include "BillingFixture.h"
#include "billing/TaxSettings.h"

using namespace vantorel;
using namespace vantorel::test;

class TestTaxSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesAtStart_data() {
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<bool>("scOn");
        QTest::addColumn<QString>("st");
        QTest::addColumn<QString>("sc");
        QTest::newRow("both on") << true << true << "10"
                                 << "12.5";
        QTest::newRow("tax off") << false << true << "0"
                                 << "12.5";
        QTest::newRow("charge off") << true << false << "10"
                                    << "0";
    }
    void copiesAtStart() {
        QFETCH(bool, taxOn);
        QFETCH(bool, scOn);
        QFETCH(QString, st);
        QFETCH(QString, sc);
        BillingFixture f;
        // The columns are written directly, so the load is tested apart from any save.
        f.db->exec(
            QStringLiteral("UPDATE Taxes SET TSalesTax = ?, TGovTax = ?, TServCharge = ?, TTaxOnBill = ?, "
                           "TSCOnBill = ?"),
            {QVariant::fromValue(M("10")), QVariant::fromValue(M("5")), QVariant::fromValue(M("12.5")), taxOn,
             scOn});
        const TaxSettings t = LoadTaxSettings(*f.db);
        QCOMPARE(t.salesTax, M("10"));
        QCOMPARE(t.serviceCharge, M("12.5"));
        SettingsCopies copies;
        // For example, with "tax off" both the sales tax rate and the government tax rate become 0
        // while the service charge rate stays 12.5; with "charge off" only the service charge rate
        // becomes 0.
        ApplyTaxSettingsAtStart(t, copies);
        QCOMPARE(copies.salesTaxRate, *Money::parse(st));
        // Government tax has no column of its own in the data table, so its expectation is derived
        // from the tax switch.
        QCOMPARE(copies.govTaxRate, taxOn ? M("5") : Money());
        QCOMPARE(copies.serviceChargeRate, *Money::parse(sc));
        QCOMPARE(copies.taxOnBillOn, taxOn);
        QCOMPARE(copies.serviceChargeOnBillOn, scOn);
    }

    // Saving with the tax box off keeps the typed rates in memory until the next start.
    void saveTaxes() {
        BillingFixture f;
        // Tax switch off and service charge switch on, with non-zero rates typed.
        SaveTaxSettings(*f.db, f.state, f.clock, TaxSettings{M("10"), M("5"), M("10"), false, true});
        QCOMPARE(f.state.settings.salesTaxRate, M("10"));
        QCOMPARE(f.state.settings.govTaxRate, M("5"));
        QVERIFY(!f.state.settings.taxOnBillOn);
        QVERIFY(f.state.settings.serviceChargeOnBillOn);
        const TaxSettings stored = LoadTaxSettings(*f.db);
        QCOMPARE(stored.govTax, M("5"));
        QVERIFY(!stored.taxOnBill);
        SettingsCopies next;
        // A later start applies the switch, so the sales tax rate read back from the database
        // becomes 0.
        ApplyTaxSettingsAtStart(stored, next);
        QCOMPARE(next.salesTaxRate, Money());
        // SqlName supplies the column name; exactly one event with this text is logged per save.
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = 'Taxes & Charges - Saved'")
                             .arg(SqlName("Event")))
                     .toInt(),
                 1);
    }

    void percentField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value"); // empty: refused
        QTest::newRow("whole") << "10"
                               << "10";
        QTest::newRow("decimal") << "12.5"
                                 << "12.5";
        // An empty field and a lone dot are both accepted as 0 rather than refused.
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("lone dot") << "."
                                  << "0";
        QTest::newRow("two dots") << "1.2.3"
                                  << "";
        QTest::newRow("letters") << "1a"
                                 << "";
        QTest::newRow("negative") << "-1"
                                  << "";
    }
    void percentField() {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        const auto parsed = ParsePercentField(typed);
        // A value is returned exactly when the expected column is non-empty; two dots, letters and
        // a minus sign are refused.
        QCOMPARE(parsed.has_value(), !value.isEmpty());
        if (parsed)
            QCOMPARE(*parsed, *Money::parse(value));
    }

    void cardCompanies() {
        BillingFixture f;
        CardSettings s = LoadCardSettings(*f.db);
        // Five companies exist before any save, taken from a new database.
        QCOMPARE(s.companies.size(), size_t(5));
        QCOMPARE(s.companies[0].code, QStringLiteral("AMEX"));
        QCOMPARE(s.companies[0].percent, M("3.4")); // nothing stored yet: the default shown
        for (CardCompany& c : s.companies)
            c.used = c.code == QLatin1String("VISA");
        s.companies[3].percent = M("1.9");
        s.numberRequired = true;
        // The returned settings replace s, so the later edits start from what was saved.
        s = SaveCardSettings(*f.db, f.state, f.clock, s);
        // One ticked company is enough to turn the card charge on; the number-required flag is
        // copied into memory as well.
        QVERIFY(f.state.settings.cardChargeOn);
        QVERIFY(f.state.settings.cardNumberRequired);
        // Still five rows: saving updates the existing rows and adds none.
        QCOMPARE(f.count(QStringLiteral("CreditCard")), qint64(5));
        const CardSettings reloaded = LoadCardSettings(*f.db);
        QVERIFY(!reloaded.noCards);
        QVERIFY(reloaded.companies[3].used && !reloaded.companies[0].used);
        QCOMPARE(reloaded.companies[3].percent, M("1.9"));
        QCOMPARE(reloaded.companies[3].label, QStringLiteral("Visa Credit Card"));

        // A charge of 0 is the owner's choice and stays 0.
        s.companies[3].percent = Money();
        s = SaveCardSettings(*f.db, f.state, f.clock, s);
        QCOMPARE(LoadCardSettings(*f.db).companies[3].percent, Money());

        // No company ticked: card payments are off and the rows stay as they were.
        for (CardCompany& c : s.companies)
            c.used = false;
        // This third save also logs an event, which is why three are counted below.
        const CardSettings saved = SaveCardSettings(*f.db, f.state, f.clock, s);
        QVERIFY(saved.noCards);
        // With no card in use, the number-required flag comes back cleared even though s had it
        // set.
        QVERIFY(!saved.numberRequired);
        QVERIFY(!f.state.settings.cardChargeOn);
        // VISA is still marked used from the first save, because the rows were left untouched.
        QVERIFY(LoadCardSettings(*f.db).companies[3].used);
        QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM Events WHERE %1 = 'Credit Cards - Saved'")
                             .arg(SqlName("Event")))
                     .toInt(),
                 3);
    }

    void aNewDatabaseStartsWithTheFiveCompaniesAndTheirCharges() {
        BillingFixture f;
        QStringList rows;
        // Reads the raw rows of a new database, ordered by description.
        for (const Row& r : f.db->query(QStringLiteral("SELECT * FROM CreditCard ORDER BY Desc1")))
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(r.text(QStringLiteral("Code")), r.text(QStringLiteral("Desc1")))
                        .arg(r.number(QStringLiteral("percent")))
                        .arg(r.boolean(QStringLiteral("Used")) ? 1 : 0);
        QCOMPARE(rows, QStringList({"AMEX|American Express|3.4|1", "DEBIT|Debit Card|2.5|1",
                                    "DINERS|DinersClub|3.5|1", "MASTERS|MastersCard|2.5|1",
                                    "VISA|Visa Credit Card|2.5|1"}));
        const CardSettings s = LoadCardSettings(*f.db);
        // The loaded list does not follow the description order: its second entry is DinersClub at
        // 3.5, where the query above has Debit Card second.
        QCOMPARE(s.companies[1].percent, M("3.5"));
        QCOMPARE(s.companies[1].label, QStringLiteral("DinersClub"));
    }

    void rounding() {
        BillingFixture f;
        // A new database has no bill rounding.
        QCOMPARE(LoadBillRounding(*f.db), 0);
        // A rounding of 7 is refused and SaveRoundingSettings returns false; 5 is accepted.
        QVERIFY(!SaveRoundingSettings(*f.db, RoundingSettings{7, false, QString()}));
        QVERIFY(SaveRoundingSettings(
            *f.db, RoundingSettings{5, true, QStringLiteral("Prices include VAT\nsecond")}));
        const RoundingSettings s = LoadRoundingSettings(*f.db);
        QCOMPARE(s.rounding, 5);
        // Only the text before the newline is kept as the last line.
        QCOMPARE(s.lastLine, QStringLiteral("Prices include VAT"));
    }

    void priceList() {
        BillingFixture f;
        // The price list is written without a save; it gives the same Fish values as the combined
        // action: 10.00, 1.50, 0.00, 11.50.
        WritePriceList(*f.db, f.state, TaxSettings{M("10"), M("5"), M("10"), true, false});
        const auto row = f.db->queryOne(QStringLiteral("SELECT * FROM Report WHERE RItem = 'Fish'"));
        QVERIFY(row);
        QCOMPARE(row->number(QStringLiteral("Val1")), 10.0);
        QCOMPARE(row->number(QStringLiteral("Val2")), 1.5);
        QCOMPARE(row->number(QStringLiteral("Val3")), 0.0);
        QCOMPARE(row->number(QStringLiteral("Val4")), 11.5);
    }
};

QTEST_GUILESS_MAIN(TestTaxSettings)
#include "test_taxsettings.moc"
