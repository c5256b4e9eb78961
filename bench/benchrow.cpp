/*
 * Formats benchmark figures as tab-separated rows on stdout and times repeated work with a steady
 * clock.
 */
#include "benchrow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace wl::bench {

namespace {
// Tabs separate the fields: a name or goal holds blanks but never a tab.
const char* OrNone(const std::string& field) {
    // An empty field prints as "-", so every row keeps all seven fields.
    return field.empty() ? "-" : field.c_str();
}
} // namespace

void PrintRow(const std::string& what, double value, const std::string& unit,
              const std::optional<Reference>& reference, const std::string& goal) {
    // A fixed buffer holds "-" unless there is a reference value to format.
    char referenceValue[32] = "-";
    if (reference)
        std::snprintf(referenceValue, sizeof referenceValue, "%.2f", reference->value);
    std::printf("ROW\t%s\t%.2f\t%s\t%s\t%s\t%s\n", OrNone(what), value, OrNone(unit),
                reference ? OrNone(reference->what) : "-", referenceValue, OrNone(goal));
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    const auto timed = [&work] {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    // The first run is not kept.
    timed();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i)
        times.push_back(timed());
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper middle time, for example index 2 of 4 sorted times.
    return times[times.size() / 2];
}

} // namespace wl::bench
