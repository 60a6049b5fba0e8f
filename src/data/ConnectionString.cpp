/*
 * Decides where the program's data lives and converts server settings to and from libpq connection
 * text. BuildConnectionString takes an archive file first, then a PostgreSQL server named in
 * Vantorel.ini in the data folder, then the live database file in that folder. The ini entries are
 * read only when the Engine entry says PostgreSQL. ServerSettings::conninfo writes each non-empty
 * field as a quoted key=value pair, and fromConninfo reads such text back through libpq's parser.
 */
#include "data/ConnectionString.h"

#include "data/IniFile.h"
#include "data/ProgramState.h"

#include <QDir>
#include <QStringList>
#include <libpq-fe.h>

namespace vantorel {

namespace {

const QString kSection = QStringLiteral("Database");
const QString kEngine = QStringLiteral("Engine");
const QString kPostgres = QStringLiteral("PostgreSQL");

QString iniPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Vantorel.ini"));
}

// Quotes a value for libpq's key=value syntax: backslashes and single quotes are escaped, so it's
// becomes 'it\'s'.
QString quoted(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

QString ServerSettings::conninfo() const {
    QStringList parts;
    auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            parts << QString::fromLatin1(key) + QLatin1Char('=') + quoted(value);
    };
    add("service", service);
    add("host", host);
    add("port", port);
    add("dbname", database);
    add("user", user);
    // This value is never empty, so the timeout is in every conninfo: a connection attempt gives
    // up after ten seconds.
    add("connect_timeout", QStringLiteral("10"));
    return parts.join(QLatin1Char(' '));
}

ServerSettings ServerSettings::fromConninfo(const QString& conninfo) {
    ServerSettings s;
    // libpq's own parser: quoting, escapes and URIs are read exactly as the library will read them.
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    // Text that cannot be parsed gives default settings; the error text libpq allocated is freed
    // unread.
    if (!options) {
        PQfreemem(error);
        return s;
    }
    // The option array ends at an entry with no keyword. Options that were not given have a null
    // val and are skipped, and so are keywords other than the five kept here.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString key = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == QLatin1String("host"))
            s.host = value;
        else if (key == QLatin1String("port"))
            s.port = value;
        else if (key == QLatin1String("dbname"))
            s.database = value;
        else if (key == QLatin1String("user"))
            s.user = value;
        else if (key == QLatin1String("service"))
            s.service = value;
    }
    PQconninfoFree(options);
    return s;
}

QString ConnectionString::toString() const {
    if (engine == Engine::SqlCipher)
        return filePath;
    // Database "shop", host "srv" and port "5432" give "PostgreSQL shop on srv:5432"; an empty
    // host or port leaves that part out.
    return QStringLiteral("PostgreSQL %1%2%3")
        .arg(server.database, server.host.isEmpty() ? QString() : QStringLiteral(" on ") + server.host,
             server.port.isEmpty() ? QString() : QLatin1Char(':') + server.port);
}

QString LiveDatabasePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(DatabaseFileName);
}

ServerSettings ReadServerSettings(const QString& dataFolder) {
    const IniFile ini(iniPath(dataFolder));
    // The comparison ignores case; any other Engine value, or none, gives default settings.
    if (ini.read(kSection, kEngine).compare(kPostgres, Qt::CaseInsensitive) != 0)
        return {};
    ServerSettings s;
    s.host = ini.read(kSection, QStringLiteral("Host"));
    s.port = ini.read(kSection, QStringLiteral("Port"));
    s.database = ini.read(kSection, QStringLiteral("Database"));
    s.user = ini.read(kSection, QStringLiteral("User"));
    s.service = ini.read(kSection, QStringLiteral("Service"));
    return s;
}

void WriteServerSettings(const QString& dataFolder, const ServerSettings& server) {
    const IniFile ini(iniPath(dataFolder));
    ini.write(kSection, kEngine, kPostgres);
    ini.write(kSection, QStringLiteral("Host"), server.host);
    ini.write(kSection, QStringLiteral("Port"), server.port);
    ini.write(kSection, QStringLiteral("Database"), server.database);
    ini.write(kSection, QStringLiteral("User"), server.user);
    // Service is written only when set, so this call leaves an existing Service entry as it was
    // when the new settings have none.
    if (!server.service.isEmpty())
        ini.write(kSection, QStringLiteral("Service"), server.service);
}

ConnectionString BuildConnectionString(const ProgramState& state) {
    if (!state.archivePath.isEmpty())
        return ConnectionString::file(state.archivePath);
    const ServerSettings server = ReadServerSettings(state.dataFolder);
    if (!server.isEmpty())
        return ConnectionString::onServer(server);
    return ConnectionString::file(LiveDatabasePath(state.dataFolder));
}

} // namespace vantorel
