/*
 * Tests the startup work on the data folder: choosing it, refusing a second running copy, spotting
 * a missing database and preparing the Backup and receipt-form folders. It also tests writing the
 * INI, registry and desktop launcher files. Each test builds its tree in a QTemporaryDir and
 * checks the result through the small helpers here. Several tests set up symbolic links to show
 * that tidying and writing replace or skip a link rather than act on its target. modeOf and Umask
 * let the permission tests check exact modes under a chosen umask.
 */
#include "data/ConnectionString.h"
#include "data/IniFile.h"
#include "data/NewDataFolder.h"
#include "data/ProgramState.h"
#include "data/RegistryValues.h"
#include "startup/CommandLine.h"
#include "startup/DataFolderSetup.h"
#include "startup/DesktopShortcut.h"
#include "startup/SingleInstance.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace vantorel;

namespace {

// Creates missing parent folders first. On failure QVERIFY returns only from this helper, so the
// calling test carries on after the failure is recorded.
void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// that follows.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// lstat reports a link's own mode rather than its target's. Masking with 07777 drops the file type
// bits, so the result compares directly with 0700 or 0600; a path that does not exist gives -1.
int modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// Sets the process umask for its lifetime and restores the previous one on destruction, so the
// mask cannot leak into later tests.
struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

} // namespace

class TestStartupFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no option, the folder is the program's folder under XDG_DATA_HOME, which is set here to
    // a temporary path. A given folder or the --data-folder option is used as is, with a trailing
    // slash added.
    void dataFolderFromOptionOrXdgHome() {
        QTemporaryDir tmp;
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.path()));
        QCOMPARE(DataFolderFor(QString()), tmp.path() + QStringLiteral("/Vantorel/"));
        QCOMPARE(DataFolderFor(tmp.filePath(QStringLiteral("shop/"))), tmp.path() + QStringLiteral("/shop/"));
        QCOMPARE(ParseCommandLine({QStringLiteral("vantorel"), QStringLiteral("--data-folder"), tmp.path()})
                     .dataFolder,
                 tmp.path() + QLatin1Char('/'));
    }

    // The lock is held only while an instance lives: the second instance is refused while the
    // first exists, and once the block destroys both, a new instance is first again.
    void secondInstanceIsRefused() {
        QTemporaryDir tmp;
        const QString lock = tmp.filePath(QStringLiteral("vantorel.lock"));
        {
            SingleInstance first(lock);
            QVERIFY(first.isFirst());
            SingleInstance second(lock);
            QVERIFY(!second.isFirst());
        }
        SingleInstance again(lock); // the first one has ended
        QVERIFY(again.isFirst());
    }

    // Any file with the database's name counts as present. Once that file is removed, server
    // settings in the data folder make the database count as present too.
    void missingDatabase() {
        QTemporaryDir tmp;
        ProgramState state;
        state.dataFolder = tmp.path() + QLatin1Char('/');
        QVERIFY(DatabaseMissing(state));
        writeFile(tmp.filePath(QStringLiteral("Vantorel.vtd")), "x");
        QVERIFY(!DatabaseMissing(state));
        QVERIFY(QFile::remove(tmp.filePath(QStringLiteral("Vantorel.vtd"))));
        WriteServerSettings(state.dataFolder,
                            ServerSettings::fromConninfo(QStringLiteral("host=db1 dbname=pos")));
        QVERIFY(!DatabaseMissing(state)); // a workstation on a shared server has no file of its own
    }

    // Each path segment is matched without regard to case, and the path is returned as spelled on
    // disk; a missing segment gives an empty string.
    void findsPathsWithoutRegardToCase() {
        QTemporaryDir tmp;
        writeFile(tmp.filePath(QStringLiteral("PRINT/REPORTS/Sales.FRF")), "x");
        QCOMPARE(FindPathNoCase(tmp.path(), QStringLiteral("Print/Reports/sales.frf")),
                 tmp.filePath(QStringLiteral("PRINT/REPORTS/Sales.FRF")));
        QCOMPARE(FindPathNoCase(tmp.path(), QStringLiteral("Print/Missing")), QString());
    }

    // After preparation, Backup/Archive exists. The Final.FRF from Card/Plain is moved up and
    // replaces the differently cased FINAL.frf, files already at the top stay, and Cash/Plain
    // folders are removed, also when the receipt folder spells them in lower case.
    void preparesBackupAndReceiptFolders() {
        QTemporaryDir tmp;
        const QString data = tmp.path() + QLatin1Char('/');
        writeFile(data + QStringLiteral("PRINT/RP/Card/Plain/Final.FRF"), "new final");
        writeFile(data + QStringLiteral("PRINT/RP/FINAL.frf"), "old final");
        writeFile(data + QStringLiteral("PRINT/RP/Keep.FRF"), "keep");
        writeFile(data + QStringLiteral("PRINT/RP/Cash/Plain/Old.FRF"), "old");
        writeFile(data + QStringLiteral("PRINT/RPT/cash/plain/Old.FRF"), "old");
        writeFile(data + QStringLiteral("PRINT/RPT/CARD/PLAIN/First.FRF"), "first");

        QVERIFY(PrepareDataFolder(data));
        QVERIFY(QFileInfo(data + QStringLiteral("Backup/Archive")).isDir());
        QCOMPARE(readFile(data + QStringLiteral("PRINT/RP/Final.FRF")), QByteArray("new final"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("PRINT/RP/FINAL.frf")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("PRINT/RP/Card/Plain/Final.FRF")));
        QCOMPARE(readFile(data + QStringLiteral("PRINT/RP/Keep.FRF")), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("PRINT/RP/Cash/Plain")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("PRINT/RPT/cash/plain")));
        QCOMPARE(readFile(data + QStringLiteral("PRINT/RPT/First.FRF")), QByteArray("first"));
        QVERIFY(PrepareDataFolder(data)); // a second start finds nothing to do
    }

    // Both Plain folders and the whole RPT folder are links into a tree outside the data folder.
    // Preparation must leave every file there alone and must not bring the linked Final.FRF up
    // into RP.
    void tidyUpNeverFollowsALink() {
        QTemporaryDir tmp;
        const QString data = tmp.filePath(QStringLiteral("data/"));
        const QString elsewhere = tmp.filePath(QStringLiteral("elsewhere"));
        writeFile(elsewhere + QStringLiteral("/cash/precious.txt"), "keep me");
        writeFile(elsewhere + QStringLiteral("/card/Final.FRF"), "someone else's");
        writeFile(elsewhere + QStringLiteral("/print/RP/Cash/Plain/x.FRF"), "not ours");
        writeFile(data + QStringLiteral("PRINT/RP/Keep.FRF"), "keep");
        QVERIFY(QDir().mkpath(data + QStringLiteral("PRINT/RP/Cash")));
        QVERIFY(QDir().mkpath(data + QStringLiteral("PRINT/RP/Card")));
        QVERIFY(
            QFile::link(elsewhere + QStringLiteral("/cash"), data + QStringLiteral("PRINT/RP/Cash/Plain")));
        QVERIFY(
            QFile::link(elsewhere + QStringLiteral("/card"), data + QStringLiteral("PRINT/RP/Card/Plain")));
        // A receipt folder that is itself a link is not tidied either.
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/print/RP"), data + QStringLiteral("PRINT/RPT")));

        PrepareDataFolder(data);
        QCOMPARE(readFile(elsewhere + QStringLiteral("/cash/precious.txt")), QByteArray("keep me"));
        QCOMPARE(readFile(elsewhere + QStringLiteral("/card/Final.FRF")), QByteArray("someone else's"));
        QCOMPARE(readFile(elsewhere + QStringLiteral("/print/RP/Cash/Plain/x.FRF")), QByteArray("not ours"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("PRINT/RP/Final.FRF")));
        QCOMPARE(readFile(data + QStringLiteral("PRINT/RP/Keep.FRF")), QByteArray("keep"));
    }

    // Writing an INI through a link replaces the link with a regular file of mode 0600 and leaves
    // the target untouched; the launcher written by CreateShortcut is checked the same way.
    void settingsFilesReplaceALinkInsteadOfWritingThroughIt() {
        QTemporaryDir tmp;
        const QString outside = tmp.filePath(QStringLiteral("outside.txt"));
        writeFile(outside, "untouched\n");
        const QString ini = tmp.filePath(QStringLiteral("Vantorel.ini"));
        QVERIFY(QFile::link(outside, ini));
        IniFile(ini).write(QStringLiteral("Printers"), QStringLiteral("Kitchen"), QStringLiteral("None"));
        QCOMPARE(readFile(outside), QByteArray("untouched\n"));
        QVERIFY(!QFileInfo(ini).isSymLink());
        QCOMPARE(IniFile(ini).read(QStringLiteral("Printers"), QStringLiteral("Kitchen")),
                 QStringLiteral("None"));
        QCOMPARE(modeOf(ini), 0600);

        const QString apps = tmp.filePath(QStringLiteral("applications"));
        QVERIFY(QDir().mkpath(apps));
        QVERIFY(QFile::link(outside, apps + QStringLiteral("/vantorel.desktop")));
        QVERIFY(CreateShortcut(tmp.filePath(QStringLiteral("bin/vantorel")), apps));
        QCOMPARE(readFile(outside), QByteArray("untouched\n"));
        QVERIFY(!QFileInfo(apps + QStringLiteral("/vantorel.desktop")).isSymLink());
    }

    void dataFolderIsThisAccountsAloneWhateverTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("022") << 022;
        QTest::newRow("000") << 0;
    }
    // A usual umask and an empty one must both give 0700 folders and 0600 files for the new data
    // folder and for the registry store and its folder. The umask is restored at the end of the
    // block, before any check runs.
    void dataFolderIsThisAccountsAloneWhateverTheUmask() {
        QFETCH(int, mask);
        QTemporaryDir tmp;
        const QString data = tmp.filePath(QStringLiteral("new/data"));
        const QString registry = tmp.filePath(QStringLiteral("config/Vantorel/Vantorel.conf"));
        {
            Umask umask(static_cast<mode_t>(mask));
            CreateDataFolder(data, {});
            RegistryStore(registry).write(QStringLiteral("Some"), QStringLiteral("value"));
        }
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(QFileInfo(registry).absolutePath()), 0700);
        QCOMPARE(modeOf(registry), 0600);
        int files = 0;
        // Hidden entries are included so no file escapes the mode check, and more than ten files
        // shows the walk covered a populated folder.
        QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            QVERIFY2(modeOf(entry.filePath()) == (entry.isDir() ? 0700 : 0600), qPrintable(entry.filePath()));
            files += entry.isFile() ? 1 : 0;
        }
        QVERIFY(files > 10);
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/Vantorel.vtd")));
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/Vantorel.ini")));
    }

    // A folder spelled BackUp is reused for the archive, and no second Backup folder is made
    // beside it.
    void existingBackupFolderIsUsedInItsOwnSpelling() {
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath(QStringLiteral("BackUp"));
        QVERIFY(PrepareDataFolder(tmp.path() + QLatin1Char('/')));
        QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("BackUp/Archive"))).isDir());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("BackUp")});
    }

    // Exec values follow the Desktop Entry quoting rules: a path with a blank is quoted, a dollar
    // sign is preceded by two backslashes, and a percent sign is doubled. %1 stands for the
    // temporary folder.
    void shortcut_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("opt/vantorel/bin")
                               << QStringLiteral("%1/opt/vantorel/bin/vantorel");
        QTest::newRow("blanks and dollar")
            << QStringLiteral("my pos/$x") << QStringLiteral("\"%1/my pos/\\\\$x/vantorel\"");
        // arg() replaces only %1, so the doubled percent in the expected text stays as written.
        QTest::newRow("percent") << QStringLiteral("a%b") << QStringLiteral("%1/a%%b/vantorel");
    }
    void shortcut() {
        QFETCH(QString, programFolder);
        QFETCH(QString, exec);
        QTemporaryDir tmp;
        const QString program = tmp.filePath(programFolder + QStringLiteral("/vantorel"));
        const QString apps = tmp.filePath(QStringLiteral("applications"));
        QVERIFY(CreateShortcut(program, apps));
        const QString file = apps + QStringLiteral("/vantorel.desktop");
        const QString text = QString::fromUtf8(readFile(file));
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY2(text.contains(QStringLiteral("\nExec=") + exec.arg(tmp.path()) + QLatin1Char('\n')),
                 qPrintable(text));
        QVERIFY(
            text.contains(QStringLiteral("\nPath=") + QFileInfo(program).absolutePath() + QLatin1Char('\n')));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        QVERIFY(text.contains(QStringLiteral("\nName=Vantorel\n")));
        // A changed launcher is put right at the next start.
        writeFile(file, "[Desktop Entry]\nExec=/old/place\n");
        QVERIFY(CreateShortcut(program, apps));
        QCOMPARE(QString::fromUtf8(readFile(file)), text);
    }
};

QTEST_GUILESS_MAIN(TestStartupFolder)
#include "test_startupfolder.moc"
