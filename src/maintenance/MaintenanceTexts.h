#pragma once

#include <QString>

// The texts of the maintenance, archive and backup screens and their events.
namespace vantorel::MaintenanceText {

// A compaction or backup copy that failed.
inline QString FileFailureEvent(const QString& what) {
    return QStringLiteral("System - ") + what;
}
// Written in the unit of work that removes the archived rows from the live database; subject: the file.
inline QString ArchiveSplitEvent(const QString& fileName) {
    return QStringLiteral("Maintenance - Database split, archive ") + fileName;
}

} // namespace vantorel::MaintenanceText
