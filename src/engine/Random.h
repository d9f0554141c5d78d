// A small random source that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>

namespace marvoni {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `from` up to but not including `limit`; `from` when that range is empty.
    int below(int from, int limit) {
        const auto span = static_cast<std::int64_t>(limit) - from;
        return span <= 0 ? from : static_cast<int>(from + static_cast<std::int64_t>(next() % span));
    }

    float between(float from, float to) {
        constexpr std::uint64_t steps = (1 << 24) - 1;
        return from + (to - from) * static_cast<float>(next() & steps) / steps;
    }

    bool chance(float probability) { return between(0, 1) < probability; }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t state;
};

} // namespace marvoni
