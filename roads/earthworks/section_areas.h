#pragma once
// The measurements of one section pair: the cut and fill areas between the
// design (batter) section and the ground (base) section, their strip lengths
// along the ground and plan widths along the design, and the banks at the
// design's two ends.

#include <vector>

#include "core/geometry_records.h"
#include "database/strings/xsection.h"

struct SectionAreas {
    double cutArea = 0;
    double fillArea = 0;
    double cutStrip = 0;  // along the ground
    double fillStrip = 0;
    double cutPlanWidth = 0;  // horizontal width of the design line
    double fillPlanWidth = 0;
};

struct SectionBanks {
    double leftLength = 0;  // slope length of the outermost segment
    double rightLength = 0;
    PNT_2D_record leftPrick{};  // x offset, y elevation
    PNT_2D_record rightPrick{};
    double leftSlope = 0;  // 1 in n, at most 501
    double rightSlope = 0;
    bool leftCut = false;  // the inner point below the prick
    bool rightCut = false;
};

// The work polygon of the area walk, kept by the caller so that a run of
// sections does not allocate once it has grown.
using SectionAreaPolygon = std::vector<PNT_2D_record>;

// Walks the design from left to right, cutting the region between it and the
// ground at every crossing; a piece with the design below the ground is cut,
// any other (zero included) fill. Both sections in offset order with the
// design's ends on the ground. 0 with all fields zero when either section has
// fewer than two points.
int roadSectionAreas(const XSECTION& ground, const XSECTION& design, SectionAreas& out, SectionAreaPolygon& work);
// The banks of a design section of at least two points; 0 (nothing set) with
// fewer.
int roadSectionBanks(const XSECTION& design, SectionBanks& out);
// Drops the computed batter ends: fewer than three points fails, exactly three
// stay as they are, more lose the first and the last.
int roadStripBatterEnds(XSECTION& section);
// Joins the ends of the two sections: at each end the section reaching
// further out gives its end point, moved 0.0005 inwards, to the other (on a
// tie at the left the base takes the batter's). 0 when either is empty or a
// section is full.
int roadConnectSectionEnds(XSECTION& base, XSECTION& batter);
// The base replaced by the chord between the batter's toes (its first point,
// the midpoint and its last point). 0, the base untouched, with fewer than
// three batter points.
int roadMakeDumpBase(XSECTION& base, const XSECTION& batter);
// The next pond under the water level from point `from` of the ground on:
// a fall through the level gives the left edge, the next rise through it the
// right one, and `from` moves past it. 0 when the ground ends first.
int roadFindWaterCrossings(const XSECTION& ground, double level, int& from, double& left, double& right);
