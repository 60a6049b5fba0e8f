/*
 * Decides whether the archive screens may open, showing a message for every refusal. The archive
 * screen needs an archive file and a live database that is not on the network. Reprinting from an
 * archive needs receipt printing on in the live settings, the "TF17" right, a local database and
 * bills in the archive. The inventory view needs compositions in the archive.
 */
#include "maintenance/ArchiveViewer.h"

#include "access/Rights.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/Settings.h"
#include "maintenance/ArchiveSplit.h"
#include "maintenance/UtilitiesStore.h"
#include "maintenance/UtilitiesTexts.h"

namespace vantorel {

namespace {

// Always false, so that checks read "ok || refuse(...)".
bool refuse(Prompter& prompter, const QString& text, const QString& caption) {
    prompter.showMessage(text, caption, Prompter::Icon::Exclamation);
    return false;
}

// Asked of the live database: an archive is always a file of this folder.
bool local(const ProgramState& state, Prompter& prompter) {
    // archivePath is cleared so that the network question goes to the live database.
    ProgramState live = state;
    live.archivePath.clear();
    return !IsNetworkDatabase(live) ||
           refuse(prompter, RightsText::NetworkBlocked, RightsText::NetworkBlockedCaption);
}

} // namespace

bool ArchiveScreenAllowed(const ProgramState& state, Prompter& prompter) {
    if (ListArchiveFiles(state.dataFolder).isEmpty()) {
        prompter.showMessage(ArchiveViewerText::NoArchive, ArchiveViewerText::NoArchiveCaption,
                             Prompter::Icon::Information);
        return false;
    }
    return local(state, prompter);
}

bool ArchiveReprintAllowed(Database& live, Database& archive, const ProgramState& state, Prompter& prompter) {
    // Checked in order; only the first failing check shows its message.
    if (!ReadUtility(live).printInvoice) {
        prompter.showMessage(UtilitiesText::ReceiptsOff, QString(), Prompter::Icon::Information);
        return false;
    }
    ProgramState liveState = state;
    liveState.archivePath.clear();
    if (!Authorized(live, liveState, prompter, QStringLiteral("TF17")) || !local(liveState, prompter))
        return false;
    // The bills to reprint are the archive's: a live database emptied by the split still has its archive.
    return UtilitiesStore(archive).hasBills() ||
           refuse(prompter, UtilitiesText::NoSales, UtilitiesText::NoSalesCaption);
}

bool ArchiveInventoryAllowed(Database& archive, Prompter& prompter) {
    return UtilitiesStore(archive).hasCompositions() ||
           refuse(prompter, UtilitiesText::NoComposition, UtilitiesText::MenuItemsCaption);
}

} // namespace vantorel
