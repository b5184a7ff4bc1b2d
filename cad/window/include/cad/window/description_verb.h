#pragma once
// DESCRIP: the drawing description of the header (description, department,
// draughtsman) asked as three texts while a macro or typed-ahead input
// supplies the answers; the drawing is marked modified.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT std::int32_t cadDescriptionCommand(tDrawingDocument& engine);
