/*
 * Tells whether this is the first running copy of the program by holding an exclusive,
 * non-blocking flock on a lock file for the object's lifetime. Closing the descriptor in the
 * destructor releases the lock for the next start.
 */
#include "startup/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantorel {

QString SingleInstance::defaultLockPath(const QString& programName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // When the platform has no runtime directory, the temp directory is used.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(programName + QStringLiteral(".lock"));
}

SingleInstance::SingleInstance(const QString& lockPath) {
    m_fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return; // no lock file can be made: do not keep the program from running
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        m_first = errno != EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace vantorel
