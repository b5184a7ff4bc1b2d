// The long section of the ground from one plan point to another, with the
// ground heights of both ends.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "ground_frame.h"

namespace {

// How far either side of an end the cross cut at it reaches.
constexpr double kCutLeft = -100;
constexpr double kCutRight = 30;
constexpr double kBeyondEnds = 100;

// The ground height at end from a cut square to the line towards other;
// section is scratch.
double endHeight(const PNT_3D_record& end, const PNT_3D_record& other, unsigned short surface, double search,
                 LongSection* section, bool& found) {
    double towardsY = other.y - end.y;
    double towardsX = other.x - end.x;
    // A line of no length has no direction of its own; any will do for the cut.
    if (std::hypot(towardsY, towardsX) <= 1e-12) {
        towardsY = 0;
        towardsX = 1;
    }
    tSectionFrame frame = {};
    frame[0][2] = end.y - towardsY;
    frame[0][3] = end.x - towardsX;
    frame[1][2] = end.y;
    frame[1][3] = end.x;
    frame[2][2] = end.y + towardsY;
    frame[2][3] = end.x + towardsX;
    dbfFrameFromTriplet(frame);
    dbfLongSectionFromLines(end.y, end.x, search, kCutLeft, kCutRight, 1, surface, 0, frame, section);
    const int segment = dbfLSectTrav(0, section);
    double height = segment != 0 ? dbfLInterpElevation(0, segment, section) : 0;
    found = segment != 0;
    // No segment starts at the last point: an end where the ground stops at
    // the cut (the terrain's edge or corner, the end of a lone line) takes
    // the ground found there.
    const LSECTION* last = section->Last();
    if (segment == 0 && last != nullptr && std::fabs(last->chainage) <= coreTolerance(0)) {
        height = last->elevation;
        found = true;
    }
    section->Destroy();
    return height;
}

}  // namespace

void dbfLongExtract(PNT_3D_record& from, PNT_3D_record& to, unsigned short surface, double search,
                    LongSection* section) {
    if (!dbfValidSurface(surface))
        return;
    bool fromFound = false;
    bool toFound = false;
    from.z = endHeight(from, to, surface, search, section, fromFound);
    to.z = endHeight(to, from, surface, search, section, toFound);

    const double length = std::hypot(to.y - from.y, to.x - from.x);
    // A line of no length crosses nothing.
    if (length > 1e-12) {
        tSectionFrame frame = {};
        dbfFrameAlong(from.y, from.x, to.y, to.x, frame);
        dbfLongSectionFromLines(from.y, from.x, length + kBeyondEnds, 0, length, 0, surface, 0, frame,
                                section);
    }
    section->AddOffsetElevation(0, from.z, fromFound ? 0 : kNoGroundCode);
    section->AddOffsetElevation(length, to.z, toFound ? 0 : kNoGroundCode);
}
