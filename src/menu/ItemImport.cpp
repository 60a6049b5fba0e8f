/*
 * Turns a list of menu item names and prices read from a file into item rows. ReadImportList reads
 * the raw rows through ReadImportRows, cleans and cuts each name, drops rows whose price cannot be
 * read, and sorts the rest by name. TransferImport then normalises each name further and puts
 * aside names already in the item table. It inserts the rest with the ImportedCode placeholder, a
 * derived cost and margin, and records the file in an ini register. Afterwards AllocateImported
 * gives the imported rows a main group and a temporary code, CountImported counts them, and
 * UndoImport takes them back; each writing function groups its database writes in a UnitOfWork
 * committed at its end.
 */
#include "menu/ItemImport.h"

#include "data/AmountText.h"
#include "data/Database.h"
#include "data/FileHelpers.h"
#include "data/IniFile.h"
#include "data/Prompter.h"
#include "data/Rounding.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"
#include "menu/ImportReaders.h"
#include "menu/ItemRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace vantorel {

namespace {

const QString ImportCaption = QStringLiteral("   Import of Menu Items");
const QString RegisterSection = QStringLiteral("Imported");
const QString MiscellaneousName = QStringLiteral("Miscellaneous");
// Past this many unreadable prices, ReadImportList stops showing one box per row and counts the
// rest for one closing message.
constexpr int MaxPriceMessages = 10;

// The register is keyed by bare file name, so a file of the same name from another folder counts
// as already imported.
QString registerPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("System/Import.ini"));
}

// A blank main group and the NoMainGroup marker both mean the row is still unallocated.
bool hasMainGroup(const ItemRow& r) {
    return !r.mainGroup.trimmed().isEmpty() && r.mainGroup != NoMainGroup;
}

// Only ASCII digits count here; QChar::isDigit would also accept digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Step 2 of the normalisation: the brandy grades keep their capitals.
void capitaliseGrade(QString& name, const QString& grade) {
    // Only acts when the name ends with the grade; by then title casing has turned "VSOP" into
    // "Vsop", and this puts the capitals back.
    if (!name.endsWith(grade))
        return;
    const QString blankGrade = QLatin1Char(' ') + grade;
    const qsizetype at = name.indexOf(blankGrade);
    if (at >= 0)
        name.replace(at, blankGrade.size(), blankGrade.toUpper());
}

} // namespace

// Apostrophes are dropped and each '&' is dropped together with the character after it; an '&' at
// the very end simply ends the loop.
QString CleanImportedName(const QString& raw) {
    QString name;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('\''))
            continue;
        if (raw[i] == QLatin1Char('&')) {
            ++i; // the character after it goes too ("Fish & Chips" -> "Fish Chips")
            continue;
        }
        // A line break inside a spreadsheet cell (or a tab) would end up on the receipt: a blank instead.
        name += raw[i].category() == QChar::Other_Control ? QChar(QLatin1Char(' ')) : raw[i];
    }
    return TitleCaseWords(name);
}

// Refuses text with a comma, non-numeric text, and values of zero or below, returning nullopt so
// the caller can report the row.
std::optional<Money> ImportedPrice(const QString& text) {
    const QString t = text.trimmed();
    if (t.contains(QLatin1Char(',')) || !IsNumberText(t))
        return std::nullopt;
    const auto value = Money::parse(t);
    if (!value || *value <= Money())
        return std::nullopt;
    // The list shows two decimals and the price is read back from there; a price that shows as 0.00
    // would make the margin divide by zero.
    const Money shown = value->roundTo(2);
    // Example: 0.004 passes the positive test but rounds to 0.00 and is refused here.
    if (shown.isZero())
        return std::nullopt;
    return shown;
}

// Runs on names that CleanImportedName has already cleaned, inside TransferImport; an empty result
// means the line is skipped.
QString NormaliseImportedName(const QString& input) {
    QString name = input;
    // 1. trailing blanks
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // 2. grades
    capitaliseGrade(name, QStringLiteral("Vsop"));
    capitaliseGrade(name, QStringLiteral("Ncs"));
    capitaliseGrade(name, QStringLiteral("Xo"));
    // 3. what the reading left of ' and &
    name.remove(QLatin1Char('\''));
    name.remove(QLatin1Char('&'));
    // 4. a split grade at the end closes up: "Brandy X O" -> "Brandy XO". Positions are 1-based: p's
    // preceding character is name[p - 2], the one three places before p is name[p - 4].
    const qsizetype n = name.size();
    // Only the last five positions are tried, from the end backwards, and only the first match is
    // closed. Trace "Brandy X O" (n = 10): at p = 10, name[8] and name[6] are both blanks, so
    // name[8] is removed, giving "Brandy XO".
    for (qsizetype p = n; p > n - 5 && p >= 4; --p) {
        if (name[p - 2] == QLatin1Char(' ') && name[p - 4] == QLatin1Char(' ')) {
            name.remove(p - 2, 1);
            break;
        }
    }
    // 5. leading article
    if (name.toUpper().startsWith(QLatin1String("A ")))
        name.remove(0, 2);
    // The article checks run one after another, so a name that starts with two articles loses
    // both.
    if (name.toUpper().startsWith(QLatin1String("AN ")))
        name.remove(0, 3);
    if (name.toUpper().startsWith(QLatin1String("THE ")))
        name.remove(0, 4);
    // 6. a leading number: "12 Beers" -> "Beers"
    if (name.size() >= 2 && isDigit(name[0]) && isDigit(name[1]))
        name.remove(0, 2);
    // Removes the blank that a stripped two-digit prefix leaves behind, as in "12 Beers" -> "
    // Beers" -> "Beers".
    if (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // A second-character blank is closed up: "3 Beers" becomes "3Beers", which the first-letter
    // test below then refuses.
    if (name.size() >= 2 && name[1] == QLatin1Char(' '))
        name.remove(1, 1);
    // 7. what may be an item's name. A trailing "*" would make it a set menu's companion row.
    name = name.trimmed();
    // The first character must be an ASCII capital; digits, lower case and accented letters all
    // make the name empty, and so do the miscellaneous name and companion names.
    if (name.isEmpty() || name[0] < QLatin1Char('A') || name[0] > QLatin1Char('Z') ||
        IsMiscellaneousName(name) || IsCompanionName(name))
        return {};
    return name;
}

// The cost is 3333/10000 of the price before rounding, e.g. 12.00 gives 3.9996 before
// RoundToDigits.
Money ImportedCost(Money price) {
    return RoundToDigits(price.mulDiv(3333, 10000), 1);
}

// Gross margin as a percentage of the price, rounded to four decimals. Dividing by price.units()
// and multiplying by Scale divides by the price's value: price 12, cost 4 gives 8 * 100 / 12 =
// 66.6667. A zero price returns zero instead of dividing.
Money ImportedMargin(Money price, Money cost) {
    if (price.isZero())
        return Money();
    return (price - cost).mulDiv(100 * Money::Scale, price.units()).roundTo(4);
}

std::optional<ImportList> ReadImportList(const QString& path, Prompter& prompter) {
    const RawImportRead read = ReadImportRows(path);
    if (read.refusal) {
        prompter.showMessage(read.refusal->text, read.refusal->caption, Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    ImportList list;
    list.fileName = QFileInfo(path).fileName();
    int refusedPrices = 0;
    for (const RawImportRow& raw : read.rows) {
        // Blank and miscellaneous names are skipped before cleaning, silently and without a price
        // check.
        if (raw.name.trimmed().isEmpty() || IsMiscellaneousName(raw.name))
            continue;
        QString name = CleanImportedName(raw.name);
        // A name cut here only counts toward list.cut when its line is kept.
        const bool tooLong = name.size() > ImportNameLength;
        if (tooLong)
            name = LeftCharacters(name, ImportNameLength);
        const auto price = ImportedPrice(raw.price);
        if (!price) {
            // A whole column of prices the program cannot read (a decimal comma, say) is told once it is
            // clear, not in one box per row.
            if (++refusedPrices > MaxPriceMessages)
                continue;
            prompter.showMessage(
                QStringLiteral("The price for %1 is incorrect.  \r\rThe item has been disregarded!  ")
                    .arg(name),
                QStringLiteral("   Pricing Problem!"), Prompter::Icon::Exclamation);
            continue;
        }
        // This check follows the price check, so a row whose cleaned name is blank still gets a
        // price message when its price is bad.
        if (name.trimmed().isEmpty())
            continue;
        list.cut += tooLong ? 1 : 0;
        list.lines.push_back({name, *price});
    }
    if (refusedPrices > MaxPriceMessages)
        prompter.showMessage(
            QStringLiteral("%1 more Menu Items have an incorrect price.  \r\rThese items have been "
                           "disregarded too!  \r\rPrices are written with a decimal point and "
                           "without thousands separators, e.g. 1250.50")
                .arg(refusedPrices - MaxPriceMessages),
            QStringLiteral("   Pricing Problem!"), Prompter::Icon::Exclamation);
    if (list.lines.empty()) {
        prompter.showMessage(
            QStringLiteral("No Menu Items could be read from %1.  \r\rMenu Items belong in the "
                           "first column and their prices in the second.  ")
                .arg(list.fileName),
            ImportCaption, Prompter::Icon::Exclamation);
        return std::nullopt;
    }
    // The sort is stable, so names equal but for case keep their file order.
    std::stable_sort(list.lines.begin(), list.lines.end(), [](const ImportLine& a, const ImportLine& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return list;
}

bool WasImported(const QString& dataFolder, const QString& fileName) {
    return IniFile(registerPath(dataFolder)).read(RegisterSection, fileName) == fileName;
}

void RegisterImported(const QString& dataFolder, const QString& fileName) {
    // The System folder is created first so that the ini write can succeed in a new data folder.
    QDir().mkpath(QFileInfo(registerPath(dataFolder)).absolutePath());
    IniFile(registerPath(dataFolder)).write(RegisterSection, fileName, fileName);
}

bool ConfirmImportOf(const QString& dataFolder, const QString& path, Prompter& prompter) {
    const QString name = QFileInfo(path).fileName();
    if (!WasImported(dataFolder, name))
        return true;
    return prompter.ask(
               QStringLiteral("The file %1 has been previously imported.  \r\rVantorel prevents the "
                              "import of Items that are part of the  \rcurrent menu. However, if you "
                              "have deleted some of the \rpreviously imported Menu Items, or changed "
                              "their names,  \rthe original Menu Items will be imported and must "
                              "then be\rdeleted mannually!\r\rNot recommendable. Continue?")
                   .arg(name),
               ImportCaption, Prompter::Buttons::YesNo, Prompter::Icon::Question) == Prompter::Answer::Yes;
}

// Counts the active items the user sees; TransferImport uses the size as the "existing" figure in
// its summary.
std::vector<ItemRow> ImportComparisonItems(Database& db) {
    std::vector<ItemRow> rows;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (!r.deleted && !IsMiscellaneousName(r.name) && !IsCompanionName(r.name))
            rows.push_back(r);
    }
    return rows;
}

TransferResult TransferImport(Database& db, const QString& dataFolder, const ImportList& list) {
    std::vector<ImportLine> lines;
    // Lines are taken in reverse, so of two lines that normalise to the same name, the one later
    // in the sorted list is inserted and the other goes to leftOver.
    for (auto it = list.lines.rbegin(); it != list.lines.rend(); ++it) {
        const QString name = NormaliseImportedName(it->name);
        if (!name.isEmpty())
            lines.push_back({name, it->price});
    }

    TransferResult result;
    result.cut = list.cut;
    UnitOfWork work(db);
    RegisterImported(dataFolder, list.fileName);
    MenuStore store(db);
    // Counted before any insert, so the figure excludes this import.
    result.existing = static_cast<int>(ImportComparisonItems(db).size());
    // Every name in the table counts, deactivated and set-menu rows too: rows are linked by name, so a
    // second row of the same name (in any case) would be taken for the first.
    QSet<QString> taken;
    bool hasMiscellaneous = false;
    for (const ItemRow& r : store.allItems()) {
        taken.insert(r.name.trimmed().toUpper());
        hasMiscellaneous =
            hasMiscellaneous || r.menuGroup == MiscellaneousName || IsMiscellaneousName(r.name);
    }
    for (const ImportLine& line : lines) {
        // The normalised name is already trimmed, so upper-casing matches the trimmed, upper-cased
        // keys of the table; each accepted key is added to the set, which also sends duplicates
        // within the import to leftOver.
        const QString key = line.name.toUpper();
        if (taken.contains(key)) {
            result.leftOver.push_back(line);
            continue;
        }
        taken.insert(key);
        ItemRow row;
        row.code = ImportedCode;
        row.name = line.name;
        row.mainGroup = NoMainGroup;
        row.price = line.price;
        row.cost = ImportedCost(line.price);
        row.margin = ImportedMargin(line.price, row.cost);
        store.insertItem(row);
        ++result.added;
    }
    // A Miscellaneous row is added only when no row has that menu group or a miscellaneous name.
    if (!hasMiscellaneous) {
        ItemRow misc;
        misc.code = QStringLiteral("MIS1");
        misc.name = MiscellaneousName;
        misc.menuGroup = MiscellaneousName;
        misc.mainGroup = QStringLiteral("MIS");
        store.insertItem(misc);
    }
    work.commit();

    // Sorted for display after the commit; the order of insertion does not depend on it.
    std::sort(result.leftOver.begin(), result.leftOver.end(), [](const ImportLine& a, const ImportLine& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    if (result.added > 0) {
        QString text = QStringLiteral("%1 Menu Items have been added to the %2 existing items.")
                           .arg(result.added)
                           .arg(result.existing);
        if (result.cut > 0)
            text += QStringLiteral("\r%1 Menu Item names were cut to 28 characters. Please check names "
                                   "carefully!")
                        .arg(result.cut);
        if (!result.leftOver.empty())
            text += QStringLiteral("\r%1 Menu Item were not added because of duplicate names.")
                        .arg(result.leftOver.size());
        text += QStringLiteral(
            "\r\rOn the next screen only the added items will be shown. Please allocate Menu Items to Main "
            "Groups, as per instructions in the top-right window:\r\r1. Select or create a Main Group (max "
            "9).\r2. Select one or more of the newly added Menu Items (*).\r3. Click [OK] to allocate the "
            "Menu "
            "Items to the selected Main Group.\r\r(*) Note: For multiple selection of a group of continuous "
            "items, click the first item, hold the Shift key and then click the last item of your selection. "
            "For muliple selection of single items, hold the Ctrl key and click the individual Menu Items.");
        result.summary = text;
    } else {
        result.summary =
            QStringLiteral("No Menu Items were appended.\rYou will see only the %1 original Menu "
                           "Items.")
                .arg(result.existing);
    }
    return result;
}

void ReportLeftOver(const TransferResult& result, Prompter& prompter) {
    if (!result.leftOver.empty())
        prompter.showMessage(
            QStringLiteral("Menu Items in the right box were not transferred because of  \n"
                           "duplicate names.\n\nYou may want to note down these Menu Items..."),
            ImportCaption, Prompter::Icon::Information);
}

// Only rows still carrying ImportedCode are returned; AllocateImported replaces that code, so
// allocated rows drop out of this list.
std::vector<ItemRow> ImportedItems(Database& db) {
    std::vector<ItemRow> rows;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (r.code == ImportedCode && !r.deleted)
            rows.push_back(r);
    }
    return rows;
}

void AllocateImported(Database& db, const QStringList& names, const QString& mainGroup) {
    UnitOfWork work(db);
    MenuStore store(db);
    // Each new code is appended to codes, so every NextTemporaryCode call sees the codes handed
    // out earlier in this pass and no two rows get the same one.
    QStringList codes = store.allCodes();
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        auto row = store.item(*it);
        if (!row || row->code != ImportedCode)
            continue; // allocated meanwhile, or gone
        // The name is kept as the key for updateItem, the row being looked up by its stored name.
        const QString stored = row->name;
        row->mainGroup = mainGroup;
        row->code = NextTemporaryCode(codes);
        codes << row->code;
        store.updateItem(stored, *row);
    }
    work.commit();
}

// Deleted rows are counted too; all is always allocated plus unallocated.
ImportedCounts CountImported(Database& db) {
    ImportedCounts counts;
    for (const ItemRow& r : MenuStore(db).allItems()) {
        if (r.code != ImportedCode)
            continue;
        ++counts.all;
        (hasMainGroup(r) ? counts.allocated : counts.unallocated) += 1;
    }
    return counts;
}

int UndoImport(Database& db, UndoImportChoice choice) {
    // Quit returns before a UnitOfWork is opened, so nothing is written.
    if (choice == UndoImportChoice::Quit)
        return 0;
    UnitOfWork work(db);
    MenuStore store(db);
    int removed = 0;
    for (const ItemRow& r : store.allItems()) {
        // A partial undo keeps imported rows that already have a main group and removes only the
        // unallocated ones.
        if (r.code != ImportedCode || (choice == UndoImportChoice::Partial && hasMainGroup(r)))
            continue;
        // Booked meanwhile on another till: it stays for the reports, hidden from billing.
        if (store.everSold({r.name})) {
            ItemRow kept = r;
            kept.deleted = true;
            // Clearing the code takes the hidden row out of every ImportedCode test, so later
            // counts and undos skip it.
            kept.code.clear();
            store.updateItem(r.name, kept);
        } else {
            store.removeItem(r.name);
            store.removeCompositions(r.name);
        }
        ++removed;
    }
    work.commit();
    // Counts rows deleted and rows hidden alike.
    return removed;
}

} // namespace vantorel
