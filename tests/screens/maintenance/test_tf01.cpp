/*
 * Exercises the TF01 maintenance screen end to end through a Screen helper that seeds a temporary
 * data folder with bills, builds the form with a scripted prompter and a fixed clock, and shows
 * it. Each test waits up to 20 seconds for the screen's opening steps to finish, then walks its
 * panels by clicking buttons: the missing-numbers list, an optional setup-gaps list, the USB offer
 * and the results. The drive finder always reports no drives, so the backup path can only report
 * that none was found. A recording print sink captures print jobs, and the last test only checks
 * that a fresh data folder carries the missing-bills report template.
 */
#include "../../print/RecordingPrintSink.h"
#include "../settings/SettingsScreenFixture.h"
#include "print/DataFolderFiles.h"
#include "print/PrintTexts.h"
#include "print/ReportPrinting.h"
#include "screens/maintenance/TF01.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace vantorel;

namespace {

// Owns everything the form is built from. The form is declared last, so it is destroyed first,
// before the state, prompter and clock it was given.
struct Screen {
    test::ConfigFolder config;
    test::TempDataFolder folder{true};
    ProgramState state;
    test::ScriptedPrompter prompter;
    // A fixed time keeps every run alike; the seeded bills are dated 10 February of the same year.
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    std::unique_ptr<TF01> form;

    explicit Screen(const QStringList& bills, bool costGaps = false) {
        state.dataFolder = folder.path();
        auto db = folder.open();
        // Zeroing every item's cost creates the setup gap that printsTheSetupGaps expects as
        // exactly one "Cost for " row.
        if (costGaps)
            db->exec(QStringLiteral("UPDATE Items SET Cost = 0"));
        for (const QString& b : bills)
            db->exec(QStringLiteral("INSERT INTO BillA (BillABillA, InDate, PayMode) VALUES (?, ?, ?)"),
                     {b, QDateTime(QDate(2026, 2, 10), QTime(12, 0)), QStringLiteral("Cash")});
        // Drops the test's own connection before the form is constructed and opens the folder
        // itself.
        db.reset();
        form = std::make_unique<TF01>(state, prompter, clock);
        // With an empty drive list, clicking BackupBut can only end in "No USB drive found!".
        form->setDriveFinder([] { return std::vector<RemovableDrive>{}; });
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
    }
    template <typename T> T* child(const QString& name) { return form->control<T>(name); }
    QStringList listed() {
        QStringList rows;
        auto* list = child<QListWidget>(QStringLiteral("ListBox"));
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
};

} // namespace

class TestTF01 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The steps run as the screen opens; the missing numbers come first, then the setup gaps (if any), then
    // the USB offer; without a removable drive the backup button says so.
    void stepsThenPanelsThenNoUsbDrive() {
        // Bills 1, 2 and 5 leave a gap, so the missing list must be exactly 26000003 and 26000004.
        Screen s({QStringLiteral("26000001"), QStringLiteral("26000002"), QStringLiteral("26000005")});
        QTRY_VERIFY_WITH_TIMEOUT(s.child<QWidget>(QStringLiteral("ListPan"))->isVisible(), 20000);
        QCOMPARE(s.child<QLabel>(QStringLiteral("ListTitle"))->text(),
                 QStringLiteral("Missing Bills (2026)"));
        QCOMPARE(s.listed(), (QStringList{"26000003", "26000004"}));
        // The label already reads 100% while busy() is still true, and doneClick is ignored until
        // the run reaches the results.
        QCOMPARE(s.child<QLabel>(QStringLiteral("PercentLab"))->text(), QStringLiteral("100%")); // shown last
        QVERIFY(s.form->busy());
        s.form->doneClick(); // ignored while busy
        QVERIFY(s.form->isVisible());
        s.child<QPushButton>(QStringLiteral("NextBut"))->click();
        // Whether setup gaps appear depends on the seeded folder's data, so a second Next is
        // clicked only while the list panel is still showing.
        if (s.child<QWidget>(QStringLiteral("ListPan"))->isVisible())
            s.child<QPushButton>(QStringLiteral("NextBut"))->click(); // past the setup gaps
        QVERIFY(s.child<QWidget>(QStringLiteral("UsbPan"))->isVisible());
        s.child<QPushButton>(QStringLiteral("UsbYesBut"))->click();
        auto* backup = s.child<QPushButton>(QStringLiteral("BackupBut"));
        QVERIFY(backup->isVisible());
        backup->click();
        QCOMPARE(backup->text(), QStringLiteral("No USB drive found!"));
        QVERIFY(s.child<QWidget>(QStringLiteral("ResultsPan"))->isVisible());
        QVERIFY(s.child<QLabel>(QStringLiteral("ResultsLab"))
                    ->text()
                    .contains(QStringLiteral("Number of Bills (2026):</td><td width=20></td><td>3<")));
        QVERIFY(!s.form->busy());
        // The local backup file is checked only when the data folder is not on a server.
        if (!s.folder.onServer())
            QVERIFY(QFile::exists(s.folder.path() + QStringLiteral("Backup/Vantorel.vtd")));
        s.form->doneClick();
        QVERIFY(!s.form->isVisible());
    }

    // Nothing missing and no gaps: straight to the USB offer; "No" shows the results.
    void nothingMissingGoesToUsb() {
        Screen s({QStringLiteral("26000001")});
        // The intro label hiding is taken as the sign that the opening steps are done.
        QTRY_VERIFY_WITH_TIMEOUT(!s.child<QWidget>(QStringLiteral("IntroLab"))->isVisible(), 20000);
        if (s.child<QWidget>(QStringLiteral("ListPan"))->isVisible()) {
            QCOMPARE(s.child<QLabel>(QStringLiteral("ListTitle"))->text(),
                     QStringLiteral("Maintenance required..."));
            s.child<QPushButton>(QStringLiteral("NextBut"))->click();
        }
        QVERIFY(s.child<QWidget>(QStringLiteral("UsbPan"))->isVisible());
        s.child<QPushButton>(QStringLiteral("UsbNoBut"))->click();
        QVERIFY(s.child<QWidget>(QStringLiteral("ResultsPan"))->isVisible());
        // isHidden tests the button's own flag, so answering "No" must leave backup explicitly
        // hidden.
        QVERIFY(s.child<QPushButton>(QStringLiteral("BackupBut"))->isHidden());
    }

    // "Print" on the setup gaps sends them, as they are listed, to the default printer.
    void printsTheSetupGaps() {
        Screen s({QStringLiteral("26000001")}, true);
        test::RecordingPrintSink sink;
        s.form->setPrintSink(sink);
        QTRY_VERIFY_WITH_TIMEOUT(s.child<QWidget>(QStringLiteral("ListPan"))->isVisible(), 20000);
        QCOMPARE(s.child<QLabel>(QStringLiteral("ListTitle"))->text(),
                 QStringLiteral("Maintenance required..."));
        QCOMPARE(s.listed().filter(QStringLiteral("Cost for ")).size(), 1);
        auto* print = s.child<QPushButton>(QStringLiteral("PrintBut"));
        QVERIFY(print->isVisible());
        // The sink starts with no printers: the first click only sets the prompter's message and
        // queues no job.
        print->click(); // no printer: said so, nothing sent
        QCOMPARE(s.prompter.lastMessage(), PrintText::NoPrinterSet());
        QVERIFY(sink.jobs.empty());
        // Once a default printer exists, one click yields one PDF job addressed to it.
        sink.printers = {QStringLiteral("Office")};
        sink.defaultName = QStringLiteral("Office");
        print->click();
        QCOMPARE(sink.jobs.size(), size_t(1));
        QCOMPARE(sink.jobs[0].printer, QStringLiteral("Office"));
        QCOMPARE(sink.jobs[0].format, PrintSink::Format::Pdf);
        s.child<QPushButton>(QStringLiteral("NextBut"))->click();
        QVERIFY(s.child<QWidget>(QStringLiteral("UsbPan"))->isVisible());
    }

    // "Print" of the missing numbers uses a template every new data folder receives.
    void missingBillsTemplateIsShipped() {
        test::TempDataFolder folder(true);
        // A non-empty path shows the file was found. If the template fails to parse,
        // ReadTemplateFile's error text becomes the failure message.
        const QString path =
            FindInDataFolder(folder.path(), QStringLiteral("PRINT/REPORTS/MissingBills.frf"));
        QVERIFY(!path.isEmpty());
        QString error;
        QVERIFY2(ReadTemplateFile(path, &error).has_value(), qPrintable(error));
    }
};

QTEST_MAIN(TestTF01)
#include "test_tf01.moc"
