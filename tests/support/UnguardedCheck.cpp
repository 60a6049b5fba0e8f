// Compiled into every test executable: a run in which a failure reached the program's last-resort handler
// fails, whatever the test functions said, because that failure escaped the action it happened in.
#include "ui/RunGuarded.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct UnguardedCheck {
    ~UnguardedCheck() {
        const int count = vantorel::UnguardedFailures();
        if (count == 0)
            return;
        std::fprintf(stderr,
                     "FAIL!  : %d failure(s) reached the last-resort handler instead of a screen's guard\n",
                     count);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
};

// Constructed before main() and destroyed after it returns, so it sees the whole run.
const UnguardedCheck check;

} // namespace
