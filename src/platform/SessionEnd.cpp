/*
 * Turns SIGTERM and SIGHUP into a call on the Qt event loop by way of a socket pair. The signal
 * handler writes a byte to one end, and a socket notifier watches the other end. When bytes
 * arrive, readSignal drains them before calling the stored handler.
 */
#include "platform/SessionEnd.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantorel {

namespace {

// Shared by every watcher: the first constructor creates the pair, later ones reuse it, and it is
// never closed.
int g_pipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Nothing else is safe inside a signal handler; a full pipe already holds a pending end.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
}

} // namespace

SessionEndWatcher::SessionEndWatcher(std::function<void()> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    // Non-blocking, so the handler's write never stalls and the drain loop stops once no bytes are
    // left.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        qWarning("the session end cannot be watched: no socket pair");
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEndWatcher::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

SessionEndWatcher::~SessionEndWatcher() {
    // Restores the default action, so a signal that arrives after this watcher is gone ends the
    // process.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

void SessionEndWatcher::readSignal() {
    char buffer[16];
    // Several signals that arrived together are read in one pass and give a single handler call.
    while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
    }
    if (m_handler)
        m_handler();
}

} // namespace vantorel
