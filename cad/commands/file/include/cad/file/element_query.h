#pragma once
// QUERYEL: the element nearest to a picked point reported in an information
// box, or its texts handed to the running macro.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The texts reported for an element: title, attributes, coordinates and extra.
struct tElementReport {
    std::string title, attributes, coordinates, extra;
};

// The texts of element (of object, in virtual drawing number drawing); debug
// adds a text's frame points.
CAD_EXPORT tElementReport cadDescribeElement(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element,
                                             int drawing, bool debug);
// A polyline's length, arc vertices measured along their arcs, a closed one
// back to its first vertex; in the units of its coordinates.
CAD_EXPORT double cadPolylineLength(const std::uint8_t* polyline);

// The verb: asks for points until cancelled. Result 0.
CAD_EXPORT std::int32_t cadQueryElement(tCadEngine& engine);
