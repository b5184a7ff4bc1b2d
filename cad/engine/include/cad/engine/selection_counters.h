#pragma once
// What the selection holds, as the last recount found it: the number of
// elements with the counted mark, their extents and their number per record
// type. One per window; the editing commands read it.

#include <array>
#include <cstdint>

inline constexpr int kSelectionKinds = 49;  // record types 0 to 48

struct tSelectionCounters {
    std::int32_t count = 0;
    // Minimum x, minimum y, maximum x, maximum y (drawing units); empty when
    // the minimum lies above the maximum.
    std::array<double, 4> extents{9.9e100, 9.9e100, -9.9e100, -9.9e100};
    std::array<std::int32_t, kSelectionKinds> perKind{};

    void Reset() {
        count = 0;
        extents = {9.9e100, 9.9e100, -9.9e100, -9.9e100};
        perKind.fill(0);
    }
};
