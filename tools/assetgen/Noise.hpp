#pragma once
#include <cstdint>

// A cheap integer hash: the same scatter of stars, windows and specks every build.
inline std::uint32_t hashNoise(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}
