#pragma once
// The extents of element records, by type.

#include <cstdint>
#include <utility>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"

class tDrawingDocument;

struct tExtentsBox {
    double minX, minY, maxX, maxY;
};

// While set, elements add nothing to extents (the upkeep is suspended); off at start.
extern CAD_EXPORT bool cadSuspendExtents;

// What only the renderer can measure: a text's frame as it lays the text out
// (document may be null: then no text is measured) and the two ends of a
// linear dimension's line. Widens the box and answers true when it measured.
using tElementMeasure = bool (*)(tDrawingDocument* document, const std::uint8_t* element, tExtentsBox& box);
CAD_EXPORT void cadSetElementMeasure(tElementMeasure measure);

// Widens a box by one element: lines and arrows by their ends, arcs by their
// ends and the extreme points they sweep over, texts by their frame (their
// insertion point where no renderer lays them out), dimensions by their
// definition points and what they draw beyond them, data items and points by
// their position, polylines by their vertices (arc centres left out), block
// inserts by the extents of their block's objects as placed (with a document;
// else the insertion point), bitmaps by their corners or clip outline.
// Extrusions (type 14) and other types leave it as it is.
CAD_EXPORT void cadWidenBoxByElement(tDrawingDocument* document, tExtentsBox& box,
                                     const std::uint8_t* element);
CAD_EXPORT void cadWidenBoxByElement(tExtentsBox& box, const std::uint8_t* element);
// The same on a CadRect.
CAD_EXPORT void cadGetElementExtents(tDrawingDocument& document, CadRect& rect, const std::uint8_t* element);
// A bitmap's outline as placed: its clip polygon's vertices, or else its four
// corners from the insertion corner, turned about that corner by its rotation.
CAD_EXPORT std::vector<std::pair<double, double>> cadBitmapOutline(const std::uint8_t* bitmap);
// An object's extents (header offsets 68 to 99) as a box, and back.
CAD_EXPORT tExtentsBox cadObjectBox(std::uint8_t* object);
CAD_EXPORT void cadSetObjectBox(std::uint8_t* object, const tExtentsBox& box);
// Widens an object's extents (header offsets 68 to 99) by one element.
CAD_EXPORT void cadExtendObjectExtents(tDrawingDocument* document, std::uint8_t* object,
                                       const std::uint8_t* element);
