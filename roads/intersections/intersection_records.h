#pragma once
// The records of a T-intersection: its four layout points, the curve layout
// of each edge, and the edges computed from them with their vertical
// profiles. Plan positions are survey ordinates: y across the CAD window
// (the first, horizontal ordinate), x up it; bearings turn clockwise from x.

#include <array>

#include "horizontal/chained_points.h"

// The four layout points in their fixed order: file, dialog and listing.
enum LayoutPointIndex {
    kMainRoadLeft = 0,
    kMainRoadRight = 1,
    kIntersectionPoint = 2,
    kIntersectingRoad = 3,
    kLayoutPoints = 4,
};

inline constexpr int kLayoutNameSize = 17;  // 16 characters and the end

// One layout point. Left and right at the outer points are as seen from the
// intersection point looking towards the point.
struct LAYOUTPOINT {
    char name[kLayoutNameSize] = "";
    double y = 0.0;
    double x = 0.0;
    double height = 0.0;
    double widthLeft = 0.0;
    double widthRight = 0.0;
    // Percent: edge level = height + width * crossfall / 100.
    double crossfallLeft = 0.0;
    double crossfallRight = 0.0;
};

using IntersectionLayout = std::array<LAYOUTPOINT, kLayoutPoints>;

// Kinds of the lead-in and lead-out portions.
enum PortionType {
    kPortionNone = 0,
    kPortionCurve = 1,
    kPortionTaper = 2,
};

// How one side's edge runs from the intersecting road (lead-in) into the
// main road (lead-out). A taper is n of a ratio of 1 in n; grades percent.
struct CURVELAYOUT {
    double leadInRadius = 0.0;
    double leadInTaper = 0.0;
    double leadInPiOffset = 0.0;
    double leadInGrade = 0.0;
    double leadOutRadius = 0.0;
    double leadOutTaper = 0.0;
    double leadOutPiOffset = 0.0;
    double leadOutGrade = 0.0;
    int leadInType = kPortionNone;
    int leadOutType = kPortionNone;
    double centralRadius = 0.0;
};

// An edge's vertical profile: a grade from the start, a middle grade between
// vertical intersection points at one and two thirds of the edge, and a
// grade into the end.
struct EDGEPROFILE {
    double sixth = 0.0;  // one sixth of the edge length
    double startLevel = 0.0;
    double endLevel = 0.0;
    double startGrade = 0.0;  // percent
    double endGrade = 0.0;    // percent
    double third = 0.0;       // two sixths
    double firstViLevel = 0.0;
    double secondViLevel = 0.0;
    double middleGrade = 0.0;  // percent
};

// Whether an edge was fitted, or why not (EdgeNotFittedMessage tells it).
enum class EdgeFit {
    kNotCalculated = 0,
    kFitted,
    // The intersecting road's edge does not meet the main road's near edge.
    kMissesMainRoad,
    // No arc of the central radius touches both road edges.
    kArcMissesMainRoad,
    kNoCentralRadius,
    // A lead curve at one end only.
    kCurveWithoutCurve,
    kNoPiOffset,
    kCentralAboveLead,
    kLeadCurvesApart,
    // The central arc would begin before the lead-in or end after the
    // lead-out.
    kLeadsTooShort,
};

// One computed edge, from its start on the intersecting road to its end on
// the main road. A centre of (0, 0) marks a straight part.
struct EDGEGEOMETRY {
    PlanPoint Beg;
    int leadInType = kPortionNone;
    // The radius of a curve; minus the taper n of a taper.
    double leadInRadius = 0.0;
    double leadInPiOffset = 0.0;
    PlanPoint BCIn;
    PlanPoint CCIn;
    PlanPoint BCC;
    PlanPoint ECC;
    int leadOutType = kPortionNone;
    double leadOutRadius = 0.0;
    double leadOutPiOffset = 0.0;
    PlanPoint ECOut;
    PlanPoint CCOut;
    PlanPoint End;
    // Running lengths along the edge from Beg.
    double chgBeg = 0.0;
    double chgBCIn = 0.0;
    double chgBCC = 0.0;
    double chgECC = 0.0;
    double chgECOut = 0.0;
    double chgEnd = 0.0;
    double centralRadius = 0.0;
    PlanPoint CC;
    // Where the intersecting road's edge line meets the main road's edge.
    PlanPoint PI;
    EDGEPROFILE profile;
    // Coordination and listings may rely on the points only when fitted.
    EdgeFit fit = EdgeFit::kNotCalculated;
};

// A lead-in or lead-out is present with a type and a PI offset.
inline bool HasLeadIn(const EDGEGEOMETRY& edge) {
    return edge.leadInPiOffset > 1e-12 && edge.leadInType != kPortionNone;
}
inline bool HasLeadOut(const EDGEGEOMETRY& edge) {
    return edge.leadOutPiOffset > 1e-12 && edge.leadOutType != kPortionNone;
}

// A plan point with its height, for the bell-mouth fillets.
struct LevelPoint {
    double y = 0.0;
    double x = 0.0;
    double z = 0.0;
};

// A circular arc fitted between two lines: whether each tangent point lies
// on its line, the lines' bearings, the arc length and the tangent points.
struct LineFillet {
    bool firstValid = false;
    bool secondValid = false;
    double firstBearing = 0.0;
    double secondBearing = 0.0;
    double arcLength = 0.0;
    LevelPoint first;
    LevelPoint second;
};
