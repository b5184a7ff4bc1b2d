#pragma once
// The alignment defaults (record type 38): how ALIGN lines up or spreads the
// selected items. One per drawing, kept in the drawing state and written to
// the drawing file with the other settings records.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

struct AlignDefaultsLayout {
    static constexpr std::int32_t kToGrid = 10;  // int16: 0 to each other, 1 to the grid
    static constexpr std::int32_t kVerticalAlign = 12;
    static constexpr std::int32_t kVerticalDistribute = 14;
    static constexpr std::int32_t kVerticalReference = 16;  // 0 top, 1 centre, 2 bottom
    static constexpr std::int32_t kHorizontalAlign = 18;
    static constexpr std::int32_t kHorizontalDistribute = 20;
    static constexpr std::int32_t kHorizontalReference = 22;  // 0 left, 1 centre, 2 right
};
static_assert(AlignDefaultsLayout::kHorizontalReference + 2 == kAlignmentDefaultsLength);

// The record's fields as values; read from and written to the record's bytes.
struct CAD_EXPORT tAlignDefault {
    std::int16_t toGrid = 0;
    std::int16_t verticalAlign = 0;
    std::int16_t verticalDistribute = 0;
    std::int16_t verticalReference = 0;
    std::int16_t horizontalAlign = 0;
    std::int16_t horizontalDistribute = 0;
    std::int16_t horizontalReference = 0;

    static tAlignDefault Read(const std::uint8_t* record);
    // The fields only; the record's head stays as it is.
    void Write(std::uint8_t* record) const;
};
