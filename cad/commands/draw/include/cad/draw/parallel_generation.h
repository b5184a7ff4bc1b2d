#pragma once
// Parallel lines beside a setting-out run of lines and arcs: each line of the
// parallel defaults offset from the run (to the right of its direction of
// travel for a positive offset), joined at the run's corners, with arcs at
// sharp corners when fillet corners is set and capped at the ends when close
// off ends is set.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/draw/parallel_lines.h"

class tCadEngine;
class tDrawingDocument;

// One line or arc of a run, in drawing units.
struct tRunElement {
    int type = 3;  // 3 line, 4 arc
    double sx = 0, sy = 0, ex = 0, ey = 0;
    double cx = 0, cy = 0;  // arcs only
    std::int16_t cw = 0;    // arcs only: 1 clockwise
};

// A run is closed when its first point and the end of its last element lie
// within this Manhattan distance (drawing units, 0.1 mm).
inline constexpr double kParallelRunClosed = 10000.0;

// True for a line or arc record whole enough to be part of a run.
CAD_EXPORT bool cadIsRunRecord(const std::uint8_t* element);
// The lines and arcs of an object in stored order.
CAD_EXPORT std::vector<tRunElement> cadRunElements(const std::uint8_t* object);
CAD_EXPORT bool cadRunIsClosed(const std::vector<tRunElement>& run);

// Appends parallel line k (1 to 9) of the defaults beside the run to the
// current object; the number of elements added.
CAD_EXPORT int cadAddParallelLine(tDrawingDocument& engine, tParallelDefaults defaults, int k,
                                  const std::vector<tRunElement>& run, bool closed);

// PARLLINE (perimeter false) and PARLLINEPERIM (true): the number of parallel
// lines generated, or -1 when no run was entered.
CAD_EXPORT std::int32_t cadParallelLines(tCadEngine& engine, bool perimeter);

// The defaults of PARLL1, kept for the life of the library and shared by
// every window; its spacing is GLINEPRL's distance (world units,
// cadGeometryParallelDistance).
extern CAD_EXPORT bool cadParallelCopyBySpacing;  // else through a given point
extern CAD_EXPORT double cadParallelCopyCount;    // copies k = 1, 2, ... while k < count + 0.5
extern CAD_EXPORT bool cadParallelCopyTrim;       // consecutive single copies trimmed to each other

// PARLL1: parallel copies of picked lines and arcs, by spacing or through a
// point, to the side of the last point given; the number of elements added.
CAD_EXPORT std::int32_t cadParallelCopies(tCadEngine& engine);

// BENTLINE: straight legs entered corner by corner, each corner turned into
// an arc of the library's default radius; lines added × 1000 + arcs added.
CAD_EXPORT std::int32_t cadBentLine(tCadEngine& engine);
