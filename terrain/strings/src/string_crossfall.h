#pragma once
// Crossfall: a range of a string's vertices takes its heights from a
// sloping top edge named by two vertices of any string, each vertex the
// edge's height at the foot of its perpendicular plus the grade times its
// distance from the edge, on either side alike.

#include <functional>

#include "core/geometry_records.h"

class CVertexEle;
class UI_LIST;
struct StringRange;

// Sets the vertex's height from the edge t1-t2 (extended beyond its ends) at
// the grade in per cent; with follow the height change follows the new
// height. An edge of no plan length leaves the vertex as it is.
void stringsCrossfallVertex(CVertexEle& vertex, const PNT_3D_record& t1, const PNT_3D_record& t2, double grade,
                            bool follow);

// 1 when heights were changed; Escape at any prompt, the same vertex twice
// for the edge, a refused range and Cancel of the grade end with 0.
int stringsCrossfallRange();

// The height alone, the foot of the vertex's perpendicular on the edge
// line given back for the caller to show.
void stringsCrossfallHeight(CVertexEle& vertex, const PNT_3D_record& t1, const PNT_3D_record& t2, double grade,
                            bool follow, PNT_2D_record& foot);

// What the crossfall asks and shows on the way: the grade (false on
// Cancel), the top edge once the grade is given, and each vertex's
// perpendicular to its foot before its height changes.
struct CrossfallCalls {
    std::function<bool(double& grade)> grade;
    std::function<void(const PNT_3D_record& t1, const PNT_3D_record& t2)> edge;
    std::function<void(const CVertexEle& vertex, const PNT_2D_record& foot)> foot;
};

// The range's heights from the edge t1-t2, written with the family marked
// for recalculation and a master's chainage string following; the family
// file is left open for the caller to close. 1 when written.
int stringsCrossfallApply(const StringRange& range, const PNT_3D_record& t1, const PNT_3D_record& t2,
                          UI_LIST& vertices, const CrossfallCalls& calls);
