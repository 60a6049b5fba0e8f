#include "maintenance/CompanyProfileEdit.h"

#include "data/EventLog.h"
#include "data/Prompter.h"
#include "data/UnitOfWork.h"

namespace vantorel {

CompanyProfile ReadCompanyProfile(Database& db) {
    const UtilityRecord u = ReadUtility(db);
    return CompanyProfile{u.name, u.address, u.postCode, u.country, u.tel};
}

bool SaveCompanyProfile(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter,
                        const CompanyProfile& profile) {
    for (const QString* line :
         {&profile.name, &profile.address, &profile.postCode, &profile.country, &profile.tel}) {
        if (line->trimmed().isEmpty()) {
            prompter.showMessage(ProfileIncomplete, ProfileIncompleteCaption, Prompter::Icon::Exclamation);
            return false;
        }
    }
    CompanyProfile stored = profile;
    for (QString* line : {&stored.name, &stored.address, &stored.postCode, &stored.country, &stored.tel})
        *line = line->left(ProfileLineLength);
    UnitOfWork work(db);
    SetCompanyProfile(db, stored);
    RecordEvent(db, state, clock, ProfileSavedEvent);
    work.commit();
    return true;
}

} // namespace vantorel
