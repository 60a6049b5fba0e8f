/*
 * Works with table labels made of leading ASCII digits and an optional letter, such as "07" or
 * "07b". The digits name the table and the letter tells apart bills sharing it. ParseTableInput
 * turns typed text into the stored two-digit form. PlaceOnTable reads the labels of open bills
 * from OpenTableLabels and picks a free label for a new bill, and sometimes a new label for the
 * bill already holding the plain one.
 */
#include "billing/TableLabels.h"

#include "data/Database.h"
#include "data/SqlNames.h"

namespace vantorel {

namespace {

// Counts only ASCII digits, so other Unicode digits end the table part.
int digitCount(const QString& label) {
    int n = 0;
    while (n < label.size() && label[n].isDigit() && label[n].unicode() < 128)
        ++n;
    return n;
}

// Returns a null QChar when all 26 letters are taken, and callers test for that.
QChar firstFreeLetter(const QString& used) {
    for (char c = 'a'; c <= 'z'; ++c) {
        if (!used.contains(QLatin1Char(c)))
            return QLatin1Char(c);
    }
    return {};
}

} // namespace

QString TableOfLabel(const QString& label) {
    return label.left(digitCount(label));
}

QChar LetterOfLabel(const QString& label) {
    const int n = digitCount(label);
    // The letter must follow at least one digit; "b" or "07" alone give no letter.
    if (n == 0 || n >= label.size() || !label[n].isLetter())
        return {};
    return label[n].toLower();
}

QString TableDisplayLabel(const QString& label) {
    const QString table = TableOfLabel(label);
    if (table.isEmpty())
        return label;
    // toInt drops leading zeros, so "05b" shows as "5b"; a label without leading digits shows as
    // stored.
    QString shown = QString::number(table.toInt());
    const QChar letter = LetterOfLabel(label);
    if (!letter.isNull())
        shown += letter;
    return shown;
}

TableInput ParseTableInput(const QString& typed) {
    TableInput result;
    QString text = typed.trimmed();
    if (text.isEmpty()) {
        result.problem = TableInput::Problem::Empty;
        return result;
    }
    // Drops one trailing letter, so "12a" is read as table 12; a lone letter is kept and then
    // fails as NotANumber.
    if (text.size() > 1 && text.back().isLetter())
        text.chop(1);
    QString digits;
    for (QChar c : std::as_const(text)) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    }
    if (digits.isEmpty()) {
        result.problem = TableInput::Problem::NotANumber;
        return result;
    }
    // Measured on the text after the chop, so "123a" passes (three characters) but "1234" does
    // not.
    if (text.size() >= 4) {
        result.problem = TableInput::Problem::TooLong;
        return result;
    }
    const int number = digits.toInt();
    if (number == 0) {
        result.problem = TableInput::Problem::Zero;
        return result;
    }
    // Pads to two digits: "7" becomes "07", and "123" stays "123".
    result.table = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return result;
}

TablePlacement PlaceOnTable(const QStringList& openLabels, const QString& table) {
    bool plainTaken = false;
    QString used;
    for (const QString& label : openLabels) {
        if (TableOfLabel(label).compare(table, Qt::CaseInsensitive) != 0)
            continue;
        const QChar letter = LetterOfLabel(label);
        if (letter.isNull())
            plainTaken = true;
        else
            used += letter;
    }
    TablePlacement placement;
    // No open bill on the table yet: the new bill takes the plain label.
    if (!plainTaken && used.isEmpty()) {
        placement.label = table;
        return placement;
    }
    // The plain label is taken, so the bill holding it moves to the first free letter and the new
    // bill takes the next one. With "07" open, the old bill becomes "07a" and the new one "07b".
    if (plainTaken) {
        const QChar forPlain = firstFreeLetter(used);
        if (forPlain.isNull())
            return placement;
        used += forPlain;
        placement.renamePlainTo = table + forPlain;
    }
    const QChar forNew = firstFreeLetter(used);
    // No letter left: the rename is dropped and the empty label tells the caller there is no room.
    if (forNew.isNull()) {
        placement.renamePlainTo.clear();
        return placement;
    }
    placement.label = table + forNew;
    return placement;
}

QString GetTableNum(const QStringList& openLabels, const QString& table) {
    return PlaceOnTable(openLabels, table).label;
}

QString GetTableNum(Database& db, const QString& table) {
    return GetTableNum(OpenTableLabels(db), table);
}

QStringList OpenTableLabels(Database& db) {
    QStringList labels;
    // Only pending bills that are not voided, leaving out the "SB" table.
    for (const Row& r :
         db.query(QStringLiteral("SELECT %1 FROM BillA WHERE PayMode = ? AND %1 <> ? AND %2 = ?")
                      .arg(SqlName(QStringLiteral("Table")), SqlName(QStringLiteral("Void"))),
                  {QStringLiteral("Pend"), QStringLiteral("SB"), false}))
        labels << r.text(QStringLiteral("Table"));
    return labels;
}

} // namespace vantorel
