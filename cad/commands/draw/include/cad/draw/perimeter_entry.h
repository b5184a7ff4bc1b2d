#pragma once
// The entry of a hatch perimeter: the lines and arcs of the current object
// that a hatch or an area query works on, added part by part from a menu
// (lines, rectangles, arcs, circles, copies of another object), and the
// perimeter settings of the library.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// While off (at start) the automatic tracer ignores lines and arcs that are
// not drawn solid.
extern CAD_EXPORT bool cadAcceptDashedLinetypes;
// Set while the perimeter menu runs.
extern CAD_EXPORT bool cadEnteringPerimeter;

// The entry loop on the current object: 1 when the user finished with a
// non-empty perimeter; 0 when the user quit or the perimeter was empty (the
// current object is then cleared). takeFirstLine goes to the automatic tracer.
CAD_EXPORT std::int16_t cadEnterPerimeter(tCadEngine& engine, std::int16_t takeFirstLine);

// The automatic perimeter: from a pick near a line, the lines and arcs of
// the drawing walked around the region on the picked side, turning left at
// every crossing, each walked part added to the current object; the number
// added. takeFirstLine starts the walk at the picked line's end.
CAD_EXPORT std::int32_t cadTracePerimeter(tCadEngine& engine, std::int16_t takeFirstLine);
// AUTOPERIM: asks whether to take the first line, then traces.
CAD_EXPORT std::int32_t cadAutoPerimeterCommand(tCadEngine& engine);
// The window's settings of the tracer: the prompt's wording and whether a
// pick that finds no line is reported (the window registers its query).
struct tAutoPerimeterFlags {
    bool outsidePrompt = false;
    bool reportErrors = true;
};
using tAutoPerimeterFlagsQuery = tAutoPerimeterFlags (*)(tCadEngine& engine);
CAD_EXPORT void cadSetAutoPerimeterFlagsQuery(tAutoPerimeterFlagsQuery query);

// CIRPERIM: full circles about picked centres, or copies of picked arcs; the
// number added.
CAD_EXPORT std::int32_t cadCirclePerimeter(tCadEngine& engine);
// INTERSECTPERIM: lines and arcs between intersection points, each along the
// line or arc identified between them; the number added.
CAD_EXPORT std::int32_t cadIntersectionPerimeter(tCadEngine& engine);
// OBJPERIM: copies of the lines and arcs of a picked object; the number added.
CAD_EXPORT std::int32_t cadObjectPerimeter(tCadEngine& engine);
// SHOWPERIM: the current object drawn highlighted (exclusive-or), so a second
// call restores the screen; 0.
CAD_EXPORT std::int32_t cadShowPerimeter(tDrawingDocument& engine);
// SETUSEWIDTHPERIM: asks the UseWidthInPerimeter setting; its previous value.
CAD_EXPORT std::int32_t cadSetUseWidthInPerimeter(tCadEngine& engine);
// The Tolerance item: asks the perimeter tolerance in world units.
CAD_EXPORT void cadSetPerimeterTolerance(tCadEngine& engine);
// The Dash Toggle item: inverts cadAcceptDashedLinetypes and says which way.
CAD_EXPORT void cadToggleDashedLinetypes();
