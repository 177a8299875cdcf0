// Timing for the benchmark programs: a stopwatch on the performance counter
// and the median of a set of figures.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace zuvo {

class Stopwatch {
  public:
    Stopwatch() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    double seconds() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - start_.QuadPart) / frequency_.QuadPart;
    }

  private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER start_;
};

// The middle value; of an even count the mean of the two middle ones.
inline double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace zuvo
