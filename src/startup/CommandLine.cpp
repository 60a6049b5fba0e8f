/*
 * Turns the program's arguments into a CommandLine holding an absolute data folder path. Without
 * the option, it uses a Vantorel folder in the user's writable data location.
 */
#include "startup/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace vantorel {

QString DataFolderFor(const QString& option) {
    QString dir = option;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
              QStringLiteral("/Vantorel");
    // The result always ends in '/'. For example, "data" given while running in /home/u becomes
    // "/home/u/data/", so callers can append file names directly.
    return QDir(dir).absolutePath() + QLatin1Char('/');
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vantorel point of sale"));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("data-folder"),
                                    QStringLiteral("Use DIR as the data folder instead of the default."),
                                    QStringLiteral("DIR"));
    parser.addOption(folder);
    // On --help, or on an unknown option, process() prints its text and exits the program.
    parser.process(arguments);
    CommandLine cl;
    cl.dataFolder = DataFolderFor(parser.value(folder));
    return cl;
}

} // namespace vantorel
