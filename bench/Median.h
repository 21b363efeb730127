#pragma once
// The median of a benchmark's timings (0 when none was taken).
#include <algorithm>
#include <vector>

inline double median(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}
