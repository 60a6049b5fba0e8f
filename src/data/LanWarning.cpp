/*
 * Decides whether the data sits on another machine: a data folder on a network share, or a
 * Postgres server on a host other than this one. WarnIfLan shows the warning through the Prompter
 * only in that case and reports whether it did. BillingBlockedOverNetwork is narrower and holds
 * only for a SqlCipher database kept in a network folder.
 */
#include "data/LanWarning.h"

#include "data/ConnectionString.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace vantorel {

bool IsNetworkDataFolder(const QString& path) {
    // UNC-style paths count as network without touching the disk, so an unreachable share still
    // counts.
    if (path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//")))
        return true;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The mount's file system type decides, e.g. "cifs" for a mounted Windows share; local types
    // such as ext4 are not listed.
    const QByteArray type = QStorageInfo(path).fileSystemType().toLower();
    static const QByteArrayList networkTypes = {"nfs",   "nfs4",  "cifs", "smb", "smb2",      "smb3",
                                                "smbfs", "ncpfs", "afs",  "9p",  "fuse.sshfs"};
    return networkTypes.contains(type);
}

bool IsNetworkDatabase(const ProgramState& state) {
    if (IsNetworkDataFolder(state.dataFolder))
        return true;
    const ConnectionString where = BuildConnectionString(state);
    if (where.engine != ConnectionString::Engine::Postgres)
        return false;
    const QString host = where.server.host.toLower();
    // For libpq, an empty host or one starting with '/' means a local socket, so it counts as this
    // machine.
    const bool local = host.isEmpty() || host.startsWith(QLatin1Char('/')) ||
                       host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
                       host == QLatin1String("::1");
    return !local;
}

bool BillingBlockedOverNetwork(const ProgramState& state) {
    return BuildConnectionString(state).engine == ConnectionString::Engine::SqlCipher &&
           IsNetworkDataFolder(state.dataFolder);
}

bool WarnIfLan(const ProgramState& state, Prompter& prompter) {
    if (!IsNetworkDatabase(state))
        return false;
    prompter.showMessage(LanWarningText, LanWarningCaption, Prompter::Icon::Exclamation);
    return true;
}

} // namespace vantorel
