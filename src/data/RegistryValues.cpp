/*
 * Keeps named string values in an INI file under one fixed section, and the free functions go
 * through the store at the standard per-user config path. Writing first makes the file's folder
 * private; that failure and an IniFile runtime_error both become RegistryError naming the value.
 */
#include "data/RegistryValues.h"

#include "data/FileHelpers.h"
#include "data/IniFile.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace vantorel {

namespace {
const QString Section = QStringLiteral("Software\\Vantorel");
}

QString RegistryStore::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vantorel/Vantorel.conf");
}

QString RegistryStore::read(const QString& valueName) const {
    return IniFile(m_path).read(Section, valueName);
}

void RegistryStore::write(const QString& valueName, const QString& value) const {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!MakePrivateFolder(folder)) {
        const QString reason = qt_error_string(errno);
        throw RegistryError(QStringLiteral("Cannot write the value \"%1\": the folder %2 cannot be made (%3)")
                                .arg(valueName, folder, reason));
    }
    try {
        // Only std::runtime_error is translated; any other exception passes through unchanged.
        IniFile(m_path).write(Section, valueName, value);
    } catch (const std::runtime_error& e) {
        throw RegistryError(QStringLiteral("Cannot write the value \"%1\": %2")
                                .arg(valueName, QString::fromStdString(e.what())));
    }
}

QString ReadRegistryValue(const QString& valueName) {
    return RegistryStore::standard().read(valueName);
}

void WriteRegistryValue(const QString& valueName, const QString& value) {
    RegistryStore::standard().write(valueName, value);
}

} // namespace vantorel
