/*
 * Copies a database by creating the target with a fill step that reads each schema table from the
 * source and inserts its rows one by one, all inside the target's creation transaction. Scratch
 * tables are skipped. Each value is read through its column's declared type, so the target engine
 * is given typed values. After a table is filled, each of its auto-number columns is passed to the
 * driver's continueAutoNumber.
 */
#include "data/DatabaseCopy.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "data/SqlNames.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vantorel {

namespace {

bool isScratch(const QString& table) {
    static const QStringList scratch = {QStringLiteral("BarSlip"), QStringLiteral("Report"),
                                        QStringLiteral("ReportB"), QStringLiteral("ReportC")};
    return scratch.contains(table, Qt::CaseInsensitive);
}

QVariant typedValue(const Row& row, const ColumnDef& column) {
    // A NULL stays an invalid QVariant whatever the column's type, so nulls are copied as nulls.
    if (row.isNull(column.name))
        return {};
    switch (column.type) {
    case ColumnType::Text:
        return row.text(column.name);
    case ColumnType::Integer:
    case ColumnType::AutoNumber:
        return row.integer(column.name);
    case ColumnType::Money:
        return QVariant::fromValue(row.money(column.name));
    case ColumnType::Number:
        return row.number(column.name);
    case ColumnType::Boolean:
        return row.boolean(column.name);
    case ColumnType::DateTime:
        return row.dateTime(column.name);
    }
    // Reached only for a type value outside the listed cases.
    return {};
}

void copyRows(Database& source, Database& target,
              const std::function<void(const QString&, qint64)>& progress) {
    for (const TableDef& table : SchemaTables()) {
        if (isScratch(table.name))
            continue;
        QStringList names, marks;
        for (const ColumnDef& c : table.columns) {
            names << SqlName(c.name);
            marks << QStringLiteral("?");
        }
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(SqlName(table.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        // Columns are read by name, so the source's column order need not match the insert's.
        const Rows rows = source.query(QStringLiteral("SELECT * FROM %1").arg(SqlName(table.name)));
        for (const Row& row : rows) {
            QVariantList values;
            values.reserve(qsizetype(table.columns.size()));
            for (const ColumnDef& c : table.columns)
                values << typedValue(row, c);
            target.exec(insert, values);
        }
        for (const ColumnDef& c : table.columns) {
            if (c.type == ColumnType::AutoNumber)
                target.driver().continueAutoNumber(table.name, c.name);
        }
        if (progress)
            progress(table.name, qint64(rows.size()));
    }
}

} // namespace

void CopyDatabase(const ConnectionString& from, const ConnectionString& to,
                  const std::function<void(const QString&, qint64)>& progress) {
    if (from == to)
        throw DatabaseError(QStringLiteral("The source and the target are the same database."));
    auto source = Database::open(from);
    // The source stays open while the target is built. An error in copyRows ends create's
    // transaction without a commit and, for a file target, removes the partial file.
    Database::create(to, [&](Database& target) { copyRows(*source, target, progress); });
}

} // namespace vantorel
