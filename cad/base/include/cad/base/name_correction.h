#pragma once
// Object and layer names as the drawing stores them: at most 31 characters of
// A-Z, a-z, 0-9, '$', '_', '-' and '|'.

#include <string>

#include "cad/base/cad_export.h"

inline constexpr std::size_t kNameMax = 31;

// Makes name valid: its first 31 characters trimmed (upper-cased when upper
// is set), every other character '_', an empty name "_". A change is remarked
// in the log. 0 when the name was valid, -1 when it was changed.
CAD_EXPORT int cadCorrectName(std::string& name, bool upper);
