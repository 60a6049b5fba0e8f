/*
 * Tests the TF39 archive viewer and the report screens it opens on an archive. ArchiveScreen seeds
 * the demo business with bills from November and December 2025 and January 2026, then splits with
 * the clock on 3 February 2026. The pickers and reprint list show that the archive holds December
 * as its last month and none of this year. open() shows the viewer and selects the first archive.
 * Child screens are caught by ModalDriver, their controls read, and then closed with done(0). Free
 * functions such as ArchiveReprintAllowed are called directly with both databases.
 */
#include "../settings/SettingsScreenFixture.h"
#include "access/Rights.h"
#include "data/Money.h"
#include "maintenance/ArchiveSplit.h"
#include "maintenance/ArchiveViewer.h"
#include "maintenance/UtilitiesTexts.h"
#include "reports/ReportTexts.h"
#include "screens/maintenance/TF17.h"
#include "screens/maintenance/TF39.h"
#include "screens/reports/TF04.h"
#include "screens/reports/TR05.h"
#include "screens/reports/TR07.h"
#include "support/ModalDriver.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// Settles a one-item 13.00 cash bill at the given time; it was opened an hour earlier and its item
// was ordered 3000 seconds (50 minutes) before settlement.
void settle(Database& db, const QString& number, const QDateTime& at) {
    db.exec(
        QStringLiteral("INSERT INTO BillA (BillABillA, %1, Waiter, InDate, BillDate, PayMode, Void, "
                       "NetPayment, BillRemark) VALUES (?, '4', 'Tom', ?, ?, 'Cash', ?, ?, 'by the window')")
            .arg(SqlName(QStringLiteral("Table"))),
        {number, at.addSecs(-3600), at, false, QVariant::fromValue(Money::fromCents(1300))});
    db.exec(QStringLiteral("INSERT INTO BillB (BillBBillA, BillNoItem, %1, Quantity, SalesPrice, SumItem, "
                           "ItemsPayment, OrderDate) VALUES (?, '01', 'Fish and Chips', 1, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {number, QVariant::fromValue(Money::fromCents(1300)), QVariant::fromValue(Money::fromCents(1300)),
             QVariant::fromValue(Money::fromCents(1300)), at.addSecs(-3000)});
}

// The demo business with two bills of last year split into an archive in February, and the archive screen
// over it, checked in as the owner.
struct ArchiveScreen {
    ConfigFolder config;
    TempDataFolder folder{true};
    ProgramState state;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 2, 3), QTime(10, 0))};
    QString archive;
    std::unique_ptr<TF39> form;

    ArchiveScreen() {
        state.dataFolder = folder.path();
        state.currentUserName = QStringLiteral("Owner");
        // The owner's check-in ID, with rights the refusal tests take away by switching user.
        state.currentUserId = QStringLiteral("1234");
        {
            // Scoped so the connection closes before SplitIntoArchive works on the folder.
            auto db = folder.open();
            LoadSettingsCopies(*db, state.settings);
            db->exec(QStringLiteral("UPDATE Utility SET PrintInvoice = ?"), {true});
            settle(*db, QStringLiteral("25000001"), QDateTime(QDate(2025, 11, 20), QTime(20, 0)));
            settle(*db, QStringLiteral("25000002"), QDateTime(QDate(2025, 12, 28), QTime(21, 0)));
            settle(*db, QStringLiteral("26000001"), QDateTime(QDate(2026, 1, 15), QTime(21, 0)));
        }
        // Keeps only the file name; openArchive joins it to ArchiveFolder.
        archive = SplitIntoArchive(state, clock).archiveFile;
    }
    void open() {
        form = std::make_unique<TF39>(state, prompter, clock);
        form->setScreenGeometry(QRect(0, 0, 800, 600));
        form->showOnScreen();
        QCoreApplication::processEvents();
        // Index 0 is the only archive this fixture creates.
        form->chooseArchive(0);
    }
    std::unique_ptr<Database> openArchive() {
        return Database::open(ConnectionString::file(ArchiveFolder(state.dataFolder) + archive));
    }
    // A database on a server of another machine: reached over the network.
    void onRemoteServer() {
        ServerSettings remote;
        remote.host = QStringLiteral("db1.local");
        remote.database = QStringLiteral("vantorel");
        WriteServerSettings(state.dataFolder, remote);
    }
};

} // namespace

class TestTF39 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On an archive the period buttons are gone, the pickers start in the archive's last month and the
    // heading says where the figures come from; on the live database nothing of that.
    void reportScreenInArchiveMode() {
        // The pickers run from 01/12/2025, the start of the archive's last month, to 28/12/2025,
        // its last bill. Today is refused without a message, and all six period buttons are
        // hidden.
        ArchiveScreen s;
        QVERIFY(s.archive.endsWith(QLatin1String("-260101.vtd")));
        s.open();
        QString heading;
        QStringList hidden;
        QDate from, to;
        bool todayRefused = false;
        ModalDriver driver;
        driver.whenOpen<TF04>([&](TF04* report) {
            heading = report->control<QLabel>(QStringLiteral("HeadingLab"))->text();
            for (const char* name :
                 {"TodayBut", "YesterdayBut", "ThisMonthBut", "LastMonthBut", "ThisYearBut", "LastYearBut"})
                if (report->control<QPushButton>(QString::fromLatin1(name))->isHidden())
                    hidden << QString::fromLatin1(name);
            from = report->control<QDateEdit>(QStringLiteral("FromDate"))->date();
            to = report->control<QDateEdit>(QStringLiteral("ToDate"))->date();
            report->setOrder(CommentOrder::Date);
            todayRefused = !report->periodClick(PeriodButton::Today);
            report->done(0);
        });
        s.form->reportClick(QStringLiteral("CommentsBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(heading.endsWith(ReportText::ArchiveMark));
        QCOMPARE(hidden.size(), 6);
        QCOMPARE(from, QDate(2025, 12, 1));
        QCOMPARE(to, QDate(2025, 12, 28));
        QVERIFY(todayRefused);
        QVERIFY(s.prompter.messages.empty());

        // Back on the live database the buttons are there.
        s.form.reset();
        QVERIFY(s.state.archivePath.isEmpty());
        auto live = s.folder.open();
        TF04 report(*live, s.state, s.prompter, s.clock);
        QVERIFY(!report.control<QPushButton>(QStringLiteral("TodayBut"))->isHidden());
        QVERIFY(
            !report.control<QLabel>(QStringLiteral("HeadingLab"))->text().endsWith(ReportText::ArchiveMark));
    }

    void reprintInArchiveMode() {
        ArchiveScreen s;
        s.open();
        QString title;
        bool last14Hidden = false;
        QStringList invoices;
        ModalDriver driver;
        driver.whenOpen<TF17>([&](TF17* reprint) {
            title = reprint->title();
            last14Hidden = reprint->control<QPushButton>(QStringLiteral("Last14But"))->isHidden();
            invoices = reprint->invoiceTexts();
            reprint->done(0);
        });
        s.form->reportClick(QStringLiteral("ReprintBut"));
        QCOMPARE(driver.ran(), 1);
        QCOMPARE(title, QStringLiteral("Reprint Invoice") + ReportText::ArchiveMark);
        QVERIFY(last14Hidden);
        // The archive's last fourteen days: December's bill, not November's, and nothing of this year.
        QCOMPARE(invoices.size(), 1);
        QVERIFY(invoices.first().startsWith(QLatin1String("25000002|28/12/2025|13.00")));
    }

    // Each row changes one condition and names the single message and caption expected; the
    // receipts refusal has an empty caption.
    void reprintRefusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::newRow("receipts off") << "receipts" << UtilitiesText::ReceiptsOff << QString();
        QTest::newRow("no right") << "right" << RightsText::UtilityDenied << RightsText::DeniedCaption;
        QTest::newRow("network") << "network" << RightsText::NetworkBlocked
                                 << RightsText::NetworkBlockedCaption;
        QTest::newRow("archive without bills")
            << "bills" << UtilitiesText::NoSales << UtilitiesText::NoSalesCaption;
    }
    void reprintRefusals() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        ArchiveScreen s;
        auto live = s.folder.open();
        auto archive = s.openArchive();
        if (change == QLatin1String("receipts"))
            live->exec(QStringLiteral("UPDATE Utility SET PrintInvoice = ?"), {false});
        if (change == QLatin1String("right"))
            s.state.currentUserName = QStringLiteral("Anna");
        if (change == QLatin1String("bills")) {
            archive->exec(QStringLiteral("DELETE FROM BillB"));
            archive->exec(QStringLiteral("DELETE FROM BillA"));
        }
        // Saved before and written back right after the check, before any assertion, so the
        // settings are restored even when an assertion fails.
        const ServerSettings kept = ReadServerSettings(s.state.dataFolder);
        if (change == QLatin1String("network"))
            s.onRemoteServer();
        // ArchiveReprintAllowed is called directly, so archive mode is set by hand here.
        s.state.archivePath = ArchiveFolder(s.state.dataFolder) + s.archive;
        const bool allowed = ArchiveReprintAllowed(*live, *archive, s.state, s.prompter);
        WriteServerSettings(s.state.dataFolder, kept);
        QVERIFY(!allowed);
        QCOMPARE(s.prompter.messages.size(), size_t(1));
        QCOMPARE(s.prompter.lastMessage(), message);
        QCOMPARE(s.prompter.messages.back().caption, caption);
    }

    // The inventory reports of an archive need its compositions; the check comes before the right.
    void inventoryNeedsCompositions() {
        ArchiveScreen s;
        // With compositions deleted from the archive, TR07 never opens (the driver ran 0 times),
        // and the Menu Items message is the only response.
        s.openArchive()->exec(QStringLiteral("DELETE FROM Association"));
        s.open();
        ModalDriver driver;
        driver.whenOpen<TR07>([](TR07* report) { report->done(0); }, 20);
        s.form->reportClick(QStringLiteral("InventoryAdditionBut"));
        QCOMPARE(driver.ran(), 0);
        QCOMPARE(s.prompter.lastMessage(), QStringLiteral("Please enter Menu Items first    "));
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("  Menu Items"));
    }

    void inventoryReportOpensOnTheArchive() {
        ArchiveScreen s;
        s.open();
        QString heading;
        ModalDriver driver;
        driver.whenOpen<TR07>([&](TR07* report) {
            heading = report->control<QLabel>(QStringLiteral("HeadingLab"))->text();
            report->done(0);
        });
        s.form->reportClick(QStringLiteral("InventoryAdditionBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(heading.endsWith(ReportText::ArchiveMark));
        QVERIFY(s.prompter.messages.empty());
    }

    // The customer accounts as the archive holds them.
    void customerAccountsOnTheArchive() {
        ArchiveScreen s;
        // One stacked bill in the archive yields exactly one open-account row, for Miller.
        s.openArchive()->exec(QStringLiteral("INSERT INTO StackedBill (Customer) VALUES ('Miller')"));
        s.open();
        QString heading;
        QStringList rows;
        ModalDriver driver;
        driver.whenOpen<TR05>([&](TR05* report) {
            heading = report->control<QLabel>(QStringLiteral("HeadingLab"))->text();
            report->setListing(AccountListing::OpenAccounts);
            rows = report->listRows();
            report->done(0);
        });
        s.form->reportClick(QStringLiteral("VipReportBut"));
        QCOMPARE(driver.ran(), 1);
        QVERIFY(heading.endsWith(ReportText::ArchiveMark));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().startsWith(QLatin1String("Miller")));
    }

    void archiveEntryRefusals() {
        ScriptedPrompter prompter;
        {
            // A folder without archives is refused with NoArchive; the trailing slash matches the
            // dataFolder form of the fixture.
            QTemporaryDir empty;
            ProgramState state;
            state.dataFolder = empty.path() + QLatin1Char('/');
            QVERIFY(!ArchiveScreenAllowed(state, prompter));
            QCOMPARE(prompter.lastMessage(), ArchiveViewerText::NoArchive);
            QCOMPARE(prompter.messages.back().caption, QStringLiteral("   Archive"));
        }
        ArchiveScreen s;
        QVERIFY(ArchiveScreenAllowed(s.state, s.prompter));
        QVERIFY(s.prompter.messages.empty());
        // After the remote server is written, entry is refused with NetworkBlocked under "No
        // Access".
        s.onRemoteServer();
        QVERIFY(!ArchiveScreenAllowed(s.state, s.prompter));
        QCOMPARE(s.prompter.lastMessage(), RightsText::NetworkBlocked);
        QCOMPARE(s.prompter.messages.back().caption, QStringLiteral("No Access"));
    }
};

QTEST_MAIN(TestTF39)
#include "test_tf39.moc"
