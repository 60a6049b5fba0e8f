#pragma once

#include <QString>

namespace vantorel {

class Database;
class Prompter;
struct ProgramState;

namespace ArchiveViewerText {
inline const QString NoArchive = QStringLiteral(
    "There are no files in the archive that can be analyzed.\n\nVantorel will trim its database once a year, "
    "on "
    "the first working day\nin February and archive the old data for later acces and analysis.");
inline const QString NoArchiveCaption = QStringLiteral("   Archive");
} // namespace ArchiveViewerText

// The checks before the archive screen opens, each refusal shown through the prompter: an archive to open,
// and a database not reached over the network.
bool ArchiveScreenAllowed(const ProgramState& state, Prompter& prompter);

// The checks before an invoice of an archive is reprinted: receipts are printed (read from the live
// database), the user holds the right (live database), the database is not reached over the network, and
// the archive holds a bill to reprint.
bool ArchiveReprintAllowed(Database& live, Database& archive, const ProgramState& state, Prompter& prompter);

// The inventory reports of an archive need its menu compositions.
bool ArchiveInventoryAllowed(Database& archive, Prompter& prompter);

} // namespace vantorel
