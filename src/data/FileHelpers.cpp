/*
 * File-system helpers built on POSIX calls. They report a file's size and date, create private
 * folders, replace a file's contents through a temporary file and rename, and check that a path
 * stays under a base folder without symbolic links.
 */
#include "data/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

qint64 FileSizeOf(const QString& path) {
    const QFileInfo info(path);
    // A folder or a missing path both give 0.
    return info.isFile() ? info.size() : 0;
}

QDateTime FileDateOf(const QString& path) {
    const QFileInfo info(path);
    // Also returns the date of a folder, since exists() is not limited to files.
    return info.exists() ? info.lastModified() : QDateTime();
}

bool MakePrivateFolder(const QString& path) {
    const QString absolute = QDir(path).absolutePath();
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).absolutePath();
    // Parents are made first. The recursion ends at the root, whose parent path equals itself.
    if (parent != absolute && !MakePrivateFolder(parent))
        return false;
    const QByteArray name = QFile::encodeName(absolute);
    // mkdir's mode is reduced by the umask, so the chmod at the end sets 0700 outright.
    if (::mkdir(name.constData(), 0700) != 0) {
        // EEXIST here means that since the isDir check someone else created the folder, or that a
        // file has that name.
        if (errno != EEXIST)
            return false;
        if (QFileInfo(absolute).isDir())
            return true;
        errno = ENOTDIR; // a file stands where the folder should be
        return false;
    }
    return ::chmod(name.constData(), 0700) == 0;
}

bool ReplaceFileContents(const QString& path, const QByteArray& contents, QString* error, int permissions) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, why);
        return false;
    };
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray temp;
    int fd = -1;
    // Tries up to 20 random hidden names, such as .data.db.0a1b2c3d.tmp for data.db. O_EXCL makes
    // open fail with EEXIST on a name already taken; any other error ends the attempts.
    for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
        temp = QFile::encodeName(
            info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    const char* data = contents.constData();
    qint64 left = contents.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, so the loop cannot spin.
        ok = n > 0;
        data += n;
        left -= n;
    }
    ok = ok && ::fchmod(fd, static_cast<mode_t>(permissions)) == 0 && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    const int writeErrno = errno;
    // Close runs even after a failed write, so the descriptor is always released.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.constData());
        return failed(QString::fromLocal8Bit(std::strerror(writeErrno)));
    }
    // The temporary file lies in the same folder, so rename swaps it in in one step on the same
    // file system.
    if (std::rename(temp.constData(), target.constData()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.constData());
        return failed(QString::fromLocal8Bit(std::strerror(renameErrno)));
    }
    return true;
}

bool IsInsideWithoutLinks(const QString& base, const QString& path) {
    const QString root = QDir::cleanPath(QDir(base).absolutePath());
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    // The added slash keeps /srv/data2 from counting as inside /srv/data.
    if (current != root && !current.startsWith(root + QLatin1Char('/')))
        return false;
    // Each component below root is tested, from the deepest upward. Root itself may be a link.
    while (current.size() > root.size()) {
        if (QFileInfo(current).isSymLink())
            return false;
        current = QFileInfo(current).path();
    }
    return true;
}

} // namespace vantorel
