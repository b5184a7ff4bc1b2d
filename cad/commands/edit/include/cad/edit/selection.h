#pragma once
// The selection: elements whose selection mark (flags bits 0 to 2) is not 0.
// Mark 1 is the selection every editing command works on; other marks are the
// working marks of single commands. An object's mark byte follows the marks
// of its elements. Every change of marks ends with cadUpdateHandles, so the
// engine's counters describe mark 1 afterwards.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/engine/selection_counters.h"

class tCadEngine;
struct tDragState;

// Whole-object picking; any other mode picks single entities.
inline constexpr int kPickWholeObject = 2;
// Pixels within which a pick finds an element.
inline constexpr double kPickTolerancePixels = 14;

// Sets an element's mark and flags the drawing changed. A non-zero mark also
// goes to the object's mark byte, and the element is drawn selected and
// counted into the engine's counters (count and extents); mark 0 draws it
// unselected.
CAD_EXPORT void cadMarkElement(tCadEngine& engine, std::uint8_t* element, std::uint8_t* object, int mark);
CAD_EXPORT void cadDrawElementSelected(tCadEngine& engine, std::uint8_t* element);
CAD_EXPORT void cadDrawElementUnselected(tCadEngine& engine, std::uint8_t* element);

CAD_EXPORT void cadResetSelectionCounters(tSelectionCounters& counters);
// Resets the engine's counters and recounts mark 1 (cadUpdateHandles).
CAD_EXPORT void cadRecountSelection(tCadEngine& engine);
// Counts the elements of one mark in the changeable drawings with a visible
// layer; every visited object's mark byte is rewritten from its elements.
CAD_EXPORT void cadCountMarked(tCadEngine& engine, int mark, tSelectionCounters& counters, bool noExtents);
// Recounts mark 1 (or another mark) into the engine's counters and rebuilds
// the drag handles; show 1 shows them, -1 leaves them hidden.
CAD_EXPORT void cadUpdateHandles(tCadEngine& engine, int show);
CAD_EXPORT void cadUpdateHandlesForMark(tCadEngine& engine, int show, int mark);

// Clears every mark of every drawing; the number of elements that were marked.
CAD_EXPORT int cadDeselectAll(tCadEngine& engine);
// Selects the element nearest to (x, y) (drawing units) within the pick
// tolerance: mode kPickWholeObject selects its whole object, any other mode
// the element alone (a group whole). filter is the element-type filter of the
// nearest-element search (0 any). 1 when an element was found.
CAD_EXPORT int cadSelectAtPoint(tCadEngine& engine, double x, double y, int mode, int filter);
// Picks until the user ends the point input. A mode other than
// kPickWholeObject picks single entities of that element type (1 or 0 any).
// prompt null asks the mode's own prompt. The number of picks that found an element.
CAD_EXPORT int cadPickSelection(tCadEngine& engine, const char* prompt, int mode);
// Adds every selectable element that passes the filters, with that mark.
CAD_EXPORT void cadMarkAll(tCadEngine& engine, int mark);
// True when something is selected, after asking for picks when nothing was.
CAD_EXPORT bool cadRequireSelection(tCadEngine& engine);
// When the object's mark byte equals mark, gives every element of it that
// mark; the number of elements marked.
CAD_EXPORT int cadMarkObjectElements(tCadEngine& engine, std::uint8_t* object, int mark);
// cadMarkObjectElements on every object of the changeable drawings with that mark.
CAD_EXPORT void cadMarkWholeObjects(tCadEngine& engine, int mark);
// Deletes every element of that mark (one undo step), erasing it from the
// view when asked; objects left empty are deleted, except the current object.
CAD_EXPORT int cadDeleteMarked(tCadEngine& engine, int mark, bool erase);
// Draws the elements of that mark, as marked or (asMarked false) as normal
// elements; the number drawn.
CAD_EXPORT int cadDrawMarkedElements(tCadEngine& engine, int mark, bool asMarked);

// The filters of the selection definition that an object must pass.
CAD_EXPORT bool cadPassesLayerFilter(tCadEngine& engine, const std::uint8_t* object);
CAD_EXPORT bool cadPassesHatchFilter(tCadEngine& engine, const std::uint8_t* object);
// Rules 1 to 3 (layer shown, current or all layers open, not locked) and,
// with fileblocks false, not a fileblock reference either.
CAD_EXPORT bool cadObjectSelectable(tCadEngine& engine, const std::uint8_t* object, bool fileblocks);
// Whether the selection definition takes the element: its kind is on, it
// shares the properties and text attributes asked, and, with a polygon, it
// lies inside (or, with crossing on, crosses) it.
CAD_EXPORT bool cadSelectionMatches(tCadEngine& engine, const std::uint8_t* element,
                                    const std::uint8_t* object, const std::vector<tPolygonPoint>* polygon,
                                    bool crossing);

// Draws (or erases, every second call) the selection as the drag has moved,
// turned or scaled it.
CAD_EXPORT void cadDragSelection(tCadEngine& engine, const tDragState& drag);

// The selection verbs.
CAD_EXPORT std::int32_t cadSelect(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSelectObject(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSelectByPolygon(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSelectByName(tCadEngine& engine);
// SELECTLAYER without its question: every element of the layer's objects in
// the changeable drawings that the filter takes (not on a locked layer, not a
// fileblock reference; no layer, hatch or current-layer rule) is marked 1;
// the number marked. Its verb asks for the layer in the window.
CAD_EXPORT int cadSelectLayerItems(tCadEngine& engine, int layer);
// SELECTDEF: the kinds asked while typed answers wait, else the filter's
// sheet shown by the opener the window registers.
CAD_EXPORT std::int32_t cadSelectDef(tCadEngine& engine);
using tSelectSheetOpener = void (*)(tCadEngine& engine);
CAD_EXPORT void cadSetSelectSheetOpener(tSelectSheetOpener opener);
CAD_EXPORT std::int32_t cadClearFilter(tCadEngine& engine);
CAD_EXPORT std::int32_t cadClearSelection(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDeleteSelection(tCadEngine& engine);
