#pragma once
// What the duplicate removal's index shares with the element comparison.

#include <cstdint>

#include "cad/store/element_records.h"

inline constexpr std::int32_t kVertexBytes = PolylineLayout::kVertexSize;
inline constexpr std::int32_t kPolylineCount = PolylineLayout::kCount;
inline constexpr std::int32_t kPolylineVertices = PolylineLayout::kVertices;

// A record of a type that can be the same as another, long enough for every
// field the comparison reads.
bool cadComparableElement(const std::uint8_t* record);
