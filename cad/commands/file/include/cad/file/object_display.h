#pragma once
// SHOWOBJS and SHOWNODE: the drawing's objects stepped through one at a time
// on the view, and a marker on every node of the shown elements.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;

// One node marker: where (drawing units), its pen and its shape.
struct tNodeMarker {
    double x, y;
    std::int32_t pen;
    int shape;
};

// The markers of an element's nodes; none for kinds without nodes.
CAD_EXPORT std::vector<tNodeMarker> cadElementNodes(const std::uint8_t* element);
// The line SHOWOBJS shows for an object: its names, layer and hatch, and
// whether it is selected.
CAD_EXPORT std::string cadShowObjectLine(tCadEngine& engine, const std::uint8_t* object);

// The verbs. Result 0.
CAD_EXPORT std::int32_t cadShowObjects(tCadEngine& engine);
CAD_EXPORT std::int32_t cadShowNodes(tCadEngine& engine);
