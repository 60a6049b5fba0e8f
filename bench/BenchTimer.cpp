/*
 * Runs an action a set number of times, each after its untimed setup, and reduces the sorted wall
 * times to median, 99th percentile and maximum; separately reads this process's peak resident
 * size.
 */
#include "BenchTimer.h"

#include <QElapsedTimer>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace vantorel::bench {

Timing Measure(int repetitions, const std::function<void()>& action, const std::function<void()>& setup) {
    std::vector<double> times;
    times.reserve(size_t(repetitions));
    for (int i = 0; i < repetitions; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        action();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    Timing t;
    t.median = times[times.size() / 2];
    // With 50 samples, 49.5 truncates to 49, the slowest one.
    const size_t at99 = std::min(times.size() - 1, size_t(double(times.size()) * 0.99));
    t.p99 = times[at99];
    t.max = times.back();
    return t;
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace vantorel::bench
