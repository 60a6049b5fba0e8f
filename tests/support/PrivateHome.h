#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace vantorel::test {

// The computer's per-user folders (stored values, launchers) in a folder of this test process alone, so
// that tests running side by side never read each other's values and nothing lands in the real home.
class PrivateHome {
public:
    PrivateHome() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QByteArray path = (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit();
            qputenv(name, path);
        }
    }

private:
    QTemporaryDir m_dir;
};

} // namespace vantorel::test
