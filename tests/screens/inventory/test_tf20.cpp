/*
 * Tests the daily closing screen TF20 together with the pads and panels it opens: booking of the
 * day's sales against stock, the re-order list, carrying cash forward, the access-checked daily
 * report and the incentive preview. The Closing fixture owns a temporary database with one
 * controlled ingredient sold through one drink. It also owns program state, a scripted prompter, a
 * fixed clock, a connection holder and a recording print sink. open() builds a fresh TF20 over
 * these on each call, so a test can reopen the screen and see what the first opening left in the
 * database. Dialogs opened by the form are driven from ModalDriver callbacks that run once the
 * dialog is shown.
 */
#include "../../print/RecordingPrintSink.h"
#include "data/Clock.h"
#include "data/IniFile.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/WorkstationIni.h"
#include "inventory/InventoryStore.h"
#include "screens/inventory/DailyIncentivePanel.h"
#include "screens/inventory/TDailyInv.h"
#include "screens/inventory/TF20.h"
#include "screens/preview/PreviewWindow.h"
#include "startup/ConnectionHolder.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/GradientPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

// Shorthand for turning fixed amount literals into Money.
Money M(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Rum 3 shots in stock, re-order 10; "Daiquiri" (2 shots) sold 5 times since the last closing.
struct Closing {
    // Member order matters. db is initialised from folder, and connection from state, so each must
    // be declared after what it uses.
    test::TempDataFolder folder;
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(23, 30))};
    ConnectionHolder connection{state};
    test::RecordingPrintSink sink;

    Closing() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Maria");
        LoadSettingsCopies(*db, state.settings);
        // The drink is inserted with SQL so that its Consumption of 5 sales is set directly. This
        // is the count the opening books.
        db->exec(
            QStringLiteral("INSERT INTO Items (Desc1, MainGroup, SCName, Consumption) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Daiquiri"), QStringLiteral("BAR"), QStringLiteral("Cocktails"),
             QVariant::fromValue(M("5"))});
        InventoryStore store(*db);
        IngredientRow rum;
        rum.name = QStringLiteral("Rum");
        rum.uop = QStringLiteral("liter");
        rum.pricePerUop = M("33");
        rum.uom = QStringLiteral("shot");
        rum.convert = 33;
        rum.invCtrl = true;
        // The last price change is one day before the fixed clock.
        rum.lastPriceChange = clock.now().addDays(-1);
        rum.stock = M("3");
        rum.reorderLevel = M("10");
        store.insertIngredient(rum);
        // Two shots per Daiquiri: 5 sold x 2 = 10 shots due, against only 3 in stock.
        store.insertAssociation({QStringLiteral("Daiquiri"), QStringLiteral("Rum"), 2, Money()});
        // The sink lists one printer and makes it the default, so report jobs have a printer to
        // land on.
        sink.printers = {QStringLiteral("Office")};
        sink.defaultName = QStringLiteral("Office");
    }
    // The print sink is attached right after construction. Everything else the form needs comes in
    // through the constructor.
    std::unique_ptr<TF20> open() {
        auto form = std::make_unique<TF20>(connection, state, prompter, clock);
        form->setPrintSink(&sink);
        return form;
    }
};

} // namespace

class TestTF20 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks that opening TF20 books the sales and lists short items. The 10 shots due exceed the
    // 3 in stock, and the stock reads back as zero rather than going below it.
    void openingBooksTheDayAndListsShortItems() {
        Closing c;
        auto form = c.open();
        QCOMPARE(InventoryStore(*c.db).ingredient(QStringLiteral("Rum"))->stock, Money());
        auto* list = form->control<QListWidget>(QStringLiteral("ReorderList"));
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Rum")));
        // A short ingredient is listed in red. The caption counts the listed rows.
        QCOMPARE(list->item(0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(form->control<QLabel>(QStringLiteral("ListCaption"))->text(), QStringLiteral("1 items"));
        QCOMPARE(form->booking().outOfStock, 1);
        // Back and open again: nothing is booked twice.
        form->backClick();
        QCOMPARE(form->result(), int(TF20::ReturnToMain));
        auto again = c.open();
        QCOMPARE(again->booking().outOfStock, 1);
        QCOMPARE(InventoryStore(*c.db).ingredient(QStringLiteral("Rum"))->stock, Money());
    }

    void withoutControlTheListSaysSo() {
        Closing c;
        // Turns inventory control off for every ingredient before the form opens.
        c.db->exec(QStringLiteral("UPDATE Ingredients SET InvCtrl = ?"), {false});
        auto form = c.open();
        auto* list = form->control<QListWidget>(QStringLiteral("ReorderList"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Inventory Control disabled"));
        // With control off, the first row announces it and the list holds four rows in all.
        QCOMPARE(list->count(), 4);
    }

    void doneWithoutBillsAsksFirst() {
        Closing c;
        auto form = c.open();
        bool padOpened = false;
        // The pad stub only records whether it was opened. It would return 10 if asked.
        form->setPad([&](bool, std::optional<Money>) -> std::optional<QString> {
            padOpened = true;
            return QStringLiteral("10");
        });
        // A single No answer to the question on Done closes straight away. The cash pad is never
        // shown, and the carried cash is written as 0.00.
        c.prompter.answers = {Answer::No};
        form->doneClick();
        QVERIFY(!padOpened);
        QCOMPARE(form->result(), int(TF20::CloseProgram));
        QCOMPARE(WorkstationIni(c.state.dataFolder).carriedCashText(), QStringLiteral("0.00"));
    }

    void thePadCarriesTheCash() {
        Closing c;
        // Stores 50 as the cash carried forward before the form opens, so the pad shows it as
        // today's amount.
        SetCashForward(*c.db, M("50"));
        auto form = c.open();
        test::ModalDriver driver;
        QString carried;
        driver.whenOpen<TDailyInv>([&](TDailyInv* pad) {
            carried = pad->canvas()->findChild<QLabel*>(QStringLiteral("carried"))->text();
            // The keys "50.005" are pressed one by one. The third decimal digit is refused, so the
            // typed amount stays 50.00.
            for (QChar k : QStringLiteral("50.005"))
                pad->press(k);
            QCOMPARE(pad->typed(), QStringLiteral("50.00"));
            pad->confirm();
        });
        // F10 acts like Done. Both questions are answered Yes, which leads to the pad.
        c.prompter.answers = {Answer::Yes, Answer::Yes};
        QTest::keyClick(form.get(), Qt::Key_F10);
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(carried, QStringLiteral("Carried forward to today: 50.00"));
        QCOMPARE(form->result(), int(TF20::CloseProgram));
        // The same amount as today's is still written for tomorrow.
        QCOMPARE(WorkstationIni(c.state.dataFolder).carriedCashText(), QStringLiteral("50.00"));
        QCOMPARE(test::EventTexts(*c.db).last(), QStringLiteral("Startup Cash - 50.00 entered by Maria"));
    }

    void dailyReportNeedsTheRight() {
        Closing c;
        // Boss holds TR15 and Lea only TF02. The report is expected to open for the first and be
        // refused for the second.
        test::AddUser(*c.db, QStringLiteral("Boss"), QStringLiteral("1111"), {QStringLiteral("TR15")});
        test::AddUser(*c.db, QStringLiteral("Lea"), QStringLiteral("2222"), {QStringLiteral("TF02")});
        // The paper size is set before the form is built.
        c.state.settings.paperSize = QStringLiteral("RPT");
        auto form = c.open();
        QString typed = QStringLiteral("2222");
        // The pad stub answers only password requests, with whatever ID is current in typed.
        // Amount requests are cancelled.
        form->setPad([&](bool password, std::optional<Money>) -> std::optional<QString> {
            return password ? std::optional<QString>(typed) : std::nullopt;
        });
        // With Lea's ID the report is refused with the authorization message, and nothing reaches
        // the print sink.
        form->dailyReportClick();
        QCOMPARE(c.prompter.lastMessage(),
                 QStringLiteral("You have insufficient authorization to access this utility.     \n\nPlease "
                                "contact your supervisor."));
        QVERIFY(c.sink.jobs.empty());
        // With Boss's ID exactly one job is printed. Its document bytes are read as Latin-1 text
        // for the checks below.
        typed = QStringLiteral("1111");
        form->dailyReportClick();
        QCOMPARE(c.sink.jobs.size(), size_t(1));
        const QString text = QString::fromLatin1(c.sink.jobs.front().document);
        QVERIFY(text.contains(QLatin1String("DAILY REPORT")));
        QVERIFY(text.contains(QLatin1String("RE-ORDER Rum")));
        QVERIFY(!text.contains(QLatin1String("Cocktails"))); // no sales: no group rows
        QCOMPARE(test::EventTexts(*c.db).last(), QStringLiteral("Report - Sales Performance upon closing"));
    }
    // The panel's lists narrow the preview to the waiter chosen; "Select Waiter" shows everyone.
    void incentivePanelPreviewsTheChosenWaiter() {
        // Gives Daiquiri an incentive of 0.50 per item, so the DailyIncentive rows below earn an
        // amount.
        Closing c;
        c.db->exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 = ?"),
                   {QVariant::fromValue(M("0.50")), QStringLiteral("Daiquiri")});
        test::AddUser(*c.db, QStringLiteral("Lea"), QStringLiteral("2222"), {QStringLiteral("TF02")});
        test::AddUser(*c.db, QStringLiteral("Ben"), QStringLiteral("3333"), {QStringLiteral("TF02")});
        // One DailyIncentive row per waiter, both on the same bill with three Daiquiris. The item
        // column name comes from SqlName.
        for (const char* waiter : {"Lea", "Ben"})
            c.db->exec(
                QStringLiteral("INSERT INTO DailyIncentive (UserID, Waiter, BillNumber, ItemNumber, %1, "
                               "Discount) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("Item"))),
                {QString::fromLatin1(waiter), QString::fromLatin1(waiter), QStringLiteral("26000001"), 3,
                 QStringLiteral("Daiquiri"), QStringLiteral("0")});
        auto form = c.open();
        // Runs the whole chain for one choice. The incentive panel opens and its waiter box is
        // set: an empty name picks row 0, "Select Waiter". The Detail button opens the preview,
        // whose lines on every page are collected before it and the panel are rejected. The
        // preview's driver is created inside the panel callback, so it is waiting only while the
        // panel is open.
        const auto preview = [&](const QString& waiter) {
            QString text;
            test::ModalDriver panelDriver;
            panelDriver.whenOpen<DailyIncentivePanel>([&](DailyIncentivePanel* panel) {
                auto* list = panel->canvas()->findChild<QComboBox*>(QStringLiteral("WaiterBox"));
                QCOMPARE(list->itemText(0), QStringLiteral("Select Waiter"));
                list->setCurrentIndex(waiter.isEmpty() ? 0 : list->findText(waiter));
                test::ModalDriver previewDriver;
                previewDriver.whenOpen<PreviewWindow>([&](PreviewWindow* w) {
                    for (int p = 0; p < w->pageCount(); ++p)
                        for (const LaidLine& l : w->pages().pageLines(p))
                            text += l.text + QLatin1Char('\n');
                    w->reject();
                });
                panel->canvas()->findChild<QPushButton*>(QStringLiteral("DetailBut"))->click();
                panel->reject();
            });
            form->incentiveClick();
            return text;
        };
        const QString lea = preview(QStringLiteral("Lea"));
        QVERIFY(lea.contains(QLatin1String("Lea")));
        QVERIFY(lea.contains(QLatin1String("1.50"))); // 3 x 0.50
        QVERIFY(!lea.contains(QLatin1String("Ben")));
        const QString all = preview(QString());
        QVERIFY(all.contains(QLatin1String("Lea")) && all.contains(QLatin1String("Ben")));
        // In the everyone view, Ben's rows come before Lea's.
        QVERIFY(all.indexOf(QLatin1String("Ben")) < all.indexOf(QLatin1String("Lea")));
    }
};

QTEST_MAIN(TestTF20)
#include "test_tf20.moc"
