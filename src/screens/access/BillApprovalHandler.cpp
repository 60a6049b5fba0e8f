/*
 * Builds the approval handler that the screens' prompter calls. Each request opens the keyboard or
 * touch bill-authorization dialog, chosen by the current touch setting, and returns its answer.
 */
#include "screens/access/BillApprovalHandler.h"

#include "data/ProgramState.h"
#include "screens/access/TFAuthorize.h"
#include "screens/access/TTSFAuthorize.h"

#include <QApplication>
#include <QPointer>

namespace vantorel {

WidgetPrompter::ApprovalHandler MakeBillApprovalHandler(QWidget* fallback, const ProgramState& state,
                                                        const Clock& clock, Prompter& prompter) {
    // QPointer goes null if the fallback window is destroyed, so the stored lambda never keeps a
    // dangling pointer. The state, clock and prompter are captured by reference and must outlive
    // the handler.
    QPointer<QWidget> fallbackWindow(fallback);
    return [fallbackWindow, &state, &clock, &prompter](const QString& billOrAccount, const QString& action) {
        QWidget* over = QApplication::activeWindow();
        if (!over)
            over = fallbackWindow;
        return state.settings.touchMode
                   ? TTSFAuthorize::ask(over, state, clock, prompter, billOrAccount, action)
                   : TFAuthorize::ask(over, state, clock, prompter, billOrAccount, action);
    };
}

} // namespace vantorel
