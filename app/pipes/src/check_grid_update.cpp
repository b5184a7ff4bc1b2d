#include <string>

#include "core/defaults.h"
#include "pipes/check_grid.h"

CUpdateGrid::CUpdateGrid() : CCheckGrid("Show Node") {}

CheckMarker CUpdateGrid::MarkerPoint(int row) const {
    return {GetNumberRC(row, 7), GetNumberRC(row, 6)};
}

CCheckGrid::ZoomWindow CUpdateGrid::ZoomAround(int row) const {
    const CheckMarker at = MarkerPoint(row);
    return {{at.horizontal + 25, at.vertical + 10}, {at.horizontal - 25, at.vertical - 10}};
}

// The long section shows crossing pipes; with none asked for, the erf
// connections, which the update served.
void CUpdateGrid::WriteLongSectionSettings() {
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,0");
    char crossing[64] = "";
    coreGetJobDefault("LongSection", "CrossingPipes", "", crossing, sizeof crossing);
    if (std::string(crossing) == "0,0")
        coreSetJobDefault("LongSection", "CrossingPipes", "16777216,0");
}
