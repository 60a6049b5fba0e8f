#pragma once

#include <QObject>
#include <functional>

namespace vantorel {

// Sees every key press and click of the application, dialogs included, and lets them pass: the billing
// screens measure idle time from the program's own input. Installed on the application while it lives.
class InputWatch : public QObject {
public:
    InputWatch(QObject* parent, std::function<void()> onInput);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onInput;
};

} // namespace vantorel
