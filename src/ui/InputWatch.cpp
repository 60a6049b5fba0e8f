/*
 * Calls a callback on every key press, mouse press or touch start anywhere in the application,
 * through an application-wide event filter.
 */
#include "ui/InputWatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace vantorel {

InputWatch::InputWatch(QObject* parent, std::function<void()> onInput)
    : QObject(parent), m_onInput(std::move(onInput)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_onInput();
        break;
    default:
        break;
    }
    // Returning false lets every event reach its target unchanged.
    return false;
}

} // namespace vantorel
