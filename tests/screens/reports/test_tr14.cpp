/*
 * Tests the TR14 staff sales screen and the TINC incentives screen over the demo data, after
 * writing 1234.50 into Tom's SalesThisMonth. Both screens must show Tom's row with the amount as
 * 1,234.50. Both reports must reach a preview, which the ModalDriver closes. No message may be
 * raised, and each report must log exactly one event.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "screens/preview/PreviewWindow.h"
#include "screens/reports/StaffSalesScreen.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

class TestTR14 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsEveryUserAndPrints() {
        // true opens the demo business data, which has a user Tom.
        test::TempDataFolder folder(true);
        auto db = folder.open();
        db->exec(QStringLiteral("UPDATE Pswd SET SalesThisMonth = ? WHERE UserName = ?"),
                 {QVariant::fromValue(*Money::parse(QStringLiteral("1234.50"))), QStringLiteral("Tom")});
        ProgramState state;
        state.dataFolder = folder.path();
        test::ScriptedPrompter prompter;
        FixedClock clock(QDateTime(QDate(2026, 3, 20), QTime(12, 0)));
        TR14 form(*db, state, prompter, clock);
        // Rows are pipe-joined cells; only the first amount was set, so the other three read 0.00.
        QVERIFY(form.rowTexts().contains(QStringLiteral("Tom|1,234.50|0.00|0.00|0.00")));
        test::ModalDriver driver;
        QString text;
        driver.whenOpen<PreviewWindow>([&text](PreviewWindow* w) {
            for (const LaidLine& l : w->pages().pageLines(0))
                text += l.text + QLatin1Char('\n');
            w->reject();
        });
        QVERIFY(form.reportClick());
        QVERIFY(text.contains(QLatin1String("Tom")));
        QVERIFY(text.contains(QLatin1String("1,234.50")));
        TINC incentives(*db, state, prompter, clock);
        QVERIFY(incentives.rowTexts().contains(
            QStringLiteral("Tom|0.00|0.00|0.00|0.00|0.00|0.00|1,234.50|0.00")));
        // Replaces the first handler, which read page 0, with one that only closes the preview.
        driver.whenOpen<PreviewWindow>([](PreviewWindow* w) { w->reject(); });
        QVERIFY(incentives.reportClick());
        // Two previews in all, one for each report.
        QCOMPARE(driver.ran(), 2);
        QVERIFY(prompter.messages.empty());
        const QStringList events = test::EventTexts(*db);
        QCOMPARE(events.count(QStringLiteral("Report - Item Sales By User generated")), 1);
        QCOMPARE(events.count(QStringLiteral("Report - Incentives generated")), 1);
    }
};

QTEST_MAIN(TestTR14)
#include "test_tr14.moc"
