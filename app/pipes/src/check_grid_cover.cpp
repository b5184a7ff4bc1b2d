#include <cmath>

#include "core/defaults.h"
#include "core/survey_functions.h"
#include "pipes/check_grid.h"

namespace {

struct LinkEnds {
    CheckMarker a, b;
};

LinkEnds EndsOf(const CGridWnd& grid, int row) {
    return {{grid.GetNumberRC(row, 7), grid.GetNumberRC(row, 6)},
            {grid.GetNumberRC(row, 9), grid.GetNumberRC(row, 8)}};
}

}  // namespace

CCoverFormatGrid::CCoverFormatGrid() : CCheckGrid("Show Link") {}

// The point at the row's distance along the link from A towards B.
CheckMarker CCoverFormatGrid::MarkerPoint(int row) const {
    const LinkEnds link = EndsOf(*this, row);
    const double along = GetNumberRC(row, 5);
    if (std::fabs(along) <= 1e-12)
        return link.a;
    double length = 0, direction = 0;
    coreSurvJoin(link.a.horizontal, link.a.vertical, link.b.horizontal, link.b.vertical, length, direction);
    CheckMarker at;
    coreSurvPolar(link.a.horizontal, link.a.vertical, direction, along, at.horizontal, at.vertical);
    return at;
}

// The link with a margin beyond both ends.
CCheckGrid::ZoomWindow CCoverFormatGrid::ZoomAround(int row) const {
    const LinkEnds link = EndsOf(*this, row);
    const double s = link.b.horizontal < link.a.horizontal ? 1 : -1;
    const double t = link.b.vertical < link.a.vertical ? 1 : -1;
    return {{link.a.horizontal + 25 * s, link.a.vertical + 10 * t},
            {link.b.horizontal - 25 * s, link.b.vertical - 10 * t}};
}

// The long section then starts with its minimum cover shown.
void CCoverFormatGrid::WriteLongSectionSettings() {
    coreSetJobDefault("MinCover", "MCBox", "1");
}
