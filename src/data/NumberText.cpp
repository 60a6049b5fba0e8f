/*
 * Formats a double with at most four decimals and drops trailing zeros and a bare dot. 2.50 gives
 * "2.5", 3.0 gives "3", and -0.00001 passes through "-0" to give "0".
 */
#include "data/NumberText.h"

namespace vantorel {

QString PlainNumber(double value) {
    QString s = QString::number(value, 'f', 4);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

} // namespace vantorel
