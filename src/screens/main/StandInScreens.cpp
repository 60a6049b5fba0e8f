#include "screens/main/StandInScreens.h"

#include "data/ProgramState.h"
#include "screens/billing_keyboard/TF02.h"
#include "screens/main/PendingScreen.h"
#include "screens/maintenance/TFutils.h"

namespace vantorel {

namespace {

void showPending(TFMain& main, const QString& title, const QString& text) {
    PendingScreen screen(main.clock(), title, text, &main);
    screen.execModal();
}

} // namespace

MainScreenOpeners StandInOpeners() {
    MainScreenOpeners o;
    o.billing = [](TFMain& main) {
        if (!main.state().settings.touchMode) {
            // The billing screen works on a connection of its own, as every screen does.
            ConnectionHolder connection(main.state());
            TF02 billing(connection.db(), main.state(), main.prompter(), main.clock(), &main);
            billing.execModal();
            return;
        }
        showPending(main, QStringLiteral("Touch Billing"),
                    QStringLiteral("Billing is not part of this version of Vantorel yet."));
    };
    o.salesSummary = [](TFMain& main) {
        showPending(main, QStringLiteral("Today's Sales"),
                    QStringLiteral("Today's sales summary is not part of this version of Vantorel yet."));
    };
    o.utilities = [](TFMain& main) {
        TFutils menu(main.state(), main.prompter(), main.clock(), &main);
        menu.execModal();
    };
    return o;
}

} // namespace vantorel
