/*
 * Tests how the program decides that its data is reached over a network and what follows from
 * that. IsNetworkDataFolder judges a data-folder path, and WarnIfLan shows a warning through a
 * prompter only for a network folder. IsNetworkDatabase reads server settings written into the
 * data folder, and BillingBlockedOverNetwork is not set off by a remote server. ScriptedPrompter
 * records each message instead of showing it, so the tests can count and compare them.
 */
#include "data/ConnectionString.h"
#include "data/LanWarning.h"
#include "data/ProgramState.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;

class TestLanWarning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Share paths with backslashes or forward slashes count as network; a local path that does not
    // exist and an empty path do not.
    void networkFolders_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("network");
        QTest::newRow("windows share") << QStringLiteral("\\\\server\\Vantorel\\") << true;
        QTest::newRow("share path") << QStringLiteral("//server/Vantorel/") << true;
        QTest::newRow("missing local folder") << QStringLiteral("/no/such/folder/") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void networkFolders() {
        QFETCH(QString, path);
        QFETCH(bool, network);
        QCOMPARE(IsNetworkDataFolder(path), network);
    }

    void localFolderIsNotNetwork() {
        QTemporaryDir dir;
        QVERIFY(!IsNetworkDataFolder(dir.path() + QLatin1Char('/')));
    }

    // A local folder returns false with no message, while a share path returns true and records
    // exactly one message with this caption and text.
    void warnsOnlyForANetworkFolder() {
        test::ScriptedPrompter prompter;
        ProgramState state;
        QTemporaryDir dir;
        state.dataFolder = dir.path() + QLatin1Char('/');
        QVERIFY(!WarnIfLan(state, prompter));
        QVERIFY(prompter.messages.empty());

        state.dataFolder = QStringLiteral("//server/Vantorel/");
        QVERIFY(WarnIfLan(state, prompter));
        QCOMPARE(prompter.messages.size(), size_t(1));
        QCOMPARE(prompter.messages[0].caption, QStringLiteral("LAN Connection"));
        QCOMPARE(prompter.messages[0].text,
                 QStringLiteral(
                     "You are connected to the active Database of Vantorel via LAN!  \n\nAny changes you "
                     "make, will become effective immediately and\nmay interfere with the proper "
                     "operation of Vantorel.  "));
    }

    // A workstation on a server elsewhere works over the network; the one on the server's machine does not.
    void serverOnAnotherMachineIsNetwork_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("network");
        QTest::newRow("other machine") << QStringLiteral("db1.local") << true;
        QTest::newRow("other address") << QStringLiteral("192.168.1.20") << true;
        QTest::newRow("this machine") << QStringLiteral("localhost") << false;
        QTest::newRow("loopback") << QStringLiteral("127.0.0.1") << false;
        QTest::newRow("local socket") << QStringLiteral("/run/postgresql") << false;
    }
    // Without server settings the folder alone decides, so a local temporary folder is not
    // networked. Once WriteServerSettings stores settings in that folder, any host other than
    // localhost, the loopback address or a socket path counts as network.
    void serverOnAnotherMachineIsNetwork() {
        QFETCH(QString, host);
        QFETCH(bool, network);
        QTemporaryDir dir;
        ProgramState state;
        state.dataFolder = dir.path() + QLatin1Char('/');
        QVERIFY(!IsNetworkDatabase(state));
        ServerSettings server;
        server.host = host;
        server.database = QStringLiteral("vantorel");
        WriteServerSettings(dir.path(), server);
        QCOMPARE(IsNetworkDatabase(state), network);
        // Every till on a server bills; only a database file on a network share keeps billing away.
        QVERIFY(!BillingBlockedOverNetwork(state));
    }

    // A share path blocks billing and a local temporary folder does not, with no server settings
    // involved.
    void billingIsBlockedOnlyForAFileOnTheNetwork() {
        ProgramState state;
        state.dataFolder = QStringLiteral("//server/Vantorel/");
        QVERIFY(BillingBlockedOverNetwork(state));
        QTemporaryDir dir;
        state.dataFolder = dir.path() + QLatin1Char('/');
        QVERIFY(!BillingBlockedOverNetwork(state));
    }
};

QTEST_GUILESS_MAIN(TestLanWarning)
#include "test_lanwarning.moc"
