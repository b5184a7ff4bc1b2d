/*
 * Moves seven alignment settings between a byte record and a tAlignDefault through one table of
 * offsets and members, so Read and Write use the same place for a value.
 */
#include "cad/store/align_defaults.h"

#include "cad/store/byte_io.h"

namespace {

using L = AlignDefaultsLayout;

struct Field {
    std::int32_t offset;
    std::int16_t tAlignDefault::*value;
};

// A setting without a row here is neither read nor written; Write leaves the record's other bytes
// alone.
constexpr Field kFields[] = {
    {L::kToGrid, &tAlignDefault::toGrid},
    {L::kVerticalAlign, &tAlignDefault::verticalAlign},
    {L::kVerticalDistribute, &tAlignDefault::verticalDistribute},
    {L::kVerticalReference, &tAlignDefault::verticalReference},
    {L::kHorizontalAlign, &tAlignDefault::horizontalAlign},
    {L::kHorizontalDistribute, &tAlignDefault::horizontalDistribute},
    {L::kHorizontalReference, &tAlignDefault::horizontalReference},
};

}  // namespace

tAlignDefault tAlignDefault::Read(const std::uint8_t* record) {
    tAlignDefault d;
    for (const Field& f : kFields)
        d.*f.value = cadGet<std::int16_t>(record, f.offset);
    return d;
}

void tAlignDefault::Write(std::uint8_t* record) const {
    for (const Field& f : kFields)
        cadPut<std::int16_t>(record, f.offset, this->*f.value);
}
