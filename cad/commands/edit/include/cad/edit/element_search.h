#pragma once
// The first element of the drawing, in walk order, that a test accepts: the
// walk stops there and leaves its drawing in memory.

#include <cstdint>
#include <functional>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_walk.h"

class tDrawingDocument;

struct tElementFound {
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
};

// Walks with the options of walk (its filters; the rest is set here); the
// test sees each object and element. Nothing found: both null.
CAD_EXPORT tElementFound
cadFindFirstElement(tDrawingDocument& document, tPatternWalk walk,
                    const std::function<bool(std::uint8_t* object, std::uint8_t* element)>& accepts);
