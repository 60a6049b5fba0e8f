#include "screens/main/ProgramStart.h"

#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/Formats.h"
#include "data/ProgramState.h"
#include "platform/SessionEnd.h"
#include "screens/access/BillApprovalHandler.h"
#include "screens/main/ScreenOpeners.h"
#include "screens/main/TFMain.h"
#include "startup/CommandLine.h"
#include "startup/DataFolderSetup.h"
#include "startup/SingleInstance.h"
#include "startup/StagedDatabase.h"
#include "ui/RunGuarded.h"
#include "ui/WidgetPrompter.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

namespace vantorel {

namespace {

// The last resort: a failure that escaped every screen's guard is shown and logged, and the program goes on.
class VantorelApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const DatabaseError& e) {
            showError(e.message());
        } catch (const std::exception& e) {
            showError(QString::fromStdString(e.what()));
        }
        return false;
    }

    static void showError(const QString& text) {
        ReportUnguardedFailure(text);
        WidgetPrompter().showMessage(text, QStringLiteral("  Vantorel"), Prompter::Icon::Error);
    }
};

} // namespace

int RunVantorel(int argc, char* argv[]) {
    VantorelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyFormatSettings();
    const CommandLine commandLine = ParseCommandLine(QApplication::arguments());

    const SingleInstance instance(SingleInstance::defaultLockPath(QStringLiteral("vantorel")));
    if (!instance.isFirst())
        return 0;

    ProgramState state;
    state.dataFolder = commandLine.dataFolder;
    WidgetPrompter prompter;
    // A database copied from another computer goes in place before anything opens the live file.
    if (DatabaseCopyStaged(state.dataFolder) && !PlaceStagedDatabase(state.dataFolder))
        prompter.showMessage(StartupText::StagedCopyNotPlaced, StartupText::StagedCopyCaption,
                             Prompter::Icon::Exclamation);
    if (DatabaseMissing(state)) {
        prompter.showMessage(StartupText::NoDatabase, StartupText::NoDatabaseCaption,
                             Prompter::Icon::Exclamation);
        return 1;
    }
    PrepareDataFolder(state.dataFolder);

    const Clock& clock = SystemClock::instance();
    TFMain main(state, clock, prompter,
                MainScreenOptions{QCoreApplication::applicationFilePath(), QString()});
    prompter.setParentWidget(&main);
    prompter.setApprovalHandler(MakeBillApprovalHandler(&main, state, clock, prompter));
    main.setOpeners(ProgramOpeners());
    QObject::connect(&main, &TFMain::programEnded, &app, [](int code) { QCoreApplication::exit(code); });
    // At the session's end only the final database work runs; the program then ends at once, whatever screen
    // or question is open: returning into a modal screen's code could write again after the check-out.
    const auto endSession = [&main] {
        main.sessionEnd();
        std::fflush(nullptr);
        std::_Exit(0);
    };
    const SessionEndWatcher sessionEnd(endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [endSession](QSessionManager&) { endSession(); });
    try {
        if (!main.start())
            return main.exitCode();
    } catch (const DatabaseError& e) {
        VantorelApplication::showError(e.message());
        return 1;
    } catch (const std::exception& e) {
        VantorelApplication::showError(QString::fromStdString(e.what()));
        return 1;
    }
    return QApplication::exec();
}

} // namespace vantorel
