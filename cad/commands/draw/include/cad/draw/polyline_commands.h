#pragma once
// The polyline commands: PLINE enters a polyline point by point with tangent
// and perpendicular snaps; PVERTEX, PCWARCVERTEX and PCCWARCVERTEX append
// plain or arc-centre vertices to the last polyline; SETID gives the next
// element its identifier (and a polyline its user ids); COPYTOPOLY builds one
// polyline following picked lines, arcs and polylines end to end; POLYBULGE
// enters straight legs whose corners become arcs of a radius.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// Each returns the vertices added (SETID and COPYTOPOLY 0).
CAD_EXPORT std::int32_t cadPline(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPolylineVertex(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPolylineCwArcVertex(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPolylineCcwArcVertex(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSetElementIds(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCopyToPolyline(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPolyBulge(tCadEngine& engine);

// The corner of POLYBULGE at C between the legs from P and to N, rounded by
// radius r (drawing units): the tangent points, the centre and the turn.
// False when the legs lie in line: turning straight back (|sin h| < 0.001) no
// arc meets both, running on (|cos h| < 0.001) the arc would be a whole circle.
struct tBulgeCorner {
    double t1x = 0, t1y = 0;
    double mx = 0, my = 0;
    double t2x = 0, t2y = 0;
    bool clockwise = false;
};
CAD_EXPORT bool cadBulgeCorner(double px, double py, double cx, double cy, double nx, double ny, double r,
                               tBulgeCorner& corner);
