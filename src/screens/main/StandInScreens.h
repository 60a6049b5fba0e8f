#pragma once

#include "screens/main/TFMain.h"

namespace vantorel {

// What the main screen opens until the billing screens, the sales summary and the utilities menu are part of
// the program: a screen that says so. The utilities menu is the real one.
MainScreenOpeners StandInOpeners();

} // namespace vantorel
