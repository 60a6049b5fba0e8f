/*
 * Drives the main session through the startup cash prompt, keyboard and touch check-in, the checks
 * made before billing, creation and activation, and the connection that follows the archive path.
 * Each test builds a Fixture that owns a temporary data folder with demo users, a ProgramState, a
 * ConnectionHolder and a MainSession that both hold that state, a fixed clock and a scripted
 * prompter that records every message. Tests first change rows through Fixture::db() and then call
 * the session. They then check its answers, the settings copied into ProgramState, the workstation
 * INI values and the rows the session wrote.
 */
#include "data/Clock.h"
#include "data/IniFile.h"
#include "data/ProgramState.h"
#include "data/Settings.h"
#include "data/WorkstationIni.h"
#include "startup/ConnectionHolder.h"
#include "startup/MainSession.h"
#include "startup/StartupCash.h"
#include "support/AccessRows.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vantorel;
using CheckIn = MainSession::CheckIn;

namespace {

// Members are built in declaration order, so the folder and state exist before the connection and
// session that hold references to them. Both are built before the constructor sets dataFolder, so
// neither may need the folder yet; connectionFollowsTheConnectionString shows that db() opens on
// demand.
struct Fixture {
    test::TempDataFolder folder; // demo: Owner 1234, Tom 2345 (manager), Anna 3456 (billing only)
    ProgramState state;
    ConnectionHolder connection{state};
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(11, 0))};
    test::ScriptedPrompter prompter;
    MainSession session{state, connection, clock, prompter};
    // Tests that need the database and the INI as plain files pass EmbeddedFile; the default
    // leaves the engine as configured.
    explicit Fixture(test::TempDataFolder::Engine engine = test::TempDataFolder::Engine::AsConfigured)
        : folder(true, engine) {
        state.dataFolder = folder.path();
    }
    // Goes through the holder on every call rather than keeping a handle, so a test always sees
    // whichever database the holder has open, including an archive.
    Database& db() { return connection.db(); }
    // Reads a key from the cash section of the workstation INI in the data folder, where the
    // startup cash tests expect it to be written.
    QString ini(const QString& key) {
        return IniFile(WorkstationIni(state.dataFolder).path()).read(WorkstationIni::CashSection, key);
    }
};

} // namespace

class TestMainSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Zero, negative and malformed replies are refused along with the exit reply. A thousands
    // separator is accepted, so 1,234.50 gives 1234.50, and a whole 150 gains its decimals as
    // 150.00.
    void startupCashReply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("amount"); // empty: nothing stored
        QTest::newRow("exit") << QStringLiteral("XPX") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("zero") << QStringLiteral("0.00") << QString();
        QTest::newRow("not a number") << QStringLiteral("12a") << QString();
        QTest::newRow("negative") << QStringLiteral("-5.00") << QString();
        QTest::newRow("whole") << QStringLiteral("150") << QStringLiteral("150.00");
        QTest::newRow("formatted") << QStringLiteral("1,234.50") << QStringLiteral("1234.50");
    }
    // A refused reply is compared as an empty string, so one column checks both refusal and the
    // parsed amount.
    void startupCashReply() {
        QFETCH(QString, reply);
        QFETCH(QString, amount);
        const auto m = StartupCashFromReply(reply);
        QCOMPARE(m ? m->toPlainString(2) : QString(), amount);
    }

    // The exit reply returns nothing and keeps the prompt offered, while 1,250.00 closes it. That
    // amount is kept in three places that must agree: Utility.CashForward as 125000 cents, SUMINI
    // as 1250.00 beside PROGINI set to 1, and one event that names the user.
    void startupCashIsStoredWithItsEvent() {
        Fixture f;
        QCOMPARE(f.session.checkInByKeyboard(QStringLiteral("TOM"), QStringLiteral("2345")),
                 CheckIn::MainMenu);
        QVERIFY(f.session.cashInputOffered());
        QVERIFY(!f.session.enterStartupCash(QStringLiteral("XPX")));
        QVERIFY(f.session.cashInputOffered());
        const auto amount = f.session.enterStartupCash(QStringLiteral("1,250.00"));
        QVERIFY(amount);
        // Only the label shows the thousands separator; the stored forms have none.
        QCOMPARE(StartupCashText::Label(*amount), QStringLiteral("Startup cash 1,250.00"));
        QVERIFY(!f.session.cashInputOffered());
        QCOMPARE(f.db()
                     .queryOne(QStringLiteral("SELECT CashForward FROM Utility"))
                     ->money(QStringLiteral("CashForward")),
                 Money::fromCents(125000));
        QCOMPARE(f.ini(QStringLiteral("SUMINI")), QStringLiteral("1250.00"));
        QCOMPARE(f.ini(QStringLiteral("PROGINI")), QStringLiteral("1"));
        QCOMPARE(test::EventTexts(f.db()),
                 QStringList{QStringLiteral("Startup Cash - 1,250.00 entered by Tom")});
    }

    // Replacing the INI file with a folder of the same name makes the write fail. The session must
    // then throw, keep offering the prompt and write no event, so cash that was not kept leaves no
    // record.
    void startupCashIsNotKeptWhenTheIniFileCannotBeWritten() {
        Fixture f(test::TempDataFolder::Engine::EmbeddedFile); // the INI file also names the server
        QCOMPARE(f.session.checkInByKeyboard(QStringLiteral("TOM"), QStringLiteral("2345")),
                 CheckIn::MainMenu);
        // The check-in has already used the database, so the connection is open before the INI
        // that names the server disappears.
        const QString ini = WorkstationIni(f.state.dataFolder).path();
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkpath(ini)); // a folder where the file should be
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.session.enterStartupCash(QStringLiteral("50")));
        QVERIFY(f.session.cashInputOffered());
        QCOMPARE(test::EventTexts(f.db()), QStringList());
    }

    // The sales-today function row is deleted first so that create() has to add it back. Utility's
    // flags and one item's incentive are set so each copied setting can be seen to follow the
    // table; a 10-cent incentive is enough for incentivesInUse under keyboard input.
    void createAddsSalesTodayAndReadsModes() {
        Fixture f;
        f.db().exec(QStringLiteral("DELETE FROM \"functions\" WHERE \"code\" = 'TR15'"));
        f.db().exec(QStringLiteral("UPDATE Utility SET UserID = ?, TouchScreen = ?, BillAuthorization = ?"),
                    {true, false, true});
        f.db().exec(QStringLiteral("UPDATE Items SET Incentive = ? WHERE Desc1 = 'Cola'"),
                    {QVariant::fromValue(Money::fromCents(10))});
        f.session.create();
        QCOMPARE(f.session.welcomeText(), QStringLiteral("Welcome to Harbour Lights Bar & Grill"));
        QCOMPARE(f.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM \"functions\" WHERE \"code\" = 'TR15'"))
                     .toInt(),
                 1);
        QVERIFY(f.state.settings.userIdMode);
        QVERIFY(f.state.settings.billAuthorizationOn);
        QVERIFY(!f.state.settings.touchMode);
        QVERIFY(f.state.settings.incentivesInUse);
        // With touch input incentives are never in use.
        f.db().exec(QStringLiteral("UPDATE Utility SET TouchScreen = ?"), {true});
        // Reloading the copies alone, without create(), is enough to pick up the changed touch
        // flag.
        LoadSettingsCopies(f.db(), f.state.settings);
        QVERIFY(f.state.settings.touchMode);
        QVERIFY(!f.state.settings.incentivesInUse);
    }

    // A rate is copied only when its charge is on the bill and is zero otherwise. The expected
    // 7.00 sales rate comes from the demo data, since only the flags and the service charge are
    // written here.
    void activationRefreshesTheCopies_data() {
        QTest::addColumn<bool>("taxOnBill");
        QTest::addColumn<bool>("chargeOnBill");
        QTest::addColumn<int>("serviceChargeCents");
        QTest::addColumn<int>("salesRate");
        QTest::addColumn<int>("chargeRate");
        QTest::newRow("both on the bill") << true << true << 1000 << 700 << 1000;
        QTest::newRow("tax only") << true << false << 1000 << 700 << 0;
        QTest::newRow("charge only") << false << true << 1000 << 0 << 1000;
    }
    void activationRefreshesTheCopies() {
        QFETCH(bool, taxOnBill);
        QFETCH(bool, chargeOnBill);
        QFETCH(int, serviceChargeCents);
        QFETCH(int, salesRate);
        QFETCH(int, chargeRate);
        Fixture f;
        f.db().exec(QStringLiteral("UPDATE Taxes SET TTaxOnBill = ?, TSCOnBill = ?, TServCharge = ?"),
                    {taxOnBill, chargeOnBill, QVariant::fromValue(Money::fromCents(serviceChargeCents))});
        // Paper size, copy count and the two card flags are each expected back unchanged in the
        // copies after activate().
        f.db().exec(QStringLiteral("UPDATE Utility SET PaperSize = 'A5', PrintCopies = 2, CardChargeYN = ?, "
                                   "CardNumberInput = ?"),
                    {false, true});
        // One ingredient under inventory control and one item with a menu price are enough to set
        // inventoryControlOn and setMenuPricesActive.
        f.db().exec(QStringLiteral("UPDATE Ingredients SET InvCtrl = ? WHERE \"item\" = 'Potatoes'"), {true});
        f.db().exec(QStringLiteral("UPDATE Items SET MenuPrice = ? WHERE Desc1 = 'Cola'"),
                    {QVariant::fromValue(Money::fromCents(250))});
        f.session.activate();
        const SettingsCopies& s = f.state.settings;
        QCOMPARE(s.salesTaxRate, Money::fromCents(salesRate));
        QCOMPARE(s.serviceChargeRate, Money::fromCents(chargeRate));
        QCOMPARE(s.paperSize, QStringLiteral("A5"));
        QCOMPARE(s.printCopies, 2);
        QVERIFY(!s.cardChargeOn);
        QVERIFY(s.cardNumberRequired);
        QVERIFY(s.inventoryControlOn);
        QVERIFY(s.setMenuPricesActive);
        QVERIFY(!f.session.newMonth());
    }

    // Names are typed in a different case from the stored ones, so matching must ignore case; the
    // user added in the test has no rights and is turned away.
    void checkInChoosesTheEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("entry");
        QTest::newRow("manager") << QStringLiteral("TOM") << QStringLiteral("2345") << int(CheckIn::MainMenu);
        QTest::newRow("billing only")
            << QStringLiteral("anna") << QStringLiteral("3456") << int(CheckIn::BillingOnly);
        QTest::newRow("no rights") << QStringLiteral("BEN") << QStringLiteral("5678")
                                   << int(CheckIn::EndProgram);
    }
    void checkInChoosesTheEntry() {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(int, entry);
        Fixture f;
        test::AddUser(f.db(), QStringLiteral("Ben"), QStringLiteral("5678"));
        QCOMPARE(int(f.session.checkInByKeyboard(name, id)), entry);
        // A check-in that leads to a menu writes one TimeInTimeOut row and shows no message; a
        // refusal shows exactly one message and writes no row.
        const bool in = entry != int(CheckIn::EndProgram);
        QCOMPARE(f.session.isCheckedIn(), in);
        QCOMPARE(test::CountRows(f.db(), QStringLiteral("TimeInTimeOut")), in ? 1 : 0);
        QCOMPARE(f.prompter.messages.size(), size_t(in ? 0 : 1));
        // Advancing the clock a minute makes the check-out stamp differ from the check-in time, so
        // the count finds only a row closed by checkOut(). Without a check-in, checkOut() stamps
        // nothing.
        f.clock.advanceSeconds(60);
        f.session.checkOut();
        QCOMPARE(f.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM TimeInTimeOut WHERE DateOut = ?"),
                             {f.clock.now()})
                     .toInt(),
                 in ? 1 : 0);
    }

    // Touch check-in takes only the ID and fills in the stored user name. A second fixture keeps
    // the first check-in out of the way, and both a cancelled entry and an unknown ID end the
    // program without a check-in.
    void touchCheckIn() {
        Fixture f;
        QCOMPARE(f.session.checkInByTouch(QStringLiteral("3456")), CheckIn::BillingOnly);
        QCOMPARE(f.state.currentUserName, QStringLiteral("Anna"));
        Fixture g;
        QCOMPARE(g.session.checkInByTouch(std::nullopt), CheckIn::EndProgram);
        QCOMPARE(g.session.checkInByTouch(QStringLiteral("9999")), CheckIn::EndProgram);
        QVERIFY(!g.session.isCheckedIn());
    }

    void billingChecks() {
        Fixture f;
        QCOMPARE(f.session.checkInByKeyboard(QStringLiteral("TOM"), QStringLiteral("2345")),
                 CheckIn::MainMenu);
        QVERIFY(f.session.billingMenuReady());
        QVERIFY(f.session.authorizedForBilling());
        QVERIFY(!f.session.billingShowsSalesSummary());
        // Blanking the item column removes that item's speed code, which the keyboard check
        // reports with a service message.
        f.db().exec(QStringLiteral("UPDATE Items SET \"item\" = '' WHERE Desc1 = 'Cola'"));
        QVERIFY(!f.session.billingMenuReady());
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("Menu Items, Menu Groups and/or Speedcode need service!  \r"
                                "Go to Utilities/Menu/Menu Items...  "));
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Service"));
        f.state.settings.touchMode = true; // speed codes are not needed with touch input
        QVERIFY(f.session.billingMenuReady());
        // A single live item is too few, as in the one-item case of the setup checks, so
        // billing-only access is blocked with a maintenance message.
        f.db().exec(QStringLiteral("UPDATE Items SET Deleted = ? WHERE Desc1 <> 'Cola'"), {true});
        QVERIFY(f.session.billingOnlyBlocked());
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("Menu Items and/or Menu Groups need maintenance!  \r"
                                "You can not access Billing. Please inform your superior.  "));
    }

    // db() must return the same object while nothing changes, switch to the archive when
    // archivePath is set, switch back when it is cleared, and reopen after close().
    void connectionFollowsTheConnectionString() {
        Fixture f;
        test::TempDataFolder archive(false, test::TempDataFolder::Engine::EmbeddedFile); // archives are files
        {
            auto other = archive.open();
            other->exec(QStringLiteral("UPDATE Utility SET \"name\" = 'Archive 2025'"));
        }
        Database* first = &f.connection.db();
        QCOMPARE(&f.connection.db(), first);
        f.state.archivePath = archive.databasePath();
        QCOMPARE(WelcomeText(f.connection.db()), QStringLiteral("Welcome to Archive 2025"));
        f.state.archivePath.clear();
        QCOMPARE(WelcomeText(f.connection.db()), QStringLiteral("Welcome to Harbour Lights Bar & Grill"));
        f.connection.close();
        QVERIFY(!f.connection.isOpen());
        QCOMPARE(WelcomeText(f.connection.db()), QStringLiteral("Welcome to Harbour Lights Bar & Grill"));
        QVERIFY(f.connection.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestMainSession)
#include "test_mainsession.moc"
