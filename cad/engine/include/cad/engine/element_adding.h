#pragma once
// Adding elements the way drawing commands do: the undo step a command
// opens, the prototype of a type appended to the current object (continued in
// a new object of the same name when it would grow too large), element ids
// from the pending list or, in GIS identifier mode, one past the layer's highest
// entity key (entity_keys.h).

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

inline constexpr int kMaxPendingIds = 10;

// The library's element id state.
struct tElementIdState {
    std::int32_t pending[kMaxPendingIds] = {};
    std::int32_t count = 0;    // 0 to 10
    std::int32_t gisMode = 0;  // non-zero: ids one past the layer's largest
};
CAD_EXPORT tElementIdState& cadElementIds();

// The macro-undo switch (SETMACUNDO): while it is on, macros record undo too.
extern CAD_EXPORT std::int16_t cadMacroUndo;

// True when an element of that length would take the object past the
// maximum object size less the 500 bytes kept free.
CAD_EXPORT bool cadObjectWouldOverflow(std::int32_t elementLength, const std::uint8_t* object);
// Copies a record of its own length (its first int32); the destination.
CAD_EXPORT std::uint8_t* cadCopyRecord(std::uint8_t* destination, const std::uint8_t* record);

// Opens the undo step of a command: the current object as it is now is the
// one step kept. Nothing while a macro runs, unless the macro-undo switch is on.
CAD_EXPORT void cadBeginCommand(tDrawingDocument& engine);
// Appends the type's prototype to the current object; the new element, or
// null when it cannot be placed.
CAD_EXPORT std::uint8_t* cadAddElement(tDrawingDocument& engine, int type);
// The same, then drawn on the view (not while blocks load); 0, or -1 when
// the element was not added.
CAD_EXPORT int cadAddAndDrawElement(tDrawingDocument& engine, int type);
// The element id rule applied to an element just added to the current object;
// the element (found again when the walk of GIS mode moved the drawing).
CAD_EXPORT std::uint8_t* cadAssignElementId(tDrawingDocument& engine, std::uint8_t* element);
