#pragma once

#include "data/Money.h"
#include "menu/MenuStore.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vantorel {

class Database;
class Prompter;

// Receipts print at most this many characters of a name.
inline constexpr int ImportNameLength = 28;
// Imported rows wait under this exact code (and main group "X") until they are given a main group.
inline const QString ImportedCode = QStringLiteral("TM");
inline const QString NoMainGroup = QStringLiteral("X");

// One item of the file as the import lists show it.
struct ImportLine {
    QString name;
    Money price;
};

// The items read from a file, sorted by name, and how many names had to be cut.
struct ImportList {
    QString fileName; // without its folder
    std::vector<ImportLine> lines;
    int cut = 0;
};

// Cleaning on reading: apostrophes go, an ampersand goes with the character after it, words are
// title-cased. Not yet cut.
QString CleanImportedName(const QString& raw);
// A price of the file: a plain positive amount (no thousands separator) that keeps a value at two decimals.
std::optional<Money> ImportedPrice(const QString& text);
// The normalisation before the transfer; empty when the name cannot be an item's name.
QString NormaliseImportedName(const QString& name);
// Cost at 33.33 % of the price to one decimal, and the margin on it with four decimals.
Money ImportedCost(Money price);
Money ImportedMargin(Money price, Money cost);

// Reads and cleans a file. Refused files and rejected prices are told through the prompter; nothing when
// the file gave no item.
std::optional<ImportList> ReadImportList(const QString& path, Prompter& prompter);

// The register of imported files ("System/Import.ini" in the data folder).
bool WasImported(const QString& dataFolder, const QString& fileName);
void RegisterImported(const QString& dataFolder, const QString& fileName);
// Asks before a registered file is read again; true to go on.
bool ConfirmImportOf(const QString& dataFolder, const QString& path, Prompter& prompter);

// The current items the import compares with: not deactivated, no companion rows, not the reserved item.
std::vector<ItemRow> ImportComparisonItems(Database& db);

struct TransferResult {
    int added = 0;
    int existing = 0;
    int cut = 0;
    std::vector<ImportLine> leftOver; // names that are already items (or twice in the file)
    QString summary;                  // the result panel's text
};
// Normalises the names, appends the new ones in one unit of work with the file registered, and ensures
// the miscellaneous item.
TransferResult TransferImport(Database& db, const QString& dataFolder, const ImportList& list);
// Tells about the names left over, once the lists show them.
void ReportLeftOver(const TransferResult& result, Prompter& prompter);

// Imported rows not yet given a main group through the allocation (code exactly "TM"), current ones.
std::vector<ItemRow> ImportedItems(Database& db);
// Gives the named imported items the main group and each a temporary code, in one unit of work.
void AllocateImported(Database& db, const QStringList& names, const QString& mainGroup);

struct ImportedCounts {
    int all = 0;
    int allocated = 0;   // given a group some other way (through editing) but still "TM"
    int unallocated = 0; // main group "X"
};
ImportedCounts CountImported(Database& db);
// "Partial" removes the rows still without a main group, "All" every "TM" row. Rows with sales are
// deactivated instead, for the reports. Returns how many rows went.
enum class UndoImportChoice { Quit, Partial, All };
int UndoImport(Database& db, UndoImportChoice choice);

} // namespace vantorel
