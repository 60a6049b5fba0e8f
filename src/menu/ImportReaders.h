#pragma once

#include "menu/ItemRules.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vantorel {

// One row of a price list as the file holds it: the texts of its first two columns.
struct RawImportRow {
    QString name;
    QString price;
};

// What a reader made of a file: its rows, or why the file is refused as a whole.
struct RawImportRead {
    std::vector<RawImportRow> rows;
    std::optional<MenuMessage> refusal;
};

// Larger files are no price list; refusing them early keeps a damaged or foreign file from stalling the till.
inline constexpr qint64 MaxImportFileBytes = 10 * 1024 * 1024;

// The kind of reader the file's real extension (not a part of its name) asks for.
enum class ImportFileKind { Unknown, Text, Csv, Xls, Xlsx };
ImportFileKind ImportKindOf(const QString& path);

// Windows-1252 ("ANSI") bytes as text; the five undefined bytes stay as their Latin-1 twins.
QString DecodeAnsi(const QByteArray& bytes);

// Lines of "name   price" (at least three blanks between). Reading stops at a line that does not start
// with a letter or digit (a byte-order mark, a Unicode file) or lacks the three blanks.
RawImportRead ReadTextRows(const QByteArray& bytes);
// Lines of "name;price" or "name,price" (the first line decides), fields may be quoted.
RawImportRead ReadCsvRows(const QByteArray& bytes);
// Columns A and B of the active sheet, up to the last used row of column A.
RawImportRead ReadXlsxRows(const QString& path);
RawImportRead ReadXlsRows(const QString& path);

// Any of the above by the file's extension, with the checks every file gets first (exists, size).
RawImportRead ReadImportRows(const QString& path);

} // namespace vantorel
