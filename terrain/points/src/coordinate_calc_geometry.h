#pragma once
// The plan geometry of the coordinate calculations. Points are in the survey
// sense (x drawn upwards, y across) and directions run from +x towards +y, as
// coreSurvJoin gives them.

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

struct tJoinFigures {
    double distance = 0;  // horizontal
    double direction = 0;
    double heightDifference = 0;
    bool gradeDefined = false;  // false for two points in one plan position
    double grade = 0;           // percent
    double slopeDistance = 0;
};

tJoinFigures terrainJoinFigures(const SURVCOORD& from, const SURVCOORD& to);

// Whether two points stand in one plan position, within rounding.
bool terrainSamePlace(const SURVCOORD& a, const SURVCOORD& b);

// Whether lines s1-e1 and s2-e2 run parallel, within rounding: they have no
// crossing to find.
bool terrainLinesParallel(const SURVCOORD& s1, const SURVCOORD& e1, const SURVCOORD& s2, const SURVCOORD& e2);

// The second and third directions raised by a full turn where they lie below
// the first, as the resection counts its angles from the first.
void terrainResectionUnwrap(double directions[3]);

enum class tResectionResult { kSolved, kSamePlace, kDangerCircle, kInLine };

// The point from which a, b and c are seen in the (unwrapped) directions; the
// directions may run to the three points or from them. No single point
// answers when two of them share a place or when the point lies on the circle
// through all three, or so near it that the directions cannot tell where, or
// when all three are seen in one line.
tResectionResult terrainResectionPoint(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& c,
                                       const double directions[3], PNT_2D_record& point);

// The crossing of line a-b moved aside by offset1 with line b-c moved aside by
// offset2, each to the right of its direction for a positive offset; (0, 0)
// for parallel lines.
PNT_2D_record terrainParallelPoint(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& c, double offset1,
                                   double offset2);

// The crossing of the infinite lines p1-p2 and p3-p4; (0, 0) for parallel lines.
PNT_2D_record terrainLineCrossing(const SURVCOORD& p1, const SURVCOORD& p2, const SURVCOORD& p3,
                                  const SURVCOORD& p4);

// The height at point on line start-end, by how far along the line it lies
// from start (negative behind it); start and end must not share a place.
double terrainHeightAlong(const SURVCOORD& start, const SURVCOORD& end, PNT_2D_record point);

// The plan midpoint of a and b with the mean of their heights.
PNT_3D_record terrainMidPoint(const SURVCOORD& a, const SURVCOORD& b);
