/*
 * Builds an opener table with the same billing, daily closing and utilities lambdas as
 * ProgramOpeners. The sales summary opens a PendingScreen instead, which shows only a message and
 * a Back button. No month-start maintenance opener is set, so TFMain::runMonthStartMaintenance
 * returns without doing anything.
 */
#include "screens/main/StandInScreens.h"

#include "data/ProgramState.h"
#include "screens/billing_keyboard/TF02.h"
#include "screens/billing_touch/TFBillingB.h"
#include "screens/inventory/TF20.h"
#include "screens/main/PendingScreen.h"
#include "screens/maintenance/TFutils.h"
#include "ui/TouchPrompter.h"

#include <QCoreApplication>

namespace vantorel {

namespace {

// Runs the message screen modally over the main screen and returns when Back ends it; addEntry is
// never called, so Back is the only button.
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
        ConnectionHolder connection(main.state());
        // As in ProgramOpeners, the touch screen gets its own TouchPrompter parented to the main
        // screen.
        TouchPrompter prompter(&main);
        TFBillingB billing(connection.db(), main.state(), prompter, main.clock(), &main);
        if (billing.execModal() == TFBillingB::EndProgram)
            QCoreApplication::exit(1);
    };
    o.salesSummary = [](TFMain& main) {
        showPending(main, QStringLiteral("Today's Sales"),
                    QStringLiteral("Today's sales summary is not part of this version of Vantorel yet."));
    };
    // Returning true lets the main screen go on with the close-down after the closing screen.
    o.dailyClosing = [](TFMain& main) {
        ConnectionHolder connection(main.state());
        TF20 closing(connection, main.state(), main.prompter(), main.clock(), &main);
        return closing.execModal() == TF20::CloseProgram;
    };
    o.utilities = [](TFMain& main) {
        TFutils menu(main.state(), main.prompter(), main.clock(), &main);
        menu.execModal();
    };
    return o;
}

} // namespace vantorel
