#pragma once

#include "data/Settings.h"

#include <QString>

namespace vantorel {

class Clock;
class Database;
class Prompter;
struct ProgramState;

inline const QString ProfileIncomplete = QStringLiteral("Please complete all entries!");
inline const QString ProfileIncompleteCaption = QStringLiteral("  More...");
inline const QString ProfileSavedEvent = QStringLiteral("Company Profile - Saved");
inline const QString ProfileTooLongCaption = QStringLiteral("  Invalid Input");
constexpr int ProfileLineLength = 50;

CompanyProfile ReadCompanyProfile(Database& db);

// Stores the five lines of the bill header with the event, in one unit of work. A line left empty (or only
// blanks), longer than ProfileLineLength or holding a control character refuses the whole profile with a
// message and changes nothing.
bool SaveCompanyProfile(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                        const CompanyProfile& profile);

} // namespace vantorel
