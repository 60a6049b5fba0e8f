#pragma once

#include <QString>
#include <functional>

namespace vantorel::bench {

// Wall times of a measured action in milliseconds over its repetitions.
struct Timing {
    double median = 0;
    double p99 = 0; // the 99th percentile (the slowest but one in a hundred)
    double max = 0;
};

// setup runs before each repetition, untimed.
Timing Measure(int repetitions, const std::function<void()>& action, const std::function<void()>& setup = {});
inline double MedianMs(int repetitions, const std::function<void()>& action,
                       const std::function<void()>& setup = {}) {
    return Measure(repetitions, action, setup).median;
}

// Peak resident memory of this process in megabytes.
double PeakResidentMb();

} // namespace vantorel::bench
