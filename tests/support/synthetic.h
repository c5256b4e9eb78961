#pragma once

// Takes made up for the tests: silence and steady sines at a chosen level.

#include "sound/takeprocess.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace wl::test {

inline std::vector<std::int16_t> Silence(double seconds) {
    return std::vector<std::int16_t>(std::size_t(std::lround(seconds * kRecordRate)), 0);
}

// A sine whose peak is `dbfs` below full scale.
inline std::vector<std::int16_t> Sine(double seconds, double dbfs, double freq = 440) {
    const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
    std::vector<std::int16_t> s(std::size_t(std::lround(seconds * kRecordRate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = std::int16_t(std::lround(
            amplitude * std::sin(2 * std::numbers::pi * freq * double(i) / kRecordRate)));
    return s;
}

} // namespace wl::test
