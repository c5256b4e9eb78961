#include "benchrow.h"

#include <cstdio>

namespace wl::bench {

namespace {
// Tabs separate the fields: a name or goal holds blanks but never a tab.
const char* OrNone(const std::string& field) {
    return field.empty() ? "-" : field.c_str();
}
} // namespace

void PrintRow(const std::string& what, double value, const std::string& unit,
              const std::optional<Reference>& reference, const std::string& goal) {
    char referenceValue[32] = "-";
    if (reference)
        std::snprintf(referenceValue, sizeof referenceValue, "%.2f", reference->value);
    std::printf("ROW\t%s\t%.2f\t%s\t%s\t%s\t%s\n", OrNone(what), value, OrNone(unit),
                reference ? OrNone(reference->what) : "-", referenceValue, OrNone(goal));
}

} // namespace wl::bench
