/*
 * Gives typed access to one result row by column name: a ColumnIndex shared by all rows of a
 * result maps names to positions regardless of case, and each accessor converts whatever QVariant
 * the engine produced, text, integer or double, into the wanted type. A null reads as the type's
 * empty value; an unknown column throws DatabaseError.
 */
#include "data/Row.h"

#include "data/DatabaseError.h"
#include "data/SqlDateTime.h"

#include <cmath>

namespace vantorel {

ColumnIndex::ColumnIndex(QStringList names) : m_names(std::move(names)) {
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = m_names[i].toLower();
        // With names that differ by case alone, the first keeps the key, so lookups find the
        // leftmost column.
        if (!m_byLowerName.contains(key))
            m_byLowerName.insert(key, i);
    }
}

int ColumnIndex::indexOf(const QString& name) const {
    // Names are nearly always asked as the result spells them; found so, lowering is spared. Only when no
    // two names differ by case alone, so that the first of such a pair is still the one found.
    if (m_byLowerName.size() == m_names.size()) {
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == name)
                return static_cast<int>(i);
        }
    }
    return m_byLowerName.value(name.toLower(), -1);
}

Row::Row(std::shared_ptr<const ColumnIndex> columns, std::vector<QVariant> values)
    : m_columns(std::move(columns)), m_values(std::move(values)) {}

const QVariant& Row::value(const QString& column) const {
    const int i = m_columns->indexOf(column);
    if (i < 0)
        throw DatabaseError(QStringLiteral("No column named \"%1\" in the result.").arg(column));
    return m_values[static_cast<size_t>(i)];
}

QString Row::text(const QString& column) const {
    const QVariant& v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 Row::integer(const QString& column) const {
    const QVariant& v = value(column);
    if (v.isNull())
        return 0;
    // Doubles are rounded to nearest, halves away from zero, not truncated: 2.5 gives 3.
    if (v.typeId() == QMetaType::Double)
        return static_cast<qint64>(std::llround(v.toDouble()));
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // Text such as " 12.6 " is read as a number and rounded, giving 13.
    return static_cast<qint64>(std::llround(v.toString().trimmed().toDouble()));
}

Money Row::money(const QString& column) const {
    const QVariant& v = value(column);
    if (v.isNull())
        return Money();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        // Integers are taken as stored units.
        return Money::fromUnits(v.toLongLong());
    case QMetaType::Double:
        return Money::fromDouble(v.toDouble());
    default:
        break;
    }
    // Engines that return text hand over the stored units.
    bool ok = false;
    const qint64 units = v.toString().toLongLong(&ok);
    // Text that is not a whole number, such as "12.50", goes to Money::parse; text it cannot read
    // gives a default Money.
    return ok ? Money::fromUnits(units) : Money::parse(v.toString()).value_or(Money());
}

bool Row::boolean(const QString& column) const {
    const QVariant& v = value(column);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        // "-1" counts as true as well as "1".
        return s == QLatin1String("t") || s == QLatin1String("true") || s == QLatin1String("1") ||
               s == QLatin1String("-1") || s == QLatin1String("yes");
    }
    // Other types are true when their integer value is nonzero.
    return v.toLongLong() != 0;
}

double Row::number(const QString& column) const {
    const QVariant& v = value(column);
    return v.isNull() ? 0.0 : v.toDouble();
}

QDateTime Row::dateTime(const QString& column) const {
    const QVariant& v = value(column);
    // A null date reads as EmptyDate, the same value the PostgreSQL driver gives date columns as
    // their default.
    if (v.isNull())
        return EmptyDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // Engines that hand dates over as text, PostgreSQL timestamps among them, are read in the
    // storage format.
    return fromStorageText(v.toString());
}

} // namespace vantorel
