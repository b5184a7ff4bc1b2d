#pragma once
// Walks over the points of a rectangle that lie on a surface, and over the
// terrain lines they hold, and where those meet a section line. The walks
// that poll Escape do so after every point.

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/geometry_records.h"
#include "database/road/ground_sections.h"
#include "ground_frame.h"

enum class GroundScanEnd { kFinished, kStopped, kEscaped };

// A point of the walk and its reference.
using GroundPointVisitor = std::function<bool(SURVCOORD& point, unsigned ref)>;

// A line's two ends, both on the surface.
using GroundLineVisitor = std::function<bool(const SURVCOORD& from, const SURVCOORD& to)>;
// Where the ground meets the section line; to is null for a point in a band.
struct GroundCrossing {
    double offset;
    double elevation;
    const SURVCOORD* from;
    const SURVCOORD* to;
};
using GroundCrossingVisitor = std::function<bool(const GroundCrossing& crossing)>;

// Where the line from p (at a in the frame) to q (at b) meets the section
// line (w = 0): no point, one, or both ends of a line lying along it. The
// count of (offset, elevation) pairs set.
// Inline: it is asked of every line near a section.
inline int dbfLineMeetsSection(const SectionPoint& a, double pz, const SectionPoint& b, double qz,
                               double offsets[2], double elevations[2]) {
    if ((a.w < -1e-12 && b.w < -1e-12) || (a.w > 1e-12 && b.w > 1e-12))
        return 0;
    // A line lying along the section line is ground there from end to end;
    // the share of its tiny w's would put a point anywhere on it.
    if (std::fabs(a.w) <= 1e-12 && std::fabs(b.w) <= 1e-12) {
        offsets[0] = a.u, elevations[0] = pz;
        offsets[1] = b.u, elevations[1] = qz;
        return 2;
    }
    // An end within the tolerance of the line with the other off it on the
    // same side meets it at that end: the share is held to the line, or it
    // would put the crossing far past the line's ends.
    // 1e-21 keeps a line of equal w's from dividing by zero.
    const double share = std::clamp(b.w / (b.w - a.w + 1e-21), 0.0, 1.0);
    offsets[0] = b.u - (b.u - a.u) * share;
    elevations[0] = qz - (qz - pz) * share;
    return 1;
}

// The rectangle about (y, x) a section between low and high reaches.
RRect dbfSectionRectangle(double y, double x, double search, double low, double high);

// Every point of the window (null: the whole database) in scan order.
GroundScanEnd dbfScanWindowPoints(const RRect* window, bool pollEscape, const GroundPointVisitor& visit);
// Every line with an end in the rectangle once: from its owner, or from its
// other end when the owner lies outside. A visitor's false stops the walk.
GroundScanEnd dbfScanSurfaceLines(const RRect& rectangle, unsigned short surface, bool pollEscape,
                                  const GroundLineVisitor& visit);
// The crossings of those lines with the frame's section line (w = 0).
GroundScanEnd dbfScanLineCrossings(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                   const GroundCrossingVisitor& visit);
// The surface's points lying less than band from the section line.
GroundScanEnd dbfScanBandPoints(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                double band, const GroundCrossingVisitor& visit);
