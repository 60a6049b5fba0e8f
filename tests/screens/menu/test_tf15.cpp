/*
 * Tests the menu composition screen, where ingredients are attached to a menu item to work out its
 * cost and margin. The fixture adds one item, Mojito, priced 10 with cost 3, and two ingredients:
 * Rum with full unit detail and Lime with only a name. Tests pick list rows with real clicks and
 * type units and prices. They then read the composition tree, the cost and margin labels, and the
 * stored item after Done.
 */
#include "MenuScreenFixture.h"
#include "data/SqlNames.h"
#include "inventory/InventoryStore.h"
#include "screens/menu/TF15.h"
#include "screens/preview/PreviewWindow.h"
#include "support/ModalDriver.h"
#include "ui/TFTSCalc.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

struct Screen : test::MenuScreen<TF15> {
    // db comes from the base fixture, which is built before this member.
    InventoryStore store{*db};

    Screen() {
        addItem(QStringLiteral("Mojito"), QStringLiteral("Drinks"), QStringLiteral("Cocktails"),
                QStringLiteral("DM1"), "10", "3");
        IngredientRow rum;
        rum.name = QStringLiteral("Rum");
        rum.uop = QStringLiteral("liter");
        rum.pricePerUop = *Money::parse(QStringLiteral("30"));
        rum.uom = QStringLiteral("shot");
        // At 30 a liter and 33 shots per liter, one shot costs 30/33 ≈ 0.90909, stored as
        // unitCost.
        rum.convert = 33;
        rum.unitCost = 30.0 / 33;
        store.insertIngredient(rum);
        IngredientRow lime;
        lime.name = QStringLiteral("Lime");
        // Lime gets no units or price, so the screen asks for them when it is picked.
        store.insertIngredient(lime);
    }
    void pick(const QString& list, const QString& text) {
        auto* l = child<QListWidget>(list);
        const auto found = l->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no %s in %s", qPrintable(text), qPrintable(list));
        // Sets the current row, then clicks its centre so the list's click handling runs too.
        l->setCurrentItem(found.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    }
    QString label(const QString& name) { return child<QLabel>(name)->text(); }
    QStringList composition() {
        QStringList rows;
        auto* t = child<QTreeWidget>(QStringLiteral("CompositionList"));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QStringList cells;
            // Only the first four columns are read: ingredient, unit, units per serving and cost.
            for (int c = 0; c < 4; ++c)
                cells << t->topLevelItem(i)->text(c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Sets the combo's edit text as if typed, without choosing from its list.
    void unit(const QString& box, const QString& text) { child<QComboBox>(box)->setEditText(text); }
};

} // namespace

class TestTF15 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void composingShowsCostAndMargin() {
        Screen s;
        s.open();
        s.pick(QStringLiteral("MenuItemList"), QStringLiteral("Mojito"));
        // Before anything is attached, the single row shows the item's stored cost of 3.00 as not
        // itemized.
        QCOMPARE(s.composition(), QStringList{QStringLiteral("Not Itemized|||3.00")});
        // An ingredient with its detail: only the units per serving are asked.
        s.pick(QStringLiteral("IngredientList"), QStringLiteral("Rum"));
        QCOMPARE(s.edit(QStringLiteral("ConvertEdit"))->text(), QStringLiteral("33"));
        QCOMPARE(s.label(QStringLiteral("UnitsLab")), QStringLiteral("How many shot per 1 serving?"));
        s.type(QStringLiteral("UnitsEdit"), QStringLiteral("2"));
        s.click(QStringLiteral("AddToMenuBut"));
        // The first ingredient replaces the Not Itemized row; 2 shots at 30/33 each come to
        // 1.8182.
        QCOMPARE(s.composition(), QStringList{QStringLiteral("Rum|shot|2|1.8182")});
        // A new one: the units chosen preset the conversion and name the labels.
        s.pick(QStringLiteral("IngredientList"), QStringLiteral("Lime"));
        s.unit(QStringLiteral("UopBox"), QStringLiteral("kg"));
        s.unit(QStringLiteral("UomBox"), QStringLiteral("gram"));
        // Choosing kg over gram presets the conversion to 1000.
        QCOMPARE(s.edit(QStringLiteral("ConvertEdit"))->text(), QStringLiteral("1000"));
        QCOMPARE(s.label(QStringLiteral("CostPerLab")), QStringLiteral("Cost per kg"));
        s.type(QStringLiteral("PriceEdit"), QStringLiteral("2.40"));
        s.type(QStringLiteral("UnitsEdit"), QStringLiteral("250"));
        s.click(QStringLiteral("AddToMenuBut"));
        // 250 grams at 2.40 per kg is 250 × 2.40 / 1000 = 0.6000.
        QCOMPARE(s.composition(),
                 (QStringList{QStringLiteral("Rum|shot|2|1.8182"), QStringLiteral("Lime|gram|250|0.6000")}));
        // Cost is 1.8182 + 0.6000 = 2.4182, and margin is (10 − 2.4182) / 10 = 75.8%.
        QCOMPARE(s.label(QStringLiteral("CostLab")), QStringLiteral("Cost: 2.4182"));
        QCOMPARE(s.label(QStringLiteral("MarginLab")), QStringLiteral("Margin: 75.8%"));
        QVERIFY(s.prompter.messages.empty());
    }

    void calcOpensTheCalculatorBesideTheUnits() {
        Screen s;
        s.open();
        s.pick(QStringLiteral("MenuItemList"), QStringLiteral("Mojito"));
        s.pick(QStringLiteral("IngredientList"), QStringLiteral("Lime"));
        test::ModalDriver driver;
        QString result;
        driver.whenOpen<TFTSCalc>([&](TFTSCalc* calc) {
            // 750 / 3 entered on the calculator shows 250.00 on its display.
            for (const char* key : {"7", "5", "0", "/", "3", "="})
                calc->press(QString::fromLatin1(key));
            result = calc->shown();
            // Off closes the calculator; the composition screen stays shown afterwards.
            calc->key(QStringLiteral("Off"))->click();
        });
        s.click(QStringLiteral("CalcBut"));
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(result, QStringLiteral("250.00"));
        QVERIFY(s.form->isVisible());
    }

    void doneSettlesCostsAndPreviewsTheReport() {
        Screen s;
        s.store.insertAssociation({QStringLiteral("Mojito"), QStringLiteral("Rum"), 2, Money()});
        // Column names go through SqlName because Price/UOP holds a slash and is not a plain
        // identifier; Lime gets 2 per kg and 1000 grams per kg.
        s.db->exec(QStringLiteral("UPDATE Ingredients SET UOP = ?, UOM = ?, %1 = ?, %2 = ? WHERE %3 = ?")
                       .arg(SqlName(QStringLiteral("Price/UOP")), SqlName(QStringLiteral("Convert")),
                            SqlName(QStringLiteral("Item"))),
                   {QStringLiteral("kg"), QStringLiteral("gram"),
                    QVariant::fromValue(*Money::parse(QStringLiteral("2"))), 1000, QStringLiteral("Lime")});
        s.store.insertAssociation({QStringLiteral("Mojito"), QStringLiteral("Lime"), 100, Money()});
        s.open();
        test::ModalDriver driver;
        bool found = false;
        driver.whenOpen<PreviewWindow>([&](PreviewWindow* preview) {
            found = preview->findNext(QStringLiteral("Mojito"));
            preview->reject();
        });
        s.click(QStringLiteral("DoneBut"));
        QCOMPARE(driver.ran(), 1);
        // The cost report preview mentions Mojito.
        QVERIFY(found);
        // Done closes the composition screen once the preview is dismissed.
        QVERIFY(!s.form->isVisible());
        // 2 x 30/33 + 100 x 2/1000
        QCOMPARE(s.item(QStringLiteral("Mojito"))->cost, *Money::parse(QStringLiteral("2.02")));
        // With price 10, the margin is (10 − 2.02) / 10 = 79.8%.
        QCOMPARE(s.item(QStringLiteral("Mojito"))->margin, *Money::parse(QStringLiteral("79.8")));
    }

    void ingredientNeedsAMenuItemFirst() {
        Screen s;
        s.open();
        s.pick(QStringLiteral("IngredientList"), QStringLiteral("Rum"));
        // Picking an ingredient with no menu item selected only warns.
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please select an Menu Item first      "));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestTF15)
#include "test_tf15.moc"
