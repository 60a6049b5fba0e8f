#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vantorel {

class Prompter;
struct ProgramState;

namespace UsbText {
inline const QString Caption = QStringLiteral("   Backup");
inline const QString NoDrive = QStringLiteral(
    "Vantorel could not locate a USB drive on your computer.  \n\nPlease insert a USB drive and try again!");
inline const QString NoSpace = QStringLiteral(
    "Not enough free space to backup the Vantorel Database.  \n\nIt's time to clean up your USB drive!");
inline const QString Done = QStringLiteral("Backup successfully completed!  ");
inline const QString SelectCaption = QStringLiteral("Select drive");
} // namespace UsbText

// A mounted, writable drive on a removable or USB device.
struct RemovableDrive {
    QString root; // mount point, ends without "/"
    QString name; // what the list shows
    qint64 freeBytes = 0;
};
std::vector<RemovableDrive> RemovableDrives();

// The drive to copy to: none found is said; several are offered by number. Nothing when there is none or
// the choice was cancelled or wrong.
std::optional<RemovableDrive> ChooseDrive(const std::vector<RemovableDrive>& drives, Prompter& prompter);

// Copies the database to "<drive>/Vantorel/Vantorel.vtd" and the archives of "Backup/Archive" into
// "<drive>/Vantorel", after checking that four times the database's size is free. Every connection to the
// database must be closed while it runs (the caller reopens them). True when copied; failures are shown.
bool CopyDatabaseToDrive(const ProgramState& state, const RemovableDrive& drive, Prompter& prompter);

// "Database to USB" of the closing screen: the drive chosen, the connections closed by `closeConnections`,
// the copy made.
bool BackupToRemovableDrive(const ProgramState& state, Prompter& prompter,
                            const std::function<void()>& closeConnections);

} // namespace vantorel
