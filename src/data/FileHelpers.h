#pragma once

#include <QDateTime>
#include <QString>

namespace vantorel {

// Size in bytes; 0 when the file does not exist.
qint64 FileSizeOf(const QString& path);

// Last time the file was written; an invalid date-time when the file does not exist.
QDateTime FileDateOf(const QString& path);

// Creates the folder and any missing parents, each new one readable by this account only (0700),
// whatever the umask. Folders that already exist keep their permissions. False when it cannot, errno
// saying why.
bool MakePrivateFolder(const QString& path);

// Replaces the file's contents in one step: written to a new temporary file beside it, flushed to disk,
// given the permissions (0600 unless told) and renamed over the name. A symbolic link under that name is
// replaced by the file, never written through. On failure the old file is untouched and error says why.
bool ReplaceFileContents(const QString& path, const QByteArray& contents, QString* error = nullptr,
                         int permissions = 0600);

// The path is the folder base itself or lies under it, and none of its parts below base is a
// symbolic link: what the program may delete or move there stays inside base.
bool IsInsideWithoutLinks(const QString& base, const QString& path);

} // namespace vantorel
