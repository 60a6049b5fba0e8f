#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace vantorel::test {

// Runs an action on the next modal window of type T once it is open (a dialog's exec(), a screen's
// execModal()), from inside its event loop. done() tells whether it ran. A driver that goes out of scope
// stops looking, so a window that never opened cannot be acted on by a later test's leftover timer.
class ModalDriver {
public:
    ModalDriver() = default;
    ~ModalDriver() { *m_alive = false; }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    template <typename T> void whenOpen(std::function<void(T*)> action, int attempts = 200) {
        QTimer::singleShot(5, [this, alive = m_alive, action, attempts] {
            if (!*alive)
                return;
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
                ++m_ran;
                action(w);
            } else if (attempts > 0) {
                whenOpen<T>(action, attempts - 1);
            }
        });
    }
    int ran() const { return m_ran; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_ran = 0;
};

} // namespace vantorel::test
