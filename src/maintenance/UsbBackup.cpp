/*
 * Finds writable mounted volumes that the kernel reports as removable or USB-attached, lets the
 * user pick one through the prompter, and copies the database there. RemovableDrives feeds
 * ChooseDrive. BackupToRemovableDrive calls closeConnections only after a drive was chosen, so a
 * missing drive or a cancelled choice leaves the caller's connections open. CopyDatabaseToDrive
 * then checks the free space, makes the target folders, compacts the database, copies the archive
 * files and finally writes the backup. Each failure is shown as a message and ends the copy with
 * false.
 */
#include "maintenance/UsbBackup.h"

#include "data/Compaction.h"
#include "data/ConnectionString.h"
#include "data/FileHelpers.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "print/DataFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace vantorel {

namespace {

// Whether the block device behind a mount is removable or sits on USB, as the kernel reports it.
bool onRemovableDevice(const QString& device) {
    // Only device nodes under /dev can be looked up in sysfs; any other mount, such as a network
    // or virtual one, counts as not removable.
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // mid(5) drops "/dev/", so "/dev/sdb1" looks up "/sys/class/block/sdb1". The canonical path is
    // the device's real place in sysfs, and its components show the bus it hangs on.
    const QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + device.mid(5)).canonicalFilePath();
    if (sys.isEmpty())
        return false;
    if (sys.contains(QLatin1String("/usb")))
        return true;
    QString disk = sys;
    // A partition has no removable flag of its own, so the flag is read from the parent disk's
    // directory instead.
    if (QFileInfo::exists(sys + QStringLiteral("/partition")))
        disk = QFileInfo(sys).path();
    QFile removable(disk + QStringLiteral("/removable"));
    return removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1";
}

} // namespace

std::vector<RemovableDrive> RemovableDrives() {
    std::vector<RemovableDrive> drives;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Read-only volumes are skipped because the backup has to write to them.
        if (!v.isValid() || !v.isReady() || v.isReadOnly())
            continue;
        if (!onRemovableDevice(QString::fromLocal8Bit(v.device())))
            continue;
        RemovableDrive d;
        d.root = v.rootPath();
        d.name = v.displayName().isEmpty() ? d.root : QStringLiteral("%1 (%2)").arg(d.root, v.displayName());
        d.freeBytes = v.bytesAvailable();
        drives.push_back(d);
    }
    return drives;
}

std::optional<RemovableDrive> ChooseDrive(const std::vector<RemovableDrive>& drives, Prompter& prompter) {
    if (drives.empty()) {
        prompter.showMessage(UsbText::NoDrive, UsbText::Caption, Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    // A single drive is taken without asking.
    if (drives.size() == 1)
        return drives.front();
    QString text = QStringLiteral("Please select the target drive: \r");
    for (size_t i = 0; i < drives.size(); ++i)
        text += QStringLiteral("\r%1.  %2").arg(i + 1).arg(drives[i].name);
    const auto typed = prompter.askText(text, UsbText::SelectCaption, 2, false);
    if (!typed)
        return std::nullopt;
    bool ok = false;
    const int n = typed->trimmed().toInt(&ok);
    // The user types the 1-based number shown in the list. Text that is not a number, or a number
    // out of range, returns nothing without a message, just like a cancel.
    if (!ok || n < 1 || n > static_cast<int>(drives.size()))
        return std::nullopt;
    return drives[static_cast<size_t>(n - 1)];
}

bool CopyDatabaseToDrive(const ProgramState& state, const RemovableDrive& drive, Prompter& prompter) {
    const ConnectionString where = BuildConnectionString(state);
    const QString live = LiveDatabasePath(state.dataFolder);
    const qint64 size = FileSizeOf(live);
    // Four times the size must be free, so a 50 MB database needs at least 200 MB. A size of 0,
    // meaning no local file, skips the check.
    if (size > 0 && drive.freeBytes < 4 * size) {
        prompter.showMessage(UsbText::NoSpace, UsbText::Caption, Prompter::Icon::Exclamation);
        return false;
    }
    const QString target = drive.root + QStringLiteral("/Vantorel");
    // mkpath also makes "<root>/Vantorel", and it succeeds when the folders already exist.
    if (!QDir().mkpath(target + QStringLiteral("/Archive"))) {
        prompter.showMessage(QStringLiteral("The folder %1 cannot be made on the USB drive.  ").arg(target),
                             UsbText::Caption, Prompter::Icon::Error);
        return false;
    }
    // The database is compacted before the copy so that the backup is the compacted file. Its
    // result is not checked.
    CompactDatabase(where);
    const QString archives = FindInDataFolder(state.dataFolder, QStringLiteral("BackUp/Archive"));
    if (!archives.isEmpty()) {
        for (const QFileInfo& f : QDir(archives).entryInfoList(QDir::Files)) {
            const QString to = target + QLatin1Char('/') + f.fileName();
            // The old copy is removed first because QFile::copy does not overwrite an existing
            // file.
            QFile::remove(to);
            if (!QFile::copy(f.filePath(), to)) {
                prompter.showMessage(
                    QStringLiteral("%1 could not be copied to the USB drive.  ").arg(f.fileName()),
                    UsbText::Caption, Prompter::Icon::Error);
                return false;
            }
        }
    }
    if (BackupDatabase(where, target + QLatin1Char('/') + DatabaseFileName) == BackupResult::Failed) {
        prompter.showMessage(QStringLiteral("The database could not be copied to the USB drive.  "),
                             UsbText::Caption, Prompter::Icon::Error);
        return false;
    }
    prompter.showMessage(UsbText::Done, UsbText::Caption, Prompter::Icon::Information);
    return true;
}

bool BackupToRemovableDrive(const ProgramState& state, Prompter& prompter,
                            const std::function<void()>& closeConnections) {
    const auto drive = ChooseDrive(RemovableDrives(), prompter);
    if (!drive)
        return false;
    if (closeConnections)
        closeConnections();
    return CopyDatabaseToDrive(state, *drive, prompter);
}

} // namespace vantorel
