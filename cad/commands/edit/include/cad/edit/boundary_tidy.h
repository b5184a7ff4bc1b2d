#pragma once
// TIDYPOLY: loose line work turned into clean boundaries. Nodes are full
// circles in objects "NODE" on the node layer (kNodeLayerName); a boundary is
// tracked from one node along touching lines to the next, added as a new
// object of boundary lines, straightened within a tolerance, and the old
// lines kept or discarded. The used mark (record flags bit 7) of lines and
// arcs tells what a track has taken; the searches pass marked elements over.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// The node radius and the straightening tolerance (mm on paper), kept for
// the whole program: 0 until first asked (1 is offered then), then the last
// answer is offered as the default.
struct tBoundaryTidySettings {
    double nodeRadius = 0;
    double tolerance = 0;
};
CAD_EXPORT tBoundaryTidySettings& cadBoundaryTidySettings();

// Drawing units per millimetre on paper.
inline constexpr double kPaperMillimetre = 100000;

// TIDYPOLY: the menu of the tools, until Quit or an answer that is no item; 0.
CAD_EXPORT std::int32_t cadTidyPoly(tCadEngine& engine);
// Node circles placed at points until the point entry is cancelled.
CAD_EXPORT void cadAddNodes(tCadEngine& engine);
// Boundaries tracked node to node until the node selection is cancelled or Quit.
CAD_EXPORT void cadTidyBoundaries(tCadEngine& engine);

// The used mark cleared from every line and arc of every object; the drawing
// marked changed.
CAD_EXPORT void cadClearTrackMarks(tDrawingDocument& engine);
// The used mark cleared from the lines and arcs of one object.
CAD_EXPORT void cadClearObjectTrackMarks(std::uint8_t* object);
// Every marked line and arc erased and removed (objects of protected drawings
// left alone); each object is recorded in the open undo step first, without
// its marks. The number removed.
CAD_EXPORT int cadDeleteTrackedElements(tDrawingDocument& engine);
// A boundary object of line records straightened: each line is stretched
// over the following lines whose ends all lie within the tolerance (drawing
// units) of the new line, which gets pen 8 and line type 1; the lines it
// covers are removed.
CAD_EXPORT void cadStraightenBoundary(tDrawingDocument& engine, std::uint8_t* object, double tolerance);

// While a chain is followed to (px, py): a point outside the view moves the
// cursor to the middle of (sx, sy) and it and zooms out to twice the view
// width about there.
CAD_EXPORT void cadFollowTrackPoint(tDrawingDocument& engine, double sx, double sy, double px, double py);
