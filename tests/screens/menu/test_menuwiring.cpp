#include "data/Clock.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "screens/maintenance/TFutils.h"
#include "screens/menu/TF25.h"
#include "screens/menu/TF26.h"
#include "screens/menu/TF27.h"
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
        QTest::mouseClick(form->groupPanel(UtilityGroup::Menu), Qt::LeftButton);
        click("MenuItemsBut");
    }
    void click(const char* name) {
        QPushButton* b = form->button(QString::fromLatin1(name));
        if (!b)
            qFatal("no button %s", name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The button opens its screen (closed again at once).
    template <typename Screen> bool opens(const char* button) {
        test::ModalDriver driver;
        QString title;
        driver.whenOpen<Screen>([&title](Screen* s) {
            title = s->title();
            s->done(0);
        });
        click(button);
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
};

QTEST_MAIN(TestMenuWiring)
#include "test_menuwiring.moc"
