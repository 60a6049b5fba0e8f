/*
 * Creates a new data folder: it checks the owner details, makes the folder, and builds the
 * database either as a file in the folder or on a configured server. Starter rows are inserted
 * inside the callback given to Database::create. Only after the database exists are the working
 * subfolders made, the built-in printing templates copied and the default INI written, so a
 * refused or failed database leaves only the bare folder. Errors from the database and INI layers
 * are rethrown as SetupError, giving callers one exception type with a readable message.
 * MakeDataFolderLayout runs the layout steps alone.
 */
#include "data/NewDataFolder.h"

#include "data/CardCompanyDefaults.h"
#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FileHelpers.h"
#include "data/FunctionCodes.h"
#include "data/Money.h"
#include "data/OwnerCode.h"
#include "data/SqlNames.h"
#include "data/UnitOfWork.h"
#include "data/WorkstationIni.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vantorel {

namespace {

// Subfolders made under every data folder, in this order, by makeFoldersAndIni. Failing on any one
// of them stops setup with a SetupError.
const QStringList kFolders = {QStringLiteral("PRINT"), QStringLiteral("PRINT/REPORTS"),
                              QStringLiteral("Images"), QStringLiteral("Backup/Archive"),
                              QStringLiteral("System")};

// Builds the owner's login name: "OWNER" becomes "Owner". A name of one character or none is
// returned unchanged.
QString capitalized(const QString& name) {
    if (name.size() <= 1)
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void checkOwner(const NewDataFolderOptions& o) {
    // The length limit counts the untrimmed name, so surrounding spaces use up the twelve
    // characters. A name made only of spaces is refused.
    if (o.ownerName.trimmed().isEmpty() || o.ownerName.size() > 12 || o.ownerName.contains(QLatin1Char('\'')))
        throw SetupError(QStringLiteral("The owner's name must have 1 to 12 characters and no \"'\"."));
    // The ID must be exactly four ASCII digits with the first not zero: "1234" passes, while
    // "0123" and "12345" do not. The ID also becomes the owner's password.
    static const QRegularExpression id(QStringLiteral("^[1-9][0-9]{3}$"));
    if (!id.match(o.ownerId).hasMatch())
        throw SetupError(QStringLiteral("The owner's ID must be four digits and must not start with 0."));
}

void writeIniDefaults(const QString& folder) {
    const WorkstationIni ini(folder);
    // An existing INI is left wholly untouched, so rebuilding the layout of a folder in use never
    // resets its printer or cash settings.
    if (QFileInfo::exists(ini.path()))
        return;
    ini.setCarriedCash(Money());
    ini.setStartupCashTyped(false);
    ini.setKitchenPrinter(QStringLiteral("None"));
    ini.setKitchenPrinterType(QStringLiteral("None"));
    ini.setBarPrinter(QStringLiteral("None"));
    ini.setBarPrinterType(QStringLiteral("None"));
    ini.setInvoicePrinter(QString());
    ini.setInvoicePrinterType(QString());
    ini.setCopyTotalsToInvoicePrinter(false);
}

// The templates built into the program; a file the folder already has is kept, so an owner's own layouts
// survive. The copies are the owner's to adapt.
void copyDefaultPrintFiles(const QDir& dir) {
    // Qt resource path. Each file's path below it is repeated under the folder's PRINT, so a
    // resource at PRINT/REPORTS/name goes to the same place in the folder.
    const QString source = QStringLiteral(":/vantorel/PRINT");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString target = dir.filePath(QStringLiteral("PRINT") + from.mid(source.size()));
        if (QFileInfo::exists(target))
            continue;
        // Written plainly rather than with QFile::copy, which syncs every one of the several hundred files.
        QFile in(from);
        QFile out(target);
        // NewOnly makes the open fail rather than overwrite a file that appeared after the exists
        // check. Files copied before a failure stay in place, and each copy is readable and
        // writable by its owner only.
        if (!MakePrivateFolder(QFileInfo(target).absolutePath()) || !in.open(QIODevice::ReadOnly) ||
            !out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(in.readAll()) != in.size() ||
            !out.flush() || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw SetupError(QStringLiteral("Cannot copy the printing-file %1.").arg(target));
    }
}

void makeFoldersAndIni(const QDir& dir, const ServerSettings& server) {
    for (const QString& sub : kFolders) {
        if (!MakePrivateFolder(dir.filePath(sub)))
            throw SetupError(QStringLiteral("Cannot create the folder %1.").arg(dir.filePath(sub)));
    }
    copyDefaultPrintFiles(dir);
    try {
        writeIniDefaults(dir.absolutePath() + QLatin1Char('/'));
        // An empty ServerSettings stands for a file database, and then no server entries go into
        // the INI.
        if (!server.isEmpty())
            WriteServerSettings(dir.absolutePath(), server);
    } catch (const std::runtime_error& e) {
        throw SetupError(QString::fromStdString(e.what()));
    }
}

void createOnServer(const QDir& dir, const NewDataFolderOptions& options) {
    // Checked before the server is touched, so an unwritable folder never leaves a filled server
    // database without its layout.
    if (!QFileInfo(dir.absolutePath()).isWritable())
        throw SetupError(QStringLiteral("The folder %1 is not writable.").arg(dir.absolutePath()));
    try {
        // Schema and rows are one transaction on the server: a failure leaves the database empty.
        Database::create(ConnectionString::onServer(options.server),
                         [&](Database& db) { InsertStarterRows(db, options); });
    } catch (const DatabaseError& e) {
        throw SetupError(e.message());
    }
    makeFoldersAndIni(dir, options.server);
}

} // namespace

void MakeDataFolderLayout(const QString& folder, const ServerSettings& server) {
    QDir dir(folder);
    // Unlike CreateDataFolder, there is no owner check and no database here, only folders,
    // templates and the INI.
    if (!MakePrivateFolder(folder))
        throw SetupError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    makeFoldersAndIni(dir, server);
}

void InsertStarterRows(Database& db, const NewDataFolderOptions& o) {
    UnitOfWork work(db);
    // Two-digit year of the creation time: for 2024, "24" starts BillA as "24000000".
    const QString year2 = o.now.toString(QStringLiteral("yy"));
    const OwnerCode owner{o.ownerName.toUpper(), o.ownerId};
    // Values bind by position: 35 columns, 35 placeholders and 35 values. The encoded owner code
    // lands in the last column, Code, and the 39 zeros land in Command. A new column needs its
    // placeholder and value at the same position.
    db.exec(QStringLiteral(
                "INSERT INTO Utility (BillA, %1, %2, CashForward, %3, Address, PostCode, Country, Tel, "
                "TouchScreen, UserID, BillAuthorization, BillingTimer, OrderSlip, BillRounding, "
                "CardChargeYN, CardNumberInput, Printer, PaperSize, PrintCopies, PrintReinsert, "
                "PrintFullBill, PrintHeader, PrintInvoice, BillRemark1, BillRemark2, A100, A200, A300, "
                "Comport, %4, %5, MinInvoice, AdjNo, %6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Month")), SqlName(QStringLiteral("Year")),
                     SqlName(QStringLiteral("Name")), SqlName(QStringLiteral("Command")),
                     SqlName(QStringLiteral("Delay")), SqlName(QStringLiteral("Code"))),
            {year2 + QStringLiteral("000000"),
             o.now.date().month(),
             o.now.date().year(),
             QVariant::fromValue(Money()),
             QStringLiteral("My Restaurant"),
             QString(),
             QString(),
             QString(),
             QString(),
             false,
             false,
             false,
             0,
             false,
             0,
             true,
             false,
             QString(),
             QStringLiteral("RPT"),
             1,
             false,
             true,
             true,
             true,
             QStringLiteral("Thank you for your visit!"),
             QString(),
             QStringLiteral("None"),
             QStringLiteral("None"),
             QStringLiteral("None"),
             QStringLiteral("None"),
             QString(39, QLatin1Char('0')),
             QStringLiteral("0"),
             QStringLiteral("0"),
             QString(),
             owner.encode()});
    // The unit lists of the composition and inventory screens, and the example names of inventory items.
    // Each column is its own list; "x" fills a purchase unit that a row does not have.
    const char* const purchaseUnits[] = {"kg",  "gram", "liter", "dozen",  "barrel", "bottle",
                                         "can", "box",  "pack",  "carton", "case",   "pcs"};
    const char* const useUnits[] = {"gram",       "mg",     "ml",   "shot",  "pcs",   "dash",  "teaspoon",
                                    "tablespoon", "sachet", "drop", "cup",   "scoop", "slice", "portion",
                                    "glass",      "bottle", "can",  "liter", "kg"};
    const char* const components[] = {
        "Beef",       "Chicken",      "Pork",     "Fish Fillet",   "Prawns",
        "Rice",       "Flour",        "Sugar",    "Butter",        "Milk",
        "Eggs",       "Coffee Beans", "Tea Bags", "Draught Beer",  "Bottled Beer",
        "House Wine", "Whisky",       "Vodka",    "Gin",           "Rum",
        "Brandy",     "Tequila",      "Cola",     "Mineral Water", "Cigarettes"};
    const auto pick = [](const auto& list, size_t i, const char* none) {
        return QString::fromLatin1(i < std::size(list) ? list[i] : none);
    };
    // The longest list sets the row count, 25 here, and shorter lists are padded. Row 19 therefore
    // holds "x", an empty use unit and "Rum".
    const size_t unitRows = std::max({std::size(purchaseUnits), std::size(useUnits), std::size(components)});
    for (size_t i = 0; i < unitRows; ++i)
        db.exec(QStringLiteral("INSERT INTO Units (UOP, UOM, Components) VALUES (?, ?, ?)"),
                {pick(purchaseUnits, i, "x"), pick(useUnits, i, ""), pick(components, i, "")});
    // A single tax row with all three amounts zero and both flags false.
    db.exec(QStringLiteral("INSERT INTO Taxes (TSalesTax, TGovTax, TServCharge, TTaxOnBill, TSCOnBill) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {QVariant::fromValue(Money()), QVariant::fromValue(Money()), QVariant::fromValue(Money()), false,
             false});
    for (const CardCompanyDefault& card : CardCompanyDefaults()) {
        db.exec(QStringLiteral("INSERT INTO CreditCard (%1, Desc1, %2, Used) VALUES (?, ?, ?, ?)")
                    .arg(SqlName(QStringLiteral("Code")), SqlName(QStringLiteral("percent"))),
                {card.code, card.label, card.percentCents / 100.0, true});
    }
    for (const FunctionCode& f : StandardFunctionCodes()) {
        // The table and its description column share the name Functions, which is why %1 appears
        // twice.
        db.exec(QStringLiteral("INSERT INTO %1 (%2, %1) VALUES (?, ?)")
                    .arg(SqlName(QStringLiteral("Functions")), SqlName(QStringLiteral("Code"))),
                {f.code, f.description});
    }
    // The owner's login is the capitalized name, with the four-digit ID as its password.
    db.exec(QStringLiteral("INSERT INTO Pswd (UserName, %1) VALUES (?, ?)")
                .arg(SqlName(QStringLiteral("Password"))),
            {capitalized(o.ownerName), o.ownerId});
    // lastInsertId is read right after the Pswd insert, before any other insert changes it. The
    // owner's access rows carry it as text.
    const QString ownerNumber = QString::number(db.lastInsertId());
    // The owner receives one access row per standard code, so every function, with its description
    // and code copied in.
    for (const FunctionCode& f : StandardFunctionCodes()) {
        db.exec(QStringLiteral("INSERT INTO FunctionAccess (UserID, %1, %2) VALUES (?, ?, ?)")
                    .arg(SqlName(QStringLiteral("Function")), SqlName(QStringLiteral("Code"))),
                {ownerNumber, f.description, f.code});
    }
    // The reserved free-priced item every bill can carry; a menu of this one item counts as no menu.
    db.exec(QStringLiteral("INSERT INTO Items (%1, Desc1, MainGroup, SCName, MarketPrice, Deleted) "
                           "VALUES (?, ?, ?, ?, ?, ?)")
                .arg(SqlName(QStringLiteral("Item"))),
            {QStringLiteral("MIS1"), QStringLiteral("Miscellaneous"), QStringLiteral("MIS"),
             QStringLiteral("Miscellaneous"), true, false});
    // Demo rows run inside the same unit of work, so they are committed together with the starter
    // rows.
    if (o.demo)
        InsertDemoRows(db, o.now);
    // commit comes last, so an exception from any insert above leaves it unreached.
    work.commit();
}

void CreateDataFolder(const QString& folder, const NewDataFolderOptions& options) {
    // Owner details are checked before anything is written to disk.
    checkOwner(options);
    QDir dir(folder);
    if (!MakePrivateFolder(folder))
        throw SetupError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    // A server database skips the file checks below; createOnServer makes its own writability
    // check.
    if (!options.server.isEmpty()) {
        createOnServer(dir, options);
        return;
    }
    const QString dbPath = LiveDatabasePath(dir.absolutePath());
    // An existing database file is refused before anything is written, so it is never overwritten.
    if (QFileInfo::exists(dbPath))
        throw SetupError(QStringLiteral("%1 already holds a database; it was left unchanged.").arg(dbPath));
    if (!QFileInfo(dir.absolutePath()).isWritable())
        throw SetupError(QStringLiteral("The folder %1 is not writable.").arg(dir.absolutePath()));

    try {
        Database::create(ConnectionString::file(dbPath),
                         [&](Database& db) { InsertStarterRows(db, options); });
    } catch (const DatabaseError& e) {
        throw SetupError(e.message());
    }
    // An empty ServerSettings keeps server entries out of the INI, because the database is the
    // folder's own file.
    makeFoldersAndIni(dir, {});
}

} // namespace vantorel
