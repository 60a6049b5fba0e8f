#include "platform/SessionEnd.h"

#include <QTest>
#include <csignal>

using namespace vantorel;

class TestSessionEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The signal reaches the handler on the event loop, whichever loop is running.
    void sigtermRunsTheHandlerOnTheEventLoop() {
        int calls = 0;
        {
            SessionEndWatcher watcher([&calls] { ++calls; });
            ::raise(SIGTERM);
            QCOMPARE(calls, 0); // never inside the signal itself
            QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
            ::raise(SIGHUP);
            QTRY_COMPARE_WITH_TIMEOUT(calls, 2, 2000);
        }
        // Without a watcher the signal's default comes back.
        struct sigaction current = {};
        ::sigaction(SIGTERM, nullptr, &current);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "test_sessionend.moc"
