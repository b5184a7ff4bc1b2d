#pragma once
// The area, boundary length, average centre and centroid of the region the
// lines and arcs of one object bound (a hatch perimeter or any object).
// The elements are put in boundary order first; an object whose records do
// not all chain is measured in stored order.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/perimeter_tolerance.h"
#include "core/ui_list.h"

class tDrawingDocument;

// One line or arc of a perimeter (a copy: chaining turns and re-flags it,
// never the record it came from).
class CAD_EXPORT PerimEl : public UI_ELEMENT {
public:
    PerimEl() = default;

    double startX = 0, startY = 0, endX = 0, endY = 0;
    double centreX = 0, centreY = 0;  // 0 for lines
    std::int32_t free = 0;            // 1 until the element is placed in a chain
    std::int16_t type = 0;            // 3 line, 4 arc
    std::int16_t direction = 0;       // arcs: 0 counter-clockwise from start to end, 1 clockwise
};

struct tPerimeterMeasures {
    double area = 0;                  // world square units
    double length = 0;                // world units
    double centreX = 0, centreY = 0;  // average centre, world coordinates
    // The centroid, world coordinates; 9.9e100 each when not available.
    double centroidX = 9.9e100, centroidY = 9.9e100;
};

// tCadEngine::MeasurePerimeter on an object (its header).
CAD_EXPORT tPerimeterMeasures cadMeasurePerimeter(tDrawingDocument& engine, std::uint8_t* object);

// Appends a free element for every line and arc of the object in stored
// order; recordCount becomes the number of element records of any type
// (deleted records left out).
CAD_EXPORT void cadCollectPerimeterElements(std::uint8_t* object, UI_LIST& list, int& recordCount);
// Builds one chain in target from the free elements of source, starting at
// the first free one, each next element the first free one whose start or
// end (then turned round) meets the chain's end within the tolerance, until
// the chain closes or nothing meets. A chain left open is closed by a line
// (not counted). Returns how many source elements the chain took.
CAD_EXPORT int cadChainPerimeterElements(UI_LIST& source, UI_LIST& target);
// The measures of the elements of the list taken in order as one boundary.
CAD_EXPORT tPerimeterMeasures cadSumPerimeterMeasures(const UI_LIST& list, tDrawingDocument& document);

// What the arcs of a boundary add up to (drawing units): the signed segment
// areas, the arcs' midpoints and the segments' moments.
struct tArcSums {
    double segmentArea = 0;
    double midX = 0, midY = 0;
    double momentX = 0, momentY = 0;
};
// One arc of the list's boundary: its chord term and arc length returned, its
// segment area (positive when the segment lies inside the boundary), midpoint
// and segment moment added to the sums.
CAD_EXPORT void cadArcSegmentMeasures(const UI_LIST& list, const PerimEl& arc, double& chordTerm,
                                      double& arcLength, tArcSums& sums);
// 1 when the point lies inside the boundary the list's elements form, else 0
// (the crossings of a ray from the point, a crossing at a shared vertex
// counted once).
CAD_EXPORT int cadPointInPerimeter(double x, double y, const UI_LIST& list);
