#pragma once
// DESCRIP: the drawing description of the header (description, department,
// draughtsman) asked as three texts while a macro or typed-ahead input
// supplies the answers, else edited in the description dialog; the drawing
// is marked modified.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT std::int32_t cadDescriptionCommand(tDrawingDocument& engine);
// The three questions "drawing description", "department " and "draughtsman",
// each proposing the field's text and storing the answer cut to the field.
CAD_EXPORT void cadAskDescriptionFields(tDrawingDocument& engine);
