#pragma once
// What the shoulder, median and features steps share: the family's edge
// names and the vertex and header helpers they write with. The road's
// strings file is the current road strings file.

#include <cstdint>

#include "core/ui_list.h"
#include "database/strings/string_records.h"

class CRoadStrings;
class INI_LIST;

inline constexpr const char* kLeftShoulderName = "L_SHOULDER";
inline constexpr const char* kRightShoulderName = "R_SHOULDER";
inline constexpr const char* kLeftMedianEdgeName = "L_MEDIAN";
inline constexpr const char* kRightMedianEdgeName = "R_MEDIAN";
inline constexpr const char* kLeftMedianName = "L_MED";
inline constexpr const char* kRightMedianName = "R_MED";
inline constexpr const char* kLeftToeName = "L_TOE";
// A shoulder vertex laid by a string intersection carries it as its type.
inline constexpr char kIntersectionMark = 'i';

// The string's header and vertices; its position, 0 when there is none.
std::uint32_t roadReadString(const char* name, STR_HEADER& header, UI_LIST& vertices);
// A fresh visible header of that name and code, written with the vertices;
// its position, 0 when it could not be written.
std::uint32_t roadWriteFreshString(const char* name, signed char code, UI_LIST& vertices);
// The header's code byte.
inline void roadSetHeaderCode(STR_HEADER& header, signed char code) {
    header.carried1 = static_cast<std::uint8_t>(code);
}
inline signed char roadHeaderCode(const STR_HEADER& header) {
    return static_cast<signed char>(header.carried1);
}

// The median strings of a dual road from its two pivots, under the median
// edges, as the templates of SuperElevation_Template give their medians.
void roadBuildMedianStrings(CRoadStrings& builder, INI_LIST& design);
