/*
 * Tests RunGuarded, which runs an action and turns a thrown DatabaseError into an error message
 * through the prompter, and the ScriptedPrompter rule that a question with no scripted answer
 * fails the test. The last test starts the probe program as its own process and checks that
 * reaching the last-resort handler even once makes the whole run exit with a failure code and a
 * message on stderr.
 */
#include "data/DatabaseError.h"
#include "support/ScriptedPrompter.h"
#include "ui/RunGuarded.h"

#include <QProcess>
#include <QTest>

using namespace vantorel;
using namespace vantorel::test;

class TestRunGuarded : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsAFailureAndStopsIt() {
        ScriptedPrompter prompter;
        bool after = false;
        // The line after the throw must never run; RunGuarded returns false when the action threw.
        const bool ran = RunGuarded(prompter, [&] {
            throw DatabaseError(QStringLiteral("The database is locked."));
            after = true;
        });
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(prompter.lastMessage(), QStringLiteral("The database is locked."));
        QCOMPARE(prompter.messages.back().icon, Prompter::Icon::Error);
        // A failure the guard caught does not count as an unguarded one.
        QCOMPARE(UnguardedFailures(), 0);
    }

    void anActionThatRunsThroughShowsNothing() {
        ScriptedPrompter prompter;
        int runs = 0;
        QVERIFY(RunGuarded(prompter, [&] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(prompter.messages.empty());
    }

    // A question a test did not script fails that test; here the failure is the expected one.
    void anUnscriptedQuestionFailsTheTest() {
        ScriptedPrompter prompter;
        // Continue lets the test carry on past each expected failure, so all three kinds of
        // question are checked in one function.
        QEXPECT_FAIL("", "nothing was scripted for the question", Continue);
        const Prompter::Answer answer = prompter.ask(QStringLiteral("Delete this item?"), QString(),
                                                     Prompter::Buttons::YesNo, Prompter::Icon::Question);
        QVERIFY(answer == Prompter::Answer::No);
        QEXPECT_FAIL("", "nothing was scripted for the text", Continue);
        QVERIFY(!prompter.askText(QStringLiteral("Table"), QString(), 4, false));
        QEXPECT_FAIL("", "nothing was scripted for the approval", Continue);
        QVERIFY(prompter.requestApproval(QStringLiteral("26000001"), QStringLiteral("Void")) ==
                Prompter::Approval::Refused);
        // A message with only OK asks nothing.
        QVERIFY(prompter.ask(QStringLiteral("Done."), QString(), Prompter::Buttons::Ok,
                             Prompter::Icon::Information) == Prompter::Answer::Ok);
    }

    // Every test executable carries the check that the last-resort handler was never reached; a program
    // that reaches it once fails even though its main() ends normally.
    void aRunThatReachedTheLastResortFails_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("never reached") << QStringList() << 0;
        QTest::newRow("reached once") << QStringList{QStringLiteral("escape")} << 1;
    }
    void aRunThatReachedTheLastResortFails() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QProcess probe;
        // Run as a separate process because the check only acts when that process ends; the path
        // comes from the UNGUARDED_PROBE_EXE macro.
        probe.start(QStringLiteral(UNGUARDED_PROBE_EXE), arguments);
        QVERIFY(probe.waitForFinished(60000));
        // The check ends the process through _Exit with EXIT_FAILURE, so the exit still counts as
        // normal and only the code shows the failure.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), exitCode);
        QCOMPARE(probe.readAllStandardError().contains("last-resort handler"), exitCode != 0);
    }
};

QTEST_GUILESS_MAIN(TestRunGuarded)
#include "test_runguarded.moc"
