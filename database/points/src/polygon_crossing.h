#pragma once
// The one edge test of the point-in-polygon rule, shared by the plain test
// and the prepared polygon so that both give the same answer. The levels an
// edge and a point are compared at carry their tolerances already, so that a
// prepared polygon works them out once rather than at every point.

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/numeric_functions.h"

struct tCrossingEdge {
    PNT_2D_record from;
    PNT_2D_record to;
    double fromLevel;  // from.y less its tolerance
    double toLevel;    // to.y less its tolerance
};

struct tCrossingProbe {
    PNT_2D_record p;
    double above;  // p.y plus its tolerance
    double left;   // p.x less its tolerance
};

inline tCrossingEdge dbfCrossingEdge(const PNT_2D_record& from, const PNT_2D_record& to) {
    return {from, to, from.y - coreTolerance(from.y), to.y - coreTolerance(to.y)};
}

inline tCrossingProbe dbfCrossingProbe(const PNT_2D_record& p) {
    return {p, p.y + coreTolerance(p.y), p.x - coreTolerance(p.x)};
}

// Whether the edge crosses the probe's level, its lower end included.
inline bool dbfStraddles(const tCrossingProbe& q, const tCrossingEdge& edge) {
    const double y = q.p.y;
    return (y >= edge.fromLevel && y < edge.toLevel) || (edge.to.y <= q.above && y < edge.fromLevel);
}

// Whether an edge that straddles the probe's level crosses it at its x or beyond.
inline bool dbfMeetsBeyond(const tCrossingProbe& q, const tCrossingEdge& edge) {
    const double x = edge.from.x + (edge.to.x - edge.from.x) *
                                       coreDoubleDivide(q.p.y - edge.from.y, edge.to.y - edge.from.y);
    return q.left <= x;
}

inline bool dbfCrossesBeyond(const tCrossingProbe& q, const tCrossingEdge& edge) {
    return dbfStraddles(q, edge) && dbfMeetsBeyond(q, edge);
}

inline bool dbfCrossesBeyond(const PNT_2D_record& p, const PNT_2D_record& from, const PNT_2D_record& to) {
    return dbfCrossesBeyond(dbfCrossingProbe(p), dbfCrossingEdge(from, to));
}
