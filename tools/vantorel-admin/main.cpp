/*
 * Command-line tool with two commands: create makes a new data folder, and copy copies every row
 * of one database into another. main takes the first argument as the command and hands the rest to
 * create or copy, each of which parses its own options. Exit codes are 0 on success, 1 when the
 * data or setup library throws and 2 for a usage error.
 */
#include "data/ConnectionString.h"
#include "data/DatabaseCopy.h"
#include "data/DatabaseError.h"
#include "data/FileHelpers.h"
#include "data/NewDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// A function-local static makes one stream per process, created on first use. QTextStream buffers,
// so output is flushed where it must appear at once.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

const char* kUsage =
    "Usage:\n"
    "  vantorel-admin create [--demo] [--owner NAME] [--owner-id ID] [--server CONNINFO] DIR\n"
    "      Make a new data folder DIR with an empty database (or, with --demo, a small bar and\n"
    "      restaurant). With --server the database is made on that PostgreSQL server (a libpq\n"
    "      connection string such as \"host=db1 port=5432 dbname=vantorel user=till\"; the password\n"
    "      comes from ~/.pgpass) and DIR's Vantorel.ini names it. An existing database is never\n"
    "      overwritten.\n"
    "  vantorel-admin copy [--switch] SOURCE TARGET\n"
    "      Copy every row of one database into a new one. SOURCE and TARGET are a data folder (its\n"
    "      Vantorel.vtd) or postgresql:CONNINFO. The target must not hold a database yet. With\n"
    "      --switch, a source folder's Vantorel.ini is changed to use the target server afterwards.\n"
    "  vantorel-admin help\n";

// The stream is flushed because main returns the 2 straight away.
int usageError(const QString& message) {
    err() << "vantorel-admin: " << message << "\n\n" << kUsage;
    err().flush();
    return 2;
}

int create(const QStringList& args) {
    vantorel::NewDataFolderOptions options;
    QString folder;
    bool ownerGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--demo")) {
            options.demo = true;
        } else if (a == QLatin1String("--owner") || a == QLatin1String("--owner-id") ||
                   a == QLatin1String("--server")) {
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("%1 needs a value.").arg(a));
            const QString value = args[++i];
            if (a == QLatin1String("--server")) {
                // fromConninfo gives empty settings when the text has none of host, dbname or
                // service.
                options.server = vantorel::ServerSettings::fromConninfo(value);
                if (options.server.isEmpty())
                    return usageError(QStringLiteral("--server needs host=..., dbname=... or service=...."));
            } else {
                (a == QLatin1String("--owner") ? options.ownerName : options.ownerId) = value;
            }
            // Only --owner counts here, so --demo with just --owner-id still gets the demo owner
            // name.
            ownerGiven = ownerGiven || a == QLatin1String("--owner");
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(QStringLiteral("Unknown option %1.").arg(a));
        } else if (folder.isEmpty()) {
            folder = a;
        } else {
            return usageError(QStringLiteral("Only one folder may be given."));
        }
    }
    if (folder.isEmpty())
        return usageError(QStringLiteral("create needs the folder to make."));
    // Without --demo the owner name stays as given, or empty.
    if (options.demo && !ownerGiven)
        options.ownerName = QStringLiteral("Maria");
    try {
        vantorel::CreateDataFolder(folder, options);
    } catch (const vantorel::SetupError& e) {
        err() << "vantorel-admin: " << e.message() << "\n";
        return 1;
    }
    out() << "Created " << QDir(folder).absolutePath() << (options.demo ? " with the demo business" : "")
          << ".\n"
          << "Owner: " << options.ownerName << ", user ID " << options.ownerId << ".\n";
    if (options.demo)
        out() << "Other users: Tom (manager) 2345, Anna (waiter, billing only) 3456.\n";
    return 0;
}

const QString kServerPrefix = QStringLiteral("postgresql:");

// An argument such as "postgresql:host=db1 dbname=x" becomes server settings built from "host=db1
// dbname=x". Any other argument is taken as a data folder, and LiveDatabasePath gives its database
// file.
vantorel::ConnectionString location(const QString& arg) {
    if (arg.startsWith(kServerPrefix))
        return vantorel::ConnectionString::onServer(
            vantorel::ServerSettings::fromConninfo(arg.mid(kServerPrefix.size())));
    return vantorel::ConnectionString::file(vantorel::LiveDatabasePath(arg));
}

int copy(const QStringList& args) {
    bool doSwitch = false;
    QStringList places;
    for (const QString& a : args) {
        // Only arguments starting with "--" are options here, so an argument like "-x" is taken as
        // a place.
        if (a == QLatin1String("--switch"))
            doSwitch = true;
        else if (a.startsWith(QLatin1String("--")))
            return usageError(QStringLiteral("Unknown option %1.").arg(a));
        else
            places << a;
    }
    if (places.size() != 2)
        return usageError(QStringLiteral("copy needs a source and a target."));
    const vantorel::ConnectionString from = location(places[0]);
    const vantorel::ConnectionString to = location(places[1]);
    // An empty server means the text after the prefix had none of the needed keys.
    if ((from.engine == vantorel::ConnectionString::Engine::Postgres && from.server.isEmpty()) ||
        (to.engine == vantorel::ConnectionString::Engine::Postgres && to.server.isEmpty()))
        return usageError(QStringLiteral("A server needs host=..., dbname=... or service=...."));
    // Switching rewrites the source folder's settings, so it only makes sense from a folder to a
    // server.
    if (doSwitch && (from.engine != vantorel::ConnectionString::Engine::SqlCipher ||
                     to.engine != vantorel::ConnectionString::Engine::Postgres))
        return usageError(QStringLiteral("--switch needs a data folder as source and a server as target."));
    // A folder target is created before the copy starts.
    if (to.engine == vantorel::ConnectionString::Engine::SqlCipher &&
        !vantorel::MakePrivateFolder(places[1])) {
        err() << "vantorel-admin: Cannot create the folder " << places[1] << ".\n";
        return 1;
    }
    try {
        // The callback reports each table once it is copied, flushing so progress appears as it
        // happens.
        vantorel::CopyDatabase(from, to, [](const QString& table, qint64 rows) {
            out() << table << ": " << rows << " rows\n";
            out().flush();
        });
        if (to.engine == vantorel::ConnectionString::Engine::SqlCipher)
            vantorel::MakeDataFolderLayout(places[1], {});
        // An exception from the copy skips this, so the source is only switched after a complete
        // copy.
        if (doSwitch)
            vantorel::WriteServerSettings(places[0], to.server);
    } catch (const vantorel::DatabaseError& e) {
        err() << "vantorel-admin: " << e.message() << "\n";
        return 1;
    } catch (const vantorel::SetupError& e) {
        err() << "vantorel-admin: " << e.message() << "\n";
        return 1;
    }
    out() << "Copied " << from.toString() << " to " << to.toString() << ".\n";
    if (doSwitch)
        out() << places[0] << " now uses " << to.toString() << ".\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usageError(QStringLiteral("No command given."));
    // The command is removed, so create and copy see only their own arguments.
    const QString command = args.takeFirst();
    if (command == QLatin1String("create"))
        return create(args);
    if (command == QLatin1String("copy"))
        return copy(args);
    // Help goes to stdout with code 0, unlike a usage error, which goes to stderr with code 2.
    if (command == QLatin1String("help") || command == QLatin1String("--help")) {
        out() << kUsage;
        return 0;
    }
    return usageError(QStringLiteral("Unknown command %1.").arg(command));
}
