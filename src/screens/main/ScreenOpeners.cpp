/*
 * Fills a MainScreenOpeners table with one lambda per entry of the main screen. Each lambda gets
 * the TFMain that calls it and borrows its state, prompter and clock. Screens that use the
 * database get a ConnectionHolder built from the main state, which lasts while the lambda runs;
 * TFMain closes its own connection before it calls in. Billing picks the keyboard or the touch
 * screen from settings.touchMode, and the daily closing tells the caller whether the program
 * should close.
 */
#include "screens/main/ScreenOpeners.h"

#include "data/ProgramState.h"
#include "maintenance/ArchiveSplit.h"
#include "screens/billing_keyboard/TF02.h"
#include "screens/billing_keyboard/TF02A.h"
#include "screens/billing_touch/TFBillingB.h"
#include "screens/inventory/TF20.h"
#include "screens/maintenance/TF01.h"
#include "screens/maintenance/TF40.h"
#include "screens/maintenance/TFutils.h"
#include "ui/TouchPrompter.h"

#include <QCoreApplication>

namespace vantorel {

MainScreenOpeners ProgramOpeners() {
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
        // The touch billing screen gets a TouchPrompter of its own, parented to the main screen,
        // in place of main's prompter.
        TouchPrompter prompter(&main);
        TFBillingB billing(connection.db(), main.state(), prompter, main.clock(), &main);
        // EndProgram from the touch screen leaves the event loop with code 1.
        if (billing.execModal() == TFBillingB::EndProgram)
            QCoreApplication::exit(1);
    };
    o.salesSummary = [](TFMain& main) {
        ConnectionHolder connection(main.state());
        TF02A::ask(&main, connection.db(), main.state(), main.prompter(), main.clock());
    };
    o.dailyClosing = [](TFMain& main) {
        ConnectionHolder connection(main.state());
        TF20 closing(connection, main.state(), main.prompter(), main.clock(), &main);
        // True lets TFMain::closeClick go on with the close-down, and false keeps the program
        // running.
        return closing.execModal() == TF20::CloseProgram;
    };
    o.monthStartMaintenance = [](TFMain& main) {
        main.prompter().showMessage(
            QStringLiteral(
                "\nAfter first installation and on the first working day of the month     \nthe "
                "Maintenance utility will run, cleaning and compacting the\ndatabase for faster "
                "performance and completing some other\nMaintenance work.\n\nThis utility will start "
                "after you click the [OK] button."),
            QStringLiteral("  Admin"), Prompter::Icon::Information);
        {
            // The braces destroy the maintenance screen before the archive split is offered, so
            // the two screens never exist at the same time.
            TF01 maintenance(main.state(), main.prompter(), main.clock(), &main);
            maintenance.execModal();
        }
        // The split screen opens only when ArchiveSplitOffered agrees for the current state and
        // clock.
        if (ArchiveSplitOffered(main.state(), main.clock())) {
            TF40 split(main.state(), main.prompter(), main.clock(), &main);
            split.execModal();
        }
    };
    o.utilities = [](TFMain& main) {
        TFutils menu(main.state(), main.prompter(), main.clock(), &main);
        menu.execModal();
    };
    return o;
}

} // namespace vantorel
