/*
 * Exercises the workstation INI wrapper and the computer-wide registry store against real files in
 * temporary folders. Each WorkstationIni test builds its object on a fresh QTemporaryDir path
 * ending in a slash. It then sets or writes values and checks both the typed getters and the raw
 * text, read through IniFile or as plain bytes. The registry tests depend on initTestCase pointing
 * XDG_CONFIG_HOME at a private temporary folder before any test runs, so
 * RegistryStore::standardPath and the free Read/WriteRegistryValue functions land there;
 * cleanupTestCase restores the variable afterwards. One test checks the stored file with python3's
 * configparser and is skipped when that interpreter cannot be found.
 */
#include "data/IniFile.h"
#include "data/RegistryValues.h"
#include "data/WorkstationIni.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

namespace {

// Overwrites the file with the given bytes. QVERIFY inside a void helper returns only from the
// helper, so a failed open marks the test failed but the caller keeps running.
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Gives an empty array when the file cannot be opened, so a later contains check on it fails
// instead of raising an error.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The workstation's INI file and the computer-wide values.
class TestLocalSettings : public QObject {
    Q_OBJECT
private:
    // Folder that XDG_CONFIG_HOME points to for the whole run. It is removed only when the test
    // object is destroyed, so registry files written in it outlive a single test.
    QTemporaryDir m_config;
    // XDG_CONFIG_HOME as it was before the run. It is empty both when the variable was unset and
    // when it was set to an empty string, and cleanupTestCase treats both as unset.
    QByteArray m_savedConfigHome;

private Q_SLOTS:
    // Runs once before every test in the class. The redirect has to happen before
    // RegistryStore::standardPath is first used, so that registry writes go to m_config.
    void initTestCase() {
        QVERIFY(m_config.isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    // A saved empty value removes the variable rather than setting it to an empty string.
    void cleanupTestCase() {
        if (m_savedConfigHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }

    // With no INI file present, the getters return substitutes: cash text 0.00 and zero Money,
    // None for the kitchen and bar printers, empty strings for the other printer settings, and
    // false for both flags. Given the folder with a trailing slash, path() must equal that
    // folder's file path for the INI name.
    void missingFileReadsWithSubstitutes() {
        QTemporaryDir data;
        const WorkstationIni ini(data.path() + QLatin1Char('/'));
        QCOMPARE(ini.path(), data.filePath(QStringLiteral("Vantorel.ini")));
        QCOMPARE(ini.carriedCashText(), QStringLiteral("0.00"));
        QCOMPARE(ini.carriedCash(), Money());
        QCOMPARE(ini.kitchenPrinter(), QStringLiteral("None"));
        QCOMPARE(ini.barPrinter(), QStringLiteral("None"));
        QCOMPARE(ini.kitchenPrinterType(), QString());
        QCOMPARE(ini.invoicePrinter(), QString());
        QVERIFY(!ini.copyTotalsToInvoicePrinter());
        QVERIFY(!ini.linePrintersConfigured());
        QVERIFY(!QFile::exists(ini.path())); // reading creates nothing
    }

    // Keys that are present but empty read the same as missing ones, and CRLF line ends must be
    // handled. CopyIvoice=yes in lower case reads as true, even though writesExactNames shows that
    // writing produces Yes.
    void emptyValuesReadWithSubstitutes() {
        QTemporaryDir data;
        writeFile(data.filePath(QStringLiteral("Vantorel.ini")),
                  "[DO NOT CHANGE THIS SETTING]\r\nSUMINI=\r\nPROGINI=1\r\n[Printers]\r\nKitchen=\r\nBar=\r\n"
                  "KType=\r\nCopyIvoice=yes\r\n");
        const WorkstationIni ini(data.path() + QLatin1Char('/'));
        QCOMPARE(ini.carriedCashText(), QStringLiteral("0.00"));
        QCOMPARE(ini.kitchenPrinter(), QStringLiteral("None"));
        QCOMPARE(ini.barPrinter(), QStringLiteral("None"));
        QVERIFY(!ini.linePrintersConfigured());
        QVERIFY(ini.copyTotalsToInvoicePrinter());
    }

    // linePrintersConfigured is true when either the kitchen or the bar names a printer. An empty
    // name, or None in any letter case, counts as no printer.
    void linePrinters_data() {
        QTest::addColumn<QString>("kitchen");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("configured");
        QTest::newRow("both none") << "None"
                                   << "None" << false;
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("kitchen only") << "Kitchen_TM"
                                      << "None" << true;
        QTest::newRow("bar only, kitchen empty") << ""
                                                 << "Bar_TM" << true;
        QTest::newRow("none in other case") << "NONE"
                                            << "none" << false;
    }
    // The setters are callable on a const WorkstationIni. Each row starts from its own empty
    // folder, so no row sees values left by another.
    void linePrinters() {
        QFETCH(QString, kitchen);
        QFETCH(QString, bar);
        QFETCH(bool, configured);
        QTemporaryDir data;
        const WorkstationIni ini(data.path() + QLatin1Char('/'));
        ini.setKitchenPrinter(kitchen);
        ini.setBarPrinter(bar);
        QCOMPARE(ini.linePrintersConfigured(), configured);
    }

    // Checks the typed round trip and the exact stored spelling together. Money is written with
    // two decimals (1234.5 becomes 1234.50), the startup flag is written as 1 or 0, and the copy
    // flag as Yes or No.
    void writesExactNames() {
        QTemporaryDir data;
        const WorkstationIni ini(data.path() + QLatin1Char('/'));
        // parse returns an optional, and the dereference here relies on the literal being valid
        // money text.
        ini.setCarriedCash(*Money::parse(u"1234.5"));
        ini.setStartupCashTyped(true);
        ini.setKitchenPrinter(QStringLiteral("Kitchen TM-U220"));
        ini.setKitchenPrinterType(QStringLiteral("Impact"));
        ini.setBarPrinter(QStringLiteral("None"));
        ini.setBarPrinterType(QStringLiteral("None"));
        ini.setInvoicePrinter(QStringLiteral("Receipt"));
        ini.setInvoicePrinterType(QStringLiteral("Receipt Printer (Thermal)"));
        ini.setCopyTotalsToInvoicePrinter(true);
        QCOMPARE(ini.carriedCashText(), QStringLiteral("1234.50"));
        QCOMPARE(ini.carriedCash(), *Money::parse(u"1234.5"));
        QCOMPARE(ini.kitchenPrinter(), QStringLiteral("Kitchen TM-U220"));
        QCOMPARE(ini.invoicePrinterType(), QStringLiteral("Receipt Printer (Thermal)"));
        QVERIFY(ini.copyTotalsToInvoicePrinter());
        QVERIFY(ini.linePrintersConfigured());

        // A separate IniFile on the same path reads the stored values back without going through
        // WorkstationIni's getters.
        const IniFile raw(ini.path());
        const QString cash = QStringLiteral("DO NOT CHANGE THIS SETTING");
        QCOMPARE(raw.read(cash, QStringLiteral("SUMINI")), QStringLiteral("1234.50"));
        QCOMPARE(raw.read(cash, QStringLiteral("PROGINI")), QStringLiteral("1"));
        QCOMPARE(raw.read(QStringLiteral("Printers"), QStringLiteral("CopyIvoice")), QStringLiteral("Yes"));
        // The raw bytes must hold the section header and the KType key spelled exactly as written
        // here.
        const QByteArray text = readFile(ini.path());
        QVERIFY(text.contains("[DO NOT CHANGE THIS SETTING]"));
        QVERIFY(text.contains("KType=Impact"));

        // raw was built before these writes, so its reads must reflect changes made to the file
        // afterwards. Zero money is written as 0.00, and false flags as 0 and No.
        ini.setCarriedCash(Money());
        ini.setStartupCashTyped(false);
        ini.setCopyTotalsToInvoicePrinter(false);
        QCOMPARE(raw.read(cash, QStringLiteral("SUMINI")), QStringLiteral("0.00"));
        QCOMPARE(raw.read(cash, QStringLiteral("PROGINI")), QStringLiteral("0"));
        QCOMPARE(raw.read(QStringLiteral("Printers"), QStringLiteral("CopyIvoice")), QStringLiteral("No"));
    }

    void carriedCashThatIsNoAmountCountsAsZero() {
        QTemporaryDir data;
        writeFile(data.filePath(QStringLiteral("Vantorel.ini")),
                  "[DO NOT CHANGE THIS SETTING]\nSUMINI=abc\n");
        const WorkstationIni ini(data.path() + QLatin1Char('/'));
        // Text that does not parse as money is returned unchanged as text, but carriedCash counts
        // it as zero.
        QCOMPARE(ini.carriedCashText(), QStringLiteral("abc"));
        QCOMPARE(ini.carriedCash(), Money());
    }

    // The free functions use RegistryStore::standardPath, which here is the redirected config
    // folder plus a subfolder and a .conf file. Values can be addressed by enum or by key string;
    // Licence is stored under LIC, and keys containing spaces keep them.
    void registryValuesLiveInTheConfigFolder() {
        const QString expected = m_config.filePath(QStringLiteral("Vantorel/Vantorel.conf"));
        QCOMPARE(RegistryStore::standardPath(), expected);
        // A value that was never written reads as empty, both before the file exists and
        // afterwards (Lan below).
        QCOMPARE(ReadRegistryValue(RegistryValue::Bill), QString()); // no file yet
        WriteRegistryValue(RegistryValue::Bill, QStringLiteral("26000123"));
        WriteRegistryValue(RegistryValue::LocationExeFile, QStringLiteral("/opt/vantorel/bin"));
        WriteRegistryValue(RegistryValue::LocationProgramData,
                           QStringLiteral("/home/bar/.local/share/Vantorel/"));
        WriteRegistryValue(RegistryValue::Licence, QStringLiteral("LIC-42"));
        QVERIFY(QFile::exists(expected));
        QCOMPARE(ReadRegistryValue(QStringLiteral("Bill")), QStringLiteral("26000123"));
        QCOMPARE(ReadRegistryValue(QStringLiteral("Location ExeFile")), QStringLiteral("/opt/vantorel/bin"));
        QCOMPARE(ReadRegistryValue(QStringLiteral("Location Program Data")),
                 QStringLiteral("/home/bar/.local/share/Vantorel/"));
        QCOMPARE(ReadRegistryValue(QStringLiteral("LIC")), QStringLiteral("LIC-42"));
        QCOMPARE(ReadRegistryValue(RegistryValue::Lan), QString()); // never written
        // Rewriting a key replaces it in place, so the file ends up with exactly one Bill= line.
        WriteRegistryValue(RegistryValue::Bill, QStringLiteral("26000124"));
        QCOMPARE(ReadRegistryValue(RegistryValue::Bill), QStringLiteral("26000124"));
        const QByteArray text = readFile(expected);
        QVERIFY(text.contains("Location ExeFile=/opt/vantorel/bin")); // spaces stay spaces
        QCOMPARE(text.count("Bill="), 1);
    }

    // The stored file must parse with Python's configparser. optionxform=str keeps key case, since
    // configparser lower-cases keys by default. The section name holds one backslash: four in the
    // C++ literal become two in the Python source, which become one in the looked-up name.
    void registryFileIsStandardIni() {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        // The store can target any path. Here the parent folders do not exist yet, so write has to
        // create them.
        const RegistryStore store(dir.filePath(QStringLiteral("Vantorel/Vantorel.conf")));
        store.write(RegistryValue::LocationProgramData, QStringLiteral("/srv/vantorel/"));
        store.write(RegistryValue::Lan, QStringLiteral("/mnt/bar/Vantorel/"));
        QProcess p;
        p.start(python,
                {QStringLiteral("-c"),
                 QStringLiteral("import configparser,sys\n"
                                "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                                "s=c['Software\\\\Vantorel']\n"
                                "print(s['Location Program Data'], s['LAN'], sep='|')"),
                 store.path()});
        // Allows the interpreter 20 seconds, so a stuck child process fails the test instead of
        // hanging it.
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 QStringLiteral("/srv/vantorel/|/mnt/bar/Vantorel/"));
    }

    // A regular file sits where a folder is needed, so the folders cannot be created. read on that
    // path yields empty text, while write must throw a RegistryError whose message carries both
    // the system's reason and the quoted key name.
    void registryWriteFailureCarriesTheSystemReason() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
        writeFile(blocker, "x");
        const RegistryStore store(blocker + QStringLiteral("/Vantorel/Vantorel.conf"));
        QCOMPARE(store.read(RegistryValue::Bill), QString());
        try {
            store.write(RegistryValue::Bill, QStringLiteral("26000001"));
            QFAIL("the write should have failed");
        } catch (const RegistryError& e) {
            // Not a directory is the usual system text for ENOTDIR. QVERIFY2 prints the whole
            // message when the check fails.
            QVERIFY2(e.message().contains(QStringLiteral("Not a directory")), qPrintable(e.message()));
            QVERIFY(e.message().contains(QStringLiteral("\"Bill\"")));
        }
    }
};

// Creates a core application without a GUI, since the tests use only files, the environment and a
// child process.
QTEST_GUILESS_MAIN(TestLocalSettings)
#include "test_localsettings.moc"
