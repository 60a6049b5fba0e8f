/*
 * Reads and saves the five bill-header lines of the company profile, which are kept in the utility
 * record. Saving checks every line before anything is written, then stores the profile together
 * with its event.
 */
#include "maintenance/CompanyProfileEdit.h"

#include "data/EventLog.h"
#include "data/Prompter.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

namespace vantorel {

CompanyProfile ReadCompanyProfile(Database& db) {
    const UtilityRecord u = ReadUtility(db);
    return CompanyProfile{u.name, u.address, u.postCode, u.country, u.tel};
}

bool SaveCompanyProfile(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                        const CompanyProfile& profile) {
    // Every line is checked for emptiness before any length check, so a blank line is the one
    // reported even when another line is also too long.
    for (const QString* line :
         {&profile.name, &profile.address, &profile.postCode, &profile.country, &profile.tel}) {
        if (line->trimmed().isEmpty()) {
            prompter.showMessage(ProfileIncomplete, ProfileIncompleteCaption, Prompter::Icon::Exclamation);
            return false;
        }
    }
    const std::pair<const QString*, const char*> lines[] = {{&profile.name, "The company name"},
                                                            {&profile.address, "The address"},
                                                            {&profile.postCode, "The postal code and city"},
                                                            {&profile.country, "The country"},
                                                            {&profile.tel, "The telephone"}};
    for (const auto& [line, field] : lines) {
        // A non-empty text from TypedTextRefusal is itself the refusal and is shown unchanged; the
        // field's label is passed in for it to use.
        const QString why = TypedTextRefusal(*line, QString::fromLatin1(field), ProfileLineLength);
        if (!why.isEmpty()) {
            prompter.showMessage(why, ProfileTooLongCaption, Prompter::Icon::Exclamation);
            return false;
        }
    }
    // The profile write and its saved event share one unit of work and are committed together.
    UnitOfWork work(db);
    SetCompanyProfile(db, profile);
    RecordEvent(db, state, clock, ProfileSavedEvent);
    work.commit();
    return true;
}

} // namespace vantorel
