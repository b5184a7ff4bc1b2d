#pragma once
// Hatch perimeters turned into groups of line elements: every hatch object
// whose extents' centre lies in a box is hatched into a new group object of
// lines, and the perimeter object is deleted.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;
struct tPolygon;

// Mode 1 asks for the box ("Enter box about hatch perimeters to be converted
// to lines"); mode 0 takes the buffer's extents. The number converted.
CAD_EXPORT int cadPerimetersToLines(tDrawingDocument& engine, int mode, tPolygon& box);
// The verb HATCHTOL: the conversion with the box asked for.
CAD_EXPORT std::int32_t cadHatchToLinesCommand(tDrawingDocument& engine);
