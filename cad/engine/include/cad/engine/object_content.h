#pragma once
// What an object holds as drawing commands see it: whether it has geometry
// yet, and the hook point its first drawable element gives it.

#include <cstdint>

#include "cad/base/cad_export.h"

// True when the object holds no geometry: no elements (states 0, 4, 5, 11),
// only the 42-byte extrusion record, exactly two data items of kind 1, or state 9.
CAD_EXPORT bool cadObjectIsEmpty(const std::uint8_t* object);
// The first point of the object's first element of types 3 to 12 other than
// 5 and 11 becomes its hook point; an object without one keeps its hook.
CAD_EXPORT void cadObjectDefaultHook(std::uint8_t* object);
