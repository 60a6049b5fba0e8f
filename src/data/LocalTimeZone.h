#pragma once

namespace vantorel {

// Local date-times are converted hundreds of times per action, and the C library looks at the zone file
// on every conversion unless TZ names the zone. PinLocalTimeZone() names the system's zone in TZ once per
// process (nothing changes when TZ was set by the user); RefreshLocalTimeZone() is one file check that
// takes a changed system zone into use, and is cheap enough to run at the start of every action.
void PinLocalTimeZone();
// True when the system's zone changed since it was pinned or last refreshed.
bool RefreshLocalTimeZone();

} // namespace vantorel
