#pragma once
// Where the points of a CAD polyline turned into terrain points go: one per
// vertex with an arc's middle for each arc, or at a spacing along the line.
// Points are the window's world points (x across, y up), as the polyline's
// vertices are read; an arc is the vertex of its centre between its start
// and end, clockwise (kind 1) or anticlockwise (kind 2) as the window draws it.

#include <vector>

#include "core/geometry_records.h"

struct PolyVertex {
    PNT_2D_record at{};
    short kind = 0;
};

inline constexpr short kPolyArcClockwise = 1;
inline constexpr short kPolyArcAnticlockwise = 2;

inline bool polyIsArcCentre(short kind) {
    return kind == kPolyArcClockwise || kind == kPolyArcAnticlockwise;
}

// The polyline as read from the window: closed or not, the vertex count its
// header gives and the vertices read (fewer when a read failed).
struct PolylineRead {
    bool closed = false;
    int count = 0;
    std::vector<PolyVertex> vertices;
};

// The turn from the previous direction to the new one (survey directions),
// 0 straight on, up to pi.
double terrainDeflectionAngle(double previous, double next);

// The point halfway along the arc from start about centre to end, at the
// start's distance from the centre.
PNT_2D_record polyArcMiddle(PNT_2D_record start, PNT_2D_record centre, PNT_2D_record end, short kind);

// The points of a conversion, in order, and why it stopped early (null when
// it ran to the end). A closed line is closed from its last point to its first.
struct PolyPlan {
    std::vector<PNT_2D_record> points;
    bool close = false;
    const char* failure = nullptr;
};

// One point per vertex, an arc adding its middle; the closing edge of a
// closed polyline stays straight. A line ending where it began, closed or
// not, closes on its first point.
PolyPlan polyVertexPlan(const PolylineRead& line);

// Points at every multiple of the spacing along the line from its first
// vertex, the count starting again at a vertex where the line turns by ten
// degrees or more; the last vertex ends the line, a spaced point closer to
// it than a tenth of the spacing left out. Closed only when the line ends
// where it began, on the first point.
PolyPlan polySpacedPlan(const PolylineRead& line, double spacing);

// The state of the spaced walk between its edges.
struct SpacedWalk {
    double spacing = 0;
    double chainage = 0;  // along the line since the count last started
    double count = 0;     // spaced points since then
    bool haveLine = false;
    double lastDirection = 0;  // of the line to the last point placed
    std::vector<PNT_2D_record> points;
    std::vector<bool> spaced;  // per point: laid at a spacing, not on a vertex

    void Place(PNT_2D_record at, bool isSpaced);
};

// The spaced points of the straight edge a-b; false when the walk cannot go on.
bool terrainSpacedPointsOnLine(SpacedWalk& walk, PNT_2D_record a, PNT_2D_record b);
// The spaced points of the arc from a about centre to b.
bool terrainSpacedPointsOnArc(SpacedWalk& walk, PNT_2D_record a, PNT_2D_record centre, PNT_2D_record b,
                              short kind);

// Where the segment p-q meets the arc from start about centre to end (the
// meeting nearest p), false when they do not meet.
bool terrainArcCrossesSegment(PNT_2D_record p, PNT_2D_record q, PNT_2D_record start, PNT_2D_record centre,
                              PNT_2D_record end, short kind, PNT_2D_record& meeting);
