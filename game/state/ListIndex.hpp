#pragma once
#include <array>
#include <cstddef>

namespace qv {

// The one rule for list indexes in the game state: an index below 0 counts
// from the end (-1 is the last entry). Anything outside the list, on either
// side, gives nullptr, so no caller can read or write past a list.
template <typename T, std::size_t N>
T* entryAt(std::array<T, N>& list, long index) {
    const long size = static_cast<long>(N);
    const long i = index < 0 ? index + size : index;
    if (i < 0 || i >= size) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(i)];
}

template <typename T, std::size_t N>
const T* entryAt(const std::array<T, N>& list, long index) {
    return entryAt(const_cast<std::array<T, N>&>(list), index);
}

}  // namespace qv
