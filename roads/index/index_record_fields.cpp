/*
 * Turns the index's field numbers into members of the chainage and layer records, so that setting
 * and transferring share one numbering. A layer field is either a 16-bit whole number or a float;
 * callers try the whole-number lookup first and take the float one when it gives null.
 */
#include "index/index_record_fields.h"

#include <cstdint>

namespace {

constexpr int kFirstSlopeField = 4;
constexpr int kFirstOffsetField = 8;
constexpr int kSides = 4;

std::int16_t* WholeField(LAYBASE& record, int field) {
    switch (field) {
        case 0: return &record.areaIndicator;
        case 1: return &record.templateNumber;
        case 2: return &record.userCode;
        case 3: return &record.batterFlag;
        default: return nullptr;
    }
}

// Field 6 gives batterSlopes[2] and field 9 gives minBatterOffsets[1]; a number outside 4 to 11
// gives null.
float* FloatField(LAYBASE& record, int field) {
    if (field >= kFirstSlopeField && field < kFirstOffsetField)
        return &record.batterSlopes[field - kFirstSlopeField];
    if (field >= kFirstOffsetField && field < kFirstOffsetField + kSides)
        return &record.minBatterOffsets[field - kFirstOffsetField];
    return nullptr;
}

}  // namespace

void SetChainageField(CHGBASE& record, int field, double value) {
    switch (field) {
        case kHorizontalOrdinate: record.y = value; break;
        case kVerticalOrdinate: record.x = value; break;
        // The cast cuts toward zero, so 12.7 is stored as 12 and -12.7 as -12.
        case kSkewField: record.skew = static_cast<std::int16_t>(static_cast<int>(value)); break;
        case kOffFlagField: record.switchedOff = static_cast<std::uint8_t>(static_cast<int>(value)); break;
        default: break;
    }
}

void SetLayerField(LAYBASE& record, int field, double value) {
    if (std::int16_t* whole = WholeField(record, field))
        *whole = static_cast<std::int16_t>(static_cast<int>(value));
    else if (float* single = FloatField(record, field))
        *single = static_cast<float>(value);
}

void TransferLayerFields(const LAYBASE& source, LAYBASE& target, const std::array<int, kLayerFields>& flags) {
    // Reading from a copy keeps the values independent of the writes should both references name
    // the same record.
    LAYBASE from = source;
    for (int field = 0; field < kLayerFields; ++field) {
        if (flags[field] == 0)
            continue;
        // Each number below kLayerFields resolves in one of the two lookups, so the float pointers
        // are not null here.
        if (std::int16_t* whole = WholeField(target, field))
            *whole = *WholeField(from, field);
        else
            *FloatField(target, field) = *FloatField(from, field);
    }
}
