#pragma once
// ALIGN and SETALIGN: the selected items lined up with each other or with the
// drawing grid, or spread evenly between the outermost ones, separately in y
// (top, centre or bottom) and in x (left, centre or right), as the drawing's
// alignment defaults say. A grouped object is one item; in any other object
// each selected element is an item of its own.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"

class tCadEngine;
class tDrawingDocument;

// The working record of one alignment: the number of items and the extents of
// the outermost ones. An item replaces an earlier one only when it lies
// strictly beyond it.
struct CAD_EXPORT tAlignExtents {
    int count = 0;
    CadRect topMost = CadRect::Empty();     // largest top
    CadRect bottomMost = CadRect::Empty();  // smallest bottom
    CadRect leftMost = CadRect::Empty();    // smallest left
    CadRect rightMost = CadRect::Empty();   // largest right

    void Add(const CadRect& item);
};

// Fills the working record from the items of the selection.
CAD_EXPORT void cadGatherAlignExtents(tCadEngine& engine, tAlignExtents& extents);

// The nearest multiple of the grid's y (x) spacing, counted from 0, halves
// away from zero; the value itself when the spacing is 0.
CAD_EXPORT double cadSnapToGridY(tDrawingDocument& engine, double value);
CAD_EXPORT double cadSnapToGridX(tDrawingDocument& engine, double value);

// The value moved to the nearest of the evenly spaced positions between the
// outermost items for the reference (0 top / left, 1 centre, 2 bottom /
// right); selection: the selection's extents. Fewer than 3 items, a zero
// step or another reference leave it.
CAD_EXPORT double cadDistributeY(const CadRect& selection, const tAlignExtents& extents, int reference,
                                 double value);
CAD_EXPORT double cadDistributeX(const CadRect& selection, const tAlignExtents& extents, int reference,
                                 double value);

// Moves every item as the drawing's alignment defaults say, as one undo step;
// nothing when nothing is selected.
CAD_EXPORT void cadAlignSelection(tCadEngine& engine);

// Verb ALIGN: cadAlignSelection; 0.
CAD_EXPORT std::int32_t cadAlign(tCadEngine& engine);
// Verb SETALIGN: five questions when a macro or typed-ahead text answers,
// else the Align dialog over the engine's window; 0.
CAD_EXPORT std::int32_t cadSetAlign(tCadEngine& engine);
