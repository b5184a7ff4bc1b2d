#pragma once
// The element nearest to a point, with the next nearest kept beside it: the
// first and second picks the picking commands work on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

inline constexpr double kNothingFound = 9.99e101;

// Where a pick lies: its virtual drawing (or the current object), the offsets
// of its object and element there, and a copy of the element as it was found.
// The element offset of an object found by its insertion point is the object's
// length (its end stands for the element).
struct tElementPick {
    bool found = false;
    int drawing = -1;
    bool inCurrentObject = false;
    std::ptrdiff_t objectOffset = 0;
    std::ptrdiff_t elementOffset = 0;
    double distance = 9.9e100;
    std::vector<std::uint8_t> copy;
};

struct tElementPicks {
    tElementPick first;
    tElementPick second;
};

// The distance from (x, y) (drawing units) to the nearest element of the
// filter's kind (0 any, or one record type; 19 the three dimension types; 13
// lines, arcs and polylines) among the shown objects that meet the view; the
// picks are filled and the first pick's drawing is left in memory (also in the
// virtual drawing's found registers). kNothingFound when there is none.
CAD_EXPORT double cadNearestElement(tDrawingDocument& engine, double x, double y, int filter,
                                    tElementPicks& picks);
// The same among the elements (fileblocks: insertion points) that meet the
// square reaching a tenth of the view width to each side of the point.
CAD_EXPORT double cadNearestElementInBox(tDrawingDocument& engine, double x, double y, int filter,
                                         tElementPicks& picks);
// With filter 17 the nearest fileblock object on a visible layer, by its
// insertion point (Manhattan distance), the object's end standing for its
// element; 43 only those holding data items of kind 4, 44 of kind 3. Filter
// 97 takes the elements of the selection (mark 1).
// The same search with the picks' objects moved into the changeable virtual
// drawing first (a command is about to change them): kNothingFound when that
// move fails.
CAD_EXPORT double cadNearestElementSelect(tDrawingDocument& engine, double x, double y, int filter,
                                          tElementPicks& picks);
// The picks' objects moved into the changeable virtual drawing, the picks
// updated to where they now lie: false when that is not allowed.
CAD_EXPORT bool cadMovePicksToChangeable(tDrawingDocument& engine, tElementPicks& picks);
// The worker of both: move false as cadNearestElement, true as cadNearestElementSelect.
CAD_EXPORT double cadNearestElementEx(tDrawingDocument& engine, double x, double y, int filter, bool move,
                                      tElementPicks& picks);
// The same among the objects of the drawing only, the current object passed
// over: what a command finds beside the elements it is adding.
CAD_EXPORT double cadNearestElementOutsideCurrentObject(tDrawingDocument& engine, double x, double y,
                                                        int filter, tElementPicks& picks);
// The same in hatch mode: the lines, arcs and polylines of hatched objects,
// and with polylines also the hatched polylines of any object.
CAD_EXPORT double cadNearestHatchElement(tDrawingDocument& engine, double x, double y, bool polylines,
                                         tElementPicks& picks);

// The distance from (x, y) to the nearest line, arc or polyline among the
// shown objects within a view width of the point (lines of no length passed
// over); the picks and the found registers are set as above, but the second
// pick is never the first pick's geometry again (a line on the same line, an
// arc of the same centre and radius) and stays empty with one candidate.
// kNothingFound when there is none.
CAD_EXPORT double cadNearestLineDistance(tDrawingDocument& engine, double x, double y, tElementPicks& picks);

// The layer of the node circles that boundaries run between.
inline constexpr const char* kNodeLayerName = "__Nodes__";
inline constexpr int kPickLinesAndArcs = 0;      // lines by their nearer end, arcs by their centre
inline constexpr int kPickLineEnds = 3;          // lines by their nearer end point
inline constexpr int kPickArcCentres = 4;        // arcs by their centre
inline constexpr int kPickLinesAndArcsToo = 13;  // as kPickLinesAndArcs
inline constexpr int kPickFileblocks = 17;   // fileblocks on shown layers whole, by their insertion point;
                                             // the other objects as kPickLinesAndArcs
inline constexpr int kPickNodes = 98;        // arcs of objects on the node layer, by their centre
inline constexpr int kPickLineMiddles = 99;  // lines by their midpoint

// The search of the boundary and polyline joining commands: the Manhattan
// distance from (x, y) to the nearest candidate of the kind (the kPick...
// kinds above; other kinds as cadNearestElement) whose measured point lies
// within a tenth of the view width (a fileblock at any distance); lines and arcs
// carrying the used mark (record flags bit 7) are passed over. With one
// candidate the second pick is the first again. kPickNodes adds the node
// layer when the drawing has none. kNothingFound when there is none.
CAD_EXPORT double cadPickNearestElement(tDrawingDocument& engine, double x, double y, int kind,
                                        tElementPicks& picks);

// The pick of an element of an object in memory, where it lies now (no copy
// kept): to find it again with cadLoadPick after the drawing in memory may
// have changed.
CAD_EXPORT tElementPick cadPickOf(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element);

// Makes the pick's virtual drawing the one in memory (nothing for the current
// object) and gives its object and element there; false when that fails.
CAD_EXPORT bool cadLoadPick(tDrawingDocument& engine, const tElementPick& pick, std::uint8_t*& object,
                            std::uint8_t*& element);
