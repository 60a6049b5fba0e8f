/*
 * Identifies users at check-in and keeps their time-sheet rows in TimeInTimeOut. The keyboard path
 * checks a name and ID with a counted attempt limit, and the touch path checks an ID alone. A
 * successful identification writes the capitalized name and ID into ProgramState. CompleteCheckIn
 * then reads currentUserId to choose the entry path from the user's FunctionAccess codes, and only
 * a user who is not refused gets a row. RecordCheckOut finds rows by the same capitalized name
 * that RecordCheckIn stores, so both must capitalize alike.
 */
#include "access/CheckIn.h"

#include "access/UserLookup.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/EventLog.h"
#include "data/EventTexts.h"
#include "data/ProgramState.h"
#include "data/Prompter.h"
#include "data/SqlDateTime.h"
#include "data/SqlNames.h"
#include "data/TextHelpers.h"
#include "data/UnitOfWork.h"

namespace vantorel {

void RecordCheckIn(Database& db, const ProgramState& state, const Clock& clock) {
    // An open row stores EmptyDate() rather than NULL. Check-out therefore treats both forms as
    // open.
    db.exec(QStringLiteral("INSERT INTO TimeInTimeOut (DateIn, DateOut, UserName) VALUES (?, ?, ?)"),
            {clock.now(), EmptyDate(), CapitalizeName(state.currentUserName)});
}

bool RecordCheckOut(Database& db, const ProgramState& state, const Clock& clock) {
    if (state.currentUserName.isEmpty())
        return false;
    const QString name = CapitalizeName(state.currentUserName);
    UnitOfWork work(db);
    // MAX picks the most recent open DateIn for this name only.
    const QVariant latest = db.scalar(
        QStringLiteral(
            "SELECT MAX(DateIn) FROM TimeInTimeOut WHERE UserName = ? AND (DateOut IS NULL OR DateOut = ?)"),
        {name, EmptyDate()});
    if (latest.isNull()) {
        // Nothing to stamp; committed all the same so that a caller's unit of work around it still lands.
        work.commit();
        return false;
    }
    // Matching on DateIn confines the stamp to that latest open row. Any older open rows stay
    // open.
    const qint64 changed =
        db.exec(QStringLiteral("UPDATE TimeInTimeOut SET DateOut = ? WHERE UserName = ? AND "
                               "DateIn = ? AND (DateOut IS NULL OR DateOut = ?)"),
                {clock.now(), name, latest, EmptyDate()});
    work.commit();
    return changed > 0;
}

bool CheckUserID(Database& db, ProgramState& state, const QString& id) {
    // An ID shared by two users is refused here, so an ambiguous ID never signs anyone in.
    if (id.isEmpty() || CountUsersWithId(db, id) != 1)
        return false;
    const auto user = FindUserById(db, id);
    // Relies on a count of one meaning the lookup finds that same user.
    state.currentUserName = CapitalizeName(user->name);
    state.currentUserId = user->id;
    return true;
}

KeyboardCheckIn::Result KeyboardCheckIn::attempt(Database& db, ProgramState& state, const Clock& clock,
                                                 Prompter& prompter, const QString& typedName,
                                                 const QString& id) {
    if (typedName.isEmpty() || id.isEmpty()) {
        prompter.showMessage(CheckInText::MissingInput, CheckInText::Caption, Prompter::Icon::Information);
        return typedName.isEmpty() ? Result::MissingName : Result::MissingId;
    }
    const QString name = CapitalizeName(typedName);
    const auto user = FindUserByName(db, name);
    // The name finds the user, and the typed ID must then equal the stored one exactly.
    if (user && user->id == id) {
        state.currentUserName = name;
        state.currentUserId = id;
        return Result::Verified;
    }
    prompter.beep(0);
    // m_attempt starts at 1. Failures at 1 and 2 return TryAgain and leave it at 3, so the third
    // failure returns Failed and leaves it at 4.
    if (m_attempt < 3) {
        ++m_attempt;
        return Result::TryAgain;
    }
    ++m_attempt;
    // The event is attributed to the typed name through a copy, so a failed name never becomes the
    // current user.
    ProgramState who = state;
    who.currentUserName = name;
    RecordEvent(db, who, clock, EventText::CheckInFailed(id));
    return Result::Failed;
}

TouchCheckInResult TouchCheckIn(Database& db, ProgramState& state, const Clock& clock,
                                const std::optional<QString>& id) {
    if (!id)
        return TouchCheckInResult::Exit;
    const QString& reply = *id;
    // An empty reply skips the lookup and is logged as a failure with an empty ID.
    const auto user = reply.isEmpty() ? std::nullopt : FindUserById(db, reply);
    if (!user || user->id != reply) {
        // Nobody is identified yet, so the failure is logged with an empty user name.
        ProgramState nobody = state;
        nobody.currentUserName.clear();
        RecordEvent(db, nobody, clock, EventText::CheckInFailed(reply));
        return TouchCheckInResult::UnknownId;
    }
    state.currentUserName = CapitalizeName(user->name);
    state.currentUserId = reply;
    return TouchCheckInResult::Verified;
}

Entry StraightToBilling(Database& db, const ProgramState& state) {
    const auto user = FindUserById(db, state.currentUserId);
    if (!user)
        return Entry::Refused;
    // UserID is compared as the user's number in text form.
    const Rows rows = db.query(
        QStringLiteral("SELECT %1 FROM FunctionAccess WHERE UserID = ?").arg(SqlName(QStringLiteral("Code"))),
        {user->numberText()});
    const qsizetype all = static_cast<qsizetype>(rows.size());
    qsizetype billing = 0;
    for (const Row& r : rows) {
        // Trimming and upper-casing make " tf02" count as TF02.
        const QString code = r.text(QStringLiteral("Code")).trimmed().toUpper();
        if (code == QLatin1String("TF02") || code == QLatin1String("TF34") || code == QLatin1String("TR15"))
            ++billing;
    }
    if (all == 0 || billing == 0)
        return Entry::Refused;
    // With rows TF02 and TF34, all = billing = 2, so the user goes to BillingOnly. TF02 plus TF10
    // gives the main menu, and so do four billing rows, because all exceeds 3.
    return all == billing && all <= 3 ? Entry::BillingOnly : Entry::MainMenu;
}

Entry CompleteCheckIn(Database& db, const ProgramState& state, const Clock& clock, Prompter& prompter) {
    const Entry entry = StraightToBilling(db, state);
    // A refused user is told why, and no time-sheet row is written.
    if (entry == Entry::Refused) {
        prompter.showMessage(CheckInText::Refused, CheckInText::RefusedCaption, Prompter::Icon::Exclamation);
        return entry;
    }
    RecordCheckIn(db, state, clock);
    return entry;
}

} // namespace vantorel
