/*
 * Names the system zone file in TZ and watches that file so that a newly chosen system zone is
 * still taken up. PinLocalTimeZone stores a stat snapshot of the file and sets TZ.
 * RefreshLocalTimeZone compares a fresh snapshot with the stored one and, when they differ,
 * switches TZ to its other spelling. All state lives in file-scope variables guarded by one mutex,
 * and refreshing does nothing until a pin has succeeded.
 */
#include "data/LocalTimeZone.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

namespace vantorel {

namespace {

constexpr const char* kZoneFile = "/etc/localtime";

// Snapshot of both the file the link resolves to and the link itself. Fields of a missing file
// stay zero, so two snapshots taken while it is missing compare equal.
struct ZoneFileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified {};
    ino_t linkInode = 0;
    struct timespec linkModified {};

    static ZoneFileState now() {
        ZoneFileState s;
        struct stat target {};
        struct stat link {};
        if (::stat(kZoneFile, &target) == 0) {
            s.exists = true;
            s.device = target.st_dev;
            s.inode = target.st_ino;
            s.modified = target.st_mtim;
        }
        // A zone chosen anew usually only points the link elsewhere.
        if (::lstat(kZoneFile, &link) == 0) {
            s.linkInode = link.st_ino;
            s.linkModified = link.st_mtim;
        }
        return s;
    }
    bool operator==(const ZoneFileState& o) const {
        return exists == o.exists && device == o.device && inode == o.inode &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               linkInode == o.linkInode && linkModified.tv_sec == o.linkModified.tv_sec &&
               linkModified.tv_nsec == o.linkModified.tv_nsec;
    }
};

QMutex mutex;
bool pinned = false;
bool alternate = false;
ZoneFileState known;

// The C library reloads the zone only when TZ's text changes, so a changed file is named the other way.
void setZoneVariable() {
    ::setenv("TZ", alternate ? ":/etc/./localtime" : ":/etc/localtime", 1);
    ::tzset();
}

} // namespace

void PinLocalTimeZone() {
    QMutexLocker lock(&mutex);
    // A second call returns at once. A TZ set by the user keeps pinned false, so every refresh
    // then returns false.
    if (pinned || std::getenv("TZ"))
        return;
    known = ZoneFileState::now();
    setZoneVariable();
    pinned = true;
}

bool RefreshLocalTimeZone() {
    QMutexLocker lock(&mutex);
    if (!pinned)
        return false;
    const ZoneFileState current = ZoneFileState::now();
    if (current == known)
        return false;
    known = current;
    // Each change flips the spelling, so TZ's new text always differs from the text set just
    // before.
    alternate = !alternate;
    setZoneVariable();
    return true;
}

} // namespace vantorel
