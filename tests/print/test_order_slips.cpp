/*
 * Tests order slips, both the single slip printed on the receipt printer and the kitchen and bar
 * slips sent to line printers. Each test builds a ReceiptFixture and fills its Items and BarSlip
 * tables through queue(). It then calls PrintOrderSlip or SendLinePrinterSlips and checks three
 * things: the jobs recorded by the fixture's sink, the prompter's messages, and how many BarSlip
 * rows remain. slipText compares printed text against golden files kept in folders under
 * TEST_DATA_DIR/slips. The other tests cover remark formatting, when line printers count as in
 * use, how the queue is split and filtered, and that a failed print leaves the queue in place.
 */
#include "ReceiptFixture.h"
#include "billing/Settlement.h"
#include "data/IniFile.h"
#include "data/WorkstationIni.h"
#include "print/OrderSlips.h"
#include "print/PrintTexts.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace vantorel;

namespace {

// Reads the whole file as UTF-8; a file that cannot be opened gives a null QString rather than
// failing here, so callers decide what a missing file means.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each item is [description, quantity] and becomes a non-deleted Items row; each queue entry is
// [waiter, table, item, number] and becomes a BarSlip row. A short array reads as empty text or 0,
// because a const QJsonArray returns an undefined value past its end.
void queue(test::ReceiptFixture& f, const QJsonArray& items, const QJsonArray& rows) {
    for (const QJsonValue& v : items) {
        const QJsonArray i = v.toArray();
        f.insert(QStringLiteral("Items"), {{QStringLiteral("Desc1"), i[0].toString()},
                                           {QStringLiteral("RptQty"), i[1].toDouble()},
                                           {QStringLiteral("Deleted"), false}});
    }
    for (const QJsonValue& v : rows) {
        const QJsonArray r = v.toArray();
        f.insert(QStringLiteral("BarSlip"), {{QStringLiteral("Waiter"), r[0].toString()},
                                             {QStringLiteral("TableNum"), r[1].toString()},
                                             {QStringLiteral("Item"), r[2].toString()},
                                             {QStringLiteral("Number"), r[3].toDouble()}});
    }
}

// Rows still in BarSlip: 0 after a print that took the queue, the queued count when a failure kept
// it.
int queued(test::ReceiptFixture& f) {
    return f.db->scalar(QStringLiteral("SELECT count(*) FROM BarSlip")).toInt();
}

// Two menu items and the same two queued for one waiter at table "12"; the item quantities 1 and 2
// decide which list each row lands on, as listsSplitKitchenAndBar shows.
const QJsonArray kItems{QJsonArray{"Fish and Chips", 1}, QJsonArray{"Cola", 2}};
const QJsonArray kQueue{QJsonArray{"Anna", "12", "Fish and Chips", 1}, QJsonArray{"Anna", "12", "Cola", 2}};

// All three printers named; the names are ones the fixture's sink knows, since tests remove "Bar"
// from its list or mark it refusing. The bar's A6 type makes its job a PDF and puts its template
// under PRINT/A6.
LinePrinterSettings bothPrinters() {
    LinePrinterSettings p;
    p.kitchen = QStringLiteral("Kitchen");
    p.kitchenType = QStringLiteral("Receipt Printer (Thermal)");
    p.bar = QStringLiteral("Bar");
    p.barType = QStringLiteral("Default Printer (A6)");
    p.invoice = QStringLiteral("Receipt");
    p.invoiceType = QStringLiteral("Receipt Printer (Thermal)");
    return p;
}

} // namespace

class TestOrderSlips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One data row per subfolder, sorted by name and named after it, so a new case needs only a
    // new folder with input.json and its expected files.
    void slipText_data() {
        QTest::addColumn<QString>("folder");
        const QDir cases(QStringLiteral(TEST_DATA_DIR "/slips"));
        for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            QTest::newRow(qPrintable(name)) << cases.filePath(name);
    }
    void slipText() {
        QFETCH(QString, folder);
        const QJsonObject in =
            QJsonDocument::fromJson(readFile(folder + QStringLiteral("/input.json")).toUtf8()).object();
        // fromJson on an empty or malformed read yields an empty object, so a missing input.json
        // stops here instead of printing an empty queue.
        QVERIFY2(!in.isEmpty(), "input.json is missing or not JSON");
        test::ReceiptFixture f;
        // The paper size chooses the single-slip template, so one folder can test each paper.
        f.setUtility({{QStringLiteral("PaperSize"), in.value(QStringLiteral("paperSize")).toString()}});
        queue(f, in.value(QStringLiteral("items")).toArray(), in.value(QStringLiteral("queue")).toArray());
        auto s = f.services();

        QMap<QString, QString> outputs; // expected file name -> text printed
        // A "printers" object sends the case to the line printers; without it the single slip goes
        // to the shared "Receipt" printer and must match expected.txt.
        if (in.contains(QStringLiteral("printers"))) {
            const WorkstationIni ini(f.folder.path());
            const QJsonObject printers = in.value(QStringLiteral("printers")).toObject();
            // Each key and value is written into the workstation ini's printers section and then
            // read back through LinePrinterSettings::read, so the case covers the reading of the
            // settings as well as the printing.
            for (auto it = printers.begin(); it != printers.end(); ++it)
                IniFile(ini.path()).write(WorkstationIni::PrintersSection, it.key(), it.value().toString());
            const LinePrinterSettings settings = LinePrinterSettings::read(ini);
            QVERIFY(settings.inUse());
            SlipLists lists = ReadSlipLists(*f.db);
            // Each remark is [index into the kitchen list, typed text]; the index must be within
            // the kitchen list, and the text is formatted as remarks() checks before it is
            // attached.
            for (const QJsonValue& v : in.value(QStringLiteral("remarks")).toArray())
                lists.kitchen.at(static_cast<size_t>(v.toArray()[0].toInt())).remark =
                    FormatSlipRemark(v.toArray()[1].toString());
            // When sendTotal is true a third job goes to the invoice printer and is compared with
            // expected_total.txt.
            QCOMPARE(SendLinePrinterSlips(s, lists, in.value(QStringLiteral("sendTotal")).toBool(), settings),
                     PrintOutcome::Printed);
            // Maps each printer name to the suffix of its expected file; a job for any other
            // printer would be filed as "expected_.txt".
            const QMap<QString, QString> names = {{settings.kitchen, QStringLiteral("kitchen")},
                                                  {settings.bar, QStringLiteral("bar")},
                                                  {settings.invoice, QStringLiteral("total")}};
            for (const auto& job : f.sink.jobs)
                outputs.insert(QStringLiteral("expected_%1.txt").arg(names.value(job.printer)),
                               test::JobText(job.document));
            // Two jobs to one printer would share one map entry, so this count check catches a
            // duplicate job that the text comparison would miss.
            QCOMPARE(int(f.sink.jobs.size()), int(outputs.size()));
        } else {
            QCOMPARE(PrintOrderSlip(s), PrintOutcome::Printed);
            QCOMPARE(f.sink.jobs.size(), size_t(1));
            QCOMPARE(f.sink.jobs[0].printer, QStringLiteral("Receipt"));
            outputs.insert(QStringLiteral("expected.txt"), test::JobText(f.sink.jobs[0].document));
        }
        // A successful print shows no message; if one did appear, its text becomes the failure
        // message.
        QVERIFY2(f.prompter.messages.empty(), qPrintable(f.prompter.lastMessage()));
        // Every queued row must be taken once the slips print.
        QCOMPARE(queued(f), 0);

        for (auto it = outputs.begin(); it != outputs.end(); ++it) {
            const QString path = folder + QLatin1Char('/') + it.key();
            // With the variable set, the actual text is written over the expected file before the
            // comparison, which then passes; the changed files show the new output.
            if (qEnvironmentVariableIsSet("VANTOREL_UPDATE_GOLDEN")) {
                QFile out(path);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(it.value().toUtf8());
            }
            // JobText gives a null string when the raw job lacks the printer's start or cut
            // sequence, so that case fails with its own message rather than as a text mismatch.
            QVERIFY2(!it.value().isNull(), "a job lacks the printer's start or cut");
            QCOMPARE(it.value(), readFile(path));
        }
        // Every expected*.txt in the folder must have been produced, so a stale file left for a
        // printer that no longer prints fails the case.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("expected*.txt")}).size(), outputs.size());
    }

    // FormatSlipRemark capitalises the first letter of each blank-separated word, including
    // accented letters, and drops trailing blanks. It keeps leading and inner runs of blanks, so
    // "well done  no sauce" becomes "Well Done  No Sauce", and an all-blank remark comes out
    // empty.
    void remarks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        QTest::newRow("trailing blanks") << "no onions   "
                                         << "No Onions";
        QTest::newRow("two blanks") << "well done  no sauce"
                                    << "Well Done  No Sauce";
        QTest::newRow("leading blank") << " extra hot"
                                       << " Extra Hot";
        QTest::newRow("accents") << "élan à la carte"
                                 << "Élan À La Carte";
        QTest::newRow("empty") << "   "
                               << "";
    }
    void remarks() {
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        QCOMPARE(FormatSlipRemark(typed), printed);
    }

    // Line printers are in use when the kitchen or bar names a printer; an empty name and "None"
    // in any letter case both count as no printer, as the lower-case "none" row shows.
    void linePrintersInUse_data() {
        QTest::addColumn<QString>("kitchen");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("both none") << "None"
                                   << "None" << false;
        QTest::newRow("empty and none") << ""
                                        << "none" << false;
        QTest::newRow("kitchen only") << "Kitchen"
                                      << "None" << true;
        QTest::newRow("bar only") << ""
                                  << "Bar" << true;
    }
    void linePrintersInUse() {
        QFETCH(QString, kitchen);
        QFETCH(QString, bar);
        QFETCH(bool, inUse);
        LinePrinterSettings p;
        p.kitchen = kitchen;
        p.bar = bar;
        QCOMPARE(p.inUse(), inUse);
    }

    // Items' RptQty marks each item: 1 for kitchen, 2 for bar, 0 for neither. The lower-case "fish
    // and chips" row still lands on the kitchen list, so item names match whatever their case.
    // Equal rows are not merged, which is why two kitchen entries appear.
    void listsSplitKitchenAndBar() {
        test::ReceiptFixture f;
        queue(f, {QJsonArray{"Fish and Chips", 1}, QJsonArray{"Cola", 2}, QJsonArray{"Peanuts", 0}},
              {QJsonArray{"Tom", "05", "Cola", 2}, QJsonArray{"Tom", "05", "fish and chips", 1},
               QJsonArray{"Anna", "06", "Peanuts", 1}, QJsonArray{"Tom", "05", "Fish and Chips", 1}});
        // With no waiter or table given, every queued row is listed, so the table 06 row still
        // reaches the bar list while the list reports table 05.
        const SlipLists lists = ReadSlipLists(*f.db);
        QCOMPARE(lists.waiter, QStringLiteral("Tom"));
        QCOMPARE(lists.table, QStringLiteral("05"));
        QCOMPARE(lists.kitchen.size(), size_t(2));
        QCOMPARE(lists.bar.size(), size_t(2));
        QCOMPARE(lists.bar[0].item, QStringLiteral("Cola"));
        QCOMPARE(lists.bar[0].number, 2);
        QCOMPARE(lists.bar[1].item, QStringLiteral("Peanuts"));

        // The touch screen leaves out items marked for neither.
        const SlipLists touch = ReadSlipLists(*f.db, SlipListing::MarkedOnly);
        QCOMPARE(touch.kitchen.size(), size_t(2));
        QCOMPARE(touch.bar.size(), size_t(1));
        QCOMPARE(touch.bar[0].item, QStringLiteral("Cola"));
    }

    // A missing printer and a refusing printer both give PrinterFailed; a missing template gives
    // MissingTemplate.
    void singleSlipKeepsTheQueueWhenItCannotPrint_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("outcome");
        QTest::newRow("printer missing") << "missing" << int(PrintOutcome::PrinterFailed);
        QTest::newRow("printer refuses") << "refuses" << int(PrintOutcome::PrinterFailed);
        QTest::newRow("template missing") << "template" << int(PrintOutcome::MissingTemplate);
    }
    void singleSlipKeepsTheQueueWhenItCannotPrint() {
        QFETCH(QString, failure);
        QFETCH(int, outcome);
        test::ReceiptFixture f;
        queue(f, kItems, kQueue);
        // Each failure is made in the fixture: the printer is dropped from the sink's list, or
        // marked refusing, or the single-slip template is deleted from the RPT folder.
        if (failure == QLatin1String("missing"))
            f.sink.printers.removeAll(QStringLiteral("Receipt"));
        else if (failure == QLatin1String("refuses"))
            f.sink.refusing << QStringLiteral("Receipt");
        else
            QVERIFY(QFile::remove(f.folder.path() + QStringLiteral("PRINT/RPT/Barslip.frf")));
        auto s = f.services();
        QCOMPARE(int(PrintOrderSlip(s)), outcome);
        // No job, both rows kept, and exactly one message captioned "  Printing stopped".
        QVERIFY(f.sink.jobs.empty());
        QCOMPARE(queued(f), 2);
        QCOMPARE(f.prompter.messages.size(), size_t(1));
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("  Printing stopped"));
        // Only printer failures end with the sentence saying the slip was kept; the
        // missing-template message is not checked for it.
        if (failure != QLatin1String("template"))
            QVERIFY(f.prompter.messages[0].text.endsWith(PrintText::OrderSlipKept()));
    }

    void aTablesSlipIsSentAloneAndAFailedOneIsKept() {
        test::ReceiptFixture f;
        queue(f, kItems,
              {QJsonArray{"Anna", "12", "Fish and Chips", 1}, QJsonArray{"Anna", "12", "Cola", 2},
               QJsonArray{"Anna", "7", "Cola", 1}, QJsonArray{"Anna", "9", "Cola", 3}});
        auto s = f.services();
        // With a table given, only that table's two rows print and are taken; the rows for tables
        // 7 and 9 remain.
        QCOMPARE(PrintOrderSlip(s, QStringLiteral("12")), PrintOutcome::Printed);
        QCOMPARE(f.sink.jobs.size(), size_t(1));
        QCOMPARE(queued(f), 2);
        QVERIFY(!UserOrderSlipPending(*f.db, f.state, QStringLiteral("12")));
        QVERIFY(UserOrderSlipPending(*f.db, f.state, QStringLiteral("7")));

        f.sink.refusing << QStringLiteral("Receipt");
        // A failed print of table 7 takes nothing, so both remaining rows are still queued.
        QCOMPARE(PrintOrderSlip(s, QStringLiteral("7")), PrintOutcome::PrinterFailed);
        QCOMPARE(queued(f), 2);
        // Leaving the bill drops the lines never sent by choice and keeps the slip that failed.
        CleanBarslip(*f.db, f.state, {QStringLiteral("7")});
        // Table 9's row was never asked for and is dropped, while table 7's failed row stays
        // pending.
        QVERIFY(UserOrderSlipPending(*f.db, f.state, QStringLiteral("7")));
        QVERIFY(!UserOrderSlipPending(*f.db, f.state, QStringLiteral("9")));
        f.sink.refusing.clear();
        // Once the printer accepts again, table 7 prints and the queue is empty, which confirms
        // that table 9's row is gone.
        QCOMPARE(PrintOrderSlip(s, QStringLiteral("7")), PrintOutcome::Printed);
        QCOMPARE(queued(f), 0);
    }

    void emptyQueuePrintsNothing() {
        test::ReceiptFixture f;
        auto s = f.services();
        // An empty queue is not an error: NotWanted, with no job and no message.
        QCOMPARE(PrintOrderSlip(s), PrintOutcome::NotWanted);
        QVERIFY(f.sink.jobs.empty());
        QVERIFY(f.prompter.messages.empty());
    }

    // Each row breaks only the bar side, while the kitchen printer and its template stay fine.
    void linePrintersCheckEverythingFirst_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("bar printer missing") << "missing";
        QTest::newRow("bar printer set to None") << "none";
        QTest::newRow("bar template missing") << "template";
    }
    void linePrintersCheckEverythingFirst() {
        QFETCH(QString, failure);
        test::ReceiptFixture f;
        queue(f, kItems, kQueue);
        LinePrinterSettings p = bothPrinters();
        if (failure == QLatin1String("missing"))
            f.sink.printers.removeAll(QStringLiteral("Bar"));
        else if (failure == QLatin1String("none"))
            p.bar = QStringLiteral("None");
        else
            QVERIFY(QFile::remove(f.folder.path() + QStringLiteral("PRINT/A6/BarslipLP.frf")));
        auto s = f.services();
        // The failures give different outcomes, so any outcome other than Printed passes here.
        QVERIFY(SendLinePrinterSlips(s, ReadSlipLists(*f.db), true, p) != PrintOutcome::Printed);
        QVERIFY(f.sink.jobs.empty()); // not even the kitchen got its slip
        // Both rows stay queued and one message explains the stop.
        QCOMPARE(queued(f), 2);
        QCOMPARE(f.prompter.messages.size(), size_t(1));
    }

    // The bar refuses after the kitchen has printed, so the kitchen job is recorded, yet both rows
    // stay queued and the message names the refusing printer and what already printed.
    void aRefusedSlipKeepsTheQueueAndSaysWhatPrinted() {
        test::ReceiptFixture f;
        queue(f, kItems, kQueue);
        f.sink.refusing << QStringLiteral("Bar");
        auto s = f.services();
        QCOMPARE(SendLinePrinterSlips(s, ReadSlipLists(*f.db), false, bothPrinters()),
                 PrintOutcome::PrinterFailed);
        QCOMPARE(f.sink.jobs.size(), size_t(1));
        QCOMPARE(f.sink.jobs[0].printer, QStringLiteral("Kitchen"));
        QCOMPARE(queued(f), 2);
        QVERIFY(f.prompter.lastMessage().contains(QStringLiteral("\"Bar\" did not accept")));
        QVERIFY(f.prompter.lastMessage().contains(QStringLiteral("Already printed for: kitchen.")));
    }

    // The line printers get one waiter's table; what other bills and other workstations queued stays.
    void linePrintersSendOneTableAndTakeOnlyIt() {
        test::ReceiptFixture f;
        queue(f, kItems,
              {QJsonArray{"Anna", "12", "Fish and Chips", 1}, QJsonArray{"Tom", "12", "Cola", 5},
               QJsonArray{"Anna", "7", "Cola", 1}, QJsonArray{"Anna", "12", "Cola", 2}});
        // With OthersToBar, a waiter and a table, only that waiter's rows at table "12" are
        // listed: one kitchen row and the bar's Cola for 2. The other waiter's row at the same
        // table and the row for table 7 are left out.
        const SlipLists lists =
            ReadSlipLists(*f.db, SlipListing::OthersToBar, QStringLiteral("Anna"), QStringLiteral("12"));
        QCOMPARE(lists.kitchen.size(), size_t(1));
        QCOMPARE(lists.bar.size(), size_t(1));
        QCOMPARE(lists.bar[0].number, 2);
        QCOMPARE(lists.table, QStringLiteral("12"));
        // Queued at another till while the dialog was open: not on this slip, so not taken.
        f.insert(QStringLiteral("BarSlip"), {{QStringLiteral("Waiter"), QStringLiteral("Tom")},
                                             {QStringLiteral("TableNum"), QStringLiteral("9")},
                                             {QStringLiteral("Item"), QStringLiteral("Cola")},
                                             {QStringLiteral("Number"), 1.0}});
        auto s = f.services();
        // Sending takes only the rows on these lists, so the row added after listing survives
        // along with the two left out.
        QCOMPARE(SendLinePrinterSlips(s, lists, false, bothPrinters()), PrintOutcome::Printed);
        QCOMPARE(f.sink.jobs.size(), size_t(2));
        QStringList left;
        for (const Row& r : f.db->query(QStringLiteral("SELECT * FROM BarSlip ORDER BY Waiter, TableNum")))
            left << r.text(QStringLiteral("Waiter")) + QLatin1Char('/') + r.text(QStringLiteral("TableNum"));
        // Remaining rows, sorted by waiter and then table.
        QCOMPARE(left, QStringList({"Anna/7", "Tom/12", "Tom/9"}));
    }

    // The kitchen job comes first; the bar's A6 type makes its job a PDF rather than raw text, and
    // the queue is still emptied.
    void sheetPrinterGetsPages() {
        test::ReceiptFixture f;
        queue(f, kItems, kQueue);
        auto s = f.services();
        QCOMPARE(SendLinePrinterSlips(s, ReadSlipLists(*f.db), false, bothPrinters()), PrintOutcome::Printed);
        QCOMPARE(f.sink.jobs.size(), size_t(2));
        QCOMPARE(f.sink.jobs[1].printer, QStringLiteral("Bar"));
        QCOMPARE(f.sink.jobs[1].format, PrintSink::Format::Pdf);
        QCOMPARE(queued(f), 0);
    }
};

// QTEST_MAIN supplies main() to run every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOrderSlips)
#include "test_order_slips.moc"
