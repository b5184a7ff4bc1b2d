#pragma once
// The text edits: EDTEXT (edit, move, scale or re-style the selected texts),
// TEXTPARM (the text defaults), the editor of one text that EDTEXT and the
// window's double click use, the global text buffer, and the insertion of an
// element record in place inside an object (the snips' copies of pieces).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// tCadEngine::InsertElement: a record of type opens a gap before element in
// object (element may be the object's end); the gap holds a copy of element
// when type is its own type, else a copy of type's prototype. Everything
// behind it moves up, and the object's length, the top of the drawing in
// memory (or the end of the current object) follow. 0 when done; 1, nothing
// changed, when the object would pass the maximum object length or the
// drawing in memory its size (each reported).
CAD_EXPORT int cadInsertElement(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element,
                                int type);
