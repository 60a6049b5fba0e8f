/*
 * Tests of the rights checks AuthorizedForBilling, Authorized, AuthorizedAccess and
 * AuthorizedAnyOf. Each returns whether the checked-in user holds a function code and shows one
 * refusal message through the prompter when he does not. The Fixture gives each test an empty
 * temporary database. checkIn only sets the name and ID in the state, so no check-in logic runs.
 * Rights come from test::AddUser or from rows inserted straight into FunctionAccess.
 */
#include "access/Rights.h"
#include "data/ProgramState.h"
#include "support/AccessRows.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;
using test::ScriptedPrompter;

class TestRights : public QObject {
    Q_OBJECT

    struct Fixture {
        test::TempDataFolder folder;
        std::unique_ptr<Database> db = folder.open();
        ProgramState state;
        ScriptedPrompter prompter;
        Fixture() { state.dataFolder = folder.path(); }
        void checkIn(const QString& name, const QString& id) {
            state.currentUserName = name;
            state.currentUserId = id;
        }
    };

private Q_SLOTS:
    void billingAndUtilityChecks_data() {
        // Each text becomes a FunctionAccess.UserID once '=' is replaced by Tom's number. For
        // example, '0=' gives his number with a leading zero, and '999' gives another number.
        QTest::addColumn<QStringList>("userIds"); // FunctionAccess.UserID texts for Tom's TF02 rows
        QTest::addColumn<bool>("billing");
        QTest::addColumn<bool>("utility");
        QTest::newRow("one row") << QStringList{QStringLiteral("=")} << true << true;
        // The billing check passes duplicate rows and the leading-zero number, while the utility
        // check refuses both.
        QTest::newRow("two rows of the same code")
            << QStringList{QStringLiteral("="), QStringLiteral("=")} << true << false;
        QTest::newRow("number written with a leading zero")
            << QStringList{QStringLiteral("0=")} << true << false;
        QTest::newRow("no row") << QStringList{} << false << false;
        QTest::newRow("another user's row") << QStringList{QStringLiteral("999")} << false << false;
    }
    void billingAndUtilityChecks() {
        QFETCH(QStringList, userIds);
        QFETCH(bool, billing);
        QFETCH(bool, utility);
        Fixture f;
        const qint64 tom = test::AddUser(*f.db, QStringLiteral("Tom"), QStringLiteral("2345"));
        for (QString id : userIds) {
            id.replace(QLatin1Char('='), QString::number(tom));
            f.db->exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                           .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                       {id, QStringLiteral("Billing Access to Billing"), QStringLiteral("TF02")});
        }
        f.checkIn(QStringLiteral("Tom"), QStringLiteral("2345"));

        QCOMPARE(AuthorizedForBilling(*f.db, f.state, f.prompter, QStringLiteral("TF02")), billing);
        // A refusal shows exactly one message and a pass shows none.
        QCOMPARE(f.prompter.messages.size(), size_t(billing ? 0 : 1));
        if (!billing) {
            QCOMPARE(f.prompter.lastMessage(), RightsText::BillingDenied);
            QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("   Access denied"));
            QCOMPARE(f.prompter.messages.back().icon, Prompter::Icon::Exclamation);
        }
        // Cleared so the utility check's messages are counted on their own.
        f.prompter.messages.clear();
        QCOMPARE(Authorized(*f.db, f.state, f.prompter, QStringLiteral("TF02")), utility);
        QCOMPARE(f.prompter.messages.size(), size_t(utility ? 0 : 1));
        if (!utility)
            QCOMPARE(f.prompter.lastMessage(),
                     QStringLiteral("You have insufficient authorization to access this "
                                    "utility.     \r\rPlease contact your supervisor."));
    }

    // TOM as checked in matches the stored Tom, and a code he lacks is still refused.
    void nameIsMatchedWithoutRegardToCase() {
        Fixture f;
        test::AddUser(*f.db, QStringLiteral("Tom"), QStringLiteral("2345"), {QStringLiteral("TF12")});
        f.checkIn(QStringLiteral("TOM"), QStringLiteral("2345"));
        QVERIFY(Authorized(*f.db, f.state, f.prompter, QStringLiteral("TF12")));
        QVERIFY(!Authorized(*f.db, f.state, f.prompter, QStringLiteral("TF05")));
    }

    // A name and ID unknown to the database fail all three checks, each with its own message.
    void unknownUserIsRefused() {
        Fixture f;
        f.checkIn(QStringLiteral("Ghost"), QStringLiteral("9999"));
        QVERIFY(!AuthorizedForBilling(*f.db, f.state, f.prompter, QStringLiteral("TF02")));
        QVERIFY(!Authorized(*f.db, f.state, f.prompter, QStringLiteral("TF02")));
        QVERIFY(!AuthorizedAccess(*f.db, f.state, f.prompter, QStringLiteral("TF35"), QStringLiteral("x."),
                                  QStringLiteral("c")));
        QCOMPARE(f.prompter.messages.size(), size_t(3));
    }

    // Two TF36 rows still pass this check, which finds the user by ID.
    void accessFindsTheUserByHisId() {
        Fixture f;
        test::AddUser(*f.db, QStringLiteral("Tom"), QStringLiteral("2345"),
                      {QStringLiteral("TF36"), QStringLiteral("TF36")});
        // The name does not matter to this check: the ID does.
        f.checkIn(QStringLiteral("Somebody"), QStringLiteral("2345"));
        QVERIFY(AuthorizedAccess(*f.db, f.state, f.prompter, QStringLiteral("TF36"),
                                 QStringLiteral("toggle User-ID input."), QStringLiteral("User-ID")));
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(!AuthorizedAccess(*f.db, f.state, f.prompter, QStringLiteral("TF35"),
                                  QStringLiteral("toggle Keyboard-Touchscreen input."),
                                  QStringLiteral("Keybord-Touchscreen input")));
        QCOMPARE(f.prompter.lastMessage(),
                 QStringLiteral("You have not been entitled to toggle Keyboard-Touchscreen "
                                "input.     \n\nPlease contact your supervisor."));
        // The caption passed in is shown unchanged, spelling included.
        QCOMPARE(f.prompter.messages.back().caption, QStringLiteral("Keybord-Touchscreen input"));
    }

    void anyOfThreeCodes_data() {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("dataFolder"); // empty: the local test folder
        QTest::addColumn<QString>("message");
        QTest::newRow("one of them") << QStringList{QStringLiteral("TF35")} << QString() << QString();
        QTest::newRow("all of them") << QStringList{QStringLiteral("TF33"), QStringLiteral("TF35"),
                                                    QStringLiteral("TF36")}
                                     << QString() << QString();
        QTest::newRow("none") << QStringList{QStringLiteral("TF02")} << QString() << RightsText::AnyOfDenied;
        QTest::newRow("network folder") << QStringList{QStringLiteral("TF36")}
                                        << QStringLiteral("//server/pos/") << RightsText::NetworkBlocked;
    }
    // Any one of the three codes passes with no message, and none gives AnyOfDenied. With the data
    // folder set to //server/pos/, the check fails with NetworkBlocked although Tom holds TF36.
    void anyOfThreeCodes() {
        QFETCH(QStringList, held);
        QFETCH(QString, dataFolder);
        QFETCH(QString, message);
        Fixture f;
        test::AddUser(*f.db, QStringLiteral("Tom"), QStringLiteral("2345"), held);
        f.checkIn(QStringLiteral("Tom"), QStringLiteral("2345"));
        if (!dataFolder.isEmpty())
            f.state.dataFolder = dataFolder;
        const bool ok =
            AuthorizedAnyOf(*f.db, f.state, f.prompter,
                            {QStringLiteral("TF33"), QStringLiteral("TF35"), QStringLiteral("TF36")});
        QCOMPARE(ok, message.isEmpty());
        // Passing rows expect an empty text here, so a pass must show no message at all.
        QCOMPARE(f.prompter.lastMessage(), message);
    }
};

QTEST_GUILESS_MAIN(TestRights)
#include "test_rights.moc"
