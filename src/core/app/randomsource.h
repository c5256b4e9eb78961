#pragma once

#include <cstdint>

namespace wl {

// The classic linear congruential generator: 0 to 32767, the same sequence for
// the same seed on every platform.
class RandomSource {
public:
    void Seed(unsigned seed) { state_ = seed; }
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

private:
    std::uint32_t state_ = 1;
};

} // namespace wl
