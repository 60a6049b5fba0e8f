#pragma once

#include <QString>
#include <functional>

namespace vantorel {

class InputGate;
class Prompter;

// Runs one action of a screen, the one way every screen does. While it runs the screen's keyboard and mouse
// are held (keys typed meanwhile are replayed afterwards) when a gate is given. A failure of the database, a
// file or the computer's stored values is shown with the program's message and logged; the action's unit of
// work has rolled back, input comes back and no exception travels on through Qt's event machinery.
// Returns whether the action ran through.
bool RunGuarded(Prompter& prompter, InputGate* gate, const std::function<void()>& action);
inline bool RunGuarded(Prompter& prompter, const std::function<void()>& action) {
    return RunGuarded(prompter, nullptr, action);
}

// How many failures reached the program's last-resort handler instead of a screen's guard. Tests check
// that it stays zero: every failure belongs to the action it happened in.
int& UnguardedFailures();

// The program's last resort: shows and logs a failure that escaped every guard.
void ReportUnguardedFailure(const QString& text);

} // namespace vantorel
