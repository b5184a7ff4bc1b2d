#pragma once
// The horizontal curve: the corner between two vertices of a string
// replaced by the largest circular arc tangent to the straight before the
// first vertex and to the straight after the second; the range's vertices
// re-placed on the straights and the arc. Points are plan points, x north
// and y east.

#include <cstdio>
#include <functional>

#include "core/geometry_records.h"

class UI_LIST;

struct StringCurve {
    PNT_2D_record intersection{};
    PNT_2D_record centre{};
    PNT_2D_record firstTangent{};
    PNT_2D_record secondTangent{};
    double radius = 0;
    // Where the line from the centre through the decisive tangent point
    // crosses the range's polyline, the length along it to there, its length.
    PNT_2D_record crossing{};
    double lengthTo = 0;
    double length = 0;
};

// How the preview shows the curve: the way the arc turns, and the straight
// from the vertex farther from the intersection to its tangent point.
struct StringCurveShape {
    bool counterClockwise = false;
    PNT_2D_record fartherVertex{};
    PNT_2D_record itsTangent{};
};

// The curve between the vertices at the indices (first < second; on a ring
// second may lie past the list's end as first + segments). False when a
// straight is missing or the straights are parallel.
bool stringsCurveFit(UI_LIST& vertices, int first, int second, bool ring, StringCurve& curve,
                     StringCurveShape& shape);

// The centre of the circle touching the lines through the tangent points
// square to their directions from the intersection; its radius out.
PNT_2D_record stringsCurveCentre(const PNT_2D_record& intersection, const PNT_2D_record& firstTangent,
                                 const PNT_2D_record& secondTangent, double& radius);

// The segment of the points whose crossing with the line from the centre
// through the second (startsAtFirst) or first tangent point lies within it,
// as its two indices into the points; 0 and the last index without one.
void stringsCurveVertices(const PNT_2D_record* points, int count, StringCurve& curve, bool startsAtFirst,
                          int& lower, int& upper);

// Places the vertices first .. second - 1 (wrapping on a ring) on the arc
// and the straight, k the index where the arc ends (startsAtFirst) or
// begins; 1 when a vertex was placed. A master's placed vertices lose their
// offset, height difference and grade; a child's that move are re-expressed
// against the parent (parent not null) on the side given, and when one of
// them hangs from no parent vertex nothing is placed and -1 returned.
int stringsCurveApply(UI_LIST& vertices, int first, int second, int k, const StringCurve& curve,
                      bool startsAtFirst, UI_LIST* parent, int side);

// The horizontal curve command on the range (mode 4 of the horizontal edit),
// a backward range turned round to run forward.
void stringsHorizontalCurveRun(const char* path, const char* name, int first, int second, bool forward,
                               bool ring);

// What the curve asks and tells on the way: that no curve fits, whether
// the curve shown is to be kept (empty when nothing can be asked: nothing
// is then changed), and the side of an offset string (its vertices, closed).
struct HorizontalCurveCalls {
    std::function<void()> noCurve;
    std::function<bool(const StringCurve& curve, const StringCurveShape& shape)> confirm;
    std::function<int(UI_LIST* vertices, int closed)> side;
};

enum class CurveRunResult { Unchanged, NotKept, Changed };

// The curve of the range written into the string, its chainage string and
// bank following, the family marked for recalculation; NotKept when an
// offset string's moved vertex would hang from no parent vertex. The family
// file is closed after.
CurveRunResult stringsHorizontalCurveOn(const char* path, const char* name, int first, int second, bool forward,
                                        bool ring, const HorizontalCurveCalls& calls);
