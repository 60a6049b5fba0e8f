#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "platform/PrintSink.h"
#include "support/ScriptedPrompter.h"

#include <QString>

namespace vantorel::test {

// What the owner's set-up leaves: the speed codes the code screen gave.
struct EveningMenu {
    QString steakCode, burgerCode, soupCode, lagerCode, colaCode, wineCode;
};

// The owner sets up a new business on a fresh database.
EveningMenu SetUpBusinessThroughScreens(Database& db, ProgramState& state, ScriptedPrompter& prompter,
                                        Clock& clock, PrintSink& sink);

} // namespace vantorel::test
