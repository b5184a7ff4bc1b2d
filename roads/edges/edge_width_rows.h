#pragma once
// A Widths row's values by layout: each one's field of the record and
// column of the sheet, and the width graph's lines drawn from them.

#include <span>

#include "horizontal/road_elements.h"

struct EdgeWidthSlot {
    double EdgePointData::*slot;
    int column;
};

inline constexpr EdgeWidthSlot kEdgeSingleWidthSlots[] = {{&EdgePointData::leftWidth, 2},
                                                          {&EdgePointData::rightWidth, 3}};
inline constexpr EdgeWidthSlot kEdgeDualWidthSlots[] = {
    {&EdgePointData::leftClPivot, 2},  {&EdgePointData::leftPivotSbp, 3},  {&EdgePointData::leftPivotMbp, 4},
    {&EdgePointData::rightClPivot, 5}, {&EdgePointData::rightPivotMbp, 6}, {&EdgePointData::rightPivotSbp, 7},
};

inline std::span<const EdgeWidthSlot> edgeWidthSlots(bool dual) {
    if (dual)
        return kEdgeDualWidthSlots;
    return kEdgeSingleWidthSlots;
}

// One line of the width graph: its pen (1 to 6 of the edge pens) and its
// offset from the graph's centre line, positive to the left.
struct EdgeWidthLine {
    int pen;
    double (*offset)(const EdgePointData&);
};

inline constexpr EdgeWidthLine kEdgeSingleWidthLines[] = {
    {3, [](const EdgePointData& p) { return p.leftWidth; }},
    {3, [](const EdgePointData& p) { return -p.rightWidth; }},
};
inline constexpr EdgeWidthLine kEdgeDualWidthLines[] = {
    {6, [](const EdgePointData& p) { return p.leftClPivot; }},
    {6, [](const EdgePointData& p) { return -p.rightClPivot; }},
    {3, [](const EdgePointData& p) { return p.leftClPivot + p.leftPivotSbp; }},
    {3, [](const EdgePointData& p) { return -(p.rightClPivot + p.rightPivotSbp); }},
    {5, [](const EdgePointData& p) { return p.leftClPivot - p.leftPivotMbp; }},
    {5, [](const EdgePointData& p) { return -(p.rightClPivot - p.rightPivotMbp); }},
};

inline std::span<const EdgeWidthLine> edgeWidthLines(bool dual) {
    if (dual)
        return kEdgeDualWidthLines;
    return kEdgeSingleWidthLines;
}
