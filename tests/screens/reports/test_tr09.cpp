/*
 * Tests inventory reports TR09, TR08 and TR10 over a Stock fixture built on InventoryFixture.
 * Stock adds two controlled ingredients, Rum and Gin, where Gin has no price date. It also adds a
 * Daiquiri made of two rum shots, with its consumption set to 3. The TR09 test opens the form
 * twice and checks that Rum drops from 66 to 60 only once, then reads the total label and the
 * preview lines. The other tests check that TR09 is disabled on an archive, that TR08 ordered by
 * kind lists additions before removals, and that TR10 reports an empty period.
 */
#include "../../inventory/InventoryFixture.h"
#include "inventory/StockMoves.h"
#include "print/ReportLayout.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/TR08.h"
#include "screens/reports/TR09.h"
#include "screens/reports/TR10.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// Collects every line of every preview page in page order.
QStringList previewLines(PreviewWindow* w) {
    QStringList out;
    for (int p = 0; p < w->pageCount(); ++p)
        for (const LaidLine& l : w->pages().pageLines(p))
            out << l.text;
    return out;
}

// Rum (priced) and Gin (no price date), both controlled; "Daiquiri" uses 2 shots of rum.
struct Stock : InventoryFixture {
    Stock() {
        addItem(QStringLiteral("Daiquiri"), QStringLiteral("BAR"));
        addIngredient(QStringLiteral("Rum"), QStringLiteral("liter"), "33", QStringLiteral("shot"), 33, true,
                      "66");
        addIngredient(QStringLiteral("Gin"), QStringLiteral("liter"), "30", QStringLiteral("shot"), 33, true,
                      "33");
        // Clearing lastPriceChange and writing the row back leaves Gin without a price date; the
        // TR09 report then omits Gin.
        IngredientRow gin = ingredient(QStringLiteral("Gin"));
        gin.lastPriceChange = QDateTime();
        store.updateIngredient(gin);
        compose(QStringLiteral("Daiquiri"), QStringLiteral("Rum"), 2);
        // The consumption of 3 is what TR09 books against Rum when it opens.
        store.setItemConsumption(QStringLiteral("Daiquiri"), M("3"));
    }
};

} // namespace

// Lets tests write M("60") for money values by forwarding to MenuFixture::M.
Money M(const char* text) {
    return MenuFixture::M(text);
}

class TestTR09 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingTwiceBooksOnce() {
        Stock s;
        {
            // This form is destroyed at the end of the block before the second one is built, so a
            // repeated booking would show as a lower stock.
            TR09 form(*s.db, s.state, s.prompter, s.clock);
            QVERIFY(form.usable());
            QCOMPARE(form.totalValue(), M("60"));
        }
        TR09 form(*s.db, s.state, s.prompter, s.clock);
        // Rum still reads 60 after the second opening.
        QCOMPARE(s.ingredient(QStringLiteral("Rum")).stock, M("60"));
        QCOMPARE(form.control<QLabel>(QStringLiteral("TotalLab"))->text(),
                 QStringLiteral("Total stock value: 60.00"));
        test::ModalDriver driver;
        QStringList lines;
        driver.whenOpen<PreviewWindow>([&lines](PreviewWindow* w) {
            lines = previewLines(w);
            w->reject();
        });
        form.reportClick(StockOrder::Name);
        QCOMPARE(driver.ran(), 1);
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY(text.contains(QLatin1String("Rum")));
        QVERIFY(!text.contains(QLatin1String("Gin")));
        QVERIFY(text.contains(QLatin1String("33.00 liter"))); // the purchase price per unit of purchase
    }

    void notOnAnArchive() {
        Stock s;
        // Setting archivePath makes the form unusable, and Rum keeps its starting 66 because
        // nothing was booked.
        s.state.archivePath = s.folder.path() + QStringLiteral("Backup/Archive/x.vtd");
        TR09 form(*s.db, s.state, s.prompter, s.clock);
        QVERIFY(!form.usable());
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("This function is disabled in Archive!  "));
        QCOMPARE(s.ingredient(QStringLiteral("Rum")).stock, M("66"));
    }

    void adjustmentsAdditionsFirst() {
        Stock s;
        // Books a removal of 2 Rum, then an addition of 2, each confirmed by one Yes, so the
        // booking order is the reverse of the report order.
        for (bool remove : {true, false}) {
            s.prompter.answers = {Answer::Yes};
            QVERIFY(BookAdjustment(*s.db, s.state, s.clock, s.prompter,
                                   {QStringLiteral("Rum"), QStringLiteral("2"),
                                    QStringLiteral("Bottle count at the bar tonight"), remove}));
        }
        TR08 form(*s.db, s.state, s.prompter, s.clock);
        // Ordering by kind must put Added before Removed, even though the removal was booked
        // first.
        form.setOrder(int(AdjustmentOrder::Kind));
        test::ModalDriver driver;
        QStringList lines;
        driver.whenOpen<PreviewWindow>([&lines](PreviewWindow* w) {
            lines = previewLines(w);
            w->reject();
        });
        // Today covers both adjustments, and periodClick itself opens the preview.
        QVERIFY(form.periodClick(PeriodButton::Today));
        QCOMPARE(driver.ran(), 1);
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY(text.indexOf(QLatin1String("Added")) >= 0);
        QVERIFY(text.indexOf(QLatin1String("Added")) < text.indexOf(QLatin1String("Removed")));
    }

    void emptySalesSaySo() {
        Stock s;
        TR10 form(*s.db, s.state, s.prompter, s.clock);
        // The fixture records no sales, so today's period is empty.
        QVERIFY(form.periodClick(PeriodButton::Today));
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("No records available in the selected period.   "));
    }
};

QTEST_MAIN(TestTR09)
#include "test_tr09.moc"
