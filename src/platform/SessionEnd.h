#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vantorel {

// The end of the desktop session or of the system, as Linux delivers it: SIGTERM (and SIGHUP when the
// terminal goes away). The signal only writes a byte to a pipe; the handler runs on the event loop, in
// whatever loop is running at that moment (a modal screen's too), never inside the signal itself.
class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(std::function<void()> handler, QObject* parent = nullptr);
    ~SessionEndWatcher() override;

private:
    void readSignal();

    std::function<void()> m_handler;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vantorel
