/*
 * Runs a screen action in a try block, holding the optional InputGate while it runs, and turns the
 * caught database, registry, setup and standard exceptions into a logged error message shown under
 * the caption Vantorel. A counter and a logger separately record failures that reach the
 * last-resort handler.
 */
#include "ui/RunGuarded.h"

#include "data/DatabaseError.h"
#include "data/NewDataFolder.h"
#include "data/Prompter.h"
#include "data/RegistryValues.h"
#include "ui/InputGate.h"

#include <QLoggingCategory>
#include <optional>

namespace vantorel {

namespace {

Q_LOGGING_CATEGORY(lcFailures, "vantorel.failures")

const QString& ErrorCaption() {
    static const QString caption = QStringLiteral("Vantorel");
    return caption;
}

void ShowFailure(Prompter& prompter, const QString& text) {
    qCCritical(lcFailures).noquote() << text;
    prompter.showMessage(text, ErrorCaption(), Prompter::Icon::Error);
}

} // namespace

bool RunGuarded(Prompter& prompter, InputGate* gate, const std::function<void()>& action) {
    // The hold lives until the function returns, so input stays held while any failure message is
    // shown.
    std::optional<InputGate::Hold> hold;
    if (gate)
        hold.emplace(*gate);
    try {
        action();
        return true;
    } catch (const DatabaseError& e) {
        ShowFailure(prompter, e.message());
    } catch (const RegistryError& e) {
        ShowFailure(prompter, e.message());
    } catch (const SetupError& e) {
        ShowFailure(prompter, e.message());
    } catch (const std::exception& e) {
        ShowFailure(prompter, QString::fromStdString(e.what()));
    }
    return false;
}

int& UnguardedFailures() {
    static int count = 0;
    return count;
}

void ReportUnguardedFailure(const QString& text) {
    ++UnguardedFailures();
    qCCritical(lcFailures).noquote() << "unguarded:" << text;
}

} // namespace vantorel
