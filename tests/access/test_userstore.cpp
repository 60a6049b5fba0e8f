/*
 * Exercises UserStore against a temporary demo database: it covers refusing malformed or clashing
 * user IDs and names, adding, re-keying and deleting users, and guarding the owner's entry. Each
 * test builds its own Fixture, so every case starts from the same three users with no recorded
 * events. The store reads the checked-in user from the shared ProgramState when called, which is
 * why tests switch users by editing f.state. Failure cases install a statement hook on the
 * Database that throws on the event insert. They then check that the user table and its rights
 * rows are exactly as before.
 */
#include "access/UserStore.h"
#include "data/Clock.h"
#include "data/DatabaseError.h"
#include "data/OwnerCode.h"
#include "data/ProgramState.h"
#include "data/SqlNames.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vantorel;

namespace {

// The demo business: the owner "Owner" 1234, Tom 2345, Anna 3456.
struct Fixture {
    test::TempDataFolder folder{true};
    std::unique_ptr<Database> db = folder.open();
    ProgramState state;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0))};
    // Members are initialised in declaration order, so the database is opened from the folder, and
    // state and clock exist, before the store is constructed on them.
    UserStore store{*db, state, clock};

    // The checked-in user is the demo owner, so actions are recorded under the name Owner and
    // owner-only checks pass unless a test switches user.
    Fixture() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        state.currentUserId = QStringLiteral("1234");
    }

    // Looks a user up by exact, case-sensitive name in the store's current list; qFatal stops the
    // whole run when that user is absent.
    UserEntry named(const QString& name) {
        for (const UserEntry& u : store.users())
            if (u.name == name)
                return u;
        qFatal("no user %s", qPrintable(name));
    }
    // Counts FunctionAccess rows for one user; UserID is matched against the AutoNum rendered as
    // text, as the orphan check that uses CAST also does.
    int rights(qint64 autoNum) {
        return db
            ->scalar(QStringLiteral("SELECT count(*) FROM FunctionAccess WHERE UserID = ?"),
                     {QString::number(autoNum)})
            .toInt();
    }
    // Returns every recorded event ordered by its time; DateTime and Event go through SqlName,
    // while the other columns are written plain.
    Rows events() {
        return db->query(QStringLiteral("SELECT %1, %2, UserID, BillNumber FROM Events ORDER BY %1")
                             .arg(SqlName(QStringLiteral("DateTime")), SqlName(QStringLiteral("Event"))));
    }
    int userCount() { return db->scalar(QStringLiteral("SELECT count(*) FROM Pswd")).toInt(); }
};

} // namespace

class TestUserStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows with an empty refusal are IDs the format check accepts; the refusal texts end in blanks
    // and are compared exactly, so the padding is part of what is tested.
    void idForm_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("4968") << QStringLiteral("4968") << QString();
        QTest::newRow("9999") << QStringLiteral("9999") << QString();
        QTest::newRow("0968") << QStringLiteral("0968")
                              << QStringLiteral("The User ID should not start with a Zero!     ");
        // A lone 0 is refused for its leading zero rather than its length, so the zero check comes
        // before the length check.
        QTest::newRow("0 before length")
            << QStringLiteral("0") << QStringLiteral("The User ID should not start with a Zero!     ");
        QTest::newRow("three") << QStringLiteral("123")
                               << QStringLiteral("The User ID should be 4 numbers long!     ");
        QTest::newRow("five") << QStringLiteral("12345")
                              << QStringLiteral("The User ID should be 4 numbers long!     ");
        // These IDs are four characters long and pass the length check, so they reach the
        // digits-only check; the row after them shows that digits of another script do not count
        // as numbers.
        QTest::newRow("letter") << QStringLiteral("12a4")
                                << QStringLiteral("The User ID should consist of numbers only!     ");
        QTest::newRow("blank") << QStringLiteral("12 4")
                               << QStringLiteral("The User ID should consist of numbers only!     ");
        QTest::newRow("other script digits")
            << QStringLiteral("\u0664\u0669\u0666\u0668")
            << QStringLiteral("The User ID should consist of numbers only!     ");
    }
    void idForm() {
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const auto r = CheckUserIdFormat(id);
        // A missing refusal is mapped to an empty text so accepted and refused rows share one
        // comparison; caption, icon and field are checked only when a refusal exists.
        QCOMPARE(r ? r->text : QString(), refusal);
        if (r) {
            QCOMPARE(r->caption, QStringLiteral("  User ID"));
            QCOMPARE(r->icon, Prompter::Icon::Error);
            QCOMPARE(r->field, UserRefusal::Field::Id);
        }
    }

    void listsUsersInTheOrderAdded() {
        Fixture f;
        QStringList names;
        for (const UserEntry& u : f.store.users())
            names << u.name + QLatin1Char('=') + u.id;
        QCOMPARE(names, QStringList({QStringLiteral("Owner=1234"), QStringLiteral("Tom=2345"),
                                     QStringLiteral("Anna=3456")}));
    }

    void newUserIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("field");
        // Names clash regardless of case, including with the owner; the ID 4968 is free, so only
        // the name can cause the refusal.
        QTest::newRow("name in other case")
            << QStringLiteral("TOM") << QStringLiteral("4968") << QStringLiteral("  Duplicate Name")
            << int(UserRefusal::Field::Name);
        QTest::newRow("owner's name in other case")
            << QStringLiteral("oWNER") << QStringLiteral("4968") << QStringLiteral("  Duplicate Name")
            << int(UserRefusal::Field::Name);
        QTest::newRow("ID in use") << QStringLiteral("JOHN") << QStringLiteral("2345")
                                   << QStringLiteral("  Invalid User ID") << int(UserRefusal::Field::Id);
        QTest::newRow("ID starting with 0") << QStringLiteral("JOHN") << QStringLiteral("0968")
                                            << QStringLiteral("  User ID") << int(UserRefusal::Field::Id);
        // A single quote in either field is refused without pointing at a field, whereas the other
        // refusals name the field to return to.
        QTest::newRow("quote in name")
            << QStringLiteral("O'BRIEN") << QStringLiteral("4968") << QStringLiteral("Character not allowed")
            << int(UserRefusal::Field::None);
        QTest::newRow("quote in ID") << QStringLiteral("JOHN") << QStringLiteral("49'8")
                                     << QStringLiteral("Character not allowed")
                                     << int(UserRefusal::Field::None);
        // A thirteen-letter name is refused and points at the name field.
        QTest::newRow("name too long") << QStringLiteral("ABCDEFGHIJKLM") << QStringLiteral("4968")
                                       << QStringLiteral("  User ID") << int(UserRefusal::Field::Name);
    }
    void newUserIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, caption);
        QFETCH(int, field);
        Fixture f;
        const auto r = f.store.addUser(name, id);
        QVERIFY(r);
        QCOMPARE(r->caption, caption);
        QCOMPARE(int(r->field), field);
        // Whatever the reason, a refusal writes nothing: the three demo users remain and no event
        // is recorded.
        QCOMPARE(f.userCount(), 3);
        QVERIFY(f.events().empty());
    }

    void newUserGetsBillingOnlyAndAnEvent() {
        Fixture f;
        UserEntry added;
        QVERIFY(!f.store.addUser(QStringLiteral("JOHN"), QStringLiteral("4968"), &added));
        // The typed name JOHN is stored with only its first letter upper case, while the event
        // text below keeps it as typed.
        QCOMPARE(added.name, QStringLiteral("John"));
        const auto stored = f.store.user(added.autoNum);
        QVERIFY(stored);
        QCOMPARE(stored->name, QStringLiteral("John"));
        QCOMPARE(stored->id, QStringLiteral("4968"));

        const Rows rights =
            f.db->query(QStringLiteral("SELECT %1, %2 FROM FunctionAccess WHERE UserID = ?")
                            .arg(SqlName(QStringLiteral("Code")), SqlName(QStringLiteral("Function"))),
                        {QString::number(added.autoNum)});
        // A new user gets exactly one right, the billing access coded TF02.
        QCOMPARE(rights.size(), size_t(1));
        QCOMPARE(rights[0].text(QStringLiteral("Code")), QStringLiteral("TF02"));
        QCOMPARE(rights[0].text(QStringLiteral("Function")), QStringLiteral("Billing Access to Billing"));

        const Rows events = f.events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].text(QStringLiteral("Event")),
                 QStringLiteral("UserID - Saved or Changed User = JOHN"));
        // The event is logged under the checked-in user's name, with no bill number and at the
        // fixed clock's time.
        QCOMPARE(events[0].text(QStringLiteral("UserID")), QStringLiteral("Owner"));
        QCOMPARE(events[0].text(QStringLiteral("BillNumber")), QString());
        QCOMPARE(events[0].dateTime(QStringLiteral("DateTime")), f.clock.now());
    }

    void newUserLandsWholeOrNotAtAll() {
        Fixture f;
        // Throwing on the event insert makes the addition fail partway; the checks below then
        // prove that the user and rights rows were not kept.
        f.db->setStatementHook([](const QString& sql) {
            if (sql.contains(QStringLiteral("INSERT INTO Events")))
                throw DatabaseError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 f.store.addUser(QStringLiteral("JOHN"), QStringLiteral("4968")));
        // The hook is removed before the checks so later statements run normally.
        f.db->setStatementHook({});
        QCOMPARE(f.userCount(), 3);
        // No FunctionAccess row may point at a user missing from Pswd, so rights written before
        // the failure must be gone too.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT count(*) FROM FunctionAccess WHERE UserID NOT IN "
                                             "(SELECT CAST(AutoNum AS TEXT) FROM Pswd)"))
                     .toInt(),
                 0);
    }

    void sameIdAgainIsAccepted() {
        Fixture f;
        const UserEntry tom = f.named(QStringLiteral("Tom"));
        // Keeping one's own ID is not a clash with oneself, and it succeeds.
        QVERIFY(!f.store.changeId(tom, QStringLiteral("2345")));
        QCOMPARE(f.store.user(tom.autoNum)->id, QStringLiteral("2345"));
        QVERIFY(f.events().empty()); // a change records no event
    }

    void changedIdMustBeFree() {
        Fixture f;
        const UserEntry tom = f.named(QStringLiteral("Tom"));
        const auto r = f.store.changeId(tom, QStringLiteral("3456"));
        QVERIFY(r);
        // 3456 belongs to Anna, so the change is refused and Tom keeps 2345; a free ID then goes
        // through.
        QCOMPARE(r->text, QStringLiteral("Your input is not valid!\nPlease choose another User ID.    "));
        QCOMPARE(f.store.user(tom.autoNum)->id, QStringLiteral("2345"));
        QVERIFY(!f.store.changeId(tom, QStringLiteral("7777")));
        QCOMPARE(f.store.user(tom.autoNum)->id, QStringLiteral("7777"));
    }

    void ownersNewIdIsRecordedAndStaysProtected() {
        Fixture f;
        const UserEntry owner = f.named(QStringLiteral("Owner"));
        QVERIFY(f.store.isOwner(owner));
        // Re-keying the owner also updates the OwnerCode, whose name comes back upper case.
        QVERIFY(!f.store.changeId(owner, QStringLiteral("5678")));
        const OwnerCode code = f.store.owner();
        QCOMPARE(code.name, QStringLiteral("OWNER"));
        QCOMPARE(code.id, QStringLiteral("5678"));

        // Reloaded after the change, the entry is still recognised as the owner, so ownership does
        // not depend on the old ID 1234.
        const UserEntry after = *f.store.user(owner.autoNum);
        QVERIFY(f.store.isOwner(after));
        // Deleting the owner is refused with an information message rather than an error, and no
        // row is removed.
        const auto r = f.store.deleteUser(after);
        QVERIFY(r);
        QCOMPARE(r->text, QStringLiteral("The owner's name is protected! You cannot delete it.   "));
        QCOMPARE(r->caption, QStringLiteral("  Delete User ID"));
        QCOMPARE(r->icon, Prompter::Icon::Information);
        QCOMPARE(f.userCount(), 3);

        // With the new ID checked in, she is still recognised as the owner.
        f.state.currentUserId = QStringLiteral("5678");
        QVERIFY(f.store.ownerIsCheckedIn());
    }

    void onlyTheOwnerSeesOrChangesTheOwnersId() {
        Fixture f;
        const UserEntry owner = f.named(QStringLiteral("Owner"));
        const UserEntry anna = f.named(QStringLiteral("Anna"));
        QVERIFY(f.store.mayRevealId(owner));
        f.state.currentUserName = QStringLiteral("Tom");
        f.state.currentUserId = QStringLiteral("2345");
        // With Tom checked in, the owner's ID is hidden but another user's ID is not.
        QVERIFY(!f.store.mayRevealId(owner));
        QVERIFY(f.store.mayRevealId(anna));
        // Changing the owner's ID as Tom yields a refusal with empty text, so there is no message
        // to show, and neither the owner code nor the user row changes.
        const auto r = f.store.changeId(owner, QStringLiteral("5678"));
        QVERIFY(r);
        QVERIFY(r->text.isEmpty());
        QCOMPARE(f.store.owner().id, QStringLiteral("1234"));
        QCOMPARE(f.store.user(owner.autoNum)->id, QStringLiteral("1234"));
    }

    void deletingAUserDeletesHisRights() {
        Fixture f;
        const UserEntry tom = f.named(QStringLiteral("Tom"));
        const UserEntry anna = f.named(QStringLiteral("Anna"));
        // In the demo data Tom holds 12 rights; Anna's count is taken first so the test can show
        // the delete leaves other users' rights alone.
        QCOMPARE(f.rights(tom.autoNum), 12);
        const int annasRights = f.rights(anna.autoNum);
        QVERIFY(annasRights > 0);
        QVERIFY(!f.store.deleteUser(tom));
        QVERIFY(!f.store.user(tom.autoNum));
        QCOMPARE(f.rights(tom.autoNum), 0);
        QCOMPARE(f.rights(anna.autoNum), annasRights);
        const Rows events = f.events();
        QCOMPARE(events.size(), size_t(1));
        // The event names the deleted user as stored, Tom, with the checked-in Owner as the actor.
        QCOMPARE(events[0].text(QStringLiteral("Event")), QStringLiteral("UserID - Deleted User = Tom"));
        QCOMPARE(events[0].text(QStringLiteral("UserID")), QStringLiteral("Owner"));
    }

    void deleteLandsWholeOrNotAtAll() {
        Fixture f;
        const UserEntry tom = f.named(QStringLiteral("Tom"));
        // As with adding, a failure at the event insert must leave the user and all 12 of his
        // rights in place.
        f.db->setStatementHook([](const QString& sql) {
            if (sql.contains(QStringLiteral("INSERT INTO Events")))
                throw DatabaseError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, f.store.deleteUser(tom));
        f.db->setStatementHook({});
        QVERIFY(f.store.user(tom.autoNum));
        QCOMPARE(f.rights(tom.autoNum), 12);
    }

    void aUserRemovedElsewhereIsReported() {
        Fixture f;
        const UserEntry tom = f.named(QStringLiteral("Tom"));
        auto other = f.folder.open();
        // A second connection removes Tom behind the store's back; the stale UserEntry then makes
        // both changeId and deleteUser throw DatabaseError instead of returning a refusal.
        other->exec(QStringLiteral("DELETE FROM Pswd WHERE AutoNum = ?"), {tom.autoNum});
        QVERIFY_THROWS_EXCEPTION(DatabaseError, f.store.changeId(tom, QStringLiteral("7777")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, f.store.deleteUser(tom));
    }
};

// Runs the test class without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUserStore)
#include "test_userstore.moc"
