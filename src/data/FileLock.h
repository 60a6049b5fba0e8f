#pragma once

#include <QString>

namespace vantorel {

// An advisory lock on the side file path + ".lock", shared by every open connection and taken
// exclusively by compaction and file replacement. A side file is used so that the engine's own locks
// on the database file are never disturbed by opening and closing another descriptor on it.
class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    // Tries for up to waitMs milliseconds (0: once); isLocked() tells whether it succeeded.
    FileLock(const QString& databasePath, Mode mode, int waitMs = 0);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_locked; }
    // The lock file itself could not be opened (missing folder, no permission, a symbolic link):
    // another holder is then not the reason. openError() is the system's text for it.
    bool openFailed() const { return m_fd < 0; }
    QString openError() const { return m_openError; }
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    QString m_openError;
    int m_fd = -1;
    bool m_locked = false;
};

} // namespace vantorel
