#pragma once

#include <QString>

namespace vantorel {

// What a pad does with one key: takes it, ignores it silently, or refuses it with a beep.
enum class KeyVerdict { Accepted, Ignored, Refused };

// The rule every amount pad shares: at most `limit` characters, one ".", never first, and at most two
// decimals. `pointOnEmptyBeeps` tells whether a "." on an empty entry beeps or is ignored.
KeyVerdict AmountKeyVerdict(const QString& entry, QChar key, int limit, bool pointOnEmptyBeeps = true);

} // namespace vantorel
