/*
 * Turns a stored owner code into a name and an id and back: both directions pass the text through
 * ScrambleText, joined as NAME+&+Gid with the name uppercased on encoding.
 */
#include "data/OwnerCode.h"

#include "data/ScrambleText.h"

namespace vantorel {

OwnerCode OwnerCode::decode(const QString& stored) {
    const QString plain = ScrambleText(stored);
    OwnerCode o;
    const qsizetype sep = plain.indexOf(QStringLiteral("+&+"));
    if (sep < 0)
        return o;
    o.name = plain.left(sep);
    // A separator without the following "G" keeps the name and leaves the id empty.
    const qsizetype idAt = plain.indexOf(QStringLiteral("+&+G"));
    if (idAt >= 0)
        o.id = plain.mid(idAt + 4);
    return o;
}

QString OwnerCode::encode() const {
    return ScrambleText(name.toUpper() + QStringLiteral("+&+G") + id);
}

} // namespace vantorel
