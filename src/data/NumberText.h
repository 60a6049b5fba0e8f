#pragma once

#include <QString>

namespace vantorel {

// A quantity as people write it: up to four decimals, without trailing zeros ("2", "1.5", "0.9091").
QString PlainNumber(double value);

} // namespace vantorel
