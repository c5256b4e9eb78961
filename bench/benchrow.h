#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wl::bench {

// What a figure is measured beside in the same run, in the same unit.
struct Reference {
    std::string what;
    double value = 0;
};

// Prints one figure on stdout as a line that scripts/bench.sh gathers into its table:
//     ROW <what> <value> <unit> <reference> <reference value> <goal>
// separated by tabs, "-" for a field the figure has not. A goal "< 3" bounds the ratio of
// value to reference value, "< 20 ms" the value itself. Any other line a benchmark prints is
// a note.
void PrintRow(const std::string& what, double value, const std::string& unit,
              const std::optional<Reference>& reference, const std::string& goal);

// The median time of `runs` timed runs of `work`, in milliseconds, after one untimed run
// that warms the caches.
double MedianMilliseconds(int runs, const std::function<void()>& work);

} // namespace wl::bench
