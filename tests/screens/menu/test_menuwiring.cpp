/*
 * Checks that each button of the utilities menu's Menu and Inventory groups opens its screen. The
 * fixture opens the menu over the demo business as the owner, then opens the Menu group and its
 * MenuItemsBut panel. opens<Screen>() clicks a button while a ModalDriver closes the expected
 * screen as soon as it appears.
 */
#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "screens/inventory/TF13.h"
#include "screens/inventory/TF14.h"
#include "screens/maintenance/TFutils.h"
#include "screens/menu/TF15.h"
#include "screens/menu/TF22.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
#include "screens/preview/PreviewWindow.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"
#include "ui/GradientPanel.h"

#include <QPushButton>
#include <QTest>

using namespace vantorel;
using Answer = Prompter::Answer;

namespace {

// The utilities menu over the demo business, checked in as its owner.
struct Menu {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    test::ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0))};
    std::unique_ptr<TFutils> form;

    Menu() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
        LoadSettingsCopies(*db, state.settings);
        form = std::make_unique<TFutils>(state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        QCoreApplication::processEvents();
        // The Menu group's panel must be open before its buttons can be clicked.
        QTest::mouseClick(form->groupPanel(UtilityGroup::Menu), Qt::LeftButton);
        // Brings up the panel holding the buttons the tests below click.
        click("MenuItemsBut");
    }
    void click(const char* name) {
        QPushButton* b = form->button(QString::fromLatin1(name));
        // Fails the test at once with the button name, instead of crashing on a null pointer at
        // the click.
        if (!b)
            qFatal("no button %s", name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The button opens its screen (closed again at once).
    template <typename Screen> bool opens(const char* button) {
        test::ModalDriver driver;
        QString title;
        // The title is read inside the handler because the screen is closed at once; an empty
        // title counts as a failure.
        driver.whenOpen<Screen>([&title](Screen* s) {
            title = s->title();
            s->done(0);
        });
        click(button);
        // True only if exactly one screen of that type opened and it had a title.
        return driver.ran() == 1 && !title.isEmpty();
    }
};

} // namespace

class TestMenuWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsButtonOpensTheItemScreen() {
        Menu m;
        m.prompter.answers = {Answer::Yes}; // the input mode is right
        QVERIFY(m.opens<TF25>("ItemsBut"));
    }
    void menuGroupsButtonOpensTheGroupScreen() {
        Menu m;
        QVERIFY(m.opens<TF26>("MenuGroupsBut"));
    }
    void speedcodeButtonOpensTheCodeScreen() {
        Menu m;
        QVERIFY(m.opens<TF27>("SpeedcodeBut"));
    }
    void setMenusButtonOpensTheSetMenuScreen() {
        Menu m;
        QVERIFY(m.opens<TF22>("SetMenusBut"));
    }
    // Leaving the composition screen settles the costs and shows the cost report.
    void compositionButtonOpensTheCompositionScreen() {
        Menu m;
        test::ModalDriver driver;
        QString title;
        driver.whenOpen<TF15>([&](TF15* s) {
            title = s->title();
            // The preview handler is registered inside the TF15 handler, before done(0), so it is
            // in place when leaving the composition screen opens the preview.
            driver.whenOpen<PreviewWindow>([](PreviewWindow* p) { p->reject(); });
            s->done(0);
        });
        m.click("CompositionBut");
        // Two handled openings: the composition screen, then its cost report.
        QCOMPARE(driver.ran(), 2);
        QCOMPARE(title, QStringLiteral("Menu Information"));
    }
    void inventoryControlButtonsOpenTheirScreens() {
        Menu m;
        // Switching to the Inventory group and its InventoryControlBut panel brings up the two
        // control buttons.
        QTest::mouseClick(m.form->groupPanel(UtilityGroup::Inventory), Qt::LeftButton);
        m.click("InventoryControlBut");
        // opens() runs twice on the same fixture, and each call makes its own driver.
        QVERIFY(m.opens<TF13>("ControlSetupBut"));
        QVERIFY(m.opens<TF14>("ControlMaintenanceBut"));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestMenuWiring)
#include "test_menuwiring.moc"
