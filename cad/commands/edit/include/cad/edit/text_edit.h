#pragma once
// The text edits: EDTEXT (edit, move, scale or re-style the selected texts),
// TEXTPARM (the text defaults), the editor of one text that EDTEXT and the
// window's double click use, the global text buffer, and the insertion of an
// element record in place inside an object (the snips' copies of pieces).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// EDTEXT: a menu of edit, move, scale, change parameters and new selection,
// repeated until "Quit" or a blank answer; each option but the new selection
// runs once over the selected texts (one undo step) and ends the command.
// The number of texts gone through, -1 when no text was selected.
CAD_EXPORT std::int32_t cadEditText(tCadEngine& engine);
// TEXTPARM: the drawing's text defaults asked one by one. 0.
CAD_EXPORT std::int32_t cadTextParameters(tCadEngine& engine);

// tCadEngine::EditTextDynamic: one text of an object edited ('E'), moved by
// (dx, dy) ('M'), scaled by scale ('S') or given new attributes ('C': the
// text-defaults dialog runs on a copy of the first text's, then each text
// takes them); any other letter only redraws it. -1 when the text entry or
// the dialog was cancelled (the text left as it was), 1 when the edited text
// no longer fitted its object and now stands alone in a new object on the
// same layer, else 0. The caller keeps the undo step.
CAD_EXPORT int cadEditTextDynamic(tCadEngine& engine, std::uint8_t* object, std::uint8_t* text,
                                  char operation, bool first, double scale, double dx, double dy);
// What a key ending the text entry does to the text being edited: '&' and
// '(' make it 5 % taller or lower, its width following at ratio (width over
// height); '!' and '"' make it 5 % wider or narrower and note the ratio
// again; '$' switches the live echo of the typed text. False for any other key.
CAD_EXPORT bool cadApplyTextEntryKey(tCadEngine& engine, std::uint8_t* text, int key, float& ratio);
// The live echo of the typed text, off when the library starts.
CAD_EXPORT bool& cadDynamicText();

// tCadEngine::InsertElement: a record of type opens a gap before element in
// object (element may be the object's end); the gap holds a copy of element
// when type is its own type, else a copy of type's prototype. Everything
// behind it moves up, and the object's length, the top of the drawing in
// memory (or the end of the current object) follow. 0 when done; 1, nothing
// changed, when the object would pass the maximum object length or the
// drawing in memory its size (each reported).
CAD_EXPORT int cadInsertElement(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element,
                                int type);
