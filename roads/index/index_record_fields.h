#pragma once
// The record fields as the index numbers, sets and copies them: the four
// chainage fields (0 horizontal ordinate, 1 vertical ordinate, 2 skew,
// 3 off flag) and the twelve layer fields (0 area indicator, 1 template
// number, 2 user code, 3 batter flag, 4 to 7 the batter slopes left cut, left
// fill, right cut, right fill, 8 to 11 the minimum batter offsets in that
// order).

#include <array>

#include "database/road/road_records.h"

inline constexpr int kChainageFields = 4;
inline constexpr int kLayerFields = 12;
enum ChainageField : int { kHorizontalOrdinate = 0, kVerticalOrdinate = 1, kSkewField = 2, kOffFlagField = 3 };

// The chainage field set to the value; the skew and off flag take its whole
// part. Fields outside 0 to 3 leave the record alone.
void SetChainageField(CHGBASE& record, int field, double value);
// Layer fields 0 to 3 take the value's whole part, the others the value as
// a float. Fields outside 0 to 11 leave the record alone.
void SetLayerField(LAYBASE& record, int field, double value);
// The fields whose flag is set copied from source to target unchanged.
void TransferLayerFields(const LAYBASE& source, LAYBASE& target, const std::array<int, kLayerFields>& flags);
