// Opens one screen on its own, checked in as a given user, so that screens can be tried before the main
// menu that opens them exists.
#include "FolderPrintSink.h"
#include "data/Clock.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "screens/access/BillApprovalHandler.h"
#include "screens/access/TF03.h"
#include "screens/billing_keyboard/TF02.h"
#include "screens/maintenance/TF39.h"
#include "screens/maintenance/TF40.h"
#include "screens/settings/TF06.h"
#include "screens/settings/TF07.h"
#include "screens/settings/TF16.h"
#include "ui/WidgetPrompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace vantorel;

using ScreenFactory =
    std::function<std::unique_ptr<FullScreenForm>(Database&, ProgramState&, Prompter&, const Clock&)>;

// The map is a function-local static built on first call. It is keyed by upper-case names, and
// main looks names up after toUpper, so the command line is case-insensitive. std::map keeps the
// names sorted for the usage list.
const std::map<QString, ScreenFactory>& screens() {
    static const std::map<QString, ScreenFactory> all = {
        {QStringLiteral("TF02"),
         [](Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF02>(db, state, prompter, clock);
         }},
        {QStringLiteral("TF03"),
         [](Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF03>(db, state, prompter, clock);
         }},
        {QStringLiteral("TF06"),
         [](Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF06>(db, state, prompter, clock);
         }},
        {QStringLiteral("TF07"),
         [](Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF07>(db, state, prompter, clock);
         }},
        {QStringLiteral("TF16"),
         [](Database& db, ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF16>(db, state, prompter, clock);
         }},
    };
    return all;
}

// The archive screens open their own connections: the one used to find the user is closed first.
using OwnConnectionFactory =
    std::function<std::unique_ptr<FullScreenForm>(ProgramState&, Prompter&, const Clock&)>;

// These screens take no Database, so main can close its own connection before building them.
const std::map<QString, OwnConnectionFactory>& ownConnectionScreens() {
    static const std::map<QString, OwnConnectionFactory> all = {
        {QStringLiteral("TF39"),
         [](ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF39>(state, prompter, clock);
         }},
        {QStringLiteral("TF40"),
         [](ProgramState& state, Prompter& prompter, const Clock& clock) {
             return std::make_unique<TF40>(state, prompter, clock);
         }},
    };
    return all;
}

// A clock that starts at a chosen moment and runs on from there, to try what happens at 05:45 or in
// another month at any hour.
class RunningClock final : public Clock {
public:
    // The timer starts at construction. For example, with a start of 05:44:30, now() gives
    // 05:45:00 thirty seconds later.
    explicit RunningClock(QDateTime start) : m_start(std::move(start)) { m_elapsed.start(); }
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.elapsed()); }

private:
    QDateTime m_start;
    QElapsedTimer m_elapsed;
};

// It lists the names of both maps in their sorted order. It returns the exit code 2, so callers
// can write return usage(...).
int usage(const QString& problem) {
    QTextStream err(stderr);
    QStringList names;
    for (const auto& [name, factory] : screens())
        names << name;
    for (const auto& [name, factory] : ownConnectionScreens())
        names << name;
    err << "vantorel-screen-preview: " << problem << "\n\n"
        << "Usage: vantorel-screen-preview --data-folder DIR --user-id NNNN [--print-to DIR]\n"
        << "                               [--clock-from \"yyyy-MM-dd hh:mm:ss\"] SCREEN\n"
        << "  Opens SCREEN over the data folder's database, checked in as the user with that ID.\n"
        << "  --print-to writes what the screen prints into files in DIR instead of printing it.\n"
        << "  --clock-from lets the screen's clock start at that moment and run on from there.\n"
        << "  Screens: " << names.join(QStringLiteral(", ")) << "\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QStringList args = QApplication::arguments().mid(1);
    QString folder, userId, screen, printTo, clockFrom;
    // An option that takes a value consumes the next argument through ++i. Repeating an option
    // keeps its last value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--data-folder") || a == QLatin1String("--user-id") ||
            a == QLatin1String("--print-to") || a == QLatin1String("--clock-from")) {
            // This catches an option given as the last argument with nothing after it.
            if (i + 1 >= args.size())
                return usage(QStringLiteral("%1 needs a value.").arg(a));
            (a == QLatin1String("--data-folder") ? folder
             : a == QLatin1String("--user-id")   ? userId
             : a == QLatin1String("--print-to")  ? printTo
                                                 : clockFrom) = args[++i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usage(QStringLiteral("Unknown option %1.").arg(a));
        } else if (screen.isEmpty()) {
            screen = a;
        } else {
            return usage(QStringLiteral("Only one screen may be given."));
        }
    }
    if (folder.isEmpty() || userId.isEmpty() || screen.isEmpty())
        return usage(QStringLiteral("The data folder, the user ID and the screen are all needed."));
    // Both maps are searched, and at most one of them holds the name.
    const auto factory = screens().find(screen.toUpper());
    const auto ownFactory = ownConnectionScreens().find(screen.toUpper());
    if (factory == screens().end() && ownFactory == ownConnectionScreens().end())
        return usage(QStringLiteral("No screen %1.").arg(screen));
    std::unique_ptr<Clock> runningClock;
    if (!clockFrom.isEmpty()) {
        // The format is strict: a missing seconds field or a different separator gives an invalid
        // QDateTime.
        const QDateTime start = QDateTime::fromString(clockFrom, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!start.isValid())
            return usage(QStringLiteral("--clock-from needs a moment as yyyy-MM-dd hh:mm:ss."));
        runningClock = std::make_unique<RunningClock>(start);
    }
    // The static_cast gives both branches of ?: the same type. The clock must outlive the form,
    // and runningClock is declared earlier in main.
    const Clock& clock = runningClock ? *runningClock : static_cast<const Clock&>(SystemClock::instance());

    ProgramState state;
    // The absolute path with a trailing slash is what BuildConnectionString reads from the state.
    state.dataFolder = QDir(folder).absolutePath() + QLatin1Char('/');
    const ConnectionString where = BuildConnectionString(state);
    // A missing database file is reported as a usage error before any open is tried.
    if (!QFileInfo::exists(where.filePath))
        return usage(QStringLiteral("No database in %1.").arg(state.dataFolder));
    try {
        auto db = Database::open(where);
        // The user ID is matched against the Password column of Pswd as a bound parameter, with
        // the column name passed through SqlName.
        const auto user = db->queryOne(
            QStringLiteral("SELECT UserName FROM Pswd WHERE %1 = ?").arg(SqlName(QStringLiteral("Password"))),
            {userId});
        if (!user)
            return usage(QStringLiteral("No user has the ID %1.").arg(userId));
        state.currentUserId = userId;
        state.currentUserName = CapitalizeName(user->text(QStringLiteral("UserName")));
        // As the main screen would have them: the settings screens refresh these copies.
        LoadSettingsCopies(*db, state.settings);

        WidgetPrompter prompter;
        std::unique_ptr<FullScreenForm> form;
        // For an archive screen, the connection used to find the user is closed before the screen
        // is built.
        if (ownFactory != ownConnectionScreens().end()) {
            db.reset();
            form = ownFactory->second(state, prompter, clock);
        } else {
            form = factory->second(*db, state, prompter, clock);
        }
        prompter.setParentWidget(form.get());
        prompter.setApprovalHandler(MakeBillApprovalHandler(form.get(), state, clock, prompter));
        std::unique_ptr<FolderPrintSink> sink;
        if (!printTo.isEmpty()) {
            sink = std::make_unique<FolderPrintSink>(QDir(printTo).absolutePath());
            // Only a TF02 is given the sink, so for other screens --print-to creates the folder
            // but nothing is written there.
            if (auto* billing = dynamic_cast<TF02*>(form.get()))
                billing->setPrintSink(*sink);
        }
        // This blocks until the screen closes.
        form->execModal();
    } catch (const DatabaseError& e) {
        // A database failure while opening, finding the user, loading settings or running the
        // screen exits with 1, while usage problems exit with 2.
        QTextStream(stderr) << "vantorel-screen-preview: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
