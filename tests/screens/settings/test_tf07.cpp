/*
 * Drives the taxes-and-charges settings screen through its widgets and checks the results in the
 * Taxes table, the in-memory settings copies, the stored licence value and the logged events.
 * Screen opens the form when it is built, so each test starts from the stored rates 7, 0 and 10
 * with both on-bill boxes ticked. taxesRow and copies turn the stored row and the copies into the
 * same pipe-joined text, so one expected string checks both places. A rejected input is shown to
 * be harmless by comparing those strings before and after the save. The price-list tests use a
 * zero-delay timer to inspect the modal preview and then close it, so the click can return.
 */
#include "SettingsScreenFixture.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/settings/TF07.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace vantorel;

namespace {

// Parses a fixed literal into Money and dereferences the result without a check, so only amounts
// the parser accepts may be passed.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// The constructor already opens the form, so tests that must change state before opening use
// test::SettingsScreen<TF07> directly.
struct Screen : test::SettingsScreen<TF07> {
    Screen() { open(); }

    QCheckBox* taxBox() { return child<QCheckBox>(QStringLiteral("TaxOnBillBox")); }
    QCheckBox* chargeBox() { return child<QCheckBox>(QStringLiteral("ServiceChargeOnBillBox")); }
    QPushButton* priceListBut() { return child<QPushButton>(QStringLiteral("PriceListBut")); }
    // Reads the "LIC" entry from the store file that the fixture's config names, which gives the
    // value as saved and not as it is shown on screen.
    QString storedLicence() { return RegistryStore(config.storeFile()).read(QStringLiteral("LIC")); }
    // The taxes row as "sales|gov|charge|tax on bill|charge on bill".
    QString taxesRow() {
        // queryOne's result is dereferenced directly, so the Taxes table must hold a row. The
        // rates are printed with four decimals, so 12.5 becomes "12.5000".
        const auto r = db->queryOne(QStringLiteral("SELECT * FROM Taxes"));
        return QStringList{
            r->money(QStringLiteral("TSalesTax")).toPlainString(4),
            r->money(QStringLiteral("TGovTax")).toPlainString(4),
            r->money(QStringLiteral("TServCharge")).toPlainString(4),
            r->boolean(QStringLiteral("TTaxOnBill")) ? QStringLiteral("on") : QStringLiteral("off"),
            r->boolean(QStringLiteral("TSCOnBill")) ? QStringLiteral("on") : QStringLiteral("off")}
            .join(QLatin1Char('|'));
    }
    QString copies() {
        // Uses the same five fields, order and formatting as taxesRow, so both can be compared
        // against one expected string.
        const SettingsCopies& c = state.settings;
        return QStringList{c.salesTaxRate.toPlainString(4), c.govTaxRate.toPlainString(4),
                           c.serviceChargeRate.toPlainString(4),
                           c.taxOnBillOn ? QStringLiteral("on") : QStringLiteral("off"),
                           c.serviceChargeOnBillOn ? QStringLiteral("on") : QStringLiteral("off")}
            .join(QLatin1Char('|'));
    }
};

} // namespace

class TestTF07 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rates are shown without decimals ("7", not "7.0000"). The licence field starts empty, focus
    // starts on the sales tax field, and no message is raised.
    void opensShowingTheStoredTaxes() {
        Screen s;
        QCOMPARE(s.form->title(), QStringLiteral("Taxes and Charges"));
        QCOMPARE(s.edit(QStringLiteral("SalesTaxEdit"))->text(), QStringLiteral("7"));
        QCOMPARE(s.edit(QStringLiteral("GovTaxEdit"))->text(), QStringLiteral("0"));
        QCOMPARE(s.edit(QStringLiteral("ServiceChargeEdit"))->text(), QStringLiteral("10"));
        QVERIFY(s.taxBox()->isChecked());
        QVERIFY(s.chargeBox()->isChecked());
        QCOMPARE(s.taxBox()->text(), QStringLiteral("Add to invoice"));
        QCOMPARE(s.edit(QStringLiteral("LicenceEdit"))->text(), QString());
        QCOMPARE(
            s.child<QLabel>(QStringLiteral("NoteLab"))->text(),
            QStringLiteral("You must input Tax and Charges and then decide whether or not to add these to "
                           "the invoice. "));
        QCOMPARE(s.priceListBut()->text(), QStringLiteral("View/Print Price List"));
        QCOMPARE(s.form->focusedWidget(), s.edit(QStringLiteral("SalesTaxEdit")));
        QVERIFY(s.prompter.messages.empty());
    }

    // The data folder is set to a network-style path before open(), which this test can't do with
    // Screen. Exactly one message results, captioned "LAN Connection".
    void networkDatabaseIsWarnedAboutOnOpening() {
        test::SettingsScreen<TF07> s;
        s.state.dataFolder = QStringLiteral("//server/Vantorel/");
        s.open();
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.messages[0].caption, QStringLiteral("LAN Connection"));
    }

    // The tax box off: the stored row and the copies take the rates as typed, the next start loads them
    // as 0.
    void savingWritesTheRowTheEventAndTheCopies() {
        Screen s;
        s.retype(QStringLiteral("SalesTaxEdit"), QStringLiteral("8"));
        s.retype(QStringLiteral("GovTaxEdit"), QStringLiteral("2.5"));
        s.retype(QStringLiteral("ServiceChargeEdit"), QStringLiteral("12.5"));
        // The box opens ticked, so this click unticks it; that is the "off" in the expected
        // strings below.
        s.click(QStringLiteral("TaxOnBillBox"));
        s.click(QStringLiteral("SaveBut"));
        QVERIFY(s.prompter.messages.empty());
        QCOMPARE(s.taxesRow(), QStringLiteral("8.0000|2.5000|12.5000|off|on"));
        QCOMPARE(s.copies(), QStringLiteral("8.0000|2.5000|12.5000|off|on"));
        // Each save logs one event, read back as the event text and the user joined by '|'.
        QCOMPARE(s.events(), QStringList{QStringLiteral("Taxes & Charges - Saved|Maria")});
        // A fresh copies object loaded from the database gets sales tax 0, because the tax box was
        // cleared. The charge keeps 12.5 because its box stayed ticked.
        SettingsCopies next;
        LoadSettingsCopies(*s.db, next);
        QCOMPARE(next.salesTaxRate, Money());
        QCOMPARE(next.serviceChargeRate, M("12.5"));
        QCOMPARE(s.form->focusedWidget(), s.child<QWidget>(QStringLiteral("DoneBut")));
    }

    // Only digits and "." are taken from the keys; a lone "." is 0 on Enter, Esc clears, empty saves 0.
    void percentFieldsTakeDigitsAndPoint() {
        Screen s;
        QLineEdit* sales = s.edit(QStringLiteral("SalesTaxEdit"));
        // Of "1a,-2" only the digits 1 and 2 are taken, giving "12".
        s.retype(QStringLiteral("SalesTaxEdit"), QStringLiteral("1a,-2"));
        QCOMPARE(sales->text(), QStringLiteral("12"));
        s.retype(QStringLiteral("SalesTaxEdit"), QStringLiteral("."));
        // Enter turns the lone point into "0" and moves focus on to the government tax field.
        QTest::keyClick(sales, Qt::Key_Return);
        QCOMPARE(sales->text(), QStringLiteral("0"));
        QCOMPARE(s.form->focusedWidget(), s.edit(QStringLiteral("GovTaxEdit")));
        // Typing into the field that just got focus replaces its whole value instead of adding to
        // it.
        QTest::keyClicks(s.edit(QStringLiteral("GovTaxEdit")), QStringLiteral("5")); // replaces the value
        QCOMPARE(s.edit(QStringLiteral("GovTaxEdit"))->text(), QStringLiteral("5"));
        QLineEdit* charge = s.edit(QStringLiteral("ServiceChargeEdit"));
        // Esc only empties this field; the form stays open.
        QTest::keyClick(charge, Qt::Key_Escape);
        QCOMPARE(charge->text(), QString());
        QVERIFY(s.form->isVisible());
        // The tax fields allow 3 characters and the service charge allows 4.
        QCOMPARE(sales->maxLength(), 3);
        QCOMPARE(s.edit(QStringLiteral("GovTaxEdit"))->maxLength(), 3);
        QCOMPARE(charge->maxLength(), 4);
        // The save stores 0 for the lone point and 0 for the emptied charge, and the charge field
        // then shows "0".
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.taxesRow(), QStringLiteral("0.0000|5.0000|0.0000|on|on"));
        QCOMPARE(charge->text(), QStringLiteral("0"));
    }

    // Each row enters text that the field keeps but that is not a valid percentage. Repeated
    // points get past the key filter, and pasted text is not filtered by keys at all, as the text
    // check in the test confirms.
    void badPercentageChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("two points") << "SalesTaxEdit"
                                    << "1.." << false;
        QTest::newRow("points only") << "ServiceChargeEdit"
                                     << "..5" << false;
        QTest::newRow("pasted letters") << "GovTaxEdit"
                                        << "5%" << true;
        QTest::newRow("pasted negative") << "ServiceChargeEdit"
                                         << "-5" << true;
    }
    void badPercentageChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        Screen s;
        const QString rowBefore = s.taxesRow();
        const QString copiesBefore = s.copies();
        // A licence is typed as well, so the test can show that a refused save stores no licence
        // either.
        s.retype(QStringLiteral("LicenceEdit"), QStringLiteral("TX-0042"));
        if (pasted) {
            // Pasted rows go through the system clipboard and Ctrl+V into a field that was emptied
            // first.
            QApplication::clipboard()->setText(typed);
            s.retype(field, QString());
            QTest::keyClick(s.edit(field), Qt::Key_V, Qt::ControlModifier);
        } else {
            s.retype(field, typed);
        }
        QCOMPARE(s.edit(field)->text(), typed);
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.messages[0].text, QStringLiteral("Invalid numeric input. Please try again!   "));
        QCOMPARE(s.prompter.messages[0].caption, QStringLiteral("  Invalid Input"));
        // After the message, focus goes back to the field holding the bad value.
        QCOMPARE(s.form->focusedWidget(), s.edit(field));
        QCOMPARE(s.taxesRow(), rowBefore);
        QCOMPARE(s.copies(), copiesBefore);
        QVERIFY(s.events().isEmpty());
        QCOMPARE(s.storedLicence(), QString());
        // The price-list button saves first, so the same input is refused again: a second message
        // appears and no Report rows are built.
        s.click(QStringLiteral("PriceListBut"));
        QCOMPARE(s.prompter.messages.size(), size_t(2));
        QCOMPARE(s.db->scalar(QStringLiteral("SELECT count(*) FROM Report")).toInt(), 0);
    }

    void licenceNumberRoundTripsThroughTheStoredValues() {
        Screen s;
        s.retype(QStringLiteral("LicenceEdit"), QStringLiteral("TX-0042/B"));
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.storedLicence(), QStringLiteral("TX-0042/B"));
        // ReadRegistryValue returns the same number as the store file.
        QCOMPARE(ReadRegistryValue(QStringLiteral("LIC")), QStringLiteral("TX-0042/B"));
        // Reopening reads the licence back from storage into the field.
        s.open(); // the screen shown again reads it back
        QCOMPARE(s.edit(QStringLiteral("LicenceEdit"))->text(), QStringLiteral("TX-0042/B"));
        // An emptied field keeps the number given before.
        s.retype(QStringLiteral("LicenceEdit"), QStringLiteral("  "));
        // A blank licence doesn't overwrite the stored one, but the save still counts: the two
        // saves give two events.
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.storedLicence(), QStringLiteral("TX-0042/B"));
        QCOMPARE(s.events().size(), 2);
    }

    // A licence number that cannot be stored is reported, and the taxes stay as they were.
    void unwritableLicenceLeavesTheTaxesAlone() {
        Screen s;
        // Creates an ordinary file and points the config at it. The checks below expect the
        // licence write to fail against it.
        QFile blocker(s.config.path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        s.config.use(blocker.fileName());
        const QString rowBefore = s.taxesRow();
        const QString copiesBefore = s.copies();
        s.retype(QStringLiteral("SalesTaxEdit"), QStringLiteral("9"));
        s.retype(QStringLiteral("LicenceEdit"), QStringLiteral("TX-1"));
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        // The failure message names the "LIC" key.
        QVERIFY(s.prompter.messages[0].text.contains(QStringLiteral("\"LIC\"")));
        // Although 9 was typed for sales tax, the failed licence write leaves the row, the copies
        // and the event log as they were.
        QCOMPARE(s.taxesRow(), rowBefore);
        QCOMPARE(s.copies(), copiesBefore);
        QVERIFY(s.events().isEmpty());
    }

    // The button shows while at least one on-bill box is ticked; it hides only when both are
    // clear.
    void priceListButtonShowsWhileABoxIsTicked() {
        Screen s;
        QVERIFY(s.priceListBut()->isVisible());
        s.click(QStringLiteral("TaxOnBillBox"));
        QVERIFY(s.priceListBut()->isVisible());
        s.click(QStringLiteral("ServiceChargeOnBillBox"));
        QVERIFY(!s.priceListBut()->isVisible());
        s.click(QStringLiteral("ServiceChargeOnBillBox"));
        QVERIFY(s.priceListBut()->isVisible());
    }

    // An item at 10.00 with sales tax 10 and government tax 5 added, service charge 10 not added.
    void priceListSavesFirstAndPreviewsTheList() {
        // Worked figures: a 10.00 price with 10% and 5% tax gives 1.00 + 0.50 = 1.50 in tax and
        // 0.00 in charge, because the charge box is off. The line total is 11.50.
        Screen s;
        s.db->exec(QStringLiteral("UPDATE Items SET SellPrice = ? WHERE Desc1 = ?"),
                   {QVariant::fromValue(M("10")), QStringLiteral("Calamari")});
        s.retype(QStringLiteral("SalesTaxEdit"), QStringLiteral("10"));
        s.retype(QStringLiteral("GovTaxEdit"), QStringLiteral("5"));
        // This unticks the charge box, which gives the "off" at the end of the expected row. The
        // charge rate stays at 10.
        s.click(QStringLiteral("ServiceChargeOnBillBox"));
        QStringList shown;
        int pages = 0;
        // Runs once the modal preview's event loop is running. It records the page count and the
        // words of the line holding the item, then rejects the preview so the click returns. If no
        // preview is the active modal widget, nothing is recorded and the comparisons below fail.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            pages = preview->pageCount();
            QVERIFY(preview->findNext(QStringLiteral("Calamari")));
            shown = preview->pages()
                        .pageLines(preview->foundPage())
                        .at(preview->foundLine())
                        .text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            preview->reject();
        });
        s.click(QStringLiteral("PriceListBut"));
        QVERIFY(s.prompter.messages.empty());
        QCOMPARE(pages, 2);
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Calamari"), QStringLiteral("10.00"), QStringLiteral("1.50"),
                              QStringLiteral("0.00"), QStringLiteral("11.50")}));
        // The click saved before building the list: the typed rates are stored along with the box
        // states.
        QCOMPARE(s.taxesRow(), QStringLiteral("10.0000|5.0000|10.0000|on|off"));
        QCOMPARE(s.events(), QStringList{QStringLiteral("Taxes & Charges - Saved|Maria")});
        const auto row = s.db->queryOne(QStringLiteral("SELECT * FROM Report WHERE RItem = ?"),
                                        {QStringLiteral("Calamari")});
        QVERIFY(row);
        // The Report row for the item holds the line total 11.5 in Val4.
        QCOMPARE(row->number(QStringLiteral("Val4")), 11.5);
    }

    void missingPriceListTemplateIsReported() {
        Screen s;
        // Removing the template from the fixture's data folder makes the price list fail with a
        // "Printing stopped" message.
        QVERIFY(QFile::remove(s.folder.path() + QStringLiteral("PRINT/REPORTS/TF07.frf")));
        s.click(QStringLiteral("PriceListBut"));
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.messages[0].caption, QStringLiteral("  Printing stopped"));
        // One event shows that the save happened before the missing template was found.
        QCOMPARE(s.events().size(), 1); // saved before the list was built
    }
};

QTEST_MAIN(TestTF07)
#include "test_tf07.moc"
