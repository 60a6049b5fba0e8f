/*
 * Launches a detached shell that waits one second, then replaces itself with this executable and
 * its original arguments, and asks the event loop to end with code 0.
 */
#include "ui/ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace vantorel {

void RestartVantorel() {
    const QStringList args = QCoreApplication::arguments().mid(1);
    QStringList shellArgs{QStringLiteral("-c"), QStringLiteral("sleep 1; exec \"$0\" \"$@\""),
                          QCoreApplication::applicationFilePath()};
    shellArgs += args;
    QProcess::startDetached(QStringLiteral("/bin/sh"), shellArgs);
    QCoreApplication::exit(0);
}

} // namespace vantorel
