#pragma once

#include "screens/main/TFMain.h"

namespace vantorel {

// The screens the main screen opens: billing (keyboard or touch), the sales summary, the daily closing, the
// month-start maintenance and the utilities menu.
MainScreenOpeners ProgramOpeners();

} // namespace vantorel
