#pragma once
// The vertices of a new string's route: arcs walked at the string settings'
// interval, a ring closed in the middle of its first edge, a route draped on
// a surface and the running chainage the polyline conversion builds with.
// Plan points are world (across, up); a vertex holds across in m_y.

#include <cstdint>
#include <functional>

#include "core/geometry_records.h"
#include "core/ui_list.h"

class CVertexEle;

// One picked drawing element: a line has its centre at (0, 0), an arc any
// other centre. clockwise is the arc's direction flag.
class CSegEle : public UI_ELEMENT {
public:
    PNT_2D_record start{};
    PNT_2D_record end{};
    PNT_2D_record centre{};
    int clockwise = 0;

    bool IsArc() const;
    // Start and end swapped; an arc turns the other way.
    void Reverse();
};

// Points equal within a millionth of a millionth, relative and absolute.
bool stringsSamePoint(const PNT_2D_record& a, const PNT_2D_record& b);

// The length of the arc from start to end about the centre in its direction.
double stringsArcLength(const PNT_2D_record& centre, const PNT_2D_record& start, const PNT_2D_record& end,
                        int clockwise);
// Appends the arc's interior points at the settings' interval, then its end
// (not for a full circle); the count appended.
int stringsArcPoints(const CSegEle& arc);

// A vertex of kind 's' at the world point, heighted by the settings.
CVertexEle* stringsNewVertex(const PNT_2D_record& at, double chainage);

// Closes the new string's ring: it starts and ends in the middle of its
// first edge. The open strings file is marked closed.
void stringsCloseList(UI_LIST& vertices, FILE* file);

// Puts a vertex wherever the surface's ground profile between two active
// vertices breaks, heighted on it plus the constant; a ring (closed) also
// along its edge from the last vertex back to the first.
void stringsDrapeOnSurface(UI_LIST& vertices, std::uint16_t surface, double constant, bool closed = false);
// The same, told of each segment whose ground profile could not be had.
void stringsDrapeVertices(UI_LIST& vertices, std::uint16_t surface, double constant, bool closed,
                          const std::function<void()>& unextracted);

// The polyline conversion's running state: the plan length so far, each
// vertex's chainage that length rounded down to the millimetre (the cuts are
// not added up, so the chainage keeps to the length), and the point
// reference of the last vertex added.
struct StringRouteBuild {
    bool hasPrevious = false;  // a point at the grid origin is a point like any other
    PNT_2D_record previous{};
    double length = 0;
    double chainage = 0;
    unsigned lastRef = 0;
};

void stringsAddLineVertex(StringRouteBuild& build, const PNT_2D_record& point, UI_LIST& vertices);
void stringsAddArcVertices(StringRouteBuild& build, const CSegEle& arc, UI_LIST& vertices);
void stringsAddVertex(StringRouteBuild& build, CVertexEle* vertex, UI_LIST& vertices);
