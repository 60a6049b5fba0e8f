#include "data/FileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantorel {

FileLock::FileLock(const QString& databasePath, Mode mode, int waitMs)
    : m_path(databasePath + QStringLiteral(".lock")) {
    const QByteArray path = QFile::encodeName(m_path);
    // A link planted in the folder must not make us create or lock a file elsewhere.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_openError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    const int op = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    QElapsedTimer timer;
    timer.start();
    while (!(m_locked = ::flock(m_fd, op) == 0) && timer.elapsed() < waitMs)
        ::usleep(20000);
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace vantorel
