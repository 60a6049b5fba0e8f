/*
 * Tests the utilities menu. Its groups open one panel set at a time, and groups that need sales
 * stay shut until a bill exists. Each button checks the checked-in user's function code before
 * opening its screen as a modal, and closing the menu removes the temporary backup copy. The Menu
 * fixture builds state over the demo business data folder and loads settings copies, but builds
 * the form only in open(), so a test can change the user or settings first. Modal screens are
 * closed from inside a ModalDriver handler, which counts how many ran.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "screens/maintenance/TF12.h"
#include "screens/maintenance/TFTScreen.h"
#include "screens/maintenance/TFutils.h"
#include "screens/settings/TF07.h"
#include "screens/settings/TF11.h"
#include "support/AccessRows.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/GradientPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantorel;

namespace {

// The menu over the demo business, checked in as its owner unless a test checks in someone else.
struct Menu {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    // A fixed clock keeps addBill's dates and anything the form dates repeatable.
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0))};
    // Built only by open(), so settings and check-in can be changed beforehand.
    std::unique_ptr<TFutils> form;

    Menu() {
        state.dataFolder = folder.path();
        // Checked in as the owner by default; tests that need a refusal check in another user,
        // before or after open().
        checkInAs(QStringLiteral("Owner"), QStringLiteral("1234"));
        // Settings copies are loaded into state before open(), so the form reads them when built;
        // tests may override fields such as touchMode in between.
        LoadSettingsCopies(*db, state.settings);
    }
    void checkInAs(const QString& name, const QString& id) {
        state.currentUserName = name;
        state.currentUserId = id;
    }
    void open() {
        form = std::make_unique<TFutils>(state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        // Lets pending show and layout events run before the test clicks.
        QCoreApplication::processEvents();
    }
    void group(UtilityGroup g) { QTest::mouseClick(form->groupPanel(g), Qt::LeftButton); }
    void click(const char* name) {
        QPushButton* b = form->button(QString::fromLatin1(name));
        // Fails the test at once with the button name, instead of crashing on a null pointer at
        // the click.
        if (!b)
            qFatal("no button %s", name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // isHidden() reports only an explicit hide, so a button on a panel that is not shown still
    // counts as offered.
    bool offered(const char* name) { return !form->button(QString::fromLatin1(name))->isHidden(); }
    void addBill() {
        // One BillA header and one BillB line under the same bill number, dated a day before the
        // fixed clock, are what lets Billing and Reporting open.
        const QDateTime at = clock.now().addDays(-1);
        db->exec(
            QStringLiteral("INSERT INTO BillA (BillABillA, InDate, BillDate, PayMode) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("26000001"), at, at, QStringLiteral("Cash")});
        db->exec(
            QStringLiteral("INSERT INTO BillB (BillBBillA, Item, Quantity, OrderDate) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("26000001"), QStringLiteral("Soup"), 1.0, at});
    }
};

// The refusal text a function-code check shows, with \r line breaks; the Input Mode check compares
// against a \n form instead.
const QString Denied = QStringLiteral(
    "You have insufficient authorization to access this utility.     \r\rPlease contact your supervisor.");

} // namespace

class TestTFutils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupsShowTheirPanelsOneAtATime() {
        Menu m;
        m.open();
        // No group is open before the first panel click.
        QVERIFY(!m.form->openGroup());
        m.group(UtilityGroup::Utilities);
        QCOMPARE(m.form->openGroup(), std::optional(UtilityGroup::Utilities));
        QVERIFY(m.form->panelShown(UtilityPanel::Utilities));
        // An open group's panel ends in the darker colour and returns to the lighter one once
        // another group opens.
        QCOMPARE(m.form->groupPanel(UtilityGroup::Utilities)->endColor(), QColor(81, 89, 136));
        m.click("MaintenanceBut");
        QVERIFY(m.form->panelShown(UtilityPanel::Maintenance));
        // Sub-buttons swap the second-level panel within a group: Restaurant replaces Maintenance.
        m.click("RestaurantBut");
        QVERIFY(m.form->panelShown(UtilityPanel::Restaurant));
        QVERIFY(!m.form->panelShown(UtilityPanel::Maintenance));

        m.group(UtilityGroup::Menu);
        QVERIFY(m.form->panelShown(UtilityPanel::Menu));
        QVERIFY(!m.form->panelShown(UtilityPanel::Utilities));
        QVERIFY(!m.form->panelShown(UtilityPanel::Restaurant));
        QCOMPARE(m.form->groupPanel(UtilityGroup::Utilities)->endColor(), QColor(176, 181, 208));
        // A doubled ampersand shows a single & on a QPushButton instead of marking a shortcut.
        QCOMPARE(m.form->button(QStringLiteral("ItemsBut"))->text(),
                 QStringLiteral("Add && Delete\nEdit Cost && Price"));
        QVERIFY(m.prompter.messages.empty());
    }

    // The demo business has no bills yet: Billing and Reporting stay shut until one is there.
    void billingAndReportingWantABill() {
        Menu m;
        m.open();
        for (UtilityGroup g : {UtilityGroup::Billing, UtilityGroup::Reporting}) {
            // Cleared each round so lastMessage() and back() refer only to this group's click.
            m.prompter.messages.clear();
            m.group(g);
            QVERIFY(!m.form->openGroup());
            QCOMPARE(m.prompter.lastMessage(), QStringLiteral("No sales records in this Database!     "));
            QCOMPARE(m.prompter.messages.back().caption, QStringLiteral("  Invoices"));
        }
        // Once one bill exists, the same groups open without any message.
        m.addBill();
        m.prompter.messages.clear();
        m.group(UtilityGroup::Reporting);
        QVERIFY(m.form->panelShown(UtilityPanel::Reporting));
        m.click("SalesBut");
        QVERIFY(m.form->panelShown(UtilityPanel::SalesReports));
        m.group(UtilityGroup::Billing);
        QVERIFY(m.form->panelShown(UtilityPanel::Billing));
        QVERIFY(m.prompter.messages.empty());
    }

    void aButtonChecksItsFunctionCode() {
        Menu m;
        m.checkInAs(QStringLiteral("Tom"), QStringLiteral("2345")); // a manager without the tax right
        m.open();
        m.group(UtilityGroup::Utilities);
        m.click("RestaurantBut");
        // A refused screen never opens (an opened one would wait here for a close that never comes).
        m.click("TaxBut");
        QCOMPARE(m.prompter.lastMessage(), Denied);
        QCOMPARE(m.prompter.messages.back().caption, QStringLiteral("   Access denied"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aGrantedButtonOpensItsScreen() {
        Menu m;
        m.open();
        m.group(UtilityGroup::Utilities);
        m.click("RestaurantBut");
        // The handler closes TF07 as soon as it opens, so the click returns; ran() counts the
        // handled openings.
        test::ModalDriver driver;
        driver.whenOpen<TF07>([](TF07* s) { s->done(0); });
        m.click("TaxBut");
        QCOMPARE(driver.ran(), 1);
        QVERIFY(m.prompter.messages.empty());
        // After the modal closes, the menu still shows the panel the button was on.
        QVERIFY(m.form->panelShown(UtilityPanel::Restaurant));
    }

    void vipAccountsOpensTheAccountScreen() {
        Menu m;
        m.open();
        m.group(UtilityGroup::Utilities);
        test::ModalDriver driver;
        QString title;
        // The title is read inside the handler because the screen is closed straight after.
        driver.whenOpen<TF11>([&title](TF11* s) {
            title = s->title();
            s->done(0);
        });
        m.click("VipAccountsBut");
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(title, QStringLiteral("VIP Customer Accounts"));
    }

    void eventsOpensTheEventViewer() {
        Menu m;
        m.open();
        m.group(UtilityGroup::Utilities);
        test::ModalDriver driver;
        QString title;
        driver.whenOpen<TF12>([&title](TF12* s) {
            title = s->title();
            s->done(0);
        });
        m.click("EventsBut");
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(title, QStringLiteral("Recorded Events"));
    }

    // "Input Mode" takes any of its three codes.
    void inputModeTakesAnyOfItsCodes() {
        Menu m;
        // Two extra users, one holding only TF03 and one holding only TF35.
        test::AddUser(*m.db, QStringLiteral("Lea"), QStringLiteral("4567"), {QStringLiteral("TF03")});
        test::AddUser(*m.db, QStringLiteral("Max"), QStringLiteral("5678"), {QStringLiteral("TF35")});
        m.checkInAs(QStringLiteral("Lea"), QStringLiteral("4567"));
        m.open();
        m.group(UtilityGroup::Utilities);
        m.click("MaintenanceBut");
        m.click("InputModeBut");
        // Holding TF03 alone is refused, and this message uses \n breaks.
        QCOMPARE(m.prompter.lastMessage(),
                 QStringLiteral("You have insufficient authorization to access this "
                                "utility.     \n\nPlease contact your supervisor."));
        m.prompter.messages.clear();
        // Checking in again after open() takes effect at the next click, so the menu reads the
        // current user when a button is pressed.
        m.checkInAs(QStringLiteral("Max"), QStringLiteral("5678"));
        test::ModalDriver driver;
        driver.whenOpen<TFTScreen>([](TFTScreen* s) { s->done(0); });
        m.click("InputModeBut");
        QCOMPARE(driver.ran(), 1);
        QVERIFY(m.prompter.messages.empty());
    }

    void incentivesAreNotOfferedInTouchMode() {
        Menu m;
        // Set before open() so the form is built in touch mode.
        m.state.settings.touchMode = true;
        m.open();
        QVERIFY(!m.offered("IncentivesBut"));
        QVERIFY(m.offered("UserIdBut"));
        // A second fixture with default settings shows that the button is offered outside touch
        // mode.
        Menu k;
        k.open();
        QVERIFY(k.offered("IncentivesBut"));
        QVERIFY(k.offered("SetMenusBut")); // Items has the set-menu column
    }

    void reportingInventoryWantsCompositions() {
        Menu m;
        m.addBill();
        // addBill() lets Reporting open; deleting every Association row leaves no compositions, so
        // inventory reports are refused and their panel stays hidden.
        m.db->exec(QStringLiteral("DELETE FROM Association"));
        m.open();
        m.group(UtilityGroup::Reporting);
        m.click("InventoryReportsBut");
        QCOMPARE(m.prompter.lastMessage(), QStringLiteral("Please enter Menu Items first    "));
        QVERIFY(!m.form->panelShown(UtilityPanel::InventoryReports));
    }

    void backRemovesTheTemporaryCopyAndCloses() {
        Menu m;
        QDir(m.folder.path()).mkpath(QStringLiteral("Backup"));
        // The file name is appended directly, so folder.path() must end in a separator.
        const QString copy = m.folder.path() + QStringLiteral("Backup/Vantorel1.vtd");
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        m.open();
        int result = -1;
        // finished carries the form's result; the initial -1 shows whether it was emitted at all.
        QObject::connect(m.form.get(), &TFutils::finished, [&result](int r) { result = r; });
        QTest::mouseClick(m.form->control<QPushButton>(QStringLiteral("CloseBut")), Qt::LeftButton);
        QCOMPARE(result, 0);
        // Closing deletes the temporary copy under Backup and finishes with result 0.
        QVERIFY(!QFile::exists(copy));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestTFutils)
#include "test_tfutils.moc"
