/*
 * Exercises the delivery screen TF18 and the stock adjustment screen TF19 on one beer ingredient
 * seeded by the Screen fixture, reading stock back from InventoryStore. Selecting the ingredient
 * through the form's item list books the pending sales first, so every expectation starts from 7
 * bottles instead of 10. Answers are queued on the scripted prompter before Save, and its recorded
 * questions, beeps and messages are checked afterwards.
 */
#include "inventory/InventoryStore.h"
#include "screens/inventory/StockItemList.h"
#include "screens/inventory/TF18.h"
#include "screens/inventory/TF19.h"
#include "screens/menu/MenuScreenFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

// Shorthand for turning fixed amount literals into Money for the seeds and comparisons below.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Beer per crate of 10 bottles at 2.00, 10 bottles in stock, 3 "Lager" sold since the last closing.
template <typename Form> struct Screen : test::MenuScreen<Form> {
    Screen() {
        // "Lager" is the menu item that consumes the beer.
        this->addItem(QStringLiteral("Lager"), QStringLiteral("BEV"));
        InventoryStore store(*this->db);
        IngredientRow r;
        r.name = QStringLiteral("Beer");
        r.uop = QStringLiteral("crate");
        r.pricePerUop = M("2");
        r.uom = QStringLiteral("bottle");
        r.convert = 10;
        // Cost per bottle: the crate price of 2.00 over 10 bottles gives 0.2.
        r.unitCost = 0.2;
        r.lastPriceChange = this->clock.now().addDays(-2);
        r.invCtrl = true;
        r.stock = M("10");
        store.insertIngredient(r);
        store.insertAssociation({QStringLiteral("Lager"), QStringLiteral("Beer"), 1, Money()});
        // Records three Lagers sold. At one bottle per Lager, this is the 3 bottles that selection
        // books out of the stock.
        store.setItemConsumption(QStringLiteral("Lager"), M("3"));
    }
    // Reads the ingredient fresh from the database on each call, so it reflects what the last Save
    // wrote.
    IngredientRow beer() { return *InventoryStore(*this->db).ingredient(QStringLiteral("Beer")); }
    QString label(const QString& name) { return this->template child<QLabel>(name)->text(); }
};

} // namespace

class TestTF18 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deliveryFromTheScreen() {
        Screen<TF18> s;
        s.open();
        QVERIFY(s.form->items().select(QStringLiteral("Beer")));
        // Selecting took the three sales from the stock.
        QVERIFY(
            s.label(QStringLiteral("DetailsLab")).contains(QStringLiteral("Stock: 7 bottle (0.7 crate)")));
        QCOMPARE(s.template child<QListWidget>(QStringLiteral("MenuItemList"))->item(0)->text(),
                 QStringLiteral("Lager"));
        s.type(QStringLiteral("QuantityEdit"), QStringLiteral("1"));
        s.type(QStringLiteral("ValueEdit"), QStringLiteral("2.12"));
        // A value of 2.12 for one crate against the stored 2.00 crate price is 0.12 / 2.00 = 6%
        // above it.
        QCOMPARE(s.label(QStringLiteral("DeviationLab")), QStringLiteral("+6%"));
        s.type(QStringLiteral("InvoiceNrEdit"), QStringLiteral("a-1"));
        // The invoice number is stored in capitals as it is typed.
        QCOMPARE(s.edit(QStringLiteral("InvoiceNrEdit"))->text(), QStringLiteral("A-1"));
        s.template child<QComboBox>(QStringLiteral("SupplierBox"))->setEditText(QStringLiteral("Brewery"));
        s.prompter.answers = {Answer::Yes, Answer::Yes};
        s.click(QStringLiteral("SaveBut"));
        // Save asks exactly two questions, and both queued Yes answers are used.
        QCOMPARE(s.prompter.questions.size(), size_t(2));
        // One crate delivered adds 10 bottles: 7 + 10 = 17.
        QCOMPARE(s.beer().stock, M("17"));
        QVERIFY(s.label(QStringLiteral("DetailsLab")).contains(QStringLiteral("Stock: 17 bottle")));
        // The quantity field is emptied after a save, ready for the next delivery line.
        QVERIFY(s.edit(QStringLiteral("QuantityEdit"))->text().isEmpty());
        s.click(QStringLiteral("EditBut"));
        auto* list = s.template child<QTreeWidget>(QStringLiteral("DeliveryList"));
        QCOMPARE(list->topLevelItemCount(), 1);
        // Column 6 of the delivery list holds the invoice number.
        QCOMPARE(list->topLevelItem(0)->text(6), QStringLiteral("A-1"));
    }

    void zeroQuantityIsClearedWithABeep() {
        Screen<TF18> s;
        s.open();
        QVERIFY(s.form->items().select(QStringLiteral("Beer")));
        s.type(QStringLiteral("QuantityEdit"), QStringLiteral("0"));
        QVERIFY(s.edit(QStringLiteral("QuantityEdit"))->text().isEmpty());
        // A quantity of 0 is cleared from the field at once and signalled with exactly one beep.
        QCOMPARE(s.prompter.beeps.size(), size_t(1));
    }

    void adjustmentFromTheScreen() {
        Screen<TF19> s;
        s.open();
        QVERIFY(s.form->items().select(QStringLiteral("Beer")));
        // The prompt names the measuring unit, so adjustments are counted in bottles.
        QCOMPARE(s.label(QStringLiteral("UnitsLab")), QStringLiteral("Number of bottles to adjust"));
        s.type(QStringLiteral("UnitsEdit"), QStringLiteral("8"));
        s.type(QStringLiteral("ReasonEdit"), QStringLiteral("Two crates broken in the cellar"));
        s.click(QStringLiteral("SaveBut"));
        // Removing 8 bottles when only 7 are in stock is refused with a message, and the stock
        // stays at 7.
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("You cannot delete more than the inventory!     "));
        QCOMPARE(s.beer().stock, M("7"));
        // The field is emptied first so that it holds only the new 7.
        s.edit(QStringLiteral("UnitsEdit"))->clear();
        s.type(QStringLiteral("UnitsEdit"), QStringLiteral("7"));
        s.prompter.answers = {Answer::Yes};
        s.click(QStringLiteral("SaveBut"));
        // Removing exactly the stock is allowed after one confirmation, and leaves zero.
        QCOMPARE(s.beer().stock, Money());
        QVERIFY(s.label(QStringLiteral("StockLab")).startsWith(QStringLiteral("Stock: 0 bottle")));
    }
};

QTEST_MAIN(TestTF18)
#include "test_tf18.moc"
