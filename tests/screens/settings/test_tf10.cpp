/*
 * Tests the three-page printer-setup screen, with a fixed set of three printers used in place of
 * the machine's own. Screen installs that printer source before opening the form and clears it in
 * its destructor, so it doesn't stay in place after the test. Groups are moved between lists with
 * the form's moveGroups. Results are read from the combo boxes, each item's RptQty in Items, the
 * Utility row and the workstation ini file in the data folder.
 */
#include "SettingsScreenFixture.h"
#include "data/WorkstationIni.h"
#include "platform/Printers.h"
#include "screens/settings/TF10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace vantorel;
using Lists = TF10::GroupList;

namespace {

// Supplies three printer names and reports one of them as the system default.
class FixedPrinters final : public PrinterSource {
public:
    QStringList printerNames() const override {
        return {QStringLiteral("Kitchen_TM"), QStringLiteral("Bar_TM"), QStringLiteral("Till_PDF")};
    }
    QString systemDefaultPrinter() const override { return QStringLiteral("Till_PDF"); }
};

// The demo business on this machine's three printers: "Food" goes to the kitchen, "Drinks" to the bar,
// and no line printer is set yet.
struct Screen : test::SettingsScreen<TF10> {
    Screen() {
        // Set before open() so the printer boxes are filled from this source.
        UsePrinterSource(std::make_shared<FixedPrinters>());
        open();
    }
    // Clears the installed source so it doesn't stay in place after this screen is gone.
    ~Screen() { UsePrinterSource(nullptr); }

    QComboBox* box(const QString& name) { return child<QComboBox>(name); }
    // Selects an entry by its shown text and stops the run with qFatal if the text is missing.
    // Without that, a missing entry would silently leave the old choice in place.
    void choose(const QString& boxName, const QString& text) {
        QComboBox* b = box(boxName);
        const int at = b->findText(text);
        if (at < 0)
            qFatal("no %s in %s", qPrintable(text), qPrintable(boxName));
        b->setCurrentIndex(at);
    }
    // RptQty as this file's tests show it: 2 for a bar group's item, 1 for a kitchen group's item,
    // 0 once its group is unassigned.
    int slipDestination(const QString& item) {
        return db->scalar(QStringLiteral("SELECT RptQty FROM Items WHERE Desc1 = ?"), {item}).toInt();
    }
};

} // namespace

class TestTF10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesGoForwardAndBack() {
        Screen s;
        QCOMPARE(s.child<QLabel>(QStringLiteral("PageLab"))->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!s.child<QAbstractButton>(QStringLiteral("BackBut"))->isEnabled());
        // Pages count from 0, so two clicks reach page 2, the last one; going back then shows
        // "Page 2 of 3".
        s.click(QStringLiteral("NextBut"));
        s.click(QStringLiteral("NextBut"));
        QCOMPARE(s.form->page(), 2);
        QVERIFY(!s.child<QAbstractButton>(QStringLiteral("NextBut"))->isEnabled());
        s.click(QStringLiteral("BackBut"));
        QCOMPARE(s.child<QLabel>(QStringLiteral("PageLab"))->text(), QStringLiteral("Page 2 of 3"));
        // This machine's printers are offered, the line printers with "None" first.
        QCOMPARE(s.box(QStringLiteral("KitchenPrinterBox"))->itemText(0), QStringLiteral("None"));
        // The count of 4 is "None" plus the three printers.
        QCOMPARE(s.box(QStringLiteral("KitchenPrinterBox"))->count(), 4);
    }

    void aGroupNeedsItsPrinterFirst() {
        Screen s;
        // The move is refused while no kitchen printer is chosen, and "Drinks" stays in the bar
        // list.
        QVERIFY(!s.form->moveGroups({QStringLiteral("Drinks")}, Lists::Bar, Lists::Kitchen));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("You must select a kitchen printer first!  "));
        QCOMPARE(s.form->groups(Lists::Bar), QStringList{QStringLiteral("Drinks")});
        s.choose(QStringLiteral("KitchenPrinterBox"), QStringLiteral("Kitchen_TM"));
        QVERIFY(s.form->moveGroups({QStringLiteral("Drinks")}, Lists::Bar, Lists::Kitchen));
        QCOMPARE(s.form->groups(Lists::Kitchen),
                 (QStringList{QStringLiteral("Drinks"), QStringLiteral("Food")}));
        // A printer set back to "None" returns its groups to the main list.
        s.choose(QStringLiteral("KitchenPrinterBox"), QStringLiteral("None"));
        // Choosing "None" empties the kitchen list back into the unassigned list.
        QVERIFY(s.form->groups(Lists::Kitchen).isEmpty());
        QVERIFY(s.form->groups(Lists::Unassigned).contains(QStringLiteral("Food")));
    }

    void savingSetsPrintersAndWhereEachGroupGoes() {
        Screen s;
        s.choose(QStringLiteral("KitchenPrinterBox"), QStringLiteral("Kitchen_TM"));
        s.choose(QStringLiteral("KitchenTypeBox"), QStringLiteral("Receipt Printer (Thermal)"));
        QVERIFY(s.form->moveGroups({QStringLiteral("Drinks")}, Lists::Bar, Lists::Unassigned));
        // The paper or the printer's type must be chosen before anything is saved.
        s.child<QRadioButton>(QStringLiteral("DefaultPrinterRadio"))->click();
        // An index of -1 clears the paper choice, so the first save is refused with the paper-size
        // message.
        s.box(QStringLiteral("ReceiptFormBox"))->setCurrentIndex(-1);
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("Please select the papersize for bills printed on the default printer.  "));
        s.choose(QStringLiteral("ReceiptFormBox"), QStringLiteral("Default Printer (A5)"));
        s.child<QRadioButton>(QStringLiteral("ReceiptPrinterRadio"))->click();
        // With the receipt-printer radio on, the form box offers 3 entries and the save asks for
        // the printer type instead.
        QCOMPARE(s.box(QStringLiteral("ReceiptFormBox"))->count(), 3);
        s.click(QStringLiteral("SaveBut"));
        QCOMPARE(s.prompter.lastMessage(),
                 QStringLiteral("Please select the type of Receipt Printer you are using.  "));
        // Neither refused save touched Items: the drink still has the bar value 2.
        QCOMPARE(s.slipDestination(QStringLiteral("Draught Lager")), 2);
        s.choose(QStringLiteral("ReceiptFormBox"), QStringLiteral("Receipt Printer (MiniPrinter)"));
        s.choose(QStringLiteral("PrinterBox"), QStringLiteral("Till_PDF"));
        s.click(QStringLiteral("SaveBut"));
        // The two messages are the two refusals; the third save adds none.
        QCOMPARE(s.prompter.messages.size(), size_t(2));
        QCOMPARE(s.slipDestination(QStringLiteral("Draught Lager")), 0);
        QCOMPARE(s.slipDestination(QStringLiteral("Tomato Soup")), 1);
        // Choosing the MiniPrinter form stores "MIN" as the paper size in Utility.
        QCOMPARE(ReadUtility(*s.db).paperSize, QStringLiteral("MIN"));
        // Printer names and the kitchen printer type are read from the workstation ini, not from
        // the database.
        const WorkstationIni ini(s.state.dataFolder);
        QCOMPARE(ini.invoicePrinter(), QStringLiteral("Till_PDF"));
        QCOMPARE(ini.kitchenPrinter(), QStringLiteral("Kitchen_TM"));
        QCOMPARE(ini.kitchenPrinterType(), QStringLiteral("Receipt Printer (Thermal)"));
        QCOMPARE(s.events().last(), QStringLiteral("Invoice - Print Setup or Text on Receipt Saved|Maria"));
    }

    void neverPrintingGreysTheReceiptOptions() {
        Screen s;
        auto* reinsert = s.child<QCheckBox>(QStringLiteral("ReinsertBox"));
        QVERIFY(reinsert->isEnabled());
        // Never printing disables the reinsert option and the printer box.
        s.child<QRadioButton>(QStringLiteral("NeverPrintRadio"))->click();
        QVERIFY(!reinsert->isEnabled());
        QVERIFY(!s.box(QStringLiteral("PrinterBox"))->isEnabled());
        // Only one receipt after payment.
        s.child<QRadioButton>(QStringLiteral("PrintInvoiceRadio"))->click();
        reinsert->setChecked(true);
        s.child<QCheckBox>(QStringLiteral("FullBillBox"))->setChecked(true);
        // When printing after payment, ticking the full-bill box clears reinsert, so the two
        // options are never both on.
        QVERIFY(!reinsert->isChecked());
    }
};

QTEST_MAIN(TestTF10)
#include "test_tf10.moc"
