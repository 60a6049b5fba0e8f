/*
 * Exercises the menu import from files written into the temporary folder. It covers reading and
 * cleaning names and prices, transferring the list into Items, and reporting what was left over.
 * The local Fixture chains ReadImportList, TransferImport and ReportLeftOver, and lists the rows
 * still carrying ImportedCode so that results compare as strings. The name and price rules are
 * table-driven. Other tests write text, CSV, .xlsx and .xls files, then cover refused files, a
 * transfer failing halfway, re-import confirmation, allocation and undo. The expected costs are
 * the price / 3 to the nearest 0.10, so 3.50 gives 1.20.
 */
#include "ImportFileWriter.h"
#include "MenuFixture.h"
#include "data/DatabaseError.h"
#include "data/IniFile.h"
#include "menu/ImportReaders.h"
#include "menu/ItemImport.h"

#include <QDir>
#include <QTest>

using namespace vantorel;
using namespace vantorel::test;
using Answer = Prompter::Answer;

namespace {

// These captions are compared with the prompter's messages, and their leading blanks are part of
// them.
const QString PricingCaption = QStringLiteral("   Pricing Problem!");
const QString TextCaption = QStringLiteral("   Text file");
const QString ImportCaption = QStringLiteral("   Import of Menu Items");

struct Fixture : MenuFixture {
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // Reads and transfers a file; the items of Items afterwards as "name|price|cost|margin|code|group".
    std::optional<TransferResult> import(const QString& path) {
        // A list that cannot be read ends the run before any transfer, so Items stays as it was
        // and no leftovers are reported.
        const auto list = ReadImportList(path, prompter);
        if (!list)
            return std::nullopt;
        const TransferResult result = TransferImport(*db, state.dataFolder, *list);
        ReportLeftOver(result, prompter);
        return result;
    }
    // Only rows whose code is still ImportedCode are kept, formatted as name, price, cost, margin
    // and main group joined by bars.
    QStringList imported() {
        QStringList rows;
        for (const ItemRow& r : MenuStore(*db).allItems()) {
            if (r.code == ImportedCode)
                rows << QStringList{r.name, r.price.toPlainString(2), r.cost.toPlainString(2),
                                    r.margin.toPlainString(4), r.mainGroup}
                            .join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList captions() const {
        QStringList c;
        for (const auto& m : prompter.messages)
            c << m.caption;
        return c;
    }
};

} // namespace

class TestItemImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty result means the name is refused. Leading articles are stripped one after another,
    // so "An The Pie" gives "Pie", and "12 Beers" loses its number. "7 Up" keeps its digit and is
    // refused. Grade words go upper case, and "X O" closes up to XO.
    void normalisation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("article The") << "The House Red"
                                     << "House Red";
        QTest::newRow("article A") << "A Glass Of Wine"
                                   << "Glass Of Wine";
        QTest::newRow("article An then The") << "An The Pie"
                                             << "Pie";
        QTest::newRow("leading number") << "12 Beers"
                                        << "Beers";
        QTest::newRow("one digit stays and refuses") << "7 Up"
                                                     << "";
        QTest::newRow("vsop") << "Cognac Vsop"
                              << "Cognac VSOP";
        QTest::newRow("xo") << "Hennessy Xo"
                            << "Hennessy XO";
        QTest::newRow("ncs") << "Martell Ncs"
                             << "Martell NCS";
        QTest::newRow("split grade closes up") << "Brandy X O"
                                               << "Brandy XO";
        QTest::newRow("trailing blanks") << "Tiger   "
                                         << "Tiger";
        QTest::newRow("lower-case start refused") << "tiger"
                                                  << "";
        QTest::newRow("reserved name refused") << "Miscellaneous"
                                               << "";
        QTest::newRow("set-menu mark refused") << "Lunch*"
                                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void normalisation() {
        QFETCH(QString, name);
        QFETCH(QString, normalised);
        QCOMPARE(NormaliseImportedName(name), normalised);
    }

    // Cleaning happens while reading. An ampersand is dropped along with the character after it,
    // so "FISH & CHIPS" loses "& " and becomes "Fish Chips". Apostrophes go, words are
    // title-cased, and a line break becomes a blank.
    void cleaningOnReading_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::newRow("ampersand takes the next character") << "FISH & CHIPS"
                                                            << "Fish Chips";
        QTest::newRow("apostrophe") << "chef's salad"
                                    << "Chefs Salad";
        QTest::newRow("title case") << "THE HOUSE RED"
                                    << "The House Red";
        QTest::newRow("line break in a cell") << "House\nRed"
                                              << "House Red";
    }
    void cleaningOnReading() {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(CleanImportedName(raw), clean);
    }

    // Accepted prices come back with two places, so "80" gives 80.00. Refused are letters, zero in
    // any spelling, a decimal comma, a thousands separator, negatives, empty text, and values such
    // as 0.001 that would show as 0.00.
    void prices_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("price"); // empty: refused
        QTest::newRow("plain") << "45.00"
                               << "45.00";
        QTest::newRow("whole") << "80"
                               << "80.00";
        QTest::newRow("blanks around") << "  3.5 "
                                       << "3.50";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("bare 0") << "0"
                                << "";
        QTest::newRow("0.00") << "0.00"
                              << "";
        QTest::newRow("0,00") << "0,00"
                              << "";
        QTest::newRow("thousands separator") << "1,250.00"
                                             << "";
        QTest::newRow("negative") << "-4"
                                  << "";
        QTest::newRow("shows as 0.00") << "0.001"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void prices() {
        QFETCH(QString, text);
        QFETCH(QString, price);
        const auto p = ImportedPrice(text);
        QCOMPARE(p ? p->toPlainString(2) : QString(), price);
    }

    // The cases of a text file, each read and transferred into a database holding one item ("Tiger").
    void textFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("imported");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("leftOver");
        // Each row holds the file bytes, the imported rows expected, the captions shown in order,
        // and how many names were left over as duplicates.
        QTest::newRow("house red") << QByteArray("THE HOUSE RED   45.00\r\n")
                                   << QStringList{"House Red|45.00|15.00|66.6667|X"} << QStringList{} << 0;
        QTest::newRow("beers") << QByteArray("12 Beers   3.50\n") << QStringList{"Beers|3.50|1.20|65.7143|X"}
                               << QStringList{} << 0;
        QTest::newRow("vsop") << QByteArray("Cognac Vsop   80\n")
                              << QStringList{"Cognac VSOP|80.00|26.70|66.6250|X"} << QStringList{} << 0;
        // Lager appears twice in the file. One Lager is added at 6.00, one goes to the leftovers,
        // and a single import message is shown.
        QTest::newRow("duplicate in file")
            << QByteArray("Lager   5\n\nLager   6\n") << QStringList{"Lager|6.00|2.00|66.6667|X"}
            << QStringList{ImportCaption} << 1;
        // Names already in Items match in any case, so PALE ALE meets Pale ale.
        QTest::newRow("already an item, any case")
            << QByteArray("PALE ALE   5\nLager   6\n") << QStringList{"Lager|6.00|2.00|66.6667|X"}
            << QStringList{ImportCaption} << 1;
        // A deactivated item still holds its name, so Old Ale is left over.
        QTest::newRow("a deactivated item is no new item")
            << QByteArray("Old Ale   5\nLager   6\n") << QStringList{"Lager|6.00|2.00|66.6667|X"}
            << QStringList{ImportCaption} << 1;
        // Each bad price skips only its own row, with one pricing message per row, while Cider
        // still goes in.
        QTest::newRow("bad prices skip their rows")
            << QByteArray("Lager   abc\nStout   0\nPorter   0.00\nBock   0,00\nMild   1,250.00\nCider   4\n")
            << QStringList{"Cider|4.00|1.30|67.5000|X"}
            << QStringList{PricingCaption, PricingCaption, PricingCaption, PricingCaption, PricingCaption}
            << 0;
        // This row and the next two are refused as whole files: nothing is added and only a
        // text-file message is shown.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBFLager   5\n") << QStringList{} << QStringList{TextCaption} << 0;
        QTest::newRow("leading punctuation")
            << QByteArray("Lager   5\n-Stout   6\n") << QStringList{} << QStringList{TextCaption} << 0;
        QTest::newRow("fewer than three blanks")
            << QByteArray("Lager   5\nStout  6\n") << QStringList{} << QStringList{TextCaption} << 0;
        // The single byte outside ASCII is read as a Windows-1252 letter, and the name is imported
        // with it.
        QTest::newRow("Windows-1252 letters")
            << QByteArray("Ros\xE9 Wine   7\n")
            << QStringList{QString::fromUtf8("Rosé Wine|7.00|2.30|67.1429|X")} << QStringList{} << 0;
        // The reserved name is skipped silently, with no message and no leftover.
        QTest::newRow("miscellaneous skipped")
            << QByteArray("MISCELLANEOUS   5\nLager   6\n") << QStringList{"Lager|6.00|2.00|66.6667|X"}
            << QStringList{} << 0;
    }
    void textFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, imported);
        QFETCH(QStringList, captions);
        QFETCH(int, leftOver);
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        f.addItem(QStringLiteral("Pale ale"), QStringLiteral("Beer"), QStringLiteral("Ale"),
                  QStringLiteral("BP1"));
        f.addItem(QStringLiteral("Old Ale"), QStringLiteral("Beer"), QString(), QString(), "5", "2", true);
        const QString path = f.file(QStringLiteral("list.txt"));
        WriteBytes(path, content);
        const QStringList before = f.snapshot();
        const auto result = f.import(path);
        QCOMPARE(f.imported(), imported);
        // When nothing is imported, the run must return no result, leave Items as it was and leave
        // the file unregistered.
        if (imported.isEmpty()) {
            QVERIFY(!result);
            QCOMPARE(f.snapshot(), before);
            QVERIFY(!WasImported(f.state.dataFolder, QStringLiteral("list.txt")));
        } else {
            QCOMPARE(result->added, imported.size());
            QCOMPARE(result->existing, 2);
            QCOMPARE(int(result->leftOver.size()), leftOver);
            QVERIFY(WasImported(f.state.dataFolder, QStringLiteral("list.txt")));
        }
        // A file that gives nothing adds its own closing message after the others.
        QStringList shown = f.captions();
        if (imported.isEmpty() && shown.size() > captions.size())
            shown.removeLast();
        QCOMPARE(shown, captions);
    }

    // The long wine name is cut to 28 characters, giving "Chateau Mouton Rothschild Gr". Tiger is
    // a duplicate and is left over. The summary counts 2 added to 1 existing, 1 name cut and 1 not
    // added.
    void theSummaryCountsAddedCutAndLeftOver() {
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        const QString path = f.file(QStringLiteral("long.txt"));
        WriteBytes(path, "Chateau Mouton Rothschild Grand Vin 1998   450\nTiger   5\nLager   4\n");
        const auto result = f.import(path);
        QVERIFY(result);
        QCOMPARE(f.imported(), (QStringList{"Chateau Mouton Rothschild Gr|450.00|150.00|66.6667|X",
                                            "Lager|4.00|1.30|67.5000|X"}));
        QVERIFY(result->summary.startsWith(QStringLiteral(
            "2 Menu Items have been added to the 1 existing items.\r1 Menu Item names were cut to "
            "28 characters. Please check names carefully!\r1 Menu Item were not added because of "
            "duplicate names.\r\rOn the next screen")));
        QCOMPARE(f.prompter.messages.back().text,
                 QStringLiteral("Menu Items in the right box were not transferred because of  \nduplicate "
                                "names.\n\nYou may want to note down these Menu Items..."));
        // The reserved item is there after every transfer.
        const auto misc = f.item(QStringLiteral("Miscellaneous"));
        QVERIFY(misc);
        QCOMPARE(misc->code, QStringLiteral("MIS1"));
        // Counting by its Desc1 column proves the transfer does not add a second reserved row.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT count(*) FROM Items WHERE Desc1 = ?"), {"Miscellaneous"})
                     .toInt(),
                 1);
    }

    // The 25 rows use a decimal comma. The first ten each get their own message (indexes 0 to 9),
    // and then one message sums up the other 25 - 10 = 15, making 11 in all. Lager still goes in.
    void aColumnOfBadPricesIsToldOnceItIsClear() {
        Fixture f;
        QByteArray text;
        for (int i = 0; i < 25; ++i)
            text += "Item " + QByteArray::number(i) + ";4,50\n";
        text += "Lager;4.50\n";
        const QString path = f.file(QStringLiteral("decimal-comma.csv"));
        WriteBytes(path, text);
        QVERIFY(f.import(path));
        QCOMPARE(f.imported(), QStringList{"Lager|4.50|1.50|66.6667|X"});
        QCOMPARE(f.prompter.messages.size(), size_t(11));
        QCOMPARE(f.prompter.messages[9].text,
                 QStringLiteral("The price for Item 9 is incorrect.  \r\rThe item has been disregarded!  "));
        QVERIFY(f.prompter.messages[10].text.startsWith(
            QStringLiteral("15 more Menu Items have an incorrect price.")));
    }

    // A boolean cell in the price column gets the same incorrect-price message as any bad price,
    // and its row is dropped.
    void aTrueOrFalseCellIsNoPrice() {
        Fixture f;
        const QString path = f.file(QStringLiteral("flags.xlsx"));
        WriteXlsx(path, {{QStringLiteral("Lager"), true}, {QStringLiteral("Stout"), 6.0}});
        QVERIFY(f.import(path));
        QCOMPARE(f.imported(), QStringList{"Stout|6.00|2.00|66.6667|X"});
        QCOMPARE(f.prompter.messages.at(0).text,
                 QStringLiteral("The price for Lager is incorrect.  \r\rThe item has been disregarded!  "));
    }

    // When every name is already taken, the run still returns a result, with 0 added and a summary
    // naming the 1 original item.
    void nothingNewSaysSo() {
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        const QString path = f.file(QStringLiteral("same.txt"));
        WriteBytes(path, "Tiger   5\n");
        const auto result = f.import(path);
        QCOMPARE(result->added, 0);
        QCOMPARE(
            result->summary,
            QStringLiteral("No Menu Items were appended.\rYou will see only the 1 original Menu Items."));
    }

    void csvAndSpreadsheets_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>(
            "kind"); // 0 csv ; , 1 csv , , 2 xlsx shared, 3 xlsx inline on 2nd tab, 4 xls, 5 xls on 2nd tab
        QTest::newRow("csv ;") << "list.csv" << 0;
        QTest::newRow("csv ,") << "list.CSV" << 1;
        QTest::newRow("xlsx shared strings") << "list.xlsx" << 2;
        QTest::newRow("xlsx inline strings, active second tab") << "list.XLSX" << 3;
        QTest::newRow("xls") << "list.xls" << 4;
        QTest::newRow("xls, active second tab") << "second.xls" << 5;
    }
    void csvAndSpreadsheets() {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        Fixture f;
        const QString path = f.file(fileName);
        // Every format carries the same rows. These include a blank row, which is skipped without
        // a message, and the double sum 0.1 + 0.2, which must come out as 0.30 with cost 0.10.
        const std::vector<SheetRow> rows{{QStringLiteral("THE HOUSE RED"), 45.0},
                                         {QVariant(), QVariant()},
                                         {QStringLiteral("12 Beers"), QStringLiteral("3.50")},
                                         {QStringLiteral("Cognac Vsop"), 80.0},
                                         {QStringLiteral("Fish & Chips"), 12.5},
                                         {QStringLiteral("Soda"), 0.1 + 0.2}};
        // The CSV cases are written by hand. The ";" file has a quoted name and an empty row. The
        // "," file has a quoted price and ".3" for 0.30. The other cases build workbooks from
        // rows.
        switch (kind) {
        case 0:
            WriteBytes(path, "THE HOUSE RED;45\n;\n12 Beers;3.50\n\"Cognac Vsop\";80\nFish & Chips;12.5\n"
                             "Soda;0.30\n");
            break;
        case 1:
            WriteBytes(path,
                       "THE HOUSE RED,45\n12 Beers,\"3.50\"\nCognac Vsop,80\nFish & Chips,12.5\nSoda,.3\n");
            break;
        case 2:
            WriteXlsx(path, rows);
            break;
        case 3:
            WriteXlsx(path, rows, XlsxOptions{false, true});
            break;
        case 4:
            WriteXls(path, rows);
            break;
        default:
            WriteXls(path, rows, true);
            break;
        }
        const auto result = f.import(path);
        QVERIFY2(result, qPrintable(f.prompter.lastMessage()));
        QCOMPARE(f.imported(), (QStringList{"Beers|3.50|1.20|65.7143|X", "Cognac VSOP|80.00|26.70|66.6250|X",
                                            "Fish Chips|12.50|4.20|66.4000|X",
                                            "House Red|45.00|15.00|66.6667|X", "Soda|0.30|0.10|66.6667|X"}));
        QVERIFY(f.prompter.messages.empty());
    }

    // Each kind writes one unreadable or unfit file. Every case must fail with a single message
    // starting with the given text and leave Items untouched.
    void badFilesChangeNothing_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("start");
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
        QTest::newRow("image renamed .xlsx")
            << "menu.xlsx" << 0 << "The file menu.xlsx cannot be read as an Excel";
        QTest::newRow("image renamed .xls")
            << "menu.xls" << 0 << "The file menu.xls cannot be read as an Excel";
        QTest::newRow("image renamed .txt") << "menu.txt" << 0 << "Not a valid ANSI text file.";
        QTest::newRow("empty sheet") << "empty.xlsx" << 1 << "No Menu Items could be read from empty.xlsx.";
        QTest::newRow("empty .xls sheet")
            << "empty.xls" << 2 << "No Menu Items could be read from empty.xls.";
        QTest::newRow("password workbook") << "secret.xlsx" << 3 << "The workbook secret.xlsx is protected";
        QTest::newRow("password workbook as .xls")
            << "secret.xls" << 3 << "The workbook secret.xls is protected";
        QTest::newRow("50 MB") << "huge.xlsx" << 4 << "The file huge.xlsx is too large";
        QTest::newRow("other extension") << "menu.xlsx.png" << 0 << "Only Excel files";
        QTest::newRow("missing") << "gone.txt" << 5 << "The file gone.txt cannot be opened.";
        QTest::newRow("truncated workbook") << "cut.xlsx" << 6 << "The file cut.xlsx cannot be read";
        QTest::newRow("unpacks to 80 MB") << "bomb.xlsx" << 7 << "The file bomb.xlsx cannot be read";
        QTest::newRow("damaged .xls directory") << "broken.xls" << 8 << "The file broken.xls cannot be read";
    }
    void badFilesChangeNothing() {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        QFETCH(QString, start);
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        const QString path = f.file(fileName);
        switch (kind) {
        case 0:
            // The same bytes are written under each extension, followed by 3000 filler bytes.
            WriteBytes(path,
                       QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray(3000, '\x07'));
            break;
        case 1:
            WriteXlsx(path, {});
            break;
        case 2:
            WriteXls(path, {});
            break;
        case 3:
            WritePasswordWorkbook(path);
            break;
        // Resizing an empty file to 50 MiB is enough to reach the size check; the content is
        // zeros.
        case 4: {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(50LL * 1024 * 1024));
            break;
        }
        // A valid workbook cut to half its length.
        case 6: {
            WriteXlsx(path, {{QStringLiteral("Lager"), 5.0}});
            QFile cut(path);
            QVERIFY(cut.open(QIODevice::ReadWrite));
            QVERIFY(cut.resize(cut.size() / 2));
            break;
        }
        // An archive whose single sheet entry unpacks to 80 MiB of blanks.
        case 7: {
            QuaZip zip(path);
            QVERIFY(zip.open(QuaZip::mdCreate));
            QuaZipFile part(&zip);
            QVERIFY(
                part.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/worksheets/sheet1.xml"))));
            const QByteArray blanks(1024 * 1024, ' ');
            for (int i = 0; i < 80; ++i)
                part.write(blanks);
            part.close();
            zip.close();
            break;
        }
        case 8: {
            // A directory entry whose name claims more than its 64 bytes.
            WriteXls(path, {{QStringLiteral("Lager"), 5.0}});
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::ReadWrite));
            QVERIFY(broken.seek(1024 + 64));
            QVERIFY(broken.write(QByteArray::fromHex("10ca")) == 2);
            break;
        }
        // Kind 5 writes nothing, so the file is missing.
        default:
            break;
        }
        const QStringList before = f.snapshot();
        QVERIFY(!f.import(path));
        QCOMPARE(f.prompter.messages.size(), size_t(1));
        QVERIFY2(f.prompter.messages[0].text.startsWith(start), qPrintable(f.prompter.messages[0].text));
        QCOMPARE(f.snapshot(), before);
    }

    // The hook sees each statement's SQL and throws on the second insert into Items. The transfer
    // must pass the DatabaseError on and leave Items exactly as before, so the first insert is
    // undone too. The hook is cleared before the snapshot so that reading is not affected.
    void aTransferThatFailsHalfWayLeavesTheMenu() {
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        const QString path = f.file(QStringLiteral("list.txt"));
        WriteBytes(path, "Lager   5\nStout   6\nPorter   7\n");
        const auto list = ReadImportList(path, f.prompter);
        QVERIFY(list);
        const QStringList before = f.snapshot();
        int inserts = 0;
        f.db->setStatementHook([&](const QString& sql) {
            if (sql.contains(QStringLiteral("INSERT INTO Items")) && ++inserts == 2)
                throw DatabaseError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(DatabaseError, TransferImport(*f.db, f.state.dataFolder, *list));
        f.db->setStatementHook({});
        QCOMPARE(f.snapshot(), before);
    }

    // A file not yet in the registry imports without a question. Afterwards its name is recorded
    // under Imported in System/Import.ini. With No queued first, the next confirmation returns
    // false. The call after it, given Yes, returns true.
    void aRegisteredFileAsksFirst() {
        Fixture f;
        const QString path = f.file(QStringLiteral("prices.txt"));
        WriteBytes(path, "Lager   5\n");
        QVERIFY(ConfirmImportOf(f.state.dataFolder, path, f.prompter));
        QVERIFY(f.prompter.questions.empty());
        QVERIFY(f.import(path));
        QCOMPARE(IniFile(f.state.dataFolder + QStringLiteral("System/Import.ini"))
                     .read(QStringLiteral("Imported"), QStringLiteral("prices.txt")),
                 QStringLiteral("prices.txt"));
        f.prompter.answers = {Answer::No, Answer::Yes};
        QVERIFY(!ConfirmImportOf(f.state.dataFolder, path, f.prompter));
        QVERIFY(f.prompter.questions[0].text.startsWith(
            QStringLiteral("The file prices.txt has been previously imported.  \r\rVantorel prevents")));
        QVERIFY(ConfirmImportOf(f.state.dataFolder, path, f.prompter));
    }

    // All four list items come in carrying ImportedCode.
    void allocationAndUndo() {
        Fixture f;
        f.addItem(QStringLiteral("Tiger"), QStringLiteral("Beer"), QStringLiteral("Lager"),
                  QStringLiteral("BT1"));
        const QString path = f.file(QStringLiteral("list.txt"));
        WriteBytes(path, "Lager   5\nStout   6\nPorter   7\nBock   8\n");
        QVERIFY(f.import(path));
        QCOMPARE(int(ImportedItems(*f.db).size()), 4);
        // Through the allocation: a temporary code, out of the import's reach.
        AllocateImported(*f.db, {QStringLiteral("Lager"), QStringLiteral("Stout")}, QStringLiteral("Beer"));
        QCOMPARE(f.item(QStringLiteral("Lager"))->mainGroup, QStringLiteral("Beer"));
        QCOMPARE(f.item(QStringLiteral("Stout"))->code, QStringLiteral("tm1"));
        QCOMPARE(f.item(QStringLiteral("Lager"))->code, QStringLiteral("tm2"));
        // Through editing: the group is set, the code still "TM".
        ItemRow porter = *f.item(QStringLiteral("Porter"));
        porter.mainGroup = QStringLiteral("Beer");
        MenuStore(*f.db).updateItem(QStringLiteral("Porter"), porter);
        // Only Porter and Bock still carry the imported code. Porter counts as allocated because
        // it now has a main group, and Bock as unallocated.
        const ImportedCounts counts = CountImported(*f.db);
        QCOMPARE(counts.all, 2);
        QCOMPARE(counts.allocated, 1);
        QCOMPARE(counts.unallocated, 1);

        const QStringList before = f.snapshot();
        // Quit removes nothing. Partial removes only the unallocated Bock, and All then removes
        // Porter as well. Lager and Stout, which left the imported code through allocation,
        // survive along with Tiger.
        QCOMPARE(UndoImport(*f.db, UndoImportChoice::Quit), 0);
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(UndoImport(*f.db, UndoImportChoice::Partial), 1);
        QVERIFY(!f.item(QStringLiteral("Bock")));
        QVERIFY(f.item(QStringLiteral("Porter")));
        QCOMPARE(UndoImport(*f.db, UndoImportChoice::All), 1);
        QVERIFY(!f.item(QStringLiteral("Porter")));
        QVERIFY(f.item(QStringLiteral("Lager")));
        QVERIFY(f.item(QStringLiteral("Stout")));
        QVERIFY(f.item(QStringLiteral("Tiger")));
    }

    // Undo All counts both imported rows. Stout is unsold and is removed, while Lager, sold in the
    // meantime, is deactivated and its code cleared instead.
    void undoKeepsWhatWasSoldMeanwhile() {
        Fixture f;
        const QString path = f.file(QStringLiteral("list.txt"));
        WriteBytes(path, "Lager   5\nStout   6\n");
        QVERIFY(f.import(path));
        f.sell(QStringLiteral("Lager"), f.clock.now());
        QCOMPARE(UndoImport(*f.db, UndoImportChoice::All), 2);
        QVERIFY(!f.item(QStringLiteral("Stout")));
        const auto lager = f.item(QStringLiteral("Lager"));
        QVERIFY(lager && lager->deleted);
        QCOMPARE(lager->code, QString());
    }
};

QTEST_GUILESS_MAIN(TestItemImport)
#include "test_itemimport.moc"
